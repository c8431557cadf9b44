/*
 * Checks that the program's pictures can be loaded and have the expected sizes, both as SVG
 * drawings in the source tree and as PNG bitmaps in the compiled-in resources. One shared table of
 * names and sizes feeds three data-driven tests, each with its own path pattern. The last test
 * looks at the application icon, which must offer four sizes by itself.
 */
#include "pictures.h"

#include <QIcon>
#include <QImage>
#include <QSvgRenderer>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawingsLoad_data();
    void drawingsLoad();
    void bitmapsLoadWithAlpha_data();
    void bitmapsLoadWithAlpha();
    void picturesAreDrawnForDenseScreens_data();
    void picturesAreDrawnForDenseScreens();
    void applicationIconHasEverySize();
};

namespace {

// The pictures drawn for the program. The pattern makes a path of a picture's name.
void addPictureRows(const QString &pattern)
{
    // The column names must match the QFETCH names in the tests. With the pattern :/%1.png, the
    // glyph help becomes :/icons/help.png.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    for (const char *glyph : {"help", "clipboard", "clear", "calendar", "open", "save"})
        QTest::newRow(glyph) << pattern.arg(u"icons/"_s + QLatin1StringView(glyph))
                             << QSize(16, 16);
    QTest::newRow("banner") << pattern.arg(u"pictures/banner") << QSize(48, 48);
    QTest::newRow("copied") << pattern.arg(u"pictures/copied") << QSize(32, 32);
}

} // namespace

void TestPictures::drawingsLoad_data()
{
    addPictureRows(u"%1.svg"_s);
    QTest::newRow("icon") << u"icons/headwright.svg"_s << QSize(48, 48);
}

void TestPictures::drawingsLoad()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // QFINDTESTDATA gives an empty string when it finds no such file; the renderer is then invalid
    // and the next check names the path.
    QSvgRenderer renderer(QFINDTESTDATA(u"../../resources/"_s + path));
    QVERIFY2(renderer.isValid(), qPrintable(path));
    QCOMPARE(renderer.defaultSize(), size);
}

void TestPictures::bitmapsLoadWithAlpha_data()
{
    addPictureRows(u":/%1.png"_s);
    for (int size : {16, 24, 32, 48})
        QTest::addRow("icon %d", size)
            << u":/icons/headwright-%1.png"_s.arg(size) << QSize(size, size);
}

void TestPictures::bitmapsLoadWithAlpha()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
    // Drawn on a clear ground: the corner shows through, the middle does not.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    // The bound of 200 out of 255 leaves room for a slightly see-through middle.
    QVERIFY(image.pixelColor(size.width() / 2, size.height() / 2).alpha() > 200);
}

void TestPictures::picturesAreDrawnForDenseScreens_data()
{
    addPictureRows(u"%1"_s);
}

void TestPictures::picturesAreDrawnForDenseScreens()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    for (const qreal density : {1.0, 1.5, 2.0}) {
        // Qt does not scale an icon's bitmap up, so a 16-pixel bitmap alone would fail at density
        // 2.0, where 32 pixels are due.
        const QPixmap pixmap = picture(path).pixmap(size, density);
        QCOMPARE(pixmap.size(), size * density);
        QCOMPARE(pixmap.deviceIndependentSize(), size);
    }
}

void TestPictures::applicationIconHasEverySize()
{
    const QIcon icon = applicationIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 24, 32, 48})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
