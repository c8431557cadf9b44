#include "rfc1123.h"

#include <QDateTime>

QString rfc1123GmtText(const SystemTime &local, const TimeZoneInformation &zone)
{
    static constexpr const char *kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static constexpr const char *kMonths[]
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    const QDate date(local.year, local.month, local.day);
    const QTime time(local.hour, local.minute, local.second);
    if (!date.isValid() || !time.isValid())
        return QString();

    int bias = zone.bias;
    if (zone.state == TimeZoneInformation::State::Daylight)
        bias += zone.daylightBias;
    // Plain arithmetic on the wall-clock moment: no zone rules of Qt's own.
    const QDateTime gmt = QDateTime(date, time, Qt::UTC).addSecs(qint64(bias) * 60);
    const QDate d = gmt.date();
    const QTime t = gmt.time();
    return QStringLiteral("%1, %2 %3 %4 %5:%6:%7 GMT")
        .arg(QLatin1StringView(kDays[d.dayOfWeek() - 1]))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1StringView(kMonths[d.month() - 1]))
        .arg(d.year())
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'));
}
