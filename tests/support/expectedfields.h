/*
 * Written-out expectations for the form's controls, plus a sample project in bytes. Edits and
 * lists share one base record and name their tab sheet; between them they use each tag from 1 to
 * 24 once. fullProject builds its bytes with Stream and stores list choices as indexes into the
 * items given in lists, so the two have to be read together.
 */
#pragma once

#include "streambuilder.h"

#include <QPoint>
#include <QStringList>

// What the window and its files must hold, written out apart from the program's
// own tables, so that a slip in those shows.

namespace Expected {

using namespace Qt::StringLiterals;

// Stays an aggregate without a constructor, because the tables below fill it by position: a new or
// moved member shifts the meaning of their rows.
struct Control {
    QString name;
    int tag;
    QString sheet;
    QString caption;
    QPoint position;
    int width;
};

// The base counts as the first element of the aggregate, so a row opens with an inner brace for
// Control and then gives counter, limit and hint.
struct Edit : Control {
    // Lies 212 to the right of position and 24 below it, for example {220, 48} for {8, 24}; the
    // wide Keywords field differs, with 792 and 32.
    QPoint counter;
    int limit;
    QString hint; // the hidden fields have none
};

struct List : Control {
    QStringList items; // a project file stores the index
};

// These strings must stay above the tables, which copy them during initialisation.
inline const QString head = u"tsMain"_s;
inline const QString http = u"tsHttpEquiv"_s;
inline const QString dateHint = u"Greenwich Mean Time (GMT) RFC 1123 format"_s;

inline const Edit edits[] = {
    {{u"txtTitle"_s, 1, head, u"Page Title:"_s, {8, 24}, 282}, {220, 48}, 70,
        u"This text will appear on the browser tab"_s},
    {{u"txtDescription"_s, 2, head, u"Description:"_s, {298, 24}, 282}, {510, 48}, 160,
        u"Describe your page here"_s},
    {{u"txtAbstract"_s, 8, head, u"Abstract:"_s, {588, 24}, 282}, {800, 48}, 70,
        u"Describe your website (not your webpage) here"_s},
    {{u"txtKeywords"_s, 3, head, u"Keywords:"_s, {8, 76}, 861}, {800, 108}, 256,
        u"Keywords to describe the page separated by a comma"_s},
    {{u"txtAuthor"_s, 4, head, u"Author:"_s, {8, 128}, 282}, {220, 152}, 70,
        u"Page content author"_s},
    {{u"txtOwner"_s, 13, head, u"Owner:"_s, {298, 128}, 282}, {510, 152}, 70, u"Website Owner"_s},
    {{u"txtDesigner"_s, 10, head, u"Designer:"_s, {588, 128}, 282}, {800, 152}, 70,
        u"Web page designer"_s},
    {{u"txtExpires"_s, 7, head, u"Expires:"_s, {8, 180}, 253}, {220, 204}, 70, dateHint},
    {{u"txtRevisit"_s, 15, head, u"Revisit After:"_s, {298, 180}, 253}, {510, 204}, 70, dateHint},
    {{u"txtCopyright"_s, 9, head, u"Copyright:"_s, {588, 180}, 282}, {800, 204}, 70,
        u"Your Company Name"_s},
    {{u"txtIOSIcon"_s, 6, head, u"iOS Home Screen Icon:"_s, {8, 284}, 282}, {220, 308}, 70,
        u"/relative/path/to/image (/images/ios-large.png)"_s},
    {{u"txtFavIcon"_s, 5, head, u"Favicon:"_s, {298, 284}, 282}, {510, 308}, 70,
        u"/relative/path/to/image (/images/favicon.png)"_s},
    {{u"txtRating"_s, 14, head, u"Rating:"_s, {588, 284}, 282}, {800, 308}, 70, {}},
    {{u"txtRefresh"_s, 21, http, u"Refresh:"_s, {588, 24}, 277}, {800, 48}, 10,
        u"Enter the number of seconds for the refresh to occur"_s},
    {{u"txtLastModified"_s, 23, http, u"Last-Modified:"_s, {8, 76}, 253}, {220, 100}, 70, dateHint},
    {{u"txtCreationDate"_s, 24, http, u"Creation-Date:"_s, {298, 76}, 253}, {510, 100}, 70,
        dateHint},
    {{u"txtLanguage"_s, 19, http, u"Language:"_s, {588, 240}, 282}, {800, 264}, 70, {}},
    {{u"txtExpires2"_s, 20, http, u"Expires:"_s, {296, 284}, 282}, {508, 308}, 70, {}},
    {{u"txtLocation"_s, 22, http, u"Location:"_s, {588, 284}, 282}, {800, 308}, 70, {}},
};

// Reordering items changes what a stored index means: Robots 2 in fullProject is "index,
// nofollow", and Viewport 4 is "custom-width", the last of five.
inline const List lists[] = {
    {{u"cboDistribution"_s, 12, head, u"Distribution:"_s, {8, 232}, 282},
        {u""_s, u"global"_s, u"local"_s, u"iu"_s}},
    {{u"cboRobots"_s, 16, head, u"Robots.txt:"_s, {298, 232}, 282},
        {u""_s, u"noindex, follow"_s, u"index, nofollow"_s, u"noindex, nofollow"_s}},
    {{u"cboViewport"_s, 11, head, u"Viewport:"_s, {588, 232}, 282},
        {u""_s, u"width=device-width"_s, u"initial-scale=1.0"_s,
            u"initial-scale=2.3, user-scalable=no"_s, u"custom-width"_s}},
    {{u"cboIECompatibility"_s, 17, http, u"IE Compatibility Mode:"_s, {8, 24}, 282},
        {u""_s, u"Internet Explorer 5"_s, u"Internet Explorer 6"_s, u"Internet Explorer 7"_s,
            u"Internet Explorer 8"_s, u"Internet Explorer 9"_s, u"Internet Explorer 10"_s}},
    {{u"cboNoCache"_s, 18, http, u"Cache-Control:"_s, {298, 24}, 282},
        {u""_s, u"public"_s, u"private"_s, u"no-cache"_s, u"no-store"_s}},
};

// A project file with a different value in every field, after the given start.
inline QByteArray fullProject(Stream start = Stream().header())
{
    // PageTitle goes in as UTF-8, where its accented letter takes two bytes, so the stored length
    // is 14 for 13 characters. Keywords needs lstr because its 256 bytes exceed the 255 that a
    // short string's length byte can hold. The indexes 1, 2, 4, 6 and 3 differ from one another,
    // so two swapped lists show. The edits without a hint get no entry.
    return start.utf8("PageTitle", "Zo\xC3\xAB & Friends")
        .str("Description", "A page")
        .str("PageAbstract", "A site")
        .lstr("Keywords", QByteArray(256, 'k'))
        .str("Author", "Ann")
        .str("SiteOwner", "Olga")
        .str("Designer", "Dan")
        .str("ExpiresDate", "in May")
        .str("RevisitDate", "in April")
        .str("Copyright", "Acme")
        .int8("Distribution", 1)
        .int8("Robots", 2)
        .int8("Viewport", 4)
        .str("OISHomeScreen", "/ios.png")
        .str("Favicon", "/fav.ico")
        .int8("IECompat", 6)
        .int8("Cache", 3)
        .str("Refresh", "30")
        .str("LastModified", "in March")
        .str("CreationDate", "in January")
        .end();
}

} // namespace Expected
