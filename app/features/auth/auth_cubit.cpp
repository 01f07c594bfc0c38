#include "auth_cubit.h"

#include "l10n/app_localizations.h"
#include "services/account/auth_service.h"

#include <QPointer>

namespace bf {

namespace {
const QString kUnknown = QStringLiteral("authErrorUnknown");
}

AuthCubit::AuthCubit(AuthService &service, Clock &clock, QObject *parent)
    : Cubit<AuthState>(AuthState{false, service.session(), std::nullopt}, parent), m_service(service), m_cooldown(clock)
{
    m_subscription = connect(&m_service, &AuthService::sessionStream, this,
                             [this](const std::optional<AuthSession> &session) {
        emitState(state().withLoading(false).withSession(session));
    });
}

AuthCubit::~AuthCubit() { disconnect(m_subscription); }

QCoro::Task<> AuthCubit::login(QString email, QString password)
{
    QPointer<AuthCubit> self(this);
    emitState(state().withLoading(true).withErrorKey(std::nullopt));
    std::optional<QString> key;
    try {
        co_await m_service.login(email.trimmed(), password);
    } catch (const AuthException &e) {
        key = authErrorKey(e.kind);
    } catch (...) {
        key = kUnknown;
    }
    // On success the published session ends the loading.
    if (self && key)
        emitState(state().withLoading(false).withErrorKey(key));
}

QCoro::Task<> AuthCubit::refresh()
{
    QPointer<AuthCubit> self(this);
    emitState(state().withErrorKey(std::nullopt));
    const std::optional<QString> checkedToken =
        m_service.session() ? std::optional<QString>(m_service.session()->botToken) : std::nullopt;
    std::optional<AuthErrorKind> failure;
    try {
        co_await m_service.refresh();
    } catch (const AuthException &e) {
        failure = e.kind;
    }
    if (!self || !failure)
        co_return;
    if (*failure == AuthErrorKind::invalidCredentials) {
        // A rejection ends only the session whose token was checked: a newer
        // one (renewed or signed in meanwhile) is left alone. The session
        // event that follows leaves the signed-in screens.
        const auto &session = m_service.session();
        if (checkedToken && session && session->botToken == *checkedToken)
            co_await m_service.logoutRevoked();
        co_return;
    }
    emitState(state().withErrorKey(authErrorKey(*failure)));
}

QCoro::Task<> AuthCubit::logout() { co_await m_service.logout(); }

QCoro::Task<ResendResult> AuthCubit::resendVerification() { co_return co_await m_service.resendVerification(); }

std::optional<QString> AuthCubit::reloginEmail() const { return m_service.reloginEmail(); }

void AuthCubit::close()
{
    disconnect(m_subscription);
    Cubit<AuthState>::close();
}

QString authErrorKey(AuthErrorKind kind)
{
    switch (kind) {
    case AuthErrorKind::invalidCredentials:
        return QStringLiteral("authErrorInvalid");
    case AuthErrorKind::accountDisabled:
        return QStringLiteral("authErrorAccountDisabled");
    case AuthErrorKind::rateLimited:
        return QStringLiteral("authErrorRateLimited");
    case AuthErrorKind::network:
        return QStringLiteral("authErrorNetwork");
    case AuthErrorKind::insecureUrl:
        return QStringLiteral("authErrorInsecureUrl");
    case AuthErrorKind::unknown:
        break;
    }
    return kUnknown;
}

QString localizeAuthError(const AppLocalizations &l, const QString &key)
{
    if (key == QLatin1String("authErrorInvalid"))
        return l.authErrorInvalid();
    if (key == QLatin1String("authErrorAccountDisabled"))
        return l.authErrorAccountDisabled();
    if (key == QLatin1String("authErrorRateLimited"))
        return l.authErrorRateLimited();
    if (key == QLatin1String("authErrorNetwork"))
        return l.authErrorNetwork();
    if (key == QLatin1String("authErrorInsecureUrl"))
        return l.authErrorInsecureUrl();
    return l.authErrorUnknown();
}

} // namespace bf
