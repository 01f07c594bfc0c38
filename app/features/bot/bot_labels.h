#pragma once

#include <QString>

#include <optional>

namespace bf {

class AppLocalizations;

// The label of a state of the bot's state machine; an unknown state as it came.
QString fsmLabel(const AppLocalizations &l, const QString &fsmState);

// The status figure: in the main menu the activity decides first.
QString statusLabel(const AppLocalizations &l, const QString &fsmState, const std::optional<QString> &activity);

// The progress of the task being run or awaited; none when there is none.
std::optional<QString> taskProgressLabel(const AppLocalizations &l, const QString &fsmState,
                                         std::optional<qint64> taskRound, std::optional<qint64> taskRounds,
                                         const std::optional<QString> &currentTask,
                                         const std::optional<QString> &waitingTask, std::optional<qint64> waitingUntil);

// The title of a task or section key; an unknown key (a newer bot's task) as it is.
QString taskTitle(const AppLocalizations &l, const QString &key);

} // namespace bf
