/*
 * Works out the folder of the running program and hands files and addresses to the desktop, with
 * each outcome turned into a shell result code. OpenDocument() feeds the code from ShellOpen()
 * straight into ShowShellError(), which decides whether the user sees a warning. The routines in
 * the zel namespace work on text alone and need no Platform. The rest reach the desktop, the main
 * window and the program's own names through the Platform they are given.
 */
#include "zelfiles.h"

#include "platform.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace zel {

QString folderPart(const QString &fileName, const PathStyle &style)
{
    // Searching from the end makes the last ending character win: in the Windows style
    // "C:\a\b.txt" gives "C:\a\" and "C:b.txt" gives "C:". For an empty name the index starts at
    // -1 and the loop is skipped.
    for (qsizetype i = fileName.size() - 1; i >= 0; --i) {
        if (style.folderEnds.contains(fileName.at(i)))
            return fileName.left(i + 1);
    }
    return QString();
}

QString folderText(const QString &fileName, const PathStyle &style)
{
    // The test for an empty part matters: with the separator added, a bare "app.exe" would turn
    // into the root folder.
    QString folder = folderPart(fileName, style);
    // A folder part ending in a drive colon gains the separator too.
    if (!folder.isEmpty() && !folder.endsWith(style.separator))
        folder += style.separator;
    return folder;
}

bool hasUrlScheme(const QString &text)
{
    return QUrl(text).scheme().size() > 1;
}

QString shellErrorText(int code, const QString &docName)
{
    // Code 2 alone puts the document's name into the text. A code without a case, such as
    // shellUnknownError (1), gets the default text.
    switch (code) {
    case 0: return u"The operating system is out of memory or resources."_s;
    case 2: return docName + u"\n\nThe specified file was not found."_s;
    case 3: return u"The specified path was not found."_s;
    case 5: return u"The operating system denied access to the specified file."_s;
    case 8: return u"There was not enough memory to complete the operation."_s;
    case 11: return u"The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."_s;
    case 26: return u"A sharing violation occurred."_s;
    case 27: return u"The filename association is incomplete or invalid."_s;
    case 28: return u"The DDE transaction could not be completed because the request timed out."_s;
    case 29: return u"The DDE transaction failed."_s;
    case 30:
        return u"The DDE transaction could not be completed because other DDE transactions "
               u"were being processed."_s;
    case 31: return u"There is no application associated with the given filename extension."_s;
    case 32: return u"The specified dynamic-link library was not found."_s;
    default:
        return u"An unknown error occurred when trying to load file in associated application."_s;
    }
}

QString shellErrorMessage(int code, const QString &docName)
{
    return u"Unable to execute file:\n\n"_s + shellErrorText(code, docName);
}

} // namespace zel

QString GetModuleFolder(Platform &platform)
{
    // Qt reports paths with "/" on every system; the folder rule reads the
    // system's own form.
    return zel::folderText(QDir::toNativeSeparators(platform.moduleFileName()));
}

QString GetAppFolder(Platform &platform)
{
    // The executable's name is asked for only when the module's name yields no folder; if neither
    // has one, the result is empty.
    const QString folder = GetModuleFolder(platform);
    if (!folder.isEmpty())
        return folder;
    return zel::folderText(QDir::toNativeSeparators(platform.applicationExeName()));
}

namespace {

// What the desktop answered, as the shell's result code. A local file is
// looked for first: not every desktop tells a missing file from one without
// an application.
int openWithDesktop(Platform &platform, const QUrl &url)
{
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return zel::shellFileNotFound;
    switch (platform.openUrl(url)) {
    case OpenResult::Opened: return zel::shellSuccess;
    case OpenResult::NotFound: return zel::shellFileNotFound;
    case OpenResult::NoApplication: return zel::shellNoAssociation;
    case OpenResult::AccessDenied: return zel::shellAccessDenied;
    // Leaves the switch to share the unknown-error return below.
    case OpenResult::Failed: break;
    }
    return zel::shellUnknownError;
}

// A modal box with the OK button alone, owned by the main window.
void showOkBox(Platform &platform, const QString &caption, const QString &text, MessageIcon icon)
{
    platform.showMessage(
        {.owner = platform.mainWindow(), .caption = caption, .text = text, .icon = icon});
}

} // namespace

int ShellOpen(Platform &platform, const QString &fileName)
{
    // The limit comes before the scheme test, so it binds addresses too: 255 code units pass, 256
    // do not. The code returned is a failure, so a call through OpenDocument() shows the warning
    // box after this one.
    if (fileName.size() > zel::maxShellFileName) {
        showOkBox(platform, u"Information"_s,
            u"The path to the file is too long, please ensure the path is less than "
            u"255 characters."_s,
            MessageIcon::Information);
        return zel::shellFileNotFound;
    }
    // A "file:" address also goes this way, and openWithDesktop() then checks that its file
    // exists.
    if (zel::hasUrlScheme(fileName))
        return openWithDesktop(platform, QUrl(fileName));
    // Qt leaves absoluteFilePath() undefined for an empty path, so an empty name is answered
    // before it gets there.
    if (fileName.isEmpty())
        return zel::shellFileNotFound;
    // A relative name is taken from the current folder, as the shell does.
    return openWithDesktop(platform, QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
}

void OpenDocument(Platform &platform, const QString &fileName, QWidget * /*handle*/)
{
    ShowShellError(platform, ShellOpen(platform, fileName), fileName);
}

void ShowShellError(Platform &platform, int code, const QString &docName)
{
    // Read without sign, a negative code becomes a huge number, -1 for instance 4294967295, and so
    // counts as a success.
    if (static_cast<quint32>(code) >= 33)
        return;
    showOkBox(platform, platform.applicationTitle(), zel::shellErrorMessage(code, docName),
        MessageIcon::Warning);
}
