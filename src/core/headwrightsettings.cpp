#include "headwrightsettings.h"

// Interim: the property table only, until the stream codec lands.
std::span<const THeadwrightSettings::Property> THeadwrightSettings::properties()
{
    using S = THeadwrightSettings;
    static const Property table[] = {
        {u"PageTitle", PropertyType::String, &S::PageTitle, nullptr},
        {u"Description", PropertyType::String, &S::Description, nullptr},
        {u"PageAbstract", PropertyType::String, &S::PageAbstract, nullptr},
        {u"Keywords", PropertyType::String, &S::Keywords, nullptr},
        {u"Author", PropertyType::String, &S::Author, nullptr},
        {u"SiteOwner", PropertyType::String, &S::SiteOwner, nullptr},
        {u"Designer", PropertyType::String, &S::Designer, nullptr},
        {u"ExpiresDate", PropertyType::String, &S::ExpiresDate, nullptr},
        {u"RevisitDate", PropertyType::String, &S::RevisitDate, nullptr},
        {u"Copyright", PropertyType::String, &S::Copyright, nullptr},
        {u"Distribution", PropertyType::Integer, nullptr, &S::Distribution},
        {u"Robots", PropertyType::Integer, nullptr, &S::Robots},
        {u"Viewport", PropertyType::Integer, nullptr, &S::Viewport},
        {u"OISHomeScreen", PropertyType::String, &S::OISHomeScreen, nullptr},
        {u"Favicon", PropertyType::String, &S::Favicon, nullptr},
        {u"IECompat", PropertyType::Integer, nullptr, &S::IECompat},
        {u"Cache", PropertyType::Integer, nullptr, &S::Cache},
        {u"Refresh", PropertyType::String, &S::Refresh, nullptr},
        {u"LastModified", PropertyType::String, &S::LastModified, nullptr},
        {u"CreationDate", PropertyType::String, &S::CreationDate, nullptr},
    };
    return table;
}

const THeadwrightSettings::Property *THeadwrightSettings::findProperty(QStringView name)
{
    for (const Property &property : properties()) {
        if (property.name.compare(name, Qt::CaseInsensitive) == 0)
            return &property;
    }
    return nullptr;
}

QByteArray WriteSettings(const THeadwrightSettings &)
{
    return QByteArray();
}

SettingsReadResult ReadSettings(QByteArrayView, THeadwrightSettings &, const QStringList &)
{
    return {false, QStringLiteral("not available")};
}
