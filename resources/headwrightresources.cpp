#include "headwrightresources.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

using namespace Qt::StringLiterals;

void initHeadwrightResources()
{
    Q_INIT_RESOURCE(headwright_pictures);
    Q_INIT_RESOURCE(headwright_bitmaps);
}

QPixmap headwrightPicture(const QString &path)
{
    // Reading it as PNG, without detection, spares the probing of every image
    // plugin, which would load them all at start-up.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon headwrightApplicationIcon()
{
    initHeadwrightResources();
    QIcon icon;
    for (const int size : {16, 24, 32, 48})
        icon.addPixmap(headwrightPicture(u":/icons/headwright-%1.png"_s.arg(size)));
    return icon;
}
