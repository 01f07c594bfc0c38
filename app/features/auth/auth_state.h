#pragma once

#include "services/account/auth_session.h"

#include <QString>

#include <optional>

namespace bf {

// The sign-in state the screens draw: the session as AuthService last
// published it, plus the progress and error of the user's own actions. The
// error is kept as a catalogue key and turned into text only when drawn.
struct AuthState {
    bool loading = false;
    std::optional<AuthSession> session;
    std::optional<QString> errorKey;

    bool operator==(const AuthState &) const = default;

    AuthState withLoading(bool value) const
    {
        AuthState s = *this;
        s.loading = value;
        return s;
    }
    AuthState withSession(std::optional<AuthSession> value) const
    {
        AuthState s = *this;
        s.session = std::move(value);
        return s;
    }
    AuthState withErrorKey(std::optional<QString> value) const
    {
        AuthState s = *this;
        s.errorKey = std::move(value);
        return s;
    }
};

inline size_t qHash(const AuthState &s, size_t seed = 0)
{
    return qHashMulti(seed, s.loading, s.session ? qHash(*s.session) : 0, s.errorKey.value_or(QString()));
}

} // namespace bf
