// The converter window, driven through real key events on the offscreen platform.

#include "accessible_factory.h"
#include "announcer.h"
#include "error_box_closer.h"
#include "french.h"
#include "mainfrm.h"
#include "words/announcement.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <memory>

namespace {

// A row's text with "~" for the no-break space, which a test's source cannot show.
QString typeset(QString text) {
    return text.replace(QLatin1Char('~'), QChar(0x00A0));
}

// The list comes by value, so the texts are changed in a copy and the caller's list stays as it
// was. Each text goes through the overload above; an empty list comes back empty.
QStringList typeset(QStringList texts) {
    for (QString& text : texts) {
        text = typeset(text);
    }
    return texts;
}

// The texts of a menu's shown actions, without their mnemonics and shortcuts.
QStringList actionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator() && action->isVisible()) {
            // The shortcut follows a tab in the action's text, so "&Copier\tCtrl+C" becomes
            // "Copier". Since every "&" is dropped, a test of the access letters has to read the
            // actions itself, as resultMenuAccessKeys does.
            texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
    }
    return texts;
}

// Lets `ms` go by on the announcer's pause, a timer that the test drives in place of the clock:
// a timer whose interval is spent fires, else it is left with what remains of it.
void elapse(QTimer& pause, int ms) {
    // An inactive pause means that nothing waits to be announced, so time that goes by changes
    // nothing.
    if (!pause.isActive()) {
        return;
    }
    // Only a gap shorter than the interval leaves the timer running: with 150 ms gone, the
    // interval loses 150. A gap equal to the interval falls through and fires, which is why the
    // tests end a pause by passing the whole AnnouncementPauseMs.
    if (pause.interval() > ms) {
        pause.setInterval(pause.interval() - ms);
        return;
    }
    // Stopped first, so that the clock cannot fire the same pause a second time. The timeout
    // signal is private to QTimer and cannot be emitted from here, hence the call by name through
    // the meta-object.
    pause.stop();
    QMetaObject::invokeMethod(&pause, "timeout");
}

} // namespace

// Qt Test runs init and cleanup around every data row, so each row starts with a new window with
// empty boxes and leaves no text behind. Two pairs of boxes are tested: Text1 takes inches and
// shows millimetres in Text3, Text2 takes millimetres and shows inches in Text4. The clipboard and
// the application's palette are shared by all rows, so a test that depends on them sets them
// itself.
class MainfrmTest : public QObject {
    Q_OBJECT

private:
    // The name must be that of a line edit in the window: findChild gives null for any other, and
    // the tests use the pointer without checking it.
    QLineEdit* box(const char* name) const {
        return m_form->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QLabel* label(const char* name) const {
        return m_form->findChild<QLabel*>(QString::fromLatin1(name));
    }

    // The window under test, which exists only between init and cleanup. Pointers that a test
    // takes from it, such as its boxes and its announcer, are valid for that one row.
    std::unique_ptr<Mainfrm> m_form;

private slots:
    void init() {
        m_form = std::make_unique<Mainfrm>();
        m_form->show();
        // Focus is reported only in an active window, and many tests read hasFocus or the focus
        // widget. When the wait fails here, Qt Test skips the row's test function instead of
        // running it without focus.
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    // Runs after a failed row too, so a window left in a half-finished state never reaches the
    // next row.
    void cleanup() { m_form.reset(); }

    void inchEntryConvertsAtEveryKey() {
        // One result for each key, in order. The point is a decimal point until a slash comes:
        // "1.3" is 1.3 × 25.4 = 33.02, "1.3/" is unfinished and empties the result, and "1.3/8" is
        // one and three eighths, 1.375 × 25.4 = 34.925.
        const QStringList expected{"25.4", "25.4", "33.02", "", "34.925"};
        const QString keys = QStringLiteral("1.3/8");
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QTest::keyClick(box("Text1"), keys[i].toLatin1());
            // The entry must hold exactly what was typed so far: converting must not rewrite or
            // reformat the text under the user's cursor.
            QCOMPARE(box("Text1")->text(), keys.left(i + 1));
            QCOMPARE(box("Text3")->text(), expected[i]);
        }
    }

    // The inches take two forms. A length that is an exact fraction is shown as one, as 34.925 /
    // 25.4 = 1.375 gives "1.3/8"; another is shown as a decimal rounded to six places without its
    // trailing zeros, as 1 / 25.4 = 0.0393700... gives "0.03937". A comma is read as a decimal
    // point.
    void millimetreEntryConvertsAtEveryKey_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("inches");
        QTest::newRow("one inch") << "25.4"
                                  << "1";
        QTest::newRow("one and three eighths") << "34.925"
                                               << "1.3/8";
        QTest::newRow("negative half inch") << "-12.7"
                                            << "-1/2";
        QTest::newRow("decimal with a nearest 1/64") << "450"
                                                     << "17.716535";
        QTest::newRow("no multiple of 1/64") << "1"
                                             << "0.03937";
        QTest::newRow("decimal comma") << "25,4"
                                       << "1";
    }
    void millimetreEntryConvertsAtEveryKey() {
        QFETCH(QString, keys);
        QFETCH(QString, inches);
        QTest::keyClicks(box("Text2"), keys);
        QCOMPARE(box("Text4")->text(), inches);
        // The two pairs are independent: typing millimetres must not write into the inch entry's
        // result.
        QCOMPARE(box("Text3")->text(), QString());
    }

    void pointBeforeSlashOpensErrorBoxAndSelectsEntry() {
        // Must exist before the key that is rejected: the error box runs its own event loop inside
        // the key event, and keyClick returns only once something has closed the box. This is also
        // why the number of boxes can be checked straight after the key, without waiting.
        ErrorBoxCloser closer(box("Text1"));
        QTest::keyClicks(box("Text1"), "1.");
        // "1." alone is accepted as a number being typed; only the slash after the point makes it
        // a rejected entry.
        QCOMPARE(closer.seen.size(), 0);
        QTest::keyClick(box("Text1"), '/');
        QCOMPARE(closer.seen.size(), 1);
        const SeenBox& seen = closer.seen.first();
        QCOMPARE(seen.title, "Erreur de saisie");
        QCOMPARE(seen.text, "Le format de saisie est : \r\nxx.yy/zz ou xx.yy");
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The rejected text is still in the entry while the box is open, so the user can see what
        // the message is about.
        QCOMPARE(seen.entryWhenShown, "1./");

        // The window becomes active again some time after the box closes, so the focus is waited
        // for rather than read at once.
        QTRY_VERIFY(box("Text1")->hasFocus());
        QCOMPARE(box("Text1")->selectedText(), "1./");
        // The rejected entry leaves the result of the last accepted one, "1.", in place.
        QCOMPARE(box("Text3")->text(), "25.4");

        // The selection is what the next key replaces.
        QTest::keyClick(box("Text1"), '2');
        QCOMPARE(box("Text1")->text(), "2");
        QCOMPARE(box("Text3")->text(), "50.8");
        QCOMPARE(closer.seen.size(), 1);
    }

    // With nothing typed before the slash there is no earlier result to keep, so here the result
    // box stays empty, unlike after "1./" above.
    void leadingSlashOpensErrorBoxAtOnce() {
        ErrorBoxCloser closer(box("Text1"));
        QTest::keyClick(box("Text1"), '/');
        QCOMPARE(closer.seen.size(), 1);
        QCOMPARE(box("Text1")->selectedText(), "/");
        QCOMPARE(box("Text3")->text(), QString());
    }

    void pastedOrDroppedRejectedEntryOpensErrorBox_data() {
        QTest::addColumn<bool>("dropped"); // else pasted with Ctrl+V
        QTest::addColumn<QString>("entry");
        QTest::newRow("pasted") << false << "12./16";
        QTest::newRow("dropped while the millimetre entry has the focus") << true << "1./8";
    }
    void pastedOrDroppedRejectedEntryOpensErrorBox() {
        QFETCH(bool, dropped);
        QFETCH(QString, entry);
        ErrorBoxCloser closer(box("Text1"));
        if (dropped) {
            // The focus starts elsewhere, so that the final check proves that the error brings it
            // back to the inch entry.
            box("Text2")->setFocus();
            QMimeData data;
            data.setText(entry);
            const QPoint at = box("Text1")->rect().center();
            // A drop comes after a drag has entered the widget, so both events are sent in that
            // order. They hold only a pointer to the data, which must therefore live until the
            // drop has been handled.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box("Text1"), &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box("Text1"), &drop);
        } else {
            QApplication::clipboard()->setText(entry);
            // The paste takes the whole text in one change, so the rejected form is met at once,
            // without the accepted "12." that typing would go through first.
            QTest::keyClick(box("Text1"), Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(closer.seen.size(), 1);
        QTRY_VERIFY(box("Text1")->hasFocus());
        QCOMPARE(box("Text1")->selectedText(), entry);
    }

    // Both pairs are run, since each entry empties a result box of its own.
    void deletingWholeEntryEmptiesResult_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("result");
        QTest::newRow("inches") << "Text1"
                                << "Text3";
        QTest::newRow("millimetres") << "Text2"
                                     << "Text4";
    }
    void deletingWholeEntryEmptiesResult() {
        QFETCH(QString, entry);
        QFETCH(QString, result);
        QLineEdit* entryBox = box(entry.toLatin1().constData());
        QLineEdit* resultBox = box(result.toLatin1().constData());
        // Two digits make the two steps differ: the first Backspace leaves "1", which still has a
        // result, and only the second leaves an empty entry, whose result must be empty rather
        // than zero or the last one shown.
        QTest::keyClicks(entryBox, "12");
        QVERIFY(!resultBox->text().isEmpty());
        QTest::keyClick(entryBox, Qt::Key_Backspace);
        QVERIFY(!resultBox->text().isEmpty());
        QTest::keyClick(entryBox, Qt::Key_Backspace);
        QCOMPARE(entryBox->text(), QString());
        QCOMPARE(resultBox->text(), QString());
    }

    void replacingSelectionRaisesOneChange() {
        QTest::keyClicks(box("Text1"), "1.3/8");
        box("Text1")->selectAll();
        // Created once the entry is typed and selected, so that it counts only the change made by
        // the next key. An intermediate change to an empty text would make it two, and would
        // convert and clear the result for nothing.
        QSignalSpy changes(box("Text1"), &QLineEdit::textChanged);
        QTest::keyClick(box("Text1"), '2');
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().first().toString(), "2");
        QCOMPARE(box("Text3")->text(), "50.8");
    }

    // The conversion follows the text however it is set, not the key events. A space has two
    // readings: before a fraction it separates the whole part, so "1 3/8" is 1.375 inches, and
    // before three digits it groups thousands, so "1 016" is 1016 mm, which is 40 inches.
    void programSetTextConverts() {
        box("Text1")->setText(QStringLiteral("1 3/8"));
        QCOMPARE(box("Text3")->text(), "34.925");
        box("Text2")->setText(QStringLiteral("1 016"));
        QCOMPARE(box("Text4")->text(), "40");
    }

    // A QLineEdit cuts its text at 32,767 characters unless told otherwise. An entry of 100,000
    // digits is well past that, so it comes back whole only if the window raised the limit, and
    // converting it must also come to an end.
    void entriesHaveNoLengthLimit() {
        const QString entry(100'000, QLatin1Char('1'));
        box("Text1")->setText(entry);
        QCOMPARE(box("Text1")->text().size(), entry.size());
        box("Text2")->setText(entry);
        QCOMPARE(box("Text2")->text().size(), entry.size());
    }

    // Each rectangle is x, y, width and height within the window. They depend on the window's
    // fixed size: Label4 ends at 232 + 17 = 249, exactly the width that the window test checks.
    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Label1") << "Label1" << QRect(8, 8, 233, 25);
        QTest::newRow("Label4") << "Label4" << QRect(232, 8, 17, 17);
        QTest::newRow("Label2") << "Label2" << QRect(16, 40, 97, 17);
        QTest::newRow("Label3") << "Label3" << QRect(136, 40, 97, 17);
        QTest::newRow("Text1") << "Text1" << QRect(8, 56, 113, 19);
        QTest::newRow("Text2") << "Text2" << QRect(128, 56, 113, 19);
        QTest::newRow("Text3") << "Text3" << QRect(8, 80, 113, 19);
        QTest::newRow("Text4") << "Text4" << QRect(128, 80, 113, 19);
    }
    void geometry() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        auto* widget = m_form->findChild<QWidget*>(name);
        // A missing widget fails the row here instead of crashing on the next line.
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->geometry(), geometry);
    }

    void window() {
        QCOMPARE(m_form->objectName(), "mainfrm");
        QCOMPARE(m_form->windowTitle(), "Convertisseur mm <> in");
        QCOMPARE(m_form->size(), QSize(249, 105));
        // Equal minimum, maximum and current sizes are what keeps the user from resizing the
        // window.
        QCOMPARE(m_form->minimumSize(), QSize(249, 105));
        QCOMPARE(m_form->maximumSize(), QSize(249, 105));
        const Qt::WindowFlags flags = m_form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        const QList<QSize> iconSizes = m_form->windowIcon().availableSizes();
        // Exactly one size is offered, so a desktop that needs another scales this picture.
        QCOMPARE(iconSizes, QList<QSize>{QSize(32, 32)});
        const QImage installed(QStringLiteral(INSTALLED_ICON));
        // Without this check, a wrong path would show up only as a difference between pictures.
        QVERIFY(!installed.isNull());
        // The ratio of 1.0 asks for 32 real pixels whatever the screen's scale. Both pictures are
        // brought to one format because QImage compares formats as well as pixels.
        QCOMPARE(m_form->windowIcon()
                     .pixmap(QSize(32, 32), 1.0)
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32),
                 installed.convertToFormat(QImage::Format_ARGB32));
        // Centred on its screen, give or take the window frame, whose size is known only once
        // shown.
        const QPoint offCentre =
            m_form->frameGeometry().center() - m_form->screen()->availableGeometry().center();
        // The difference between the outer and inner sizes is what the frame adds. It is the
        // tolerance allowed in each direction, plus one pixel for the rounding of the two centres;
        // without a frame, only that one pixel is left.
        const QSize frame = m_form->frameGeometry().size() - m_form->size();
        QVERIFY2(qAbs(offCentre.x()) <= frame.width() + 1 &&
                     qAbs(offCentre.y()) <= frame.height() + 1,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    // The captions are compared raw, with the "&" of their access letter; the four boxes are
    // expected empty because the window has just opened.
    void captionsAndFonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("pointSize"); // 0: the window's default font
        QTest::addColumn<bool>("bold");
        QTest::newRow("Label1") << "Label1"
                                << "Conversion " << 14.25 << false;
        QTest::newRow("Label4") << "Label4"
                                << "©" << 0.0 << false;
        // With the mnemonic of the entry each names.
        QTest::newRow("Label2") << "Label2"
                                << "&Pouces / Millimètres" << 8.25 << false;
        QTest::newRow("Label3") << "Label3"
                                << "&Millimètres / Pouces" << 8.25 << false;
        QTest::newRow("Text1") << "Text1"
                               << "" << 0.0 << false;
        QTest::newRow("Text2") << "Text2"
                               << "" << 8.25 << false;
        QTest::newRow("Text3") << "Text3"
                               << "" << 8.25 << true;
        QTest::newRow("Text4") << "Text4"
                               << "" << 8.25 << true;
    }
    void captionsAndFonts() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(double, pointSize);
        QFETCH(bool, bold);
        auto* widget = m_form->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        // Labels and line edits have no common text method, so the kind is found by a cast. A row
        // for any other kind of widget would need a branch of its own, as the second cast would
        // give null.
        const QString text = qobject_cast<QLabel*>(widget) != nullptr
                                 ? qobject_cast<QLabel*>(widget)->text()
                                 : qobject_cast<QLineEdit*>(widget)->text();
        QCOMPARE(text, caption);
        // Zero is a marker written as such in the rows, so the exact comparison holds. The whole
        // font is then compared with the window's, and the row's bold value is not looked at.
        if (pointSize == 0.0) {
            QCOMPARE(widget->font(), m_form->font());
        } else {
            QCOMPARE(widget->font().family(), "Arial");
            QCOMPARE(widget->font().pointSizeF(), pointSize);
            QCOMPARE(widget->font().bold(), bold);
        }
    }

    void labelsAlignedAndTooltips() {
        for (const char* name : {"Label1", "Label2", "Label3"}) {
            QCOMPARE(label(name)->alignment(), Qt::AlignCenter);
        }
        // The spaces at both ends and the double space after the equals sign are part of the
        // expected text.
        QCOMPARE(box("Text1")->toolTip(), " Entrée =  Pouce . fraction ou Pouce . décimal ");
        QVERIFY(!label("Label4")->toolTip().isEmpty());
    }

    // Relies on init having waited for the window to be active; no key or click comes before the
    // check.
    void focusAtStart() { QVERIFY(box("Text1")->hasFocus()); }

    // A desktop's scheme, as its platform theme gives it: a tooltip that stays dark on light in a
    // dark scheme takes the boxes' colours; any other stays as it is.
    void toolTipsFollowThePalette_data() {
        // The first four columns make up the desktop's palette, and the last two are the tooltip
        // colours expected from it. The three rows differ in which of the two, window and
        // tooltips, is dark: only light tooltips in a dark window are replaced.
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("windowText");
        QTest::addColumn<QColor>("toolTipBase");
        QTest::addColumn<QColor>("toolTipText");
        QTest::addColumn<QColor>("shownBase");
        QTest::addColumn<QColor>("shownText");
        // The boxes' colours, which must stay equal to the Base and Text that the test below puts
        // in the palette: the first row expects the tooltips to take them.
        const QColor base("#242424");
        const QColor text("#f0f0f0");
        QTest::newRow("dark scheme, light yellow tooltips")
            << QColor("#323232") << text << QColor("#ffffdc") << QColor(Qt::black) << base << text;
        QTest::newRow("dark scheme, dark tooltips")
            << QColor("#323232") << text << QColor("#262626") << QColor(Qt::white)
            << QColor("#262626") << QColor(Qt::white);
        QTest::newRow("light scheme")
            << QColor("#efefef") << QColor(Qt::black) << QColor("#ffffdc") << QColor(Qt::black)
            << QColor("#ffffdc") << QColor(Qt::black);
    }
    void toolTipsFollowThePalette() {
        QFETCH(QColor, window);
        QFETCH(QColor, windowText);
        QFETCH(QColor, toolTipBase);
        QFETCH(QColor, toolTipText);
        QFETCH(QColor, shownBase);
        QFETCH(QColor, shownText);
        // The palette belongs to the whole application and outlives the window, so it is kept here
        // to be put back.
        const QPalette before = QApplication::palette();
        QPalette scheme(windowText, window);
        // The boxes are dark in every row, the light scheme included. There the tooltips must
        // still keep their light yellow, so a rule that copied the boxes' colours in every case
        // would fail that row.
        scheme.setColor(QPalette::Base, QColor("#242424"));
        scheme.setColor(QPalette::Text, QColor("#f0f0f0"));
        scheme.setColor(QPalette::ToolTipBase, toolTipBase);
        scheme.setColor(QPalette::ToolTipText, toolTipText);
        QApplication::setPalette(scheme);
        // Read while the scheme is in force, then the old palette is put back before anything is
        // compared: a failed QCOMPARE returns from the function at once, and would leave the
        // scheme to the tests that follow.
        const QPalette tips = QToolTip::palette();
        QApplication::setPalette(before);
        QCOMPARE(tips.color(QPalette::ToolTipBase), shownBase);
        QCOMPARE(tips.color(QPalette::ToolTipText), shownText);
    }

    void resultBoxesTakeNoInputAndStayLegible_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Text3") << "Text1"
                               << "Text3"
                               << "1.3/8"
                               << "34.925";
        QTest::newRow("Text4") << "Text2"
                               << "Text4"
                               << "34.925"
                               << "1.3/8";
        // 1e20 inches are 2.54e21 mm, a number of 22 digits. Only its last three are set apart by
        // a space, and the text is wider than the box, which is what the check of the left edge
        // below needs.
        QTest::newRow("Text3, wider than its box") << "Text1"
                                                   << "Text3"
                                                   << "1e20"
                                                   << "2540000000000000000 000";
    }
    void resultBoxesTakeNoInputAndStayLegible() {
        QFETCH(QString, entry);
        QFETCH(QString, result);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit* entryBox = box(entry.toLatin1().constData());
        QLineEdit* resultBox = box(result.toLatin1().constData());
        entryBox->setText(typed);
        QCOMPARE(resultBox->text(), shown);
        QVERIFY(resultBox->isEnabled());
        QVERIFY(resultBox->isReadOnly());
        QVERIFY(!resultBox->acceptDrops());
        // Read-only is not disabled: the text keeps the full contrast of an entry's, and only the
        // background tells the two apart.
        QCOMPARE(resultBox->palette().color(QPalette::Active, QPalette::Text),
                 entryBox->palette().color(QPalette::Active, QPalette::Text));
        // It does not look like an entry.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            // Checked in both colour groups, because the palette switches to the inactive one when
            // another window is in front.
            QVERIFY(resultBox->palette().color(group, QPalette::Base) !=
                    entryBox->palette().color(group, QPalette::Base));
        }
        // Its first character is in sight at the box's left edge.
        resultBox->repaint();
        // A line edit works out how far it is scrolled as it paints, hence the repaint just
        // before. Were the long result scrolled to its end, the position at x = 0 would be that of
        // a later character.
        QCOMPARE(resultBox->cursorPositionAt(QPoint(0, resultBox->height() / 2)), 0);

        QTest::mouseClick(resultBox, Qt::LeftButton);
        QVERIFY(resultBox->hasFocus());
        resultBox->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("999"));
        // The keys that would change an editable box, with a text on the clipboard so that a paste
        // has something to insert.
        for (const QKeySequence::StandardKey key :
             {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Delete, QKeySequence::Undo}) {
            QTest::keySequence(resultBox, key);
            // A key may have moved the focus or dropped the selection, as keys typed in a result
            // go to its entry. Both are restored, so that each key meets the whole result
            // selected.
            resultBox->setFocus();
            resultBox->selectAll();
        }
        QTest::keyClick(resultBox, Qt::Key_Backspace);
        QCOMPARE(resultBox->text(), shown);
        // Cut must neither remove the selected result nor put it on the clipboard.
        QCOMPARE(QApplication::clipboard()->text(), "999");

        QMimeData dropped;
        dropped.setText(QStringLiteral("7"));
        QDragEnterEvent enter(resultBox->rect().center(), Qt::CopyAction, &dropped, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(resultBox, &enter);
        // The box refuses the drag as it enters, so no drop is sent after it.
        QVERIFY(!enter.isAccepted());
        QCOMPARE(resultBox->text(), shown);
    }

    // A plain digit typed in a result is passed on to the entry of its pair and converted: 2
    // inches are 50.8 mm, and 2 mm are 0.07874 in. With Alt it is a shortcut and not text, so it
    // is passed to no entry and both boxes stay empty. The modifiers are an int because the
    // column's type must be known to Qt's meta-types.
    void keyTypedInResultBoxGoesToEntry_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed"); // what reaches the entry
        QTest::addColumn<QString>("converted");
        QTest::newRow("inches") << "Text1"
                                << "Text3" << int(Qt::NoModifier) << "2"
                                << "50.8";
        QTest::newRow("millimetres") << "Text2"
                                     << "Text4" << int(Qt::NoModifier) << "2"
                                     << "0.07874";
        QTest::newRow("Alt+2 in inches") << "Text1"
                                         << "Text3" << int(Qt::AltModifier) << ""
                                         << "";
        QTest::newRow("Alt+2 in millimetres") << "Text2"
                                              << "Text4" << int(Qt::AltModifier) << ""
                                              << "";
    }
    void keyTypedInResultBoxGoesToEntry() {
        QFETCH(QString, entry);
        QFETCH(QString, result);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        QFETCH(QString, converted);
        QLineEdit* entryBox = box(entry.toLatin1().constData());
        QLineEdit* resultBox = box(result.toLatin1().constData());
        QTest::mouseClick(resultBox, Qt::LeftButton);
        QVERIFY(resultBox->hasFocus());
        QTest::keyClick(resultBox, '2', Qt::KeyboardModifiers(modifiers));
        // One condition serves both kinds of rows: the focus follows the key to the entry exactly
        // when something was typed there.
        QCOMPARE(entryBox->hasFocus(), !typed.isEmpty());
        // The digit that moves the focus must not be lost on the way: it is already the entry's
        // first character.
        QCOMPARE(entryBox->text(), typed);
        QCOMPARE(resultBox->text(), converted);
    }

    // In the order of the tab indices, the result boxes empty: the inch entry leads straight to
    // the millimetre entry, then each result.
    void tabOrder_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        // The eight rows go round the whole ring in both directions, the wrap from Text4 to Text1
        // and back included.
        QTest::newRow("Tab from Text1") << "Text1" << int(Qt::Key_Tab) << "Text2";
        QTest::newRow("Tab from Text2") << "Text2" << int(Qt::Key_Tab) << "Text3";
        QTest::newRow("Tab from Text3") << "Text3" << int(Qt::Key_Tab) << "Text4";
        QTest::newRow("Tab from Text4") << "Text4" << int(Qt::Key_Tab) << "Text1";
        QTest::newRow("Backtab from Text1") << "Text1" << int(Qt::Key_Backtab) << "Text4";
        QTest::newRow("Backtab from Text2") << "Text2" << int(Qt::Key_Backtab) << "Text1";
        QTest::newRow("Backtab from Text3") << "Text3" << int(Qt::Key_Backtab) << "Text2";
        QTest::newRow("Backtab from Text4") << "Text4" << int(Qt::Key_Backtab) << "Text3";
    }
    void tabOrder() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        box(from.toLatin1().constData())->setFocus(Qt::TabFocusReason);
        // Sent to the widget that really has the focus rather than to the box named in the row, so
        // a box that refuses the focus makes the row fail.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QCOMPARE(QApplication::focusWidget(), box(to.toLatin1().constData()));
    }

    void copyShownResultWithKeysAndMenu() {
        // 40.02 inches are 1016.508 mm, the shortest way to a result with a group separator.
        // Copying by hand gives the text as shown, with its space; Enter copies the plain number,
        // as the next test checks.
        box("Text1")->setText(QStringLiteral("40.02"));
        QLineEdit* result = box("Text3");
        QCOMPARE(result->text(), "1 016.508");
        QTest::mouseClick(result, Qt::LeftButton);
        QTest::keySequence(result, QKeySequence::SelectAll);
        QCOMPARE(result->selectedText(), "1 016.508");
        QTest::keySequence(result, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), "1 016.508");

        // Three characters from position 2, after the "1" and the space: "016".
        result->setSelection(2, 3);
        // The caller owns the menu that Qt creates here, so the smart pointer deletes it.
        std::unique_ptr<QMenu> menu(result->createStandardContextMenu());
        // A read-only box offers nothing that changes its text. The next line relies on this
        // order, as it triggers the first action for the copy.
        QCOMPARE(actionTexts(*menu), (QStringList{"Copier", "Tout sélectionner"}));
        menu->actions().constFirst()->trigger();
        QCOMPARE(QApplication::clipboard()->text(), "016");
    }

    // What is copied is meant for other programs: a point for the decimals, no grouping and no
    // fraction, so "1.3/8" is copied as 1.375. What is heard uses a comma and says a minus as a
    // word.
    void enterCopiesPlainResultAndSelectsEntry_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("paused"); // the result was announced before Enter
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("heard"); // on Enter
        QTest::newRow("grouped millimetres") << "Text1"
                                             << "40.02" << int(Qt::Key_Return) << true << "1016.508"
                                             << "Copié~: 1016,508";
        // The pause has not gone by when Enter comes, so the result has not been told yet. It is
        // said together with the copy, in one announcement, instead of being lost or coming after
        // it.
        QTest::newRow("keypad Enter, result still waiting")
            << "Text1"
            << "1.3/8" << int(Qt::Key_Enter) << false << "34.925"
            << "34,925~millimètres. Copié~: 34,925";
        QTest::newRow("fraction as its exact decimal")
            << "Text2"
            << "34.925" << int(Qt::Key_Return) << true << "1.375"
            << "Copié~: 1,375";
        QTest::newRow("negative fraction, result still waiting")
            << "Text2"
            << "-12.7" << int(Qt::Key_Return) << false << "-0.5"
            << "moins 1~demi-pouce. Copié~: moins 0,5";
        QTest::newRow("grouped inches") << "Text2"
                                        << "25400000" << int(Qt::Key_Enter) << true << "1000000"
                                        << "Copié~: 1000000";
    }
    void enterCopiesPlainResultAndSelectsEntry() {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(bool, paused);
        QFETCH(QString, copied);
        QFETCH(QString, heard);
        auto* announcer = m_form->findChild<Announcer*>();
        QLineEdit* entryBox = box(entry.toLatin1().constData());
        // The second entry does not have the focus when the window opens, and Enter must act on
        // the entry that has it.
        entryBox->setFocus();
        QTest::keyClicks(entryBox, typed);
        if (paused) {
            // Spends the pause before the spy below exists, so the announcement of the result
            // itself is not counted.
            elapse(announcer->pause(), words::AnnouncementPauseMs);
            QVERIFY(!announcer->waiting());
        }
        // Counts from Enter on. Exactly one announcement is expected in either case, whether it
        // holds the copy alone or the waiting result as well.
        QSignalSpy announced(announcer, &Announcer::announced);
        QTest::keyClick(entryBox, static_cast<Qt::Key>(key));
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QCOMPARE(entryBox->selectedText(), typed);
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.first().first().toString(), typeset(heard));
        // Enter must also cancel the pause; a timer still running would repeat the result a moment
        // later.
        QVERIFY(!announcer->waiting());
        // The selection left by Enter lets the user start the next length without erasing the last
        // one.
        QTest::keyClick(entryBox, '3');
        QCOMPARE(entryBox->text(), "3");
    }

    void enterWithoutResultKeepsClipboard_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("errorBoxes");
        QTest::addColumn<QString>("heard");
        QTest::newRow("empty inch entry") << "Text1"
                                          << "" << 0 << "";
        QTest::newRow("empty millimetre entry") << "Text2"
                                                << "" << 0 << "";
        // The reason still waiting for its pause is said at once, and nothing of a copy.
        QTest::newRow("no result") << "Text1"
                                   << "1/0" << 0 << "Aucun résultat~: division par zéro";
        // The result box still shows the 25.4 of "1." at this point, as
        // pointBeforeSlashOpensErrorBoxAndSelectsEntry checks. Enter must not copy it, since it
        // does not belong to the text in the entry.
        QTest::newRow("rejected entry") << "Text1"
                                        << "1./" << 1 << "";
    }
    void enterWithoutResultKeepsClipboard() {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(int, errorBoxes);
        QFETCH(QString, heard);
        // Needed by the rejected row, whose error box would otherwise wait for a click that never
        // comes; in the other rows it only confirms that no box opens.
        ErrorBoxCloser closer(box("Text1"));
        QLineEdit* entryBox = box(entry.toLatin1().constData());
        entryBox->setFocus();
        QTest::keyClicks(entryBox, typed);
        QCOMPARE(closer.seen.size(), errorBoxes);
        // Set after typing and just before Enter, so that any change found below can come only
        // from Enter.
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        QSignalSpy announced(m_form->findChild<Announcer*>(), &Announcer::announced);
        QTest::keyClick(entryBox, Qt::Key_Return);
        QCOMPARE(QApplication::clipboard()->text(), "kept");
        // Enter selects the entry even when there is nothing to copy, so that it can be typed
        // over; for an empty entry the selection is empty too.
        QCOMPARE(entryBox->selectedText(), typed);
        // Nothing copied, and nothing said of a copy.
        QCOMPARE(announced.size(), heard.isEmpty() ? 0 : 1);
        if (!heard.isEmpty()) {
            QCOMPARE(announced.first().first().toString(), typeset(heard));
        }
    }

    // The announcements expected for each way of typing. Numbers are spoken with a decimal comma
    // and without grouping, so 40 inches are "1016", not "1 016".
    void newResultIsAnnouncedOncePerBurst_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<QList<int>>("gaps"); // ms between keys; none: all at once
        QTest::newRow("inches") << "Text1"
                                << "1.3/8" << QStringList{"34,925~millimètres"} << QList<int>{};
        QTest::newRow("keys 100 ms and 150 ms apart")
            << "Text1"
            << "1.5" << QStringList{"38,1~millimètres"} << QList<int>{100, 150};
        QTest::newRow("grouped millimetres")
            << "Text1"
            << "40" << QStringList{"1016~millimètres"} << QList<int>{};
        QTest::newRow("millimetres") << "Text2"
                                     << "25,4" << QStringList{"1~pouce"} << QList<int>{};
        QTest::newRow("a fraction in words")
            << "Text2"
            << "34.925" << QStringList{"1~pouce et 3~huitièmes"} << QList<int>{};
        QTest::newRow("no result, its reason")
            << "Text2"
            << "6-8 mm" << QStringList{"Aucun résultat~: plusieurs longueurs"} << QList<int>{};
        QTest::newRow("inches ending with the nearest 1/64")
            << "Text2"
            << "10"
            << QStringList{"0,393701~pouce, environ 25~soixante-quatrièmes de pouce, "
                           "0,078~millimètre de moins"}
            << QList<int>{};
        // 847.725 / 25.4 = 33.375 inches exactly, so no approximate fraction follows; being over
        // twelve inches, the length is said again in feet: 33 3/8 less 24 is 9 3/8.
        QTest::newRow("a length of feet ending with its feet and inches")
            << "Text2"
            << "847,725"
            << QStringList{"33~pouces et 3~huitièmes, soit 2~pieds 9~pouces et 3~huitièmes"}
            << QList<int>{};
        // 450 mm are 17.716535 in. The nearest 1/64 is 46/64, said reduced as 23/32, and 17.71875
        // × 25.4 = 450.05625, hence 0.056 mm more. Three rows share this text, since the speed of
        // typing must not change it as long as each gap is shorter than the pause.
        const QStringList mm450{
            "17,716535~pouces, environ 17~pouces et 23~trente-deuxièmes, 0,056~millimètre de plus, "
            "soit 1~pied 5~pouces et 23~trente-deuxièmes"};
        QTest::newRow("150 ms a key") << "Text2"
                                      << "450" << mm450 << QList<int>{150, 150};
        QTest::newRow("300 ms a key") << "Text2"
                                      << "450" << mm450 << QList<int>{300, 300};
        QTest::newRow("400 ms a key") << "Text2"
                                      << "450" << mm450 << QList<int>{400, 400};
        // Four gaps of 400 ms add up to 1.6 seconds. The row still hears a single result because
        // each gap is measured against a pause of its own, begun anew by the key before it.
        QTest::newRow("400 ms a key, a mixed number")
            << "Text1"
            << "1 3/8" << QStringList{"34,925~millimètres"} << QList<int>{400, 400, 400, 400};
        // The gap equals the whole pause, so "1" is told as 25.4 before "2" makes it 12 and 304.8.
        QTest::newRow("slower than the pause")
            << "Text1"
            << "12" << QStringList{"25,4~millimètres", "304,8~millimètres"}
            << QList<int>{words::AnnouncementPauseMs};
        // "1." and "1.3" had results, but the entry ends unfinished: their waiting announcement
        // must be dropped, not said late for a text that is no longer there.
        QTest::newRow("ends on no result") << "Text1"
                                           << "1.3/" << QStringList{} << QList<int>{};
        QTest::newRow("ends rejected") << "Text1"
                                       << "1./" << QStringList{} << QList<int>{};
    }
    void newResultIsAnnouncedOncePerBurst() {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(QStringList, heard);
        QFETCH(QList<int>, gaps);
        heard = typeset(heard);
        // For the rejected row, whose last key opens the error box.
        ErrorBoxCloser closer(box("Text1"));
        auto* announcer = m_form->findChild<Announcer*>();
        QVERIFY(announcer != nullptr);
        QSignalSpy announced(announcer, &Announcer::announced);
        QLineEdit* entryBox = box(entry.toLatin1().constData());
        entryBox->setFocus();
        for (qsizetype i = 0; i < typed.size(); ++i) {
            if (i > 0) {
                // The gap between two keys, so there is none before the first. Past the end of the
                // list, value gives 0, which leaves the pause untouched: an empty list means that
                // no time goes by between keys.
                elapse(announcer->pause(), gaps.value(i - 1));
            }
            QTest::keyClicks(entryBox, typed.mid(i, 1));
        }
        // Only a key that came a whole pause after the one before let its result be told.
        QCOMPARE(announced.size(), heard.size() - (heard.isEmpty() ? 0 : 1));
        // Ends the last pause. In the rows that expect silence this also proves that nothing was
        // left waiting.
        elapse(announcer->pause(), words::AnnouncementPauseMs);
        QVERIFY(!announcer->waiting());
        QStringList texts;
        for (const QList<QVariant>& arguments : announced) {
            texts << arguments.first().toString();
        }
        QCOMPARE(texts, heard);
        if (!heard.isEmpty()) {
            QCOMPARE(announcer->text(), heard.last());
            // The announcer is seen by assistive technology as an object with the role of a
            // notification, whose name is the text just said; its last text must stay readable
            // there.
            QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
            QCOMPARE(notification->role(), QAccessible::Notification);
            QCOMPARE(notification->text(QAccessible::Name), heard.last());
        }
        // After an error box the focus comes back only when the window is active again.
        QTRY_VERIFY(entryBox->hasFocus());
    }

    // The hint has one line for each different nearest fraction, at 1/16, 1/32 and 1/64 of an
    // inch, with its gap in millimetres to three decimals. "De plus" and "de moins" say whether
    // the fraction is longer or shorter than the length typed.
    void nearestFractionHint_data() {
        QTest::addColumn<QString>("millimetres");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("description"); // the hint as speech says it
        // The three precisions give three fractions: 3/8 is 9.525 mm, 0.475 less than 10; 13/32 is
        // 10.31875, 0.319 more; 25/64 is 9.921875, 0.078 less.
        QTest::newRow("10 mm, three precisions")
            << "10"
            << "≈ 3/8~po au 1/16 près, 0.475~mm de moins\n"
               "≈ 13/32~po au 1/32 près, 0.319~mm de plus\n"
               "≈ 25/64~po au 1/64 près, 0.078~mm de moins"
            << "environ 3~huitièmes de pouce au seizième près, 0,475~millimètre de moins\n"
               "environ 13~trente-deuxièmes de pouce au trente-deuxième près, 0,319~millimètre de "
               "plus\n"
               "environ 25~soixante-quatrièmes de pouce au soixante-quatrième près, "
               "0,078~millimètre de moins";
        // 12 mm are 30.24 sixty-fourths, so the nearest is 30/64, which is 15/32 again. Precisions
        // that agree on a fraction share one line.
        QTest::newRow("12 mm, one line for two precisions")
            << "12"
            << "≈ 1/2~po au 1/16 près, 0.700~mm de plus\n"
               "≈ 15/32~po au 1/32 et 1/64 près, 0.094~mm de moins"
            << "environ 1~demi-pouce au seizième près, 0,700~millimètre de plus\n"
               "environ 15~trente-deuxièmes de pouce au trente-deuxième et au soixante-quatrième "
               "près, 0,094~millimètre de moins";
        // From twelve inches on, a first line gives the length in feet and inches, 17.716535 − 12
        // = 5.716535, and each fraction is followed by its own form in feet.
        QTest::newRow("fractions as mixed numbers")
            << "450"
            << "= 1' 5.716535\"\n"
               "≈ 17~11/16~po (1' 5~11/16\") au 1/16 près, 0.738~mm de moins\n"
               "≈ 17~23/32~po (1' 5~23/32\") au 1/32 et 1/64 près, 0.056~mm de plus"
            << "soit 1~pied 5,716535~pouces\n"
               "environ 17~pouces et 11~seizièmes, soit 1~pied 5~pouces et 11~seizièmes, au "
               "seizième près, 0,738~millimètre de moins\n"
               "environ 17~pouces et 23~trente-deuxièmes, soit 1~pied 5~pouces et "
               "23~trente-deuxièmes, au trente-deuxième et au soixante-quatrième près, "
               "0,056~millimètre de plus";
        // The direction follows the sign, not the size: -1 3/8 in is -34.925 mm, which is below
        // -34.9 and so "de moins", although it lies further from zero.
        QTest::newRow("negative length")
            << "-34,9"
            << "≈ -1~3/8~po au 1/16, 1/32 et 1/64 près, 0.025~mm de moins"
            << "environ moins 1~pouce et 3~huitièmes au seizième, au trente-deuxième et au "
               "soixante-quatrième près, 0,025~millimètre de moins";
        // 2 300 mm is 90.5511811... in; 90 9/16 in is 0.2875 mm longer, 90 35/64 in 0.109375 mm
        // shorter.
        QTest::newRow("a length of feet")
            << "2300"
            << "= 7' 6.551181\"\n"
               "≈ 90~9/16~po (7' 6~9/16\") au 1/16 et 1/32 près, 0.288~mm de plus\n"
               "≈ 90~35/64~po (7' 6~35/64\") au 1/64 près, 0.109~mm de moins"
            << "soit 7~pieds 6,551181~pouces\n"
               "environ 90~pouces et 9~seizièmes, soit 7~pieds 6~pouces et 9~seizièmes, au "
               "seizième et au trente-deuxième près, 0,288~millimètre de plus\n"
               "environ 90~pouces et 35~soixante-quatrièmes, soit 7~pieds 6~pouces et "
               "35~soixante-quatrièmes, au soixante-quatrième près, 0,109~millimètre de moins";
        // Three decimals, which other conventions read as a thousand: how it was read first.
        QTest::newRow("exact 64th of feet") << "847.725"
                                            << "Lu~: 847.725~mm\n= 2' 9~3/8\""
                                            << "Lu~: 847,725~millimètres\n"
                                               "soit 2~pieds 9~pouces et 3~huitièmes";
        // 13/32 in is 10.31875 mm, only 0.00049999 more than the length typed. It is not exact, so
        // the hint stays, but with a gap shown as 0.000 it names no direction.
        QTest::newRow("gap that rounds to 0.000")
            << "10.31825001"
            << "≈ 3/8~po au 1/16 près, 0.793~mm de moins\n"
               "≈ 13/32~po au 1/32 et 1/64 près, 0.000~mm d’écart"
            << "environ 3~huitièmes de pouce au seizième près, 0,793~millimètre de moins\n"
               "environ 13~trente-deuxièmes de pouce au trente-deuxième et au soixante-quatrième "
               "près, 0,000~millimètre d’écart";
        // 9.921875 mm is exactly 25/64 in: the result is already that fraction, and below a foot
        // there is nothing to add.
        QTest::newRow("exact 64th") << "9.921875"
                                    << ""
                                    << "";
        QTest::newRow("empty entry") << ""
                                     << ""
                                     << "";
    }
    void nearestFractionHint() {
        QFETCH(QString, millimetres);
        QFETCH(QString, hint);
        QFETCH(QString, description);
        // From another length's hint, which must not linger.
        QTest::keyClicks(box("Text2"), "3");
        // Proves that there is a hint to clear; without it, a row that expects an empty tooltip
        // could pass without testing anything.
        QVERIFY(!box("Text4")->toolTip().isEmpty());
        box("Text2")->selectAll();
        QTest::keyClick(box("Text2"), Qt::Key_Backspace);
        QTest::keyClicks(box("Text2"), millimetres);
        QCOMPARE(box("Text4")->toolTip(), typeset(hint));
        QAccessibleInterface* result = QAccessible::queryAccessibleInterface(box("Text4"));
        // The same lines in words, for speech. Being compared whole, the two texts must have their
        // lines in the same order.
        QCOMPARE(result->text(QAccessible::Description), typeset(description));
    }

    // How an entry was read, or why it gives nothing, in the result's tooltip and description,
    // and "Aucun résultat" in grey in an empty box that has a reason.
    void readingLineAndReason_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("placeholder");
        // Five feet are 60 inches, and 6 1/2 more make 66 1/2.
        QTest::newRow("feet and inches in words")
            << "Text1"
            << "5 pieds 6 pouces 1/2"
            << "Text3"
            << "Lu~: 66~1/2~po (5' 6~1/2\")"
            << "Lu~: 66~pouces et demi (5~pieds 6~pouces et demi)"
            << "";
        // A number that follows metres counts centimetres: 2 m 40 is 2400 mm.
        QTest::newRow("metres and centimetres") << "Text2"
                                                << "2 m 40"
                                                << "Text4"
                                                << "Lu~: 2 400~mm"
                                                << "Lu~: 2400~millimètres"
                                                << "";
        QTest::newRow("a range") << "Text2"
                                 << "6-8 mm"
                                 << "Text4"
                                 << "Aucun résultat~: plusieurs longueurs"
                                 << "Aucun résultat~: plusieurs longueurs"
                                 << "Aucun résultat";
        // The quotation marks around the unit are for the eye only; the spoken form leaves them
        // out.
        QTest::newRow("an unknown unit") << "Text1"
                                         << "2 pt"
                                         << "Text3"
                                         << "Aucun résultat~: unité «~pt~» non reconnue"
                                         << "Aucun résultat~: unité pt non reconnue"
                                         << "Aucun résultat";
        // A plain number can be read in one way only, so nothing says how it was read.
        QTest::newRow("a plain number") << "Text1"
                                        << "25.4"
                                        << "Text3"
                                        << ""
                                        << ""
                                        << "";
        QTest::newRow("no digit") << "Text1"
                                  << "abc"
                                  << "Text3"
                                  << ""
                                  << ""
                                  << "";
        // An unfinished fraction has no result yet but is no mistake, so no reason is shown while
        // the user is still typing it.
        QTest::newRow("a fraction being typed") << "Text1"
                                                << "1 3/"
                                                << "Text3"
                                                << ""
                                                << ""
                                                << "";
    }
    void readingLineAndReason() {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(QString, firstLine);
        QFETCH(QString, description);
        QFETCH(QString, placeholder);
        QTest::keyClicks(box(entry.toLatin1().constData()), typed);
        QLineEdit* shown = box(result.toLatin1().constData());
        // Only the first line is compared, because hint lines may follow it, as they do for 2400
        // mm. Splitting an empty text still gives one empty item, so first is valid in the rows
        // without a tooltip.
        QCOMPARE(shown->toolTip().split('\n').first(), typeset(firstLine));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
        QCOMPARE(accessible->text(QAccessible::Description).split('\n').first(),
                 typeset(description));
        QCOMPARE(shown->placeholderText(), placeholder);
    }

    void resultBoxMenu_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("actions");
        // What the fraction's and the feet's entries copy, "" where they are disabled, and the
        // millimetres that the inch entry reads from each copy; what the value read's entry
        // copies, "" where it is not shown, which its own entry reads back as the same result.
        QTest::addColumn<QString>("sixtyFourth");
        QTest::addColumn<QString>("feet");
        QTest::addColumn<QString>("readBack");
        QTest::addColumn<QString>("readValue");
        // The millimetre result has no entries for a fraction or for feet; its menu ends with the
        // value read, because "1.3/8" could be misunderstood. The caption has a no-break space in
        // the number, the copy an ordinary one.
        QTest::newRow("millimetre result")
            << "Text1"
            << "1.3/8"
            << "Text3" << QStringList{"Copier", "Tout sélectionner", "Copier la valeur lue~: 1~3/8"}
            << ""
            << ""
            << ""
            << "1 3/8";
        QTest::newRow("millimetre result of a plain number")
            << "Text1"
            << "1.5"
            << "Text3" << QStringList{"Copier", "Tout sélectionner"} << ""
            << ""
            << ""
            << "";
        // The entry for feet is shown but disabled, and without a value, because the length is
        // under a foot. The fraction copied reads back as 25/64 × 25.4 = 9.921875, not as the 10
        // mm first typed.
        QTest::newRow("inch result with a hint")
            << "Text2"
            << "10"
            << "Text4"
            << QStringList{"Copier", "Tout sélectionner",
                           "Copier la fraction au 1/64 la plus proche~: 25/64",
                           "Copier en pieds et pouces"}
            << "25/64"
            << ""
            << "9.921875"
            << "";
        QTest::newRow("whole inches and a fraction")
            << "Text2"
            << "35"
            << "Text4"
            << QStringList{"Copier", "Tout sélectionner",
                           "Copier la fraction au 1/64 la plus proche~: 1~3/8",
                           "Copier en pieds et pouces"}
            << "1 3/8"
            << ""
            << "34.925"
            << "";
        QTest::newRow("a mixed number that other programs read")
            << "Text2"
            << "450"
            << "Text4"
            << QStringList{"Copier", "Tout sélectionner",
                           "Copier la fraction au 1/64 la plus proche~: 17~23/32",
                           "Copier en pieds et pouces~: 1' 5~23/32\""}
            << "17 23/32"
            << "1' 5 23/32\""
            << "450.05625"
            << "";
        // -12.5 mm are -31.496 sixty-fourths, and the nearest is -31. The copy keeps its sign and
        // has no whole part, and reads back as -12.303125 mm.
        QTest::newRow("negative, below an inch")
            << "Text2"
            << "-12.5"
            << "Text4"
            << QStringList{"Copier", "Tout sélectionner",
                           "Copier la fraction au 1/64 la plus proche~: -31/64",
                           "Copier en pieds et pouces"}
            << "-31/64"
            << ""
            << "-12.303125"
            << "";
        // 25.4 mm is exactly one inch, which the result already shows, so there is no nearest
        // fraction to copy and both entries are disabled.
        QTest::newRow("inch result without a hint")
            << "Text2"
            << "25.4"
            << "Text4"
            << QStringList{"Copier", "Tout sélectionner",
                           "Copier la fraction au 1/64 la plus proche", "Copier en pieds et pouces"}
            << ""
            << ""
            << ""
            << "";
        // 90 35/64 in is 2 299.890625 mm.
        QTest::newRow("a length of feet")
            << "Text2"
            << "2300"
            << "Text4"
            << QStringList{"Copier", "Tout sélectionner",
                           "Copier la fraction au 1/64 la plus proche~: 90~35/64",
                           "Copier en pieds et pouces~: 7' 6~35/64\""}
            << "90 35/64"
            << "7' 6 35/64\""
            << "2 299.890625"
            << "";
        // The fraction's entry is disabled because the result is itself an exact 64th, while the
        // feet still have something to say. The value read is offered because three decimals can
        // be taken for thousands.
        QTest::newRow("an exact 64th of feet")
            << "Text2"
            << "847.725"
            << "Text4"
            << QStringList{"Copier", "Tout sélectionner",
                           "Copier la fraction au 1/64 la plus proche",
                           "Copier en pieds et pouces~: 2' 9~3/8\"",
                           "Copier la valeur lue~: 847.725"}
            << ""
            << "2' 9 3/8\""
            << "847.725"
            << "847.725";
        QTest::newRow("new window")
            << "Text2"
            << ""
            << "Text4"
            << QStringList{"Copier", "Tout sélectionner",
                           "Copier la fraction au 1/64 la plus proche", "Copier en pieds et pouces"}
            << ""
            << ""
            << ""
            << "";
    }
    void resultBoxMenu() {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(QStringList, actions);
        QFETCH(QString, sixtyFourth);
        QFETCH(QString, feet);
        QFETCH(QString, readBack);
        QFETCH(QString, readValue);
        QLineEdit* resultBox = box(result.toLatin1().constData());
        QLineEdit* entryBox = box(entry.toLatin1().constData());
        QTest::keyClicks(entryBox, typed);
        // The box's own entries that are shown, the inch result's fraction then its feet, then
        // the value read: the menu is opened once for each, chosen with the mouse as a user does
        // (without a text, nothing is copied).
        QStringList copies;
        if (result == "Text4") {
            copies << sixtyFourth << feet;
        }
        // The copies before this index are inches, to be read back in the inch entry. The value
        // read, when there is one, comes after it and goes back into its own entry.
        const qsizetype fixed = copies.size();
        if (!readValue.isEmpty()) {
            copies << readValue;
        }
        const qsizetype own = copies.size();
        // One turn for each of the box's own entries, and at least one, so that a menu with only
        // Qt's actions is opened and compared as well.
        for (qsizetype chosen = 0; chosen < std::max<qsizetype>(own, 1); ++chosen) {
            // Set again at each turn, so that a disabled entry is seen to leave the clipboard
            // alone instead of keeping the copy of the turn before.
            QApplication::clipboard()->setText(QStringLiteral("before"));
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    resultBox->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(resultBox, &click);
            // The menu deletes itself after closing, possibly during the click below. The guarded
            // pointer then turns null, so later checks do not touch a deleted object.
            QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            // At the click, moved only as far as the screen's edge asks.
            const QRect screen = menu->screen()->availableGeometry();
            // QRect's right is the last pixel inside, hence the + 1. On a screen 800 wide starting
            // at 0, a menu 200 wide can start at 799 + 1 - 200 = 600 at most.
            const QPoint place(qMin(click.globalPos().x(), screen.right() + 1 - menu->width()),
                               qMin(click.globalPos().y(), screen.bottom() + 1 - menu->height()));
            QCOMPARE(menu->pos(), place);
            QCOMPARE(actionTexts(*menu), typeset(actions));
            QString copied;
            if (own > 0) {
                // Hidden actions are left out, so that positions counted from the end are those
                // the user sees.
                QList<QAction*> all;
                for (QAction* action : menu->actions()) {
                    if (action->isVisible()) {
                        all << action;
                    }
                }
                // The box's own entries are the last ones, after a separator. With two of them the
                // separator is third from the end, and the entries are second from the end and
                // last.
                QVERIFY(all.at(all.size() - own - 1)->isSeparator());
                QAction* action = all.at(all.size() - own + chosen);
                copied = copies[chosen];
                // Read before the click, since choosing the action may delete the menu and the
                // action with it.
                const bool enabled = action->isEnabled();
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                // An empty copy stands for a disabled entry: clicking it must leave "before" on
                // the clipboard.
                QCOMPARE(QApplication::clipboard()->text(), copied.isEmpty() ? "before" : copied);
                QCOMPARE(enabled, !copied.isEmpty());
            }
            // A click on a disabled entry does not close the menu, and neither does a turn without
            // an entry to click, so Escape closes it.
            if (menu != nullptr && menu->isVisible()) {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
            // However it closed, the menu is gone.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // An object deleted later goes only when its deferred deletion is delivered, which is
            // why that event is sent explicitly just above. A menu that survived would pile up
            // with each right click.
            QVERIFY(menu == nullptr);
            // What is copied is a length that the inch entry reads back; the value read, the
            // same length in its own entry.
            if (!copied.isEmpty() && chosen < fixed) {
                // This uses the other pair of boxes, so the inch result and its menu stay the same
                // for the next turn.
                box("Text1")->setText(copied);
                QCOMPARE(box("Text3")->text(), readBack);
            } else if (!copied.isEmpty()) {
                const QString shown = resultBox->text();
                // This replaces the entry that the menu depends on, which is harmless because the
                // value read is the last of the copies.
                entryBox->setText(copied);
                QCOMPARE(resultBox->text(), shown);
            }
        }
    }

    void accessibleRolesStatesAndRelations_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("result");
        QTest::newRow("inches") << "Text1"
                                << "Label2"
                                << "Text3";
        QTest::newRow("millimetres") << "Text2"
                                     << "Label3"
                                     << "Text4";
    }
    void accessibleRolesStatesAndRelations() {
        QFETCH(QString, entry);
        QFETCH(QString, caption);
        QFETCH(QString, result);
        // The window's accessible name is in words, unlike its title, whose "mm <> in" is made for
        // the eye.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_form.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), "Convertisseur millimètres pouces");

        QAccessibleInterface* entryFace =
            QAccessible::queryAccessibleInterface(box(entry.toLatin1().constData()));
        QAccessibleInterface* resultFace =
            QAccessible::queryAccessibleInterface(box(result.toLatin1().constData()));
        QAccessibleInterface* captionFace =
            QAccessible::queryAccessibleInterface(label(caption.toLatin1().constData()));
        QVERIFY(entryFace->text(QAccessible::Description).contains("Entrée"));
        // When no description is set, Qt may offer the tooltip in its place; the entry must have a
        // description of its own.
        QVERIFY(entryFace->text(QAccessible::Description) !=
                box(entry.toLatin1().constData())->toolTip());
        QVERIFY(entryFace->editableTextInterface() != nullptr);
        // The result can be read as text but gives no interface for editing, so a client is not
        // offered a change that the box would refuse.
        QVERIFY(resultFace->editableTextInterface() == nullptr);
        QVERIFY(resultFace->textInterface() != nullptr);
        QVERIFY(resultFace->state().readOnly);
        QVERIFY(!resultFace->state().editable);

        // Each relation must lead to exactly one object: the entry to its caption, the entry to
        // the result it controls, and the result back to the entry. A second one would make a
        // screen reader name or follow the wrong box.
        const auto labelledBy = entryFace->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first, captionFace);
        const auto controlled = entryFace->relations(QAccessible::Controlled);
        QCOMPARE(controlled.size(), 1);
        QCOMPARE(controlled.first().first, resultFace);
        const auto controller = resultFace->relations(QAccessible::Controller);
        QCOMPARE(controller.size(), 1);
        QCOMPARE(controller.first().first, entryFace);

        // One run of attributes over the whole result, its last character included.
        box(entry.toLatin1().constData())->setText(QStringLiteral("1"));
        // Starts at -1, so that a call that leaves the range unset is not taken for one that
        // starts at 0.
        int start = -1;
        int end = -1;
        resultFace->textInterface()->attributes(0, &start, &end);
        QCOMPARE(start, 0);
        // The end is exclusive: one inch gives "25.4", and the run goes from 0 to 4.
        QCOMPARE(end, box(result.toLatin1().constData())->text().size());
    }

    void resultBoxTextAsAssistiveTechnologyReadsIt_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("start"); // of the selection a client makes
        QTest::addColumn<int>("end");
        QTest::newRow("inch result, its middle digits") << "Text1"
                                                        << "40.02"
                                                        << "Text3" << 2 << 5;
        QTest::newRow("millimetre result, the whole fraction") << "Text2"
                                                               << "34.925"
                                                               << "Text4" << 0 << 5;
    }
    // A client selects and reads the result by character offsets, through the accessible interface
    // alone, and the box itself must follow. Offsets count the characters shown, the group's space
    // included.
    void resultBoxTextAsAssistiveTechnologyReadsIt() {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(int, start);
        QFETCH(int, end);
        box(entry.toLatin1().constData())->setText(typed);
        QLineEdit* resultBox = box(result.toLatin1().constData());
        const QString shown = resultBox->text();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(resultBox);
        QAccessibleTextInterface* text = face->textInterface();
        QVERIFY(face->state().selectableText);
        QCOMPARE(text->characterCount(), shown.size());
        QCOMPARE(text->selectionCount(), 0);

        text->setSelection(0, start, end);
        // The end is exclusive here as well: 2 to 5 in "1 016.508" is "016".
        QCOMPARE(resultBox->selectedText(), shown.mid(start, end - start));
        QCOMPARE(text->selectionCount(), 1);
        int from = -1;
        int to = -1;
        text->selection(0, &from, &to);
        QCOMPARE(from, start);
        QCOMPARE(to, end);
        QCOMPARE(text->text(start, end), shown.mid(start, end - start));
        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);

        // Each character's rectangle, on the screen, lies on that character: a magnifier shows it
        // and a click there reaches it.
        resultBox->repaint();
        // Accessible rectangles are in screen coordinates, so the box's own is mapped there for
        // the comparison.
        const QRect onScreen(resultBox->mapToGlobal(QPoint(0, 0)), resultBox->size());
        for (int i = 0; i < shown.size(); ++i) {
            const QRect character = text->characterRect(i);
            QVERIFY2(onScreen.contains(character), qPrintable(QString::number(i)));
            // A point is matched to the nearest place between two characters, so the right half of
            // a character could give the next offset. A quarter of the way in is clearly on its
            // left side.
            const QPoint leftQuarter(character.left() + character.width() / 4,
                                     character.center().y());
            QCOMPARE(text->offsetAtPoint(leftQuarter), i);
        }
        // The offset just past the last character is a valid cursor position but has no character,
        // so its rectangle is empty.
        QVERIFY(text->characterRect(static_cast<int>(shown.size())).isEmpty());
    }

    // The results are named like the unit they show, with a word that tells them from the entry of
    // the same unit. Their descriptions are empty here because nothing has been typed; they fill
    // with the hint or the reading, as the tests above check.
    void accessibleNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("description");
        QTest::newRow("Text1") << "Text1"
                               << "Pouces"
                               << "Longueur en pouces : 1.25, 1.3/8, 1 3/8 ou 5 pi 6 po. La touche "
                                  "Entrée copie le résultat en millimètres.";
        QTest::newRow("Text2") << "Text2"
                               << "Millimètres"
                               << "Longueur en millimètres, centimètres ou mètres. La touche "
                                  "Entrée copie le résultat en pouces.";
        QTest::newRow("Text3") << "Text3"
                               << "Millimètres, résultat"
                               << "";
        QTest::newRow("Text4") << "Text4"
                               << "Pouces, résultat"
                               << "";
    }
    void accessibleNames() {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        QFETCH(QString, description);
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(box(name.toLatin1().constData()));
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }

    // Alt and a caption's letter go to the entry it names, from anywhere in the window.
    void accessKeys_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        // The letters come from the captions "&Pouces" and "&Millimètres". Each is tried from a
        // result box and from the other entry, so the focus has to move in every row.
        QTest::newRow("Alt+P from the inch result") << "Text4" << int(Qt::Key_P) << "Text1";
        QTest::newRow("Alt+M from the millimetre result") << "Text3" << int(Qt::Key_M) << "Text2";
        QTest::newRow("Alt+P from the millimetre entry") << "Text2" << int(Qt::Key_P) << "Text1";
        QTest::newRow("Alt+M from the inch entry") << "Text1" << int(Qt::Key_M) << "Text2";
    }
    void accessKeys() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        box(from.toLatin1().constData())->setFocus();
        // The key goes to the box that has the focus, and must be taken there as the caption's
        // shortcut rather than as a letter to type.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), box(to.toLatin1().constData()));
    }

    // Every entry of the inch result's menu has a letter of its own, which chooses it.
    void resultMenuAccessKeys() {
        QTest::keyClicks(box("Text2"), "2300");
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QLineEdit* result = box("Text4");
        // Opened with the keyboard as the reason, while resultBoxMenu opens it with the mouse.
        QContextMenuEvent click(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                result->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(result, &click);
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible()) {
                // The "&" is kept here, unlike in actionTexts, because the letters are what is
                // tested; only the shortcut after the tab is cut.
                texts << action->text().section(QLatin1Char('\t'), 0, 0);
            }
        }
        QCOMPARE(texts, typeset(QStringList{"&Copier", "&Tout sélectionner",
                                            "Copier la &fraction au 1/64 la plus proche~: 90~35/64",
                                            "Copier en &pieds et pouces~: 7' 6~35/64\""}));
        // In an open menu the letter alone chooses its entry, without Alt. Were it shared by two
        // entries, the key would only move between them and nothing would be copied.
        QTest::keyClick(menu, Qt::Key_P);
        QCOMPARE(QApplication::clipboard()->text(), "7' 6 35/64\"");
        // Normally the choice has closed the menu; if the letter chose nothing, an open popup
        // would go on taking the keys and clicks.
        if (menu != nullptr && menu->isVisible()) {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A user types the midpoint of two lengths key by key, reads how it was read and its
    // result, then copies the value read from the result's menu by its letter, and hears it.
    void midpointTypedAndItsReadValueCopied() {
        auto* announcer = m_form->findChild<Announcer*>();
        QVERIFY(announcer != nullptr);
        QLineEdit* entry = box("Text1");
        // Key by key, the text goes through many unfinished forms, such as an open bracket or a
        // lone sign. No ErrorBoxCloser is installed, so none of them may open an error box.
        for (const QChar key : QStringLiteral("(4'-8 3/8\" + 4'-7 1/2\") / 2")) {
            QTest::keyClicks(entry, key);
        }
        QLineEdit* result = box("Text3");
        // 4' 8 3/8" is 56.375 in and 4' 7 1/2" is 55.5 in; half their sum is 55.9375, or 55 15/16,
        // and 55.9375 × 25.4 = 1420.8125.
        QCOMPARE(result->text(), "1 420.8125");
        QCOMPARE(result->toolTip(), typeset("Lu~: 55~15/16~po (4' 7~15/16\")"));
        // Lets the result be told first, so that the text checked after the copy can only be that
        // of the copy.
        elapse(announcer->pause(), words::AnnouncementPauseMs);
        QCOMPARE(announcer->text(),
                 typeset("55~pouces et 15~seizièmes, soit 1420,8125~millimètres"));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        result->setFocus();
        QContextMenuEvent click(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                result->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(result, &click);
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QVERIFY(actionTexts(*menu).contains(typeset("Copier la valeur lue~: 55~15/16")));
        QTest::keyClick(menu, Qt::Key_V);
        // An ordinary space in the copy, where the menu shows a no-break one, so that other
        // programs can read the number.
        QCOMPARE(QApplication::clipboard()->text(), "55 15/16");
        // Said at once, without a pause to spend: a copy is a single act, not a burst of keys. It
        // is the value read that is spoken, in words, and not the result in millimetres.
        QCOMPARE(announcer->text(), typeset("Copié~: 55~pouces et 15~seizièmes"));
        if (menu != nullptr && menu->isVisible()) {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void contextMenuIsFrench() {
        // An entry's menu, unlike a result's, can also paste, so two of Qt's own texts are
        // checked. They depend on the translation that main installs.
        std::unique_ptr<QMenu> menu(box("Text1")->createStandardContextMenu());
        const QStringList texts = actionTexts(*menu);
        QVERIFY2(texts.contains("Copier") && texts.contains("Coller"),
                 qPrintable(texts.join(QLatin1String(", "))));
    }
};

// Written out in place of Qt Test's own macro, since two steps have to be placed around the
// creation of the application. The accessible interfaces are installed before it, so they are in
// place before any widget is asked for its own.
int main(int argc, char* argv[]) {
    InstallAccessibleInterfaces();
    QApplication application(argc, argv);
    if (!InstallFrenchTranslation(application)) {
        // Only a warning: the other tests can still run, and contextMenuIsFrench fails by itself
        // if the menus are not in French.
        qWarning("Qt's French translation is not installed");
    }
    // Created after the application and so destroyed before it, as a widget must not outlive the
    // application it belongs to.
    MainfrmTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "mainfrm_test.moc"
