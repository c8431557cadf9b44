/*
 * Tests the steps that turn form values into an HTML head block: escaping one value, choosing an
 * icon's MIME type from its path, and generating the whole block. Rows list just the lines that
 * their fields bring, and framed() adds what surrounds them before the comparison. fieldValues()
 * turns pairs of control name and text into the vector that generateHeadBlock() takes, with one
 * slot per row of fieldTable. The last test fills twenty fields at once and also counts the line
 * breaks of the result.
 */
#include "headblock.h"
#include "headblocktext.h"

#include <QTest>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Field values by control name; every other field empty.
std::vector<QString> fieldValues(const QStringList &namesAndValues)
{
    // A value belongs to a field by index alone, so the vector takes fieldTable's size and order,
    // whatever order the pairs come in. A name given twice keeps its last value.
    std::vector<QString> values(fieldTable.size());
    // The bound i + 1 leaves out a trailing name without a value, and an empty list gives a vector
    // of empty strings.
    for (qsizetype i = 0; i + 1 < namesAndValues.size(); i += 2) {
        const auto row = std::find_if(fieldTable.begin(), fieldTable.end(),
            [&](const FieldSpec &field) { return field.name == namesAndValues.at(i); });
        // For an unknown name find_if() returns end(), whose index equals the vector's size. at()
        // then throws std::out_of_range, so a misspelt control name can't pass as a field left
        // empty.
        values.at(row - fieldTable.begin()) = namesAndValues.at(i + 1);
    }
    return values;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestHeadBlock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void encodeValue_data();
    void encodeValue();
    void iconType_data();
    void iconType();
    void generate_data();
    void generate();
    void everyFieldFilled();
};

void TestHeadBlock::encodeValue_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("specials") << QStringLiteral("Fish & \"Chips\" <Deluxe>")
                              << QStringLiteral("Fish &amp; &#034;Chips&#034; &lt;Deluxe&gt;");
    // An existing reference gets no special treatment: its ampersand is escaped like any other, so
    // the page shows the five characters that were typed.
    QTest::newRow("reference escaped again")
        << QStringLiteral("&amp;") << QStringLiteral("&amp;amp;");
    QTest::newRow("apostrophe stays") << QStringLiteral("it's") << QStringLiteral("it's");
    QTest::newRow("outer blanks trimmed")
        << QStringLiteral(" \t a  b \r\n") << QStringLiteral("a  b");
    QTest::newRow("only blanks") << QStringLiteral(" \t\r\n ") << QString();
    // This row and the next set the trimming apart from QString::trimmed(), which would keep
    // U+0001 and U+001F but strip the no-break space.
    QTest::newRow("control characters trimmed")
        << QStringLiteral("\x01x\x1f") << QStringLiteral("x");
    QTest::newRow("non-breaking space stays")
        << QStringLiteral("\u00a0x\u00a0") << QStringLiteral("\u00a0x\u00a0");
    QTest::newRow("inner line break stays")
        << QStringLiteral("\r\na\r\nb\r\n") << QStringLiteral("a\r\nb");
    QTest::newRow("trim after escaping")
        << QStringLiteral("  <b>  ") << QStringLiteral("&lt;b&gt;");
}

void TestHeadBlock::encodeValue()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // EncodeValue() changes its argument in place. The fetched input is a local copy, so the row
    // itself stays as it was.
    EncodeValue(input);
    QCOMPARE(input, expected);
}

void TestHeadBlock::iconType_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("type");
    QTest::newRow("png") << QStringLiteral("/images/favicon.png") << QStringLiteral("image/png");
    QTest::newRow("gif") << QStringLiteral("/a.gif") << QStringLiteral("image/gif");
    QTest::newRow("ico, upper case")
        << QStringLiteral("/IMG/FAV.ICO") << QStringLiteral("image/x-icon");
    QTest::newRow("svg") << QStringLiteral("/img/icon.svg") << QString();
    // The end of the whole string decides the type. Here it ends in "?v=2", so the .png before the
    // query doesn't count and the type is empty.
    QTest::newRow("query after suffix") << QStringLiteral("/favicon.png?v=2") << QString();
    // Three characters are fewer than the four of ".ico", so a comparison of the last four must
    // cope with a shorter string.
    QTest::newRow("shorter than a suffix") << QStringLiteral("ico") << QString();
}

void TestHeadBlock::iconType()
{
    QFETCH(QString, path);
    QFETCH(QString, type);
    // The leading :: is needed: inside the class the plain name finds this test slot, which hides
    // the free function.
    QCOMPARE(::iconType(path), type);
}

void TestHeadBlock::generate_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("nothing filled") << QStringList() << QStringList();
    // A field counts as filled by its trimmed text, so three blanks give no title line at all.
    QTest::newRow("only blanks") << QStringList {u"txtTitle"_s, u"   "_s} << QStringList();
    QTest::newRow("hidden fields never written") << QStringList {u"txtRating"_s, u"x"_s,
        u"txtLocation"_s, u"y"_s, u"txtLanguage"_s, u"z"_s, u"txtExpires2"_s, u"w"_s}
                                                 << QStringList();
    QTest::newRow("title escaped")
        << QStringList {u"txtTitle"_s, u"Fish & \"Chips\" <Deluxe>"_s}
        << QStringList {u"<title>Fish &amp; &#034;Chips&#034; &lt;Deluxe&gt;</title>"_s};
    // One value brings four lines: a link without sizes, then one each for 76, 120 and 152 pixels.
    QTest::newRow("icon group alone")
        << QStringList {u"txtIOSIcon"_s, u"/i.png"_s}
        << QStringList {u"<link rel=\"apple-touch-icon\" href=\"/i.png\">"_s,
               u"<link rel=\"apple-touch-icon\" sizes=\"76x76\" href=\"/i.png\">"_s,
               u"<link rel=\"apple-touch-icon\" sizes=\"120x120\" href=\"/i.png\">"_s,
               u"<link rel=\"apple-touch-icon\" sizes=\"152x152\" href=\"/i.png\">"_s};
    // An unknown suffix doesn't drop the line; the type attribute is written empty. The blanks
    // around the path are trimmed from href.
    QTest::newRow("favicon without a known type")
        << QStringList {u"txtFavIcon"_s, u" /img/icon.svg "_s}
        << QStringList {u"<link rel=\"icon\" type=\"\" href=\"/img/icon.svg\">"_s};
    QTest::newRow("custom viewport width") << QStringList {u"cboViewport"_s,
        u"custom-width"_s} << QStringList {u"<meta name=\"viewport\" content=\"width=\">"_s};
    QTest::newRow("other viewport items unchanged")
        << QStringList {u"cboViewport"_s, u"initial-scale=2.3, user-scalable=no"_s}
        << QStringList {
               u"<meta name=\"viewport\" content=\"initial-scale=2.3, user-scalable=no\">"_s};
    QTest::newRow("compatibility mode")
        << QStringList {u"cboIECompatibility"_s, u"Internet Explorer 10"_s}
        << QStringList {u"<meta http-equiv=\"X-UA-Compatible\" content=\"IE=10\">"_s};
    QTest::newRow("copyright under dcterms.created") << QStringList {u"txtCopyright"_s,
        u"ACME"_s} << QStringList {u"<meta name=\"dcterms.created\" content=\"ACME\">"_s};
    // The final break is trimmed but the inner one stays, so a single tag takes up two entries of
    // the expected list.
    QTest::newRow("inner line break stays in its line") << QStringList {u"txtAuthor"_s,
        u"a\r\nb\r\n"_s} << QStringList {u"<meta name=\"author\" content=\"a"_s, u"b\">"_s};
    // The order of the pairs is lost in fieldValues(), so the order of the lines comes from the
    // generator: keywords, abstract, refresh, the reverse of how they are given here.
    QTest::newRow("creation order, not tab order")
        << QStringList {u"txtRefresh"_s, u"30"_s, u"txtAbstract"_s, u"A"_s, u"txtKeywords"_s,
               u"k"_s}
        << QStringList {u"<meta name=\"keywords\" content=\"k\">"_s,
               u"<meta name=\"abstract\" content=\"A\">"_s,
               u"<meta http-equiv=\"refresh\" content=\"30\">"_s};
}

void TestHeadBlock::generate()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, lines);
    const std::vector<QString> values = fieldValues(fields);
    // Comparing the whole block rather than searching for lines also catches an extra line, a
    // wrong order or a changed frame.
    QCOMPARE(generateHeadBlock(values), framed(lines));
}

// Fills the twenty fields that can bring output. They give 23 lines, since the iOS icon alone
// brings four.
void TestHeadBlock::everyFieldFilled()
{
    const std::vector<QString> values = fieldValues({
        u"txtTitle"_s,
        u"Garden Tools & Seeds"_s,
        u"txtDescription"_s,
        u"Hand tools and seeds for small gardens"_s,
        u"txtKeywords"_s,
        u"garden, tools, seeds"_s,
        u"txtAuthor"_s,
        u"Web Team"_s,
        u"txtFavIcon"_s,
        u"/images/favicon.png"_s,
        u"txtIOSIcon"_s,
        u"/images/ios-large.png"_s,
        u"txtExpires"_s,
        u"Mon, 01 Feb 2016 12:00:00 GMT"_s,
        u"txtAbstract"_s,
        u"Supplies for gardeners"_s,
        u"txtCopyright"_s,
        u"Example Garden Ltd"_s,
        u"txtDesigner"_s,
        u"Studio Nine"_s,
        u"txtOwner"_s,
        u"Example Garden Ltd"_s,
        u"txtRevisit"_s,
        u"Mon, 08 Feb 2016 12:00:00 GMT"_s,
        u"cboDistribution"_s,
        u"global"_s,
        u"cboRobots"_s,
        u"index, nofollow"_s,
        u"cboViewport"_s,
        u"width=device-width"_s,
        u"txtLastModified"_s,
        u"Tue, 09 Feb 2016 12:22:15 GMT"_s,
        u"txtCreationDate"_s,
        u"Tue, 02 Feb 2016 09:00:00 GMT"_s,
        u"cboNoCache"_s,
        u"no-cache"_s,
        u"cboIECompatibility"_s,
        u"Internet Explorer 8"_s,
        u"txtRefresh"_s,
        u"30"_s,
    });
    const QString expected = framed({
        u"<title>Garden Tools &amp; Seeds</title>"_s,
        u"<meta name=\"description\" content=\"Hand tools and seeds for small gardens\">"_s,
        u"<meta name=\"keywords\" content=\"garden, tools, seeds\">"_s,
        u"<meta name=\"author\" content=\"Web Team\">"_s,
        u"<link rel=\"icon\" type=\"image/png\" href=\"/images/favicon.png\">"_s,
        u"<link rel=\"apple-touch-icon\" href=\"/images/ios-large.png\">"_s,
        u"<link rel=\"apple-touch-icon\" sizes=\"76x76\" href=\"/images/ios-large.png\">"_s,
        u"<link rel=\"apple-touch-icon\" sizes=\"120x120\" href=\"/images/ios-large.png\">"_s,
        u"<link rel=\"apple-touch-icon\" sizes=\"152x152\" href=\"/images/ios-large.png\">"_s,
        u"<meta name=\"expires\" content=\"Mon, 01 Feb 2016 12:00:00 GMT\">"_s,
        u"<meta name=\"abstract\" content=\"Supplies for gardeners\">"_s,
        u"<meta name=\"dcterms.created\" content=\"Example Garden Ltd\">"_s,
        u"<meta name=\"designer\" content=\"Studio Nine\">"_s,
        u"<meta name=\"owner\" content=\"Example Garden Ltd\">"_s,
        u"<meta name=\"revisit\" content=\"Mon, 08 Feb 2016 12:00:00 GMT\">"_s,
        u"<meta name=\"distribution\" content=\"global\">"_s,
        u"<meta name=\"robots\" content=\"index, nofollow\">"_s,
        u"<meta name=\"viewport\" content=\"width=device-width\">"_s,
        u"<meta http-equiv=\"last-modified\" content=\"Tue, 09 Feb 2016 12:22:15 GMT\">"_s,
        u"<meta http-equiv=\"date\" content=\"Tue, 02 Feb 2016 09:00:00 GMT\">"_s,
        u"<meta http-equiv=\"cache-control\" content=\"no-cache\">"_s,
        u"<meta http-equiv=\"X-UA-Compatible\" content=\"IE=8\">"_s,
        u"<meta http-equiv=\"refresh\" content=\"30\">"_s,
    });
    const QString block = generateHeadBlock(values);
    QCOMPARE(block, expected);
    // 24 breaks with none at the end make 25 lines: the 23 listed above and two of the frame. The
    // number is written out so that it doesn't depend on framed().
    QCOMPARE(block.count(QStringLiteral("\r\n")), 24);
    QVERIFY(!block.endsWith(u'\n'));
}

// Gives a main() without an application object, so code under test here can't rely on an event
// loop.
QTEST_APPLESS_MAIN(TestHeadBlock)
#include "tst_headblock.moc"
