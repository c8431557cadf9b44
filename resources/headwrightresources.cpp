#include "headwrightresources.h"

#include <QString>

using namespace Qt::StringLiterals;

void initHeadwrightResources()
{
    Q_INIT_RESOURCE(headwright_pictures);
    Q_INIT_RESOURCE(headwright_bitmaps);
}

QIcon headwrightApplicationIcon()
{
    initHeadwrightResources();
    QIcon icon;
    for (const int size : {16, 24, 32, 48})
        icon.addFile(u":/icons/headwright-%1.png"_s.arg(size), QSize(size, size));
    icon.addFile(u":/icons/headwright.svg"_s);
    return icon;
}
