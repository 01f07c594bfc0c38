/*
 * Keeps the theme mode as cubit state and translates it to and from its stored name. The
 * constructor starts a detached read, while setTheme() emits a choice at once and then writes it.
 * The two meet in m_chosen, which stops a late read from overriding the choice.
 */
#include "theme_cubit.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "core/storage/storage_service.h"

#include <QPointer>

namespace bf {

QString themeModeName(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::system:
        return QStringLiteral("system");
    case ThemeMode::light:
        return QStringLiteral("light");
    case ThemeMode::dark:
        break;
    }
    return QStringLiteral("dark");
}

ThemeMode themeModeFromStored(const std::optional<QString> &stored)
{
    // An empty optional equals no string, so an absent value falls through to dark.
    if (stored == QLatin1String("light"))
        return ThemeMode::light;
    if (stored == QLatin1String("system"))
        return ThemeMode::system;
    return ThemeMode::dark;
}

ThemeCubit::ThemeCubit(StorageService &storage, QObject *parent)
    : ThemeCubit(Store{[&storage] { return storage.getThemeMode(); },
                       [&storage](QString mode) { return storage.setThemeMode(std::move(mode)); }},
                 parent)
{
}

ThemeCubit::ThemeCubit(Store store, QObject *parent) : Cubit(ThemeMode::dark, parent), m_store(std::move(store))
{
    runDetached(readStored(QPointer<ThemeCubit>(this), m_store), QStringLiteral("Тема: не удалось прочитать режим"),
                lcUi);
}

// Static, with a guarded pointer and its own copy of the store, so the read can finish after the
// cubit is gone.
QCoro::Task<> ThemeCubit::readStored(QPointer<ThemeCubit> self, Store store)
{
    std::optional<QString> stored;
    try {
        stored = co_await store.read();
    } catch (...) {
        if (self)
            self->finishRead();
        // Passed on so that the failure reaches runDetached along with its message.
        throw;
    }
    if (self && !self->m_chosen)
        self->emitState(themeModeFromStored(stored));
    if (self)
        self->finishRead();
}

void ThemeCubit::finishRead() { m_readDone = true; }

QCoro::Task<> ThemeCubit::setTheme(ThemeMode mode)
{
    if (mode == state())
        co_return;
    // Set before the write suspends, so a read that resumes meanwhile already sees the choice.
    m_chosen = true;
    emitState(mode);
    co_await m_store.write(themeModeName(mode));
}

} // namespace bf
