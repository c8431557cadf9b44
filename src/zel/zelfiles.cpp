#include "zelfiles.h"

#include "platform.h"

#include <QFileInfo>

QString GetModuleFolder(Platform &platform)
{
    const QString name = platform.moduleFileName();
    if (name.isEmpty())
        return QString();
    return QFileInfo(name).absolutePath() + u'/';
}

QString GetAppFolder(Platform &platform)
{
    return GetModuleFolder(platform);
}

void OpenDocument(Platform &platform, const QString &fileName, QWidget *)
{
    platform.openUrl(QUrl(fileName));
}
