#include "bot_notices.h"

#include "l10n/app_localizations.h"

#include <chrono>

namespace bf {

namespace {

BotNotice notice(BotNoticeLevel level, QString text, std::optional<QString> anchor = std::nullopt)
{
    return BotNotice{std::move(anchor), level, std::move(text)};
}

} // namespace

QList<BotNotice> botStatusNotices(const AppLocalizations &l, const std::optional<QString> &configProblem,
                                  const std::optional<QString> &hostTrouble, const std::optional<QString> &stopReason)
{
    QList<BotNotice> out;
    if (auto n = configProblemNotice(l, configProblem))
        out << *n;
    const auto host = hostTroubleNotice(l, hostTrouble);
    if (!(host && stopReason == QStringLiteral("no_device")))
        if (auto n = stopReasonNotice(l, stopReason))
            out << *n;
    if (host)
        out << *host;
    return out;
}

std::optional<BotNotice> configProblemNotice(const AppLocalizations &l, const std::optional<QString> &problem)
{
    if (!problem)
        return std::nullopt;
    const QString trimmed = problem->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return notice(BotNoticeLevel::error, l.configProblem(trimmed));
}

std::optional<BotNotice> hostTroubleNotice(const AppLocalizations &l, const std::optional<QString> &trouble)
{
    if (trouble != QStringLiteral("memory"))
        return std::nullopt;
    return notice(BotNoticeLevel::warning, l.hostMemoryLow(), QStringLiteral("memory"));
}

std::optional<BotNotice> stopReasonNotice(const AppLocalizations &l, const std::optional<QString> &stopReason)
{
    if (!stopReason)
        return std::nullopt;
    const QString &r = *stopReason;
    using L = BotNoticeLevel;
    if (r == QLatin1String("all_done"))
        return std::nullopt;
    if (r == QLatin1String("update_required"))
        return notice(L::error, l.stopReasonUpdateRequired());
    if (r == QLatin1String("token_revoked"))
        return notice(L::error, l.stopReasonTokenRevoked());
    if (r == QLatin1String("no_device"))
        return notice(L::warning, l.stopReasonNoDevice(), QStringLiteral("emulator-not-found"));
    if (r == QLatin1String("multiple_devices"))
        return notice(L::warning, l.stopReasonMultipleDevices(), QStringLiteral("one-emulator"));
    if (r == QLatin1String("not_emulator"))
        return notice(L::warning, l.stopReasonNotEmulator(), QStringLiteral("emulator-only"));
    if (r == QLatin1String("game_not_installed"))
        return notice(L::warning, l.stopReasonGameNotInstalled(), QStringLiteral("install-game"));
    if (r == QLatin1String("bad_resolution"))
        return notice(L::error, l.stopReasonBadResolution(), QStringLiteral("resolution"));
    if (r == QLatin1String("error_limit"))
        return notice(L::error, l.stopReasonErrorLimit());
    if (r == QLatin1String("unknown_state"))
        return notice(L::error, l.stopReasonUnknownState());
    if (r == QLatin1String("no_tasks"))
        return notice(L::info, l.stopReasonNoTasks());
    if (r == QLatin1String("max_cycles"))
        return notice(L::info, l.stopReasonMaxCycles());
    if (r == QLatin1String("task_failed"))
        return notice(L::warning, l.stopReasonTaskFailed());
    return notice(L::warning, l.stopReasonOther(r));
}

std::optional<BotNotice> restartNotice(const AppLocalizations &l, const std::optional<BotRestartInfo> &restart)
{
    if (!restart)
        return std::nullopt;
    const BotRestartInfo &r = *restart;
    using L = BotNoticeLevel;
    const QString button = l.btnLaunchServer();
    switch (r.phase()) {
    case BotRestartPhase::waiting: {
        const int seconds = int(std::chrono::duration_cast<std::chrono::seconds>(r.delay()).count());
        return notice(L::warning,
                      r.hung() ? l.botRestartWaitingHung(seconds, r.attempt(), r.maxAttempts())
                               : l.botRestartWaiting(seconds, r.attempt(), r.maxAttempts()));
    }
    case BotRestartPhase::restarted:
        return notice(L::info, l.botRestarted(r.attempt(), r.maxAttempts()));
    case BotRestartPhase::gaveUp:
        if (r.launchFailed())
            return notice(L::error, l.botRestartGaveUpLaunch(button));
        if (r.hung())
            return notice(L::error, l.botRestartGaveUpHung(button));
        return notice(L::error, l.botRestartGaveUp(button));
    case BotRestartPhase::skipped: {
        const auto cause = stopReasonNotice(l, r.stopReason());
        return notice(L::error, l.botRestartSkipped(cause ? cause->text : QStringLiteral("—"), button));
    }
    case BotRestartPhase::elsewhere:
        return notice(L::warning, l.botRestartElsewhere());
    }
    return std::nullopt;
}

} // namespace bf
