#pragma once

#include <QString>

#include <array>
#include <span>

// The fields of the two sheets, once: the window builds its controls from this
// table, generation walks it for the head block, the counters take their
// limits from it and the project file maps its properties through it.

enum class FieldKind { Edit, Combo };
enum class Sheet { Main, HttpEquiv }; // "Head Data", "HTTP-EQUIV"

// The head block line that a field makes.
enum class LineForm {
    None, // a hidden field: never written
    Title, // <title>value</title>
    MetaName, // <meta name="..." content="...">
    IconLink, // <link rel="icon" type="..." href="...">
    IconGroup, // the four apple-touch-icon links
    MetaHttpEquiv, // <meta http-equiv="..." content="...">
};

struct FieldSpec {
    QStringView name; // control name, e.g. txtTitle
    FieldKind kind;
    Sheet sheet;
    int tag;
    QStringView captionName; // the caption label above the field
    QStringView caption;
    QStringView hint; // placeholder text of an edit field
    std::span<const QStringView> items; // list items of a combo box
    QStringView counterName; // "characters left" label of an edit field
    int counterLeft;
    int counterTop;
    int left;
    int top;
    int width;
    int tabOrder; // within its sheet
    bool visible;
    LineForm form;
    QStringView outputName; // meta name or http-equiv name
    QLatin1StringView property; // project file property; empty for a hidden field
};

inline constexpr int kFieldHeight = 21;
inline constexpr int kCounterWidth = 70;
inline constexpr int kCounterHeight = 12;

// Most characters the user can type or paste into the field with this Tag.
constexpr int FieldLimit(int tag)
{
    switch (tag) {
    case 2: return 160;
    case 3: return 256;
    case 21: return 10;
    default: return 70;
    }
}

namespace FieldItems {
inline constexpr QStringView distribution[] = {u"", u"global", u"local", u"iu"};
inline constexpr QStringView robots[]
    = {u"", u"noindex, follow", u"index, nofollow", u"noindex, nofollow"};
inline constexpr QStringView viewport[] = {u"", u"width=device-width", u"initial-scale=1.0",
    u"initial-scale=2.3, user-scalable=no", u"custom-width"};
inline constexpr QStringView cache[] = {u"", u"public", u"private", u"no-cache", u"no-store"};
inline constexpr QStringView ieCompatibility[]
    = {u"", u"Internet Explorer 5", u"Internet Explorer 6", u"Internet Explorer 7",
        u"Internet Explorer 8", u"Internet Explorer 9", u"Internet Explorer 10"};
} // namespace FieldItems

inline constexpr QStringView kGmtHint = u"Greenwich Mean Time (GMT) RFC 1123 format";

// In creation order: "Head Data" first, then "HTTP-EQUIV". This is also the
// order of the head block's lines.
inline constexpr std::array<FieldSpec, 24> fieldTable {{
    // name, kind, sheet, tag, caption label, caption, hint, items, counter, counter pos,
    // left, top, width, tab order, visible, line form, output name, property
    {u"txtTitle", FieldKind::Edit, Sheet::Main, 1, u"lblTitle", u"Page Title:",
        u"This text will appear on the browser tab", {}, u"lblTitleHint", 220, 48, 8, 24, 282, 0,
        true, LineForm::Title, u"", QLatin1StringView("PageTitle")},
    {u"txtDescription", FieldKind::Edit, Sheet::Main, 2, u"lblDescription", u"Description:",
        u"Describe your page here", {}, u"lblDescriptionHint", 510, 48, 298, 24, 282, 1, true,
        LineForm::MetaName, u"description", QLatin1StringView("Description")},
    {u"txtKeywords", FieldKind::Edit, Sheet::Main, 3, u"lblKeywords", u"Keywords:",
        u"Keywords to describe the page separated by a comma", {}, u"lblKeywordsHint", 800, 108, 8,
        76, 861, 3, true, LineForm::MetaName, u"keywords", QLatin1StringView("Keywords")},
    {u"txtAuthor", FieldKind::Edit, Sheet::Main, 4, u"lblAuthor", u"Author:",
        u"Page content author", {}, u"lblAuthorHint", 220, 152, 8, 128, 282, 4, true,
        LineForm::MetaName, u"author", QLatin1StringView("Author")},
    {u"txtFavIcon", FieldKind::Edit, Sheet::Main, 5, u"lblFavIcon", u"Favicon:",
        u"/relative/path/to/image (/images/favicon.png)", {}, u"lblFavIconHint", 510, 308, 298, 284,
        282, 14, true, LineForm::IconLink, u"", QLatin1StringView("Favicon")},
    {u"txtIOSIcon", FieldKind::Edit, Sheet::Main, 6, u"lblIOSIcon", u"iOS Home Screen Icon:",
        u"/relative/path/to/image (/images/ios-large.png)", {}, u"lblIOSIconHint", 220, 308, 8, 284,
        282, 13, true, LineForm::IconGroup, u"", QLatin1StringView("OISHomeScreen")},
    {u"txtExpires", FieldKind::Edit, Sheet::Main, 7, u"lblExpires", u"Expires:", kGmtHint, {},
        u"lblExpiresHint", 220, 204, 8, 180, 253, 7, true, LineForm::MetaName, u"expires",
        QLatin1StringView("ExpiresDate")},
    {u"txtAbstract", FieldKind::Edit, Sheet::Main, 8, u"lblAbstract", u"Abstract:",
        u"Describe your website (not your webpage) here", {}, u"lblAbstractHint", 800, 48, 588, 24,
        282, 2, true, LineForm::MetaName, u"abstract", QLatin1StringView("PageAbstract")},
    {u"txtCopyright", FieldKind::Edit, Sheet::Main, 9, u"lblCopyright", u"Copyright:",
        u"Your Company Name", {}, u"lblCopyrightHint", 800, 204, 588, 180, 282, 9, true,
        LineForm::MetaName, u"dcterms.created", QLatin1StringView("Copyright")},
    {u"txtDesigner", FieldKind::Edit, Sheet::Main, 10, u"lblDesigner", u"Designer:",
        u"Web page designer", {}, u"lblDesignerHint", 800, 152, 588, 128, 282, 6, true,
        LineForm::MetaName, u"designer", QLatin1StringView("Designer")},
    {u"txtOwner", FieldKind::Edit, Sheet::Main, 13, u"lblOwner", u"Owner:", u"Website Owner", {},
        u"lblOwnerHint", 510, 152, 298, 128, 282, 5, true, LineForm::MetaName, u"owner",
        QLatin1StringView("SiteOwner")},
    {u"txtRating", FieldKind::Edit, Sheet::Main, 14, u"lblRating", u"Rating:", u"", {},
        u"lblRatingHint", 800, 308, 588, 284, 282, 15, false, LineForm::None, u"",
        QLatin1StringView("")},
    {u"txtRevisit", FieldKind::Edit, Sheet::Main, 15, u"lblRevisit", u"Revisit After:", kGmtHint,
        {}, u"lblRevisitHint", 510, 204, 298, 180, 253, 8, true, LineForm::MetaName, u"revisit",
        QLatin1StringView("RevisitDate")},
    {u"cboDistribution", FieldKind::Combo, Sheet::Main, 12, u"lblDistribution", u"Distribution:",
        u"", FieldItems::distribution, u"", 0, 0, 8, 232, 282, 10, true, LineForm::MetaName,
        u"distribution", QLatin1StringView("Distribution")},
    {u"cboRobots", FieldKind::Combo, Sheet::Main, 16, u"lblRobots", u"Robots.txt:", u"",
        FieldItems::robots, u"", 0, 0, 298, 232, 282, 11, true, LineForm::MetaName, u"robots",
        QLatin1StringView("Robots")},
    {u"cboViewport", FieldKind::Combo, Sheet::Main, 11, u"lblViewport", u"Viewport:", u"",
        FieldItems::viewport, u"", 0, 0, 588, 232, 282, 12, true, LineForm::MetaName, u"viewport",
        QLatin1StringView("Viewport")},

    {u"txtLastModified", FieldKind::Edit, Sheet::HttpEquiv, 23, u"lblLastModified",
        u"Last-Modified:", kGmtHint, {}, u"lblLastModifiedHint", 220, 100, 8, 76, 253, 3, true,
        LineForm::MetaHttpEquiv, u"last-modified", QLatin1StringView("LastModified")},
    {u"txtLocation", FieldKind::Edit, Sheet::HttpEquiv, 22, u"lblLocation", u"Location:", u"", {},
        u"lblLocationHint", 800, 308, 588, 284, 282, 7, false, LineForm::None, u"",
        QLatin1StringView("")},
    {u"txtLanguage", FieldKind::Edit, Sheet::HttpEquiv, 19, u"lblLanguage", u"Language:", u"", {},
        u"lblLanguageHint", 800, 264, 588, 240, 282, 5, false, LineForm::None, u"",
        QLatin1StringView("")},
    {u"txtExpires2", FieldKind::Edit, Sheet::HttpEquiv, 20, u"lblExpires2", u"Expires:", u"", {},
        u"lblExpires2Hint", 508, 308, 296, 284, 282, 6, false, LineForm::None, u"",
        QLatin1StringView("")},
    {u"txtCreationDate", FieldKind::Edit, Sheet::HttpEquiv, 24, u"lblCreationDate",
        u"Creation-Date:", kGmtHint, {}, u"lblCreationDateHint", 510, 100, 298, 76, 253, 4, true,
        LineForm::MetaHttpEquiv, u"date", QLatin1StringView("CreationDate")},
    {u"cboNoCache", FieldKind::Combo, Sheet::HttpEquiv, 18, u"lblNoCache", u"Cache-Control:", u"",
        FieldItems::cache, u"", 0, 0, 298, 24, 282, 1, true, LineForm::MetaHttpEquiv,
        u"cache-control", QLatin1StringView("Cache")},
    {u"cboIECompatibility", FieldKind::Combo, Sheet::HttpEquiv, 17, u"lblIECompatibility",
        u"IE Compatibility Mode:", u"", FieldItems::ieCompatibility, u"", 0, 0, 8, 24, 282, 0, true,
        LineForm::MetaHttpEquiv, u"X-UA-Compatible", QLatin1StringView("IECompat")},
    {u"txtRefresh", FieldKind::Edit, Sheet::HttpEquiv, 21, u"lblRefresh", u"Refresh:",
        u"Enter the number of seconds for the refresh to occur", {}, u"lblRefreshHint", 800, 48,
        588, 24, 277, 2, true, LineForm::MetaHttpEquiv, u"refresh", QLatin1StringView("Refresh")},
}};

// The four "Use Today" buttons, each beside the date field that it fills.
struct UseTodaySpec {
    QStringView name;
    Sheet sheet;
    int tag;
    int left;
    int top;
    int tabOrder;
    QStringView field; // the date field it fills
};

inline constexpr int kUseTodaySize = 25;

inline constexpr std::array<UseTodaySpec, 4> kUseTodayButtons {{
    {u"btnExpiresToday", Sheet::Main, 6, 265, 178, 16, u"txtExpires"},
    {u"RzBitBtn2", Sheet::Main, 7, 555, 178, 17, u"txtRevisit"},
    {u"RzBitBtn3", Sheet::HttpEquiv, 8, 555, 74, 8, u"txtCreationDate"},
    {u"RzBitBtn4", Sheet::HttpEquiv, 9, 265, 74, 9, u"txtLastModified"},
}};

// The index of the named field in fieldTable, or -1.
inline int FieldIndex(QStringView name)
{
    for (int i = 0; i < int(fieldTable.size()); ++i) {
        if (fieldTable[i].name == name)
            return i;
    }
    return -1;
}
