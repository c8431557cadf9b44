/*
 * Pins the binary form of a settings record from both sides: writeSettings() must give exact
 * bytes, and readSettings() must fill a record from good, odd and broken data. Stream assembles
 * the bytes entry by entry, and recordWith() builds the record they stand for. Reading assigns
 * entries as they come and returns false at the first bad one, so tests of broken data check both
 * the result and what was filled before. The same records feed the round trip and the seed files,
 * whose committed bytes must equal what seedCorpus() makes.
 */
#include "fieldtable.h"
#include "headwrightsettings.h"
#include "settingsfixtures.h"
#include "streambuilder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

// Data columns hold whole records, and addColumn() and QFETCH reach them through the meta type.
Q_DECLARE_METATYPE(THeadwrightSettings)

// For QCOMPARE's failure output: the values that differ from a new record.
QDebug operator<<(QDebug debug, const THeadwrightSettings &s)
{
    // Restores the caller's stream settings on return; without it nospace() would stay in force
    // for whatever is printed next.
    QDebugStateSaver saver(debug);
    debug.nospace() << "THeadwrightSettings(";
    const auto text = [&](QLatin1StringView name, const QString &value) {
        if (value.isEmpty())
            return;
        debug << name << '=';
        // Long texts are cut to their size and first 20 units, so a record like
        // longStringsRecord() doesn't bury the difference that matters.
        if (value.size() > 40)
            debug << value.size() << " units " << value.left(20) << "...";
        else
            debug << value;
        debug << ' ';
    };
    // Each row holds pointers to members, with either text or integer set, which
    // propertiesFollowTheFieldTable() checks. The dot binds tighter than .*, so s.*property.text
    // needs no brackets.
    for (const auto &property : THeadwrightSettings::properties()) {
        if (property.text)
            text(property.name, s.*property.text);
        else if (s.*property.integer != 0)
            debug << property.name << '=' << s.*property.integer << ' ';
    }
    // These four are not in properties(), so the loop above misses them. Another member outside
    // that table would need its own line here, or a failure caused by it would print two records
    // that look alike.
    text("Name"_L1, s.Name);
    if (s.Tag)
        debug << "Tag=" << s.Tag << ' ';
    if (s.Left)
        debug << "Left=" << s.Left << ' ';
    if (s.Top)
        debug << "Top=" << s.Top << ' ';
    debug << ')';
    return debug;
}

namespace {

// Starts from a new record and lets fill change it, so a caller names just the fields that differ
// and can build a record inside one expression.
THeadwrightSettings recordWith(const std::function<void(THeadwrightSettings &)> &fill)
{
    THeadwrightSettings s;
    fill(s);
    return s;
}

THeadwrightSettings titleOnlyRecord()
{
    return recordWith([](auto &s) { s.PageTitle = u"Hi"_s; });
}

THeadwrightSettings unicodeRecord()
{
    // The marks give the string form the writer should pick, with U the UTF-8 bytes and N the
    // UTF-16 units. $14 is taken when U is less than 2N, otherwise $12. "Zoë" has U = 4 and 2N =
    // 6, so $14; "é" has 2 and 2, so the tie goes to $12.
    return recordWith([](auto &s) {
        s.PageTitle = u"Zoë"_s; // $14
        s.Description = u"é"_s; // $12
        s.Keywords = u"€, café, naïve, Größe"_s; // $14
        s.Author = u"Ελληνικά"_s; // $12: no ASCII
        s.SiteOwner = u"日本語のページ"_s; // $12
        s.Designer = u"ab日"_s; // $14: 5 < 6
        s.Copyright = u"a日"_s; // $12: U = 4 = 2N
        s.Favicon = u"/icons/😀.png"_s; // $14 with a surrogate pair
        s.OISHomeScreen = u"😀"_s; // $12
        s.Refresh = u"30"_s;
    });
}

THeadwrightSettings baseValuesRecord()
{
    // The values sit on the edges of the integer forms: 127 and -128 still fit 8 bits, 32767 still
    // fits 16, and -70000 and the smallest qint32 need 32. Left at 200 is already too large for a
    // signed byte, and 65535 is the largest Top that reading can return.
    return recordWith([](auto &s) {
        s.Name = u"MyProject"_s;
        s.Tag = -70000;
        s.Left = 200;
        s.Top = 65535;
        s.PageTitle = u"Base values"_s;
        s.Distribution = -1;
        s.Robots = 127;
        s.Viewport = -128;
        s.IECompat = 32767;
        s.Cache = std::numeric_limits<qint32>::min();
    });
}

THeadwrightSettings longStringsRecord()
{
    // 255 characters are the most a one-byte length can count, so 256 needs the form with a
    // four-byte length. The last two do the same for the Unicode forms: 1002 UTF-8 bytes against
    // 2002 in UTF-16, and 900 against 600.
    return recordWith([](auto &s) {
        s.Keywords = ascii(256);
        s.Description = ascii(255);
        s.PageAbstract = ascii(1000) + u"é"_s; // long $14
        s.Author = QString(300, u'€'); // long $12
    });
}

// A file cut inside its fourth entry, Author; the first three stay.
QByteArray cutInFourthEntry(qsizetype keep)
{
    const QByteArray whole = Stream()
                                 .header()
                                 .str("PageTitle", "One")
                                 .str("Description", "Two")
                                 .str("PageAbstract", "Three")
                                 .str("Author", "Four")
                                 .str("SiteOwner", "Five")
                                 .combos()
                                 .end();
    // Finds the entry by its length byte and name together. The literal is split because A is a
    // hex digit and would otherwise become part of the escape.
    const qsizetype fourth = whole.indexOf("\x06"
                                           "Author");
    Q_ASSERT(fourth > 0);
    // keep counts bytes of the fourth entry: 0 cuts right after the third, 7 leaves the name
    // without a value, and 13 keeps the entry whole.
    return whole.left(fourth + keep);
}

THeadwrightSettings firstThree()
{
    return recordWith([](auto &s) {
        s.PageTitle = u"One"_s;
        s.Description = u"Two"_s;
        s.PageAbstract = u"Three"_s;
    });
}

// One seed file: its name within seedDir(), the bytes it must hold, the record they read as, and
// whether readSettings() should return true for them.
struct Seed {
    const char *file;
    QByteArray bytes;
    THeadwrightSettings expected;
    bool complete;
};

// The seed corpus of the fuzzer, made from the fixtures here. The test checks
// that the committed files still hold these bytes and read as expected;
// HEADWRIGHT_WRITE_SEEDS=1 in the environment writes them anew.
std::vector<Seed> seedCorpus()
{
    return {
        {"title-only.hdw", writeSettings(titleOnlyRecord()), titleOnlyRecord(), true},
        {"empty-project.hdw", writeSettings({}), {}, true},
        {"full-record.hdw", writeSettings(fullRecord()), fullRecord(), true},
        {"unicode.hdw", writeSettings(unicodeRecord()), unicodeRecord(), true},
        {"base-values.hdw", writeSettings(baseValuesRecord()), baseValuesRecord(), true},
        {"long-strings.hdw", writeSettings(longStringsRecord()), longStringsRecord(), true},
        {"reading-variants.hdw",
            Stream()
                .raw("TPF0")
                .hex("F2 03 34 12") // prefix with a child position
                .shortString("TSomethingElse")
                .shortString("frmHeadwright")
                .str("pagetitle", "caf\xE9 \x80")
                .utf8("KEYWORDS", "\xC3\xA9")
                .utf8("Author", "\xC0\x80")
                .int16("cache", 300)
                .int32("Tag", 7)
                .int16("Left", 10)
                .int8("Top", -1)
                .wstr("Copyright", u"\xD800x")
                .str("PageTitle", "last wins")
                .endOfProperties()
                .hex("01 02"),
            recordWith([](auto &s) {
                // A component name equal to the window's own name gets "_1" when read; the rows on
                // component names in reading_data() cover its limits.
                s.Name = u"frmHeadwright_1"_s;
                s.PageTitle = u"last wins"_s;
                s.Keywords = u"é"_s;
                s.Cache = 300;
                s.Tag = 7;
                s.Left = 10;
                // Top was stored as the 8-bit value -1. Its low 16 bits are FFFF, which is 65535.
                s.Top = 65535;
                s.Copyright = u"\xD800x"_s;
            }),
            true},
        {"cut-in-fourth-entry.hdw", cutInFourthEntry(8), firstThree(), false},
    };
}

QString seedDir()
{
    // The macro comes from the build and must expand to a string literal, because QStringLiteral
    // accepts nothing else.
    return QStringLiteral(HEADWRIGHT_SEED_DIR);
}

} // namespace

// The byte comparisons and the round trip need each other. A mistake made alike in writer and
// reader would survive a round trip, while the comparisons with Stream catch it on either side.
class TestHeadwrightSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newRecordIsEmpty();
    void propertiesFollowTheFieldTable();
    void findPropertyIgnoresLetterCase();
    void titleOnlyProject();
    void emptyProject();
    void baseValuesAreWritten();
    void nameIsWrittenOnlyAsAnIdentifier();
    void reading_data();
    void reading();
    void cutInFourthEntryKeepsFirstThree();
    void singleByteFormsReadAsWindows1252();
    void hostileLengths_data();
    void hostileLengths();
    void roundTrip_data();
    void roundTrip();
    void seeds_data();
    void seeds();
};

// Many expectations here rest on this: recordWith() sets only some fields and takes the others to
// be empty or 0.
void TestHeadwrightSettings::newRecordIsEmpty()
{
    const THeadwrightSettings s;
    for (const auto &property : THeadwrightSettings::properties()) {
        if (property.text)
            QVERIFY((s.*property.text).isEmpty());
        else
            QCOMPARE(s.*property.integer, 0);
    }
    QVERIFY(s.Name.isEmpty());
    QCOMPARE(s.Tag, 0);
    QCOMPARE(s.Left, 0);
    QCOMPARE(s.Top, 0);
}

// Ties the two tables together: a field with a property must have a row in properties(), and a
// list field must be stored as an integer, any other as text. Fields without a property, such as
// txtRating, are passed over.
void TestHeadwrightSettings::propertiesFollowTheFieldTable()
{
    const auto properties = THeadwrightSettings::properties();
    QCOMPARE(properties.size(), std::size_t(20));
    int withProperty = 0;
    for (const FieldSpec &field : fieldTable) {
        if (field.property.isEmpty())
            continue;
        ++withProperty;
        const auto *property = THeadwrightSettings::findProperty(field.property);
        QVERIFY2(property, qPrintable(field.property.toString()));
        // findProperty() ignores letter case, so finding the row doesn't prove the spelling. This
        // comparison does, and the spelling matters because it is what gets written.
        QCOMPARE(property->name.toString(), field.property.toString());
        QCOMPARE(property->text != nullptr, !field.isList());
        QCOMPARE(property->integer != nullptr, field.isList());
    }
    QCOMPARE(withProperty, 20);
    // Pins the order of the rows at the start, in the middle and at the end. The next test also
    // relies on positions 13 and 16.
    QCOMPARE(properties[0].name.toString(), u"PageTitle"_s);
    QCOMPARE(properties[13].name.toString(), u"OISHomeScreen"_s);
    QCOMPARE(properties[19].name.toString(), u"CreationDate"_s);
}

// The rows found are compared by address, so a copy of a row would not pass. The last check uses
// D3, which is the letter S with its top bit set; folding by masking bits would wrongly take it
// for SiteOwner.
void TestHeadwrightSettings::findPropertyIgnoresLetterCase()
{
    QCOMPARE(THeadwrightSettings::findProperty("oishomescreen"_L1),
        &THeadwrightSettings::properties()[13]);
    QCOMPARE(THeadwrightSettings::findProperty("CACHE"_L1), &THeadwrightSettings::properties()[16]);
    // The stored name is OISHomeScreen, and no other spelling may match it.
    QCOMPARE(THeadwrightSettings::findProperty("IOSHomeScreen"_L1), nullptr);
    // Tag and Name occur as entries in a file too, but they belong to the base values and are kept
    // out of this table.
    QCOMPARE(THeadwrightSettings::findProperty("Tag"_L1), nullptr);
    QCOMPARE(THeadwrightSettings::findProperty("Name"_L1), nullptr);
    QCOMPARE(THeadwrightSettings::findProperty(""_L1), nullptr);
    // Only ASCII letters fold: a byte from 80 up is none of them.
    QCOMPARE(THeadwrightSettings::findProperty("\xD3iteOwner"_L1), nullptr);
}

void TestHeadwrightSettings::titleOnlyProject()
{
    // The 95 bytes add up as follows: 4 for the signature, 20 for the class name, 1 for the empty
    // component name, 14 for the title, 54 for the five integer entries and 2 closing zeros. The
    // checks on offsets below test Stream itself, on which the other tests depend.
    const QByteArray expected = Stream().header().str("PageTitle", "Hi").combos().end();
    QCOMPARE(expected.size(), 95);
    QCOMPARE(expected.left(4), "TPF0"_ba);
    QCOMPARE(expected.mid(4, 20), "\x13THeadwrightSettings"_ba);
    QCOMPARE(expected.at(24), '\0');
    QCOMPARE(expected.mid(25, 10), "\x09PageTitle"_ba);
    // A short string value: tag 06, length 02, then the two characters of "Hi".
    QCOMPARE(expected.mid(35, 4), QByteArray::fromHex("06024869"));
    QCOMPARE(expected.mid(39, 13),
        "\x0C"
        "Distribution"_ba);
    // The first two bytes are the value of the last integer entry, tag 02 and 0. The other two end
    // the property list and the child list.
    QCOMPARE(expected.mid(91, 4), QByteArray::fromHex("02000000"));

    QCOMPARE(writeSettings(titleOnlyRecord()), expected);

    THeadwrightSettings read;
    QVERIFY(readSettings(expected, read));
    QCOMPARE(read, titleOnlyRecord());
}

// Empty texts are left out, while the five integer entries are written even when 0. That makes 81
// bytes, the title project less its 14 bytes for PageTitle.
void TestHeadwrightSettings::emptyProject()
{
    const QByteArray expected = Stream().header().combos().end();
    QCOMPARE(expected.size(), 81);
    QCOMPARE(writeSettings({}), expected);
    // Writing twice gives the same bytes.
    QCOMPARE(writeSettings({}), writeSettings({}));

    THeadwrightSettings read = titleOnlyRecord();
    // The empty project has no PageTitle entry, and a missing entry leaves the field alone.
    // Without this line "Hi" would survive the read and the comparison would fail.
    read.PageTitle.clear();
    QVERIFY(readSettings(expected, read));
    QCOMPARE(read, THeadwrightSettings());
}

void TestHeadwrightSettings::baseValuesAreWritten()
{
    // Left and Top take the smallest signed form that holds them: 200 is above 127 and needs 16
    // bits, 40000 is above 32767 and needs 32. Favicon shows that texts and integers are written
    // mixed, in one fixed order.
    const THeadwrightSettings record = recordWith([](auto &s) {
        s.Name = u"MyProject"_s;
        s.Tag = 5;
        s.Left = 200;
        s.Top = 40000;
        s.Favicon = u"/favicon.ico"_s;
    });
    // Tag first, Left and Top last, unsigned in the integer forms.
    const QByteArray expected = Stream()
                                    .header("MyProject")
                                    .int8("Tag", 5)
                                    .int8("Distribution", 0)
                                    .int8("Robots", 0)
                                    .int8("Viewport", 0)
                                    .str("Favicon", "/favicon.ico")
                                    .int8("IECompat", 0)
                                    .int8("Cache", 0)
                                    .int16("Left", 200)
                                    .int32("Top", 40000)
                                    .end();
    QCOMPARE(writeSettings(record), expected);
    THeadwrightSettings read;
    QVERIFY(readSettings(expected, read));
    QCOMPARE(read, record);

    // 127 is the largest value that still takes the 8-bit form. endsWith() also proves that
    // nothing follows Top but the two closing zeros.
    THeadwrightSettings small;
    small.Left = 1;
    small.Top = 127;
    QVERIFY(writeSettings(small).endsWith(Stream().int8("Left", 1).int8("Top", 127).end().bytes()));
}

// A name that is no ASCII identifier is written as an empty one. The reader refuses such names, so
// writing it as it stands would give a file that can't be read back.
void TestHeadwrightSettings::nameIsWrittenOnlyAsAnIdentifier()
{
    THeadwrightSettings record;
    record.Name = u"not an identifier"_s;
    QCOMPARE(writeSettings(record), Stream().header().combos().end().bytes());
    record.Name = u"Zoë"_s;
    QCOMPARE(writeSettings(record), Stream().header().combos().end().bytes());

    // A component name is a short string: a longer one is cut to 255.
    record.Name = u"_"_s + ascii(299);
    // The name has 300 characters, one underscore and 299 more. The record read back holds the
    // first 255, so here the round trip is not exact.
    const QByteArray written = writeSettings(record);
    QCOMPARE(written, Stream().header(record.Name.left(255).toLatin1()).combos().end().bytes());
    THeadwrightSettings read;
    QVERIFY(readSettings(written, read));
    QCOMPARE(read.Name, record.Name.left(255));
}

void TestHeadwrightSettings::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<THeadwrightSettings>("initial");
    QTest::addColumn<THeadwrightSettings>("expected");
    QTest::addColumn<bool>("complete");

    // Also the expected record where reading fails before any entry, or where the entries leave
    // everything empty.
    const THeadwrightSettings none;
    const THeadwrightSettings title = recordWith([](auto &s) { s.PageTitle = u"Hi"_s; });
    // ok and fails differ in the last column alone, and both start from a new record. The values
    // must follow the order of the columns above.
    const auto ok
        = [&](const char *tag, const QByteArray &bytes, const THeadwrightSettings &expected) {
              QTest::newRow(tag) << bytes << none << expected << true;
          };
    const auto fails
        = [&](const char *tag, const QByteArray &bytes, const THeadwrightSettings &expected) {
              QTest::newRow(tag) << bytes << none << expected << false;
          };

    // The signature and what precedes the entries.
    fails("no bytes", QByteArray(), none);
    fails("three bytes", "TPF"_ba, none);
    fails("other signature",
        Stream().raw("TPF1").shortString("X").shortString("").str("PageTitle", "Hi").end(), none);
    fails("another format", R"(<?xml version="1.0"?>)"_ba, none);
    fails("signature only", "TPF0"_ba, none);
    fails("class name cut", Stream().raw("TPF0").byte(19).raw("THead"), none);
    fails("no component name", Stream().raw("TPF0").shortString("THeadwrightSettings"), none);
    // A byte from F0 up is a prefix before the class name, and its bit of value 2 says that an
    // integer follows. F0 and F5 lack that bit, so the class name comes next; F2 and FF have it.
    // The integer has its own tag: 02 for 8 bits, 03 for 16, 04 for 32.
    ok("prefix without an integer",
        Stream()
            .raw("TPF0")
            .byte(0xF0)
            .shortString("C")
            .shortString("")
            .str("PageTitle", "Hi")
            .end(),
        title);
    ok("prefix F5 without bit 2",
        Stream()
            .raw("TPF0")
            .byte(0xF5)
            .shortString("C")
            .shortString("")
            .str("PageTitle", "Hi")
            .end(),
        title);
    ok("prefix with an 8-bit integer",
        Stream()
            .raw("TPF0")
            .hex("F2 02 05")
            .shortString("C")
            .shortString("")
            .str("PageTitle", "Hi")
            .end(),
        title);
    ok("prefix FF with a 32-bit integer",
        Stream()
            .raw("TPF0")
            .hex("FF 04 01 02 03 04")
            .shortString("C")
            .shortString("")
            .str("PageTitle", "Hi")
            .end(),
        title);
    fails("prefix with a string instead of an integer",
        Stream()
            .raw("TPF0")
            .hex("F2 06 01 41")
            .shortString("C")
            .shortString("")
            .str("PageTitle", "Hi")
            .end(),
        none);
    fails("prefix with its integer cut", Stream().raw("TPF0").hex("F2 03 01"), none);
    // EF is no prefix: it is read as the length of the class name.
    fails("EF is no prefix", Stream().raw("TPF0").byte(0xEF).shortString("C").shortString("").end(),
        none);
    ok("any class name", Stream().header("", "TForm").str("PageTitle", "Hi").end(), title);

    // The component name.
    ok("component name", Stream().header("MyProject").end(),
        recordWith([](auto &s) { s.Name = u"MyProject"_s; }));
    ok("component name _x9", Stream().header("_x9").end(),
        recordWith([](auto &s) { s.Name = u"_x9"_s; }));
    // Letter case doesn't matter for the match and is kept in the result. The number is added to
    // the component name only; a Name entry with the same text stays as it is, as a row further
    // down shows.
    ok("window name numbered", Stream().header("frmHeadwright").end(),
        recordWith([](auto &s) { s.Name = u"frmHeadwright_1"_s; }));
    ok("window name in other case numbered", Stream().header("FRMheadwright").end(),
        recordWith([](auto &s) { s.Name = u"FRMheadwright_1"_s; }));
    ok("window name with a number is no window name", Stream().header("frmHeadwright_1").end(),
        recordWith([](auto &s) { s.Name = u"frmHeadwright_1"_s; }));
    // A bad component name stops the read before the entries, so PageTitle stays empty although
    // the data holds it.
    fails("component name with a digit first", Stream().header("1abc").str("PageTitle", "Hi").end(),
        none);
    fails("component name with a space", Stream().header("a b").str("PageTitle", "Hi").end(), none);
    fails("component name with a dot", Stream().header("a.b").str("PageTitle", "Hi").end(), none);
    fails("component name beyond ASCII", Stream().header("Zo\xEB").str("PageTitle", "Hi").end(),
        none);

    // Entries.
    ok("names in lower case",
        Stream()
            .header()
            .str("pagetitle", "Hi")
            .int8("viewport", 2)
            .str("oishomescreen", "i.png")
            .end(),
        recordWith([](auto &s) {
            s.PageTitle = u"Hi"_s;
            s.Viewport = 2;
            s.OISHomeScreen = u"i.png"_s;
        }));
    ok("names in upper case",
        Stream().header().str("PAGETITLE", "Hi").str("OISHOMESCREEN", "i.png").end(),
        recordWith([](auto &s) {
            s.PageTitle = u"Hi"_s;
            s.OISHomeScreen = u"i.png"_s;
        }));
    ok("any order",
        Stream()
            .header()
            .int8("Cache", 4)
            .str("Refresh", "5")
            .str("PageTitle", "Hi")
            .int8("Distribution", 3)
            .end(),
        recordWith([](auto &s) {
            s.Cache = 4;
            s.Refresh = u"5"_s;
            s.PageTitle = u"Hi"_s;
            s.Distribution = 3;
        }));
    ok("repeated: the last counts",
        Stream()
            .header()
            .str("PageTitle", "One")
            .int8("Robots", 1)
            .str("PageTitle", "Two")
            .int8("Robots", 2)
            .end(),
        recordWith([](auto &s) {
            s.PageTitle = u"Two"_s;
            s.Robots = 2;
        }));
    // An empty text is a value and overwrites "Hi"; it is not treated like a missing entry.
    ok("empty value assigned", Stream().header().str("PageTitle", "Hi").str("PageTitle", "").end(),
        none);
    ok("integer forms widened with their sign",
        Stream()
            .header()
            .int8("Distribution", -2)
            .int16("Robots", -300)
            .int32("Viewport", -70000)
            .int16("Cache", 0x7FFF)
            .end(),
        recordWith([](auto &s) {
            s.Distribution = -2;
            s.Robots = -300;
            s.Viewport = -70000;
            s.Cache = 32767;
        }));
    // The reader doesn't limit an item index to the items of a list. It stores the number as
    // found.
    ok("item index 9", Stream().header().int8("Viewport", 9).end(),
        recordWith([](auto &s) { s.Viewport = 9; }));
    // Written out with newRow() because it is the one case with a filled initial record. Just
    // Author is in the data, so PageTitle and Cache must keep what they had.
    QTest::newRow("missing entries keep their values")
        << Stream().header().str("Author", "New").end().bytes() << recordWith([](auto &s) {
               s.PageTitle = u"Old"_s;
               s.Author = u"Old"_s;
               s.Cache = 3;
           })
        << recordWith([](auto &s) {
               s.PageTitle = u"Old"_s;
               s.Author = u"New"_s;
               s.Cache = 3;
           })
        << true;
    ok("no entries at all", Stream().header().end(), none);

    // Base entries.
    ok("base entries",
        Stream()
            .header()
            .int32("Tag", -5)
            .int16("Left", 300)
            .int8("Top", 7)
            .str("Name", "Other")
            .end(),
        recordWith([](auto &s) {
            s.Tag = -5;
            s.Left = 300;
            s.Top = 7;
            s.Name = u"Other"_s;
        }));
    ok("base entries in other case",
        Stream().header().int8("tag", 1).int8("LEFT", 2).int8("toP", 3).str("nAME", "x").end(),
        recordWith([](auto &s) {
            s.Tag = 1;
            s.Left = 2;
            s.Top = 3;
            s.Name = u"x"_s;
        }));
    // 0x12345 loses its top digit and becomes 0x2345, while -1 becomes 0xFFFF. Neither makes the
    // read fail.
    ok("Left and Top keep the low 16 bits",
        Stream().header().int32("Left", 0x12345).int8("Top", -1).end(), recordWith([](auto &s) {
            s.Left = 0x2345;
            s.Top = 0xFFFF;
        }));
    ok("Name replaces the component name", Stream().header("First").str("Name", "Second").end(),
        recordWith([](auto &s) { s.Name = u"Second"_s; }));
    ok("Name of a window is not numbered", Stream().header().str("Name", "frmHeadwright").end(),
        recordWith([](auto &s) { s.Name = u"frmHeadwright"_s; }));
    ok("Name in UTF-16", Stream().header().wstr("Name", u"Abc").end(),
        recordWith([](auto &s) { s.Name = u"Abc"_s; }));
    // Empty is the one text that is no identifier and still accepted here; it clears "First"
    // again.
    ok("empty Name clears the name", Stream().header("First").str("Name", "").end(), none);
    // The bad entry ends the read: PageTitle before it stays, and the good Author after it is
    // never reached.
    fails("Name not an identifier",
        Stream().header().str("PageTitle", "Hi").str("Name", "9lives").str("Author", "A").end(),
        title);
    fails("Name beyond ASCII",
        Stream().header().str("PageTitle", "Hi").utf8("Name", "Zo\xC3\xAB").end(), title);
    fails("Name with an integer", Stream().header().str("PageTitle", "Hi").int8("Name", 1).end(),
        title);
    fails(
        "Tag with a string", Stream().header().str("PageTitle", "Hi").str("Tag", "1").end(), title);
    fails("Left with a string", Stream().header().str("PageTitle", "Hi").str("Left", "1").end(),
        title);

    // Failures of entries: what came before stays.
    fails("unknown property",
        Stream().header().str("PageTitle", "Hi").str("Colour", "red").str("Author", "A").end(),
        title);
    fails("dotted name", Stream().header().str("PageTitle", "Hi").str("Font.Name", "Arial").end(),
        title);
    fails("hidden field has no property",
        Stream().header().str("PageTitle", "Hi").str("txtRating", "x").end(), title);
    // The name is known but the value has the wrong kind. PageTitle is not touched, Author stays,
    // and Designer is not read.
    fails("PageTitle with an integer",
        Stream().header().str("Author", "A").int8("PageTitle", 1).str("Designer", "D").end(),
        recordWith([](auto &s) { s.Author = u"A"_s; }));
    fails("integer property with a string",
        Stream().header().str("PageTitle", "Hi").str("Viewport", "1").end(), title);
    fails("integer property with an identifier (07)",
        Stream().header().str("PageTitle", "Hi").entry("Viewport", "07 04 54 72 75 65").end(),
        title);
    fails("integer property with a 64-bit integer (13)",
        Stream()
            .header()
            .str("PageTitle", "Hi")
            .entry("Viewport", "13 01 00 00 00 00 00 00 00")
            .end(),
        title);
    fails("string property with a list (01)",
        Stream().header().str("PageTitle", "Hi").entry("Author", "01 00").end(), title);
    fails("string property with a null value (00)",
        Stream().header().str("PageTitle", "Hi").entry("Author", "00").end(), title);
    // FF FF FF FF is -1 as a signed length. It must be refused before it is used to move on or to
    // allocate.
    fails("$0C length negative",
        Stream().header().str("PageTitle", "Hi").entry("Author", "0C FF FF FF FF 41").end(), title);
    fails("$0C length 2^31",
        Stream().header().str("PageTitle", "Hi").entry("Author", "0C 00 00 00 80 41").end(), title);
    fails("$14 length negative",
        Stream().header().str("PageTitle", "Hi").entry("Author", "14 FE FF FF FF 41").end(), title);
    fails("$12 count negative",
        Stream().header().str("PageTitle", "Hi").entry("Author", "12 FF FF FF FF 41 00").end(),
        title);
    // These rows leave out end(), since its two zeros would count as data and hide part of the
    // shortage. Here the length says 5 and two bytes are left.
    fails("$06 length past the end",
        Stream().header().str("PageTitle", "Hi").entry("Author", "06 05 41 42"), title);
    fails("$0C length past the end",
        Stream().header().str("PageTitle", "Hi").entry("Author", "0C 09 00 00 00 41 42 00 00"),
        title);
    fails("$14 length past the end",
        Stream().header().str("PageTitle", "Hi").entry("Author", "14 04 00 00 00 41 42 00"), title);
    // Two UTF-16 units need four bytes and three are left, so comparing the count itself with the
    // bytes left would not notice.
    fails("$12 count past the end by one byte",
        Stream().header().str("PageTitle", "Hi").entry("Author", "12 02 00 00 00 41 00 42"), title);
    // Twice 7FFFFFFF is FFFFFFFE, which is -2 in a signed 32-bit integer. A size computed that way
    // would look smaller than the data, so the check has to hold for the full product.
    fails("$12 count whose bytes overflow 32 bits",
        Stream().header().str("PageTitle", "Hi").entry("Author", "12 FF FF FF 7F 41 00 00 00"),
        title);
    fails("end of data in a name", Stream().header().str("PageTitle", "Hi").byte(6).raw("Aut"),
        title);
    fails("end of data before a value",
        Stream().header().str("PageTitle", "Hi").shortString("Author"), title);
    fails("end of data in a 16-bit integer",
        Stream().header().str("PageTitle", "Hi").entry("Cache", "03 01"), title);
    fails("end of data in a 32-bit length",
        Stream().header().str("PageTitle", "Hi").entry("Author", "0C 01 00"), title);
    fails(
        "end of data before the end of the list", Stream().header().str("PageTitle", "Hi"), title);
    // endOfProperties() closes the list of entries only. The read counts as complete just when at
    // least one more byte follows, where the child list begins.
    fails("end of data before the child list",
        Stream().header().str("PageTitle", "Hi").endOfProperties(), title);

    // After the property list.
    ok("a child list with content is not read",
        Stream().header().str("PageTitle", "Hi").endOfProperties().hex("09 41 42"), title);
    ok("bytes after the end are not read",
        Stream().header().str("PageTitle", "Hi").end().raw("garbage"), title);
}

void TestHeadwrightSettings::reading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(THeadwrightSettings, initial);
    QFETCH(THeadwrightSettings, expected);
    QFETCH(bool, complete);

    // Reads into a copy of initial, as readSettings() fills the record it is given. The record is
    // compared after failures as well, which pins what a broken file leaves behind.
    THeadwrightSettings read = initial;
    QCOMPARE(readSettings(bytes, read), complete);
    QCOMPARE(read, expected);
}

void TestHeadwrightSettings::cutInFourthEntryKeepsFirstThree()
{
    // The entry has 13 bytes: 7 for the name, 2 for tag and length, 4 for the text.
    const qsizetype entryLength = QByteArray("\x06"
                                             "Author"
                                             "\x06\x04"
                                             "Four")
                                      .size();
    // Tries each cut from 0 to 12 bytes. None may leave a partial Author behind, not even when
    // three of the four letters are there.
    for (qsizetype keep = 0; keep < entryLength; ++keep) {
        THeadwrightSettings read;
        QVERIFY2(!readSettings(cutInFourthEntry(keep), read), qPrintable(QString::number(keep)));
        QCOMPARE(read, firstThree());
    }
    // With all 13 bytes the fourth entry is assigned, yet the read still fails because the end of
    // the list is missing.
    THeadwrightSettings read;
    QVERIFY(!readSettings(cutInFourthEntry(entryLength), read));
    QCOMPARE(read.Author, u"Four"_s);
}

void TestHeadwrightSettings::singleByteFormsReadAsWindows1252()
{
    // Builds the bytes 80 to FF and the text they should give in Windows-1252, 32 characters from
    // the first part and 96 from the second. The forms with a one-byte and a four-byte length must
    // decode alike. At the end "Zoë" is written back as $14 with length 4, since its ë takes two
    // bytes in UTF-8.
    QByteArray high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high += char(b);
    // 80 to 9F, with the five undefined bytes as C1 controls.
    QString expected = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ"_s;
    // From A0 up each byte equals its Unicode code point, so no table is needed.
    for (int b = 0xA0; b <= 0xFF; ++b)
        expected += QChar(char16_t(b));
    QCOMPARE(expected.size(), 128);

    THeadwrightSettings read;
    QVERIFY(readSettings(
        Stream().header().str("PageTitle", high.left(127)).lstr("Keywords", high).end().bytes(),
        read));
    QCOMPARE(read.PageTitle, expected.left(127));
    QCOMPARE(read.Keywords, expected);

    // ë, é and € by their single bytes.
    QVERIFY(readSettings(
        Stream().header().str("PageTitle", "Zo\xEB").str("Author", "\xE9\x80").end().bytes(),
        read));
    QCOMPARE(read.PageTitle, u"Zoë"_s);
    QCOMPARE(read.Author, u"é€"_s);
    // Such a value is written back in a Unicode form.
    QCOMPARE(writeSettings(read).contains(QByteArray::fromHex("14 04 00 00 00 5A 6F C3 AB")), true);
}

// Makes 15 rows, three string tags with five lengths each, and only two bytes of text behind them.
// The lengths aim at 32-bit arithmetic: for $12 a count of 80000000 doubles to 0 and would pass
// for an empty text, and 40000000 doubles to a negative number. Length 3 is the plain case, one
// byte too many for $0C and $14.
void TestHeadwrightSettings::hostileLengths_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray head = Stream().header().shortString("Keywords");
    for (const char tag : {'\x0C', '\x14', '\x12'}) {
        for (const quint32 length : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x40000000u, 3u}) {
            // The cast keeps a tag from being widened with a sign where char is signed.
            QTest::addRow("tag %02x length %08x", quint8(tag), length)
                << Stream().raw(head).byte(tag).le32(length).raw("ab").bytes();
        }
    }
}

void TestHeadwrightSettings::hostileLengths()
{
    QFETCH(QByteArray, bytes);
    // Every prefix of the data fails cleanly, with nothing assigned.
    for (qsizetype n = 0; n <= bytes.size(); ++n) {
        // A new record for each prefix, so a value assigned by mistake shows at the very length
        // that caused it.
        THeadwrightSettings read;
        QVERIFY(!readSettings(bytes.left(n), read));
        QCOMPARE(read, THeadwrightSettings());
    }
}

// A record belongs here only if reading gives it back unchanged: Name empty or an ASCII identifier
// of at most 255 characters, and not the window's name, which would come back numbered; Left and
// Top from 0 to 65535.
void TestHeadwrightSettings::roundTrip_data()
{
    QTest::addColumn<THeadwrightSettings>("record");
    QTest::newRow("new record") << THeadwrightSettings();
    QTest::newRow("title only") << titleOnlyRecord();
    QTest::newRow("every field at its limit") << fullRecord();
    QTest::newRow("non-ASCII texts") << unicodeRecord();
    QTest::newRow("base values and integer forms") << baseValuesRecord();
    QTest::newRow("long strings") << longStringsRecord();
    QTest::newRow("mixed") << recordWith([](auto &s) {
        s.PageTitle = u"Fish & \"Chips\" <Deluxe>"_s;
        // 160 times ë is 320 bytes in UTF-8 and in UTF-16 alike, a tie that goes to $12. Keywords
        // below takes 206 bytes against 404 and goes to $14.
        s.Description = QString(160, u'ë');
        s.Keywords = ascii(200) + u"日本"_s;
        s.ExpiresDate = u"Mon, 01 Feb 2016 12:00:00 GMT"_s;
        s.Distribution = 3;
        s.Robots = 200;
        s.Viewport = -40000;
        s.IECompat = 6;
        s.Cache = -1;
        // UTF-8 has no encoding for a lone surrogate, so this text survives only in the UTF-16
        // form.
        s.Refresh = u"\xD83D\xDE00\xD83D"_s; // a pair and a lone surrogate
        s.LastModified = u"\r\n\t"_s;
        s.Name = u"Project_2"_s;
        s.Top = 32768;
    });
}

void TestHeadwrightSettings::roundTrip()
{
    QFETCH(THeadwrightSettings, record);
    const QByteArray written = writeSettings(record);
    THeadwrightSettings read;
    QVERIFY(readSettings(written, read));
    QCOMPARE(read, record);
    // Writing the record read must give the same bytes again, so saving a file that was just
    // opened changes nothing in it.
    QCOMPARE(writeSettings(read), written);
}

void TestHeadwrightSettings::seeds_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<THeadwrightSettings>("expected");
    QTest::addColumn<bool>("complete");

    // An unset variable gives 0, so a normal run leaves the files alone.
    const bool regenerate = qEnvironmentVariableIntValue("HEADWRIGHT_WRITE_SEEDS") == 1;
    for (const Seed &seed : seedCorpus()) {
        const QString path = QDir(seedDir()).filePath(QString::fromLatin1(seed.file));
        // The data slot runs before the first row of seeds(), which therefore reads the new files
        // in the same run. The directory must exist already, as open() doesn't create it.
        if (regenerate) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(out.write(seed.bytes), seed.bytes.size());
        }
        QTest::newRow(seed.file) << path << seed.bytes << seed.expected << seed.complete;
    }
}

void TestHeadwrightSettings::seeds()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(THeadwrightSettings, expected);
    QFETCH(bool, complete);

    // Opened without the Text flag, so no line ends are translated and the comparison sees the
    // bytes as stored.
    QFile in(file);
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(file));
    const QByteArray committed = in.readAll();
    // A changed fixture or writer shows here: write the seeds anew.
    QVERIFY2(committed == bytes, "the committed seed differs; run with HEADWRIGHT_WRITE_SEEDS=1");

    THeadwrightSettings read;
    // Checked even though the bytes matched: equal bytes show that the file is current, and this
    // shows that it still reads as the fixture says, including the cut file that must fail.
    QCOMPARE(readSettings(committed, read), complete);
    QCOMPARE(read, expected);
}

QTEST_APPLESS_MAIN(TestHeadwrightSettings)
#include "tst_headwrightsettings.moc"
