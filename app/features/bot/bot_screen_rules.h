#pragma once

#include "bot_process_state.h"
#include "bot_state.h"

#include <QString>

namespace bf {

class AppLocalizations;

// What the bot screen shows and allows, as plain functions of the states.
// Colours are named by their palette role ("success", "textMuted", ...).
namespace botScreen {

QString connColorRole(WsStatus status);
QString connText(const AppLocalizations &l, WsStatus status);

// "Launch bot" is pressable exactly while no launch is in progress.
bool launchEnabled(const BotProcessState &s);
// "Cancel restart" stands beside it while a restart is planned.
bool showCancelRestart(const BotProcessState &s);
// The launch failure snack bar: "Failed to launch bot", ": " and the error as it came.
QString launchFailedText(const AppLocalizations &l, const QString &error);

// "Start task" with the channel up and the task loop idle; "Stop" while it runs.
bool startEnabled(const BotState &s);
bool stopEnabled(const BotState &s);

QString statusText(const AppLocalizations &l, const BotState &s);
QString statusColorRole(const BotState &s);
// The task figure, "—" when there is no progress to tell.
QString taskText(const AppLocalizations &l, const BotState &s);
bool taskMuted(const AppLocalizations &l, const BotState &s);
QString errorsColorRole(const BotState &s);

struct LevelLook {
    QString icon;
    QString iconRole;
    QString textRole;
    // ERROR and CRITICAL lines stand on their colour at 10 %.
    bool highlighted = false;
};
LevelLook levelLook(const QString &level);

// The clipboard text of "Copy the whole log": time, level and message per
// entry, one line each, without a final line break.
QString copyAllText(const AppLocalizations &l, const LogList &logs);

} // namespace botScreen

} // namespace bf
