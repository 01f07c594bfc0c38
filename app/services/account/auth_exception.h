#pragma once

#include <QString>

#include <exception>

namespace bf {

// Why an account call failed.
enum class AuthErrorKind {
    invalidCredentials,
    accountDisabled,
    rateLimited,
    network,
    insecureUrl,
    unknown,
};

// "AuthErrorKind." followed by the value's name, for console lines.
QString authErrorKindName(AuthErrorKind kind);

// The one failure of the account client and the session service. Its text is
// the kind's name and nothing else.
class AuthException : public std::exception {
public:
    explicit AuthException(AuthErrorKind kind) : kind(kind) {}
    const char *what() const noexcept override;

    AuthErrorKind kind;
};

} // namespace bf
