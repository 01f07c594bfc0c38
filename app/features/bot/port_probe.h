#pragma once

#include "core/time/clock.h"

#include <QCoroTask>

namespace bf {

// Whether some program accepts TCP connections on 127.0.0.1 at `port`: a
// connection within `limit` is closed at once and gives true; any failure,
// the time-out included, gives false.
QCoro::Task<bool> portBusy(int port, Clock &clock, Millis limit = Millis(1000));

} // namespace bf
