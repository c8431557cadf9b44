/*
 * Checks the project file in both directions through the window: what a save writes is compared
 * with hand-built bytes, and hand-built files, whole or damaged, are opened and compared with the
 * fields, the memo text and the messages. Each test makes its own fixture, so window, folder and
 * queues start fresh. A test first queues what the user would choose or answer, then clicks or
 * closes. Whether a save or open took a new snapshot shows in the close check, which passes
 * without a question when nothing has changed since.
 */
#include "expectedfields.h"
#include "filesizelimit.h"
#include "streambuilder.h"
#include "windowfixture.h"

#include <QDir>
#include <QPushButton>

class TestSaveAndOpen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs savedBytes() once for each row of savedBytes_data(), pairing the two by name;
    // the same holds for the other _data() functions.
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

void TestSaveAndOpen::savedBytes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // With an empty field name the test types nothing, and 81 bytes remain for the header, the
    // choices and the close.
    QTest::newRow("empty project, 81 bytes")
        << QString() << QString() << Stream().header().combos().end().bytes();
    // The title entry adds 14 bytes to the 81: the name PageTitle with its length byte takes 10,
    // the type byte 1, and Hi with its length byte 3.
    QTest::newRow("title Hi, 95 bytes")
        << u"txtTitle"_s << u"Hi"_s
        << Stream().header().str("PageTitle", "Hi").combos().end().bytes();
    QTest::newRow("a text equal to its hint is kept")
        << u"txtOwner"_s << u"Website Owner"_s
        << Stream().header().str("SiteOwner", "Website Owner").combos().end().bytes();
}

void TestSaveAndOpen::savedBytes()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    ProjectFixture f;
    if (!field.isEmpty())
        f.type(field, text);
    f.typeInMemo(u"by hand"_s); // a change to the close check, but no part of the file
    f.save(u"p.hdw"_s);
    QCOMPARE(f.read(u"p.hdw"_s), bytes);
    // No answer is queued for this check. The empty message list at the end also shows that it
    // asked nothing.
    QVERIFY(f.window.CanCloseProject());
    QCOMPARE(f.projectName(), u"Untitled.hdw"_s); // saving keeps the name
    // Saving again unchanged gives the same bytes.
    f.save(u"again.hdw"_s);
    // The second save goes to a new name, so a save that wrote nothing could not pass on the bytes
    // of the first.
    QCOMPARE(f.read(u"again.hdw"_s), bytes);
    QVERIFY(f.platform.messages.isEmpty());
}

// Each direction is held against the hand-built file: a round trip would hide two
// fields that had swapped their keys.
void TestSaveAndOpen::saveThenOpenRestoresEveryField()
{
    const QString keywords(256, u'k');
    // No two fields share a text, and the choices differ as well, so a value that lands under a
    // wrong key shows in the comparison. The keywords fill their limit of 256.
    const std::pair<QString, QString> texts[] = {
        {u"txtTitle"_s, u"Zoë & Friends"_s},
        {u"txtDescription"_s, u"A page"_s},
        {u"txtAbstract"_s, u"A site"_s},
        {u"txtKeywords"_s, keywords},
        {u"txtAuthor"_s, u"Ann"_s},
        {u"txtOwner"_s, u"Olga"_s},
        {u"txtDesigner"_s, u"Dan"_s},
        {u"txtExpires"_s, u"in May"_s},
        {u"txtRevisit"_s, u"in April"_s},
        {u"txtCopyright"_s, u"Acme"_s},
        {u"txtIOSIcon"_s, u"/ios.png"_s},
        {u"txtFavIcon"_s, u"/fav.ico"_s},
        {u"txtRefresh"_s, u"30"_s},
        {u"txtLastModified"_s, u"in March"_s},
        {u"txtCreationDate"_s, u"in January"_s},
    };
    const std::pair<QString, int> choices[] = {
        {u"cboDistribution"_s, 1},
        {u"cboRobots"_s, 2},
        {u"cboViewport"_s, 4},
        {u"cboIECompatibility"_s, 6},
        {u"cboNoCache"_s, 3},
    };
    {
        // This fixture, with its window and folder, is gone before the second one is made, so no
        // value can stay behind in the fields checked after the open.
        ProjectFixture f;
        for (const auto &[name, text] : texts)
            f.edit(name)->insert(text);
        for (const auto &[name, index] : choices)
            f.pick(name, index);
        f.save(u"full.hdw"_s);
        QCOMPARE(f.read(u"full.hdw"_s), Expected::fullProject());
    }

    ProjectFixture f;
    f.write(u"full.hdw"_s, Expected::fullProject());
    f.open(u"full.hdw"_s);
    for (const auto &[name, text] : texts)
        QCOMPARE(f.edit(name)->text(), text);
    for (const auto &[name, index] : choices)
        QCOMPARE(f.get<QComboBox>(name)->currentIndex(), index);
    QCOMPARE(f.counter(u"txtKeywords"_s)->text(), u"0 characters left"_s);
    QVERIFY(isWarningLook(f.counter(u"txtKeywords"_s)));
    QCOMPARE(f.counter(u"txtTitle"_s)->text(), u"57 characters left"_s);
    // The order of the tags counts here. The & of the title comes out as &amp;, the one iOS icon
    // path gives four links, and a choice appears as its item's text, such as 2 in cboRobots as
    // index, nofollow.
    QCOMPARE(f.memoText(),
        framed({
            u"<title>Zoë &amp; Friends</title>"_s,
            u"<meta name=\"description\" content=\"A page\">"_s,
            u"<meta name=\"keywords\" content=\"%1\">"_s.arg(keywords),
            u"<meta name=\"author\" content=\"Ann\">"_s,
            u"<link rel=\"icon\" type=\"image/x-icon\" href=\"/fav.ico\">"_s,
            u"<link rel=\"apple-touch-icon\" href=\"/ios.png\">"_s,
            u"<link rel=\"apple-touch-icon\" sizes=\"76x76\" href=\"/ios.png\">"_s,
            u"<link rel=\"apple-touch-icon\" sizes=\"120x120\" href=\"/ios.png\">"_s,
            u"<link rel=\"apple-touch-icon\" sizes=\"152x152\" href=\"/ios.png\">"_s,
            u"<meta name=\"expires\" content=\"in May\">"_s,
            u"<meta name=\"abstract\" content=\"A site\">"_s,
            u"<meta name=\"dcterms.created\" content=\"Acme\">"_s,
            u"<meta name=\"designer\" content=\"Dan\">"_s,
            u"<meta name=\"owner\" content=\"Olga\">"_s,
            u"<meta name=\"revisit\" content=\"in April\">"_s,
            u"<meta name=\"distribution\" content=\"global\">"_s,
            u"<meta name=\"robots\" content=\"index, nofollow\">"_s,
            u"<meta name=\"viewport\" content=\"width=\">"_s,
            u"<meta http-equiv=\"last-modified\" content=\"in March\">"_s,
            u"<meta http-equiv=\"date\" content=\"in January\">"_s,
            u"<meta http-equiv=\"cache-control\" content=\"no-cache\">"_s,
            u"<meta http-equiv=\"X-UA-Compatible\" content=\"IE=10\">"_s,
            u"<meta http-equiv=\"refresh\" content=\"30\">"_s,
        }));
    QCOMPARE(f.projectName(), f.path(u"full.hdw"_s));
    // Nothing changed since the open: Close asks nothing.
    QVERIFY(f.window.CanCloseProject());
    // Checked after CanCloseProject(), so a question from it would show here.
    QVERIFY(f.platform.messages.isEmpty());
}

void TestSaveAndOpen::saveFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("folder that does not exist") << u"missing/p.hdw"_s;
    QTest::newRow("path that names a folder") << u"folder"_s;
}

void TestSaveAndOpen::saveFailures()
{
    QFETCH(QString, name);
    ProjectFixture f;
    // The folder is made in both rows, but just the second one names it as the save target.
    QVERIFY(QDir(f.dir.path()).mkdir(u"folder"_s));
    f.type(u"txtTitle"_s, u"Hi"_s);
    f.save(name);
    QCOMPARE(f.platform.messages.size(), 1);
    // The reference points into the message list, so it must not be used after the close check
    // below, which may add its question to that list.
    const MessageRequest &error = f.platform.messages.first();
    QCOMPARE(error.text, u"Cannot create file %1."_s.arg(f.path(name)));
    QCOMPARE(error.caption, u"Headwright"_s);
    QCOMPARE(error.icon, MessageIcon::Error);
    // A failed save takes no snapshot. It is still the empty text of the start, so the title
    // counts as unsaved.
    QVERIFY(f.snapshotIs(QString()));
    QCOMPARE(f.files(), QStringList());
    // The close check still sees unsaved work.
    f.platform.answers.enqueue(MessageAnswer::Cancel);
    QVERIFY(!f.window.CanCloseProject());
}

void TestSaveAndOpen::failedWriteKeepsTheOldFile()
{
    ProjectFixture f;
    const QByteArray old = Stream().header().str("PageTitle", "Old").combos().end();
    f.write(u"p.hdw"_s, old);
    f.type(u"txtTitle"_s, u"New"_s);
    {
        // The project needs 96 bytes, 81 plus 15 for the title New, so the writing fails at 40
        // although the file could be created. The limit lasts as long as this object, and the
        // block ends it before the results are read.
        const FileSizeLimit limit(40);
        f.save(u"p.hdw"_s);
    }
    QCOMPARE(f.lastMessage(), u"Stream write error."_s);
    QCOMPARE(f.read(u"p.hdw"_s), old);
    QCOMPARE(f.files(), QStringList {u"p.hdw"_s});
    QVERIFY(f.snapshotIs(QString()));
    // The Yes of the close check meets the same failure and keeps the window open.
    f.platform.answers.enqueue(MessageAnswer::Yes);
    f.platform.chosenFiles.enqueue(f.path(u"p.hdw"_s));
    // The lambda hands out the result of close() and drops the limit on return, so the checks
    // below run and report without it.
    const bool closed = [&f] {
        const FileSizeLimit limit(40);
        return f.window.close();
    }();
    QVERIFY(!closed);
    QVERIFY(f.window.isVisible());
}

void TestSaveAndOpen::openMissingFile()
{
    ProjectFixture f;
    f.type(u"txtTitle"_s, u"Kept"_s);
    f.open(u"nothing.hdw"_s);
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.lastMessage(), u"File Not Found: "_s + f.path(u"nothing.hdw"_s));
    QCOMPARE(f.platform.messages.first().icon, MessageIcon::None);
    QCOMPARE(f.edit(u"txtTitle"_s)->text(), u"Kept"_s);
    QCOMPARE(f.memoText(), framed({u"<title>Kept</title>"_s}));
    QCOMPARE(f.projectName(), u"Untitled.hdw"_s);
    QVERIFY(f.snapshotIs(QString()));
}

void TestSaveAndOpen::openDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields"); // name, text pairs expected after opening
    QTest::addColumn<bool>("warned");

    // There is no end() here, so an entry added behind the three still belongs to the same stream.
    const QByteArray three = Stream()
                                 .header()
                                 .str("PageTitle", "T")
                                 .str("Description", "D")
                                 .str("PageAbstract", "A")
                                 .bytes();
    QTest::newRow("complete file") << Stream().header().str("Author", "Ann").end().bytes()
                                   << QStringList {u"txtAuthor"_s, u"Ann"_s} << false;
    QTest::newRow("names in other letter case")
        << Stream().header().str("author", "Ann").str("PAGETITLE", "T").end().bytes()
        << QStringList {u"txtAuthor"_s, u"Ann"_s, u"txtTitle"_s, u"T"_s} << false;
    // C3 needs a second byte from 80 to BF, and 28 is none. The fault lies in the text and not in
    // the entry's length, so the field is empty but nothing is warned.
    QTest::newRow("malformed UTF-8 reads as empty, without a fault")
        << Stream().header().utf8("Author", "\xC3\x28").end().bytes()
        << QStringList {u"txtAuthor"_s, QString()} << false;
    // Neither this file nor the next one starts with a header, so no field is filled, yet the old
    // project is cleared and the user is warned.
    QTest::newRow("empty file") << QByteArray() << QStringList {u"txtTitle"_s, QString()} << true;
    QTest::newRow("foreign file") << "<html></html>"_ba << QStringList {u"txtTitle"_s, QString()}
                                  << true;
    // 06 is the type byte and 05 the length, but only 61 and 62 follow. Without header() the
    // builder gives the bare entry, ready to be put behind the three whole ones.
    QTest::newRow("cut off in the fourth entry")
        << three + Stream().entry("Keywords", "06 05 61 62").bytes()
        << QStringList {u"txtTitle"_s, u"T"_s, u"txtDescription"_s, u"D"_s, u"txtAbstract"_s,
               u"A"_s, u"txtKeywords"_s, QString()}
        << true;
    QTest::newRow("integer where a text belongs")
        << Stream()
               .header()
               .str("Author", "Ann")
               .int8("PageTitle", 3)
               .str("Designer", "D")
               .end()
               .bytes()
        << QStringList {u"txtAuthor"_s, u"Ann"_s, u"txtTitle"_s, QString(), u"txtDesigner"_s,
               QString()}
        << true;
    // An unknown name ends the reading just as a wrong type does. Rating is well formed, yet
    // Designer behind it stays empty.
    QTest::newRow("unknown property")
        << Stream()
               .header()
               .str("Author", "Ann")
               .str("Rating", "5")
               .str("Designer", "D")
               .end()
               .bytes()
        << QStringList {u"txtAuthor"_s, u"Ann"_s, u"txtDesigner"_s, QString()} << true;
    // The length of 65535 has to be held against the one byte that is left.
    QTest::newRow("length past the end")
        << Stream().header().str("Author", "Ann").entry("Designer", "0C FF FF 00 00 78").bytes()
        << QStringList {u"txtAuthor"_s, u"Ann"_s, u"txtDesigner"_s, QString()} << true;
}

void TestSaveAndOpen::openDamagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QFETCH(bool, warned);
    ProjectFixture f;
    // No field is empty beforehand, and neither is the snapshot.
    f.write(u"full.hdw"_s, Expected::fullProject());
    // This open must give no message, since the count below covers both opens.
    f.open(u"full.hdw"_s);
    f.write(u"p.hdw"_s, bytes);
    f.open(u"p.hdw"_s);

    for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
        QCOMPARE(f.edit(fields.at(i))->text(), fields.at(i + 1));
    // The full project had Acme here. A field without an entry is cleared, not left alone.
    QCOMPARE(f.edit(u"txtCopyright"_s)->text(), QString());
    QCOMPARE(f.projectName(), f.path(u"p.hdw"_s));
    // Runs before the messages are counted, so a question from it would raise the count.
    QVERIFY(f.window.CanCloseProject());
    QCOMPARE(f.platform.messages.size(), warned ? 1 : 0);
    if (warned) {
        const MessageRequest &warning = f.platform.messages.first();
        QCOMPARE(warning.icon, MessageIcon::Warning);
        QCOMPARE(warning.caption, u"Headwright"_s);
        QVERIFY(warning.text.contains(u"could not be read completely"_s));
        QVERIFY(warning.text.contains(f.path(u"p.hdw"_s)));
    }
}

void TestSaveAndOpen::openReplacesWithoutAsking()
{
    ProjectFixture f;
    f.write(u"a.hdw"_s, Stream().header().str("Description", "X").end().bytes());
    f.write(u"b.hdw"_s, Stream().header().str("Author", "B").end().bytes());
    f.open(u"a.hdw"_s);
    QCOMPARE(f.edit(u"txtDescription"_s)->text(), u"X"_s);
    f.type(u"txtTitle"_s, u"unsaved"_s);
    f.open(u"b.hdw"_s);
    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(f.edit(u"txtDescription"_s)->text(), QString());
    QCOMPARE(f.edit(u"txtDescription"_s)->placeholderText(), u"Describe your page here"_s);
    QCOMPARE(f.counter(u"txtDescription"_s)->text(), u"160 characters left"_s);
    QCOMPARE(f.edit(u"txtTitle"_s)->text(), QString());
    QCOMPARE(f.memoText(), framed({u"<meta name=\"author\" content=\"B\">"_s}));
}

void TestSaveAndOpen::openedTextIsNotCutToTheLimit()
{
    ProjectFixture f;
    // The limit is 70, so 75 characters give -5. Opening keeps them all, but typing is held to the
    // limit: X is refused, while Backspace works and leaves 74, which gives -4.
    const QByteArray title(75, 't');
    f.write(u"p.hdw"_s,
        Stream().header().str("PageTitle", title).str("Refresh", "12345678901234").end().bytes());
    f.open(u"p.hdw"_s);
    FieldEdit *field = f.edit(u"txtTitle"_s);
    QCOMPARE(field->text(), QString::fromLatin1(title));
    QCOMPARE(f.counter(u"txtTitle"_s)->text(), u"-5 characters left"_s);
    QVERIFY(isNormalLook(f.counter(u"txtTitle"_s)));
    QCOMPARE(f.edit(u"txtRefresh"_s)->text(), u"12345678901234"_s);
    QCOMPARE(f.memoText(),
        framed({u"<title>"_s + QString::fromLatin1(title) + u"</title>"_s,
            u"<meta http-equiv=\"refresh\" content=\"12345678901234\">"_s}));

    field->setFocus();
    field->end(false);
    QTest::keyClick(field, Qt::Key_X);
    QCOMPARE(field->text().size(), 75);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(f.counter(u"txtTitle"_s)->text(), u"-4 characters left"_s);
}

void TestSaveAndOpen::unknownItemIndexClearsTheChoice()
{
    ProjectFixture f;
    // 9 lies outside the Viewport list, so that choice is empty and gets no tag, while the rest of
    // the file is still read.
    f.write(u"p.hdw"_s, Stream().header().int8("Viewport", 9).int8("Robots", 2).end().bytes());
    f.open(u"p.hdw"_s);
    QCOMPARE(f.get<QComboBox>(u"cboViewport"_s)->currentIndex(), -1);
    QCOMPARE(f.memoText(), framed({u"<meta name=\"robots\" content=\"index, nofollow\">"_s}));
    f.save(u"again.hdw"_s);
    // Looks for the bare entry, whose value byte is FF for -1; the unknown 9 is not carried over
    // into the new file.
    QVERIFY(f.read(u"again.hdw"_s).contains(Stream().int8("Viewport", -1).bytes()));
}

void TestSaveAndOpen::dialogsRememberTheirFiles()
{
    ProjectFixture f;
    f.save(u"first.hdw"_s);
    // The dialogs are recorded in order: 0, 1 and 3 belong to saves, 2 and 4 to opens.
    f.save(u"second.hdw"_s);
    // Saving keeps the project's name, so the next save proposes it again.
    QCOMPARE(f.platform.dialogs.at(1).fileName, u"Untitled.hdw"_s);

    f.open(u"first.hdw"_s);
    f.save(u"third.hdw"_s);
    // Opening, unlike saving, makes the file's path the project's name, so the save dialog now
    // proposes that path.
    QCOMPARE(f.platform.dialogs.at(3).fileName, f.path(u"first.hdw"_s));

    // The open dialog proposes the file last chosen in it; a cancel keeps it.
    f.platform.chosenFiles.enqueue(QString());
    f.window.UIButtonClick(10);
    QCOMPARE(f.platform.dialogs.at(4).fileName, f.path(u"first.hdw"_s));
    QCOMPARE(f.projectName(), f.path(u"first.hdw"_s));
}

void TestSaveAndOpen::closeCheckSavesOnYes()
{
    ProjectFixture f;
    f.type(u"txtTitle"_s, u"Hi"_s);
    // The Yes answers the close question and the path answers the save dialog that follows. Both
    // have to wait in their queues, since the click returns only when the window has been closed.
    f.platform.answers.enqueue(MessageAnswer::Yes);
    f.platform.chosenFiles.enqueue(f.path(u"p.hdw"_s));
    QTest::mouseClick(f.get<QPushButton>(u"btnClose"_s), Qt::LeftButton);
    QVERIFY(!f.window.isVisible());
    QCOMPARE(f.read(u"p.hdw"_s), Stream().header().str("PageTitle", "Hi").combos().end().bytes());
}

QTEST_MAIN(TestSaveAndOpen)
#include "tst_saveandopen.moc"
