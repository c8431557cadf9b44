#pragma once

#include <QDateTime>
#include <QString>

// The moment as an RFC 1123 date in GMT, "Tue, 09 Feb 2016 12:22:15 GMT", with
// English names whatever the locale. Empty for an invalid moment.
QString rfc1123GmtText(const QDateTime &moment);
