#include "qtplatform.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QTimeZone>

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

// "Description (*.ext)|*.ext|..." as a list of Qt name filters.
QStringList nameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << QStringLiteral("%1 (%2)").arg(parts.at(i), patterns);
    }
    return result;
}

} // namespace

MessageAnswer QtPlatform::showMessage(const MessageRequest &request)
{
    QMessageBox box(
        toQt(request.icon), request.caption, request.text, QMessageBox::NoButton, request.owner);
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

bool QtPlatform::runFileDialog(QWidget *owner, FileDialogState &dialog)
{
    QFileDialog fileDialog(owner);
    const bool saving = dialog.mode == FileDialogState::Mode::Save;
    fileDialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fileDialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    fileDialog.setNameFilters(nameFilters(dialog.filter));
    fileDialog.setDefaultSuffix(dialog.defaultExt);
    if (!dialog.initialDir.isEmpty())
        fileDialog.setDirectory(dialog.initialDir);
    if (!dialog.fileName.isEmpty())
        fileDialog.selectFile(dialog.fileName);
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return false;
    dialog.fileName = fileDialog.selectedFiles().constFirst();
    return true;
}

bool QtPlatform::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

SystemTime QtPlatform::localTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
        time.msec()};
}

TimeZoneInformation QtPlatform::timeZoneInformation()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid())
        return {};
    const QDateTime now = QDateTime::currentDateTime();
    TimeZoneInformation info;
    info.bias = -zone.standardTimeOffset(now) / 60;
    if (zone.isDaylightTime(now)) {
        info.state = TimeZoneInformation::State::Daylight;
        info.daylightBias = -zone.daylightTimeOffset(now) / 60;
    } else {
        info.state = zone.hasDaylightTime() ? TimeZoneInformation::State::Standard
                                            : TimeZoneInformation::State::Unknown;
    }
    return info;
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
