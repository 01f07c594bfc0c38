#include "bot_restart_info.h"

#include "bot_restart_policy.h"

#include "core/identity.h"

namespace bf {

BotRestartInfo::BotRestartInfo(BotRestartPhase phase, int attempt, int maxAttempts, Millis delay, bool hung,
                               std::optional<QString> stopReason, bool launchFailed)
    : m_phase(phase), m_attempt(attempt), m_maxAttempts(maxAttempts), m_delay(delay), m_hung(hung),
      m_stopReason(std::move(stopReason)), m_launchFailed(launchFailed), m_identity(newIdentity())
{
}

BotRestartInfo BotRestartInfo::waiting(int attempt, Millis delay, bool hung, bool launchFailed)
{
    return BotRestartInfo(BotRestartPhase::waiting, attempt, BotRestartPolicy::kMaxAttempts, delay, hung, std::nullopt,
                          launchFailed);
}

BotRestartInfo BotRestartInfo::restarted(int attempt, bool hung)
{
    return BotRestartInfo(BotRestartPhase::restarted, attempt, BotRestartPolicy::kMaxAttempts, Millis(0), hung,
                          std::nullopt, false);
}

BotRestartInfo BotRestartInfo::gaveUp(bool hung, bool launchFailed)
{
    return BotRestartInfo(BotRestartPhase::gaveUp, 0, BotRestartPolicy::kMaxAttempts, Millis(0), hung, std::nullopt,
                          launchFailed);
}

BotRestartInfo BotRestartInfo::skipped(bool hung, QString stopReason)
{
    return BotRestartInfo(BotRestartPhase::skipped, 0, 0, Millis(0), hung, std::move(stopReason), false);
}

BotRestartInfo BotRestartInfo::elsewhere()
{
    return BotRestartInfo(BotRestartPhase::elsewhere, 0, 0, Millis(0), false, std::nullopt, false);
}

} // namespace bf
