#pragma once

// The converter's only window. Each entry box converts on every change of its text: Text1_Change
// hands the inch entry to conversion::InchToMm and writes Text3, Text2_Change hands the
// millimetre entry to conversion::MmToInch and writes Text4. The window keeps nothing of its own
// beyond the texts of its boxes; all the arithmetic and formatting is the engine's.

#include <QWidget>

class QLabel;
class QLineEdit;
class QString;

class Mainfrm : public QWidget {
    Q_OBJECT

public:
    explicit Mainfrm(QWidget* parent = nullptr);

public slots:
    void Text1_Change(const QString& text);
    void Text2_Change(const QString& text);

private:
    void reportFormatError();

    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_label3 = nullptr;
    QLabel* m_label4 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
    QLineEdit* m_text3 = nullptr;
    QLineEdit* m_text4 = nullptr;
};
