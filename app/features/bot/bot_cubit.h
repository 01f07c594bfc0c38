#pragma once

#include "bot_state.h"

#include "core/cubit.h"
#include "core/json.h"
#include "core/time/clock.h"

#include <QMetaObject>

#include <memory>

namespace bf {

class BotProcessService;
class BotUseCase;
struct WsEvent;

// The bot screen's live state: folds the bot's "state", "log" and "stopped"
// events and the channel status into one BotState, keeps the log (at most
// 1000 lines, one of its own per abnormal exit of the bot process), and passes
// the Start and Stop buttons on to the bot.
class BotCubit : public Cubit<BotState> {
    Q_OBJECT
public:
    static constexpr qsizetype kMaxLogEntries = 1000;

    BotCubit(std::unique_ptr<BotUseCase> useCase, BotProcessService &botProcess, Clock &clock = systemClock(),
             QObject *parent = nullptr);
    ~BotCubit() override;

    // The command "start" / "stop"; whether the frame was sent.
    bool startBot();
    bool stopBot();
    void clearLogs();
    void close() override;

    // The folds, one event or status at a time (the subscriptions call them).
    void onEvent(const WsEvent &event);
    void onStatus(WsStatus status);
    void onProcessExit(int exitCode);

    // The blank state on a channel of that status.
    static BotState startState(WsStatus channelStatus);
    // The state after one event; none when the event changes nothing.
    static std::optional<BotState> foldState(const BotState &current, const Json &data);
    static std::optional<LogEntry> readLog(const Json &data);
    static BotState foldStopped(const BotState &current);
    static BotState foldStatus(const BotState &current, WsStatus status);

private:
    void addLog(LogEntry entry);

    std::unique_ptr<BotUseCase> m_useCase;
    Clock &m_clock;
    QList<QMetaObject::Connection> m_subscriptions;
};

} // namespace bf
