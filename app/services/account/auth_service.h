#pragma once

#include "auth_api.h"
#include "auth_session.h"

#include "core/async/ready_signal.h"
#include "core/time/clock.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace bf {

class HardwareIdService;
class SecureTokenStore;
class StorageService;

struct AuthServiceOptions {
    // The backend base URL; the storage's by default.
    std::function<QString()> backendUrl;
};

// The one owner of the signed-in session and its bearer token: restores it at
// start-up, signs in, renews it in the background (every 900 s online, every
// 60 s offline), signs out, and publishes every change on sessionStream.
class AuthService : public QObject {
    Q_OBJECT
public:
    static constexpr Millis kOnlineRenewal{900'000};
    static constexpr Millis kOfflineRenewal{60'000};

    AuthService(AuthApi &api, HardwareIdService &hardwareId, SecureTokenStore &tokens, StorageService &storage,
                Clock &clock = systemClock(), AuthServiceOptions options = {}, QObject *parent = nullptr);
    ~AuthService() override;

    // Start-up: the stored token checked with the backend. Completes `ready`
    // on every path.
    QCoro::Task<> restore();
    // The e-mail comes trimmed. Throws AuthException from the backend, and
    // other failures (storage, an answer without a token) as they are.
    QCoro::Task<AuthSession> login(QString email, QString password);
    // Checks the session's token and merges the answer; throws AuthException.
    QCoro::Task<> refresh();
    // The user's sign-out.
    QCoro::Task<> logout();
    // The sign-out after the backend rejected the token.
    QCoro::Task<> logoutRevoked();
    QCoro::Task<ResendResult> resendVerification();

    const std::optional<AuthSession> &session() const { return m_session; }
    // Set once: at the end of restore, or of the first successful login.
    ReadySignal &ready() { return m_ready; }
    // The e-mail to prefill after a revoked token of an unconfirmed account.
    const std::optional<QString> &reloginEmail() const { return m_reloginEmail; }
    // The period of the running renewal timer; none without a session.
    std::optional<Millis> renewalPeriod() const { return m_renewalPeriod; }
    bool isRenewing() const { return m_renewing; }

Q_SIGNALS:
    // Every change of the session, the end of it (none) included.
    void sessionStream(const std::optional<bf::AuthSession> &session);

private:
    QString backendUrl() const;
    void _setSession(std::optional<AuthSession> session);
    QCoro::Task<> restoreStored(QString storedToken);
    QCoro::Task<> _rememberDeviceId();
    QCoro::Task<> _rememberAccount();
    QCoro::Task<> _persistRenewed(QString token);
    QCoro::Task<> _applyStatus(QString checkedToken, SessionStatus status);
    QCoro::Task<> _renewInBackground();
    QCoro::Task<> _logout(std::optional<QString> reloginEmail);
    QCoro::Task<> forgetStoredToken();

    AuthApi &m_api;
    HardwareIdService &m_hardwareId;
    SecureTokenStore &m_tokens;
    StorageService &m_storage;
    Clock &m_clock;
    AuthServiceOptions m_options;

    std::optional<AuthSession> m_session;
    ReadySignal m_ready;
    std::optional<QString> m_reloginEmail;
    std::unique_ptr<Timer> m_renewalTimer;
    std::optional<Millis> m_renewalPeriod;
    bool m_renewing = false;
    // Moves at every sign-in and sign-out, so a start-up check that was
    // overtaken by either is dropped.
    quint64 m_epoch = 0;
};

} // namespace bf
