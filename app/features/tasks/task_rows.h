#pragma once

#include "features/tasks/models/tasks_config.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace bf {

inline constexpr qint64 kRepeatsMin = 1;
inline constexpr qint64 kRepeatsMax = 999;

// The record of a task or section key in its written form; null for an
// absent section or an unknown key.
Json recordJson(const TasksConfig &config, const QString &key);

// Whether the bot offers the task (the presence flag of invasion, treasure
// hunt and travel; every other key is always offered).
bool availableOf(const TasksConfig &config, const QString &key);
// The task's `enabled`; false for a key that is no task.
bool enabledOf(const TasksConfig &config, const QString &key);

// The tasks that have a row: the run order without travel, which the shared
// block sets up.
QStringList visibleTasks(const TasksConfig &config);

// The full order after moving the visible row at `from` to `to`; travel keeps
// its place among all keys.
QStringList reorderVisible(const QStringList &order, int from, int to);

// One task row as the list draws it.
struct TaskRow {
    QString key;
    QString icon;
    bool enabled = false;
    bool available = true;
    // The place in the run among the tasks that will run (1, 2, ...).
    std::optional<int> runNumber;
    // The count the stepper shows; none: the row has no stepper.
    std::optional<qint64> repeats;
    bool repeatUntilResources = false;
    // None: the row has no cyclic button.
    std::optional<bool> cyclic;

    bool active() const { return enabled && available; }
    bool operator==(const TaskRow &) const = default;
};

QList<TaskRow> taskRows(const TasksConfig &config);

// The icon of a task key (identifiers of the icon font).
QString taskIcon(const QString &key);

} // namespace bf
