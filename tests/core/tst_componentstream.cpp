/*
 * Checks the bytes in which ComponentWriter stores integers and texts, and that ComponentReader
 * gets the same values back. The expected streams are put together by the Stream helper from bytes
 * written out in the rows, not by the writer, so a mistake shared by writer and reader cannot
 * hide. Each function ending in _data fills the table for the test of the same name, which runs
 * once per row. The forms are tested in both directions, the single-byte and UTF-8 values in
 * reading only.
 */
#include "componentstream.h"
#include "settingsfixtures.h"
#include "streambuilder.h"

#include <QStringDecoder>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The prefix is hex text already and must end in a space, while the bytes are raw: "06 01 " and
// "x" give "06 01 78".
QByteArray hexOf(QByteArrayView prefix, QByteArrayView bytes)
{
    return (prefix.toByteArray() + bytes.toByteArray().toHex(' ')).trimmed();
}

} // namespace

class TestComponentStream : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void valueForms_data();
    void valueForms();
    void singleBytesReadAsQtsCodecReadsThem();
    void utf8Values_data();
    void utf8Values();
};

void TestComponentStream::valueForms_data()
{
    QTest::addColumn<QString>("text"); // empty in a row for an integer
    QTest::addColumn<qint32>("integer");
    QTest::addColumn<QByteArray>("hex");

    const auto text = [](const char *tag, const QString &value, const QByteArray &hex) {
        QTest::newRow(tag) << value << 0 << hex;
    };
    // The empty text marks the row as an integer for valueForms(), so an empty text cannot have a
    // row of its own in this table.
    const auto integer = [](const char *tag, qint32 value, const QByteArray &hex) {
        QTest::newRow(tag) << QString() << value << hex;
    };

    text("refresh 30", u"30"_s, "06 02 33 30");
    // ASCII text has lead byte 06 and a length of one byte, which ends at 255. From 256 on the
    // lead is 0C and the length takes four bytes, low byte first: 00 01 00 00.
    text("255 ASCII", ascii(255), hexOf("06 ff ", ascii(255).toLatin1()));
    text("256 ASCII", ascii(256), hexOf("0c 00 01 00 00 ", ascii(256).toLatin1()));
    // Other text takes the shorter of two forms. U is its size in UTF-8 bytes and N its number of
    // UTF-16 code units: here U is 4 and 2N is 6, so lead byte 14 is followed by the byte count 4.
    text("Zoë", u"Zoë"_s, "14 04 00 00 00 5A 6F C3 AB");
    // U and 2N are both 2, and a tie goes to the UTF-16 form with lead byte 12. Its length counts
    // code units, not bytes, hence 1.
    text("é alone", u"é"_s, "12 01 00 00 00 E9 00");
    text("€ alone", u"€"_s, "12 01 00 00 00 AC 20");
    integer("index 3", 3, "02 03");
    integer("index -1", -1, "02 FF");

    // The edges of the integer forms.
    integer("127", 127, "02 7F");
    integer("-128", -128, "02 80");
    integer("128", 128, "03 80 00");
    // One signed byte ends at -128, so this takes two: 0xFF7F, low byte first.
    integer("-129", -129, "03 7F FF");
    integer("32767", 32767, "03 FF 7F");
    integer("-32768", -32768, "03 00 80");
    // In two bytes 00 80 would read back as -32768, so the value moves up to four.
    integer("32768", 32768, "04 00 80 00 00");
    integer("-32769", -32769, "04 FF 7F FF FF");
    integer("max", std::numeric_limits<qint32>::max(), "04 FF FF FF 7F");
    integer("min", std::numeric_limits<qint32>::min(), "04 00 00 00 80");

    // The edges of the string forms: U against 2N.
    text("one ASCII", u"x"_s, "06 01 78");
    text("control characters are ASCII", u"\t\x01"_s, "06 02 09 01");
    text("a é: U 3 < 4", u"aé"_s, "14 03 00 00 00 61 C3 A9");
    text("a €: U 4 = 2N", u"a€"_s, "12 02 00 00 00 61 00 AC 20");
    text("ab €: U 5 < 6", u"ab€"_s, "14 05 00 00 00 61 62 E2 82 AC");
    text("ß alone: U 2 = 2N", u"ß"_s, "12 01 00 00 00 DF 00");
    text("pair alone: U 6 > 4", u"😀"_s, "12 02 00 00 00 3D D8 00 DE");
    // A pair is written code unit by code unit, three bytes each.
    text("aaa pair: U 9 < 10", u"aaa😀"_s, "14 09 00 00 00 61 61 61 ED A0 BD ED B8 80");
    // Four letters and two surrogates of three bytes each make U 10, written 0A, against a 2N of
    // 12.
    text(
        "seed and a seedling", u"seed\U0001F331"_s, "14 0A 00 00 00 73 65 65 64 ED A0 BC ED BC B1");
    // A surrogate without its partner must survive as well: D800 becomes ED A0 80, and U 6 is less
    // than 8.
    text("lone surrogate in $14", u"aaa\xD800"_s, "14 06 00 00 00 61 61 61 ED A0 80");
    text("lone surrogate in $12", u"\xDC00"_s, "12 01 00 00 00 00 DC");
    // The string holds one character, so it is not empty and still counts as a text row.
    text("NUL is ASCII", QString(1, QChar(0)), "06 01 00");
}

void TestComponentStream::valueForms()
{
    QFETCH(QString, text);
    QFETCH(qint32, integer);
    QFETCH(QByteArray, hex);

    ComponentWriter writer;
    if (text.isEmpty())
        writer.writeEntry("Key"_L1, integer);
    else
        writer.writeEntry("Key"_L1, text);
    const QByteArray expected = Stream().entry("Key", hex.constData()).end();
    QCOMPARE(writer.finish(), expected);

    // Reads the expected bytes rather than the writer's output, so the reader is tested on its
    // own.
    ComponentReader reader(expected);
    QCOMPARE(reader.readName(), "Key"_L1);
    if (text.isEmpty())
        QCOMPARE(reader.readInteger(), integer);
    else
        QCOMPARE(reader.readText(), text);
    // An empty name marks the end of the entries. It comes next only if the value used up exactly
    // its own bytes.
    QCOMPARE(reader.readName(), ""_L1);
}

void TestComponentStream::singleBytesReadAsQtsCodecReadsThem()
{
    QByteArray all;
    for (int b = 0; b <= 0xFF; ++b)
        all += char(b);
    QStringDecoder codec("windows-1252");
    QVERIFY2(codec.isValid(), "this Qt build lacks the Windows-1252 codec");

    const QByteArray value = Stream().byte(0x0C).le32(256).raw(all);
    // A failed read becomes an empty string, which the size check reports. That check also has to
    // stay ahead of the at() calls, as a failing QCOMPARE leaves the test before they could go out
    // of range.
    const QString text = ComponentReader(value).readText().value_or(QString());
    QCOMPARE(text.size(), 256);
    QCOMPARE(text, QString(codec.decode(all)));
    // Fixed points that do not depend on the codec: 80 is the euro sign, and 81, which
    // Windows-1252 leaves unassigned, keeps its own number.
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0x9F), QChar(0x0178));
    QCOMPARE(text.at(0x81), QChar(0x0081));
}

void TestComponentStream::utf8Values_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected"); // empty for a malformed value

    QTest::newRow("ASCII") << "abc"_ba << u"abc"_s;
    // Expects the same empty text as a malformed value, so the result alone does not tell the two
    // apart.
    QTest::newRow("empty") << ""_ba << QString();
    // The literal suffixes take the length from the literal, so the bytes after the NUL are kept.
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
    // ED A0 BD is D83D and ED B8 80 is DE00; side by side they form the same character as the four
    // bytes F0 9F 98 80.
    QTest::newRow("pair code unit by code unit") << "\xED\xA0\xBD\xED\xB8\x80"_ba << u"😀"_s;
    // Shares the lead byte ED with the surrogates; only the second byte, 9F against A0 and up,
    // tells them apart.
    QTest::newRow("Hangul, just below the surrogates") << "\xED\x9F\xBF"_ba << u"\uD7FF"_s;
    QTest::newRow("byte order mark kept") << "\xEF\xBB\xBFx"_ba << u"\uFEFFx"_s;

    // If the surrogate were lifted out first, C3 and A9 would meet and pass for "é". The whole
    // value must count as malformed.
    QTest::newRow("cut before a surrogate") << "\xC3\xED\xA0\x80\xA9"_ba << QString();
    QTest::newRow("continuation byte first") << "a\x80"_ba << QString();
    QTest::newRow("BF alone") << "\xBF"_ba << QString();
    // Overlong forms spell a character in more bytes than it needs, here U+0000 in two. The rows
    // up to F0 8F BF BF, which spells U+FFFF in four, cover each length.
    QTest::newRow("overlong C0 80") << "\xC0\x80"_ba << QString();
    QTest::newRow("overlong C1 BF") << "\xC1\xBF"_ba << QString();
    QTest::newRow("overlong E0 80 80") << "\xE0\x80\x80"_ba << QString();
    QTest::newRow("overlong E0 9F BF") << "\xE0\x9F\xBF"_ba << QString();
    QTest::newRow("overlong F0 8F BF BF") << "\xF0\x8F\xBF\xBF"_ba << QString();
    // Would be U+110000, one past the last code point.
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
    // One bad byte at the end discards the good text before it too.
    QTest::newRow("malformed after good text") << "Zo\xC3\xAB \xC3"_ba << QString();
}

void TestComponentStream::utf8Values()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);

    // A malformed value is empty, and the reading goes on to the next entry.
    const QByteArray stream = Stream().utf8("Keywords", bytes).str("Author", "next");
    ComponentReader reader(stream);
    QCOMPARE(reader.readName(), "Keywords"_L1);
    QCOMPARE(reader.readText(), expected);
    // Finding this name shows that the reader skipped the whole first value, malformed or not, and
    // stands at the next entry.
    QCOMPARE(reader.readName(), "Author"_L1);
    QCOMPARE(reader.readText(), u"next"_s);
}

QTEST_APPLESS_MAIN(TestComponentStream)
#include "tst_componentstream.moc"
