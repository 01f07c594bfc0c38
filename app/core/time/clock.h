#pragma once

#include <QDateTime>
#include <QObject>

#include <QCoroTask>

#include <chrono>
#include <memory>

namespace bf {

using Millis = std::chrono::milliseconds;

// A one-shot or periodic timer made by a Clock.
class Timer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void start(Millis interval, bool repeating = false) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

Q_SIGNALS:
    void timeout();
};

// Time is injected so that the long rules (600 s, 180 s, 900 s) run in tests in
// milliseconds. The constants themselves stay with the code that owns them.
class Clock {
public:
    virtual ~Clock() = default;
    // Wall-clock time in UTC.
    virtual QDateTime now() const = 0;
    // Monotonic milliseconds since an arbitrary origin.
    virtual qint64 monotonicMs() const = 0;
    virtual std::unique_ptr<Timer> createTimer(QObject *parent = nullptr) = 0;

    // Completes after `interval` on this clock.
    QCoro::Task<> sleep(Millis interval);
};

// The real clock.
Clock &systemClock();

} // namespace bf
