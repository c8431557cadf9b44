#include "qtplatform.h"

#include "opener.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Qt's own file dialog puts file names into boxes that guess whether their text
// is markup. While this lives, they do not.
class PlainTextBoxes : public QObject {
public:
    PlainTextBoxes() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                box->setTextFormat(Qt::PlainText);
        }
        return false;
    }
};

// The dialogs of macOS and of the desktop portal ask about replacing a file even
// when told not to.
bool dialogInsistsOnAsking()
{
    return QGuiApplication::platformName() == u"cocoa"
        || qgetenv("QT_QPA_PLATFORMTHEME") == "xdgdesktopportal"
        || qEnvironmentVariableIsSet("FLATPAK_ID") || qEnvironmentVariableIsSet("SNAP");
}

// One run of the dialog: the path as the user gave it, or nothing for Cancel.
std::optional<QString> askForPath(
    QWidget *owner, const FileDialogState &state, const QString &proposal)
{
    const bool saving = state.mode == FileDialogState::Mode::Save;
    QFileDialog dialog(owner, saving ? u"Save As"_s : u"Open"_s);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !dialogInsistsOnAsking());
    dialog.setNameFilter(state.filter);
    if (!state.initialDir.isEmpty())
        dialog.setDirectory(state.initialDir);
    dialog.selectFile(proposal);

    const PlainTextBoxes plainTextBoxes;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QString withDefaultExtension(const QString &path, const QString &extension)
{
    if (extension.isEmpty() || QFileInfo(path).fileName().contains(u'.'))
        return path;
    return path + u'.' + extension;
}

bool userAgreesToReplace(QWidget *owner, const QString &path)
{
    QMessageBox box(QMessageBox::Warning, u"Confirm Save As"_s,
        u"%1 already exists.\nDo you want to replace it?"_s.arg(QFileInfo(path).fileName()),
        QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

MessageAnswer QtPlatform::showMessage(const MessageRequest &request)
{
    QMessageBox box(
        toQt(request.icon), request.caption, request.text, QMessageBox::NoButton, request.owner);
    box.setTextFormat(Qt::PlainText);
    switch (request.buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Ok: return MessageAnswer::Ok;
    default: return MessageAnswer::Cancel;
    }
}

// The question about replacing a file is ours, not the dialog's: a native dialog
// would ask about the name as typed, before it has its extension.
bool QtPlatform::runFileDialog(QWidget *owner, FileDialogState &dialog)
{
    QString path = dialog.fileName;
    while (const auto given = askForPath(owner, dialog, path)) {
        path = withDefaultExtension(*given, dialog.defaultExt);
        const bool replaces
            = dialog.mode == FileDialogState::Mode::Save && QFileInfo(path).isFile();
        const bool askedAlready = dialogInsistsOnAsking() && path == *given;
        if (!replaces || askedAlready || userAgreesToReplace(owner, path)) {
            dialog.fileName = path;
            return true;
        }
    }
    return false;
}

OpenResult QtPlatform::openUrl(const QUrl &url)
{
    return openOnDesktop(url);
}

QDateTime QtPlatform::currentTime()
{
    return QDateTime::currentDateTimeUtc();
}

QString QtPlatform::moduleFileName()
{
    return QCoreApplication::applicationFilePath();
}

QString QtPlatform::applicationExeName()
{
    const QStringList arguments = QCoreApplication::arguments();
    return arguments.isEmpty() ? QString() : QFileInfo(arguments.constFirst()).absoluteFilePath();
}

void QtPlatform::setClipboardText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

bool QtPlatform::clipboardHasText()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}
