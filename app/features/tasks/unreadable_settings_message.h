#pragma once

#include "features/tasks/models/read_issues.h"

#include <optional>

namespace bf {

class AppLocalizations;

// The warning about values the launcher could not read: each entry's title,
// with its wire keys in brackets when only some fields were unreadable. None
// when everything was read.
std::optional<QString> unreadableSettingsMessage(const AppLocalizations &texts, const ReadIssues &issues);

} // namespace bf
