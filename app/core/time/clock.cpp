#include "clock.h"

#include <QCoroSignal>
#include <QElapsedTimer>
#include <QTimer>

namespace bf {

namespace {

class SystemTimer final : public Timer {
public:
    explicit SystemTimer(QObject *parent) : Timer(parent)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
    }
    void start(Millis interval, bool repeating) override
    {
        m_timer.setSingleShot(!repeating);
        m_timer.start(interval);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class SystemClock final : public Clock {
public:
    SystemClock() { m_elapsed.start(); }
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    qint64 monotonicMs() const override { return m_elapsed.elapsed(); }
    std::unique_ptr<Timer> createTimer(QObject *parent) override { return std::make_unique<SystemTimer>(parent); }

private:
    QElapsedTimer m_elapsed;
};

} // namespace

QCoro::Task<> Clock::sleep(Millis interval)
{
    auto timer = createTimer();
    timer->start(interval, false);
    co_await qCoro(timer.get(), &Timer::timeout);
}

Clock &systemClock()
{
    static SystemClock *clock = new SystemClock;
    return *clock;
}

} // namespace bf
