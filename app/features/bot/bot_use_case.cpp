#include "bot_use_case.h"

#include "services/bot/bot_command.h"
#include "services/bot/ws_service.h"

namespace bf {

BotUseCase::BotUseCase(WsService &ws) : m_ws(ws) {}

bool BotUseCase::start() { return m_ws.send(botCommand("start")); }

bool BotUseCase::stop() { return m_ws.send(botCommand("stop")); }

bool BotUseCase::getConfig() { return m_ws.send(botCommand("get_config")); }

bool BotUseCase::setTasksConfig(const Json &tasks) { return m_ws.send(botCommand("set_config", "tasks", tasks)); }

bool BotUseCase::setSection(const QString &section, const Json &patch)
{
    return m_ws.send(botCommand("set_config", section.toStdString(), patch));
}

bool BotUseCase::setTaskOrder(const QStringList &taskKeys)
{
    Json order = Json::array();
    for (const QString &key : taskKeys)
        order.push_back(key.toStdString());
    return m_ws.send(botCommand("set_config", "task_order", std::move(order)));
}

} // namespace bf
