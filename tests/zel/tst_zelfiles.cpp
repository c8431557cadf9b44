/*
 * Tests how a program name is turned into a folder, and how opening a document turns into a
 * ShellExecute-style code and a message. Codes 0 to 32 are failures with a text; other values,
 * negative ones included, mean success. FakePlatform supplies the module names and the desktop's
 * answer, and records boxes and addresses. ShellOpen gives the code, ShowShellError shows it, and
 * OpenDocument is expected to join the two. The local-file rows rely on a file made by
 * initTestCase.
 */
#include "fakeplatform.h"
#include "zelfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <climits>

using namespace Qt::StringLiterals;

// Lets a PathStyle travel in a test data column, which stores its values by meta type; the macro
// has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(zel::PathStyle)

namespace {

// Expected for the codes between 0 and 32 that have no text of their own, such as 1 or 4.
const QString unknownError
    = u"An unknown error occurred when trying to load file in associated application."_s;

QString padded(const QString &start, qsizetype length)
{
    return start + QString(length - start.size(), u'a');
}

} // namespace

class TestZelFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the test functions and their data functions, so m_existing is
    // set when desktopAnswerBecomesCode_data puts it in its rows.
    void initTestCase();

    void folderRules_data();
    void folderRules();
    void appFolderFallsBackToTheExecutable_data();
    void appFolderFallsBackToTheExecutable();

    void nameLengthLimit_data();
    void nameLengthLimit();

    void errorTextOfEachCode_data();
    void errorTextOfEachCode();
    void successCodesShowNothing_data();
    void successCodesShowNothing();

    void urlSchemes_data();
    void urlSchemes();
    void desktopAnswerBecomesCode_data();
    void desktopAnswerBecomesCode();

private:
    QTemporaryDir m_dir;
    QString m_existing;
};

void TestZelFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_existing = m_dir.filePath(u"page.html"_s);
    QFile file(m_existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// part is the name up to and including its last separator; folder is the same, with a backslash
// added where a Windows part ends in a colon. An empty part stays empty: a separator there would
// turn "no folder" into the root.
void TestZelFiles::folderRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<zel::PathStyle>("style");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("folder");

    const zel::PathStyle win = zel::windowsPathStyle;
    const zel::PathStyle posix = zel::posixPathStyle;
    QTest::newRow("win full name")
        << u"C:\\Program Files\\Headwright\\Headwright.exe"_s << win
        << u"C:\\Program Files\\Headwright\\"_s << u"C:\\Program Files\\Headwright\\"_s;
    QTest::newRow("win drive colon") << u"C:Headwright.exe"_s << win << u"C:"_s << u"C:\\"_s;
    QTest::newRow("win drive alone") << u"C:"_s << win << u"C:"_s << u"C:\\"_s;
    QTest::newRow("win drive root") << u"C:\\"_s << win << u"C:\\"_s << u"C:\\"_s;
    // The colon comes after the last backslash and wins, so just the stream name is cut off and
    // the part ends in "file:".
    QTest::newRow("win colon after last backslash")
        << u"C:\\data\\file:stream"_s << win << u"C:\\data\\file:"_s << u"C:\\data\\file:\\"_s;
    QTest::newRow("win share") << u"\\\\server\\share\\hw.exe"_s << win << u"\\\\server\\share\\"_s
                               << u"\\\\server\\share\\"_s;
    QTest::newRow("win bare name") << u"Headwright.exe"_s << win << QString() << QString();
    // Under the Windows rules a slash does not end a folder, so this counts as a bare name.
    QTest::newRow("win slash is not a separator")
        << u"dir/Headwright.exe"_s << win << QString() << QString();
    QTest::newRow("win empty") << QString() << win << QString() << QString();

    QTest::newRow("posix full name") << u"/opt/headwright/bin/headwright"_s << posix
                                     << u"/opt/headwright/bin/"_s << u"/opt/headwright/bin/"_s;
    QTest::newRow("posix root") << u"/headwright"_s << posix << u"/"_s << u"/"_s;
    QTest::newRow("posix relative") << u"bin/headwright"_s << posix << u"bin/"_s << u"bin/"_s;
    QTest::newRow("posix colon is a name character")
        << u"/srv/a:b"_s << posix << u"/srv/"_s << u"/srv/"_s;
    QTest::newRow("posix backslash is a name character")
        << u"C:\\x\\headwright"_s << posix << QString() << QString();
    QTest::newRow("posix bare name") << u"headwright"_s << posix << QString() << QString();
    QTest::newRow("posix empty") << QString() << posix << QString() << QString();
}

void TestZelFiles::folderRules()
{
    QFETCH(QString, name);
    QFETCH(zel::PathStyle, style);
    QFETCH(QString, part);
    QFETCH(QString, folder);
    QCOMPARE(zel::folderPart(name, style), part);
    QCOMPARE(zel::folderText(name, style), folder);
}

// moduleFolder comes from the module name alone; appFolder takes the executable's folder when the
// module gives none.
void TestZelFiles::appFolderFallsBackToTheExecutable_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("exeName");
    QTest::addColumn<QString>("moduleFolder");
    QTest::addColumn<QString>("appFolder");

    QTest::newRow("module name") << u"/opt/hw/bin/headwright"_s << u"/elsewhere/headwright"_s
                                 << u"/opt/hw/bin/"_s << u"/opt/hw/bin/"_s;
    QTest::newRow("no module name")
        << QString() << u"/usr/bin/headwright"_s << QString() << u"/usr/bin/"_s;
    // A module name without a separator is treated like a missing one: what decides is the empty
    // folder, not an empty name.
    QTest::newRow("module name without folder")
        << u"headwright"_s << u"/usr/bin/headwright"_s << QString() << u"/usr/bin/"_s;
    QTest::newRow("neither has a folder") << QString() << u"headwright"_s << QString() << QString();
    // A folder of 302 characters comes back whole, so the length limit on names to open does not
    // apply here.
    QTest::newRow("long module name is not cut")
        << u"/"_s + QString(300, u'd') + u"/headwright"_s << u"/usr/bin/headwright"_s
        << u"/"_s + QString(300, u'd') + u"/"_s << u"/"_s + QString(300, u'd') + u"/"_s;
}

void TestZelFiles::appFolderFallsBackToTheExecutable()
{
    QFETCH(QString, module);
    QFETCH(QString, exeName);
    QFETCH(QString, moduleFolder);
    QFETCH(QString, appFolder);
    FakePlatform platform;
    platform.module = module;
    platform.exeName = exeName;
    QCOMPARE(GetModuleFolder(platform), moduleFolder);
    QCOMPARE(GetAppFolder(platform), appFolder);
    QVERIFY(platform.messages.isEmpty());
}

// The limit lies between 255 and 256 characters and holds for addresses and local paths alike.
void TestZelFiles::nameLengthLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");

    QTest::newRow("255 characters") << padded(u"https://example.com/"_s, 255) << false;
    QTest::newRow("256 characters") << padded(u"https://example.com/"_s, 256) << true;
    QTest::newRow("local path of 300") << padded(u"/tmp/"_s, 300) << true;
}

void TestZelFiles::nameLengthLimit()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);
    QWidget mainWindow;
    FakePlatform platform;
    platform.setApplicationTitle(u"Headwright"_s);
    platform.setMainWindow(&mainWindow);

    OpenDocument(platform, name, &mainWindow);

    if (!refused) {
        QCOMPARE(platform.openedUrls, QList<QUrl>({QUrl(name)}));
        QVERIFY(platform.messages.isEmpty());
        return;
    }
    // A name that is too long produces two boxes in this order: the information about the length,
    // then the warning for code 2. The desktop is not asked.
    QVERIFY(platform.openedUrls.isEmpty());
    QCOMPARE(platform.messages.size(), 2);
    const MessageRequest &info = platform.messages.at(0);
    QCOMPARE(info.caption, u"Information"_s);
    QCOMPARE(info.text,
        u"The path to the file is too long, please ensure the path is less than 255 characters."_s);
    QCOMPARE(info.icon, MessageIcon::Information);
    QCOMPARE(info.buttons, MessageButtons::Ok);
    const MessageRequest &warning = platform.messages.at(1);
    QCOMPARE(warning.text,
        u"Unable to execute file:\n\n"_s + name + u"\n\nThe specified file was not found."_s);
    QCOMPARE(warning.icon, MessageIcon::Warning);
    QCOMPARE(warning.caption, u"Headwright"_s);
    QCOMPARE(warning.owner, &mainWindow);

    platform.messages.clear();
    // The code behind the second box: a name over the limit counts as not found.
    QCOMPARE(ShellOpen(platform, name), 2);
}

void TestZelFiles::errorTextOfEachCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    // Has to match the name passed in errorTextOfEachCode, because the text for code 2 contains
    // it.
    const QString name = u"C:\\help\\page.html"_s;
    const std::pair<int, QString> known[] = {
        {0, u"The operating system is out of memory or resources."_s},
        {2, name + u"\n\nThe specified file was not found."_s},
        {3, u"The specified path was not found."_s},
        {5, u"The operating system denied access to the specified file."_s},
        {8, u"There was not enough memory to complete the operation."_s},
        {11, u"The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."_s},
        {26, u"A sharing violation occurred."_s},
        {27, u"The filename association is incomplete or invalid."_s},
        {28, u"The DDE transaction could not be completed because the request timed out."_s},
        {29, u"The DDE transaction failed."_s},
        {30,
            u"The DDE transaction could not be completed because other DDE transactions were "
            u"being processed."_s},
        {31, u"There is no application associated with the given filename extension."_s},
        {32, u"The specified dynamic-link library was not found."_s},
    };
    // Runs over the whole failure range, so that gaps in the table are checked too: code 4 keeps
    // the unknown-error text, code 5 gets its own.
    for (int code = 0; code <= 32; ++code) {
        QString text = unknownError;
        for (const auto &[knownCode, knownText] : known) {
            if (knownCode == code)
                text = knownText;
        }
        QTest::addRow("code %d", code) << code << text;
    }
}

void TestZelFiles::errorTextOfEachCode()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QWidget mainWindow;
    QWidget caller;
    FakePlatform platform;
    platform.setApplicationTitle(u"Headwright"_s);
    platform.setMainWindow(&mainWindow);

    ShowShellError(platform, code, u"C:\\help\\page.html"_s);

    QCOMPARE(platform.messages.size(), 1);
    const MessageRequest &box = platform.messages.constFirst();
    QCOMPARE(box.text, u"Unable to execute file:\n\n"_s + text);
    QVERIFY(!box.text.contains(u'\r'));
    QCOMPARE(box.caption, u"Headwright"_s);
    QCOMPARE(box.icon, MessageIcon::Warning);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    // ShowShellError is given no owner, so the box belongs to the platform's main window.
    QCOMPARE(box.owner, &mainWindow);
}

// 33 is the first success. Negative codes belong here because they count as if without sign: -1
// stands for 4294967295, far above 32.
void TestZelFiles::successCodesShowNothing_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("33") << 33;
    QTest::newRow("42") << 42;
    QTest::newRow("large") << INT_MAX;
    QTest::newRow("-1, large without sign") << -1;
    QTest::newRow("most negative") << INT_MIN;
}

void TestZelFiles::successCodesShowNothing()
{
    QFETCH(int, code);
    FakePlatform platform;
    ShowShellError(platform, code, u"page.html"_s);
    QVERIFY(platform.messages.isEmpty());
}

// A scheme starts with a letter, may go on with signs such as plus, dot and hyphen, and ends at
// the colon. One letter alone is taken for a Windows drive, so "c:/help/page.html" is a path.
void TestZelFiles::urlSchemes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scheme");

    QTest::newRow("https") << u"https://example.com/help"_s << true;
    QTest::newRow("mailto") << u"mailto:someone@example.com"_s << true;
    QTest::newRow("file") << u"file:///tmp/page.html"_s << true;
    QTest::newRow("scheme characters") << u"svn+ssh.x-y:host"_s << true;
    QTest::newRow("drive with backslash") << u"C:\\help\\page.html"_s << false;
    QTest::newRow("drive with slash") << u"c:/help/page.html"_s << false;
    QTest::newRow("absolute path") << u"/tmp/page.html"_s << false;
    QTest::newRow("relative path") << u"help/page.html"_s << false;
    QTest::newRow("starts with a digit") << u"1ab:x"_s << false;
    QTest::newRow("space before colon") << u"my file:x"_s << false;
    QTest::newRow("no colon") << u"example.com"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestZelFiles::urlSchemes()
{
    QFETCH(QString, text);
    QFETCH(bool, scheme);
    QCOMPARE(zel::hasUrlScheme(text), scheme);
}

// answer is what the fake desktop replies, code what ShellOpen should make of it: no application
// becomes 31, not found 2, access denied 5 and other failure 1. For success the rows hold
// shellSuccess, which the test reads as 33 or more.
void TestZelFiles::desktopAnswerBecomesCode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<OpenResult>("answer");
    QTest::addColumn<int>("code");
    QTest::addColumn<QUrl>("asked"); // empty: the desktop is not asked

    const QString missing = m_dir.filePath(u"missing.html"_s);
    const QUrl help(u"https://example.com/help"_s);
    QTest::newRow("address accepted")
        << help.toString() << OpenResult::Opened << zel::shellSuccess << help;
    QTest::newRow("address refused") << help.toString() << OpenResult::NoApplication << 31 << help;
    QTest::newRow("address not found") << help.toString() << OpenResult::NotFound << 2 << help;
    QTest::newRow("access denied") << help.toString() << OpenResult::AccessDenied << 5 << help;
    QTest::newRow("other failure") << help.toString() << OpenResult::Failed << 1 << help;
    QTest::newRow("mail address") << u"mailto:someone@example.com"_s << OpenResult::Opened
                                  << zel::shellSuccess << QUrl(u"mailto:someone@example.com"_s);
    QTest::newRow("local file accepted")
        << m_existing << OpenResult::Opened << zel::shellSuccess << QUrl::fromLocalFile(m_existing);
    QTest::newRow("local file refused")
        << m_existing << OpenResult::NoApplication << 31 << QUrl::fromLocalFile(m_existing);
    // The desktop would answer Opened, but a missing file is noticed beforehand and gives 2
    // without asking it.
    QTest::newRow("local file missing") << missing << OpenResult::Opened << 2 << QUrl();
    // Writing the path as a file address makes no difference to the check for existence.
    QTest::newRow("file address missing")
        << QUrl::fromLocalFile(missing).toString() << OpenResult::Opened << 2 << QUrl();
    // Resolved against the current folder, so the desktop receives the absolute address.
    QTest::newRow("relative local file")
        << QDir::current().relativeFilePath(m_existing) << OpenResult::Opened << zel::shellSuccess
        << QUrl::fromLocalFile(m_existing);
    QTest::newRow("empty name") << QString() << OpenResult::Opened << 2 << QUrl();
}

void TestZelFiles::desktopAnswerBecomesCode()
{
    QFETCH(QString, name);
    QFETCH(OpenResult, answer);
    QFETCH(int, code);
    QFETCH(QUrl, asked);
    FakePlatform platform;
    platform.openUrlResult = answer;

    const int result = ShellOpen(platform, name);
    // Values from 33 up mean success, so the exact number does not matter there; failure codes
    // must match exactly.
    if (code == zel::shellSuccess)
        QVERIFY(result >= 33);
    else
        QCOMPARE(result, code);
    QCOMPARE(platform.openedUrls, asked.isEmpty() ? QList<QUrl>() : QList<QUrl>({asked}));
    QVERIFY(platform.messages.isEmpty());

    // The whole opening reports what the shell part answered.
    platform.openedUrls.clear();
    // Runs the same name again through the full route, which must show one box for a failure and
    // none for success. The wording itself is left to errorTextOfEachCode.
    OpenDocument(platform, name, nullptr);
    if (code == zel::shellSuccess) {
        QVERIFY(platform.messages.isEmpty());
    } else {
        QCOMPARE(platform.messages.size(), 1);
        QCOMPARE(platform.messages.constFirst().text, zel::shellErrorMessage(code, name));
    }
}

// Creates a QApplication before the tests run, which the QWidget objects above need.
QTEST_MAIN(TestZelFiles)
#include "tst_zelfiles.moc"
