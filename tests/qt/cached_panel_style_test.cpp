// The cached panel must look exactly as the style draws it, in every state a box takes, corners
// included when the box claims to be opaque. CTest runs this at whole and fractional scale
// factors (QT_SCALE_FACTOR).

#include "cached_panel_style.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

namespace {

// A box in a window of its own, in `state`; drawn twice, so that the second drawing comes from
// the cache when `style` has one.
QImage drawBox(QStyle* style, const QString& state) {
    QWidget window;
    window.setFixedSize(140, 40);
    QLineEdit entry(&window);
    entry.setGeometry(8, 10, 113, 19);
    entry.setText(QStringLiteral("1 016.5"));
    if (style != nullptr) {
        entry.setStyle(style);
        entry.setAttribute(Qt::WA_OpaquePaintEvent);
    }
    entry.setFocusPolicy(state == "focused" ? Qt::StrongFocus : Qt::NoFocus);
    entry.setEnabled(state != "disabled");
    entry.setReadOnly(state == "read-only");
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return {};
    }
    if (state == "focused") {
        entry.setFocus();
        QCoreApplication::processEvents();
    }
    QImage image;
    for (int drawing = 0; drawing < 2; ++drawing) {
        image = window.grab().toImage();
    }
    return image;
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
};

QTEST_MAIN(CachedPanelStyleTest)
#include "cached_panel_style_test.moc"
