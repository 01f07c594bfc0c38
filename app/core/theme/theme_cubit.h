#pragma once

#include "core/cubit.h"

#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace bf {

class StorageService;

enum class ThemeMode { system, light, dark };

// "system", "light" or "dark", as stored under theme_mode.
QString themeModeName(ThemeMode mode);
// A stored theme_mode: only the three exact names count, anything else is dark.
ThemeMode themeModeFromStored(const std::optional<QString> &stored);

// The user's theme mode. Starts dark and reads the stored mode while it is
// constructed, without anybody waiting for it.
class ThemeCubit : public Cubit<ThemeMode> {
    Q_OBJECT
public:
    // How the mode is kept; the application's is the StorageService.
    struct Store {
        std::function<QCoro::Task<std::optional<QString>>()> read;
        std::function<QCoro::Task<>(QString)> write;
    };

    explicit ThemeCubit(StorageService &storage, QObject *parent = nullptr);
    explicit ThemeCubit(Store store, QObject *parent = nullptr);

    // Sets and stores a mode that differs from the current one.
    QCoro::Task<> setTheme(ThemeMode mode);

    // Whether the constructor's read has ended (with a mode or a failure).
    bool initialReadDone() const { return m_readDone; }

private:
    static QCoro::Task<> readStored(QPointer<ThemeCubit> self, Store store);
    void finishRead();

    Store m_store;
    // A choice made before the stored mode arrives makes that read stale.
    bool m_chosen = false;
    bool m_readDone = false;
};

} // namespace bf
