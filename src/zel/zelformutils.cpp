#include "zelformutils.h"

#include "platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zel {

QPoint centredFormPosition(const QRect &workArea, const QSize &form)
{
    // Integer division in C++ truncates toward zero, also for a form wider
    // than the work area.
    const int left = workArea.left() + (workArea.width() - form.width()) / 2;
    const int top = form.height() > workArea.height()
        ? 0
        : workArea.top() + (workArea.height() - form.height()) / 2;
    return QPoint(left, top);
}

} // namespace zel

QRect GetWorkArea(Platform &platform)
{
    QScreen *screen = nullptr;
    if (QWidget *mainWindow = platform.mainWindow())
        screen = mainWindow->screen();
    if (!screen)
        screen = QGuiApplication::screenAt(QPoint(1, 1));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void CenterFormOnWorkArea(Platform &platform, QWidget *form)
{
    // Before the first show the frame is unknown and frameGeometry() is the
    // client geometry.
    form->move(zel::centredFormPosition(GetWorkArea(platform), form->frameGeometry().size()));
}
