#include "auth_controller.h"

#include "auth_cubit.h"
#include "logout_stopping_bot.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "core/service_locator.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "services/account/auth_service.h"

#include <QQmlEngine>

using namespace bf;

AuthController::AuthController(AuthCubit *cubit, QObject *parent) : QObject(parent), m_cubit(cubit)
{
    if (!m_cubit)
        return;
    m_signedIn = m_cubit->state().session.has_value();
    connect(m_cubit, &CubitBase::changed, this, &AuthController::onState);
    connect(&m_cubit->service().ready(), &ReadySignal::ready, this, &AuthController::readyChanged);
    connect(&LocalizationScope::instance(), &LocalizationScope::localeChanged, this, &AuthController::errorTextChanged);
}

AuthController *AuthController::create(QQmlEngine *, QJSEngine *)
{
    // The lazy singleton is made by this first lookup.
    auto *controller = new AuthController(&serviceLocator().get<AuthCubit>());
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::JavaScriptOwnership);
    return controller;
}

void AuthController::onState()
{
    const bool signedIn = m_cubit->state().session.has_value();
    Q_EMIT stateChanged();
    Q_EMIT errorTextChanged();
    if (signedIn != m_signedIn) {
        m_signedIn = signedIn;
        Q_EMIT signedInChanged();
    }
}

bool AuthController::ready() const { return m_cubit && m_cubit->service().ready().isSet(); }
bool AuthController::loading() const { return m_cubit && m_cubit->state().loading; }
bool AuthController::hasError() const { return m_cubit && m_cubit->state().errorKey.has_value(); }

QString AuthController::errorText() const
{
    if (!hasError())
        return {};
    return localizeAuthError(AppLocalizations::of(), *m_cubit->state().errorKey);
}

QString AuthController::email() const
{
    return m_cubit && m_cubit->state().session ? m_cubit->state().session->email : QString();
}

bool AuthController::offline() const
{
    return m_cubit && m_cubit->state().session && m_cubit->state().session->offline;
}

bool AuthController::showVerifyPrompt() const
{
    if (!m_cubit || !m_cubit->state().session)
        return false;
    const AuthSession &s = *m_cubit->state().session;
    return !s.emailVerified && !s.offline;
}

QString AuthController::reloginEmail() const
{
    return m_cubit ? m_cubit->reloginEmail().value_or(QString()) : QString();
}

void AuthController::login(const QString &email, const QString &password)
{
    if (m_cubit)
        runDetached(m_cubit->login(email, password), QStringLiteral("Вход: ошибка"), lcAuth);
}

void AuthController::refresh()
{
    if (m_cubit)
        runDetached(m_cubit->refresh(), QStringLiteral("Проверка сессии: ошибка"), lcAuth);
}

void AuthController::logout()
{
    if (m_cubit)
        runDetached(logoutStoppingBot(registryBotStop(), *m_cubit), QStringLiteral("Выход: ошибка"), lcAuth);
}
