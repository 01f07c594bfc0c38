#include "verify_email_prompt_state.h"

#include "auth_cubit.h"

#include "l10n/app_localizations.h"
#include "services/account/auth_service.h"

#include <QPointer>

namespace bf {

VerifyEmailPromptState::VerifyEmailPromptState(AuthCubit &cubit, Clock &clock, QObject *parent)
    : QObject(parent), m_cubit(cubit), m_clock(clock)
{
    if (const int left = m_cubit.resendCooldownSeconds(); left > 0)
        startCooldown(left, true);
}

VerifyEmailPromptState::~VerifyEmailPromptState()
{
    if (m_countdown)
        m_countdown->stop();
}

QCoro::Task<> VerifyEmailPromptState::resend()
{
    // A pause started from another prompt is still running: show it, send nothing.
    if (const int left = m_cubit.resendCooldownSeconds(); left >= 1) {
        startCooldown(left);
        co_return;
    }
    QPointer<VerifyEmailPromptState> self(this);
    QPointer<AuthCubit> cubit(&m_cubit);
    m_sending = true;
    Q_EMIT changed();
    ResendResult result = ResendResult::failed;
    try {
        result = co_await m_cubit.resendVerification();
    } catch (...) {
        result = ResendResult::failed;
    }
    if (!self || !cubit)
        co_return;
    m_sending = false;
    Q_EMIT changed();
    const AppLocalizations &l = AppLocalizations::of();
    switch (result) {
    case ResendResult::sent:
        Q_EMIT snack(l.verifyResent());
        break;
    case ResendResult::rateLimited:
        Q_EMIT snack(l.authErrorRateLimited());
        break;
    case ResendResult::failed:
        Q_EMIT snack(l.authErrorNetwork());
        break;
    }
    if (result != ResendResult::failed) {
        m_cubit.startResendCooldown();
        startCooldown(int(ResendCooldown::kLength.count() / 1000));
    }
}

QCoro::Task<> VerifyEmailPromptState::confirmed()
{
    QPointer<VerifyEmailPromptState> self(this);
    QPointer<AuthCubit> cubit(&m_cubit);
    m_checking = true;
    Q_EMIT changed();
    std::exception_ptr failure;
    try {
        co_await m_cubit.refresh();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || !cubit)
        co_return;
    m_checking = false;
    Q_EMIT changed();
    const AuthState &state = m_cubit.state();
    const AppLocalizations &l = AppLocalizations::of();
    if (state.errorKey)
        Q_EMIT snack(localizeAuthError(l, *state.errorKey));
    else if (failure)
        Q_EMIT snack(l.authErrorUnknown());
    else if (state.session && !state.session->emailVerified)
        Q_EMIT snack(l.verifyStillPending());
}

void VerifyEmailPromptState::startCooldown(int seconds, bool initial)
{
    if (m_countdown)
        m_countdown->stop();
    m_secondsLeft = seconds;
    if (!initial)
        Q_EMIT changed();
    if (!m_countdown) {
        m_countdown = m_clock.createTimer(this);
        connect(m_countdown.get(), &Timer::timeout, this, &VerifyEmailPromptState::tick);
    }
    m_countdown->start(Millis(1000), true);
}

void VerifyEmailPromptState::tick()
{
    m_secondsLeft = std::max(0, m_secondsLeft - 1);
    if (m_secondsLeft == 0)
        m_countdown->stop();
    Q_EMIT changed();
}

QString verifyResendLabel(int secondsLeft)
{
    const AppLocalizations &l = AppLocalizations::of();
    return secondsLeft > 0 ? l.verifyResendCooldown(secondsLeft) : l.verifyResend();
}

QStringList verifyResendLabels()
{
    QStringList labels{verifyResendLabel(0)};
    const int pause = int(ResendCooldown::kLength.count() / 1000);
    for (int seconds = pause; seconds > 0; --seconds)
        labels << verifyResendLabel(seconds);
    return labels;
}

} // namespace bf
