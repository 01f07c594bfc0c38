#pragma once

#include "core/async/ready_signal.h"

namespace bf {

// Set once the window has drawn the first screen after the splash (the sign-in
// page or the home shell): work that shows nothing there waits for it.
ReadySignal &firstScreenDrawn();

} // namespace bf
