#pragma once

#include "core/time/clock.h"

#include <QCoroTask>

namespace bf {

// Waits for `task` at most `limit` on `clock`. True when it ended in time (what
// it threw is rethrown), false on the time-out; the task then runs on by
// itself and its end is dropped.
QCoro::Task<bool> awaitWithin(QCoro::Task<> task, Millis limit, Clock &clock);

} // namespace bf
