/*
 * Tests saving and opening of project files through the window, with dialogs and messages answered
 * from queues that the tests fill. Stream builds expected and damaged bytes by hand, so the format
 * is checked without the program's own writer. ProjectFixture adds a temporary folder and turns a
 * file name into a queued dialog answer plus a button click. Answers must be queued before the
 * action that asks for them. The tests then compare file bytes, fields, messages and
 * savedOutput(), which holds the memo text as of the last successful save or open.
 */
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

// A project file's bytes, built entry by entry.
class Stream {
public:
    Stream()
    {
        // The header is TPF0, the class name with its length byte, and an empty name as a lone
        // zero byte: 4 + 20 + 1 = 25 bytes.
        m_bytes = QByteArray("TPF0") + shortString("THeadwrightSettings") + shortString("");
    }
    // A text entry is the name, type byte 06 and the value with its length byte. PageTitle with Hi
    // takes 10 + 1 + 3 = 14 bytes.
    Stream &text(const QByteArray &name, const QByteArray &value)
    {
        m_bytes += shortString(name) + '\x06' + shortString(value);
        return *this;
    }
    // Type byte 02 is followed by one signed byte, so a value must lie in -128 to 127.
    Stream &integer(const QByteArray &name, qint8 value)
    {
        m_bytes += shortString(name) + '\x02' + char(value);
        return *this;
    }
    Stream &raw(const QByteArray &bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    // Two zero bytes close the stream. The result is a copy and m_bytes stays open; cut() gives
    // the same bytes without the close, as in a file that breaks off.
    QByteArray end() const { return m_bytes + QByteArray(2, '\0'); }
    QByteArray cut() const { return m_bytes; }

    // One byte holds the length, so a text may have at most 255 bytes. It counts bytes, not
    // characters.
    static QByteArray shortString(const QByteArray &text) { return char(text.size()) + text; }

private:
    QByteArray m_bytes;
};

// The choice entries that a save writes even for an empty project, each with type byte 02 and
// index 0. They follow the texts and take 15 + 9 + 11 + 11 + 8 = 54 bytes. The _ba literals keep
// their zero bytes because the length comes from the literal, not from a terminator.
QByteArray ComboEntries()
{
    return Stream::shortString("Distribution") + "\x02\x00"_ba + Stream::shortString("Robots")
        + "\x02\x00"_ba + Stream::shortString("Viewport") + "\x02\x00"_ba
        + Stream::shortString("IECompat") + "\x02\x00"_ba + Stream::shortString("Cache")
        + "\x02\x00"_ba;
}

// A save file whose every write fails, as on a full disk.
class RefusingSaveFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;

protected:
    // Opening the file still works, so the failure comes later than the one reported as Cannot
    // create file. The base class is not called and records no error; the failure shows in the
    // result of write().
    qint64 writeData(const char *, qint64) override { return -1; }
};

struct ProjectFixture : Fixture {
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened reads as empty. The expected bytes of a saved project are never
    // empty, so a missing file fails the comparison.
    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The click shows the dialog and runs the whole save before it returns, so the path has to be
    // queued first. Button 11 saves and button 10 opens.
    void save(const QString &name)
    {
        platform.chosenFiles.enqueue(path(name));
        window.UIButtonClick(11);
    }
    void open(const QString &name)
    {
        platform.chosenFiles.enqueue(path(name));
        window.UIButtonClick(10);
    }
    QString lastMessage() const
    {
        return platform.messages.isEmpty() ? QString() : platform.messages.last().text;
    }
};

} // namespace

class TestProjectFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savedBytes_data();
    void savedBytes();
    void saveThenOpenRestoresEveryField();
    void saveFailures_data();
    void saveFailures();
    void failedWriteKeepsTheOldFile();
    void openMissingFile();
    void openDamagedFiles_data();
    void openDamagedFiles();
    void openReplacesWithoutAsking();
    void openedTextIsNotCutToTheLimit();
    void unknownItemIndexClearsTheChoice();
    void dialogsRememberTheirFiles();
    void closeCheckSavesOnYes();
};

void TestProjectFiles::savedBytes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // 25 header bytes, 54 for the choices and 2 to close make 81. Empty texts get no entry.
    QTest::newRow("empty project, 81 bytes")
        << QString() << QString() << Stream().raw(ComboEntries()).end();
    QTest::newRow("title Hi, 95 bytes")
        << u"txtTitle"_s << u"Hi"_s << Stream().text("PageTitle", "Hi").raw(ComboEntries()).end();
    QTest::newRow("a text equal to its hint is kept")
        << u"txtOwner"_s << u"Website Owner"_s
        << Stream().text("SiteOwner", "Website Owner").raw(ComboEntries()).end();
}

void TestProjectFiles::savedBytes()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    ProjectFixture f;
    if (!field.isEmpty())
        f.type(field, text);
    f.save(u"p.hdw"_s);
    QCOMPARE(f.read(u"p.hdw"_s), bytes);
    QCOMPARE(f.window.savedOutput(), f.window.memoText());
    QCOMPARE(f.window.projectFile(), u"Untitled.hdw"_s); // saving keeps the name
    // Saving again unchanged gives the same bytes.
    f.save(u"p.hdw"_s);
    QCOMPARE(f.read(u"p.hdw"_s), bytes);
    QVERIFY(f.platform.messages.isEmpty());
}

void TestProjectFiles::saveThenOpenRestoresEveryField()
{
    ProjectFixture f;
    f.type(u"txtTitle"_s, u"Zo"_s);
    f.edit(u"txtTitle"_s)->insert(u"ë & Friends"_s); // as typed through an input method
    // 256 characters fill this field exactly, which gives the 0 characters left and the warning
    // look below.
    f.type(u"txtKeywords"_s, QString(256, u'k'));
    f.type(u"txtCreationDate"_s, u"Tue, 02 Feb 2016 09:00:00 GMT"_s);
    f.type(u"txtRefresh"_s, u"30"_s);
    f.pick(u"cboViewport"_s, 4);
    f.pick(u"cboNoCache"_s, 3);
    const QString block = f.window.memoText();
    f.save(u"garden.hdw"_s);

    // ResetAll asks first. The queued Yes lets it clear the fields, so that the values checked
    // below can come from the file alone.
    f.platform.answers.enqueue(MessageAnswer::Yes);
    f.window.ResetAll();
    QCOMPARE(f.window.memoText(), QString());

    f.open(u"garden.hdw"_s);
    QCOMPARE(f.edit(u"txtTitle"_s)->text(), u"Zoë & Friends"_s);
    QCOMPARE(f.edit(u"txtKeywords"_s)->text(), QString(256, u'k'));
    QCOMPARE(f.counter(u"txtKeywords"_s)->text(), u"0 characters left"_s);
    QVERIFY(IsWarningLook(f.counter(u"txtKeywords"_s)));
    // Zoë & Friends has 13 characters, and 70 - 13 = 57. An empty field shows its full limit, as
    // txtAuthor does with 70.
    QCOMPARE(f.counter(u"txtTitle"_s)->text(), u"57 characters left"_s);
    QCOMPARE(f.counter(u"txtAuthor"_s)->text(), u"70 characters left"_s);
    QCOMPARE(f.edit(u"txtAuthor"_s)->placeholderText(), u"Page content author"_s);
    QCOMPARE(f.get<QComboBox>(u"cboViewport"_s)->currentIndex(), 4);
    QCOMPARE(f.get<QComboBox>(u"cboNoCache"_s)->currentIndex(), 3);
    QCOMPARE(f.window.memoText(), block);
    QCOMPARE(f.window.savedOutput(), block);
    QCOMPARE(f.window.projectFile(), f.path(u"garden.hdw"_s));
    QVERIFY(f.platform.messages.size() == 1); // the Reset question only
    // Nothing changed since the open: Close asks nothing.
    QVERIFY(f.window.CanCloseProject());
}

void TestProjectFiles::saveFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("folder that does not exist") << u"missing/p.hdw"_s;
    QTest::newRow("path that names a folder") << u"folder"_s;
}

void TestProjectFiles::saveFailures()
{
    QFETCH(QString, name);
    ProjectFixture f;
    QVERIFY(QDir(f.dir.path()).mkdir(u"folder"_s));
    f.type(u"txtTitle"_s, u"Hi"_s);
    f.save(name);
    QCOMPARE(f.platform.messages.size(), 1);
    const MessageRequest &error = f.platform.messages.first();
    QCOMPARE(error.text, u"Cannot create file %1."_s.arg(f.path(name)));
    QCOMPARE(error.caption, u"Headwright"_s);
    QCOMPARE(error.icon, MessageIcon::Error);
    QCOMPARE(f.window.savedOutput(), QString());
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList());
    // The close check still sees unsaved work.
    f.platform.answers.enqueue(MessageAnswer::Cancel);
    QVERIFY(!f.window.CanCloseProject());
}

void TestProjectFiles::failedWriteKeepsTheOldFile()
{
    ProjectFixture f;
    const QByteArray old = Stream().text("PageTitle", "Old").raw(ComboEntries()).end();
    f.write(u"p.hdw"_s, old);
    // The window gets its save file from this factory, so the replacement has to be set before the
    // save.
    f.window.setSaveFileFactory(
        [](const QString &path) { return std::make_unique<RefusingSaveFile>(path); });
    f.type(u"txtTitle"_s, u"New"_s);
    f.save(u"p.hdw"_s);
    QCOMPARE(f.lastMessage(), u"Stream write error."_s);
    QCOMPARE(f.read(u"p.hdw"_s), old);
    // QDir::Hidden also lists dot files, so a temporary file left behind under such a name would
    // show up.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {u"p.hdw"_s});
    QCOMPARE(f.window.savedOutput(), QString());
    // The Yes of the close check meets the same failure and keeps the window open.
    f.platform.answers.enqueue(MessageAnswer::Yes);
    f.platform.chosenFiles.enqueue(f.path(u"p.hdw"_s));
    QVERIFY(!f.window.close());
    QVERIFY(f.window.isVisible());
}

void TestProjectFiles::openMissingFile()
{
    ProjectFixture f;
    f.type(u"txtTitle"_s, u"Kept"_s);
    const QString block = f.window.memoText();
    f.open(u"nothing.hdw"_s);
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.lastMessage(), u"File Not Found: "_s + f.path(u"nothing.hdw"_s));
    QCOMPARE(f.platform.messages.first().icon, MessageIcon::None);
    QCOMPARE(f.edit(u"txtTitle"_s)->text(), u"Kept"_s);
    QCOMPARE(f.window.memoText(), block);
    QCOMPARE(f.window.projectFile(), u"Untitled.hdw"_s);
    QCOMPARE(f.window.savedOutput(), QString());
}

void TestProjectFiles::openDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields"); // name, text pairs expected after opening
    QTest::addColumn<bool>("warned");

    const QByteArray three
        = Stream().text("PageTitle", "T").text("Description", "D").text("PageAbstract", "A").cut();
    QTest::newRow("complete file")
        << Stream().text("Author", "Ann").end() << QStringList {u"txtAuthor"_s, u"Ann"_s} << false;
    QTest::newRow("names in other letter case")
        << Stream().text("author", "Ann").text("PAGETITLE", "T").end()
        << QStringList {u"txtAuthor"_s, u"Ann"_s, u"txtTitle"_s, u"T"_s} << false;
    // The type byte is followed by a four-byte length, lowest byte first, here 2. C3 opens a
    // two-byte character, but 28 cannot continue it. The bounds of the entry are intact, so no
    // warning is due.
    QTest::newRow("malformed UTF-8 reads as empty, without a fault")
        << Stream().raw(Stream::shortString("Author") + "\x14\x02\x00\x00\x00\xC3\x28"_ba).end()
        << QStringList {u"txtAuthor"_s, QString()} << false;
    QTest::newRow("empty file") << QByteArray() << QStringList {u"txtTitle"_s, QString()} << true;
    QTest::newRow("foreign file") << "<html></html>"_ba << QStringList {u"txtTitle"_s, QString()}
                                  << true;
    // The length says 5 but two bytes follow. The literal is split because a and b would otherwise
    // be read as further hex digits of the escape before them.
    QTest::newRow("cut off in the fourth entry")
        << three + Stream::shortString("Keywords")
            + "\x06\x05"
              "ab"_ba
        << QStringList {u"txtTitle"_s, u"T"_s, u"txtDescription"_s, u"D"_s, u"txtAbstract"_s,
               u"A"_s, u"txtKeywords"_s, QString()}
        << true;
    // Reading ends at the first faulty entry: Author, before it, is kept, while Designer stays
    // empty although its own entry is well formed.
    QTest::newRow("integer where a text belongs")
        << Stream().text("Author", "Ann").integer("PageTitle", 3).text("Designer", "D").end()
        << QStringList {u"txtAuthor"_s, u"Ann"_s, u"txtTitle"_s, QString(), u"txtDesigner"_s,
               QString()}
        << true;
    QTest::newRow("unknown property")
        << Stream().text("Author", "Ann").text("Rating", "5").text("Designer", "D").end()
        << QStringList {u"txtAuthor"_s, u"Ann"_s, u"txtDesigner"_s, QString()} << true;
    // The length FF FF 00 00 means 65535 bytes, lowest byte first, but a single x follows.
    QTest::newRow("length past the end")
        << Stream()
               .text("Author", "Ann")
               .raw(Stream::shortString("Designer") + "\x0C\xFF\xFF\x00\x00x"_ba)
               .cut()
        << QStringList {u"txtAuthor"_s, u"Ann"_s, u"txtDesigner"_s, QString()} << true;
}

void TestProjectFiles::openDamagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QFETCH(bool, warned);
    ProjectFixture f;
    // None of the files has an entry for this field, so it must be empty afterwards, even when the
    // reading breaks off early.
    f.type(u"txtCopyright"_s, u"replaced by the open"_s);
    f.write(u"p.hdw"_s, bytes);
    f.open(u"p.hdw"_s);

    for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
        QCOMPARE(f.edit(fields.at(i))->text(), fields.at(i + 1));
    QCOMPARE(f.edit(u"txtCopyright"_s)->text(), QString());
    QCOMPARE(f.window.projectFile(), f.path(u"p.hdw"_s));
    // What could be read counts as the saved state, even after a warning.
    QCOMPARE(f.window.savedOutput(), f.window.memoText());
    QCOMPARE(f.platform.messages.size(), warned ? 1 : 0);
    if (warned) {
        const MessageRequest &warning = f.platform.messages.first();
        QCOMPARE(warning.icon, MessageIcon::Warning);
        QCOMPARE(warning.caption, u"Headwright"_s);
        QVERIFY(warning.text.contains(u"could not be read completely"_s));
        QVERIFY(warning.text.contains(f.path(u"p.hdw"_s)));
    }
}

void TestProjectFiles::openReplacesWithoutAsking()
{
    ProjectFixture f;
    f.write(u"a.hdw"_s, Stream().text("Description", "X").end());
    f.write(u"b.hdw"_s, Stream().text("Author", "B").end());
    f.open(u"a.hdw"_s);
    QCOMPARE(f.edit(u"txtDescription"_s)->text(), u"X"_s);
    // b.hdw has neither title nor description, so both must go, the unsaved title without a
    // question.
    f.type(u"txtTitle"_s, u"unsaved"_s);
    f.open(u"b.hdw"_s);
    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(f.edit(u"txtDescription"_s)->text(), QString());
    QCOMPARE(f.edit(u"txtDescription"_s)->placeholderText(), u"Describe your page here"_s);
    QCOMPARE(f.edit(u"txtTitle"_s)->text(), QString());
    QCOMPARE(f.window.memoText(), Framed({u"<meta name=\"author\" content=\"B\">"_s}));
}

void TestProjectFiles::openedTextIsNotCutToTheLimit()
{
    ProjectFixture f;
    const QByteArray title(75, 't');
    f.write(u"p.hdw"_s, Stream().text("PageTitle", title).text("Refresh", "12345678901234").end());
    f.open(u"p.hdw"_s);
    FieldEdit *field = f.edit(u"txtTitle"_s);
    QCOMPARE(field->text(), QString::fromLatin1(title));
    QCOMPARE(f.counter(u"txtTitle"_s)->text(), u"-5 characters left"_s);
    QVERIFY(IsNormalLook(f.counter(u"txtTitle"_s)));
    QCOMPARE(f.edit(u"txtRefresh"_s)->text(), u"12345678901234"_s);
    QCOMPARE(f.window.memoText(),
        Framed({u"<title>"_s + QString::fromLatin1(title) + u"</title>"_s,
            u"<meta http-equiv=\"refresh\" content=\"12345678901234\">"_s}));

    field->setFocus();
    // Puts the cursor at the end with nothing selected, so X could only be added and not replace a
    // part of the text.
    field->end(false);
    QTest::keyClick(field, Qt::Key_X);
    QCOMPARE(field->text().size(), 75);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(f.counter(u"txtTitle"_s)->text(), u"-4 characters left"_s);
}

void TestProjectFiles::unknownItemIndexClearsTheChoice()
{
    ProjectFixture f;
    // 9 names no item in the Viewport list. That choice becomes empty, and the reading goes on, as
    // Robots with 2 shows.
    f.write(u"p.hdw"_s, Stream().integer("Viewport", 9).integer("Robots", 2).end());
    f.open(u"p.hdw"_s);
    QCOMPARE(f.get<QComboBox>(u"cboViewport"_s)->currentIndex(), -1);
    QCOMPARE(
        f.window.memoText(), Framed({u"<meta name=\"robots\" content=\"index, nofollow\">"_s}));
    f.save(u"again.hdw"_s);
    // The empty choice, index -1, is saved as the signed byte FF.
    QVERIFY(f.read(u"again.hdw"_s).contains(Stream::shortString("Viewport") + "\x02\xFF"_ba));
}

void TestProjectFiles::dialogsRememberTheirFiles()
{
    ProjectFixture f;
    f.save(u"first.hdw"_s);
    f.save(u"second.hdw"_s);
    // Saving keeps the project's name, so the next save proposes it again.
    QCOMPARE(f.platform.dialogs.at(1).fileName, u"Untitled.hdw"_s);

    f.open(u"first.hdw"_s);
    f.save(u"third.hdw"_s);
    QCOMPARE(f.platform.dialogs.at(3).fileName, f.path(u"first.hdw"_s));

    // The open dialog proposes the file last chosen in it; a cancel keeps it.
    f.platform.chosenFiles.enqueue(QString());
    f.window.UIButtonClick(10);
    // third.hdw was saved in between, yet the open dialog keeps its own last file.
    QCOMPARE(f.platform.dialogs.at(4).fileName, f.path(u"first.hdw"_s));
    QCOMPARE(f.window.projectFile(), f.path(u"first.hdw"_s));
}

void TestProjectFiles::closeCheckSavesOnYes()
{
    ProjectFixture f;
    f.type(u"txtTitle"_s, u"Hi"_s);
    f.platform.answers.enqueue(MessageAnswer::Yes);
    f.platform.chosenFiles.enqueue(f.path(u"p.hdw"_s));
    // The click runs the question, the save dialog, the writing and the closing in one go, so both
    // answers are queued above.
    QTest::mouseClick(f.get<QPushButton>(u"btnClose"_s), Qt::LeftButton);
    QVERIFY(!f.window.isVisible());
    QCOMPARE(f.read(u"p.hdw"_s), Stream().text("PageTitle", "Hi").raw(ComboEntries()).end());
}

QTEST_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"
