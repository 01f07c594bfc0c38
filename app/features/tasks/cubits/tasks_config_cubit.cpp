#include "tasks_config_cubit.h"

#include "features/bot/bot_use_case.h"
#include "services/bot/ws_service.h"

namespace bf {

TasksConfigCubit::TasksConfigCubit(std::unique_ptr<BotUseCase> useCase, Clock &clock, QObject *parent)
    : Cubit(TasksConfigState{}, parent), m_useCase(std::move(useCase)), m_clock(clock), m_timer(clock.createTimer(this))
{
    QObject::connect(m_timer.get(), &Timer::timeout, this, [this] { _onTimeout(); });
    WsService &ws = m_useCase->ws();
    m_events = QObject::connect(&ws, &WsService::events, this, [this](const WsEvent &e) { _onEvent(e); });
    m_status = QObject::connect(&ws, &WsService::statusStream, this, [this](WsStatus s) { _onStatus(s); });
    const bool connected = ws.status() == WsStatus::connected;
    emitState(state().copyWith(std::nullopt, connected));
    if (connected)
        m_useCase->getConfig();
}

TasksConfigCubit::~TasksConfigCubit() = default;

bool TasksConfigCubit::saveTask(const QString &name, const Json &fields)
{
    Json tasks = Json::object();
    tasks[name.toStdString()] = fields;
    return m_useCase->setTasksConfig(tasks);
}

bool TasksConfigCubit::saveTasks(const Json &tasks) { return m_useCase->setTasksConfig(tasks); }

bool TasksConfigCubit::saveSection(const QString &section, const Json &fields)
{
    return m_useCase->setSection(section, fields);
}

bool TasksConfigCubit::saveOrder(const QStringList &order) { return m_useCase->setTaskOrder(order); }

void TasksConfigCubit::expectSaveReply(const QString &name)
{
    if (isClosed())
        return;
    if (!m_pending.contains(name))
        m_pending.append(name);
    m_timer->stop();
    m_timer->start(kConfirmTimeout);
}

void TasksConfigCubit::close()
{
    QObject::disconnect(m_events);
    QObject::disconnect(m_status);
    _stopWaiting();
    Cubit::close();
}

void TasksConfigCubit::_stopWaiting()
{
    m_timer->stop();
    m_pending.clear();
}

SaveNotice TasksConfigCubit::_nextNotice(SaveNoticeKind kind)
{
    SaveNotice notice;
    notice.id = ++m_counter;
    notice.kind = kind;
    return notice;
}

void TasksConfigCubit::_onTimeout()
{
    m_pending.clear();
    if (isClosed())
        return;
    emitState(state().copyWith(std::nullopt, std::nullopt, _nextNotice(SaveNoticeKind::unconfirmed)));
}

std::optional<SaveNotice> TasksConfigCubit::_noticeFor(const RejectedReasons &rejected)
{
    if (rejected.isEmpty() && !m_timer->isActive())
        return std::nullopt;
    const QStringList confirmed = m_pending;
    _stopWaiting();
    SaveNotice notice = _nextNotice(rejected.isEmpty() ? SaveNoticeKind::saved : SaveNoticeKind::rejected);
    if (rejected.isEmpty())
        notice.names = confirmed;
    else
        notice.rejected = rejected;
    return notice;
}

void TasksConfigCubit::_onEvent(const WsEvent &event)
{
    if (event.event != QLatin1String("config"))
        return;
    std::optional<TasksConfig> config = tasksConfigFromEvent(event.data);
    static const Json none;
    const Json &rejected = event.data.is_object() && event.data.contains("rejected") ? event.data.at("rejected") : none;
    std::optional<SaveNotice> notice = _noticeFor(parseRejected(rejected));
    if (config || notice)
        emitState(state().copyWith(std::move(config), std::nullopt, std::move(notice)));
}

void TasksConfigCubit::_onStatus(WsStatus status)
{
    const bool connected = status == WsStatus::connected;
    // A dropped channel ends the wait; a change that was still awaited is
    // reported as not confirmed, so that none is lost without a word. The
    // reconnect asks for the configuration again.
    std::optional<SaveNotice> notice;
    if (!connected) {
        const bool awaited = m_timer->isActive();
        _stopWaiting();
        if (awaited && !isClosed())
            notice = _nextNotice(SaveNoticeKind::unconfirmed);
    }
    emitState(state().copyWith(std::nullopt, connected, std::move(notice)));
    if (connected)
        m_useCase->getConfig();
}

} // namespace bf
