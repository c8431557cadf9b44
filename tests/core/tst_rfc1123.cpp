#include "rfc1123.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SystemTime)
Q_DECLARE_METATYPE(TimeZoneInformation)

class TestRfc1123 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gmtText_data();
    void gmtText();
};

void TestRfc1123::gmtText_data()
{
    using State = TimeZoneInformation::State;
    QTest::addColumn<SystemTime>("local");
    QTest::addColumn<TimeZoneInformation>("zone");
    QTest::addColumn<QString>("text");

    QTest::newRow("GMT itself") << SystemTime {2016, 2, 9, 12, 22, 15, 0}
                                << TimeZoneInformation {State::Unknown, 0, 0}
                                << u"Tue, 09 Feb 2016 12:22:15 GMT"_s;
    QTest::newRow("milliseconds dropped, not rounded")
        << SystemTime {2016, 2, 9, 12, 22, 15, 999} << TimeZoneInformation {State::Unknown, 0, 0}
        << u"Tue, 09 Feb 2016 12:22:15 GMT"_s;
    QTest::newRow("east of GMT across midnight and year end") << SystemTime {2017, 1, 1, 0, 30, 0,
        0} << TimeZoneInformation {State::Standard, -60, -60} << u"Sat, 31 Dec 2016 23:30:00 GMT"_s;
    QTest::newRow("west of GMT across month end")
        << SystemTime {2016, 2, 29, 22, 0, 0, 0} << TimeZoneInformation {State::Standard, 300, -60}
        << u"Tue, 01 Mar 2016 03:00:00 GMT"_s;
    QTest::newRow("daylight bias added while daylight time is in effect")
        << SystemTime {2016, 7, 4, 8, 0, 0, 0} << TimeZoneInformation {State::Daylight, 300, -60}
        << u"Mon, 04 Jul 2016 12:00:00 GMT"_s;
    QTest::newRow("daylight bias ignored in standard time")
        << SystemTime {2016, 7, 4, 8, 0, 0, 0} << TimeZoneInformation {State::Standard, 300, -60}
        << u"Mon, 04 Jul 2016 13:00:00 GMT"_s;
    QTest::newRow("half-hour zone")
        << SystemTime {2016, 1, 1, 5, 0, 0, 0} << TimeZoneInformation {State::Unknown, -330, 0}
        << u"Thu, 31 Dec 2015 23:30:00 GMT"_s;
    QTest::newRow("small year without leading zeros")
        << SystemTime {999, 5, 3, 1, 2, 3, 0} << TimeZoneInformation {State::Unknown, 0, 0}
        << u"Fri, 03 May 999 01:02:03 GMT"_s;
    QTest::newRow("no valid date")
        << SystemTime {2016, 2, 30, 0, 0, 0, 0} << TimeZoneInformation {} << QString();
}

void TestRfc1123::gmtText()
{
    QFETCH(SystemTime, local);
    QFETCH(TimeZoneInformation, zone);
    QFETCH(QString, text);
    QCOMPARE(rfc1123GmtText(local, zone), text);
}

QTEST_APPLESS_MAIN(TestRfc1123)
#include "tst_rfc1123.moc"
