#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

#include "auth_cubit.h"

// The registry's AuthCubit for views: Auth.ready, Auth.signedIn (changes only
// when a session comes or goes, not when it is renewed), Auth.loading,
// Auth.errorText (in the current language), the session's fields, and the
// user's actions.
class AuthController : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Auth)
    QML_SINGLETON
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
    Q_PROPERTY(bool offline READ offline NOTIFY stateChanged)
    Q_PROPERTY(bool showVerifyPrompt READ showVerifyPrompt NOTIFY stateChanged)
    // Read once by a new sign-in page; empty when none.
    Q_PROPERTY(QString reloginEmail READ reloginEmail NOTIFY stateChanged)
    // The e-mail field's keyboard hints: e-mail characters, no capital first.
    // A typed constant here, because a binding that joins two flags in QML is
    // left to the interpreter, whose first look-up of a Qt enum costs ~2 ms.
    Q_PROPERTY(Qt::InputMethodHints emailInputHints READ emailInputHints CONSTANT)
public:
    explicit AuthController(bf::AuthCubit *cubit, QObject *parent = nullptr);
    static AuthController *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    bool ready() const;
    bool signedIn() const { return m_signedIn; }
    bool loading() const;
    bool hasError() const;
    QString errorText() const;
    QString email() const;
    bool offline() const;
    bool showVerifyPrompt() const;
    QString reloginEmail() const;
    static Qt::InputMethodHints emailInputHints() { return Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase; }

    Q_INVOKABLE void login(const QString &email, const QString &password);
    Q_INVOKABLE void refresh();
    // The user's sign-out: the bot is stopped first.
    Q_INVOKABLE void logout();

    bf::AuthCubit *cubit() const { return m_cubit; }

Q_SIGNALS:
    void readyChanged();
    void signedInChanged();
    void stateChanged();
    void errorTextChanged();

private:
    void onState();

    QPointer<bf::AuthCubit> m_cubit;
    bool m_signedIn = false;
};
