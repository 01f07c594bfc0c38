#pragma once

#include "core/json.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace bf {

// A release record whose members have the wrong types.
class UpdateInfoFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One release as the backend announces it.
struct UpdateInfo {
    QString version;
    QString artifactUrl;
    // Lower-case hexadecimal.
    QString sha256;
    // 0 when no size is announced.
    qint64 sizeBytes = 0;
    bool mandatory = false;
    std::optional<QString> notes;

    // Throws UpdateInfoFormatError for a missing or mistyped member and for a
    // size beyond the integer range.
    static UpdateInfo fromJson(const Json &object);

    bool operator==(const UpdateInfo &) const = default;
};

} // namespace bf
