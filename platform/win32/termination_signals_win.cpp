// Windows: the system asks a windowed program to end through its window.
#include "platform/termination_signals.h"

namespace bf::platform {

void watchTerminationSignals(std::function<void()>) {}

} // namespace bf::platform
