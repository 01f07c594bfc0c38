#pragma once

#include "core/cubit.h"
#include "core/time/clock.h"
#include "features/tasks/cubits/tasks_config_state.h"
#include "services/bot/ws_event.h"
#include "services/bot/ws_status.h"

#include <QStringList>

#include <memory>

namespace bf {

class BotUseCase;

// The tasks screen's state holder: follows the channel, asks for the bot's
// configuration on every connect, sends partial changes, and turns the bot's
// answers into save notices (confirmed, rejected, or not confirmed in 5 s).
class TasksConfigCubit : public Cubit<TasksConfigState> {
public:
    // One wait for every change sent meanwhile, 5 s from the last one.
    static constexpr Millis kConfirmTimeout{5000};

    explicit TasksConfigCubit(std::unique_ptr<BotUseCase> useCase, Clock &clock = systemClock(),
                              QObject *parent = nullptr);
    ~TasksConfigCubit() override;

    // The sends; each gives whether the frame went out (false at once while
    // the channel is not connected) and none changes the state. Waiting for
    // the answer is the caller's choice (expectSaveReply).
    bool saveTask(const QString &name, const Json &fields);
    bool saveTasks(const Json &tasks);
    bool saveSection(const QString &section, const Json &fields);
    bool saveOrder(const QStringList &order);

    // `name` joins the awaited names and the confirmation timer starts again.
    void expectSaveReply(const QString &name);

    void close() override;

    const QStringList &pendingNames() const { return m_pending; }
    // The clock of its waits, for the screen's own timers.
    Clock &clock() const { return m_clock; }

private:
    void _onEvent(const WsEvent &event);
    void _onStatus(WsStatus status);
    std::optional<SaveNotice> _noticeFor(const RejectedReasons &rejected);
    void _onTimeout();
    void _stopWaiting();
    SaveNotice _nextNotice(SaveNoticeKind kind);

    std::unique_ptr<BotUseCase> m_useCase;
    Clock &m_clock;
    std::unique_ptr<Timer> m_timer;
    QMetaObject::Connection m_events;
    QMetaObject::Connection m_status;
    QStringList m_pending;
    int m_counter = 0;
};

} // namespace bf
