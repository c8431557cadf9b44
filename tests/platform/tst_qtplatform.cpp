/*
 * Runs QtPlatform against real Qt message boxes and file dialogs, against a shell script standing
 * in for xdg-open, and under several time zones. Boxes and dialogs block their caller, so a User
 * object has to exist before the call; its timer keeps firing inside their event loops and hands
 * out prepared replies in order. Environment changes are held by guards that undo them at the end
 * of the scope.
 */
#include "qtplatform.h"
#include "scratchfolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <ctime>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Would lose part of its text if shown as rich text, yet it is a valid file name. It holds no
// space, so it also survives the splitting of replies in the saving test.
const QString markup = u"<h1>big<!--.hdw"_s;
const QString projectFilter = u"Headwright Files (*.hdw)"_s;

// Sits at the real dialogs and boxes. Each one gets the next reply: a file name,
// the caption of a button, or "Esc", which is also the reply when none is left.
class User : public QObject {
public:
    explicit User(QStringList replies)
        : m_replies(std::move(replies))
    {
        startTimer(10);
    }

    QStringList boxTexts;
    QStringList filters;
    // Starts as true and can only turn false, so it also stays true when no box appears; the tests
    // check boxTexts beside it.
    bool sawOnlyPlainText = true;

protected:
    void timerEvent(QTimerEvent * /*event*/) override
    {
        QWidget *modal = QApplication::activeModalWidget();
        // While a reply is queued the timer keeps ticking, and without m_replying each tick would
        // queue another reply for the same box.
        if (!modal || m_replying)
            return;
        // Queued, so that this timer runs on when the reply opens another box.
        m_replying = true;
        QTimer::singleShot(0, this, [this, modal] { replyTo(modal); });
    }

private:
    void replyTo(QWidget *modal)
    {
        // Cleared before the reply is carried out, because a click or accept() below may open
        // another box and not return until that one is answered, which needs timerEvent to be
        // active again.
        m_replying = false;
        const QString reply = m_replies.isEmpty() ? u"Esc"_s : m_replies.takeFirst();
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box) {
            boxTexts << box->text();
            sawOnlyPlainText &= box->textFormat() == Qt::PlainText;
        }
        // Comes before the branches by type, since Escape works the same way on a box and on a
        // dialog.
        if (reply == u"Esc") {
            QTest::keyClick(modal, Qt::Key_Escape);
        } else if (box) {
            for (QAbstractButton *button : box->buttons()) {
                // The ampersand marks the shortcut letter in a caption: "&Yes" has to match the
                // reply "Yes".
                if (button->text().remove(u'&') == reply)
                    button->click();
            }
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            filters = dialog->nameFilters();
            // This is the object name of the input line in Qt's own file dialog; a native dialog
            // has no such child.
            auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            name->setText(reply);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own checks still run.
            static_cast<QDialog *>(dialog)->accept();
        }
    }

    QStringList m_replies;
    bool m_replying = false;
};

// Sets an environment variable until the returned guard dies.
auto withEnvironment(const char *name, const QByteArray &value)
{
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing. The guard relies on that to either unset it or put the old value back.
    const QByteArray before = qgetenv(name);
    qputenv(name, value);
    // Just the pointer to the name is kept, so the name has to outlive the guard, as a string
    // literal does.
    return qScopeGuard(
        [name, before] { before.isNull() ? qunsetenv(name) : qputenv(name, before); });
}

// Opens the address with a shell script, alone on the PATH, for xdg-open.
OpenResult openWith(const ScratchFolder &folder, const QByteArray &script, const QUrl &url)
{
    if (!script.isEmpty()) {
        // PATH is the scratch folder alone when the script starts, so cd "$PATH" enters that
        // folder, where the pid file is later written. The system folders are then put back so
        // that commands such as sleep are found.
        folder.write(
            u"xdg-open"_s, "#!/bin/sh\ncd \"$PATH\"; PATH=/bin:/usr/bin\n" + script + '\n');
        QFile::setPermissions(folder.path(u"xdg-open"_s), QFile::ReadOwner | QFile::ExeOwner);
    }
    // The guard needs a name: as a temporary it would restore PATH before openUrl runs.
    const auto path = withEnvironment("PATH", QFile::encodeName(folder.dir.path()));
    return QtPlatform().openUrl(url);
}

} // namespace

class TestQtPlatform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before the other tests, so no dialog reads or writes the settings of the user who runs
    // them.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path())); }

    void boxShowsPlainTextAndAnswers_data();
    void boxShowsPlainTextAndAnswers();
    void savingAsksOnceBeforeReplacing_data();
    void savingAsksOnceBeforeReplacing();
    void openingTakesOnlyFilesThatExist();
    void openerThatEndsGivesItsResult_data();
    void openerThatEndsGivesItsResult();
    void openerThatRunsOnIsLeftAlone();
    void clockIsRightInAnyZone_data();
    void clockIsRightInAnyZone();

private:
    QTemporaryDir m_config; // the file dialog stores its state
};

void TestQtPlatform::boxShowsPlainTextAndAnswers_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("OK") << MessageButtons::Ok << u"OK"_s << MessageAnswer::Ok;
    QTest::newRow("Yes") << MessageButtons::YesNo << u"Yes"_s << MessageAnswer::Yes;
    QTest::newRow("No") << MessageButtons::YesNoCancel << u"No"_s << MessageAnswer::No;
    // Without a Cancel button Escape counts as No; where Cancel exists, as in the next row, it
    // counts as Cancel.
    QTest::newRow("Esc is No") << MessageButtons::YesNo << u"Esc"_s << MessageAnswer::No;
    QTest::newRow("Esc is Cancel")
        << MessageButtons::YesNoCancel << u"Esc"_s << MessageAnswer::Cancel;
}

void TestQtPlatform::boxShowsPlainTextAndAnswers()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(QString, reply);
    QFETCH(MessageAnswer, answer);
    User user({reply});
    QCOMPARE(
        QtPlatform().showMessage({.caption = u"Caption"_s, .text = markup, .buttons = buttons}),
        answer);
    QCOMPARE(user.boxTexts, QStringList {markup});
    QVERIFY(user.sawOnlyPlainText);
}

void TestQtPlatform::savingAsksOnceBeforeReplacing_data()
{
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<QString>("askedAbout"); // empty: no question
    QTest::addColumn<QString>("chosen"); // empty: cancelled
    QTest::addColumn<bool>("portal");

    const auto row = [](const char *tag, const QString &replies, const QString &askedAbout,
                         const QString &chosen, bool portal = false) {
        // Replies are separated by spaces: "site No new" types site, answers No, then types new in
        // the dialog that comes back.
        QTest::newRow(tag) << replies.split(u' ') << askedAbout << chosen << portal;
    };
    const QString site = u"site.hdw"_s;
    row("new name gets the extension", u"new"_s, {}, u"new.hdw"_s);
    row("another extension stays", u"new.txt"_s, {}, u"new.txt"_s);
    row("existing, typed in full", u"site.hdw Yes"_s, site, site);
    row("existing once it has the extension", u"site Yes"_s, site, site);
    // The file notes exists, but the name saved is notes.hdw, which doesn't, so nothing is asked.
    // In the row above, site becomes site.hdw, which does exist.
    row("existing only without the extension", u"notes"_s, {}, u"notes.hdw"_s);
    row("No leads back to the dialog", u"site No new"_s, site, u"new.hdw"_s);
    // The first Escape answers the question and leads back to the dialog; the second cancels the
    // dialog itself.
    row("Esc, then Cancel", u"site Esc Esc"_s, site, {});
    row("name that looks like markup", markup + u" Yes"_s, markup, markup);
    row("dialog that asks by itself, typed in full", u"site.hdw Yes"_s, site, site, true);
    row("dialog that asks by itself, no extension", u"site Yes"_s, site, site, true);
}

void TestQtPlatform::savingAsksOnceBeforeReplacing()
{
    QFETCH(QStringList, replies);
    QFETCH(QString, askedAbout);
    QFETCH(QString, chosen);
    QFETCH(bool, portal);
    // The variable is set in both cases, so a theme from the environment of the test run can't
    // change the result.
    const auto theme = withEnvironment("QT_QPA_PLATFORMTHEME", portal ? "xdgdesktopportal" : "");
    const ScratchFolder folder;
    for (const QString &name : {u"site.hdw"_s, u"notes"_s, markup})
        folder.write(name, "old");
    FileDialogState dialog {.mode = FileDialogState::Mode::Save,
        .filter = projectFilter,
        .defaultExt = u"hdw"_s,
        .initialDir = folder.dir.path(),
        .fileName = u"Untitled.hdw"_s};

    User user(replies);
    QCOMPARE(QtPlatform().runFileDialog(nullptr, dialog), !chosen.isEmpty());
    // A cancelled dialog must leave the proposed name untouched.
    QCOMPARE(dialog.fileName, chosen.isEmpty() ? u"Untitled.hdw"_s : folder.path(chosen));
    QCOMPARE(user.boxTexts.size(), askedAbout.isEmpty() ? 0 : 1);
    // value(0) is an empty string when no box appeared, and every text starts with an empty
    // askedAbout, so rows without a question pass here.
    QVERIFY(user.boxTexts.value(0).startsWith(askedAbout));
    QVERIFY(user.sawOnlyPlainText);
}

void TestQtPlatform::openingTakesOnlyFilesThatExist()
{
    const ScratchFolder folder;
    folder.write(u"site.hdw"_s, "old");
    FileDialogState dialog;
    dialog.filter = projectFilter;
    dialog.initialDir = folder.dir.path();

    // The first name doesn't exist in the folder, so the dialog shows a box, OK dismisses it, and
    // the dialog, still open, takes the second name.
    User user({markup, u"OK"_s, u"site.hdw"_s});
    QVERIFY(QtPlatform().runFileDialog(nullptr, dialog));
    QCOMPARE(dialog.fileName, folder.path(u"site.hdw"_s));
    QCOMPARE(user.filters, QStringList {projectFilter});
    QCOMPARE(user.boxTexts.size(), 1); // the dialog's own "File not found"
    QVERIFY(user.sawOnlyPlainText);
}

void TestQtPlatform::openerThatEndsGivesItsResult_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<OpenResult>("result");
    QTest::newRow("gets the address as its one argument")
        << R"sh([ $# = 1 ] && [ "$1" = "https://example.com/a%20b?c=\$(d)&e;'f" ])sh"_ba
        << OpenResult::Opened;
    QTest::newRow("no such file") << "exit 2"_ba << OpenResult::NotFound;
    QTest::newRow("no browser") << "exit 3"_ba << OpenResult::NoApplication;
    QTest::newRow("browser fails") << "exit 4"_ba << OpenResult::Failed;
    QTest::newRow("no permission") << "exit 5"_ba << OpenResult::AccessDenied;
    // The script kills itself, so it ends by a signal and leaves no exit code to translate.
    QTest::newRow("crash") << "kill -KILL $$"_ba << OpenResult::Failed;
    QTest::newRow("no opener") << QByteArray() << OpenResult::NoApplication;
}

void TestQtPlatform::openerThatEndsGivesItsResult()
{
    QFETCH(QByteArray, script);
    QFETCH(OpenResult, result);
    QCOMPARE(
        openWith(ScratchFolder(), script, QUrl(u"https://example.com/a b?c=$(d)&e;'f"_s)), result);
}

void TestQtPlatform::openerThatRunsOnIsLeftAlone()
{
    const ScratchFolder folder;
    // exec replaces the shell with sleep under the same process id, so the id in the file is that
    // of the process that runs on.
    QCOMPARE(openWith(folder, "echo $$ >pid; exec sleep 60", QUrl(u"https://example.com"_s)),
        OpenResult::Opened);
    // openUrl may return before the script has written its id, so the file is polled.
    QTRY_VERIFY(!folder.read(u"pid"_s).isEmpty());
    const pid_t opener = folder.read(u"pid"_s).trimmed().toInt();
    QVERIFY(opener > 0);

    // The platform is gone and the opener lives, in a session of its own.
    QCOMPARE(getsid(opener), opener);
    QCOMPARE(kill(opener, SIGTERM), 0);
    // Signal 0 only tests whether the process exists. A zombie would still be found and give 0, so
    // -1 means it has also been reaped.
    QTRY_COMPARE(kill(opener, 0), -1); // and it leaves no zombie
}

void TestQtPlatform::clockIsRightInAnyZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    // In this notation the sign counts westward: UTC+5 is five hours behind UTC, although the name
    // looks like UTC itself. The leading colon introduces a zone file.
    for (const char *zone : {"UTC+5", "GMT+2", ":/usr/share/zoneinfo/Asia/Tokyo"})
        QTest::newRow(zone) << QByteArray(zone);
}

void TestQtPlatform::clockIsRightInAnyZone()
{
    QFETCH(QByteArray, zone);
    const auto tz = withEnvironment("TZ", zone);
    // Makes the C library read the changed TZ at once.
    tzset();
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const qint64 now = QtPlatform().currentTime().toSecsSinceEpoch();
    // The platform's time must lie between two readings of the clock, so an offset applied by
    // mistake, such as 32400 seconds for Tokyo, falls outside.
    QVERIFY(before <= now && now <= QDateTime::currentSecsSinceEpoch());
}

QTEST_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
