/*
 * Checks how project files are written to and read from a real scratch folder. A write that fails
 * has to report an error and leave the earlier file as it was. Each test builds its own
 * ScratchFolder, gets settings of a chosen size from withAuthorOf and receives failures as text
 * through errorOf. The size tests share one bound, 256 * 1024 bytes.
 */
#include "filesizelimit.h"
#include "projectfile.h"
#include "scratchfolder.h"
#include "settingsfixtures.h"

#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

THeadwrightSettings withAuthorOf(qsizetype length)
{
    THeadwrightSettings settings;
    settings.PageTitle = u"Hi"_s;
    settings.Author = ascii(length);
    return settings;
}

// The message of the error that the action throws; empty when it throws none.
template<typename Action> QString errorOf(Action action)
{
    // Only ProjectFileError is turned into text; any other exception passes through to the caller.
    try {
        action();
    } catch (const ProjectFileError &error) {
        return error.message();
    }
    return {};
}

} // namespace

class TestProjectFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusedWriteKeepsTheOldFile_data();
    void refusedWriteKeepsTheOldFile();
    void onlyPlainFilesAreReplaced();
    void fileThatCannotBeOpenedIsReported();
    void largestProjectIsSavedAndRead();
    void valuePastTheBoundIsNotRead();
};

void TestProjectFile::refusedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<int>("textLength");
    QTest::addColumn<int>("room");
    QTest::newRow("no room at all") << 70 << 0;
    QTest::newRow("room for a part") << 70 << 40;
    QTest::newRow("more than Qt buffers") << 100'000 << 50'000;
}

void TestProjectFile::refusedWriteKeepsTheOldFile()
{
    QFETCH(int, textLength);
    QFETCH(int, room);
    const ScratchFolder folder;
    const QByteArray old = writeSettings(fullRecord());
    folder.write(u"p.hdw"_s, old);

    // One name exists and the other does not, so the refused write is tried both as a replacement
    // and as a first save. The file list below shows that neither leaves anything extra behind.
    for (const QString &name : {u"p.hdw"_s, u"new.hdw"_s}) {
        const QString error = errorOf([&] {
            // The limit object ends with the lambda, even when the write throws, so it is gone
            // before the folder is read.
            const FileSizeLimit limit(room);
            writeProjectFile(folder.path(name), withAuthorOf(textLength));
        });
        QCOMPARE(error, u"Stream write error"_s);
    }
    QCOMPARE(folder.read(u"p.hdw"_s), old);
    QCOMPARE(folder.files(), QStringList {u"p.hdw"_s});
}

void TestProjectFile::onlyPlainFilesAreReplaced()
{
    const ScratchFolder folder;
    const QString pipe = folder.path(u"pipe.hdw"_s);
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(errorOf([&] { writeProjectFile(pipe, {}); }), u"Cannot create file "_s + pipe);
    QVERIFY(!QFileInfo(pipe).isFile());
}

void TestProjectFile::fileThatCannotBeOpenedIsReported()
{
    const ScratchFolder folder;
    const QString path = folder.dir.path(); // not even root opens a folder as a file
    QCOMPARE(errorOf([&] { readProjectFile(path); }), u"Cannot open file "_s + path);
}

void TestProjectFile::largestProjectIsSavedAndRead()
{
    const ScratchFolder folder;
    const QString path = folder.path(u"p.hdw"_s);
    // The size of everything but the author text, so that longest + overhead comes to exactly
    // 262144 bytes. This counts one byte for each author character.
    const qsizetype overhead = writeSettings(withAuthorOf(1000)).size() - 1000;
    const qsizetype longest = 256 * 1024 - overhead;
    writeProjectFile(path, withAuthorOf(longest));

    // One byte more could not be read back, so it must not replace the file.
    QVERIFY(
        errorOf([&] { writeProjectFile(path, withAuthorOf(longest + 1)); }).contains(u"too large"));

    const ProjectFileContents contents = readProjectFile(path);
    QVERIFY(contents.complete);
    QVERIFY(contents.settings == withAuthorOf(longest));
}

void TestProjectFile::valuePastTheBoundIsNotRead()
{
    const ScratchFolder folder;
    folder.write(u"p.hdw"_s, writeSettings(withAuthorOf(256 * 1024)));
    const ProjectFileContents contents = readProjectFile(folder.path(u"p.hdw"_s));
    QVERIFY(!contents.complete);
    // The author alone fills the bound and comes back empty, while the title "Hi" is still read.
    QVERIFY(contents.settings == withAuthorOf(0));
}

QTEST_APPLESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
