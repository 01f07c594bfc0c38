#pragma once

#include "clock.h"

#include <QList>
#include <QPointer>

namespace bf {

// A clock that moves only when told to. advance() fires every timer that falls
// due, in time order, and lets the event loop run between firings so that
// coroutines resumed by a timer make progress before the next one fires.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC));
    ~ManualClock() override;

    QDateTime now() const override;
    qint64 monotonicMs() const override { return m_monotonic; }
    std::unique_ptr<Timer> createTimer(QObject *parent = nullptr) override;

    void advance(Millis by);
    // Moves wall and monotonic time without firing anything (a machine asleep).
    void jump(Millis by);
    int activeTimerCount() const;

private:
    friend class ManualTimer;
    QDateTime m_start;
    qint64 m_wallOffset = 0;
    qint64 m_monotonic = 0;
    QList<QPointer<class ManualTimer>> m_timers;
};

class ManualTimer final : public Timer {
    Q_OBJECT
public:
    ManualTimer(ManualClock *clock, QObject *parent);
    ~ManualTimer() override;
    void start(Millis interval, bool repeating) override;
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

private:
    friend class ManualClock;
    ManualClock *m_clock;
    bool m_active = false;
    bool m_repeating = false;
    qint64 m_interval = 0;
    qint64 m_due = 0;
    quint64 m_seq = 0;
};

} // namespace bf
