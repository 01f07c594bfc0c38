#include "clock.h"

#include "core/async/pending_work.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <QCoroSignal>

#include <algorithm>
#include <vector>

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

// The timers of the sleeps under way. UI thread only. Never destroyed: a
// sleep may end after the statics go.
std::vector<Timer *> &sleepTimers()
{
    static auto *timers = new std::vector<Timer *>;
    return *timers;
}

// Ends every sleep now, as if its time had passed.
bool endSleeps()
{
    if (sleepTimers().empty())
        return false;
    for (Timer *timer : std::vector(sleepTimers())) {
        const auto &now = sleepTimers();
        if (std::find(now.begin(), now.end(), timer) == now.end())
            continue;
        // A timer that has fired has its sleeper's resumption queued already.
        if (timer->isActive()) {
            timer->stop();
            Q_EMIT timer->timeout();
        }
        // The resumption is queued on the timer.
        QCoreApplication::sendPostedEvents(timer, QEvent::MetaCall);
    }
    return true;
}

class SleepEntry {
public:
    explicit SleepEntry(Timer *timer) : m_timer(timer)
    {
        registerPendingWorkEnd(&endSleeps);
        sleepTimers().push_back(timer);
    }
    ~SleepEntry() { std::erase(sleepTimers(), m_timer); }
    SleepEntry(const SleepEntry &) = delete;
    SleepEntry &operator=(const SleepEntry &) = delete;

private:
    Timer *m_timer;
};

} // namespace

QCoro::Task<> Clock::sleep(Millis interval)
{
    auto timer = createTimer();
    const SleepEntry entry(timer.get());
    timer->start(interval, false);
    co_await qCoro(timer.get(), &Timer::timeout);
}

Clock &systemClock()
{
    static SystemClock *clock = new SystemClock;
    return *clock;
}

} // namespace bf
