/*
 * Checks where a form lands when it is centred on a screen's work area. The table-driven test
 * feeds plain rectangles to the position arithmetic, and the later tests use its result as the
 * expected value for real windows moved through a fake platform. That platform also decides the
 * screen: the main window's when one is set, otherwise the primary one.
 */
#include "fakeplatform.h"
#include "zelformutils.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

// A work area by its edges: right and bottom lie just outside it.
QRect workArea(int left, int top, int right, int bottom)
{
    // QRect::bottom() is top plus height minus one, so plain edge differences keep the sizes
    // exact: edges 30 and 1024 give a height of 994.
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

class TestZelFormUtils : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void centredPosition_data();
    void centredPosition();

    void workAreaOfPrimaryScreenWithoutMainWindow();
    void workAreaOfMainWindowScreen();
    void centresAWindowNotYetShown();
    void centresAShownWindowByItsFrame();
    void countsTheFrameOnceItIsKnownAndOnlyThen();
};

void TestZelFormUtils::centredPosition_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("form");
    QTest::addColumn<QPoint>("position");

    QTest::newRow("plain screen") << workArea(0, 0, 1280, 984) << QSize(906, 690)
                                  << QPoint(187, 147);
    QTest::newRow("bar at the top")
        << workArea(0, 30, 1280, 1024) << QSize(906, 700) << QPoint(187, 177);
    QTest::newRow("exactly as tall")
        << workArea(0, 30, 1024, 738) << QSize(906, 708) << QPoint(59, 30);
    // The area is 708 high, so a form of 740 leaves -32; y then becomes 0 instead of 30 - 16 = 14.
    QTest::newRow("taller goes to 0, not the area's top")
        << workArea(0, 30, 1024, 738) << QSize(906, 740) << QPoint(59, 0);
    // Width has no such rule: 800 - 907 is -107, and half of it is -53 by integer division, where
    // rounding down would give -54.
    QTest::newRow("wider, odd difference halved toward zero")
        << workArea(0, 0, 800, 570) << QSize(907, 560) << QPoint(-53, 5);
    QTest::newRow("second screen to the right")
        << workArea(1280, 0, 2560, 984) << QSize(906, 690) << QPoint(1467, 147);
    QTest::newRow("screen to the left")
        << workArea(-1280, 0, 0, 1024) << QSize(906, 690) << QPoint(-1093, 167);
    QTest::newRow("screen below, taller form")
        << workArea(0, 1080, 1920, 2040) << QSize(800, 961) << QPoint(560, 0);
    QTest::newRow("screen below, fitting form")
        << workArea(0, 1080, 1920, 2040) << QSize(800, 601) << QPoint(560, 1259);
    QTest::newRow("screen above and left, wider and taller")
        << workArea(-1024, -768, 0, 0) << QSize(1101, 800) << QPoint(-1062, 0);
}

void TestZelFormUtils::centredPosition()
{
    QFETCH(QRect, area);
    QFETCH(QSize, form);
    QFETCH(QPoint, position);
    QCOMPARE(zel::centredFormPosition(area, form), position);
}

void TestZelFormUtils::workAreaOfPrimaryScreenWithoutMainWindow()
{
    FakePlatform platform;
    QScreen *primary = QGuiApplication::primaryScreen();
    QVERIFY(primary);
    QCOMPARE(GetWorkArea(platform), primary->availableGeometry());
}

void TestZelFormUtils::workAreaOfMainWindowScreen()
{
    // Declared before the platform, the window is destroyed after it, so the platform's pointer
    // stays valid for its whole life.
    QWidget mainWindow;
    FakePlatform platform;
    platform.setMainWindow(&mainWindow);
    QVERIFY(mainWindow.screen());
    QCOMPARE(GetWorkArea(platform), mainWindow.screen()->availableGeometry());
}

void TestZelFormUtils::centresAWindowNotYetShown()
{
    FakePlatform platform;
    QWidget form;
    form.resize(400, 300);
    CenterFormOnWorkArea(platform, &form);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(form.pos(), zel::centredFormPosition(area, QSize(400, 300)));
    // Placing the window changes its place only.
    QCOMPARE(form.size(), QSize(400, 300));
}

void TestZelFormUtils::centresAShownWindowByItsFrame()
{
    FakePlatform platform;
    QWidget form;
    form.resize(300, 200);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Once shown, the window has a frame, so the outer rectangle is what gets centred, not the 300
    // x 200 client area.
    CenterFormOnWorkArea(platform, &form);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    QCOMPARE(frame.topLeft(), zel::centredFormPosition(area, frame.size()));
}

void TestZelFormUtils::countsTheFrameOnceItIsKnownAndOnlyThen()
{
    FakePlatform platform;
    QWidget form;
    form.resize(300, 200);
    CenterFormOnWorkArea(platform, &form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize framed = form.frameGeometry().size();
    QVERIFY(framed != form.size());
    // The first placing could count only the client size, so the position must shift after the
    // show; the comparison polls because that may come after the window is exposed.
    QTRY_COMPARE(form.pos(), zel::centredFormPosition(area, framed));

    // A second show must not centre again, or a place chosen since would be lost.
    form.move(10, 10);
    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.pos(), QPoint(10, 10));
}

QTEST_MAIN(TestZelFormUtils)
#include "tst_zelformutils.moc"
