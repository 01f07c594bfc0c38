#include "qml_localization_cubit.h"

#include "core/language/app_language.h"
#include "core/language/localization_cubit.h"
#include "core/log.h"

#include <QVariantMap>

using namespace bf;

QmlLocalizationCubit::QmlLocalizationCubit(LocalizationCubit *cubit, QObject *parent) : QmlCubitAdapter(cubit, parent)
{
}

QmlLocalizationCubit *QmlLocalizationCubit::create(QQmlEngine *, QJSEngine *jsEngine)
{
    return createFor<QmlLocalizationCubit, LocalizationCubit>(jsEngine, "LocalizationCubit");
}

QString QmlLocalizationCubit::tag() const
{
    const LocalizationCubit *localization = cubit<LocalizationCubit>();
    return localization ? languageTag(localization->state()) : appLanguages().front().code;
}

QVariantList QmlLocalizationCubit::languages() const
{
    QVariantList list;
    for (const AppLanguage &language : appLanguages())
        list << QVariantMap{{QStringLiteral("code"), language.code},
                            {QStringLiteral("nativeName"), language.nativeName}};
    return list;
}

void QmlLocalizationCubit::setLocale(const QString &tag)
{
    LocalizationCubit *localization = cubit<LocalizationCubit>();
    if (!localization)
        return;
    const std::optional<AppLanguage> language = languageForTag(tag);
    if (!language) {
        qCWarning(lcUi).noquote() << "Язык: не поддерживается" << tag;
        return;
    }
    runSave(localization->setLocale(language->locale), QStringLiteral("Язык: не удалось сохранить выбор"));
}
