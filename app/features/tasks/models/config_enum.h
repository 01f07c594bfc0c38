#pragma once

#include "core/json.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace bf {

// Wire values of a settings enumeration, in member order (a
// std::array<std::string_view, N> of literals named `values`). Each
// enumeration specialises this next to the record that uses it.
template <typename E>
struct EnumWire;

template <typename E>
constexpr std::size_t enumMemberCount()
{
    return EnumWire<E>::values.size();
}

// The member whose wire value equals the text exactly; the first member for an
// unknown text or none, so an older or newer bot never breaks reading.
template <typename E>
E fromValue(std::string_view text)
{
    const auto &values = EnumWire<E>::values;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == text)
            return static_cast<E>(i);
    return static_cast<E>(0);
}

template <typename E>
E fromValue(const std::optional<QString> &text)
{
    if (!text)
        return static_cast<E>(0);
    return fromValue<E>(std::string_view(text->toStdString()));
}

// A JSON string is looked up; any other value gives the first member.
template <typename E>
E fromJsonValue(const Json &value)
{
    if (!value.is_string())
        return static_cast<E>(0);
    return fromValue<E>(std::string_view(value.get_ref<const std::string &>()));
}

// Wire values are string literals, so the view is terminated.
template <typename E>
const char *wireName(E member)
{
    return EnumWire<E>::values[static_cast<std::size_t>(member)].data();
}

template <typename E>
QString wireValue(E member)
{
    return QString::fromLatin1(wireName(member));
}

} // namespace bf
