#pragma once

#include "features/tasks/models/tasks_config.h"
#include "features/tasks/task_rows.h"

namespace bf::test {

// The record of a task or section key as written (JSON null for an absent section).
using bf::recordJson;

// The `config` event a bot holding exactly this configuration would send
// (without the keys of features it lacks, as the presence flags tell).
Json configEventOf(const TasksConfig &config);

} // namespace bf::test
