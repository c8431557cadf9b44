/*
 * Feeds ISO date texts through QDateTime into rfc1123GmtText and compares the result with the
 * expected GMT text, one data row per case.
 */
#include "rfc1123.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestRfc1123 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gmtText_data();
    void gmtText();
};

void TestRfc1123::gmtText_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("text");

    QTest::newRow("GMT itself") << u"2016-02-09T12:22:15Z"_s << u"Tue, 09 Feb 2016 12:22:15 GMT"_s;
    QTest::newRow("milliseconds dropped, not rounded")
        << u"2016-02-09T12:22:15.999Z"_s << u"Tue, 09 Feb 2016 12:22:15 GMT"_s;
    QTest::newRow("east of GMT across midnight and year end")
        << u"2017-01-01T00:30:00+01:00"_s << u"Sat, 31 Dec 2016 23:30:00 GMT"_s;
    // 22:00 at five hours west is 03:00 GMT on the next day, and 2016 is a leap year, so 29
    // February leads to 1 March.
    QTest::newRow("west of GMT across month end")
        << u"2016-02-29T22:00:00-05:00"_s << u"Tue, 01 Mar 2016 03:00:00 GMT"_s;
    QTest::newRow("half-hour zone")
        << u"2016-01-01T05:00:00+05:30"_s << u"Thu, 31 Dec 2015 23:30:00 GMT"_s;
    QTest::newRow("small year without leading zeros")
        << u"0999-05-03T01:02:03Z"_s << u"Fri, 03 May 999 01:02:03 GMT"_s;
    // There is no 30 February, so the parsed QDateTime is invalid and the expected text is empty.
    QTest::newRow("no valid date") << u"2016-02-30T00:00:00Z"_s << QString();
}

void TestRfc1123::gmtText()
{
    QFETCH(QString, moment);
    QFETCH(QString, text);
    QCOMPARE(rfc1123GmtText(QDateTime::fromString(moment, Qt::ISODate)), text);
}

QTEST_APPLESS_MAIN(TestRfc1123)
#include "tst_rfc1123.moc"
