#include "bot_use_case.h"

#include "services/bot/ws_service.h"

namespace bf {

BotUseCase::BotUseCase(WsService &ws) : m_ws(ws) {}

Json BotUseCase::command(const char *name)
{
    Json cmd = Json::object();
    cmd["cmd"] = name;
    return cmd;
}

Json BotUseCase::setConfigCommand(const std::string &member, Json payload)
{
    Json cmd = command("set_config");
    cmd[member] = std::move(payload);
    return cmd;
}

bool BotUseCase::start() { return m_ws.send(command("start")); }

bool BotUseCase::stop() { return m_ws.send(command("stop")); }

bool BotUseCase::getConfig() { return m_ws.send(command("get_config")); }

bool BotUseCase::setTasksConfig(const Json &tasks) { return m_ws.send(setConfigCommand("tasks", tasks)); }

bool BotUseCase::setSection(const QString &section, const Json &patch)
{
    return m_ws.send(setConfigCommand(section.toStdString(), patch));
}

bool BotUseCase::setTaskOrder(const QStringList &taskKeys)
{
    Json order = Json::array();
    for (const QString &key : taskKeys)
        order.push_back(key.toStdString());
    return m_ws.send(setConfigCommand("task_order", std::move(order)));
}

} // namespace bf
