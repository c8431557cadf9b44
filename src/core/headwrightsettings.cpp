/*
 * Turns a settings record into component stream bytes and back, driven by one table that pairs a
 * key with a pointer to the member holding its value. Writing walks the table in order and leaves
 * out empty texts. Reading takes the header first, then name and value pairs until an empty name,
 * and looks up each name, so entries may come in any order. What was read before a fault stays in
 * the record.
 */
#include "headwrightsettings.h"

#include "componentstream.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

using Settings = THeadwrightSettings;

// A row sets either text or integer and leaves the other null; reading and writing test one
// pointer to learn the kind. The order here is the order of writing.
constexpr auto propertyTable = std::to_array<Settings::Property>({
    {.name = "PageTitle"_L1, .text = &Settings::PageTitle},
    {.name = "Description"_L1, .text = &Settings::Description},
    {.name = "PageAbstract"_L1, .text = &Settings::PageAbstract},
    {.name = "Keywords"_L1, .text = &Settings::Keywords},
    {.name = "Author"_L1, .text = &Settings::Author},
    {.name = "SiteOwner"_L1, .text = &Settings::SiteOwner},
    {.name = "Designer"_L1, .text = &Settings::Designer},
    {.name = "ExpiresDate"_L1, .text = &Settings::ExpiresDate},
    {.name = "RevisitDate"_L1, .text = &Settings::RevisitDate},
    {.name = "Copyright"_L1, .text = &Settings::Copyright},
    {.name = "Distribution"_L1, .integer = &Settings::Distribution},
    {.name = "Robots"_L1, .integer = &Settings::Robots},
    {.name = "Viewport"_L1, .integer = &Settings::Viewport},
    {.name = "OISHomeScreen"_L1, .text = &Settings::OISHomeScreen},
    {.name = "Favicon"_L1, .text = &Settings::Favicon},
    {.name = "IECompat"_L1, .integer = &Settings::IECompat},
    {.name = "Cache"_L1, .integer = &Settings::Cache},
    {.name = "Refresh"_L1, .text = &Settings::Refresh},
    {.name = "LastModified"_L1, .text = &Settings::LastModified},
    {.name = "CreationDate"_L1, .text = &Settings::CreationDate},
});

// The sizes are compared first, so most mismatches cost no text comparison. "pagetitle" finds
// "PageTitle".
bool sameName(QLatin1StringView a, QLatin1StringView b)
{
    return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
}

// Empty, or an identifier: ASCII letters, digits and "_", no digit first.
bool isValidName(QStringView name)
{
    // isLetterOrNumber() accepts letters of all scripts, so the bound 0x80 is what keeps out a
    // letter such as "é" (0xE9).
    const auto isAllowed
        = [](QChar c) { return c == u'_' || (c.unicode() < 0x80 && c.isLetterOrNumber()); };
    return name.isEmpty()
        || (!name.front().isDigit() && std::all_of(name.begin(), name.end(), isAllowed));
}

// An integer too wide for its target keeps its low bits.
template<typename Target, typename Value> bool assign(Target &target, std::optional<Value> value)
{
    // Without a value the target stays untouched and the result is false. With one, 65537 read for
    // the 16-bit Left becomes 1.
    if (value)
        target = Target(std::move(*value));
    return value.has_value();
}

// Has to run before any entry is read, because the header stands first in the bytes. An empty name
// is accepted and leaves settings.Name as it was, while "frmHeadwright" becomes "frmHeadwright_1".
bool readComponentName(ComponentReader &reader, Settings &settings)
{
    const auto name = reader.readHeader();
    if (!name || !isValidName(QString(*name)))
        return false;
    // The window's name is taken, so a record of that name gets a number.
    if (sameName(*name, "frmHeadwright"_L1))
        settings.Name = *name + u"_1"_s;
    else if (!name->isEmpty())
        settings.Name = *name;
    return true;
}

// False means either that the value could not be read or that the name is unknown. Both end the
// reading, so an unknown entry is not skipped.
bool readValue(ComponentReader &reader, QLatin1StringView name, Settings &settings)
{
    if (const Settings::Property *property = Settings::findProperty(name)) {
        return property->text ? assign(settings.*property->text, reader.readText())
                              : assign(settings.*property->integer, reader.readInteger());
    }
    if (sameName(name, "Tag"_L1))
        return assign(settings.Tag, reader.readInteger());
    if (sameName(name, "Left"_L1))
        return assign(settings.Left, reader.readInteger());
    if (sameName(name, "Top"_L1))
        return assign(settings.Top, reader.readInteger());
    // Replaces the name from the header, or clears it when the text is empty. An invalid text
    // stops the && chain before settings.Name is touched.
    if (sameName(name, "Name"_L1)) {
        const auto text = reader.readText();
        return text && isValidName(*text) && assign(settings.Name, text);
    }
    return false;
}

} // namespace

std::span<const THeadwrightSettings::Property> THeadwrightSettings::properties()
{
    return propertyTable;
}

// The result points into the static table, so it stays valid for the whole run.
const THeadwrightSettings::Property *THeadwrightSettings::findProperty(QLatin1StringView name)
{
    for (const Property &property : propertyTable) {
        if (sameName(name, property.name))
            return &property;
    }
    return nullptr;
}

QByteArray writeSettings(const THeadwrightSettings &settings)
{
    // A name that the reading would refuse is left out.
    const QByteArray name = isValidName(settings.Name) ? settings.Name.toLatin1() : QByteArray();

    ComponentWriter writer;
    // The view refers to the bytes held by the local name. Latin-1 loses nothing here, since a
    // valid name is pure ASCII.
    writer.writeHeader("THeadwrightSettings"_L1, QLatin1StringView(name));
    // A zero Tag, Left or Top is left out and comes back as zero when read into a fresh record.
    // The integers of the table are written even when they are 0.
    if (settings.Tag != 0)
        writer.writeEntry("Tag"_L1, settings.Tag);
    for (const Settings::Property &property : propertyTable) {
        if (property.integer)
            writer.writeEntry(property.name, settings.*property.integer);
        else if (const QString &text = settings.*property.text; !text.isEmpty())
            writer.writeEntry(property.name, text);
    }
    if (settings.Left != 0)
        writer.writeEntry("Left"_L1, settings.Left);
    if (settings.Top != 0)
        writer.writeEntry("Top"_L1, settings.Top);
    return writer.finish();
}

bool readSettings(QByteArrayView bytes, THeadwrightSettings &settings)
{
    ComponentReader reader(bytes);
    if (!readComponentName(reader, settings))
        return false;
    // An empty name marks the end of the entries, and at least one more byte must follow it.
    while (const auto name = reader.readName()) {
        // Child components could change nothing here: their list only has to be there.
        if (name->isEmpty())
            return !reader.atEnd();
        if (!readValue(reader, *name, settings))
            return false;
    }
    // Reached when no further name could be read before the closing empty one, as in a file cut
    // off between two entries.
    return false;
}
