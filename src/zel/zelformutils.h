#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class Platform;
class QWidget;

// The work area (the screen less its docked bars) of the main window's
// screen, or of the screen at (1, 1), the primary one, while there is no main
// window yet. A Qt rectangle: its width is right() - left() + 1.
QRect GetWorkArea(Platform &platform);

// Places the form, frame included, in the middle of that work area. A form not
// yet shown has no frame: it is placed without, and set right as it first appears.
void CenterFormOnWorkArea(Platform &platform, QWidget *form);

namespace zel {

// Where a form of the given outer size goes in the work area: halves
// truncated toward zero, no bound to the left, and the screen's top when the
// form is taller than the work area.
QPoint centredFormPosition(const QRect &workArea, const QSize &form);

} // namespace zel
