#pragma once

#include <QHash>
#include <QMetaType>
#include <QString>

namespace bf {

// The signed-in session, an immutable value.
struct AuthSession {
    QString email;
    QString botToken;
    QString deviceId;
    bool emailVerified = false;
    // Restored from the stored token while the backend could not be reached.
    bool offline = false;

    bool operator==(const AuthSession &) const = default;
};

inline size_t qHash(const AuthSession &s, size_t seed = 0)
{
    return qHashMulti(seed, s.email, s.botToken, s.deviceId, s.emailVerified, s.offline);
}

} // namespace bf

Q_DECLARE_METATYPE(bf::AuthSession)
