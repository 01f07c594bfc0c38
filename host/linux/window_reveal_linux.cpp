// Linux: the main window stays fully transparent until its first frame.
#include "host_platform.h"

#include <QWindow>

namespace bf::hostos {

void concealWindow(QWindow *window) { window->setOpacity(0.0); }

void revealWindow(QWindow *window) { window->setOpacity(1.0); }

} // namespace bf::hostos
