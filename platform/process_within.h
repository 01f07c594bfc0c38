#pragma once

#include <QByteArray>
#include <QProcess>

#include <QCoroTask>

#include <chrono>

namespace bf::platform {

// Starts the prepared `process` (read-only) and waits for its start and its
// end within one `limit` in all. Gives its standard output; throws
// std::runtime_error when it does not start or does not end in time (then it
// is killed).
QCoro::Task<QByteArray> runProcessWithin(QProcess &process, std::chrono::milliseconds limit);

} // namespace bf::platform
