#pragma once

#include "app_locale.h"
#include "core/cubit.h"

#include <QCoroTask>

#include <functional>

namespace bf {

class StorageService;

// The UI locale: English at first, then the stored choice or the system's.
class LocalizationCubit : public Cubit<AppLocale> {
    Q_OBJECT
public:
    using PlatformLocale = std::function<AppLocale()>;

    explicit LocalizationCubit(StorageService &storage, PlatformLocale platformLocale = {}, QObject *parent = nullptr);

    // The stored tag's language, else the system locale's.
    QCoro::Task<> load();
    // Shows and stores the language of `locale` when it differs from the current one.
    QCoro::Task<> setLocale(AppLocale locale);

private:
    StorageService &m_storage;
    PlatformLocale m_platformLocale;
};

} // namespace bf
