#pragma once

#include "config_enum.h"
#include "core/json.h"

#include <QStringList>

#include <array>
#include <optional>
#include <type_traits>

namespace bf {

// Whole-number view of a JSON number, truncated toward zero: none for
// non-numbers, non-finite values and values outside the signed 64-bit range
// (which keep the default instead of going through an undefined conversion).
std::optional<qint64> truncatedInt(const Json &value);

// The value under key, or JSON null.
const Json &fieldValue(const Json &map, const char *key);

// The string items of a list, in order; anything else gives an empty list.
QStringList stringItems(const Json &value);
Json stringListToJson(const QStringList &items);

// Reads of one field value: JSON null or a value of another kind gives the
// fallback, so nothing here throws.
bool readValue(const Json &value, bool fallback);
qint64 readValue(const Json &value, qint64 fallback);
double readValue(const Json &value, double fallback);
template <typename E>
requires std::is_enum_v<E> E readValue(const Json &value, E) { return fromJsonValue<E>(value); }

inline Json writeValue(bool value) { return value; }
inline Json writeValue(qint64 value) { return value; }
// Always with a fraction part on the wire (1.0).
inline Json writeValue(double value) { return value; }
inline Json writeValue(const QStringList &value) { return stringListToJson(value); }
template <typename E>
requires std::is_enum_v<E> Json writeValue(E member) { return wireName(member); }

// One wire key of a settings record: how its value is read and written. A
// record's table lists its keys once, in wire order, for both directions.
template <typename R>
struct RecordField {
    const char *key;
    void (*read)(R &record, const Json &value); // the map's member, or null
    Json (*write)(const R &record);
};

namespace detail {
template <auto Member>
struct MemberOf;
template <typename R, typename T, T R::*Member>
struct MemberOf<Member> {
    using Record = R;
};
} // namespace detail

// The field of a plain member: read with readValue, written with writeValue.
template <auto Member>
constexpr RecordField<typename detail::MemberOf<Member>::Record> field(const char *key)
{
    using R = typename detail::MemberOf<Member>::Record;
    return {key, [](R &r, const Json &v) { r.*Member = readValue(v, r.*Member); },
            [](const R &r) { return writeValue(r.*Member); }};
}

template <typename R, std::size_t N>
R readFields(const Json &map, const std::array<RecordField<R>, N> &fields)
{
    R record;
    for (const RecordField<R> &f : fields)
        f.read(record, fieldValue(map, f.key));
    return record;
}

template <typename R, std::size_t N>
Json writeFields(const R &record, const std::array<RecordField<R>, N> &fields)
{
    Json out = Json::object();
    for (const RecordField<R> &f : fields)
        out[f.key] = f.write(record);
    return out;
}

// Whether the map has the key at all (null included): marks features of newer bots.
inline bool hasKey(const Json &map, const char *key) { return map.is_object() && map.contains(key); }

} // namespace bf
