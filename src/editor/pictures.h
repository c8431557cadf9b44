#pragma once

#include <QIcon>

// A compiled-in picture, at single and double density. The name is that of its
// drawing under resources/, such as "icons/help".
QIcon picture(QStringView name);

// The application's icon in all its drawn sizes.
QIcon applicationIcon();
