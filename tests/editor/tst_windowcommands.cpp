/*
 * Drives a real window with clicks, key presses and direct calls, then compares its fields,
 * counters and memo with the expected text. The fixture's platform object stands between the
 * window and the desktop: tests queue answers and chosen files on it before they act, and
 * afterwards read the messages, dialogs, addresses and clipboard text it recorded. Queueing has to
 * come first, because a question is answered while the click or call that raised it is still
 * running. Every test builds its own fixture, but the clipboard of QApplication is shared by the
 * whole process.
 */
#include "expectedfields.h"
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QString today = u"Tue, 09 Feb 2016 12:22:15 GMT"_s;
const QString help
    = u"https://developer.mozilla.org/en-US/docs/Web/HTML/Reference/Elements/meta/"_s;

// The expectations below fill this by position, so the order of the members matters: {false,
// false, true, true} means that only Paste and Select All are enabled.
struct MenuState {
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool selectAll = false;
    bool operator==(const MenuState &) const = default;
};

// Opens the context menu on the control as a right-click does and reads
// its items' states before closing it again.
MenuState openContextMenu(QWidget *control)
{
    MenuState state;
    // Has to be scheduled before the event is sent, because the open menu keeps sendEvent from
    // returning. The timer fires in the menu's own event loop, fills state through the reference
    // and closes the menu, which lets the function go on to its return.
    QTimer::singleShot(0, [&state] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // With no popup the state stays all false. That matches none of the expectations, since
        // each of them has Select All enabled, so a menu that fails to open fails the test.
        if (!menu)
            return;
        // An item with a name other than miCut, miCopy or miPaste is stored as selectAll, and the
        // last such item wins. Keep this in mind when adding items to the menu.
        for (QAction *item : menu->actions()) {
            const QString name = item->objectName();
            (name == u"miCut"_s            ? state.cut
                    : name == u"miCopy"_s  ? state.copy
                    : name == u"miPaste"_s ? state.paste
                                           : state.selectAll)
                = item->isEnabled();
        }
        menu->close();
    });
    // A QPlainTextEdit is a scroll area, and the mouse reaches its viewport rather than the widget
    // itself, so the event has to go there to take the path of a real right-click.
    QWidget *target = control;
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        target = memo->viewport();
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &event);
    return state;
}

} // namespace

// Stands outside the unnamed namespace because the macro specializes a template of Qt's own, which
// can't be done from inside another namespace.
Q_DECLARE_METATYPE(MenuState)

class TestWindowCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row;
    // renaming just one of the two breaks the pair.
    void useTodayButtonsFillTheirFields_data();
    void useTodayButtonsFillTheirFields();
    void useTodayReplacesAndCounts();
    void helpAndLinkOpenTheArticle();
    void dialogButtonsRunTheirDialogs();
    void copyPutsCrLfTextOnTheClipboard();
    void copyMessageStaysForOneInterval();
    void resetAllAsksFirst();
    void resetAllClearsEverything();
    void contextMenuFollowsTheSelection();
    void menuShortcutsActOnlyWhenEnabled();
    void selectAllKeys();
    void closeCheck_data();
    void closeCheck();
    void titleBarCloseAsksToo();
    void enterAndEscapePressClose_data();
    void enterAndEscapePressClose();
    void escapeClosesOnlyTheOpenListOrMenu();
};

void TestWindowCommands::useTodayButtonsFillTheirFields_data()
{
    // Each row names the button to click, the edit it must fill and the one line that must then
    // appear in the memo. The first two dates become name attributes, the last two http-equiv
    // attributes.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("line");
    QTest::newRow("expires") << u"btnExpiresToday"_s << u"txtExpires"_s
                             << u"<meta name=\"expires\" content=\"%1\">"_s.arg(today);
    QTest::newRow("revisit") << u"RzBitBtn2"_s << u"txtRevisit"_s
                             << u"<meta name=\"revisit\" content=\"%1\">"_s.arg(today);
    QTest::newRow("creation date") << u"RzBitBtn3"_s << u"txtCreationDate"_s
                                   << u"<meta http-equiv=\"date\" content=\"%1\">"_s.arg(today);
    QTest::newRow("last modified")
        << u"RzBitBtn4"_s << u"txtLastModified"_s
        << u"<meta http-equiv=\"last-modified\" content=\"%1\">"_s.arg(today);
}

void TestWindowCommands::useTodayButtonsFillTheirFields()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, line);
    Fixture f;
    auto *use = f.get<QPushButton>(button);
    // The click should land on a button that is on screen, so the sheet holding it is brought up
    // first.
    f.showSheetOf(use);
    QTest::mouseClick(use, Qt::LeftButton);
    QCOMPARE(f.edit(field)->text(), today);
    QCOMPARE(QApplication::focusWidget(), f.edit(field));
    // The date text is 29 characters long, so 41 left means a limit of 70 for each of the four
    // fields.
    QCOMPARE(f.counter(field)->text(), u"41 characters left"_s);
    // The button has moved the focus into the field, and a focused field hides its hint.
    QCOMPARE(f.edit(field)->placeholderText(), QString());
    QCOMPARE(f.memoText(), framed({line}));
}

void TestWindowCommands::useTodayReplacesAndCounts()
{
    Fixture f;
    // Gives the field earlier text, so that the comparison below also shows that the date replaces
    // it instead of being added to it.
    f.type(u"txtExpires"_s, u"soon"_s);
    // Just after midnight, one hour east of Greenwich: the day before in GMT.
    f.platform.now = QDateTime::fromString(u"2017-01-01T00:30:05.999+01:00", Qt::ISODate);
    f.window.UIButtonClick(6);
    // 00:30:05.999 at +01:00 is 23:30:05.999 GMT on the last day of the old year, so day, month
    // and year all change. The fraction is cut off, not rounded up to 06.
    QCOMPARE(f.edit(u"txtExpires"_s)->text(), u"Sat, 31 Dec 2016 23:30:05 GMT"_s);
}

void TestWindowCommands::helpAndLinkOpenTheArticle()
{
    Fixture f;
    QTest::mouseClick(f.get<QPushButton>(u"btnHelp"_s), Qt::LeftButton);
    QCOMPARE(f.platform.openedUrls.size(), 1);
    QCOMPARE(f.platform.openedUrls.last(), QUrl(help));

    // The introduction's link names the article without its final slash.
    auto *introduction = f.get<QLabel>(u"lblIntroduction"_s);
    const QString href = help.chopped(1);
    // The closing quote is part of the search, so the check fails if the link in the text still
    // ends with a slash.
    QVERIFY(introduction->text().contains(href + u"\""_s));
    // Raising the signal directly avoids having to find the link's position inside the label. The
    // address must be opened just as the link gives it, without the slash being put back.
    Q_EMIT introduction->linkActivated(href);
    QCOMPARE(f.platform.openedUrls.size(), 2);
    QCOMPARE(f.platform.openedUrls.last(), QUrl(href));
}

void TestWindowCommands::dialogButtonsRunTheirDialogs()
{
    Fixture f;
    // No file name is queued, so both dialogs count as cancelled. They are recorded in the order
    // of the clicks: Save at index 0, Open at index 1.
    QTest::mouseClick(f.get<QPushButton>(u"RzBitBtn6"_s), Qt::LeftButton);
    QTest::mouseClick(f.get<QPushButton>(u"RzBitBtn5"_s), Qt::LeftButton);
    QCOMPARE(f.platform.dialogs.size(), 2);
    const FileDialogState &save = f.platform.dialogs.at(0);
    QCOMPARE(save.mode, FileDialogState::Mode::Save);
    QCOMPARE(save.filter, u"Headwright Files (*.hdw)"_s);
    QCOMPARE(save.defaultExt, u"hdw"_s);
    QCOMPARE(save.fileName, u"Untitled.hdw"_s);
    QCOMPARE(save.initialDir, u"/opt/headwright/bin/"_s);
    const FileDialogState &open = f.platform.dialogs.at(1);
    QCOMPARE(open.mode, FileDialogState::Mode::OpenExisting);
    QCOMPARE(open.filter, u"Headwright Files (*.hdw)"_s);
    // Unlike Save, which proposes Untitled.hdw and adds an extension, Open starts with neither;
    // filter and folder are the same for both.
    QCOMPARE(open.defaultExt, QString());
    QCOMPARE(open.fileName, QString());
    QCOMPARE(open.initialDir, u"/opt/headwright/bin/"_s);
    QVERIFY(f.window.isVisible());
}

void TestWindowCommands::copyPutsCrLfTextOnTheClipboard()
{
    Fixture f;
    f.type(u"txtTitle"_s, u"Hi"_s);
    f.type(u"txtAuthor"_s, u"Me"_s);
    QTest::mouseClick(f.get<QPushButton>(u"btnCopy"_s), Qt::LeftButton);
    const QString block
        = framed({u"<title>Hi</title>"_s, u"<meta name=\"author\" content=\"Me\">"_s});
    QCOMPARE(f.platform.clipboard, block);

    // Hand edits are copied as they stand, still with CR LF line breaks.
    auto *memo = f.get<QPlainTextEdit>(u"memoOutput"_s);
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, u"<!-- mine -->"_s);
    // Shift+Left selects the last character typed. If copying took the selection instead of the
    // whole text, the clipboard would hold a single character.
    QTest::keyClick(memo, Qt::Key_Left, Qt::ShiftModifier); // a selection makes no difference
    f.window.CopyOutputToClipboard();
    // The generated block doesn't end in a line break of its own: the one Return pressed after it
    // accounts for the single CR LF before the comment.
    QCOMPARE(f.platform.clipboard, block + u"\r\n<!-- mine -->"_s);
    // Copying also moves the cursor to the start and drops the selection made above.
    QCOMPARE(memo->textCursor().position(), 0);
    QVERIFY(!memo->textCursor().hasSelection());
}

void TestWindowCommands::copyMessageStaysForOneInterval()
{
    Fixture f;
    f.type(u"txtTitle"_s, u"Hi"_s);
    auto *panel = f.get<QLabel>(u"pnlMessage"_s);
    auto *timer = f.get<QTimer>(u"timerClearMessage"_s);
    f.window.CopyOutputToClipboard();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->geometry(), QRect(273, 542, 353, 65));
    QCOMPARE(panel->text(), u"Meta Data copied to clipboard!"_s);
    QVERIFY(panel->font().bold());
    QCOMPARE(timer->interval(), 3000);
    QVERIFY(timer->isActive());

    // After 300 ms about 2700 of the 3000 ms remain. A restart by the second copy would lift the
    // remaining time back to about 3000, above the value stored here.
    QTest::qWait(300);
    const int left = timer->remainingTime();
    f.window.CopyOutputToClipboard();
    QVERIFY(timer->remainingTime() <= left); // not restarted

    // The limit is well above the interval of 3000 ms, so a slow machine doesn't fail the test.
    QTRY_VERIFY_WITH_TIMEOUT(panel->isHidden(), 5000);
    QVERIFY(!timer->isActive());
}

void TestWindowCommands::resetAllAsksFirst()
{
    Fixture f;
    f.type(u"txtTitle"_s, u"Hi"_s);
    // With No as the answer, the field and the memo must both come through unchanged, as the last
    // two comparisons check.
    f.platform.answers.enqueue(MessageAnswer::No);
    QTest::mouseClick(f.get<QPushButton>(u"RzBitBtn1"_s), Qt::LeftButton);
    QCOMPARE(f.platform.messages.size(), 1);
    const MessageRequest &question = f.platform.messages.first();
    QCOMPARE(question.caption, u"Reset All?"_s);
    QCOMPARE(question.text, u"Do you wish to reset all of the items?"_s);
    QCOMPARE(question.icon, MessageIcon::Question);
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(question.owner, nullptr);
    QCOMPARE(f.edit(u"txtTitle"_s)->text(), u"Hi"_s);
    QCOMPARE(f.memoText(), framed({u"<title>Hi</title>"_s}));
}

void TestWindowCommands::resetAllClearsEverything()
{
    ProjectFixture f;
    // With base values, which only the record holds.
    f.write(u"full.hdw"_s, Expected::fullProject(Stream().header("Named").int8("Tag", 7)));
    f.open(u"full.hdw"_s);
    QCOMPARE(f.projectName(), f.path(u"full.hdw"_s));
    // Puts text into the edits that have no hint, so that finding them empty after the reset
    // proves they were cleared and not merely never filled.
    for (const Expected::Edit &expected : Expected::edits) {
        if (expected.hint.isEmpty())
            f.edit(expected.name)->setProgramText(u"hidden"_s);
    }
    f.edit(u"txtDescription"_s)->setFocus();
    f.platform.answers.enqueue(MessageAnswer::Yes);
    f.window.ResetAll();

    // After a reset the memo is really empty, without even the frame that surrounds generated
    // lines, and with nothing to copy the Copy button is disabled.
    QCOMPARE(f.memoText(), QString());
    QVERIFY(!f.get<QPushButton>(u"btnCopy"_s)->isEnabled());
    QCOMPARE(f.projectName(), u"Untitled.hdw"_s);
    for (const Expected::Edit &expected : Expected::edits) {
        const FieldEdit *field = f.edit(expected.name);
        QCOMPARE(field->text(), QString());
        QCOMPARE(f.counter(expected.name)->text(), u"%1 characters left"_s.arg(expected.limit));
        // The description has the focus during this loop, so its hint can't be compared yet; the
        // lines after the loops do that.
        if (!field->hasFocus())
            QCOMPARE(field->placeholderText(), expected.hint);
    }
    for (const Expected::List &expected : Expected::lists)
        QCOMPARE(f.get<QComboBox>(expected.name)->currentIndex(), 0);
    // The field being edited keeps its hint hidden until the focus leaves it.
    QCOMPARE(f.edit(u"txtDescription"_s)->placeholderText(), QString());
    f.edit(u"txtTitle"_s)->setFocus();
    QCOMPARE(f.edit(u"txtDescription"_s)->placeholderText(), u"Describe your page here"_s);

    // The snapshot stays, so Close asks; and nothing of the opened file is saved again.
    f.platform.answers.enqueue(MessageAnswer::Yes);
    // The reset made the project untitled again, so answering Yes leads to a save dialog, which
    // takes this name.
    f.platform.chosenFiles.enqueue(f.path(u"next.hdw"_s));
    QVERIFY(f.window.close());
    QCOMPARE(f.lastMessage(), u"The project has been modified, would you like to save it?"_s);
    // The expected header is written without arguments, so the name "Named" and the Tag value 7
    // from the opened file must be gone, and no text of an edit may be saved.
    QCOMPARE(f.read(u"next.hdw"_s), Stream().header().combos().end().bytes());
}

void TestWindowCommands::contextMenuFollowsTheSelection()
{
    Fixture f;
    FieldEdit *title = f.edit(u"txtTitle"_s);
    // This flag alone decides whether Paste is enabled; the system clipboard isn't touched in this
    // test. Select All stays enabled even for an empty field.
    f.platform.clipboardHoldsText = false;
    QCOMPARE(openContextMenu(title), (MenuState {false, false, false, true}));
    QCOMPARE(f.window.focusWidget(), title); // the right-click focused it
    QCOMPARE(title->placeholderText(), QString());

    f.platform.clipboardHoldsText = true;
    QTest::keyClicks(title, u"Hello"_s);
    title->setSelection(0, 2);
    QCOMPARE(openContextMenu(title), (MenuState {true, true, true, true}));

    // Right-clicking another field moves the focus there.
    FieldEdit *author = f.edit(u"txtAuthor"_s);
    QCOMPARE(openContextMenu(author), (MenuState {false, false, true, true}));
    QCOMPARE(f.window.focusWidget(), author);

    auto *memo = f.get<QPlainTextEdit>(u"memoOutput"_s);
    // The memo holds the block generated from the title typed above, so there is text to select
    // and Cut and Copy become enabled.
    memo->selectAll();
    QCOMPARE(openContextMenu(memo), (MenuState {true, true, true, true}));
}

void TestWindowCommands::menuShortcutsActOnlyWhenEnabled()
{
    Fixture f;
    // A marker on the real clipboard: if Ctrl+C acted without a selection, this text could be
    // replaced. The flag on the next line is separate and just governs Paste.
    QApplication::clipboard()->setText(u"kept"_s);
    f.platform.clipboardHoldsText = true;
    f.type(u"txtTitle"_s, u"Hello"_s);
    FieldEdit *title = f.edit(u"txtTitle"_s);
    title->deselect();
    QTest::keyClick(title, Qt::Key_C, Qt::ControlModifier); // nothing selected
    QCOMPARE(QApplication::clipboard()->text(), u"kept"_s);

    // Selects "Hell" out of "Hello". Cutting it leaves "o", and the memo must follow the cut as it
    // follows typing.
    title->setSelection(0, 4);
    QTest::keyClick(title, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(title->text(), u"o"_s);
    QCOMPARE(QApplication::clipboard()->text(), u"Hell"_s);
    QCOMPARE(f.memoText(), framed({u"<title>o</title>"_s}));

    // Without text on the clipboard Paste is disabled, and so is its key.
    f.platform.clipboardHoldsText = false;
    // The real clipboard still holds "Hell" from the cut, so a paste carried out by the edit
    // itself, past the disabled menu item, would change the text.
    QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(title->text(), u"o"_s);
}

void TestWindowCommands::selectAllKeys()
{
    Fixture f;
    f.type(u"txtTitle"_s, u"Hello"_s);
    FieldEdit *title = f.edit(u"txtTitle"_s);
    title->deselect();
    QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(title->selectedText(), u"Hello"_s);

    // The selection is cleared again, or the result of Ctrl+A would make the check for
    // Ctrl+Shift+A pass by itself.
    title->deselect();
    QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(title->selectedText(), u"Hello"_s);

    auto *memo = f.get<QPlainTextEdit>(u"memoOutput"_s);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(memo->textCursor().hasSelection());

    // On a combo box the keys select nothing and change nothing.
    auto *box = f.get<QComboBox>(u"cboDistribution"_s);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box->currentIndex(), 0);
    // A QLineEdit drops its selection when the focus moves to another widget. Text selected here
    // would mean that the key pressed on the combo box had reached the title.
    QCOMPARE(title->selectedText(), QString());
}

void TestWindowCommands::closeCheck_data()
{
    // The answers column is queued on the platform, questions is the number of messages that must
    // appear, and closed tells whether the window must be gone afterwards.
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("closed");
    QTest::newRow("nothing changed") << false << QList<MessageAnswer> {} << 0 << true;
    QTest::newRow("No closes without saving")
        << true << QList<MessageAnswer> {MessageAnswer::No} << 1 << true;
    QTest::newRow("Cancel keeps the window")
        << true << QList<MessageAnswer> {MessageAnswer::Cancel} << 1 << false;
    // Only the answer is queued and no file name, which is how the platform is told to cancel the
    // save dialog. A cancelled save must also cancel the closing.
    QTest::newRow("Yes, then cancelling the save dialog, keeps the window")
        << true << QList<MessageAnswer> {MessageAnswer::Yes} << 1 << false;
}

void TestWindowCommands::closeCheck()
{
    QFETCH(bool, modified);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(int, questions);
    QFETCH(bool, closed);
    Fixture f;
    if (modified)
        f.type(u"txtTitle"_s, u"Hi"_s);
    for (MessageAnswer answer : answers)
        f.platform.answers.enqueue(answer);
    QTest::mouseClick(f.get<QPushButton>(u"btnClose"_s), Qt::LeftButton);
    QCOMPARE(f.platform.messages.size(), questions);
    // An unmodified project asks nothing, so there is no first message to look at in that row.
    if (questions) {
        const MessageRequest &question = f.platform.messages.first();
        QCOMPARE(question.caption, u"Save Changes?"_s);
        QCOMPARE(question.text, u"The project has been modified, would you like to save it?"_s);
        QCOMPARE(question.buttons, MessageButtons::YesNoCancel);
        QCOMPARE(question.owner, nullptr);
    }
    QCOMPARE(f.window.isVisible(), !closed);
}

void TestWindowCommands::titleBarCloseAsksToo()
{
    Fixture f;
    f.type(u"txtTitle"_s, u"Hi"_s);
    f.platform.answers.enqueue(MessageAnswer::Cancel);
    // QWidget::close() returns false when the window refuses the close event, here because of the
    // answer Cancel.
    QVERIFY(!f.window.close());
    QCOMPARE(f.platform.messages.size(), 1);
    QVERIFY(f.window.isVisible());

    f.platform.answers.enqueue(MessageAnswer::No);
    QVERIFY(f.window.close());
    // The count includes the question that was cancelled: a refused close doesn't stop the next
    // attempt from asking again.
    QCOMPARE(f.platform.messages.size(), 2);
}

void TestWindowCommands::enterAndEscapePressClose_data()
{
    QTest::addColumn<QString>("focus");
    // The key travels through the table as an int and is turned back into a Qt::Key when it is
    // pressed.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter on Close, right after start-up")
        << u"btnClose"_s << int(Qt::Key_Return) << true;
    QTest::newRow("Esc right after start-up") << u"btnClose"_s << int(Qt::Key_Escape) << true;
    QTest::newRow("Esc in an edit field") << u"txtTitle"_s << int(Qt::Key_Escape) << true;
    QTest::newRow("Esc on a closed list") << u"cboRobots"_s << int(Qt::Key_Escape) << true;
    QTest::newRow("Esc in the memo") << u"memoOutput"_s << int(Qt::Key_Escape) << true;
    QTest::newRow("Enter in an edit field presses nothing")
        << u"txtTitle"_s << int(Qt::Key_Return) << false;
}

void TestWindowCommands::enterAndEscapePressClose()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);
    Fixture f;
    auto *control = f.get<QWidget>(focus);
    control->setFocus();
    QTest::keyClick(control, Qt::Key(key));
    QCOMPARE(f.window.isVisible(), !closes);
    // Nothing was edited, so closing needs no question and the outcome depends on the key and the
    // focused control alone.
    QVERIFY(f.platform.messages.isEmpty());
}

void TestWindowCommands::escapeClosesOnlyTheOpenListOrMenu()
{
    Fixture f;
    // To the window, as the desktop sends keys: Qt finds the popup and the shortcuts.
    QWindow *desk = f.window.windowHandle();
    auto *list = f.get<QComboBox>(u"cboRobots"_s);
    list->setFocus();

    // The repeats of a key that is still held after closing a list do nothing.
    QTest::simulateEvent(list, true, Qt::Key_Escape, {}, {}, /*repeat=*/true);
    QVERIFY(f.window.isVisible());

    list->showPopup();
    QVERIFY(QApplication::activePopupWidget());
    // Moves the highlight in the open list. Escape must discard that move, which is why the index
    // is still 0 below.
    QTest::keyClick(desk, Qt::Key_Down);
    QTest::keyClick(desk, Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(f.window.isVisible());
    QCOMPARE(list->currentIndex(), 0);

    // popup() returns at once, unlike the right-click path in openContextMenu, so the menu can be
    // checked and closed without a timer.
    f.get<QMenu>(u"pumContext"_s)->popup(f.window.geometry().center());
    QVERIFY(QApplication::activePopupWidget());
    QTest::keyClick(desk, Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(f.window.isVisible());
}

QTEST_MAIN(TestWindowCommands)
#include "tst_windowcommands.moc"
