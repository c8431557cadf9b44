/*
 * Follows a link in a LinkLabel through hover, press, release and leaving, and checks its colour,
 * the cursor shape and the number of linkActivated signals. Colours are read from a rendered image
 * by linkColor; pointer events go to the native window, so Qt itself works out which widget they
 * reach. The steps build on each other, as pointer position and click count carry over.
 */
#include "linklabel.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The colour that the link is drawn in. Its underline has it unblended.
QString linkColor(LinkLabel &label)
{
    const QImage image = label.grab().toImage();
    // Looks down column 10, which crosses the link, for an exact match; blended glyph pixels do
    // not count. An empty result means that none of the three colours was found.
    for (const QString &name : {u"blue"_s, u"purple"_s, u"red"_s}) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(10, y) == QColor(name))
                return name;
        }
    }
    return {};
}

} // namespace

class TestLinkLabel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linkFollowsThePointer();
};

void TestLinkLabel::linkFollowsThePointer()
{
    QWidget window;
    window.resize(300, 100);
    LinkLabel label(&window);
    label.resize(300, 20);
    label.setHtml(u"<a href=\"there\">a link</a> and some more text"_s);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWindow *desk = window.windowHandle();
    const QSignalSpy clicks(&label, &LinkLabel::linkActivated);
    // The label lies at the window's origin, so these serve as window and label coordinates alike;
    // y 80 is below its 20 pixels.
    const QPoint onLink(10, 7);
    const QPoint onText(120, 7);
    const QPoint outside(10, 80);

    QTest::mouseMove(desk, onText);
    QCOMPARE(linkColor(label), u"blue"_s);
    QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);

    QTest::mouseMove(desk, onLink);
    QCOMPARE(linkColor(label), u"purple"_s);
    QTest::mousePress(desk, Qt::LeftButton, {}, onLink);
    QCOMPARE(linkColor(label), u"red"_s);
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(clicks.isEmpty());
    QTest::mouseRelease(desk, Qt::LeftButton, {}, onLink);
    QCOMPARE(linkColor(label), u"purple"_s);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.first().first(), u"there"_s);

    // Straight off the label, without passing over its other text.
    QTest::mouseMove(desk, outside);
    QCOMPARE(linkColor(label), u"blue"_s);

    // A release elsewhere is no click.
    QTest::mouseMove(desk, onLink);
    QTest::mousePress(desk, Qt::LeftButton, {}, onLink);
    QTest::mouseMove(desk, onText);
    QCOMPARE(linkColor(label), u"blue"_s);
    QTest::mouseRelease(desk, Qt::LeftButton, {}, onText);
    QCOMPARE(clicks.size(), 1);

    // Nor is a right click, and it opens no menu.
    QTest::mouseClick(desk, Qt::RightButton, {}, onLink);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(clicks.size(), 1);
}

QTEST_MAIN(TestLinkLabel)
#include "tst_linklabel.moc"
