#include "localization_cubit.h"

#include "app_language.h"
#include "core/storage/storage_service.h"

#include <QPointer>

namespace bf {

LocalizationCubit::LocalizationCubit(StorageService &storage, PlatformLocale platformLocale, QObject *parent)
    : Cubit(AppLocale{QStringLiteral("en"), {}, {}}, parent), m_storage(storage),
      m_platformLocale(platformLocale ? std::move(platformLocale) : PlatformLocale(systemLocale))
{
}

QCoro::Task<> LocalizationCubit::load()
{
    QPointer<LocalizationCubit> self(this);
    const std::optional<QString> stored = co_await m_storage.getLocaleCode();
    if (!self)
        co_return;
    std::optional<AppLanguage> language = languageForTag(stored);
    if (!language)
        language = languageFor(m_platformLocale());
    emitState(language->locale);
}

QCoro::Task<> LocalizationCubit::setLocale(AppLocale locale)
{
    const AppLanguage &language = languageFor(locale);
    if (language.locale == state())
        co_return;
    emitState(language.locale);
    co_await m_storage.setLocaleCode(language.code);
}

} // namespace bf
