#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace bf {
class VerifyEmailPromptState;
}

// One confirmation prompt on screen; it picks up the shared cool-down when made.
class VerifyEmailPromptModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString promptText READ promptText NOTIFY changed)
    Q_PROPERTY(QString resendLabel READ resendLabel NOTIFY changed)
    Q_PROPERTY(bool resendEnabled READ resendEnabled NOTIFY changed)
    Q_PROPERTY(bool confirmEnabled READ confirmEnabled NOTIFY changed)
    // The resend button's font, and the width of its widest text in it (idle or
    // any second of the pause): the button keeps that width, so the count-down
    // never moves the button beside it.
    Q_PROPERTY(QFont resendFont READ resendFont WRITE setResendFont NOTIFY changed)
    Q_PROPERTY(qreal resendTextWidth READ resendTextWidth NOTIFY changed)
public:
    explicit VerifyEmailPromptModel(QObject *parent = nullptr);
    ~VerifyEmailPromptModel() override;

    QString promptText() const;
    QString resendLabel() const;
    bool resendEnabled() const;
    bool confirmEnabled() const;
    QFont resendFont() const { return m_resendFont; }
    void setResendFont(const QFont &font);
    qreal resendTextWidth() const;

    Q_INVOKABLE void resend();
    Q_INVOKABLE void confirmed();

Q_SIGNALS:
    void changed();
    void snack(const QString &text);

private:
    std::unique_ptr<bf::VerifyEmailPromptState> m_state;
    QFont m_resendFont;
};
