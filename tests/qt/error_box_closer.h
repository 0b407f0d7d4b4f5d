#pragma once

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>

// What one error box showed, recorded as it opened.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString entryWhenShown;
};

// Closes every message box with its OK button as soon as it is shown, and records what it showed
// and what `entry` held then.
class ErrorBoxCloser : public QObject {
public:
    explicit ErrorBoxCloser(const QLineEdit* entry) : m_entry(entry) {
        QApplication::instance()->installEventFilter(this);
    }
    ~ErrorBoxCloser() override { QApplication::instance()->removeEventFilter(this); }
    ErrorBoxCloser(const ErrorBoxCloser&) = delete;
    ErrorBoxCloser& operator=(const ErrorBoxCloser&) = delete;

    QList<SeenBox> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                             m_entry->text()});
                // Once its own event loop runs, as a user's click would come.
                QTimer::singleShot(0, box, [box] {
                    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                });
            }
        }
        return false;
    }

private:
    const QLineEdit* m_entry;
};
