#pragma once

#include <QString>

#include <functional>

namespace bf {

// The two-valued marker of a state record: initial until its first data arrived.
class CubitState {
public:
    static CubitState initial() { return CubitState(false); }
    static CubitState success() { return CubitState(true); }

    bool operator==(const CubitState &other) const = default;
    std::size_t hash() const { return std::hash<bool>{}(m_success); }
    QString toString() const
    {
        return m_success ? QStringLiteral("CubitState.success()") : QStringLiteral("CubitState.initial()");
    }

private:
    explicit CubitState(bool success) : m_success(success) {}
    bool m_success = false;
};

} // namespace bf
