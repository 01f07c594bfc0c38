#pragma once

#include <QString>

#include <variant>

namespace bf {

// The bot folder now holds this release.
struct BotUpdated {
    QString version;
    bool operator==(const BotUpdated &) const = default;
};
// Nothing was installed; the message says why (a developer text).
struct BotUpdateFailed {
    QString message;
    bool operator==(const BotUpdateFailed &) const = default;
};
// No newer release, or the release check failed.
struct BotUpToDate {
    bool operator==(const BotUpToDate &) const = default;
};
// No bot folder beside the launcher: a development run, nothing is checked.
struct BotUpdateSkippedDev {
    bool operator==(const BotUpdateSkippedDev &) const = default;
};

using BotUpdateResult = std::variant<BotUpdated, BotUpdateFailed, BotUpToDate, BotUpdateSkippedDev>;

} // namespace bf
