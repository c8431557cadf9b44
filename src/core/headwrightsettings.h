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
//
// The texts are Unicode throughout. A file's single-byte values are decoded
// as Windows-1252, the format's system code page; its UTF-8 and UTF-16 values
// are kept as they are, with no conversion to a code page, so nothing that a
// file holds is lost on reading.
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

    // Base values. Name is empty or a valid identifier (an ASCII letter or
    // "_", then ASCII letters, digits or "_") whenever a file set it.
    QString Name;
    qint32 Tag = 0;
    quint16 Left = 0;
    quint16 Top = 0;

    enum class PropertyType { String, Integer };
    struct Property {
        QStringView name;
        PropertyType type;
        QString THeadwrightSettings::*text; // for a string property, else nullptr
        qint32 THeadwrightSettings::*integer; // for an integer property, else nullptr
    };

    // The twenty properties in file order.
    static std::span<const Property> properties();
    // The property of that name, ASCII letter case ignored (as the reading
    // compares a file's keys); nullptr when none. Base entries (Name, Tag,
    // Left, Top) are no properties here.
    static const Property *findProperty(QStringView name);

    friend bool operator==(const THeadwrightSettings &, const THeadwrightSettings &) = default;
};

// The record as the bytes of a project file: the signature, the class name,
// the component name, Tag when not 0, the twenty properties (integers always,
// texts when not empty), Left and Top when not 0, and the two end bytes.
// A text takes the short or long string form when it is all ASCII, else UTF-8
// or UTF-16 by the format's size rule. Name is written as the component name,
// cut to 255 characters, when it is a valid identifier, and as the empty name
// otherwise, so that every written file reads back.
// Precondition: no text longer than 2^31 - 1 bytes in its written form.
QByteArray WriteSettings(const THeadwrightSettings &settings);

struct SettingsReadResult {
    bool complete = true; // false when the reading stopped at a fault
    QString error; // what stopped it, for the log; empty when complete
};

// Reads a project file's bytes into the record, assigning each value as soon
// as it has been read; on a fault it stops, keeping what was assigned before.
// The record is not emptied first: entries that the file lacks keep their
// values. windowNames are the names a record may not take (the program's
// windows): a component name equal to one of them, ASCII case ignored, is
// numbered ("%s_%d" with 1, 2, ...) until it is none of them.
// Safe on any input: it reads only inside bytes and allocates only for
// lengths that the remaining bytes can hold.
SettingsReadResult ReadSettings(QByteArrayView bytes, THeadwrightSettings &settings,
    const QStringList &windowNames = {QStringLiteral("frmHeadwright")});

// The format's system code page, Windows-1252, decoded to Unicode: by Qt's
// codec (ICU) when the build has it, otherwise by DecodeWindows1252Table.
// The five bytes that Windows-1252 leaves undefined (81 8D 8F 90 9D) become
// the C1 controls of the same number, as Qt's codec makes them.
QString DecodeWindows1252(QByteArrayView bytes);
// The table decoder alone: Latin-1 except for 80 to 9F.
QString DecodeWindows1252Table(QByteArrayView bytes);
