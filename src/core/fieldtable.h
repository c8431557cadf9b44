/*
 * Builds at compile time one constant array of rows, each describing an input control, its labels
 * and places, its project file key and the markup it yields. Rows are matched to values by
 * position: generateHeadBlock takes values[i] as the text of fieldTable[i], so the row order fixes
 * both the order of the output and the layout of the list passed in. Members left out of a row
 * keep defaults that mean "absent", and small methods derive from them whether the field has a
 * list or a button. The rows own no text; their views point at literals and constant arrays.
 */
#pragma once

#include <QString>

#include <array>
#include <span>

// The fields of the two sheets, once. The sheets, the head block, the counters
// and the project record all read this table, so a new field is a row here and
// a property of THeadwrightSettings.

enum class Sheet { Main, HttpEquiv }; // "Head Data", "HTTP-EQUIV"

// Selects the markup in appendLine, whose switch needs a case for each form added here. A form
// that writes several lines must also be counted in generateHeadBlock's size estimate.
enum class LineForm {
    // The default, so a row without .line, such as txtRating, adds nothing to the head block.
    None,
    Title, // <title>value</title>
    MetaName, // <meta name="..." content="...">
    IconLink, // <link rel="icon" type="..." href="...">
    IconGroup, // the four apple-touch-icon links
    MetaHttpEquiv, // <meta http-equiv="..." content="...">
};

// The rows use designated initializers, which C++ accepts only in declaration order. Moving a
// member here therefore means moving it in the rows too, while a new member with a default leaves
// them valid.
struct FieldSpec {
    struct Button {
        QStringView name {};
        // 0 means that there is no button; hasUseToday() tests this and not the name, so a button
        // needs a tag other than 0.
        int tag = 0;
    };
    struct Place {
        int left = 0;
        int top = 0;
        int width = 0;
    };
    struct Line {
        LineForm form = LineForm::None;
        // Written into the markup as it stands, without EncodeValue, so it must hold no quotes or
        // angle brackets. The title and icon forms ignore it.
        QStringView name {}; // of a meta line
    };
    // Every occurrence of from is replaced, case-sensitively, and an empty from means no
    // replacement. It works on the encoded value, so a from with an ampersand would have to be
    // spelled with &amp;, and to is written without further encoding.
    struct Transform {
        QStringView from {};
        QStringView to {};
    };

    // The three-letter prefix is required, because captionName() drops the first three characters
    // whatever they are: cboRobots gives lblRobots and lblRobotsHint. What follows the prefix must
    // be unique as well, or two fields would share label names.
    QStringView name {}; // of the control: txt... an edit field, cbo... a drop-down list
    // Unique over both sheets, 1 to 24, and unrelated to the row's position. Button tags are a
    // separate set: 6 to 9 occur in both.
    int tag = 0;
    Sheet sheet = Sheet::Main;
    QStringView caption {};

    // Decides the kind of control by itself, through isList(). List rows leave hint, limit and
    // counter at their defaults. The span only refers to the items, so they must be arrays that
    // live as long as the table.
    std::span<const QStringView> items {}; // makes the field a drop-down list
    QStringView hint {}; // shown while an edit field is empty
    // Counts characters before encoding: 70 ampersands fit a limit of 70 and become 350 characters
    // in the block. generateHeadBlock does not check it. The default of 0 suits lists only, so
    // each edit field's row has to set it.
    int limit = 0; // the most that can be typed or pasted
    bool digitsOnly = false;
    Button useToday {}; // the button to the right of a date field
    // A hidden row still takes up an index, so a list of values needs a slot for it. The four
    // hidden rows have neither a line nor a property.
    bool visible = true;

    Place place {}; // on its sheet
    // Only left and top are set in the rows; the width stays 0.
    Place counter {}; // the top left of its "characters left" label
    // Runs without gaps from 0 on each sheet, to 15 on Main and to 7 on HttpEquiv, so a field put
    // in between shifts the numbers after it. It differs from the row order: txtKeywords is the
    // third row but comes fourth, after txtAbstract.
    int tabOrder = 0; // within its sheet

    Line line {}; // what it adds to the head block
    // Empty in rows that have no entry in a project file. The spelling is part of the file format,
    // OISHomeScreen included: renaming a key would cut it off from entries already saved under the
    // old one.
    QLatin1StringView property {}; // its key in a project file
    Transform transform {}; // replaced in the value before the line is written

    constexpr bool isList() const { return !items.empty(); }
    constexpr bool hasUseToday() const { return useToday.tag != 0; }
    // txtTitle's labels are lblTitle and lblTitleHint.
    QString captionName() const { return QStringLiteral("lbl%1").arg(name.sliced(3)); }
    QString counterName() const { return captionName() + QStringLiteral("Hint"); }
};

namespace FieldRows {

using namespace Qt::StringLiterals;

// This and metaHttpEquiv must stay constexpr, as the table's constant initializer calls them.
constexpr FieldSpec::Line metaName(QStringView name)
{
    return {.form = LineForm::MetaName, .name = name};
}

constexpr FieldSpec::Line metaHttpEquiv(QStringView name)
{
    return {.form = LineForm::MetaHttpEquiv, .name = name};
}

// Shared by the four rows that have a useToday button.
inline constexpr QStringView dateHint = u"Greenwich Mean Time (GMT) RFC 1123 format";

// Project files store an item's index, so new items go at the end.
inline constexpr QStringView distributionItems[] = {u"", u"global", u"local", u"iu"};
// As in the other lists, item 0 is empty and stands for no choice: its value stays empty, and
// generateHeadBlock then leaves the line out.
inline constexpr QStringView robotsItems[]
    = {u"", u"noindex, follow", u"index, nofollow", u"noindex, nofollow"};
// Items are written to the block as they read here, except custom-width, which the cboViewport
// row's transform turns into "width=".
inline constexpr QStringView viewportItems[] = {u"", u"width=device-width", u"initial-scale=1.0",
    u"initial-scale=2.3, user-scalable=no", u"custom-width"};
inline constexpr QStringView cacheItems[] = {u"", u"public", u"private", u"no-cache", u"no-store"};
// The words before the number must match the from text of the cboIECompatibility row, including
// its trailing space: "Internet Explorer 10" becomes "IE=10". An item worded otherwise would reach
// the block unchanged.
inline constexpr QStringView ieCompatibilityItems[]
    = {u"", u"Internet Explorer 5", u"Internet Explorer 6", u"Internet Explorer 7",
        u"Internet Explorer 8", u"Internet Explorer 9", u"Internet Explorer 10"};

// In the order of the head block's lines.
// clang-format off
inline constexpr auto fieldTable = std::to_array<FieldSpec>({
    {.name = u"txtTitle", .tag = 1, .sheet = Sheet::Main, .caption = u"Page Title:",
     .hint = u"This text will appear on the browser tab", .limit = 70,
     .place = {.left = 8, .top = 24, .width = 282}, .counter = {.left = 220, .top = 48},
     .tabOrder = 0, .line = {.form = LineForm::Title}, .property = "PageTitle"_L1},

    {.name = u"txtDescription", .tag = 2, .sheet = Sheet::Main, .caption = u"Description:",
     .hint = u"Describe your page here", .limit = 160,
     .place = {.left = 298, .top = 24, .width = 282}, .counter = {.left = 510, .top = 48},
     .tabOrder = 1, .line = metaName(u"description"), .property = "Description"_L1},

    {.name = u"txtKeywords", .tag = 3, .sheet = Sheet::Main, .caption = u"Keywords:",
     .hint = u"Keywords to describe the page separated by a comma", .limit = 256,
     .place = {.left = 8, .top = 76, .width = 861}, .counter = {.left = 800, .top = 108},
     .tabOrder = 3, .line = metaName(u"keywords"), .property = "Keywords"_L1},

    {.name = u"txtAuthor", .tag = 4, .sheet = Sheet::Main, .caption = u"Author:",
     .hint = u"Page content author", .limit = 70,
     .place = {.left = 8, .top = 128, .width = 282}, .counter = {.left = 220, .top = 152},
     .tabOrder = 4, .line = metaName(u"author"), .property = "Author"_L1},

    {.name = u"txtFavIcon", .tag = 5, .sheet = Sheet::Main, .caption = u"Favicon:",
     .hint = u"/relative/path/to/image (/images/favicon.png)", .limit = 70,
     .place = {.left = 298, .top = 284, .width = 282}, .counter = {.left = 510, .top = 308},
     .tabOrder = 14, .line = {.form = LineForm::IconLink}, .property = "Favicon"_L1},

    {.name = u"txtIOSIcon", .tag = 6, .sheet = Sheet::Main, .caption = u"iOS Home Screen Icon:",
     .hint = u"/relative/path/to/image (/images/ios-large.png)", .limit = 70,
     .place = {.left = 8, .top = 284, .width = 282}, .counter = {.left = 220, .top = 308},
     .tabOrder = 13, .line = {.form = LineForm::IconGroup}, .property = "OISHomeScreen"_L1},

    {.name = u"txtExpires", .tag = 7, .sheet = Sheet::Main, .caption = u"Expires:",
     .hint = dateHint, .limit = 70, .useToday = {.name = u"btnExpiresToday", .tag = 6},
     .place = {.left = 8, .top = 180, .width = 253}, .counter = {.left = 220, .top = 204},
     .tabOrder = 7, .line = metaName(u"expires"), .property = "ExpiresDate"_L1},

    {.name = u"txtAbstract", .tag = 8, .sheet = Sheet::Main, .caption = u"Abstract:",
     .hint = u"Describe your website (not your webpage) here", .limit = 70,
     .place = {.left = 588, .top = 24, .width = 282}, .counter = {.left = 800, .top = 48},
     .tabOrder = 2, .line = metaName(u"abstract"), .property = "PageAbstract"_L1},

    {.name = u"txtCopyright", .tag = 9, .sheet = Sheet::Main, .caption = u"Copyright:",
     .hint = u"Your Company Name", .limit = 70,
     .place = {.left = 588, .top = 180, .width = 282}, .counter = {.left = 800, .top = 204},
     .tabOrder = 9, .line = metaName(u"dcterms.created"), .property = "Copyright"_L1},

    {.name = u"txtDesigner", .tag = 10, .sheet = Sheet::Main, .caption = u"Designer:",
     .hint = u"Web page designer", .limit = 70,
     .place = {.left = 588, .top = 128, .width = 282}, .counter = {.left = 800, .top = 152},
     .tabOrder = 6, .line = metaName(u"designer"), .property = "Designer"_L1},

    {.name = u"txtOwner", .tag = 13, .sheet = Sheet::Main, .caption = u"Owner:",
     .hint = u"Website Owner", .limit = 70,
     .place = {.left = 298, .top = 128, .width = 282}, .counter = {.left = 510, .top = 152},
     .tabOrder = 5, .line = metaName(u"owner"), .property = "SiteOwner"_L1},

    {.name = u"txtRating", .tag = 14, .sheet = Sheet::Main, .caption = u"Rating:",
     .limit = 70, .visible = false,
     .place = {.left = 588, .top = 284, .width = 282}, .counter = {.left = 800, .top = 308},
     .tabOrder = 15},

    {.name = u"txtRevisit", .tag = 15, .sheet = Sheet::Main, .caption = u"Revisit After:",
     .hint = dateHint, .limit = 70, .useToday = {.name = u"RzBitBtn2", .tag = 7},
     .place = {.left = 298, .top = 180, .width = 253}, .counter = {.left = 510, .top = 204},
     .tabOrder = 8, .line = metaName(u"revisit"), .property = "RevisitDate"_L1},

    {.name = u"cboDistribution", .tag = 12, .sheet = Sheet::Main, .caption = u"Distribution:",
     .items = distributionItems,
     .place = {.left = 8, .top = 232, .width = 282},
     .tabOrder = 10, .line = metaName(u"distribution"), .property = "Distribution"_L1},

    {.name = u"cboRobots", .tag = 16, .sheet = Sheet::Main, .caption = u"Robots.txt:",
     .items = robotsItems,
     .place = {.left = 298, .top = 232, .width = 282},
     .tabOrder = 11, .line = metaName(u"robots"), .property = "Robots"_L1},

    {.name = u"cboViewport", .tag = 11, .sheet = Sheet::Main, .caption = u"Viewport:",
     .items = viewportItems,
     .place = {.left = 588, .top = 232, .width = 282},
     .tabOrder = 12, .line = metaName(u"viewport"), .property = "Viewport"_L1,
     .transform = {.from = u"custom-width", .to = u"width="}},

    {.name = u"txtLastModified", .tag = 23, .sheet = Sheet::HttpEquiv, .caption = u"Last-Modified:",
     .hint = dateHint, .limit = 70, .useToday = {.name = u"RzBitBtn4", .tag = 9},
     .place = {.left = 8, .top = 76, .width = 253}, .counter = {.left = 220, .top = 100},
     .tabOrder = 3, .line = metaHttpEquiv(u"last-modified"), .property = "LastModified"_L1},

    {.name = u"txtLocation", .tag = 22, .sheet = Sheet::HttpEquiv, .caption = u"Location:",
     .limit = 70, .visible = false,
     .place = {.left = 588, .top = 284, .width = 282}, .counter = {.left = 800, .top = 308},
     .tabOrder = 7},

    {.name = u"txtLanguage", .tag = 19, .sheet = Sheet::HttpEquiv, .caption = u"Language:",
     .limit = 70, .visible = false,
     .place = {.left = 588, .top = 240, .width = 282}, .counter = {.left = 800, .top = 264},
     .tabOrder = 5},

    {.name = u"txtExpires2", .tag = 20, .sheet = Sheet::HttpEquiv, .caption = u"Expires:",
     .limit = 70, .visible = false,
     .place = {.left = 296, .top = 284, .width = 282}, .counter = {.left = 508, .top = 308},
     .tabOrder = 6},

    {.name = u"txtCreationDate", .tag = 24, .sheet = Sheet::HttpEquiv, .caption = u"Creation-Date:",
     .hint = dateHint, .limit = 70, .useToday = {.name = u"RzBitBtn3", .tag = 8},
     .place = {.left = 298, .top = 76, .width = 253}, .counter = {.left = 510, .top = 100},
     .tabOrder = 4, .line = metaHttpEquiv(u"date"), .property = "CreationDate"_L1},

    {.name = u"cboNoCache", .tag = 18, .sheet = Sheet::HttpEquiv, .caption = u"Cache-Control:",
     .items = cacheItems,
     .place = {.left = 298, .top = 24, .width = 282},
     .tabOrder = 1, .line = metaHttpEquiv(u"cache-control"), .property = "Cache"_L1},

    {.name = u"cboIECompatibility", .tag = 17, .sheet = Sheet::HttpEquiv,
     .caption = u"IE Compatibility Mode:", .items = ieCompatibilityItems,
     .place = {.left = 8, .top = 24, .width = 282},
     .tabOrder = 0, .line = metaHttpEquiv(u"X-UA-Compatible"), .property = "IECompat"_L1,
     .transform = {.from = u"Internet Explorer ", .to = u"IE="}},

    {.name = u"txtRefresh", .tag = 21, .sheet = Sheet::HttpEquiv, .caption = u"Refresh:",
     .hint = u"Enter the number of seconds for the refresh to occur", .limit = 10,
     .digitsOnly = true,
     .place = {.left = 588, .top = 24, .width = 277}, .counter = {.left = 800, .top = 48},
     .tabOrder = 2, .line = metaHttpEquiv(u"refresh"), .property = "Refresh"_L1},
});
// clang-format on

} // namespace FieldRows

using FieldRows::fieldTable;
