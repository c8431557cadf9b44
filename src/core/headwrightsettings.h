#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <span>

// The values of a project: the twenty fields of the window, in the order in
// which a project file holds them.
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

    // Base values, which the program never sets but keeps when a file brings them.
    QString Name; // empty or an identifier
    qint32 Tag = 0;
    quint16 Left = 0;
    quint16 Top = 0;

    // A field's value under its key in the file: a text or an item index.
    struct Property {
        QLatin1StringView name;
        QString THeadwrightSettings::*text = nullptr;
        qint32 THeadwrightSettings::*integer = nullptr;
    };

    // In file order. The base values are not among them.
    static std::span<const Property> properties();
    // Ignores letter case; nullptr when there is none.
    static const Property *findProperty(QLatin1StringView name);

    friend bool operator==(const THeadwrightSettings &, const THeadwrightSettings &) = default;
};

// The record as the bytes of a project file.
QByteArray writeSettings(const THeadwrightSettings &settings);

// Reads a project file's bytes into the record; values that the bytes lack stay
// as they are. False when it stopped at a fault, keeping what it read before.
[[nodiscard]] bool readSettings(QByteArrayView bytes, THeadwrightSettings &settings);
