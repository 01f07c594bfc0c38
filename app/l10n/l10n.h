#pragma once

#include "l10n/app_localizations.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace bf {

class LocalizationScope;

#define BF_L10N_PROPERTY(name) Q_PROPERTY(QString name READ name NOTIFY localeChanged)
#define BF_L10N_NO_PROPERTY(name, params, args)
#define BF_L10N_GETTER(name) QString name() const;
#define BF_L10N_INVOKABLE(name, params, args) Q_INVOKABLE QString name params const;

// The catalogue as the views read it: one property per plain text and one
// method per text with parameters, all following the application's
// localization scope in place. A language change re-evaluates the bindings
// that read them (methods included); no screen is reloaded.
class L10n : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The current locale ("zh_Hant"); every text depends on it.
    Q_PROPERTY(QString localeName READ localeName NOTIFY localeChanged)

    BF_CATALOGUE_KEYS(BF_L10N_PROPERTY, BF_L10N_NO_PROPERTY)

public:
    explicit L10n(LocalizationScope &scope, QObject *parent = nullptr);

    // One per engine, over the application's scope; the engine owns it.
    static L10n *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    QString localeName() const;

    BF_CATALOGUE_KEYS(BF_L10N_GETTER, BF_L10N_INVOKABLE)

signals:
    void localeChanged();

private:
    const AppLocalizations &texts() const;
    // Makes a binding that calls a method depend on the locale, as reading a
    // property does.
    const AppLocalizations &textsForCall() const;
    void onScopeLocaleChanged();

    LocalizationScope &m_scope;
    QPointer<QQmlEngine> m_engine;
};

} // namespace bf
