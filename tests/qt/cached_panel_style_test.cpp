// The cached panel must look exactly as the style draws it, in every state a box takes, corners
// included when the box claims to be opaque. CTest runs this at whole and fractional scale
// factors (QT_SCALE_FACTOR).

#include "cached_panel_style.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QStyleFactory>
#include <QTest>
#include <memory>

namespace {

// Longer than a style's animation of a box's frame as it takes the focus.
constexpr int AnimationMs = 500;

// A box in a window of its own, drawn by `style` (the application's when none), in `state`,
// empty in `font` when one is given, and then drawn again once the style's animations are over;
// drawn twice, so that the second drawing comes from the cache when `style` is a
// CachedPanelStyle.
QImage drawBox(QStyle* style, const QString& state, const QFont* font = nullptr) {
    QWidget window;
    window.setFixedSize(140, 40);
    if (style != nullptr) {
        // The style's colours, as an application in that style has them.
        window.setPalette(style->standardPalette());
    }
    QLineEdit entry(&window);
    entry.setGeometry(8, 10, 113, 19);
    entry.setText(QStringLiteral("1 016.5"));
    if (font != nullptr) {
        // The frame alone, the same whatever the font.
        entry.setFont(*font);
        entry.clear();
    }
    if (style != nullptr) {
        entry.setStyle(style);
        // Opaque as the window's boxes are: a cached panel covers its corners.
        entry.setAttribute(Qt::WA_OpaquePaintEvent,
                           dynamic_cast<CachedPanelStyle*>(style) != nullptr);
    }
    const bool focusable = state == "focused" || state == "focus left";
    entry.setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    entry.setEnabled(state != "disabled");
    entry.setReadOnly(state == "read-only");
    // Where the focus goes when it leaves the box.
    QLineEdit other(&window);
    other.setGeometry(8, 32, 20, 6);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return {};
    }
    if (focusable) {
        entry.setFocus();
        QCoreApplication::processEvents();
    }
    if (state == "focus left") {
        QTest::qWait(AnimationMs);
        other.setFocus();
        QCoreApplication::processEvents();
    }
    QImage image;
    for (int drawing = 0; drawing < 2; ++drawing) {
        image = window.grab().toImage();
        if (font != nullptr && focusable && drawing == 0) {
            // Past the style's animation of the focus that the first drawing caught.
            QTest::qWait(AnimationMs);
        }
    }
    return image;
}

// The box's rectangle in drawBox's window, and the ring of it that its frame is drawn in.
constexpr QRect BoxRect{8, 10, 113, 19};
constexpr int FrameWidth = 3;

// The pixels of the right half of the frame's ring, which neither text nor cursor reach, where `a`
// and `b` differ by more than antialiasing does: a style's rounded corners drawn into a copy
// blend a shade apart from those drawn in place.
int framePixelsApart(const QImage& a, const QImage& b) {
    constexpr int Shade = 8;
    int apart = 0;
    const QRect inside = BoxRect.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    for (int y = BoxRect.top(); y <= BoxRect.bottom(); ++y) {
        for (int x = BoxRect.center().x(); x <= BoxRect.right(); ++x) {
            if (inside.contains(x, y)) {
                continue;
            }
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (qAbs(p.red() - q.red()) > Shade || qAbs(p.green() - q.green()) > Shade ||
                qAbs(p.blue() - q.blue()) > Shade) {
                ++apart;
            }
        }
    }
    return apart;
}

} // namespace

class CachedPanelStyleTest : public QObject {
    Q_OBJECT

private slots:
    void drawsAsTheStyle_data() {
        QTest::addColumn<QString>("state");
        for (const char* state : {"enabled", "focused", "disabled", "read-only"}) {
            QTest::newRow(state) << QString::fromLatin1(state);
        }
    }
    void drawsAsTheStyle() {
        QFETCH(QString, state);
        CachedPanelStyle style;
        const QImage plain = drawBox(nullptr, state);
        const QImage cached = drawBox(&style, state);
        QVERIFY(!plain.isNull());
        QCOMPARE(cached, plain);
    }

    // A style that draws a box flat when it judges its font too tall for it (Adwaita draws the
    // window's 19-pixel boxes flat in the default face, framed in Arial 8.25) frames every box
    // alike, focused or not, through the cache; and a frame that the style animates as the box
    // takes the focus is not kept in the cache half drawn.
    void framedWhateverTheFont_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("state");
        for (const char* style : {"Fusion", "Adwaita", "Adwaita-Dark"}) {
            for (const char* state : {"enabled", "focused", "focus left"}) {
                QTest::addRow("%s, %s", style, state)
                    << QString::fromLatin1(style) << QString::fromLatin1(state);
            }
        }
    }
    void framedWhateverTheFont() {
        QFETCH(QString, style);
        QFETCH(QString, state);
        if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) {
            QSKIP("style not installed (Debian's adwaita-qt6)");
        }
        QFont small(QStringLiteral("Arial"));
        small.setPointSizeF(8.25);
        QFont tall = QApplication::font();
        tall.setPixelSize(16);
        std::unique_ptr<QStyle> plainStyle(QStyleFactory::create(style));
        const QImage plain = drawBox(plainStyle.get(), state, &small);
        CachedPanelStyle cachedStyle(QStyleFactory::create(style));
        const QImage cached = drawBox(&cachedStyle, state, &tall);
        QVERIFY(!plain.isNull() && !cached.isNull());

        QCOMPARE(framePixelsApart(cached, plain), 0);
    }
};

QTEST_MAIN(CachedPanelStyleTest)
#include "cached_panel_style_test.moc"
