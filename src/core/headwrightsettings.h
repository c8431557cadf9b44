#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <span>

// The values of a project: the twenty fields of the window, in the order in
// which a project file holds them, and the base values that every file
// record carries (name, Tag and design position), which the program itself
// never sets but keeps when a file brings them.
class THeadwrightSettings {
public:
    QString PageTitle;
    QString Description;
    QString PageAbstract;
    QString Keywords;
    QString Author;
    QString SiteOwner;
    QString Designer;
    QString ExpiresDate;
    QString RevisitDate;
    QString Copyright;
    qint32 Distribution = 0;
    qint32 Robots = 0;
    qint32 Viewport = 0;
    QString OISHomeScreen;
    QString Favicon;
    qint32 IECompat = 0;
    qint32 Cache = 0;
    QString Refresh;
    QString LastModified;
    QString CreationDate;

    // Base values.
    QString Name;
    qint32 Tag = 0;
    quint16 Left = 0;
    quint16 Top = 0;

    enum class PropertyType { String, Integer };
    struct Property {
        QStringView name;
        PropertyType type;
        QString THeadwrightSettings::*text; // for a string property
        qint32 THeadwrightSettings::*integer; // for an integer property
    };

    // The twenty properties in file order.
    static std::span<const Property> properties();
    // The property of that name, letter case ignored; nullptr when none.
    static const Property *findProperty(QStringView name);

    friend bool operator==(const THeadwrightSettings &, const THeadwrightSettings &) = default;
};

// The record as the bytes of a project file.
QByteArray WriteSettings(const THeadwrightSettings &settings);

struct SettingsReadResult {
    bool complete = true; // false when the reading stopped at a fault
    QString error; // what stopped it, for the log; empty when complete
};

// Reads a project file's bytes into the record, assigning each value as soon
// as it has been read; on a fault it stops, keeping what was assigned before.
// windowNames are the names a record may not take (the program's windows).
SettingsReadResult ReadSettings(QByteArrayView bytes, THeadwrightSettings &settings,
    const QStringList &windowNames = {QStringLiteral("frmHeadwright")});
