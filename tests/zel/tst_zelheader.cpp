/*
 * Checks a banner widget through its getters, its named child widgets and the pixels it paints.
 * Many tests build the same 900-pixel-wide fixture, change the banner through a setter, then grab
 * it into an image and compare single pixels with expected colours. Grabbing works without showing
 * the window and also brings the layout up to date. Coordinates in the image are the banner's own,
 * so a point in the tile is offset by 6, and one in the picture by 14.
 */
#include "zelheader.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr TColor defaultStart = 13526784;
constexpr TColor defaultEnd = 16749608;
constexpr TColor windowStart = 28895;
constexpr TColor windowEnd = 6993407;

QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// White text pixels in a part of the banner that lies on the band.
int whitePixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The three limits together keep the band out: the default colours reach 255 in blue
            // but at most 40 in red. The area must end before row 57, where the banner itself
            // turns white.
            if (c.red() > 240 && c.green() > 240 && c.blue() > 240)
                ++count;
        }
    }
    return count;
}

QPixmap solid(const QSize &size, const QColor &color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

// A banner on a window of the main window's width.
struct Fixture {
    QWidget window;
    TzelHeader *header = nullptr;
    Fixture()
    {
        // The size is set first, so the banner already finds a parent 900 wide when it is built;
        // the window owns it and deletes it.
        window.resize(900, 400);
        header = new TzelHeader(&window);
    }
    QImage grab() const { return header->grab().toImage(); }
};

} // namespace

class TestZelHeader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void freshBannerDefaults();
    void childGeometry();
    void followsTheTopOfItsParent();
    void leavesPlacingToALayout();

    void colourSetters_data();
    void colourSetters();
    void propertiesAsTheWindowSetsThem();

    void bandEdgesAndWhiteBelow();
    void tileFrameFollowsEndColour();
    void captionIsWhiteOnTheBand();
    void captionSizesToItsText();
    void captionIsPlainText();

    void pictureDrawnAtItsPlace_data();
    void pictureDrawnAtItsPlace();
    void pictureIsCopiedIn();
    void emptyPictureEmptiesTheTile();

    void destroysEachChildOnceImageBeforeTile();
};

void TestZelHeader::freshBannerDefaults()
{
    TzelHeader header;
    QCOMPARE(header.GetLabelCaption(), u"Caption"_s);
    QCOMPARE(header.GetGradientColorStart(), defaultStart);
    QCOMPARE(header.GetGradientColorEnd(), defaultEnd);
    QVERIFY(header.GetPicture().isNull());
    QCOMPARE(header.height(), 73);
    auto *tile = header.findChild<zel::PictureTile *>(u"FPicturePanel"_s);
    QVERIFY(tile);
    QCOMPARE(tile->borderColor(), defaultEnd);
}

void TestZelHeader::childGeometry()
{
    Fixture f;
    auto *band = f.header->findChild<QWidget *>(u"FBackground"_s);
    auto *tile = f.header->findChild<QWidget *>(u"FPicturePanel"_s);
    auto *image = f.header->findChild<QLabel *>(u"FImage"_s);
    auto *label = f.header->findChild<QLabel *>(u"FLabel"_s);
    QVERIFY(band && tile && image && label);
    f.header->grab(); // lays the banner out
    QCOMPARE(band->geometry(), QRect(0, 0, 900, 57));
    // Rows 6 to 69, while the band ends at row 56, so the tile hangs 13 rows below it.
    QCOMPARE(tile->geometry(), QRect(6, 6, 64, 64));
    QCOMPARE(image->parentWidget(), tile);
    // A 48-pixel picture leaves an equal margin in the 64-pixel tile: 8 + 48 + 8.
    QCOMPARE(image->geometry(), QRect(8, 8, 48, 48));
    QCOMPARE(label->parentWidget(), f.header);
    QCOMPARE(label->pos(), QPoint(80, 19));
    QCOMPARE(label->font().pixelSize(), 16);
    QCOMPARE(label->font().family(), u"Tahoma"_s);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    // The tile lies above the band and reaches below it.
    QVERIFY(f.header->children().indexOf(tile) > f.header->children().indexOf(band));
}

void TestZelHeader::followsTheTopOfItsParent()
{
    Fixture f;
    QCOMPARE(f.header->geometry(), QRect(0, 0, 900, 73));
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.resize(640, 300);
    QTRY_COMPARE(f.header->geometry(), QRect(0, 0, 640, 73));
    const QImage image = f.grab();
    QCOMPARE(image.width(), 640);
    // The gradient must be spread again over the new width, so the last column, 639, holds the end
    // colour.
    QCOMPARE(pixel(image, 639, 20), colorFromTColor(defaultEnd));
}

void TestZelHeader::leavesPlacingToALayout()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(10, 10, 10, 10);
    auto *header = new TzelHeader(&window);
    layout->addWidget(header);
    layout->addStretch();
    window.resize(500, 300);
    // Nothing is shown here, so the layout is run by hand. A banner that still followed its parent
    // would stand at 0, 0 and be 500 wide, instead of at 10, 10 with 500 - 2 x 10 = 480.
    layout->activate();
    QCOMPARE(header->geometry(), QRect(10, 10, 480, 73));
}

void TestZelHeader::colourSetters_data()
{
    QTest::addColumn<bool>("setStart");
    QTest::addColumn<bool>("setEnd");

    QTest::newRow("start only") << true << false;
    QTest::newRow("end only") << false << true;
    QTest::newRow("both") << true << true;
}

void TestZelHeader::colourSetters()
{
    QFETCH(bool, setStart);
    QFETCH(bool, setEnd);
    Fixture f;
    if (setStart)
        f.header->SetGradientColorStart(windowStart);
    if (setEnd)
        f.header->SetGradientColorEnd(windowEnd);
    const TColor start = setStart ? windowStart : defaultStart;
    const TColor end = setEnd ? windowEnd : defaultEnd;

    QCOMPARE(f.header->GetGradientColorStart(), start);
    QCOMPARE(f.header->GetGradientColorEnd(), end);
    const QImage image = f.grab();
    QCOMPARE(pixel(image, 0, 30), colorFromTColor(start));
    QCOMPARE(pixel(image, 899, 30), colorFromTColor(end));
    QCOMPARE(pixel(image, 6, 40), colorFromTColor(end)); // the tile's frame
}

void TestZelHeader::propertiesAsTheWindowSetsThem()
{
    Fixture f;
    QObject *banner = f.header;
    // setProperty() returns true only for a declared property that accepts the value; for an
    // unknown name it adds a dynamic property and returns false. The return values therefore prove
    // that the meta-object knows these names and types.
    QVERIFY(banner->setProperty("LabelCaption", u"[rsAppName]"_s));
    QVERIFY(banner->setProperty("Picture", solid(QSize(48, 48), Qt::darkGray)));
    QVERIFY(banner->setProperty("GradientColorStart", windowStart));
    QVERIFY(banner->setProperty("GradientColorEnd", windowEnd));
    // Setters and properties must share one store: the caption set here replaces the one set by
    // property and is read back through property().
    f.header->SetLabelCaption(u"Headwright"_s);
    f.header->SetGradientColorStart(windowStart);
    f.header->SetGradientColorEnd(windowEnd);

    QCOMPARE(banner->property("GradientColorStart").toInt(), windowStart);
    QCOMPARE(banner->property("GradientColorEnd").toInt(), windowEnd);
    QCOMPARE(banner->property("LabelCaption").toString(), u"Headwright"_s);
    QCOMPARE(banner->property("Picture").value<QPixmap>().size(), QSize(48, 48));
}

void TestZelHeader::bandEdgesAndWhiteBelow()
{
    Fixture f;
    const QImage image = f.grab();
    QCOMPARE(image.size(), QSize(900, 73));
    for (int y : {0, 56}) {
        QCOMPARE(pixel(image, 0, y), colorFromTColor(defaultStart));
        QCOMPARE(pixel(image, 899, y), colorFromTColor(defaultEnd));
        // No column of the band lies outside the two colours' span.
        const QColor middle = pixel(image, 450, y);
        // The ends are red 0, green 103, blue 206 and red 40, green 148, blue 255. Near the
        // middle, green and blue must lie strictly between them, while red may touch its ends.
        QVERIFY(middle.red() >= 0 && middle.red() <= 40);
        QVERIFY(middle.green() > 103 && middle.green() < 148);
        QVERIFY(middle.blue() > 206 && middle.blue() < 255);
    }
    // First and last row under the band; column 450 is clear of the tile, which ends at column 69.
    for (int y : {57, 72})
        QCOMPARE(pixel(image, 450, y), QColor(Qt::white));
    // One colour down each column.
    QCOMPARE(pixel(image, 300, 0), pixel(image, 300, 56));
}

void TestZelHeader::tileFrameFollowsEndColour()
{
    Fixture f;
    // With no picture set, the tile's 64 pixels run across as frame from 0 to 3, line at 4, white
    // from 5 to 58, line at 59 and frame from 60 to 63.
    f.header->SetGradientColorEnd(windowEnd);
    const QImage image = f.grab();
    const QColor end = colorFromTColor(windowEnd);
    const QPoint tile(6, 6);
    // The outer band of four pixels, below the band's edge as well.
    for (const QPoint p : {QPoint(0, 0), QPoint(3, 30), QPoint(63, 63), QPoint(30, 63)})
        QCOMPARE(pixel(image, tile.x() + p.x(), tile.y() + p.y()), end);
    // The inner line, its cut corners and the white inside.
    const QColor line = zel::PictureTile::innerLineColor();
    for (const QPoint p : {QPoint(4, 30), QPoint(59, 30), QPoint(30, 4), QPoint(30, 59)})
        QCOMPARE(pixel(image, tile.x() + p.x(), tile.y() + p.y()), line);
    for (const QPoint p : {QPoint(4, 4), QPoint(59, 4), QPoint(4, 59), QPoint(59, 59)})
        QCOMPARE(pixel(image, tile.x() + p.x(), tile.y() + p.y()), end);
    for (const QPoint p : {QPoint(5, 5), QPoint(58, 58), QPoint(32, 32)})
        QCOMPARE(pixel(image, tile.x() + p.x(), tile.y() + p.y()), QColor(Qt::white));
}

void TestZelHeader::captionIsWhiteOnTheBand()
{
    Fixture f;
    // Rows 19 to 48 stay within the band, and column 80 is past the tile, so neither white ground
    // is counted.
    const QRect textArea(80, 19, 300, 30);
    f.header->SetLabelCaption(u"Headwright"_s);
    QVERIFY(whitePixels(f.grab(), textArea) > 20);
    f.header->SetLabelCaption(QString());
    QCOMPARE(whitePixels(f.grab(), textArea), 0);
}

void TestZelHeader::captionSizesToItsText()
{
    Fixture f;
    auto *label = f.header->findChild<QLabel *>(u"FLabel"_s);
    f.header->SetLabelCaption(QString());
    QCOMPARE(f.header->GetLabelCaption(), QString());
    const int emptyWidth = label->width();
    f.header->SetLabelCaption(u"Headwright"_s);
    QVERIFY(label->width() > emptyWidth);
    // The setter itself must resize the label, as no layout or grab runs in between. The width is
    // the larger of the size hint and the text's bounding rectangle, so it covers both.
    QCOMPARE(label->width(),
        qMax(label->minimumSizeHint().width(),
            label->fontMetrics().boundingRect(u"Headwright"_s).width()));
    QCOMPARE(label->pos(), QPoint(80, 19));
}

void TestZelHeader::captionIsPlainText()
{
    Fixture f;
    auto *label = f.header->findChild<QLabel *>(u"FLabel"_s);
    f.header->SetLabelCaption(u"Headwright"_s);
    const int plainWidth = label->width();
    // QLabel's default format guesses and would take this as rich text; the getter must return the
    // string untouched.
    f.header->SetLabelCaption(u"<b>Headwright</b>"_s);
    QCOMPARE(f.header->GetLabelCaption(), u"<b>Headwright</b>"_s);
    QVERIFY(label->width() > plainWidth); // the tags are shown, not obeyed
}

void TestZelHeader::pictureDrawnAtItsPlace_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("48 x 48") << QSize(48, 48);
    QTest::newRow("smaller, not stretched") << QSize(20, 10);
    QTest::newRow("wider than tall") << QSize(40, 24);
}

void TestZelHeader::pictureDrawnAtItsPlace()
{
    QFETCH(QSize, size);
    Fixture f;
    f.header->SetPicture(solid(size, Qt::red));
    auto *image = f.header->findChild<QLabel *>(u"FImage"_s);
    // The label takes the picture's size and keeps its corner; a small picture is neither centred
    // nor scaled.
    QCOMPARE(image->geometry(), QRect(QPoint(8, 8), size));

    const QImage banner = f.grab();
    const QPoint at(14, 14); // tile at 6, image at 8 in the tile
    QCOMPARE(pixel(banner, at.x(), at.y()), QColor(Qt::red));
    // For 20 x 10 the last red pixel is (33, 23), and the checks below expect white at (34, 14)
    // and (14, 24).
    QCOMPARE(pixel(banner, at.x() + size.width() - 1, at.y() + size.height() - 1), QColor(Qt::red));
    QCOMPARE(pixel(banner, at.x() - 1, at.y()), QColor(Qt::white));
    if (size.width() < 48)
        QCOMPARE(pixel(banner, at.x() + size.width(), at.y()), QColor(Qt::white));
    if (size.height() < 48)
        QCOMPARE(pixel(banner, at.x(), at.y() + size.height()), QColor(Qt::white));
}

void TestZelHeader::pictureIsCopiedIn()
{
    Fixture f;
    QImage picture(48, 48, QImage::Format_ARGB32);
    // A new QImage is uninitialised, so it must be cleared before only its right half is painted.
    picture.fill(Qt::transparent);
    // The temporary painter ends with this statement, so the image is no longer being painted on
    // when it is converted.
    QPainter(&picture).fillRect(24, 0, 24, 48, Qt::blue);
    QPixmap mine = QPixmap::fromImage(picture);
    f.header->SetPicture(mine);
    mine.fill(Qt::green); // the caller's copy changes, the banner's does not

    QCOMPARE(f.header->GetPicture().toImage().pixelColor(30, 10), QColor(Qt::blue));
    const QImage banner = f.grab();
    // Picture column 30 is in the painted half, 24 to 47; row 24 of the banner is picture row 10.
    QCOMPARE(pixel(banner, 14 + 30, 24), QColor(Qt::blue));
    // Transparent parts show the white tile through.
    QCOMPARE(pixel(banner, 14 + 5, 24), QColor(Qt::white));
}

void TestZelHeader::emptyPictureEmptiesTheTile()
{
    Fixture f;
    f.header->SetPicture(solid(QSize(48, 48), Qt::red));
    f.header->SetPicture(QPixmap());
    QVERIFY(f.header->GetPicture().isNull());
    const QImage banner = f.grab();
    QCOMPARE(pixel(banner, 14, 14), QColor(Qt::white));
    QCOMPARE(pixel(banner, 40, 40), QColor(Qt::white));
    QCOMPARE(pixel(banner, 7, 40), colorFromTColor(defaultEnd));
}

void TestZelHeader::destroysEachChildOnceImageBeforeTile()
{
    auto *header = new TzelHeader;
    QStringList destroyed;
    QList<QPointer<QObject>> children;
    for (const QString &name : {u"FBackground"_s, u"FPicturePanel"_s, u"FImage"_s, u"FLabel"_s}) {
        auto *child = header->findChild<QObject *>(name);
        QVERIFY2(child, qPrintable(name));
        children << child;
        // The name is captured by value, as it must outlive the loop; the list is captured by
        // reference and outlives the banner.
        connect(child, &QObject::destroyed, this, [&destroyed, name] { destroyed << name; });
    }
    delete header;
    // An exact list checks both points: a child reported twice or not at all would change its
    // length, and the image must come before the tile that is its parent.
    QCOMPARE(
        destroyed, QStringList({u"FBackground"_s, u"FImage"_s, u"FPicturePanel"_s, u"FLabel"_s}));
    for (const QPointer<QObject> &child : children)
        QVERIFY(child.isNull());
}

// QTEST_MAIN creates the application object that widgets need and runs the private slots. The moc
// output is included because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestZelHeader)
#include "tst_zelheader.moc"
