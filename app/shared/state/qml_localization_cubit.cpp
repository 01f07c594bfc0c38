#include "qml_localization_cubit.h"

#include "core/language/app_language.h"
#include "core/async/detached.h"
#include "core/language/localization_cubit.h"
#include "core/log.h"
#include "registry_instance.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QVariantMap>

using namespace bf;

QmlLocalizationCubit::QmlLocalizationCubit(LocalizationCubit *cubit, QObject *parent)
    : QObject(parent), m_cubit(cubit)
{
    if (m_cubit)
        connect(m_cubit, &CubitBase::changed, this, &QmlLocalizationCubit::tagChanged);
}

QmlLocalizationCubit *QmlLocalizationCubit::create(QQmlEngine *, QJSEngine *jsEngine)
{
    LocalizationCubit *cubit = registryInstance<LocalizationCubit>(jsEngine, "LocalizationCubit");
    return cubit ? new QmlLocalizationCubit(cubit) : nullptr;
}

QString QmlLocalizationCubit::tag() const
{
    return m_cubit ? languageTag(m_cubit->state()) : appLanguages().front().code;
}

QVariantList QmlLocalizationCubit::languages() const
{
    QVariantList list;
    for (const AppLanguage &language : appLanguages())
        list << QVariantMap{{QStringLiteral("code"), language.code}, {QStringLiteral("nativeName"), language.nativeName}};
    return list;
}

void QmlLocalizationCubit::setLocale(const QString &tag)
{
    if (!m_cubit)
        return;
    const std::optional<AppLanguage> language = languageForTag(tag);
    if (!language) {
        qCWarning(lcUi).noquote() << "Язык: не поддерживается" << tag;
        return;
    }
    runDetached(m_cubit->setLocale(language->locale), QStringLiteral("Язык: не удалось сохранить выбор"), lcUi);
}
