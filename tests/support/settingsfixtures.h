#pragma once

#include "fieldtable.h"
#include "headwrightsettings.h"

#include <QString>

// n ASCII letters from `first` on, repeating after z.
inline QString ascii(qsizetype n, char16_t first = u'a')
{
    QString s(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        s[i] = QChar(char16_t(first + i % 26));
    return s;
}

// A project with every field at its limit: each text as long as its field
// takes, each item index at the last item of its list.
inline THeadwrightSettings fullRecord()
{
    THeadwrightSettings s;
    for (const FieldSpec &field : fieldTable) {
        const auto *property = THeadwrightSettings::findProperty(field.property);
        if (!property)
            continue;
        if (property->text)
            s.*property->text = ascii(field.limit);
        else
            s.*property->integer = qint32(field.items.size()) - 1;
    }
    return s;
}
