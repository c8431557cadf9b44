#include "rfc1123.h"

#include <QLocale>

QString rfc1123GmtText(const QDateTime &moment)
{
    if (!moment.isValid())
        return {};
    const QDateTime gmt = moment.toUTC();
    // The year goes in apart, because "yyyy" would pad it with zeros.
    return QLocale::c().toString(gmt, u"ddd, dd MMM %1 HH:mm:ss 'GMT'").arg(gmt.date().year());
}
