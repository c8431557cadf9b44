/*
 * Checks how FieldEdit keeps to its limit, counted in UTF-16 code units, for text from the user
 * and from the program. User input by five routes is shortened at a character boundary, so that
 * surrogate pairs and combined characters stay whole, while setProgramText may exceed the limit.
 * bringIn hides the differences between the routes, so one data-driven test covers them.
 */
#include "fieldedit.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

enum class Way { Key, InputMethod, PasteKey, PasteCommand, Drop };

// Brings the text in at the cursor.
void bringIn(FieldEdit &field, Way way, const QString &text)
{
    QApplication::clipboard()->setText(text);
    switch (way) {
    // One event carries the whole text, so the field must shorten it rather than refuse single
    // keys.
    case Way::Key: QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, text, {}); break;
    case Way::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(&field, &commit);
        break;
    }
    case Way::PasteKey: QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier); break;
    case Way::PasteCommand: field.paste(); break;
    case Way::Drop: {
        const QMimeData *data = QApplication::clipboard()->mimeData();
        // The centre of the caret's rectangle, so that the drop lands at the cursor like the other
        // routes.
        const QPoint at = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &enter);
        QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &drop);
        break;
    }
    }
}

} // namespace

class TestFieldEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void limitLeavesCharactersWhole_data();
    void limitLeavesCharactersWhole();
    void shortenedPasteReplacesTheSelectionAndUndoes();
    void limitDoesNotCutProgramText();
};

void TestFieldEdit::limitLeavesCharactersWhole_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("incoming"); // there is room for three code units
    QTest::addColumn<QString>("taken");

    // A surrogate pair, two code units long. Two of them make four, so with room for three one
    // goes in and a unit stays free.
    const QString seedling = u"\U0001F331"_s;
    QTest::newRow("typed") << Way::Key << seedling + seedling << seedling;
    QTest::newRow("composed") << Way::InputMethod << u"ab"_s + seedling << u"ab"_s;
    QTest::newRow("pasted by key") << Way::PasteKey << u"ab"_s + seedling << u"ab"_s;
    QTest::newRow("pasted by menu") << Way::PasteCommand << u"ab"_s + seedling << u"ab"_s;
    QTest::newRow("dropped") << Way::Drop << u"ab"_s + seedling << u"ab"_s;
    QTest::newRow("fits exactly") << Way::PasteCommand << u'a' + seedling + u'b' << u'a' + seedling;
    // The accent is a code unit of its own; cutting after three would leave a bare e, so the e
    // goes too.
    QTest::newRow("letter with its accent") << Way::PasteCommand << u"abe\u0301"_s << u"ab"_s;
    // A flag is two pairs, four units; after the a, stopping at three would leave half of it.
    QTest::newRow("flag") << Way::PasteCommand << u"a\U0001F1F3\U0001F1F4"_s << u"a"_s;
    QTest::newRow("nothing fits") << Way::Key << u"\U0001F44D\U0001F3FD"_s << QString();
}

void TestFieldEdit::limitLeavesCharactersWhole()
{
    QFETCH(Way, way);
    QFETCH(QString, incoming);
    QFETCH(QString, taken);
    FieldEdit field;
    // The brackets use two of the five units, which leaves the three that the rows count on.
    field.setLimit(5);
    field.setProgramText(u"[]"_s);
    field.setCursorPosition(1);
    field.show();

    bringIn(field, way, incoming);
    QCOMPARE(field.text(), u'[' + taken + u']');
}

void TestFieldEdit::shortenedPasteReplacesTheSelectionAndUndoes()
{
    FieldEdit field;
    field.setLimit(5);
    field.setProgramText(u"[old]"_s);
    // Selects "old", whose three units the paste frees; "ab" and the pair need four, so the pair
    // is left out.
    field.setSelection(1, 3);
    bringIn(field, Way::PasteCommand, u"ab\U0001F331"_s);
    QCOMPARE(field.text(), u"[ab]"_s);
    // A single undo must bring back the old text, so removal and insertion have to form one step.
    field.undo();
    QCOMPARE(field.text(), u"[old]"_s);
    field.redo();
    QCOMPARE(field.text(), u"[ab]"_s);
}

void TestFieldEdit::limitDoesNotCutProgramText()
{
    FieldEdit field;
    field.setLimit(70);
    field.show();
    field.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&field));

    field.setProgramText(QString(75, u'a'));
    QCOMPARE(field.text().size(), 75);
    QTest::keyClick(&field, Qt::Key_B);
    QCOMPARE(field.text().size(), 75); // no room to grow
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.text().size(), 74);
    QTest::keyClick(&field, Qt::Key_B);
    QCOMPARE(field.text().size(), 74); // a shortened text does not grow back

    // Editing in the middle keeps the caret where the user put it.
    field.setCursorPosition(10);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.cursorPosition(), 9);

    // Down to one below the limit, so that of the three keys that follow just the first fits.
    while (field.text().size() > 69)
        QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, u"bcd"_s);
    QCOMPARE(field.text().size(), 70);

    // A short text from the program brings back the plain limit.
    field.setProgramText(u"short"_s);
    QCOMPARE(field.maxLength(), 70);
    // maxLength is 70 at this point, yet the 90 characters must arrive whole.
    field.setProgramText(QString(90, u'z'));
    QCOMPARE(field.text().size(), 90);
}

QTEST_MAIN(TestFieldEdit)
#include "tst_fieldedit.moc"
