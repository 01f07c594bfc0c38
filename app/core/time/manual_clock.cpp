#include "manual_clock.h"

#include <QCoreApplication>

#include <limits>

namespace bf {

namespace {
quint64 nextSeq()
{
    static quint64 seq = 0;
    return ++seq;
}

void drainEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}
} // namespace

ManualClock::ManualClock(QDateTime start) : m_start(std::move(start)) {}

ManualClock::~ManualClock()
{
    for (const auto &t : m_timers)
        if (t)
            t->m_clock = nullptr;
}

QDateTime ManualClock::now() const { return m_start.addMSecs(m_wallOffset); }

std::unique_ptr<Timer> ManualClock::createTimer(QObject *parent)
{
    auto timer = std::make_unique<ManualTimer>(this, parent);
    m_timers.append(timer.get());
    return timer;
}

void ManualClock::advance(Millis by)
{
    const qint64 target = m_monotonic + by.count();
    drainEvents();
    for (;;) {
        ManualTimer *next = nullptr;
        for (const auto &t : m_timers) {
            if (!t || !t->m_active || t->m_due > target)
                continue;
            if (!next || t->m_due < next->m_due || (t->m_due == next->m_due && t->m_seq < next->m_seq))
                next = t;
        }
        if (!next)
            break;
        const qint64 step = next->m_due - m_monotonic;
        if (step > 0) {
            m_monotonic += step;
            m_wallOffset += step;
        }
        if (next->m_repeating) {
            next->m_due = m_monotonic + std::max<qint64>(1, next->m_interval);
            next->m_seq = nextSeq();
        } else {
            next->m_active = false;
        }
        QPointer<ManualTimer> guard(next);
        Q_EMIT next->timeout();
        drainEvents();
        m_timers.removeAll(nullptr);
    }
    const qint64 rest = target - m_monotonic;
    m_monotonic += rest;
    m_wallOffset += rest;
    drainEvents();
}

void ManualClock::jump(Millis by)
{
    m_monotonic += by.count();
    m_wallOffset += by.count();
}

int ManualClock::activeTimerCount() const
{
    int n = 0;
    for (const auto &t : m_timers)
        if (t && t->m_active)
            ++n;
    return n;
}

ManualTimer::ManualTimer(ManualClock *clock, QObject *parent) : Timer(parent), m_clock(clock) {}

ManualTimer::~ManualTimer()
{
    if (m_clock)
        m_clock->m_timers.removeAll(this);
}

void ManualTimer::start(Millis interval, bool repeating)
{
    m_interval = interval.count();
    m_repeating = repeating;
    m_active = true;
    m_due = (m_clock ? m_clock->m_monotonic : 0) + m_interval;
    m_seq = nextSeq();
}

} // namespace bf
