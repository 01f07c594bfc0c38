#pragma once

#include <QDateTime>
#include <QString>

#include <compare>
#include <optional>

namespace bf {

// A point in time with microsecond precision. QDateTime keeps milliseconds
// only, which would make a stored marker compare before the post it marks.
struct UtcTime {
    qint64 micros = 0; // since 1970-01-01T00:00:00Z

    auto operator<=>(const UtcTime &) const = default;

    // A time past what the microsecond count holds becomes its nearest end.
    static UtcTime fromDateTime(const QDateTime &dt);
    QDateTime toDateTime() const;
};

// ISO-8601: date, "T" or a space, time with optional fraction (up to 9 digits,
// kept to microseconds), then "Z", an offset, or nothing (local time).
std::optional<UtcTime> parseIso8601(const QString &text);

// Date, "T", time with milliseconds, microseconds only when not zero, then "Z".
QString formatIso8601(UtcTime time);

} // namespace bf
