/*
 * Turns a release's JSON object into an UpdateInfo, checking each member's type before reading it,
 * so that a wrong type surfaces as UpdateInfoFormatError. Version, address and digest must be
 * strings; size, mandatory flag and notes may be absent or null and then keep their defaults.
 */
#include "update_info.h"

#include <cmath>
#include <limits>

namespace bf {

namespace {
QString requiredString(const Json &object, const char *key)
{
    auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        throw UpdateInfoFormatError(std::string(key) + " is not a string");
    return QString::fromStdString(it->get<std::string>());
}

qint64 sizeOf(const Json &object)
{
    auto it = object.find("size_bytes");
    if (it == object.end() || it->is_null())
        return 0;
    // Unsigned is asked first because is_number_integer() is also true for unsigned values, and
    // one above 2^63 - 1 would turn negative in the signed read.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<qint64>::max()))
            throw UpdateInfoFormatError("size_bytes is out of range");
        return qint64(value);
    }
    if (it->is_number_integer())
        return it->get<std::int64_t>();
    if (it->is_number_float()) {
        // The fraction is dropped toward zero, so 1048576.9 gives 1048576. The range is tested on
        // the double because converting one that does not fit is undefined.
        const double truncated = std::trunc(it->get<double>());
        // 2^63 itself does not fit.
        if (!std::isfinite(truncated) || truncated >= 9223372036854775808.0 || truncated < -9223372036854775808.0)
            throw UpdateInfoFormatError("size_bytes is out of range");
        return qint64(truncated);
    }
    throw UpdateInfoFormatError("size_bytes is not a number");
}
} // namespace

UpdateInfo UpdateInfo::fromJson(const Json &object)
{
    if (!object.is_object())
        throw UpdateInfoFormatError("not an object");
    UpdateInfo info;
    info.version = requiredString(object, "version");
    info.artifactUrl = requiredString(object, "artifact_url");
    info.sha256 = requiredString(object, "sha256").toLower();
    info.sizeBytes = sizeOf(object);
    if (auto it = object.find("mandatory"); it != object.end() && !it->is_null()) {
        if (!it->is_boolean())
            throw UpdateInfoFormatError("mandatory is not a boolean");
        info.mandatory = it->get<bool>();
    }
    if (auto it = object.find("notes"); it != object.end()) {
        if (it->is_string())
            info.notes = QString::fromStdString(it->get<std::string>());
        else if (!it->is_null())
            throw UpdateInfoFormatError("notes is not a string");
    }
    return info;
}

} // namespace bf
