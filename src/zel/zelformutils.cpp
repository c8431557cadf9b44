#include "zelformutils.h"

#include "platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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

namespace {

// Centres a form once more when it is first exposed: only then has the window
// manager put its frame around it.
class FirstExposeCentring : public QObject {
public:
    FirstExposeCentring(QWidget *form, const QRect &workArea)
        : QObject(form)
        , m_form(form)
        , m_workArea(workArea)
    {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWindow *window = m_form->windowHandle();
        if (watched == m_form && event->type() == QEvent::Show && window) {
            m_form->removeEventFilter(this);
            window->installEventFilter(this);
        } else if (watched == window && event->type() == QEvent::Expose && window->isExposed()) {
            window->removeEventFilter(this);
            window->setFramePosition(
                zel::centredFormPosition(m_workArea, window->frameGeometry().size()));
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_form;
    QRect m_workArea;
};

} // namespace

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
    const QRect workArea = GetWorkArea(platform);
    form->move(zel::centredFormPosition(workArea, form->frameGeometry().size()));
    if (!form->isVisible())
        new FirstExposeCentring(form, workArea); // owned by the form
}
