// Windows: the main window is cloaked until its first frame; the cloak is the
// window manager's own, so the window is shown and drawn meanwhile.
#include "host_platform.h"

#include "host/win32/window_cloak.h"

#include <QWindow>

#include <windows.h>

namespace bf::hostos {

void concealWindow(QWindow *window)
{
    win32::setWindowCloaked(reinterpret_cast<HWND>(window->winId()), true);
    // Minimised, it draws no frame until it is restored, and a cloaked window
    // has no taskbar button to restore it by.
    QObject::connect(window, &QWindow::windowStateChanged, window, [window](Qt::WindowState state) {
        if (state == Qt::WindowMinimized)
            revealWindow(window);
    });
}

void revealWindow(QWindow *window) { win32::setWindowCloaked(reinterpret_cast<HWND>(window->winId()), false); }

} // namespace bf::hostos
