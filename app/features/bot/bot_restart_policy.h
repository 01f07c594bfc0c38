#pragma once

#include "core/time/clock.h"

#include <optional>

namespace bf {

// At most three automatic restarts, after 5, 20 and 60 s; the budget is full
// again after a reset (a user's launch or stop, or 600 s of steady events).
class BotRestartPolicy {
public:
    static constexpr int kMaxAttempts = 3;
    static constexpr Millis kResetAfter{600'000};
    static constexpr Millis kDelays[] = {Millis(5'000), Millis(20'000), Millis(60'000)};

    struct Attempt {
        int attempt;
        Millis delay;
    };

    // The next attempt, counted; none when the budget is spent.
    std::optional<Attempt> next();
    void reset() { m_attempts = 0; }
    int attempts() const { return m_attempts; }

private:
    int m_attempts = 0;
};

} // namespace bf
