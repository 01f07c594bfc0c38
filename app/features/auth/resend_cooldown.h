#pragma once

#include "core/time/clock.h"

#include <QtGlobal>

#include <optional>

namespace bf {

// The pause after an e-mail confirmation resend, shared by every prompt: it
// lives with the sign-in state holder, so a prompt made anew picks it up.
class ResendCooldown {
public:
    static constexpr Millis kLength{60'000};

    explicit ResendCooldown(Clock &clock = systemClock()) : m_clock(&clock) {}

    // Sets the deadline to now + 60 s and returns it (monotonic milliseconds).
    qint64 start();
    // Whole seconds left, rounded up; 0 without a deadline or once it passed.
    int secondsLeft() const;

    std::optional<qint64> deadline() const { return m_deadline; }

private:
    Clock *m_clock;
    std::optional<qint64> m_deadline;
};

// The arithmetic: milliseconds left divided by 1000 and rounded up, never below 0.
int cooldownSecondsLeft(std::optional<qint64> deadlineMs, qint64 nowMs);

} // namespace bf
