#pragma once

#include "features/tasks/cubits/save_notice.h"
#include "features/tasks/models/tasks_config.h"

#include <optional>

namespace bf {

// The tasks screen's state: the channel's status, the bot's last
// configuration and the last save notice.
struct TasksConfigState {
    bool connected = false;
    std::optional<TasksConfig> config;
    std::optional<SaveNotice> notice;

    // An argument left out keeps the old value, so config and notice are only
    // ever replaced, never cleared.
    TasksConfigState copyWith(std::optional<TasksConfig> config = std::nullopt,
                              std::optional<bool> connected = std::nullopt,
                              std::optional<SaveNotice> notice = std::nullopt) const
    {
        TasksConfigState next = *this;
        if (config)
            next.config = std::move(config);
        if (connected)
            next.connected = *connected;
        if (notice)
            next.notice = std::move(notice);
        return next;
    }

    bool operator==(const TasksConfigState &) const = default;
};

} // namespace bf
