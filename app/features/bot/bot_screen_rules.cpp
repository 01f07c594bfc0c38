#include "bot_screen_rules.h"

#include "bot_labels.h"

#include "l10n/app_localizations.h"

namespace bf::botScreen {

QString connColorRole(WsStatus status)
{
    switch (status) {
    case WsStatus::connected:
        return QStringLiteral("success");
    case WsStatus::connecting:
        return QStringLiteral("warning");
    case WsStatus::disconnected:
        break;
    }
    return QStringLiteral("error");
}

QString connText(const AppLocalizations &l, WsStatus status)
{
    switch (status) {
    case WsStatus::connected:
        return l.connConnected();
    case WsStatus::connecting:
        return l.connConnecting();
    case WsStatus::disconnected:
        break;
    }
    return l.connDisconnected();
}

bool launchEnabled(const BotProcessState &s) { return !s.launching(); }

bool showCancelRestart(const BotProcessState &s)
{
    return !s.isRunning() && s.restart() && s.restart()->phase() == BotRestartPhase::waiting;
}

QString launchFailedText(const AppLocalizations &l, const QString &error)
{
    return l.serverLaunchFailed() + QStringLiteral(": ") + error;
}

bool startEnabled(const BotState &s) { return s.connStatus == WsStatus::connected && !s.botRunning; }

bool stopEnabled(const BotState &s) { return s.connStatus == WsStatus::connected && s.botRunning; }

QString statusText(const AppLocalizations &l, const BotState &s) { return statusLabel(l, s.botFsmState, s.activity); }

QString statusColorRole(const BotState &s)
{
    if (!s.botRunning)
        return QStringLiteral("textMuted");
    if (s.botFsmState == QLatin1String("WAIT_DEVICE"))
        return QStringLiteral("warning");
    return QStringLiteral("success");
}

QString taskText(const AppLocalizations &l, const BotState &s)
{
    return taskProgressLabel(l, s.botFsmState, s.taskRound, s.taskRounds, s.currentTask, s.waitingTask, s.waitingUntil)
        .value_or(QStringLiteral("—"));
}

bool taskMuted(const AppLocalizations &l, const BotState &s)
{
    return !taskProgressLabel(l, s.botFsmState, s.taskRound, s.taskRounds, s.currentTask, s.waitingTask,
                              s.waitingUntil);
}

QString errorsColorRole(const BotState &s) { return s.errors >= 1 ? QStringLiteral("error") : QStringLiteral("text"); }

LevelLook levelLook(const QString &level)
{
    if (level == QLatin1String("SUCCESS"))
        return {QStringLiteral("check_circle"), QStringLiteral("logSuccess"), QStringLiteral("logSuccess"), false};
    if (level == QLatin1String("WARNING"))
        return {QStringLiteral("warning"), QStringLiteral("logWarning"), QStringLiteral("logWarning"), false};
    if (level == QLatin1String("ERROR"))
        return {QStringLiteral("error"), QStringLiteral("logError"), QStringLiteral("logError"), true};
    if (level == QLatin1String("CRITICAL"))
        return {QStringLiteral("dangerous"), QStringLiteral("logCritical"), QStringLiteral("logCritical"), true};
    return {QStringLiteral("info"), QStringLiteral("logMuted"), QStringLiteral("logText"), false};
}

QString copyAllText(const AppLocalizations &l, const LogList &logs)
{
    QStringList lines;
    lines.reserve(logs.size());
    for (qsizetype i = 0; i < logs.size(); ++i) {
        const LogEntry &e = logs.at(i);
        lines << e.time() + QLatin1Char(' ') + e.level() + QLatin1Char(' ') + logMessage(l, e);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace bf::botScreen
