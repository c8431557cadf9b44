#include "projectfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// QSaveFile::commit() flushes and syncs too, but replaces the old file even
// when they fail. A full disk shows only in the flush, and a network drive or a
// quota may report nothing before the sync.
bool reachesDisk(QSaveFile &file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_UNIX
    const bool synced = ::fsync(file.handle()) == 0;
    return synced || errno == EINVAL || errno == ENOTSUP; // not every file system can sync
#else
    return true;
#endif
}

} // namespace

ProjectFileError::ProjectFileError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

QString ProjectFileError::message() const
{
    return QString::fromUtf8(what());
}

void writeProjectFile(const QString &path, const THeadwrightSettings &settings)
{
    // An opened text can take more bytes when written than it took in its file.
    const QByteArray bytes = writeSettings(settings);
    if (bytes.size() > maxProjectFileSize) {
        throw ProjectFileError(
            u"The project is too large to be opened again. Shorten its longest text and save once more"_s);
    }

    // Written beside the old file and put in its place only when whole. That
    // would also replace a device or a pipe, so those are refused.
    const QFileInfo old(path);
    QSaveFile file(path);
    if ((old.exists() && !old.isFile()) || !file.open(QIODevice::WriteOnly))
        throw ProjectFileError(u"Cannot create file %1"_s.arg(path));
    if (file.write(bytes) != bytes.size() || !reachesDisk(file) || !file.commit())
        throw ProjectFileError(u"Stream write error"_s);
}

ProjectFileContents readProjectFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ProjectFileError(u"Cannot open file %1"_s.arg(path));
    ProjectFileContents contents;
    contents.complete = readSettings(file.read(maxProjectFileSize), contents.settings);
    return contents;
}
