#include "bot_labels.h"

#include "l10n/app_localizations.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace bf {

namespace {

// The local time of day of a moment in seconds since the epoch, as HH:MM.
QString timeOfDay(qint64 secondsSinceEpoch)
{
    // Beyond the years QDateTime can hold the bot sent nonsense: no time is shown.
    constexpr qint64 kLimit = 253402300799; // 9999-12-31 23:59:59 UTC
    if (secondsSinceEpoch < -kLimit || secondsSinceEpoch > kLimit)
        return QStringLiteral("--:--");
    const QDateTime local = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toLocalTime();
    if (!local.isValid())
        return QStringLiteral("--:--");
    return local.toString(QStringLiteral("HH:mm"));
}

int clampToInt(qint64 v)
{
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

QString fsmLabel(const AppLocalizations &l, const QString &s)
{
    if (s == QLatin1String("IDLE"))
        return l.fsmIdle();
    if (s == QLatin1String("INIT"))
        return l.fsmInit();
    if (s == QLatin1String("START_GAME"))
        return l.fsmStartGame();
    if (s == QLatin1String("MAIN_MENU"))
        return l.fsmMainMenu();
    if (s == QLatin1String("RUN_TASK"))
        return l.fsmRunTask();
    if (s == QLatin1String("CLOSE_ADS"))
        return l.fsmCloseAds();
    if (s == QLatin1String("RECOVER"))
        return l.fsmRecover();
    if (s == QLatin1String("WAIT_DEVICE"))
        return l.fsmWaitDevice();
    if (s == QLatin1String("STOP"))
        return l.fsmStop();
    if (s == QLatin1String("DONE"))
        return l.fsmDone();
    return s;
}

QString statusLabel(const AppLocalizations &l, const QString &fsmState, const std::optional<QString> &activity)
{
    if (fsmState == QLatin1String("MAIN_MENU") && activity) {
        if (*activity == QLatin1String("castle_walk"))
            return l.botActivityWalk();
        if (*activity == QLatin1String("castle_only"))
            return l.botActivityCastleOnly();
        if (*activity == QLatin1String("session_hold"))
            return l.botActivitySessionHold();
    }
    return fsmLabel(l, fsmState);
}

std::optional<QString> taskProgressLabel(const AppLocalizations &l, const QString &fsmState,
                                         std::optional<qint64> taskRound, std::optional<qint64> taskRounds,
                                         const std::optional<QString> &currentTask,
                                         const std::optional<QString> &waitingTask, std::optional<qint64> waitingUntil)
{
    if (fsmState == QLatin1String("MAIN_MENU") && waitingTask) {
        const QString title = taskTitle(l, *waitingTask);
        if (!waitingUntil)
            return l.taskWaiting(title);
        return l.taskWaitingUntil(title, timeOfDay(*waitingUntil));
    }
    if (fsmState == QLatin1String("RUN_TASK") && currentTask) {
        const QString title = taskTitle(l, *currentTask);
        if (!taskRound)
            return title;
        // The catalogue takes int; a round count beyond it is no real count.
        const int round = clampToInt(*taskRound);
        if (!taskRounds)
            return title + QStringLiteral(" · ") + l.taskRoundNo(round);
        const int rounds = clampToInt(*taskRounds);
        return title + QStringLiteral(" · ") + l.taskRoundOf(round, rounds);
    }
    return std::nullopt;
}

QString taskTitle(const AppLocalizations &l, const QString &key)
{
    static const struct {
        const char *key;
        QString (AppLocalizations::*text)() const;
    } titles[] = {
        {"arena", &AppLocalizations::taskArena},
        {"gem_bay", &AppLocalizations::taskGemBay},
        {"dungeon", &AppLocalizations::taskDungeon},
        {"cathedral", &AppLocalizations::taskCathedral},
        {"titanic_excavation", &AppLocalizations::taskTitanic},
        {"portal", &AppLocalizations::taskPortal},
        {"tower", &AppLocalizations::taskTower},
        {"colosseum", &AppLocalizations::taskColosseum},
        {"lighthouse", &AppLocalizations::taskLighthouse},
        {"invasion", &AppLocalizations::taskInvasion},
        {"treasure_hunt", &AppLocalizations::taskTreasureHunt},
        {"travel", &AppLocalizations::taskTravel},
        {"ads", &AppLocalizations::blockAds},
        {"emotions", &AppLocalizations::blockEmotions},
        {"session", &AppLocalizations::sessionReenter},
    };
    for (const auto &t : titles)
        if (key == QLatin1String(t.key))
            return (l.*t.text)();
    return key;
}

} // namespace bf
