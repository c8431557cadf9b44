#include "fieldtable.h"
#include "headwrightsettings.h"
#include "settingsfixtures.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(THeadwrightSettings)

// For QCOMPARE's failure output: the values that differ from a new record.
QDebug operator<<(QDebug debug, const THeadwrightSettings &s)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "THeadwrightSettings(";
    const auto text = [&](QStringView name, const QString &value) {
        if (value.isEmpty())
            return;
        debug << name << '=';
        if (value.size() > 40)
            debug << value.size() << " units " << value.left(20) << "...";
        else
            debug << value;
        debug << ' ';
    };
    for (const auto &property : THeadwrightSettings::properties()) {
        if (property.type == THeadwrightSettings::PropertyType::String)
            text(property.name, s.*property.text);
        else if (s.*property.integer != 0)
            debug << property.name << '=' << s.*property.integer << ' ';
    }
    text(u"Name", s.Name);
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

// Builds the bytes of a stream, piece by piece, in the format's own terms.
class Stream {
public:
    // Raw bytes given as hex digits, spaces allowed: "06 02 33 30".
    Stream &hex(const char *digits)
    {
        m_bytes += QByteArray::fromHex(QByteArray(digits));
        return *this;
    }
    Stream &raw(QByteArrayView bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    Stream &byte(int b)
    {
        m_bytes += char(quint8(b));
        return *this;
    }
    Stream &le32(quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            byte(int((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Stream &shortString(QByteArrayView s)
    {
        Q_ASSERT(s.size() <= 255);
        return byte(int(s.size())).raw(s);
    }
    // "TPF0", the class name, the component name.
    Stream &header(QByteArrayView name = "", QByteArrayView className = "THeadwrightSettings")
    {
        return raw("TPF0").shortString(className).shortString(name);
    }
    Stream &int8(QByteArrayView property, int v) { return shortString(property).byte(2).byte(v); }
    Stream &int16(QByteArrayView property, int v)
    {
        return shortString(property).byte(3).byte(v & 0xFF).byte((v >> 8) & 0xFF);
    }
    Stream &int32(QByteArrayView property, qint32 v)
    {
        return shortString(property).byte(4).le32(quint32(v));
    }
    // $06: the bytes as they stand.
    Stream &str(QByteArrayView property, QByteArrayView bytes)
    {
        return shortString(property).byte(6).shortString(bytes);
    }
    // $0C
    Stream &lstr(QByteArrayView property, QByteArrayView bytes)
    {
        return shortString(property).byte(0x0C).le32(quint32(bytes.size())).raw(bytes);
    }
    // $14, given the UTF-8 bytes (well-formed or not).
    Stream &utf8(QByteArrayView property, QByteArrayView bytes)
    {
        return shortString(property).byte(0x14).le32(quint32(bytes.size())).raw(bytes);
    }
    // $12
    Stream &wstr(QByteArrayView property, QStringView text)
    {
        shortString(property).byte(0x12).le32(quint32(text.size()));
        for (QChar c : text)
            byte(c.unicode() & 0xFF).byte(c.unicode() >> 8);
        return *this;
    }
    // An entry with its value given as hex digits.
    Stream &entry(QByteArrayView property, const char *valueDigits)
    {
        return shortString(property).hex(valueDigits);
    }
    // The five item indexes, 0 each, as a record without them set writes them.
    Stream &combos()
    {
        return int8("Distribution", 0)
            .int8("Robots", 0)
            .int8("Viewport", 0)
            .int8("IECompat", 0)
            .int8("Cache", 0);
    }
    Stream &endOfProperties() { return byte(0); }
    Stream &end() { return byte(0).byte(0); }

    QByteArray bytes() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

THeadwrightSettings Record(const std::function<void(THeadwrightSettings &)> &fill)
{
    THeadwrightSettings s;
    fill(s);
    return s;
}

THeadwrightSettings WorkedExample()
{
    return Record([](auto &s) { s.PageTitle = u"Hi"_s; });
}

THeadwrightSettings UnicodeRecord()
{
    return Record([](auto &s) {
        s.PageTitle = u"Zoë"_s; // $14
        s.Description = u"é"_s; // $12
        s.Keywords = u"€, café, naïve, Größe"_s; // $14
        s.Author = u"Ελληνικά"_s; // $12: no ASCII
        s.SiteOwner = u"日本語のページ"_s; // $12
        s.Designer = u"ab日"_s; // $14: 5 < 6
        s.Copyright = u"a日"_s; // $12: U = 4 = 2N
        s.Favicon = u"/icons/😀.png"_s; // $14 with a four-byte sequence
        s.OISHomeScreen = u"😀"_s; // $12
        s.Refresh = u"30"_s;
    });
}

THeadwrightSettings BaseValuesRecord()
{
    return Record([](auto &s) {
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

THeadwrightSettings LongStringsRecord()
{
    return Record([](auto &s) {
        s.Keywords = Ascii(256);
        s.Description = Ascii(255);
        s.PageAbstract = Ascii(1000) + u"é"_s; // long $14
        s.Author = QString(300, u'€'); // long $12
    });
}

// A file cut inside its fourth entry, Author; the first three stay.
QByteArray CutInFourthEntry(qsizetype keep)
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
    const qsizetype fourth = whole.indexOf("\x06"
                                           "Author");
    Q_ASSERT(fourth > 0);
    return whole.left(fourth + keep);
}

THeadwrightSettings FirstThree()
{
    return Record([](auto &s) {
        s.PageTitle = u"One"_s;
        s.Description = u"Two"_s;
        s.PageAbstract = u"Three"_s;
    });
}

// The stream of a record with one property set, as the writing rules lay it
// out: every integer property written, the others only when they hold a value.
QByteArray OnePropertyStream(QStringView property, const char *valueDigits)
{
    Stream stream;
    stream.header();
    for (const auto &p : THeadwrightSettings::properties()) {
        const QByteArray name = p.name.toLatin1();
        if (p.name == property)
            stream.entry(name, valueDigits);
        else if (p.type == THeadwrightSettings::PropertyType::Integer)
            stream.int8(name, 0);
    }
    return stream.end();
}

QByteArray HexOf(QByteArrayView prefix, QByteArrayView bytes)
{
    return (prefix.toByteArray() + bytes.toByteArray().toHex(' ')).trimmed();
}

struct Seed {
    const char *file;
    QByteArray bytes;
    THeadwrightSettings expected;
    bool complete;
};

// The seed corpus of the fuzzer, made from the fixtures here. The test checks
// that the committed files still hold these bytes and read as expected;
// HEADWRIGHT_WRITE_SEEDS=1 in the environment writes them anew.
std::vector<Seed> Seeds()
{
    return {
        {"worked-example.hdw", WriteSettings(WorkedExample()), WorkedExample(), true},
        {"empty-project.hdw", WriteSettings({}), {}, true},
        {"full-record.hdw", WriteSettings(FullRecord()), FullRecord(), true},
        {"unicode.hdw", WriteSettings(UnicodeRecord()), UnicodeRecord(), true},
        {"base-values.hdw", WriteSettings(BaseValuesRecord()), BaseValuesRecord(), true},
        {"long-strings.hdw", WriteSettings(LongStringsRecord()), LongStringsRecord(), true},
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
            Record([](auto &s) {
                s.Name = u"frmHeadwright_1"_s;
                s.PageTitle = u"last wins"_s;
                s.Keywords = u"é"_s;
                s.Cache = 300;
                s.Tag = 7;
                s.Left = 10;
                s.Top = 65535;
                s.Copyright = u"\xD800x"_s;
            }),
            true},
        {"cut-in-fourth-entry.hdw", CutInFourthEntry(8), FirstThree(), false},
    };
}

QString SeedDir()
{
    return QStringLiteral(HEADWRIGHT_SEED_DIR);
}

} // namespace

class TestHeadwrightSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newRecordIsEmpty();
    void propertiesFollowTheFieldTable();
    void findPropertyIgnoresLetterCase();
    void workedExample();
    void emptyProject();
    void valueForms_data();
    void valueForms();
    void baseValuesAreWritten();
    void nameIsWrittenOnlyAsAnIdentifier();
    void reading_data();
    void reading();
    void cutInFourthEntryKeepsFirstThree();
    void singleByteFormsReadAsWindows1252();
    void windows1252CodecMatchesTable();
    void utf8Values_data();
    void utf8Values();
    void hostileLengths_data();
    void hostileLengths();
    void roundTrip_data();
    void roundTrip();
    void seeds_data();
    void seeds();
};

void TestHeadwrightSettings::newRecordIsEmpty()
{
    const THeadwrightSettings s;
    for (const auto &property : THeadwrightSettings::properties()) {
        if (property.type == THeadwrightSettings::PropertyType::String)
            QVERIFY((s.*property.text).isEmpty());
        else
            QCOMPARE(s.*property.integer, 0);
    }
    QVERIFY(s.Name.isEmpty());
    QCOMPARE(s.Tag, 0);
    QCOMPARE(s.Left, 0);
    QCOMPARE(s.Top, 0);
}

void TestHeadwrightSettings::propertiesFollowTheFieldTable()
{
    const auto properties = THeadwrightSettings::properties();
    QCOMPARE(properties.size(), std::size_t(20));
    int withProperty = 0;
    for (const FieldSpec &field : kFieldTable) {
        if (field.property.isEmpty())
            continue;
        ++withProperty;
        const auto *property = THeadwrightSettings::findProperty(field.property);
        QVERIFY2(property, qPrintable(field.property.toString()));
        QCOMPARE(property->name.toString(), field.property.toString());
        const auto expected = field.kind == FieldKind::Edit
            ? THeadwrightSettings::PropertyType::String
            : THeadwrightSettings::PropertyType::Integer;
        QCOMPARE(property->type, expected);
    }
    QCOMPARE(withProperty, 20);
    QCOMPARE(properties[0].name.toString(), u"PageTitle"_s);
    QCOMPARE(properties[13].name.toString(), u"OISHomeScreen"_s);
    QCOMPARE(properties[19].name.toString(), u"CreationDate"_s);
}

void TestHeadwrightSettings::findPropertyIgnoresLetterCase()
{
    QCOMPARE(THeadwrightSettings::findProperty(u"oishomescreen"),
        &THeadwrightSettings::properties()[13]);
    QCOMPARE(THeadwrightSettings::findProperty(u"CACHE"), &THeadwrightSettings::properties()[16]);
    QCOMPARE(THeadwrightSettings::findProperty(u"IOSHomeScreen"), nullptr);
    QCOMPARE(THeadwrightSettings::findProperty(u"Tag"), nullptr);
    QCOMPARE(THeadwrightSettings::findProperty(u"Name"), nullptr);
    QCOMPARE(THeadwrightSettings::findProperty(u""), nullptr);
    // Only ASCII letters fold: the long s is no s.
    QCOMPARE(THeadwrightSettings::findProperty(u"\u017FiteOwner"), nullptr);
}

void TestHeadwrightSettings::workedExample()
{
    const QByteArray expected = Stream().header().str("PageTitle", "Hi").combos().end();
    QCOMPARE(expected.size(), 95);
    // Offsets of the Part's table.
    QCOMPARE(expected.left(4), "TPF0"_ba);
    QCOMPARE(expected.mid(4, 20), "\x13THeadwrightSettings"_ba);
    QCOMPARE(expected.at(24), '\0');
    QCOMPARE(expected.mid(25, 10), "\x09PageTitle"_ba);
    QCOMPARE(expected.mid(35, 4), QByteArray::fromHex("06024869"));
    QCOMPARE(expected.mid(39, 13),
        "\x0C"
        "Distribution"_ba);
    QCOMPARE(expected.mid(91, 4), QByteArray::fromHex("02000000"));

    QCOMPARE(WriteSettings(WorkedExample()), expected);

    THeadwrightSettings read;
    const SettingsReadResult result = ReadSettings(expected, read);
    QVERIFY(result.complete);
    QVERIFY(result.error.isEmpty());
    QCOMPARE(read, WorkedExample());
}

void TestHeadwrightSettings::emptyProject()
{
    const QByteArray expected = Stream().header().combos().end();
    QCOMPARE(expected.size(), 81);
    QCOMPARE(WriteSettings({}), expected);
    // Writing twice gives the same bytes.
    QCOMPARE(WriteSettings({}), WriteSettings({}));

    THeadwrightSettings read = WorkedExample();
    read.PageTitle.clear();
    QVERIFY(ReadSettings(expected, read).complete);
    QCOMPARE(read, THeadwrightSettings());
}

void TestHeadwrightSettings::valueForms_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("integer");
    QTest::addColumn<QByteArray>("value"); // hex digits

    const auto text
        = [](const char *tag, const QString &property, const QString &value,
              const QByteArray &hex) { QTest::newRow(tag) << property << value << 0 << hex; };
    const auto integer
        = [](const char *tag, const QString &property, qint32 value, const QByteArray &hex) {
              QTest::newRow(tag) << property << QString() << value << hex;
          };

    // The Part's table.
    text("refresh 30", u"Refresh"_s, u"30"_s, "06 02 33 30");
    text("255 ASCII", u"Keywords"_s, Ascii(255), HexOf("06 ff ", Ascii(255).toLatin1()));
    text("256 ASCII", u"Keywords"_s, Ascii(256), HexOf("0c 00 01 00 00 ", Ascii(256).toLatin1()));
    text("Zoë", u"PageTitle"_s, u"Zoë"_s, "14 04 00 00 00 5A 6F C3 AB");
    text("é alone", u"PageTitle"_s, u"é"_s, "12 01 00 00 00 E9 00");
    text("€ alone", u"PageTitle"_s, u"€"_s, "12 01 00 00 00 AC 20");
    integer("index 3", u"Viewport"_s, 3, "02 03");
    integer("index -1", u"Viewport"_s, -1, "02 FF");

    // The edges of the integer forms.
    integer("127", u"Cache"_s, 127, "02 7F");
    integer("-128", u"Cache"_s, -128, "02 80");
    integer("128", u"Cache"_s, 128, "03 80 00");
    integer("-129", u"Cache"_s, -129, "03 7F FF");
    integer("32767", u"Cache"_s, 32767, "03 FF 7F");
    integer("-32768", u"Cache"_s, -32768, "03 00 80");
    integer("32768", u"Cache"_s, 32768, "04 00 80 00 00");
    integer("-32769", u"Cache"_s, -32769, "04 FF 7F FF FF");
    integer("max", u"Cache"_s, std::numeric_limits<qint32>::max(), "04 FF FF FF 7F");
    integer("min", u"Cache"_s, std::numeric_limits<qint32>::min(), "04 00 00 00 80");

    // The edges of the string forms: U against 2N.
    text("one ASCII", u"Author"_s, u"x"_s, "06 01 78");
    text("control characters are ASCII", u"Author"_s, u"\t\x01"_s, "06 02 09 01");
    text("a é: U 3 < 4", u"Author"_s, u"aé"_s, "14 03 00 00 00 61 C3 A9");
    text("a €: U 4 = 2N", u"Author"_s, u"a€"_s, "12 02 00 00 00 61 00 AC 20");
    text("ab €: U 5 < 6", u"Author"_s, u"ab€"_s, "14 05 00 00 00 61 62 E2 82 AC");
    text("ß alone: U 2 = 2N", u"Author"_s, u"ß"_s, "12 01 00 00 00 DF 00");
    text("pair alone: U 6 > 4", u"Author"_s, u"😀"_s, "12 02 00 00 00 3D D8 00 DE");
    // U counts a surrogate as 3, so this takes $14, where the pair is written
    // in its four-byte form: L is 7, not U = 9.
    text("aaa pair: U 9 < 10", u"Author"_s, u"aaa😀"_s, "14 07 00 00 00 61 61 61 F0 9F 98 80");
    text("lone surrogate in $14", u"Author"_s, u"aaa\xD800"_s, "14 06 00 00 00 61 61 61 ED A0 80");
    text("lone surrogate in $12", u"Author"_s, u"\xDC00"_s, "12 01 00 00 00 00 DC");
    text("NUL is ASCII", u"Author"_s, QString(1, QChar(0)), "06 01 00");
}

void TestHeadwrightSettings::valueForms()
{
    QFETCH(QString, property);
    QFETCH(QString, text);
    QFETCH(qint32, integer);
    QFETCH(QByteArray, value);

    const auto *p = THeadwrightSettings::findProperty(property);
    QVERIFY(p);
    THeadwrightSettings record;
    if (p->type == THeadwrightSettings::PropertyType::String)
        record.*p->text = text;
    else
        record.*p->integer = integer;

    const QByteArray expected = OnePropertyStream(property, value.constData());
    const QByteArray written = WriteSettings(record);
    if (written != expected)
        qWarning() << "written " << written.toHex(' ') << "\nexpected" << expected.toHex(' ');
    QCOMPARE(written, expected);

    THeadwrightSettings read;
    QVERIFY(ReadSettings(expected, read).complete);
    QCOMPARE(read, record);
}

void TestHeadwrightSettings::baseValuesAreWritten()
{
    const THeadwrightSettings record = Record([](auto &s) {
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
    QCOMPARE(WriteSettings(record), expected);
    THeadwrightSettings read;
    QVERIFY(ReadSettings(expected, read).complete);
    QCOMPARE(read, record);

    THeadwrightSettings small;
    small.Left = 1;
    small.Top = 127;
    QVERIFY(WriteSettings(small).endsWith(Stream().int8("Left", 1).int8("Top", 127).end().bytes()));
}

void TestHeadwrightSettings::nameIsWrittenOnlyAsAnIdentifier()
{
    THeadwrightSettings record;
    record.Name = u"not an identifier"_s;
    QCOMPARE(WriteSettings(record), Stream().header().combos().end().bytes());
    record.Name = u"Zoë"_s;
    QCOMPARE(WriteSettings(record), Stream().header().combos().end().bytes());

    // A component name is a short string: a longer one is cut to 255.
    record.Name = u"_"_s + Ascii(299);
    const QByteArray written = WriteSettings(record);
    QCOMPARE(written, Stream().header(record.Name.left(255).toLatin1()).combos().end().bytes());
    THeadwrightSettings read;
    QVERIFY(ReadSettings(written, read).complete);
    QCOMPARE(read.Name, record.Name.left(255));
}

void TestHeadwrightSettings::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<THeadwrightSettings>("initial");
    QTest::addColumn<QStringList>("windowNames");
    QTest::addColumn<THeadwrightSettings>("expected");
    QTest::addColumn<bool>("complete");

    const QStringList windows {u"frmHeadwright"_s};
    const THeadwrightSettings none;
    const THeadwrightSettings title = Record([](auto &s) { s.PageTitle = u"Hi"_s; });
    const auto ok
        = [&](const char *tag, const QByteArray &bytes, const THeadwrightSettings &expected) {
              QTest::newRow(tag) << bytes << none << windows << expected << true;
          };
    const auto fails
        = [&](const char *tag, const QByteArray &bytes, const THeadwrightSettings &expected) {
              QTest::newRow(tag) << bytes << none << windows << expected << false;
          };

    // The signature and what precedes the entries.
    fails("no bytes", QByteArray(), none);
    fails("three bytes", "TPF"_ba, none);
    fails("other signature",
        Stream().raw("TPF1").shortString("X").shortString("").str("PageTitle", "Hi").end(), none);
    fails("another format", "<?xml version=\"1.0\"?>"_ba, none);
    fails("signature only", "TPF0"_ba, none);
    fails("class name cut", Stream().raw("TPF0").byte(19).raw("THead"), none);
    fails("no component name", Stream().raw("TPF0").shortString("THeadwrightSettings"), none);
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
        Record([](auto &s) { s.Name = u"MyProject"_s; }));
    ok("component name _x9", Stream().header("_x9").end(),
        Record([](auto &s) { s.Name = u"_x9"_s; }));
    ok("window name numbered", Stream().header("frmHeadwright").end(),
        Record([](auto &s) { s.Name = u"frmHeadwright_1"_s; }));
    ok("window name in other case numbered", Stream().header("FRMheadwright").end(),
        Record([](auto &s) { s.Name = u"FRMheadwright_1"_s; }));
    ok("window name with a number is no window name", Stream().header("frmHeadwright_1").end(),
        Record([](auto &s) { s.Name = u"frmHeadwright_1"_s; }));
    QTest::newRow("numbered names taken too")
        << Stream().header("frmHeadwright").end().bytes() << none
        << QStringList {u"frmHeadwright"_s, u"FRMHEADWRIGHT_1"_s, u"frmAbout"_s}
        << Record([](auto &s) { s.Name = u"frmHeadwright_2"_s; }) << true;
    QTest::newRow("no window names")
        << Stream().header("frmHeadwright").end().bytes() << none << QStringList()
        << Record([](auto &s) { s.Name = u"frmHeadwright"_s; }) << true;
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
        Record([](auto &s) {
            s.PageTitle = u"Hi"_s;
            s.Viewport = 2;
            s.OISHomeScreen = u"i.png"_s;
        }));
    ok("names in upper case",
        Stream().header().str("PAGETITLE", "Hi").str("OISHOMESCREEN", "i.png").end(),
        Record([](auto &s) {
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
        Record([](auto &s) {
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
        Record([](auto &s) {
            s.PageTitle = u"Two"_s;
            s.Robots = 2;
        }));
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
        Record([](auto &s) {
            s.Distribution = -2;
            s.Robots = -300;
            s.Viewport = -70000;
            s.Cache = 32767;
        }));
    ok("item index 9", Stream().header().int8("Viewport", 9).end(),
        Record([](auto &s) { s.Viewport = 9; }));
    QTest::newRow("missing entries keep their values")
        << Stream().header().str("Author", "New").end().bytes() << Record([](auto &s) {
               s.PageTitle = u"Old"_s;
               s.Author = u"Old"_s;
               s.Cache = 3;
           })
        << windows << Record([](auto &s) {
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
        Record([](auto &s) {
            s.Tag = -5;
            s.Left = 300;
            s.Top = 7;
            s.Name = u"Other"_s;
        }));
    ok("base entries in other case",
        Stream().header().int8("tag", 1).int8("LEFT", 2).int8("toP", 3).str("nAME", "x").end(),
        Record([](auto &s) {
            s.Tag = 1;
            s.Left = 2;
            s.Top = 3;
            s.Name = u"x"_s;
        }));
    ok("Left and Top keep the low 16 bits",
        Stream().header().int32("Left", 0x12345).int8("Top", -1).end(), Record([](auto &s) {
            s.Left = 0x2345;
            s.Top = 0xFFFF;
        }));
    ok("Name replaces the component name", Stream().header("First").str("Name", "Second").end(),
        Record([](auto &s) { s.Name = u"Second"_s; }));
    ok("Name of a window is not numbered", Stream().header().str("Name", "frmHeadwright").end(),
        Record([](auto &s) { s.Name = u"frmHeadwright"_s; }));
    ok("Name in UTF-16", Stream().header().wstr("Name", u"Abc").end(),
        Record([](auto &s) { s.Name = u"Abc"_s; }));
    ok("empty Name clears the name", Stream().header("First").str("Name", "").end(), none);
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
    fails("PageTitle with an integer",
        Stream().header().str("Author", "A").int8("PageTitle", 1).str("Designer", "D").end(),
        Record([](auto &s) { s.Author = u"A"_s; }));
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
    fails("$0C length negative",
        Stream().header().str("PageTitle", "Hi").entry("Author", "0C FF FF FF FF 41").end(), title);
    fails("$0C length 2^31",
        Stream().header().str("PageTitle", "Hi").entry("Author", "0C 00 00 00 80 41").end(), title);
    fails("$14 length negative",
        Stream().header().str("PageTitle", "Hi").entry("Author", "14 FE FF FF FF 41").end(), title);
    fails("$12 count negative",
        Stream().header().str("PageTitle", "Hi").entry("Author", "12 FF FF FF FF 41 00").end(),
        title);
    fails("$06 length past the end",
        Stream().header().str("PageTitle", "Hi").entry("Author", "06 05 41 42"), title);
    fails("$0C length past the end",
        Stream().header().str("PageTitle", "Hi").entry("Author", "0C 09 00 00 00 41 42 00 00"),
        title);
    fails("$14 length past the end",
        Stream().header().str("PageTitle", "Hi").entry("Author", "14 04 00 00 00 41 42 00"), title);
    fails("$12 count past the end by one byte",
        Stream().header().str("PageTitle", "Hi").entry("Author", "12 02 00 00 00 41 00 42"), title);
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
    QFETCH(QStringList, windowNames);
    QFETCH(THeadwrightSettings, expected);
    QFETCH(bool, complete);

    THeadwrightSettings read = initial;
    const SettingsReadResult result = ReadSettings(bytes, read, windowNames);
    QCOMPARE(result.complete, complete);
    QCOMPARE(result.error.isEmpty(), complete);
    if (!complete)
        qDebug() << "reason:" << result.error;
    QCOMPARE(read, expected);
}

void TestHeadwrightSettings::cutInFourthEntryKeepsFirstThree()
{
    const qsizetype entryLength = QByteArray("\x06"
                                             "Author"
                                             "\x06\x04"
                                             "Four")
                                      .size();
    for (qsizetype keep = 0; keep < entryLength; ++keep) {
        THeadwrightSettings read;
        const SettingsReadResult result = ReadSettings(CutInFourthEntry(keep), read);
        QVERIFY2(!result.complete, qPrintable(QString::number(keep)));
        QCOMPARE(read, FirstThree());
    }
    THeadwrightSettings read;
    QVERIFY(!ReadSettings(CutInFourthEntry(entryLength), read).complete);
    QCOMPARE(read.Author, u"Four"_s);
}

void TestHeadwrightSettings::singleByteFormsReadAsWindows1252()
{
    QByteArray high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high += char(b);
    // 80 to 9F, with the five undefined bytes as C1 controls.
    QString expected = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ"_s;
    for (int b = 0xA0; b <= 0xFF; ++b)
        expected += QChar(char16_t(b));
    QCOMPARE(expected.size(), 128);

    THeadwrightSettings read;
    QVERIFY(ReadSettings(
        Stream().header().str("PageTitle", high.left(127)).lstr("Keywords", high).end().bytes(),
        read)
                .complete);
    QCOMPARE(read.PageTitle, expected.left(127));
    QCOMPARE(read.Keywords, expected);

    // The Part's examples: ë, é and € by their system bytes.
    QVERIFY(ReadSettings(
        Stream().header().str("PageTitle", "Zo\xEB").str("Author", "\xE9\x80").end().bytes(), read)
                .complete);
    QCOMPARE(read.PageTitle, u"Zoë"_s);
    QCOMPARE(read.Author, u"é€"_s);
    // Such a value is written back in a Unicode form.
    QCOMPARE(WriteSettings(read).contains(QByteArray::fromHex("14 04 00 00 00 5A 6F C3 AB")), true);
}

void TestHeadwrightSettings::windows1252CodecMatchesTable()
{
    QByteArray all;
    for (int b = 0; b <= 0xFF; ++b)
        all += char(b);
    QVERIFY2(
        QStringDecoder("windows-1252").isValid(), "this Qt build lacks the Windows-1252 codec");
    const QString table = DecodeWindows1252Table(all);
    QCOMPARE(table.size(), 256);
    QCOMPARE(DecodeWindows1252(all), table);
    for (int b = 0; b <= 0xFF; ++b)
        QCOMPARE(DecodeWindows1252(all.mid(b, 1)), table.mid(b, 1));
    QCOMPARE(table.at(0x80), QChar(0x20AC));
    QCOMPARE(table.at(0x9F), QChar(0x0178));
    QCOMPARE(table.at(0x81), QChar(0x0081));
}

void TestHeadwrightSettings::utf8Values_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected"); // empty for a malformed value

    QTest::newRow("ASCII") << "abc"_ba << u"abc"_s;
    QTest::newRow("empty") << ""_ba << QString();
    QTest::newRow("NUL") << "a\0b"_ba << QString(u"a\0b"_s);
    QTest::newRow("two bytes") << "\xC3\xA9"_ba << u"é"_s;
    QTest::newRow("lowest two bytes") << "\xC2\x80"_ba << u"\u0080"_s;
    QTest::newRow("three bytes") << "\xE2\x82\xAC"_ba << u"€"_s;
    QTest::newRow("lowest three bytes") << "\xE0\xA0\x80"_ba << u"\u0800"_s;
    QTest::newRow("FFFF") << "\xEF\xBF\xBF"_ba << u"\uFFFF"_s;
    QTest::newRow("four bytes") << "\xF0\x9F\x98\x80"_ba << u"😀"_s;
    QTest::newRow("highest four bytes") << "\xF4\x8F\xBF\xBF"_ba << u"\U0010FFFF"_s;
    QTest::newRow("lone high surrogate kept") << "a\xED\xA0\x80"_ba << u"a\xD800"_s;
    QTest::newRow("lone low surrogate kept") << "\xED\xBF\xBF"_ba << u"\xDFFF"_s;
    QTest::newRow("pair code unit by code unit") << "\xED\xA0\xBD\xED\xB8\x80"_ba << u"😀"_s;

    QTest::newRow("continuation byte first") << "a\x80"_ba << QString();
    QTest::newRow("BF alone") << "\xBF"_ba << QString();
    QTest::newRow("overlong C0 80") << "\xC0\x80"_ba << QString();
    QTest::newRow("overlong C1 BF") << "\xC1\xBF"_ba << QString();
    QTest::newRow("overlong E0 80 80") << "\xE0\x80\x80"_ba << QString();
    QTest::newRow("overlong E0 9F BF") << "\xE0\x9F\xBF"_ba << QString();
    QTest::newRow("overlong F0 8F BF BF") << "\xF0\x8F\xBF\xBF"_ba << QString();
    QTest::newRow("beyond 10FFFF") << "\xF4\x90\x80\x80"_ba << QString();
    QTest::newRow("F5") << "\xF5\x80\x80\x80"_ba << QString();
    QTest::newRow("FE") << "\xFE"_ba << QString();
    QTest::newRow("FF") << "ab\xFF"_ba << QString();
    QTest::newRow("cut two bytes") << "abc\xC3"_ba << QString();
    QTest::newRow("cut three bytes") << "\xE2\x82"_ba << QString();
    QTest::newRow("cut four bytes") << "\xF0\x9F\x98"_ba << QString();
    QTest::newRow("wrong continuation") << "\xC3\x41"_ba << QString();
    QTest::newRow("wrong second continuation") << "\xE2\x82\x41"_ba << QString();
    QTest::newRow("wrong third continuation") << "\xF0\x9F\x98\xC0"_ba << QString();
    QTest::newRow("malformed after good text") << "Zo\xC3\xAB \xC3"_ba << QString();
}

void TestHeadwrightSettings::utf8Values()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);

    // A malformed value is empty, and the reading goes on to the next entry.
    THeadwrightSettings read;
    read.Keywords = u"before"_s;
    const SettingsReadResult result = ReadSettings(
        Stream().header().utf8("Keywords", bytes).str("Author", "next").end().bytes(), read);
    QVERIFY(result.complete);
    QCOMPARE(read.Keywords, expected);
    QCOMPARE(read.Author, u"next"_s);
}

void TestHeadwrightSettings::hostileLengths_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray head = Stream().header().shortString("Keywords");
    for (const char tag : {'\x0C', '\x14', '\x12'}) {
        for (const quint32 length : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x40000000u, 3u}) {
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
        THeadwrightSettings read;
        QVERIFY(!ReadSettings(bytes.left(n), read).complete);
        QCOMPARE(read, THeadwrightSettings());
    }
}

void TestHeadwrightSettings::roundTrip_data()
{
    QTest::addColumn<THeadwrightSettings>("record");
    QTest::newRow("new record") << THeadwrightSettings();
    QTest::newRow("worked example") << WorkedExample();
    QTest::newRow("every field at its limit") << FullRecord();
    QTest::newRow("non-ASCII texts") << UnicodeRecord();
    QTest::newRow("base values and integer forms") << BaseValuesRecord();
    QTest::newRow("long strings") << LongStringsRecord();
    QTest::newRow("mixed") << Record([](auto &s) {
        s.PageTitle = u"Fish & \"Chips\" <Deluxe>"_s;
        s.Description = QString(160, u'ë');
        s.Keywords = Ascii(200) + u"日本"_s;
        s.ExpiresDate = u"Mon, 01 Feb 2016 12:00:00 GMT"_s;
        s.Distribution = 3;
        s.Robots = 200;
        s.Viewport = -40000;
        s.IECompat = 6;
        s.Cache = -1;
        s.Refresh = u"\xD83D\xDE00\xD83D"_s; // a pair and a lone surrogate
        s.LastModified = u"\r\n\t"_s;
        s.Name = u"Project_2"_s;
        s.Top = 32768;
    });
}

void TestHeadwrightSettings::roundTrip()
{
    QFETCH(THeadwrightSettings, record);
    const QByteArray written = WriteSettings(record);
    THeadwrightSettings read;
    const SettingsReadResult result = ReadSettings(written, read);
    QVERIFY2(result.complete, qPrintable(result.error));
    QCOMPARE(read, record);
    QCOMPARE(WriteSettings(read), written);
}

void TestHeadwrightSettings::seeds_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<THeadwrightSettings>("expected");
    QTest::addColumn<bool>("complete");

    const bool regenerate = qEnvironmentVariableIntValue("HEADWRIGHT_WRITE_SEEDS") == 1;
    for (const Seed &seed : Seeds()) {
        const QString path = QDir(SeedDir()).filePath(QString::fromLatin1(seed.file));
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

    QFile in(file);
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(file));
    const QByteArray committed = in.readAll();
    // A changed fixture or writer shows here: write the seeds anew.
    QVERIFY2(committed == bytes, "the committed seed differs; run with HEADWRIGHT_WRITE_SEEDS=1");

    THeadwrightSettings read;
    QCOMPARE(ReadSettings(committed, read).complete, complete);
    QCOMPARE(read, expected);
}

QTEST_APPLESS_MAIN(TestHeadwrightSettings)
#include "tst_headwrightsettings.moc"
