#include "mainfrm.h"

#include "announcer.h"
#include "cached_panel_style.h"
#include "convertisseur.xpm"
#include "result_box.h"
#include "text.h"
#include "tooltip_palette.h"
#include "words/access_keys.h"
#include "words/column.h"
#include "words/texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

namespace {

// Positions and sizes in device-independent pixels of the client area; Qt scales them with the
// desktop's scale factor.
constexpr QSize ClientSize{249, 105};
constexpr QRect Label1Geometry{8, 8, 233, 25};
constexpr QRect Label4Geometry{232, 8, 17, 17};
constexpr QRect Label2Geometry{16, 40, 97, 17};
constexpr QRect Label3Geometry{136, 40, 97, 17};
constexpr QRect Text1Geometry{8, 56, 113, 19};
constexpr QRect Text2Geometry{128, 56, 113, 19};
constexpr QRect Text3Geometry{8, 80, 113, 19};
constexpr QRect Text4Geometry{128, 80, 113, 19};

constexpr double TitlePointSize = 14.25;
constexpr double SmallPointSize = 8.25;

QFont arial(double pointSize, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(QWidget* parent, const char* name, std::string_view caption,
                  const QRect& geometry) {
    auto* label = new QLabel(fromUtf8(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

template <typename Box>
Box* setUpBox(Box* box, const char* name, const QRect& geometry, std::string_view accessibleName,
              QStyle* style) {
    box->setStyle(style);
    // The box paints all of its rectangle (see CachedPanelStyle), so a change of its text
    // repaints it alone, not the window and the label that it touches.
    box->setAttribute(Qt::WA_OpaquePaintEvent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    // An entry is as long as the user makes it, and a result as long as the engine writes it.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setAccessibleName(fromUtf8(accessibleName));
    return box;
}

// A result box keeps the background of a box that takes no input, so that it does not look like
// an entry, with the normal colour of text.
void paintAsResult(QLineEdit* box) {
    QPalette palette = box->palette();
    const QBrush background = palette.brush(QPalette::Disabled, QPalette::Base);
    palette.setBrush(QPalette::Active, QPalette::Base, background);
    palette.setBrush(QPalette::Inactive, QPalette::Base, background);
    box->setPalette(palette);
}

void showResult(QLineEdit* box, const QString& result) {
    box->setText(result);
    // A result wider than its box shows its leading digits, not its last ones.
    box->setCursorPosition(0);
}

// Puts a text in the clipboard and in the X11 selection, for Ctrl+V and a middle click alike. An
// empty text leaves both as they were.
void copyText(const std::string& text) {
    if (text.empty()) {
        return;
    }
    const QString copied = fromUtf8(text);
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(copied, QClipboard::Clipboard);
    if (clipboard->supportsSelection()) {
        clipboard->setText(copied, QClipboard::Selection);
    }
}

// A result box's menu entry that copies a text of its column's, then says what it copied, as
// Enter does; disabled until it has one. Its text is marked with its access key (Qt's mnemonic).
// Its data holds what it copies and what is then said.
QAction* addCopyAction(QLineEdit* box, words::AccessKey key, Announcer* announcer) {
    auto* action = new QAction(fromUtf8(words::MarkAccessKey(key)), box);
    action->setEnabled(false);
    box->addAction(action);
    QObject::connect(action, &QAction::triggered, box, [action, announcer] {
        const QStringList copy = action->data().toStringList();
        QApplication::clipboard()->setText(copy.value(0));
        announcer->announceCopy(copy.value(1));
    });
    return action;
}

// What such an entry copies, what is said once it has, and its text, which begins with its fixed
// words.
void offerCopy(QAction* action, const std::string& copied, const std::string& spoken,
               const std::string& text, words::AccessKey key) {
    action->setData(QStringList{fromUtf8(copied), fromUtf8(spoken)});
    action->setEnabled(!copied.empty());
    action->setText(fromUtf8(words::MarkAccessKey(text, key)));
}

// The copy of the value that the entry was read as, in its result's menu only where the entry
// has a reading line.
template <typename Column> void offerReadValue(QAction* action, const Column& column) {
    offerCopy(action, column.readValue, column.readValueSpoken, column.readValueMenu,
              words::CopyReadValueKey);
    action->setVisible(!column.readValue.empty());
}

std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

Mainfrm::Mainfrm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mainfrm"));

    auto* boxStyle = new CachedPanelStyle;
    boxStyle->setParent(this);

    // Made in the order in which focus and a screen reader walk them.
    m_label1 = makeLabel(this, "Label1", words::Title, Label1Geometry);
    m_text1 = setUpBox(new QLineEdit(this), "Text1", Text1Geometry, words::InchEntryName, boxStyle);
    m_text2 = setUpBox(new QLineEdit(this), "Text2", Text2Geometry, words::MmEntryName, boxStyle);
    m_text3 = setUpBox(new ResultBox(m_text1, this), "Text3", Text3Geometry, words::MmResultName,
                       boxStyle);
    m_text4 = setUpBox(new ResultBox(m_text2, this), "Text4", Text4Geometry, words::InchResultName,
                       boxStyle);
    // Each column's caption with its mnemonic: Alt and its letter go to the caption's buddy.
    m_label2 =
        makeLabel(this, "Label2", words::MarkAccessKey(words::InchCaptionKey), Label2Geometry);
    m_label3 = makeLabel(this, "Label3", words::MarkAccessKey(words::MmCaptionKey), Label3Geometry);
    m_label4 = makeLabel(this, "Label4", words::Copyright, Label4Geometry);
    // Each caption's last row of pixels lies under the top of an entry: the entry, drawn opaque,
    // covers it, and typing then never repaints the caption.
    m_label2->stackUnder(m_text1);
    m_label3->stackUnder(m_text2);
    m_label2->setBuddy(m_text1);
    m_label3->setBuddy(m_text2);
    m_announcer = new Announcer(this);
    m_copyReadValue3 = addCopyAction(m_text3, words::CopyReadValueKey, m_announcer);
    m_copySixtyFourth = addCopyAction(m_text4, words::CopySixtyFourthKey, m_announcer);
    m_copyFeetAndInches = addCopyAction(m_text4, words::CopyFeetAndInchesKey, m_announcer);
    m_copyReadValue4 = addCopyAction(m_text4, words::CopyReadValueKey, m_announcer);
    m_copyReadValue3->setVisible(false);
    m_copyReadValue4->setVisible(false);

    m_label1->setFont(arial(TitlePointSize));
    m_label1->setAlignment(Qt::AlignCenter);
    m_label2->setFont(arial(SmallPointSize));
    m_label2->setAlignment(Qt::AlignCenter);
    m_label3->setFont(arial(SmallPointSize));
    m_label3->setAlignment(Qt::AlignCenter);
    m_label4->setToolTip(fromUtf8(words::Credit));
    MatchToolTipsToPalette();
    QCoreApplication::instance()->installEventFilter(this);

    m_text1->setToolTip(fromUtf8(words::InchEntryTooltip));
    m_text1->setAccessibleDescription(fromUtf8(words::InchEntryDescription));
    m_text2->setAccessibleDescription(fromUtf8(words::MmEntryDescription));
    m_text2->setFont(arial(SmallPointSize));
    m_text3->setFont(arial(SmallPointSize, true));
    m_text4->setFont(arial(SmallPointSize, true));
    paintAsResult(m_text3);
    paintAsResult(m_text4);
    // The window's tab indices: from the inch entry straight to the millimetre entry, then each
    // result, where a screen reader reads the result and its hint.
    setTabOrder(m_text1, m_text2);
    setTabOrder(m_text2, m_text3);
    setTabOrder(m_text3, m_text4);

    // A change is delivered in the name of the entry's result box: Qt tells screen readers that
    // an entry controls the objects its text changes are delivered to. Enter is delivered to the
    // entry itself, which Qt leaves out of that list.
    connect(m_text1, &QLineEdit::textChanged, m_text3,
            [this](const QString& text) { Text1_Change(text); });
    connect(m_text2, &QLineEdit::textChanged, m_text4,
            [this](const QString& text) { Text2_Change(text); });
    connect(m_text1, &QLineEdit::returnPressed, m_text1, [this] { Text1_Return(); });
    connect(m_text2, &QLineEdit::returnPressed, m_text2, [this] { Text2_Return(); });

    setWindowTitle(fromUtf8(words::WindowTitle));
    setAccessibleName(fromUtf8(words::WindowName));
    // From the picture compiled in: a file would have Qt look through its image and icon plugins.
    setWindowIcon(QIcon(QPixmap(convertisseur_xpm)));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ClientSize);
    if (const QScreen* where = screen()) {
        QRect frame = rect();
        frame.moveCenter(where->availableGeometry().center());
        move(frame.topLeft());
    }
    m_text1->setFocus();
}

bool Mainfrm::eventFilter(QObject* watched, QEvent* event) {
    // The desktop switched to a dark scheme, or back.
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange) {
        MatchToolTipsToPalette();
    }
    return QWidget::eventFilter(watched, event);
}

void Mainfrm::Text1_Change(const QString& text) {
    const QByteArray entry = text.toUtf8();
    const words::InchColumn column = words::ReadInchEntry(view(entry));
    if (column.rejected) {
        m_announcer->cancel();
        reportFormatError();
        return;
    }
    showResult(m_text3, fromUtf8(column.result));
    showHint(m_text3, column.hint, column.description, column.placeholder);
    offerReadValue(m_copyReadValue3, column);
    m_announcer->announce(fromUtf8(column.spoken));
}

void Mainfrm::Text2_Change(const QString& text) {
    const QByteArray entry = text.toUtf8();
    const words::MmColumn column = words::ReadMmEntry(view(entry));
    showResult(m_text4, fromUtf8(column.result));
    showHint(m_text4, column.hint, column.description, column.placeholder);
    offerCopy(m_copySixtyFourth, column.sixtyFourth, column.sixtyFourthSpoken,
              column.sixtyFourthMenu, words::CopySixtyFourthKey);
    offerCopy(m_copyFeetAndInches, column.feetAndInches, column.feetAndInchesSpoken,
              column.feetAndInchesMenu, words::CopyFeetAndInchesKey);
    offerReadValue(m_copyReadValue4, column);
    m_announcer->announce(fromUtf8(column.spoken));
}

// The tooltip shows the hint as written, the description holds it as speech says it. A screen
// reader speaks no description change of a box without the focus: the hint reaches it through
// the announcement too. An empty box with a reason shows in grey that it has no result, as a
// tooltip shows only on hover.
void Mainfrm::showHint(ResultBox* box, const std::string& hint, const std::string& description,
                       const std::string& placeholder) {
    const QString text = fromUtf8(hint);
    if (text != box->toolTip()) {
        box->setToolTip(text);
        box->setAccessibleDescription(fromUtf8(description));
    }
    if (const QString grey = fromUtf8(placeholder); grey != box->placeholderText()) {
        box->setPlaceholderText(grey);
    }
}

// Enter copies the result of the entry as it stands: nothing while it is rejected, even though
// Text3 still shows the result of an earlier entry.
void Mainfrm::Text1_Return() {
    const QByteArray entry = m_text1->text().toUtf8();
    m_text1->selectAll();
    const words::InchColumn column = words::ReadInchEntry(view(entry));
    copyText(column.copied);
    m_announcer->announceCopy(fromUtf8(column.copiedSpoken));
}

void Mainfrm::Text2_Return() {
    const QByteArray entry = m_text2->text().toUtf8();
    m_text2->selectAll();
    const words::MmColumn column = words::ReadMmEntry(view(entry));
    copyText(column.copied);
    m_announcer->announceCopy(fromUtf8(column.copiedSpoken));
}

void Mainfrm::reportFormatError() {
    QMessageBox box(QMessageBox::NoIcon, fromUtf8(words::ErrorTitle), fromUtf8(words::ErrorPrompt),
                    QMessageBox::Ok, this);
    box.exec();
    // Back to the entry with the whole of it selected, so that the next key replaces it. Not every
    // window system gives the window back its activation when the box closes.
    activateWindow();
    m_text1->setFocus();
    m_text1->selectAll();
}
