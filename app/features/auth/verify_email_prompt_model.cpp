#include "verify_email_prompt_model.h"

#include "auth_cubit.h"
#include "verify_email_prompt_state.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "core/service_locator.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

using namespace bf;

VerifyEmailPromptModel::VerifyEmailPromptModel(QObject *parent)
    : QObject(parent), m_state(std::make_unique<VerifyEmailPromptState>(serviceLocator().get<AuthCubit>()))
{
    connect(m_state.get(), &VerifyEmailPromptState::changed, this, &VerifyEmailPromptModel::changed);
    connect(m_state.get(), &VerifyEmailPromptState::snack, this, &VerifyEmailPromptModel::snack);
    connect(&serviceLocator().get<AuthCubit>(), &CubitBase::changed, this, &VerifyEmailPromptModel::changed);
    connect(&LocalizationScope::instance(), &LocalizationScope::localeChanged, this, &VerifyEmailPromptModel::changed);
}

VerifyEmailPromptModel::~VerifyEmailPromptModel() = default;

QString VerifyEmailPromptModel::promptText() const
{
    const auto &session = serviceLocator().get<AuthCubit>().state().session;
    return AppLocalizations::of().verifyPromptText(session ? session->email : QString());
}

QString VerifyEmailPromptModel::resendLabel() const { return verifyResendLabel(m_state->secondsLeft()); }
bool VerifyEmailPromptModel::resendEnabled() const { return m_state->resendEnabled(); }
bool VerifyEmailPromptModel::confirmEnabled() const { return !m_state->checking(); }

void VerifyEmailPromptModel::setResendFont(const QFont &font)
{
    if (font == m_resendFont)
        return;
    m_resendFont = font;
    Q_EMIT changed();
}

qreal VerifyEmailPromptModel::resendTextWidth() const
{
    const QFontMetricsF metrics(m_resendFont);
    qreal widest = 0;
    for (const QString &label : verifyResendLabels())
        widest = std::max(widest, metrics.horizontalAdvance(label));
    // Text items and font metrics may round a glyph run differently.
    return std::ceil(widest) + 2;
}

void VerifyEmailPromptModel::resend()
{
    runDetached(m_state->resend(), QStringLiteral("Повторная отправка письма: ошибка"), lcAuth);
}

void VerifyEmailPromptModel::confirmed()
{
    runDetached(m_state->confirmed(), QStringLiteral("Проверка подтверждения: ошибка"), lcAuth);
}
