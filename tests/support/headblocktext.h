#pragma once

#include <QString>
#include <QStringList>

// The head block that these lines make: framed by the comment lines and
// joined by CR LF; no line at all is the empty text.
inline QString framed(const QStringList &lines)
{
    if (lines.isEmpty())
        return QString();
    QStringList all {QStringLiteral("<!-- Start of Velmora Quorin Headwright -->")};
    all += lines;
    all << QStringLiteral("<!-- End of Velmora Quorin Headwright -->");
    return all.join(QStringLiteral("\r\n"));
}
