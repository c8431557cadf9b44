/*
 * Keeps the program's fixed texts as views on UTF-16 literals, which allocate nothing until a
 * caller turns one into a QString. The introduction is the exception: its HTML is put together on
 * each call, so that its link is derived from the same address constant as the help command.
 */
#pragma once

#include <QString>

// The program's texts, apart from the form's and the fields' own, and the help
// article's address.
namespace StringTable {

inline constexpr QStringView rsAppName = u"Headwright";
inline constexpr QStringView rsCharactersLeft = u"characters left";
inline constexpr QStringView rsCopiedToClipboard = u"Meta Data copied to clipboard!";
inline constexpr QStringView rsResetQuestion = u"Do you wish to reset all of the items?";
inline constexpr QStringView rsResetCaption = u"Reset All?";
inline constexpr QStringView rsSaveQuestion
    = u"The project has been modified, would you like to save it?";
inline constexpr QStringView rsSaveCaption = u"Save Changes?";
// This line and the next are complete HTML comments, so a browser shows nothing of them in a page.
inline constexpr QStringView rsStartComment = u"<!-- Start of Velmora Quorin Headwright -->";
inline constexpr QStringView rsEndComment = u"<!-- End of Velmora Quorin Headwright -->";
// The placeholder %1 takes the path of the file.
inline constexpr QStringView rsIncompleteFile
    = u"The file \"%1\" could not be read completely. It is damaged or not a Headwright "
      u"project file.\n\nThe fields show what could be read.";
inline constexpr QStringView rsHelpArticle
    = u"https://developer.mozilla.org/en-US/docs/Web/HTML/Reference/Elements/meta/";

// The text above the sheets. Its link names the help article without the final slash.
inline QString introductionHtml()
{
    // Chops one character if the address ends in a slash and none otherwise, so "meta/" becomes
    // "meta" and "meta" stays.
    const QStringView address = rsHelpArticle.chopped(rsHelpArticle.endsWith(u'/') ? 1 : 0);
    // The address lands inside a quoted href, where a bare quote would end the attribute; hence
    // the escaping.
    return QStringLiteral(
        "A META Tag is the hidden text placed in the HEAD section of your HTML page. META "
        "Tags are used by most major search engines to index websites. Meta tags help tell "
        "the search engines (and users) what your website is about."
        "<br><br>"
        "These tags are just one small part of what search engines look at when deciding "
        "which results are relevant to show users. Not all of these are required however "
        "and each are designed for a specific use. You can read more about these meta tags "
        "<a href=\"%1\">here</a>.")
        .arg(address.toString().toHtmlEscaped());
}

} // namespace StringTable
