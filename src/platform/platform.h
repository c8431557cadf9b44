#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

class QWidget;

// What the program asks of its host: message boxes, file dialogs, opening an
// address, the clock, the executable's name and the clipboard.
// One Qt implementation serves the program; tests swap in a scripted fake so
// that no test opens a real dialog or a browser.

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct MessageRequest {
    QWidget *owner = nullptr; // nullptr: a box without an owner window
    QString caption;
    QString text; // plain text, never markup
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// A file dialog's settings, kept by the caller from run to run so that a
// dialog remembers what it was given and what was last chosen in it.
struct FileDialogState {
    enum class Mode { OpenExisting, Save };
    Mode mode = Mode::OpenExisting;
    QString filter {}; // "Description (*.ext)"
    QString defaultExt {}; // without the dot; added to a name typed without one
    QString initialDir {};
    QString fileName {}; // proposed name; the chosen full path after a confirmed run
};

enum class OpenResult { Opened, NotFound, NoApplication, AccessDenied, Failed };

class Platform {
public:
    virtual ~Platform() = default;

    virtual MessageAnswer showMessage(const MessageRequest &request) = 0;

    // Runs the dialog; true when the user confirmed a file, whose full path
    // is then in dialog.fileName. When saving, a file that exists comes back
    // only after the user has agreed to replace it.
    virtual bool runFileDialog(QWidget *owner, FileDialogState &dialog) = 0;

    // Hands the address to the desktop.
    virtual OpenResult openUrl(const QUrl &url) = 0;

    virtual QDateTime currentTime() = 0;

    // The full file name of the running program, or empty when unknown.
    virtual QString moduleFileName() = 0;
    // The program's path as the application object knows it.
    virtual QString applicationExeName() = 0;

    virtual void setClipboardText(const QString &text) = 0;
    virtual bool clipboardHasText() = 0;

    // The application's title and main window, as set by the program.
    QString applicationTitle() const { return m_title; }
    void setApplicationTitle(const QString &title) { m_title = title; }
    QWidget *mainWindow() const { return m_mainWindow; }
    void setMainWindow(QWidget *window) { m_mainWindow = window; }

private:
    QString m_title;
    QWidget *m_mainWindow = nullptr;
};
