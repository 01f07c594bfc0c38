#include "tolerant_read.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace bf {

namespace {

constexpr double kTwo63 = 9223372036854775808.0;
constexpr double kTwo64 = 18446744073709551616.0;

// An integer and a double are equal only when the double is that very whole number.
bool integerEqualsDouble(const Json &integer, double d)
{
    if (!std::isfinite(d) || std::trunc(d) != d)
        return false;
    if (integer.is_number_unsigned()) {
        if (d < 0 || d >= kTwo64)
            return false;
        return static_cast<std::uint64_t>(d) == integer.get<std::uint64_t>();
    }
    if (d < -kTwo63 || d >= kTwo63)
        return false;
    return static_cast<std::int64_t>(d) == integer.get<std::int64_t>();
}

bool numbersEqual(const Json &a, const Json &b)
{
    if (a.is_number_float() && b.is_number_float())
        return a.get<double>() == b.get<double>();
    if (a.is_number_float())
        return integerEqualsDouble(b, a.get<double>());
    if (b.is_number_float())
        return integerEqualsDouble(a, b.get<double>());
    // Both integers: an unsigned value above the signed range equals only itself.
    const bool aBig = a.is_number_unsigned()
        && a.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max());
    const bool bBig = b.is_number_unsigned()
        && b.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max());
    if (aBig || bBig)
        return aBig && bBig && a.get<std::uint64_t>() == b.get<std::uint64_t>();
    return a.get<std::int64_t>() == b.get<std::int64_t>();
}

} // namespace

bool _sameKind(const Json &reference, const Json &value)
{
    if (reference.is_boolean())
        return value.is_boolean();
    if (reference.is_number())
        return value.is_number() && std::isfinite(value.get<double>());
    if (reference.is_string())
        return value.is_string();
    if (reference.is_array())
        return value.is_array();
    if (reference.is_object())
        return value.is_object();
    return true;
}

bool jsonDeepEqual(const Json &a, const Json &b)
{
    if (a.is_number() && b.is_number())
        return numbersEqual(a, b);
    if (a.type() != b.type())
        return false;
    if (a.is_array()) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!jsonDeepEqual(a[i], b[i]))
                return false;
        return true;
    }
    if (a.is_object()) {
        if (a.size() != b.size())
            return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            auto other = b.find(it.key());
            if (other == b.end() || !jsonDeepEqual(*it, *other))
                return false;
        }
        return true;
    }
    return a == b;
}

Json cleanAgainstReference(const Json &raw, const Json &reference)
{
    Json cleaned = Json::object();
    for (auto it = raw.begin(); it != raw.end(); ++it) {
        const Json &value = *it;
        auto ref = reference.find(it.key());
        if (ref != reference.end() && !ref->is_null() && !value.is_null() && !_sameKind(*ref, value))
            cleaned[it.key()] = ref->is_boolean() ? Json(false) : Json();
        else
            cleaned[it.key()] = value;
    }
    return cleaned;
}

void noteChangedValues(const QString &entry, const Json &raw, const Json &written, ReadIssues &issues)
{
    for (auto it = raw.begin(); it != raw.end(); ++it) {
        if (it->is_null())
            continue;
        auto out = written.find(it.key());
        if (out != written.end() && !jsonDeepEqual(*out, *it))
            issues.add(entry, QString::fromStdString(it.key()));
    }
}

bool defaultCyclic(const QString &taskKey) { return taskKey == QLatin1String("travel"); }

bool _readCyclic(const QString &key, const Json &raw, ReadIssues &issues)
{
    Json value;
    if (raw.is_object()) {
        auto it = raw.find("cyclic");
        if (it != raw.end())
            value = *it;
    }
    if (value.is_boolean())
        return value.get<bool>();
    if (!value.is_null()) {
        issues.add(key, QStringLiteral("cyclic"));
        return false;
    }
    return defaultCyclic(key);
}

} // namespace bf
