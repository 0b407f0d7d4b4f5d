// The desktop's icons are the window's 32×32 picture, pixel for pixel: the PNGs at a whole
// multiple of its size, each pixel a square, and the SVG drawn at any such size.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

// QImage's equality takes the format into account, so both sides of a comparison go through the
// same 32-bit format first; otherwise an indexed PNG would differ from an identical picture.
QImage argb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Fast transformation copies the nearest pixel without blending: at 64, each pixel of a 32-pixel
// picture becomes a 2×2 square. The size must be a whole multiple for the squares to be equal.
QImage windowPictureAt(int size) {
    const QImage picture(QStringLiteral(WINDOW_ICON));
    return argb(picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

} // namespace

class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void pngIsTheWindowPicture_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        QTest::newRow("64 pixels") << QStringLiteral("convertisseur-64.png") << 64;
        QTest::newRow("128 pixels") << QStringLiteral("convertisseur-128.png") << 128;
    }

    void pngIsTheWindowPicture() {
        QFETCH(QString, file);
        QFETCH(int, size);
        const QImage icon(QStringLiteral(ICON_DIR "/") + file);
        // An icon that fails to load has size 0×0 and stops here.
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(argb(icon), windowPictureAt(size));
    }

    void svgIsTheWindowPicture_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("at 32 pixels") << 32;
        QTest::newRow("at 128 pixels") << 128;
    }

    void svgIsTheWindowPicture() {
        QFETCH(int, size);
        QSvgRenderer svg(QStringLiteral(ICON_DIR "/convertisseur.svg"));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize(), QSize(32, 32));
        QImage drawn(size, size, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, and the drawing may leave some untouched.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        QCOMPARE(drawn, windowPictureAt(size));
    }
};

QTEST_MAIN(IconsTest)
#include "icons_test.moc"
