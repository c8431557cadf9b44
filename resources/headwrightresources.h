#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Registers the compiled-in pictures. Linking headwright_resources already
// does it before main() starts; calling this as well does no harm.
void initHeadwrightResources();

// One of the compiled-in PNG pictures, such as ":/icons/help.png".
QPixmap headwrightPicture(const QString &path);

// The application's icon in all its drawn sizes.
QIcon headwrightApplicationIcon();
