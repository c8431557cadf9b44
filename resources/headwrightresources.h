#pragma once

#include <QIcon>

// Registers the compiled-in pictures. Linking headwright_resources already
// does it before main() starts; calling this as well does no harm.
void initHeadwrightResources();

// The application's icon in all its drawn sizes.
QIcon headwrightApplicationIcon();
