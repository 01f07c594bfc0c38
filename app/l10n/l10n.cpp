#include "l10n.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

#include <QMetaProperty>
#include <QQmlEngine>

namespace bf {

L10n::L10n(LocalizationScope &scope, QObject *parent)
    : QObject(parent),
      m_scope(scope)
{
    connect(&m_scope, &LocalizationScope::localeChanged, this, &L10n::onScopeLocaleChanged);
}

L10n *L10n::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    auto *l10n = new L10n(LocalizationScope::instance());
    l10n->m_engine = qmlEngine;
    return l10n;
}

void L10n::onScopeLocaleChanged()
{
    emit localeChanged();
    // The standard controls' own texts follow the scope's Qt translations.
    if (m_engine)
        m_engine->retranslate();
}

QString L10n::localeName() const { return m_scope.locale().toString(); }

const AppLocalizations &L10n::texts() const
{
    // A view reading a text before the root installed a locale is a programming error.
    const AppLocalizations *catalogue = m_scope.catalogue();
    if (!catalogue)
        qFatal("L10n: no catalogue is installed; LocalizationScope::setLocale must run before the first view");
    return *catalogue;
}

const AppLocalizations &L10n::textsForCall() const
{
    if (m_engine) {
        static const int index = staticMetaObject.indexOfProperty("localeName");
        m_engine->captureProperty(const_cast<L10n *>(this), staticMetaObject.property(index));
    }
    return texts();
}

#define BF_L10N_FORWARD_TEXT(name) \
    QString L10n::name() const { return texts().name(); }
#define BF_L10N_FORWARD_TEMPLATE(name, params, args) \
    QString L10n::name params const { return textsForCall().name args; }
BF_CATALOGUE_KEYS(BF_L10N_FORWARD_TEXT, BF_L10N_FORWARD_TEMPLATE)

} // namespace bf
