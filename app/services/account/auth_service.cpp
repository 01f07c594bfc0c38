/*
 * Holds the signed-in session and carries it from start-up through renewal to sign-out. Session
 * changes go through _setSession, which matches the renewal timer to the new state and then emits
 * the signal. Restore, login and refresh get their data from AuthApi, and the token store and
 * account storage are kept in step with the result. The coroutines can be overtaken while
 * suspended, by destruction of the service or by another sign-in or sign-out. They therefore
 * recheck a QPointer, and either m_epoch or the token they started with, before touching the
 * session.
 */
#include "auth_service.h"

#include "hardware_id_service.h"
#include "secure_token_store.h"
#include "services/web/error_type_name.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "core/storage/storage_service.h"

#include <QPointer>

#include <stdexcept>

namespace bf {

namespace {
// The callers pass an error type name or a kind name as the second part, so neither tokens nor
// exception messages reach the log this way.
void consoleLine(const QString &prefix, const QString &what) { qCWarning(lcAuth).noquote() << prefix + what; }

const QString kReadTokenFailed = QStringLiteral("Не удалось прочитать bot_token: ");
const QString kDeviceIdFailed = QStringLiteral("Не удалось получить ID ПК: ");
const QString kRenewFailed = QStringLiteral("Фоновое продление bot_token не удалось: ");
const QString kPersistRenewedFailed = QStringLiteral("Не удалось сохранить продлённый bot_token: ");
const QString kRememberAccountFailed = QStringLiteral("Не удалось сохранить данные аккаунта: ");
const QString kDeleteTokenFailed = QStringLiteral("Не удалось удалить bot_token: ");
} // namespace

AuthService::AuthService(AuthApi &api, HardwareIdService &hardwareId, SecureTokenStore &tokens, StorageService &storage,
                         Clock &clock, AuthServiceOptions options, QObject *parent)
    : QObject(parent), m_api(api), m_hardwareId(hardwareId), m_tokens(tokens), m_storage(storage), m_clock(clock),
      m_options(std::move(options))
{
}

AuthService::~AuthService() = default;

QString AuthService::backendUrl() const
{
    // Evaluated on each call, so a changed backend URL applies from the next request on.
    return m_options.backendUrl ? m_options.backendUrl() : m_storage.getBackendUrl();
}

void AuthService::_setSession(std::optional<AuthSession> session)
{
    m_session = std::move(session);
    std::optional<Millis> wanted;
    if (m_session)
        wanted = m_session->offline ? kOfflineRenewal : kOnlineRenewal;
    // The timer is rebuilt only when the period changes. Replacing one online session with another
    // leaves the running 900 s countdown alone, while going from offline to online swaps the 60 s
    // timer for a 900 s one. With no session, wanted is none and the timer is just dropped.
    if (wanted != m_renewalPeriod) {
        m_renewalTimer.reset();
        if (wanted) {
            m_renewalTimer = m_clock.createTimer();
            connect(m_renewalTimer.get(), &Timer::timeout, this,
                    [this] { runDetached(_renewInBackground(), kRenewFailed, lcAuth); });
            m_renewalTimer->start(*wanted, true);
        }
        m_renewalPeriod = wanted;
    }
    // Emitted after the timer is settled, so a slot that reads session() or renewalPeriod() sees
    // matching values. It fires even when the new session equals the old one.
    Q_EMIT sessionStream(m_session);
}

QCoro::Task<> AuthService::restore()
{
    QPointer<AuthService> self(this);
    std::optional<QString> stored;
    try {
        stored = co_await m_tokens.read();
    } catch (...) {
        // An unreadable store means starting signed out; the entry itself is not removed.
        consoleLine(kReadTokenFailed, currentErrorTypeName());
        m_ready.set();
        co_return;
    }
    // An empty entry counts as no token, which is what the fallback in forgetStoredToken relies
    // on.
    if (!stored || stored->isEmpty()) {
        m_ready.set();
        co_return;
    }
    try {
        co_await restoreStored(*stored);
    } catch (...) {
        // Whoever waits for ready must be released on failure too, so it is set before the
        // exception travels on.
        if (self)
            m_ready.set();
        throw;
    }
    if (self)
        m_ready.set();
}

QCoro::Task<> AuthService::restoreStored(QString storedToken)
{
    QPointer<AuthService> self(this);
    // Taken before the first suspension, so that a sign-in or sign-out during a later await shows
    // up as a different number.
    const quint64 epoch = m_epoch;
    co_await _rememberDeviceId();
    if (!self)
        co_return;

    std::optional<SessionStatus> status;
    std::optional<AuthErrorKind> failure;
    try {
        status = co_await m_api.check(backendUrl(), storedToken);
    } catch (const AuthException &e) {
        failure = e.kind;
    }
    // A sign-in or sign-out during the check owns the session now.
    if (!self || m_epoch != epoch)
        co_return;

    if (status) {
        const std::optional<QString> storedEmail = co_await m_storage.getAccountEmail();
        const bool storedUnverified = co_await m_storage.getEmailUnverified();
        AuthSession session;
        // The answer wins, then the stored e-mail, then an empty string.
        session.email = status->email.value_or(storedEmail.value_or(QString()));
        session.botToken = status->botToken.value_or(storedToken);
        session.deviceId = status->deviceId.value_or(QString());
        // An answer that does not say keeps the stored flag.
        session.emailVerified = status->emailVerified.value_or(!storedUnverified);
        session.offline = false;
        // Checked again because the two storage reads above suspended as well.
        if (!self || m_epoch != epoch)
            co_return;
        _setSession(session);
        co_await _rememberAccount();
        // Only a token the backend actually sent replaces the stored one.
        if (self && status->botToken && *status->botToken != storedToken)
            co_await _persistRenewed(*status->botToken);
        co_return;
    }

    // A value is certain here: the check either filled status, which returned above, or threw
    // AuthException; other exceptions have already left the coroutine.
    switch (*failure) {
    case AuthErrorKind::invalidCredentials: {
        // The e-mail for the prefill has to be read before clearAccount below drops the stored
        // account.
        if (co_await m_storage.getEmailUnverified())
            m_reloginEmail = co_await m_storage.getAccountEmail();
        co_await forgetStoredToken();
        co_await m_storage.clearAccount();
        break;
    }
    // These failures do not prove the token invalid, so it is kept and the session starts offline.
    // The 60 s renewal then repeats the check, and the first good answer turns the session online.
    case AuthErrorKind::network:
    case AuthErrorKind::rateLimited:
    case AuthErrorKind::unknown:
    case AuthErrorKind::accountDisabled: {
        AuthSession session;
        session.email = (co_await m_storage.getAccountEmail()).value_or(QString());
        session.botToken = storedToken;
        // The last known flag, so that a confirmed account is not shown as
        // unconfirmed while offline (and later stored as such).
        session.emailVerified = !(co_await m_storage.getEmailUnverified());
        session.offline = true;
        if (self && m_epoch == epoch)
            _setSession(session);
        break;
    }
    // No session is published, but the stored token stays for the next start.
    case AuthErrorKind::insecureUrl:
        break;
    }
}

QCoro::Task<> AuthService::_rememberDeviceId()
{
    try {
        setCurrentHardwareId(co_await m_hardwareId.getId());
    } catch (...) {
        // A missing device id does not stop the restore. In login the same failure reaches the
        // caller, because the id is part of the sign-in request.
        consoleLine(kDeviceIdFailed, currentErrorTypeName());
    }
}

QCoro::Task<AuthSession> AuthService::login(QString email, QString password)
{
    QPointer<AuthService> self(this);
    const QString base = backendUrl();
    const QString deviceId = co_await m_hardwareId.getId();
    setCurrentHardwareId(deviceId);
    const Json answer = co_await m_api.botAuth(base, email, deviceId, password);

    const auto token = answer.find("bot_token");
    if (token == answer.end() || !token->is_string())
        throw std::runtime_error("sign-in answer carries no token");
    AuthSession session;
    session.botToken = QString::fromStdString(token->get<std::string>());
    if (session.botToken.isEmpty())
        throw AuthException(AuthErrorKind::unknown);
    const auto answeredEmail = jsonString(answer, "email");
    // The typed e-mail stands in when the answer has none or an empty one.
    session.email = answeredEmail && !answeredEmail->isEmpty() ? *answeredEmail : email;
    session.deviceId = deviceIdText(answer, "device_id").value_or(QString());
    // An answer without the flag counts as unconfirmed.
    session.emailVerified = jsonBool(answer, "email_verified").value_or(false);
    session.offline = false;

    // Stored before anything in the service changes: if the write throws, login fails with the
    // previous session, epoch and timer untouched.
    co_await m_tokens.write(session.botToken);
    if (!self)
        co_return session;
    m_reloginEmail.reset();
    // Moved before the session is published, so that a start-up check still in flight finds a
    // different epoch and drops its result.
    ++m_epoch;
    _setSession(session);
    co_await _rememberAccount();
    // A login may finish before restore does, and it then releases those waiting for ready.
    if (self)
        m_ready.set();
    co_return session;
}

QCoro::Task<> AuthService::_rememberAccount()
{
    if (!m_session)
        co_return;
    try {
        co_await m_storage.setAccount(m_session->email, m_session->emailVerified);
    } catch (...) {
        // Logged and swallowed: the session in memory stays usable even if its account data could
        // not be stored.
        consoleLine(kRememberAccountFailed, currentErrorTypeName());
    }
}

QCoro::Task<> AuthService::_persistRenewed(QString token)
{
    try {
        co_await m_tokens.write(token);
    } catch (...) {
        consoleLine(kPersistRenewedFailed, currentErrorTypeName());
    }
}

QCoro::Task<> AuthService::refresh()
{
    if (!m_session)
        co_return;
    QPointer<AuthService> self(this);
    // A copy, because m_session may be replaced or reset while the check runs; _applyStatus
    // compares it with the token held by then.
    const QString checked = m_session->botToken;
    SessionStatus status = co_await m_api.check(backendUrl(), checked);
    if (self)
        co_await _applyStatus(checked, std::move(status));
}

QCoro::Task<> AuthService::_applyStatus(QString checkedToken, SessionStatus status)
{
    // The user signed out, or in with another token, while the check ran.
    if (!m_session || m_session->botToken != checkedToken)
        co_return;
    QPointer<AuthService> self(this);
    AuthSession merged = *m_session;
    // Members the answer leaves out keep their session value. An answer with just email_verified
    // set to true changes that flag and leaves e-mail, token and device id as they were.
    merged.botToken = status.botToken.value_or(checkedToken);
    if (status.deviceId)
        merged.deviceId = *status.deviceId;
    if (status.email)
        merged.email = *status.email;
    if (status.emailVerified)
        merged.emailVerified = *status.emailVerified;
    // An answer proves the backend was reached, so _setSession moves an offline session to the
    // slower online renewal.
    merged.offline = false;
    _setSession(merged);
    co_await _rememberAccount();
    // The account write above suspended, so the renewed token is stored only if it is still the
    // session's. If token A was renewed to B and the user signed out meanwhile, writing B would
    // bring the ended session back at the next start.
    if (self && merged.botToken != checkedToken && m_session && m_session->botToken == merged.botToken)
        co_await _persistRenewed(merged.botToken);
}

QCoro::Task<> AuthService::_renewInBackground()
{
    // One renewal at a time: a tick that arrives while an earlier check is still waiting does
    // nothing.
    if (m_renewing)
        co_return;
    m_renewing = true;
    QPointer<AuthService> self(this);
    const std::optional<QString> startToken = m_session ? std::optional<QString>(m_session->botToken) : std::nullopt;

    // The outcome is carried out of the handlers in these variables because co_await is not
    // allowed inside a catch block, and the sign-out below has to be awaited.
    std::optional<AuthErrorKind> kind;
    std::optional<QString> otherFailure;
    try {
        co_await refresh();
    } catch (const AuthException &e) {
        kind = e.kind;
    } catch (...) {
        otherFailure = currentErrorTypeName();
    }
    if (!self)
        co_return;

    if (kind == AuthErrorKind::invalidCredentials) {
        // Only the token this tick checked may be signed out.
        if (startToken && m_session && m_session->botToken == *startToken) {
            try {
                co_await logoutRevoked();
            } catch (...) {
                otherFailure = currentErrorTypeName();
            }
            if (!self)
                co_return;
            if (otherFailure)
                consoleLine(kRenewFailed, *otherFailure);
        }
    } else if (kind) {
        // Other kinds, such as network, are just logged; the session stays and the next tick tries
        // again.
        consoleLine(kRenewFailed, authErrorKindName(*kind));
    } else if (otherFailure) {
        consoleLine(kRenewFailed, *otherFailure);
    }
    m_renewing = false;
}

QCoro::Task<> AuthService::logout() { co_await _logout(std::nullopt); }

QCoro::Task<> AuthService::logoutRevoked()
{
    if (m_session && !m_session->email.isEmpty()) {
        // Copied because m_session may change during the storage read below.
        const AuthSession session = *m_session;
        bool unconfirmed = !session.emailVerified;
        // For an offline session the stored flag decides instead of the session's own.
        if (session.offline)
            unconfirmed = co_await m_storage.getEmailUnverified();
        if (unconfirmed) {
            co_await _logout(session.email);
            co_return;
        }
    }
    co_await _logout(std::nullopt);
}

QCoro::Task<> AuthService::_logout(std::optional<QString> reloginEmail)
{
    // A plain logout passes none here, which also clears a prefill left from an earlier revoked
    // token.
    m_reloginEmail = std::move(reloginEmail);
    ++m_epoch;
    // The session ends in memory before the first await, so listeners learn of it at once, without
    // waiting for storage.
    _setSession(std::nullopt);
    // Does not throw when the store fails, so the account data below is still cleared.
    co_await forgetStoredToken();
    co_await m_storage.clearAccount();
}

QCoro::Task<> AuthService::forgetStoredToken()
{
    bool removed = false;
    try {
        co_await m_tokens.remove();
        removed = true;
    } catch (...) {
        consoleLine(kDeleteTokenFailed, currentErrorTypeName());
    }
    // The fallback write sits outside the handler because a catch block cannot await.
    if (removed)
        co_return;
    // An empty entry reads as no token, so the next start does not bring the
    // ended session back.
    try {
        co_await m_tokens.write(QString());
    } catch (...) {
        consoleLine(kDeleteTokenFailed, currentErrorTypeName());
    }
}

QCoro::Task<ResendResult> AuthService::resendVerification()
{
    // Without a session or an e-mail no request is sent.
    if (!m_session || m_session->email.isEmpty())
        co_return ResendResult::failed;
    co_return co_await m_api.resendVerification(backendUrl(), m_session->email);
}

} // namespace bf
