#include "process_within.h"

#include <QDeadlineTimer>

#include <QCoroProcess>

#include <stdexcept>
#include <string>

namespace bf::platform {

namespace {
int remainingMs(const QDeadlineTimer &deadline) { return int(std::max<qint64>(deadline.remainingTime(), 0)); }
} // namespace

QCoro::Task<QByteArray> runProcessWithin(QProcess &process, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit.count());
    process.start(QIODevice::ReadOnly);
    if (!co_await qCoro(process).waitForStarted(remainingMs(deadline)))
        throw std::runtime_error(process.program().toStdString()
                                 + " не запущен: " + process.errorString().toStdString());
    if (!co_await qCoro(process).waitForFinished(remainingMs(deadline))) {
        process.kill();
        process.waitForFinished(1000);
        throw std::runtime_error(process.program().toStdString() + " не ответил за "
                                 + std::to_string(limit.count() / 1000) + " с");
    }
    co_return process.readAllStandardOutput();
}

} // namespace bf::platform
