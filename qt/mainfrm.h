#pragma once

// The converter's only window. Each entry box converts on every change of its text: Text1_Change
// hands the inch entry to words::ReadInchEntry and writes Text3, Text2_Change hands the
// millimetre entry to words::ReadMmEntry and writes Text4, with the nearest fractions in Text4's
// tooltip. The window keeps nothing of its own beyond the texts of its boxes; all the arithmetic
// is the engine's, and every word it shows or speaks comes from words/.
// A result leaves the window by the mouse (ResultBox), by Enter in its entry (Text1_Return,
// Text2_Return: the clipboard and the X11 selection) and by ear (Announcer).

#include <QWidget>
#include <string>

namespace words {
struct MmColumn;
}

class Announcer;
class QAction;
class QLabel;
class QLineEdit;
class QString;
class ResultBox;

class Mainfrm : public QWidget {
    Q_OBJECT

public:
    explicit Mainfrm(QWidget* parent = nullptr);

public slots:
    void Text1_Change(const QString& text);
    void Text2_Change(const QString& text);
    void Text1_Return();
    void Text2_Return();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reportFormatError();
    void showHint(ResultBox* box, const std::string& hint, const std::string& description,
                  const std::string& placeholder);

    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_label3 = nullptr;
    QLabel* m_label4 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
    ResultBox* m_text3 = nullptr;
    ResultBox* m_text4 = nullptr;
    Announcer* m_announcer = nullptr;
    QAction* m_copySixtyFourth = nullptr;
    QAction* m_copyFeetAndInches = nullptr;
    QAction* m_copyReadValue3 = nullptr; // each result's copy of the value its entry was read as
    QAction* m_copyReadValue4 = nullptr;
};
