#pragma once

#include "log_list.h"

#include "services/bot/ws_status.h"
#include "shared/state/cubit_state.h"

#include <QString>

#include <optional>

namespace bf {

// The bot screen's live view of the bot: its state machine, task loop,
// counters, the task in progress or awaited, why it stopped, and its log.
struct BotState {
    CubitState state = CubitState::initial();
    WsStatus connStatus = WsStatus::disconnected;
    QString botFsmState = QStringLiteral("IDLE");
    bool botRunning = false;
    qint64 cycles = 0;
    qint64 errors = 0;
    LogList logs;
    std::optional<QString> currentTask;
    std::optional<qint64> taskRound;
    std::optional<qint64> taskRounds;
    std::optional<QString> waitingTask;
    std::optional<qint64> waitingUntil;
    std::optional<QString> stopReason;
    std::optional<QString> hostTrouble;
    std::optional<QString> configProblem;
    std::optional<QString> activity;

    bool operator==(const BotState &other) const = default;
};

} // namespace bf
