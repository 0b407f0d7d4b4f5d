#include "mainfrm.h"

#include "cached_panel_style.h"
#include "conversion.h"
#include "convertisseur.xpm"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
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

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption,
                  const QRect& geometry) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

QLineEdit* makeBox(QWidget* parent, const char* name, const QRect& geometry,
                   const QString& accessibleName, QStyle* style) {
    auto* box = new QLineEdit(parent);
    box->setStyle(style);
    // The box paints all of its rectangle (see CachedPanelStyle), so a change of its text
    // repaints it alone, not the window and the label that it touches.
    box->setAttribute(Qt::WA_OpaquePaintEvent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    // An entry is as long as the user makes it, and a result as long as the engine writes it.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setAccessibleName(accessibleName);
    return box;
}

// A result box is the program's to write: no focus and no input, but its text keeps the normal
// colour so that a result stays legible.
void makeResultBox(QLineEdit* box) {
    box->setReadOnly(true);
    box->setEnabled(false);
    box->setFocusPolicy(Qt::NoFocus);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     palette.color(QPalette::Active, QPalette::Text));
    box->setPalette(palette);
}

void showResult(QLineEdit* box, const std::string& result) {
    box->setText(QString::fromLatin1(result.data(), static_cast<qsizetype>(result.size())));
    // A result wider than its box shows its leading digits, not its last ones.
    box->setCursorPosition(0);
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
    m_label1 = makeLabel(this, "Label1", QStringLiteral("Conversion "), Label1Geometry);
    m_text1 = makeBox(this, "Text1", Text1Geometry, QStringLiteral("Pouces"), boxStyle);
    m_text2 = makeBox(this, "Text2", Text2Geometry, QStringLiteral("Millimètres"), boxStyle);
    m_text3 =
        makeBox(this, "Text3", Text3Geometry, QStringLiteral("Millimètres, résultat"), boxStyle);
    m_text4 = makeBox(this, "Text4", Text4Geometry, QStringLiteral("Pouces, résultat"), boxStyle);
    m_label2 = makeLabel(this, "Label2", QStringLiteral("Pouces / Millimètres"), Label2Geometry);
    m_label3 = makeLabel(this, "Label3", QStringLiteral("Millimètres / Pouces"), Label3Geometry);
    m_label4 = makeLabel(this, "Label4", QStringLiteral("©"), Label4Geometry);
    // Each caption's last row of pixels lies under the top of an entry: the entry, drawn opaque,
    // covers it, and typing then never repaints the caption.
    m_label2->stackUnder(m_text1);
    m_label3->stackUnder(m_text2);

    m_label1->setFont(arial(TitlePointSize));
    m_label1->setAlignment(Qt::AlignCenter);
    m_label2->setFont(arial(SmallPointSize));
    m_label2->setAlignment(Qt::AlignCenter);
    m_label3->setFont(arial(SmallPointSize));
    m_label3->setAlignment(Qt::AlignCenter);
    m_label4->setToolTip(QStringLiteral("Convertisseur mm <> in, un outil libre pour l’atelier"));

    const QString entryHelp = QStringLiteral(" Entrée =  Pouce . fraction ou Pouce . décimal ");
    m_text1->setToolTip(entryHelp);
    m_text1->setAccessibleDescription(entryHelp);
    m_text2->setFont(arial(SmallPointSize));
    m_text3->setFont(arial(SmallPointSize, true));
    m_text4->setFont(arial(SmallPointSize, true));
    makeResultBox(m_text3);
    makeResultBox(m_text4);
    setTabOrder(m_text1, m_text2);

    connect(m_text1, &QLineEdit::textChanged, this, &Mainfrm::Text1_Change);
    connect(m_text2, &QLineEdit::textChanged, this, &Mainfrm::Text2_Change);

    setWindowTitle(QStringLiteral("Convertisseur mm <> in"));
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

void Mainfrm::Text1_Change(const QString& text) {
    const QByteArray entry = text.toUtf8();
    const auto result = conversion::InchToMm(view(entry));
    if (const auto* millimetres = std::get_if<std::string>(&result)) {
        showResult(m_text3, *millimetres);
    } else {
        reportFormatError();
    }
}

void Mainfrm::Text2_Change(const QString& text) {
    const QByteArray entry = text.toUtf8();
    showResult(m_text4, conversion::MmToInch(view(entry)));
}

void Mainfrm::reportFormatError() {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Erreur de saisie"),
                    QStringLiteral("Le format de saisie est : \r\nxx.yy/zz ou xx.yy"),
                    QMessageBox::Ok, this);
    box.exec();
    // Back to the entry with the whole of it selected, so that the next key replaces it. Not every
    // window system gives the window back its activation when the box closes.
    activateWindow();
    m_text1->setFocus();
    m_text1->selectAll();
}
