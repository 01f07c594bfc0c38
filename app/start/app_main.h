#pragma once

#include "core/async/ready_signal.h"

#include <QCoroTask>

namespace bf {

// The root element. The entry starts reading it on the engine's loader thread
// before the application starts, and sets rootQmlRead() when that read ends
// (also when it fails: the root's own load then says why).
inline constexpr char kRootQmlUrl[] = "qrc:/qt/qml/Quenvale/App.qml";
ReadySignal &rootQmlRead();

// The start-up order: window, registry, stored choices, background services,
// then the root element.
QCoro::Task<> appMain();

} // namespace bf
