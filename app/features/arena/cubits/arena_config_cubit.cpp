#include "arena_config_cubit.h"

#include "features/bot/bot_use_case.h"
#include "features/tasks/models/tolerant_read.h"
#include "services/bot/ws_service.h"

namespace bf {

ArenaConfigCubit::ArenaConfigCubit(std::unique_ptr<BotUseCase> useCase, QObject *parent)
    : Cubit(ArenaConfigState{}, parent), m_useCase(std::move(useCase))
{
    WsService &ws = m_useCase->ws();
    m_events = QObject::connect(&ws, &WsService::events, this, [this](const WsEvent &e) { onEvent(e); });
    m_status = QObject::connect(&ws, &WsService::statusStream, this, [this](WsStatus s) { onStatus(s); });
    if (ws.status() == WsStatus::connected)
        onStatus(WsStatus::connected);
}

ArenaConfigCubit::~ArenaConfigCubit() = default;

void ArenaConfigCubit::close()
{
    QObject::disconnect(m_events);
    QObject::disconnect(m_status);
    Cubit::close();
}

void ArenaConfigCubit::onStatus(WsStatus status)
{
    ArenaConfigState next = state();
    next.connected = status == WsStatus::connected;
    emitState(next);
    if (next.connected)
        m_useCase->getConfig();
}

void ArenaConfigCubit::onEvent(const WsEvent &event)
{
    if (event.event != QLatin1String("config") || !event.data.is_object())
        return;
    auto arena = event.data.find("arena");
    if (arena == event.data.end() || !arena->is_object())
        return;
    ReadIssues ignored;
    ArenaConfigState next = state();
    next.config = _readTask<ArenaConfig>(QStringLiteral("arena"), *arena, ignored);
    next.justSaved = false;
    emitState(next);
}

} // namespace bf
