#pragma once

#include <QString>

#include <variant>

namespace bf {

// The outcome of starting the bot.
struct LaunchOk {
    bool operator==(const LaunchOk &) const = default;
};
// A bot of this launcher run is running or starting; nothing was started.
struct LaunchAlreadyRunning {
    bool operator==(const LaunchAlreadyRunning &) const = default;
};
// A stop came while the process was starting; the new process was killed.
struct LaunchCancelled {
    bool operator==(const LaunchCancelled &) const = default;
};
struct LaunchError {
    QString message;
    bool operator==(const LaunchError &) const = default;
};

using LaunchResult = std::variant<LaunchOk, LaunchAlreadyRunning, LaunchCancelled, LaunchError>;

} // namespace bf
