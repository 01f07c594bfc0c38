// Linux: the main window stays fully transparent until its first frame, where
// the platform can make it so (X11; a window manager without a compositor
// shows it all the same).
#include "host_platform.h"

#include <QGuiApplication>
#include <QWindow>

namespace bf::hostos {

namespace {
bool canFade() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
} // namespace

void concealWindow(QWindow *window)
{
    if (canFade())
        window->setOpacity(0.0);
}

void revealWindow(QWindow *window)
{
    if (canFade())
        window->setOpacity(1.0);
}

} // namespace bf::hostos
