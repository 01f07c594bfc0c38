/*
 * Reads the session check's JSON into optional members, so that the session code can tell what the
 * backend left out.
 */
#include "session_status.h"

namespace bf {

namespace {
// An empty string counts as not said, so it cannot replace a known token or e-mail.
std::optional<QString> nonEmptyString(const Json &object, const char *key)
{
    auto value = jsonString(object, key);
    if (!value || value->isEmpty())
        return std::nullopt;
    return value;
}
} // namespace

std::optional<QString> deviceIdText(const Json &object, const char *key)
{
    if (!object.is_object())
        return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    // Taken directly, since dumping a string as JSON would add quotes; the number 42 and the
    // string "42" both give 42.
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    return QString::fromUtf8(dumpJson(*it));
}

SessionStatus SessionStatus::fromJson(const Json &object)
{
    SessionStatus status;
    status.botToken = nonEmptyString(object, "bot_token");
    status.deviceId = deviceIdText(object, "device_id");
    status.email = nonEmptyString(object, "email");
    status.emailVerified = jsonBool(object, "email_verified");
    return status;
}

} // namespace bf
