#pragma once

#include <QStringView>

// The program's texts that more than one place shows, and the help article
// address. One table, so that a text is changed in one place.
namespace StringTable {

inline constexpr QStringView rsAppName = u"Headwright";
inline constexpr QStringView rsCharactersLeft = u"characters left";
inline constexpr QStringView rsCopiedToClipboard = u"Meta Data copied to clipboard!";
inline constexpr QStringView rsResetQuestion = u"Do you wish to reset all of the items?";
inline constexpr QStringView rsResetCaption = u"Reset All?";
inline constexpr QStringView rsSaveQuestion
    = u"The project has been modified, would you like to save it?";
inline constexpr QStringView rsSaveCaption = u"Save Changes?";
inline constexpr QStringView rsStartComment = u"<!-- Start of Velmora Quorin Headwright -->";
inline constexpr QStringView rsEndComment = u"<!-- End of Velmora Quorin Headwright -->";
// The help article; the introduction's link shows it without its final slash.
inline constexpr QStringView rsHelpArticle
    = u"https://developer.mozilla.org/en-US/docs/Web/HTML/Reference/Elements/meta/";

} // namespace StringTable
