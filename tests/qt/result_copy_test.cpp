// A result taken away to another program: on a real X server, with xclip (Debian's) reading the
// X11 selection that a middle click pastes, and the clipboard that Ctrl+V pastes, after a mouse
// selection in a result box, after Ctrl+C there, and after Enter in an entry.

#include "accessible_factory.h"
#include "mainfrm.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

enum class Gesture { Drag, DoubleClick, TripleClick };

// What another program gets when it pastes from `selection` ("primary" or "clipboard").
QString pasted(const char* selection) {
    QProcess xclip;
    QSignalSpy finished(&xclip, &QProcess::finished);
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                          QString::fromLatin1(selection)});
    // The window answers xclip from its event loop, which must run meanwhile.
    if (!finished.wait(30'000) || xclip.exitCode() != 0) {
        return QStringLiteral("<xclip failed: %1>")
            .arg(QString::fromLocal8Bit(xclip.readAllStandardError()));
    }
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

} // namespace

Q_DECLARE_METATYPE(Gesture)

class ResultCopyTest : public QObject {
    Q_OBJECT

private:
    QLineEdit* box(const char* name) const {
        return m_form->findChild<QLineEdit*>(QString::fromLatin1(name));
    }

    std::unique_ptr<Mainfrm> m_form;

private slots:
    void init() {
        QVERIFY(QApplication::clipboard()->supportsSelection());
        m_form = std::make_unique<Mainfrm>();
        m_form->show();
        // No window manager gives it the focus here.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QApplication::clipboard()->setText(QStringLiteral("before"), QClipboard::Clipboard);
        QApplication::clipboard()->setText(QStringLiteral("before"), QClipboard::Selection);
        box("Text1")->setText(QStringLiteral("40.02"));
        QCOMPARE(box("Text3")->text(), "1 016.508");
    }
    void cleanup() { m_form.reset(); }

    void mouseSelectionGoesToPrimary_data() {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("selected");
        QTest::newRow("drag over the whole result") << Gesture::Drag << "1 016.508";
        QTest::newRow("double click on the last digits") << Gesture::DoubleClick << "508";
        QTest::newRow("triple click") << Gesture::TripleClick << "1 016.508";
    }
    void mouseSelectionGoesToPrimary() {
        QFETCH(Gesture, gesture);
        QFETCH(QString, selected);
        QLineEdit* result = box("Text3");
        const int middle = result->height() / 2;
        const QPoint onLastDigits(result->width() / 3, middle);
        switch (gesture) {
        case Gesture::Drag:
            QTest::mousePress(result, Qt::LeftButton, {}, QPoint(2, middle));
            QTest::mouseMove(result, QPoint(result->width() / 2, middle));
            QTest::mouseMove(result, QPoint(result->width() - 2, middle));
            QTest::mouseRelease(result, Qt::LeftButton, {}, QPoint(result->width() - 2, middle));
            break;
        case Gesture::DoubleClick:
            // QTest's double click ends on the second press, without its release.
            QTest::mouseDClick(result, Qt::LeftButton, {}, onLastDigits);
            QTest::mouseRelease(result, Qt::LeftButton, {}, onLastDigits);
            break;
        case Gesture::TripleClick:
            QTest::mouseDClick(result, Qt::LeftButton, {}, onLastDigits);
            QTest::mouseClick(result, Qt::LeftButton, {}, onLastDigits);
            break;
        }
        QCOMPARE(result->selectedText(), selected);
        QCOMPARE(pasted("primary"), selected);
        QCOMPARE(result->text(), "1 016.508");

        // Ctrl+C where the click left the focus.
        QVERIFY(result->hasFocus());
        QTest::keySequence(result, QKeySequence::Copy);
        QCOMPARE(pasted("clipboard"), selected);
    }

    void enterPutsPlainResultInBoth_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("copied");
        QTest::newRow("grouped millimetres") << "Text1"
                                             << "40.02"
                                             << "1016.508";
        QTest::newRow("fraction as its exact decimal") << "Text2"
                                                       << "34.925"
                                                       << "1.375";
        QTest::newRow("no result") << "Text2"
                                   << "1e400"
                                   << "before";
    }
    void enterPutsPlainResultInBoth() {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(QString, copied);
        QLineEdit* entryBox = box(entry.toLatin1().constData());
        entryBox->setFocus();
        entryBox->selectAll();
        QTest::keyClicks(entryBox, typed);
        QTest::keyClick(entryBox, Qt::Key_Return);
        QCOMPARE(entryBox->selectedText(), typed);
        QCOMPARE(pasted("clipboard"), copied);
        QCOMPARE(pasted("primary"), copied);
    }
};

int main(int argc, char* argv[]) {
    InstallAccessibleInterfaces();
    QApplication application(argc, argv);
    ResultCopyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "result_copy_test.moc"
