#pragma once

#include <QString>
#include <QStringView>

class Platform;
class QWidget;

// The folder of the running program, ending in the platform's separator
// ("/" here, a backslash on Windows); empty when it cannot be told.
QString GetAppFolder(Platform &platform);
QString GetModuleFolder(Platform &platform);

// Hands a path or an address to the desktop to open in the application
// associated with it, and answers with a shell result code: 33 or more on
// success. A name of 256 characters or more is refused with an information box
// and never reaches the desktop.
int ShellOpen(Platform &platform, const QString &fileName);

// Opens a document or address in the application associated with it and
// reports any failure in a box of its own. The handle is the calling window;
// the boxes are owned by the main window all the same.
void OpenDocument(Platform &platform, const QString &fileName, QWidget *handle);

// Shows the warning box for a failed shell result code (0 to 32); shows
// nothing for a success (33 or more, read without sign).
void ShowShellError(Platform &platform, int code, const QString &docName);

// The rules behind the routines above.
namespace zel {

// How a platform writes file names: which characters end a folder, and which
// one a folder text ends in.
struct PathStyle {
    QStringView folderEnds;
    QChar separator;
};
inline constexpr PathStyle windowsPathStyle {u"\\:", u'\\'};
inline constexpr PathStyle posixPathStyle {u"/", u'/'};
#ifdef Q_OS_WIN
inline constexpr PathStyle nativePathStyle = windowsPathStyle;
#else
inline constexpr PathStyle nativePathStyle = posixPathStyle;
#endif

// Everything up to and including the last character that ends a folder;
// empty when there is none.
QString folderPart(const QString &fileName, const PathStyle &style = nativePathStyle);
// The folder part with the separator appended when it does not end in one;
// an empty folder part stays empty.
QString folderText(const QString &fileName, const PathStyle &style = nativePathStyle);

// The longest file name the shell is handed.
inline constexpr qsizetype maxShellFileName = 255;

// The shell result codes that ShellOpen answers with.
inline constexpr int shellSuccess = 42;
inline constexpr int shellUnknownError = 1;
inline constexpr int shellFileNotFound = 2;
inline constexpr int shellAccessDenied = 5;
inline constexpr int shellNoAssociation = 31;

// True when the text starts with a URL scheme ("https:", "mailto:"); a
// single letter before the colon is a drive, not a scheme.
bool hasUrlScheme(const QString &text);

// The text of a failure code, without the "Unable to execute file:" lead.
QString shellErrorText(int code, const QString &docName);
// The whole text of the warning box.
QString shellErrorMessage(int code, const QString &docName);

} // namespace zel
