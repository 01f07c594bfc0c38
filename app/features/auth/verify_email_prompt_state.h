#pragma once

#include "core/time/clock.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <memory>

namespace bf {

class AuthCubit;

// The e-mail confirmation prompt: the resend with its shared 60 s pause,
// counted down once a second, and the "I've confirmed" check. Every outcome
// is one snack-bar text in the current language.
class VerifyEmailPromptState : public QObject {
    Q_OBJECT
public:
    explicit VerifyEmailPromptState(AuthCubit &cubit, Clock &clock = systemClock(), QObject *parent = nullptr);
    ~VerifyEmailPromptState() override;

    int secondsLeft() const { return m_secondsLeft; }
    bool sending() const { return m_sending; }
    bool checking() const { return m_checking; }
    bool resendEnabled() const { return !m_sending && m_secondsLeft == 0; }

    QCoro::Task<> resend();
    QCoro::Task<> confirmed();

Q_SIGNALS:
    void changed();
    void snack(const QString &text);

private:
    void startCooldown(int seconds, bool initial = false);
    void tick();

    AuthCubit &m_cubit;
    Clock &m_clock;
    int m_secondsLeft = 0;
    bool m_sending = false;
    bool m_checking = false;
    std::unique_ptr<Timer> m_countdown;
};

// The resend button's text.
QString verifyResendLabel(int secondsLeft);
// Every text the resend button can show: idle, then each second of the pause.
QStringList verifyResendLabels();

} // namespace bf
