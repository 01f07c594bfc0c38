#pragma once

#include "auth_state.h"
#include "resend_cooldown.h"

#include "core/cubit.h"
#include "services/account/auth_api.h"
#include "services/account/auth_exception.h"

#include <QMetaObject>

#include <QCoroTask>

namespace bf {

class AppLocalizations;
class AuthService;

// Mirrors the session of AuthService and adds the progress and error of the
// user's sign-in and refresh; holds the resend cool-down every prompt shares.
class AuthCubit : public Cubit<AuthState> {
    Q_OBJECT
public:
    explicit AuthCubit(AuthService &service, Clock &clock = systemClock(), QObject *parent = nullptr);
    ~AuthCubit() override;

    // Never throws: a failure ends as an error key.
    QCoro::Task<> login(QString email, QString password);
    // Throws only failures that are not AuthException; a revoked token signs out.
    QCoro::Task<> refresh();
    // The user's sign-out.
    QCoro::Task<> logout();
    QCoro::Task<ResendResult> resendVerification();

    qint64 startResendCooldown() { return m_cooldown.start(); }
    int resendCooldownSeconds() const { return m_cooldown.secondsLeft(); }
    std::optional<QString> reloginEmail() const;

    AuthService &service() { return m_service; }

    void close() override;

private:
    AuthService &m_service;
    ResendCooldown m_cooldown;
    QMetaObject::Connection m_subscription;
};

// The catalogue key of a failure kind.
QString authErrorKey(AuthErrorKind kind);

// The text of a stored error key in the catalogue's language; an unknown key
// reads as the generic sign-in failure.
QString localizeAuthError(const AppLocalizations &catalogue, const QString &key);

} // namespace bf
