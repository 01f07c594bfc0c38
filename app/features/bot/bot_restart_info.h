#pragma once

#include "core/time/clock.h"

#include <QString>

#include <optional>

namespace bf {

enum class BotRestartPhase { waiting, restarted, gaveUp, skipped, elsewhere };

// What the restart bar tells about the automatic restart of a bot that died.
// Compared by identity: every info made is a new one, a copy is the same.
class BotRestartInfo {
public:
    static BotRestartInfo waiting(int attempt, Millis delay, bool hung, bool launchFailed);
    static BotRestartInfo restarted(int attempt, bool hung);
    static BotRestartInfo gaveUp(bool hung, bool launchFailed);
    static BotRestartInfo skipped(bool hung, QString stopReason);
    static BotRestartInfo elsewhere();

    BotRestartPhase phase() const { return m_phase; }
    int attempt() const { return m_attempt; }
    int maxAttempts() const { return m_maxAttempts; }
    Millis delay() const { return m_delay; }
    bool hung() const { return m_hung; }
    const std::optional<QString> &stopReason() const { return m_stopReason; }
    bool launchFailed() const { return m_launchFailed; }

    quint64 identity() const { return m_identity; }
    bool operator==(const BotRestartInfo &other) const { return m_identity == other.m_identity; }

private:
    BotRestartInfo(BotRestartPhase phase, int attempt, int maxAttempts, Millis delay, bool hung,
                   std::optional<QString> stopReason, bool launchFailed);

    BotRestartPhase m_phase;
    int m_attempt;
    int m_maxAttempts;
    Millis m_delay;
    bool m_hung;
    std::optional<QString> m_stopReason;
    bool m_launchFailed;
    quint64 m_identity;
};

} // namespace bf
