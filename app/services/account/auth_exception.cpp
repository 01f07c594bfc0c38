/*
 * Maps each failure kind to a fixed text, shared by the exception's what() and the console name.
 */
#include "auth_exception.h"

namespace bf {

namespace {
// Returns string literals, which live as long as the program, so what() can hand out the pointer
// without allocating and stay noexcept.
const char *kindText(AuthErrorKind kind)
{
    switch (kind) {
    case AuthErrorKind::invalidCredentials:
        return "AuthErrorKind.invalidCredentials";
    case AuthErrorKind::accountDisabled:
        return "AuthErrorKind.accountDisabled";
    case AuthErrorKind::rateLimited:
        return "AuthErrorKind.rateLimited";
    case AuthErrorKind::network:
        return "AuthErrorKind.network";
    case AuthErrorKind::insecureUrl:
        return "AuthErrorKind.insecureUrl";
    case AuthErrorKind::unknown:
        return "AuthErrorKind.unknown";
    }
    return "AuthErrorKind.unknown";
}
} // namespace

QString authErrorKindName(AuthErrorKind kind) { return QString::fromLatin1(kindText(kind)); }

const char *AuthException::what() const noexcept { return kindText(kind); }

} // namespace bf
