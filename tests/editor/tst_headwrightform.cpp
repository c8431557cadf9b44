/*
 * Drives the main window as a user would, with keys, focus changes, list choices and pastes, and
 * checks the fields, counters, memo and copy button that result. Each test builds a fresh Fixture,
 * so no field text or focus carries over from one test to the next. Input goes in through helpers
 * such as f.type and f.pick; the generated block is read back with f.memoText and compared with
 * framed lines. The layout test goes through the tables in Expected, which give each control's
 * name, place, tag and caption.
 */
#include "appearance.h"
#include "expectedfields.h"
#include "windowfixture.h"
#include "zelheader.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class TestHeadwrightForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this once before the first test, so the windows that the tests build come after
    // the appearance is applied.
    void initTestCase() { applyAppearance(); }

    void controlsAreLaidOut();
    void tabOrderVisitsRowByRow();
    void tabsTakeTheFocusWithoutAMark();
    void stateAfterStartUp();
    void typingRegenerates_data();
    void typingRegenerates();
    void comboChoiceRegeneratesOnce();
    void memoIsReplacedOnlyWhenTextDiffers();
    void countersCountDownAndWarnAtZero();
    void limitBindsTypingAndPasting();
    void refreshTakesOnlyDigitsWhenTyped();
    void placeholderFollowsFocus();
    void blanksAreCountedButNotWritten();
};

void TestHeadwrightForm::controlsAreLaidOut()
{
    Fixture f;
    // Holds what edits and lists have in common. A failed check returns from the lambda only, so
    // the loops below go on to the next control.
    const auto checkControl = [&f](const Expected::Control &expected, bool hidden) {
        auto *control = f.get<QWidget>(expected.name);
        QCOMPARE(control->property("Tag").toInt(), expected.tag);
        QCOMPARE(control->geometry(), QRect(expected.position, QSize(expected.width, 21)));
        QCOMPARE(control->isHidden(), hidden);
        QCOMPARE(control->parentWidget()->objectName(), expected.sheet);
        // The caption label shares the control's name after its three-letter prefix: txtTitle
        // belongs to lblTitle, cboRobots to lblRobots.
        auto *caption = f.get<QLabel>(u"lbl"_s + expected.name.mid(3));
        QCOMPARE(caption->text(), expected.caption);
        QCOMPARE(caption->pos(), expected.position - QPoint(0, 16));
    };
    for (const Expected::Edit &expected : Expected::edits) {
        // An edit without a hint is one that the form keeps hidden, together with its counter.
        const bool hidden = expected.hint.isEmpty();
        checkControl(expected, hidden);
        QCOMPARE(f.edit(expected.name)->limit(), expected.limit);
        QCOMPARE(f.edit(expected.name)->placeholderText(), expected.hint);
        // The counter's width varies with its text, so its right edge is compared instead of its
        // whole geometry. QRect puts that edge at left + width - 1: a counter 70 wide at x 220
        // ends at 289.
        const QLabel *counter = f.counter(expected.name);
        QCOMPARE(counter->property("Tag").toInt(), expected.tag);
        // Its right edge is fixed.
        QCOMPARE(counter->geometry().topRight(), expected.counter + QPoint(70 - 1, 0));
        QCOMPARE(counter->isHidden(), hidden);
    }
    for (const Expected::List &expected : Expected::lists) {
        checkControl(expected, false);
        auto *box = f.get<QComboBox>(expected.name);
        QStringList items;
        for (int item = 0; item < box->count(); ++item)
            items << box->itemText(item);
        QCOMPARE(items, expected.items);
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY(!box->isEditable());
    }
    const struct {
        QString name;
        int tag;
        QPoint position;
    } useTodayButtons[] = {
        {u"btnExpiresToday"_s, 6, {265, 178}},
        {u"RzBitBtn2"_s, 7, {555, 178}},
        {u"RzBitBtn3"_s, 8, {555, 74}},
        {u"RzBitBtn4"_s, 9, {265, 74}},
    };
    for (const auto &expected : useTodayButtons) {
        auto *button = f.get<QPushButton>(expected.name);
        QCOMPARE(button->property("Tag").toInt(), expected.tag);
        QCOMPARE(button->geometry(), QRect(expected.position, QSize(25, 25)));
        QCOMPARE(button->toolTip(), u"Use Today"_s);
        // Without a focus policy these buttons are skipped by Tab, and a click on one leaves the
        // focus in the field.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    const struct {
        const char16_t *name;
        const char16_t *caption;
        int tag;
        QRect geometry;
    } buttons[] = {
        {u"btnClose", u"Close", 1, {815, 629, 75, 25}},
        {u"btnCopy", u"&Copy to Clipboard", 2, {8, 629, 160, 25}},
        {u"btnHelp", u"", 4, {865, 82, 25, 25}},
        {u"RzBitBtn1", u"&Reset All...", 5, {176, 629, 125, 25}},
        {u"RzBitBtn5", u"&Open...", 10, {308, 629, 100, 25}},
        {u"RzBitBtn6", u"&Save...", 11, {416, 629, 100, 25}},
    };
    for (const auto &expected : buttons) {
        auto *button = f.get<QPushButton>(QString::fromUtf16(expected.name));
        QCOMPARE(button->text(), QString::fromUtf16(expected.caption));
        QCOMPARE(button->property("Tag").toInt(), expected.tag);
        QCOMPARE(button->geometry(), expected.geometry);
    }
    QCOMPARE(f.window.size(), QSize(900, 665));
    // Equal minimum and maximum sizes keep the window from being resized, which the fixed
    // positions checked above rely on.
    QCOMPARE(f.window.minimumSize(), f.window.maximumSize());
    QVERIFY(!(f.window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(f.window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(f.get<QPlainTextEdit>(u"memoOutput"_s)->geometry(), QRect(8, 532, 884, 86));
    QCOMPARE(f.get<QTabWidget>(u"RzPageControl1"_s)->geometry(), QRect(8, 160, 884, 349));
    // Checks the page's offset inside the tab widget as well. With that widget at (8, 160), the
    // title field lies 10 to the right and 49 down from its corner, tab bar included.
    QCOMPARE(f.edit(u"txtTitle"_s)->mapTo(&f.window, QPoint()), QPoint(18, 209));
}

void TestHeadwrightForm::tabOrderVisitsRowByRow()
{
    Fixture f;
    // Walks the ring of focus links from btnClose until it comes round again and keeps the direct
    // children of one sheet that Tab can reach. isHidden is true only for a widget hidden itself,
    // so fields on the page that is not in front still count; isVisible would drop them all.
    const auto visitOrder = [&f](const QString &sheetName) {
        QStringList names;
        QWidget *start = f.get<QPushButton>(u"btnClose"_s);
        for (QWidget *w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
            if (w->parentWidget() && w->parentWidget()->objectName() == sheetName
                && w->focusPolicy() & Qt::TabFocus && !w->isHidden())
                names << w->objectName();
        }
        return names;
    };
    QCOMPARE(visitOrder(u"tsMain"_s),
        QStringList({u"txtTitle"_s, u"txtDescription"_s, u"txtAbstract"_s, u"txtKeywords"_s,
            u"txtAuthor"_s, u"txtOwner"_s, u"txtDesigner"_s, u"txtExpires"_s, u"txtRevisit"_s,
            u"txtCopyright"_s, u"cboDistribution"_s, u"cboRobots"_s, u"cboViewport"_s,
            u"txtIOSIcon"_s, u"txtFavIcon"_s}));
    QCOMPARE(visitOrder(u"tsHttpEquiv"_s),
        QStringList({u"cboIECompatibility"_s, u"cboNoCache"_s, u"txtRefresh"_s,
            u"txtLastModified"_s, u"txtCreationDate"_s}));

    // The fields come between the tabs and the memo.
    QStringList stops;
    // 23 presses make one full round and one step more: the tabs, 15 fields, the memo, five
    // buttons and the tabs again. Each key goes to the widget that has the focus at that moment,
    // so a memo that kept Tab for itself would stop the walk.
    for (int i = 0; i < 23; ++i) {
        QTest::keyClick(f.window.focusWidget(), Qt::Key_Tab);
        const QWidget *stop = f.window.focusWidget();
        stops << (qobject_cast<const QTabBar *>(stop) ? u"tabs"_s : stop->objectName());
    }
    QCOMPARE(stops.first(2).join(u' '), u"tabs txtTitle"_s);
    // Index 0 is the tab bar and 1 to 15 are the fields, so the slice starts at the last field and
    // shows what follows it.
    QCOMPARE(stops.sliced(15).join(u' '),
        u"txtFavIcon memoOutput btnHelp RzBitBtn1 RzBitBtn5 RzBitBtn6 btnClose tabs"_s);
}

void TestHeadwrightForm::tabsTakeTheFocusWithoutAMark()
{
    Fixture f;
    auto *pages = f.get<QTabWidget>(u"RzPageControl1"_s);
    QTabBar *tabs = pages->tabBar();
    // Taken while the focus is still on another widget; it has to come before the Tab key, or
    // there would be nothing to compare with.
    const QImage withoutFocus = tabs->grab().toImage();
    QTest::keyClick(f.window.focusWidget(), Qt::Key_Tab);
    QVERIFY(tabs->hasFocus());
    QCOMPARE(tabs->grab().toImage(), withoutFocus);
    // The arrow key changes the page, which shows that the tab bar really works from the keyboard
    // although its picture is the same.
    QTest::keyClick(tabs, Qt::Key_Right);
    QCOMPARE(pages->currentWidget()->objectName(), u"tsHttpEquiv"_s);
}

void TestHeadwrightForm::stateAfterStartUp()
{
    Fixture f;
    QCOMPARE(f.window.windowTitle(), u"Headwright"_s);
    QCOMPARE(f.get<TzelHeader>(u"zhMain"_s)->GetLabelCaption(), u"Headwright"_s);
    QCOMPARE(f.platform.applicationTitle(), u"Headwright"_s);
    QCOMPARE(f.memoText(), QString());
    QVERIFY(!f.get<QPushButton>(u"btnCopy"_s)->isEnabled());
    QVERIFY(f.get<QLabel>(u"pnlMessage"_s)->isHidden());
    QVERIFY(!f.get<QTimer>(u"timerClearMessage"_s)->isActive());
    QCOMPARE(f.projectName(), u"Untitled.hdw"_s);
    QVERIFY(f.snapshotIs(QString()));
    QCOMPARE(QApplication::focusWidget(), f.get<QPushButton>(u"btnClose"_s));
    QCOMPARE(f.get<QTabWidget>(u"RzPageControl1"_s)->currentWidget()->objectName(), u"tsMain"_s);
    const QString introduction = f.get<QLabel>(u"lblIntroduction"_s)->text();
    QVERIFY(introduction.contains(u"<br><br>"_s));
    QVERIFY(introduction.contains(
        u"<a href=\"https://developer.mozilla.org/en-US/docs/Web/HTML/Reference/Elements/meta\">here</a>."_s));
    for (const Expected::Edit &expected : Expected::edits) {
        const QLabel *counter = f.counter(expected.name);
        // With nothing typed, each counter shows the full limit of its field; the hidden edits are
        // checked here too.
        QCOMPARE(counter->text(), u"%1 characters left"_s.arg(expected.limit));
        QVERIFY(isNormalLook(counter));
        QCOMPARE(f.edit(expected.name)->text(), QString());
    }
}

void TestHeadwrightForm::typingRegenerates_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("title") << u"txtTitle"_s << u"Fish & Chips"_s
                           << u"<title>Fish &amp; Chips</title>"_s;
    QTest::newRow("refresh") << u"txtRefresh"_s << u"30"_s
                             << u"<meta http-equiv=\"refresh\" content=\"30\">"_s;
    QTest::newRow("creation date")
        << u"txtCreationDate"_s << u"today"_s << u"<meta http-equiv=\"date\" content=\"today\">"_s;
    // Typed text that happens to equal the hint is still the user's own and has to be written. A
    // form that compared the text with the hint to find empty fields would fail this row.
    QTest::newRow("text equal to its hint") << u"txtOwner"_s << u"Website Owner"_s
                                            << u"<meta name=\"owner\" content=\"Website Owner\">"_s;
}

void TestHeadwrightForm::typingRegenerates()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, line);
    Fixture f;
    f.type(field, text);
    QCOMPARE(f.memoText(), framed({line}));
    QVERIFY(f.get<QPushButton>(u"btnCopy"_s)->isEnabled());
    // memoText gives line ends as CR LF, while QPlainTextEdit::toPlainText uses a bare LF, so the
    // expected text is converted first.
    QCOMPARE(f.get<QPlainTextEdit>(u"memoOutput"_s)->toPlainText(),
        framed({line}).replace(u"\r\n"_s, u"\n"_s));

    // Deleting it all again empties the block, comment lines too.
    for (qsizetype i = 0; i < text.size(); ++i)
        QTest::keyClick(f.edit(field), Qt::Key_Backspace);
    // One Backspace was sent for each character typed, so the field is empty again, and no frame
    // may remain around an empty block.
    QCOMPARE(f.memoText(), QString());
    QVERIFY(!f.get<QPushButton>(u"btnCopy"_s)->isEnabled());
}

void TestHeadwrightForm::comboChoiceRegeneratesOnce()
{
    Fixture f;
    auto *memo = f.get<QPlainTextEdit>(u"memoOutput"_s);
    QSignalSpy changes(memo, &QPlainTextEdit::textChanged);
    f.pick(u"cboIECompatibility"_s, 4);
    QCOMPARE(f.memoText(), framed({u"<meta http-equiv=\"X-UA-Compatible\" content=\"IE=8\">"_s}));
    // Setting an item from code does not regenerate.
    changes.clear();
    // QComboBox emits currentIndexChanged for this call but not activated, which is kept for
    // choices by the user. A form that listened to the former would regenerate here.
    f.get<QComboBox>(u"cboRobots"_s)->setCurrentIndex(2);
    QCOMPARE(changes.count(), 0);
    QVERIFY(!f.memoText().contains(u"robots"_s));
}

void TestHeadwrightForm::memoIsReplacedOnlyWhenTextDiffers()
{
    Fixture f;
    // Puts text in the memo first, so that there is a place for the caret and something to keep.
    f.type(u"txtAuthor"_s, u"Ann"_s);
    auto *memo = f.get<QPlainTextEdit>(u"memoOutput"_s);

    // A regeneration that yields the memo's text leaves it, and its caret, alone.
    QTextCursor cursor = memo->textCursor();
    // textCursor returns a copy, so the move takes effect only once setTextCursor hands it back.
    cursor.setPosition(5);
    memo->setTextCursor(cursor);
    QSignalSpy changes(memo, &QPlainTextEdit::textChanged);
    // The title changes, but a lone blank is not written, so the block comes out the same. Setting
    // the same text again would emit textChanged and send the caret back to 0, and the two checks
    // below would notice.
    f.type(u"txtTitle"_s, u" "_s);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(memo->textCursor().position(), 5);

    // Hand edits stay until the next change of a field, which replaces them.
    f.typeInMemo(u"typed"_s);
    QVERIFY(f.memoText().contains(u"typed"_s));
    QVERIFY(f.memoText().contains(u"\r\n"_s));
    // Two CRs in a row would mean that line ends had been converted twice.
    QVERIFY(!f.memoText().contains(u"\r\r"_s));
    // The key adds to the "Ann" already in the field, giving "Anne". The block is built anew from
    // the fields, so the text typed into the memo is gone.
    f.type(u"txtAuthor"_s, u"e"_s);
    QCOMPARE(f.memoText(), framed({u"<meta name=\"author\" content=\"Anne\">"_s}));

    // Deleting the memo's whole text by hand disables the copy button.
    memo->selectAll();
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Delete);
    QVERIFY(!f.get<QPushButton>(u"btnCopy"_s)->isEnabled());
}

void TestHeadwrightForm::countersCountDownAndWarnAtZero()
{
    Fixture f;
    QLabel *counter = f.counter(u"txtTitle"_s);
    // The title's limit is 70, so 69 characters stop just short of the warning. The next key
    // reaches 0 and turns it on, and one Backspace has to turn it off again.
    f.type(u"txtTitle"_s, QString(69, u'x'));
    QCOMPARE(counter->text(), u"1 characters left"_s);
    QVERIFY(isNormalLook(counter));
    QTest::keyClick(f.edit(u"txtTitle"_s), Qt::Key_X);
    QCOMPARE(counter->text(), u"0 characters left"_s);
    QVERIFY(isWarningLook(counter));
    QTest::keyClick(f.edit(u"txtTitle"_s), Qt::Key_Backspace);
    QCOMPARE(counter->text(), u"1 characters left"_s);
    QVERIFY(isNormalLook(counter));
    // The counter grows to the left as its text gets wider, never past its right edge.
    QCOMPARE(counter->geometry().right(), 220 + 70 - 1);

    // The blank inside the text counts as well: three characters off a limit of 256 leave 253.
    f.type(u"txtKeywords"_s, u"a b"_s);
    QCOMPARE(f.counter(u"txtKeywords"_s)->text(), u"253 characters left"_s);
}

void TestHeadwrightForm::limitBindsTypingAndPasting()
{
    Fixture f;
    // Twelve digits are typed into a field limited to ten; the last two are dropped and the first
    // ten stay.
    f.type(u"txtRefresh"_s, u"123456789012"_s);
    QCOMPARE(f.edit(u"txtRefresh"_s)->text(), u"1234567890"_s);

    QApplication::clipboard()->setText(QString(100, u'p'));
    f.platform.clipboardHoldsText = true;
    FieldEdit *description = f.edit(u"txtDescription"_s);
    f.type(u"txtDescription"_s, QString(100, u'd'));
    // The limit is 160 and 100 characters are in place, so only 60 of the 100 pasted ones fit. The
    // paste is cut to size, not refused as a whole.
    QTest::keyClick(description, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(description->text(), QString(100, u'd') + QString(60, u'p'));
    QCOMPARE(f.counter(u"txtDescription"_s)->text(), u"0 characters left"_s);
}

void TestHeadwrightForm::refreshTakesOnlyDigitsWhenTyped()
{
    Fixture f;
    // The letter, the blank, the minus sign and the point are dropped, which leaves 12.
    f.type(u"txtRefresh"_s, u"1a -2."_s);
    FieldEdit *refresh = f.edit(u"txtRefresh"_s);
    QCOMPARE(refresh->text(), u"12"_s);
    // Editing keys have to get past the digit filter: Backspace turns 12 into 1, and after Left
    // the 9 goes in front of it.
    QTest::keyClick(refresh, Qt::Key_Backspace);
    QCOMPARE(refresh->text(), u"1"_s);
    QTest::keyClick(refresh, Qt::Key_Left);
    QTest::keyClick(refresh, Qt::Key_9);
    QCOMPARE(refresh->text(), u"91"_s);

    // What an input method composes is typed text too.
    QInputMethodEvent composed;
    // The é is dropped and the 7 is kept. The caret stands behind the 9 just typed, so 91 becomes
    // 971.
    composed.setCommitString(u"é7"_s);
    QApplication::sendEvent(refresh, &composed);
    QCOMPARE(refresh->text(), u"971"_s);

    // Pasted text is not filtered, only limited.
    QApplication::clipboard()->setText(u"abc456789xyz"_s);
    f.platform.clipboardHoldsText = true;
    // With everything selected the paste replaces the old text and has the whole limit of ten to
    // fill, so "yz" is cut from the twelve characters.
    refresh->selectAll();
    QTest::keyClick(refresh, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(refresh->text(), u"abc456789x"_s);
}

void TestHeadwrightForm::placeholderFollowsFocus()
{
    Fixture f;
    FieldEdit *title = f.edit(u"txtTitle"_s);
    const QString hint = u"This text will appear on the browser tab"_s;
    QCOMPARE(title->placeholderText(), hint);
    // All fields are empty, so a regeneration would clear the memo. Text put there by hand makes
    // such an unwanted one visible in the check further down.
    f.typeInMemo(u"by hand"_s);
    title->setFocus();
    QCOMPARE(title->placeholderText(), QString());
    f.edit(u"txtAuthor"_s)->setFocus();
    QCOMPARE(title->placeholderText(), hint);
    QCOMPARE(f.memoText(), u"by hand"_s); // passing through a field regenerates nothing
    // The hint is no text of the field, so it takes nothing off the counter.
    QCOMPARE(f.counter(u"txtTitle"_s)->text(), u"70 characters left"_s);

    // The hint is shown in the placeholder grey.
    QCOMPARE(title->palette().color(QPalette::PlaceholderText), QColor(128, 128, 128));
}

void TestHeadwrightForm::blanksAreCountedButNotWritten()
{
    Fixture f;
    f.typeInMemo(u"by hand"_s); // for the regeneration to replace
    f.type(u"txtAuthor"_s, u"   "_s);
    // Leaving the field must not trim it either, so the focus moves on before the text is read.
    f.edit(u"txtTitle"_s)->setFocus();
    FieldEdit *author = f.edit(u"txtAuthor"_s);
    QCOMPARE(author->text(), u"   "_s);
    // Three blanks off the limit of 70 leave 67, although the block has no line for them.
    QCOMPARE(f.counter(u"txtAuthor"_s)->text(), u"67 characters left"_s);
    QCOMPARE(f.memoText(), QString());
}

// QTEST_MAIN creates the QApplication that widgets and the clipboard need. The moc include after
// it is required because a class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestHeadwrightForm)
#include "tst_headwrightform.moc"
