#pragma once

class Platform;
class QWidget;

// Places the form in the middle of the work area of the main window's
// screen, or of the primary screen while there is no main window.
void CenterFormOnWorkArea(Platform &platform, QWidget *form);
