#pragma once

#include "core/time/clock.h"

#include <QCoroTask>

namespace bf {

class ReadySignal;

// Waits until `over` is set, at most `limit` on `clock`. True when it was set
// in time (also when it was set already), false on the time-out; `over` is set
// then, so later waiters on it go on too.
QCoro::Task<bool> waitWithin(ReadySignal &over, Millis limit, Clock &clock);

// Waits for `task` at most `limit` on `clock`. True when it ended in time (what
// it threw is rethrown), false on the time-out; the task then runs on by
// itself and its end is dropped.
QCoro::Task<bool> awaitWithin(QCoro::Task<> task, Millis limit, Clock &clock);

} // namespace bf
