#pragma once

#include <functional>

namespace bf::platform {

// Calls `onSignal` on the calling thread's event loop each time the system asks
// the process to end. Linux: SIGTERM (the end of a desktop session, `kill`),
// SIGINT and SIGHUP. Windows: nothing (the system's request comes as the
// window's close). Call once, from the UI thread, once the application object
// exists.
void watchTerminationSignals(std::function<void()> onSignal);

} // namespace bf::platform
