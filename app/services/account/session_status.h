#pragma once

#include "core/json.h"

#include <QString>

#include <optional>

namespace bf {

// The session check's answer. A member that is none means the backend did not
// say, and the session keeps what it knew.
struct SessionStatus {
    std::optional<QString> botToken;
    std::optional<QString> deviceId;
    std::optional<QString> email;
    std::optional<bool> emailVerified;

    // Reads the four members of a JSON object; anything else in it is ignored.
    static SessionStatus fromJson(const Json &object);

    bool operator==(const SessionStatus &) const = default;
};

// The text form of a device id member: a string itself, a number its digits;
// none when absent or null.
std::optional<QString> deviceIdText(const Json &object, const char *key);

} // namespace bf
