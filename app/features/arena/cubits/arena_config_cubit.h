#pragma once

#include "core/cubit.h"
#include "features/arena/cubits/arena_config_state.h"
#include "services/bot/ws_event.h"
#include "services/bot/ws_status.h"

#include <memory>

namespace bf {

class BotUseCase;

// The older state holder of the arena task alone. It stays registered for
// callers of that age; no screen asks for it.
class ArenaConfigCubit : public Cubit<ArenaConfigState> {
public:
    explicit ArenaConfigCubit(std::unique_ptr<BotUseCase> useCase, QObject *parent = nullptr);
    ~ArenaConfigCubit() override;

    void close() override;

private:
    void onEvent(const WsEvent &event);
    void onStatus(WsStatus status);

    std::unique_ptr<BotUseCase> m_useCase;
    QMetaObject::Connection m_events;
    QMetaObject::Connection m_status;
};

} // namespace bf
