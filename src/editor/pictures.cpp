#include "pictures.h"

#include <QImageReader>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

// QIcon's and QPixmap's own loading probes every image plugin, which would load
// them all at start-up. That is also why the form names no pictures.
QPixmap readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon picture(QStringView name)
{
    // Unmarked, so that QIcon chooses by size: by density it would enlarge the
    // small one on a screen scaled by 1.25 or 1.5.
    QPixmap large = readPng(u":/%1@2x.png"_s.arg(name));
    large.setDevicePixelRatio(1);
    QIcon icon(readPng(u":/%1.png"_s.arg(name)));
    icon.addPixmap(large);
    return icon;
}

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48})
        icon.addPixmap(readPng(u":/icons/headwright-%1.png"_s.arg(size)));
    return icon;
}
