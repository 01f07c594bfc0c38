#pragma once

#include "core/json.h"

#include <QString>
#include <QStringList>

namespace bf {

class WsService;

// The command sender of one state holder. Each operation builds one command
// ("cmd" first, then its payload) and gives whether the frame was handed to
// the channel; nothing is queued while the channel is down.
class BotUseCase {
public:
    explicit BotUseCase(WsService &ws);

    WsService &ws() const { return m_ws; }

    bool start();
    bool stop();
    bool getConfig();
    // "set_config" with "tasks": task key to a partial task object.
    bool setTasksConfig(const Json &tasks);
    // "set_config" with one section key ("ads", "emotions", "session") and a partial section object.
    bool setSection(const QString &section, const Json &patch);
    // "set_config" with "task_order", the full list of task keys.
    bool setTaskOrder(const QStringList &taskKeys);

private:
    WsService &m_ws;
};

} // namespace bf
