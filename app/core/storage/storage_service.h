#pragma once

#include "core/json.h"
#include "core/storage/secure_store_worker.h"
#include "core/time/utc_time.h"

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace bf {

namespace host {
class SecureStore;
}
class PreferencesStore;

struct StorageServiceOptions {
    // Where the running executable lies (where a development bot folder is
    // looked for); the application's folder by default.
    QString executableDir;
};

// The one typed facade over the preferences store; every preference is read and
// written here, one operation per key and direction. The channel token goes to
// the secure store instead and never reaches the preferences file.
class StorageService {
public:
    // The application's store: the preferences file in the per-user data folder
    // and the host's secure store.
    explicit StorageService(host::SecureStore *secure);
    StorageService(std::shared_ptr<PreferencesStore> prefs, host::SecureStore *secure,
                   StorageServiceOptions options = {});

    QCoro::Task<std::optional<QString>> getThemeMode();
    QCoro::Task<> setThemeMode(QString mode);
    QCoro::Task<std::optional<QString>> getPaletteId();
    QCoro::Task<> setPaletteId(QString id);
    QCoro::Task<std::optional<QString>> getLocaleCode();
    QCoro::Task<> setLocaleCode(QString code);

    // The backend base URL of the build; reads no preference.
    QString getBackendUrl() const;
    QCoro::Task<> dropStaleBackendUrl();

    // `bot_dir` when present (empty text included), else a detected folder.
    QCoro::Task<std::optional<QString>> getBotDir();
    QCoro::Task<std::optional<QString>> getPythonExe();

    // The secure store is read once; afterwards the answer follows this
    // service's own writes (nothing else writes that key while the program
    // runs), so a connection attempt costs no store round trip. A failed read
    // or write is not remembered: the next read asks the store again.
    QCoro::Task<std::optional<QString>> getBotWsToken();
    QCoro::Task<> setBotWsToken(QString token);
    QCoro::Task<> clearBotWsToken();

    QCoro::Task<bool> getCaptchaNoticeHidden();
    QCoro::Task<> setCaptchaNoticeHidden();

    QCoro::Task<std::optional<QString>> getHardwareId();
    QCoro::Task<> setHardwareId(QString id);

    QCoro::Task<std::optional<QString>> getAccountEmail();
    QCoro::Task<bool> getEmailUnverified();
    QCoro::Task<> setAccount(QString email, bool emailVerified);
    QCoro::Task<> clearAccount();

    QCoro::Task<std::optional<Json>> getPendingLauncherUpdate();
    QCoro::Task<> setPendingLauncherUpdate(Json record);
    QCoro::Task<> clearPendingLauncherUpdate();

    QCoro::Task<std::optional<UtcTime>> getNewsSeenAt();
    QCoro::Task<> setNewsSeenAt(UtcTime time);
    QCoro::Task<QStringList> getNewsPopupShown();
    QCoro::Task<> setNewsPopupShown(QStringList ids);

    PreferencesStore &prefs() { return *m_prefs; }

private:
    // The channel token as last read or written; shared with the calls in
    // flight, which may finish after this service is gone.
    struct WsTokenCache {
        quint64 generation = 0; // counts the writes given
        bool known = false;
        std::optional<QString> token;
    };

    std::shared_ptr<PreferencesStore> m_prefs;
    std::shared_ptr<WsTokenCache> m_wsToken = std::make_shared<WsTokenCache>();
    SecureStoreWorker m_secure;
    StorageServiceOptions m_options;
};

// Looks for a development bot folder `BOT_BF` holding main_ws.py in the folder
// of `exeDir` and up to nine of its ancestors.
std::optional<QString> autoDetectBotDir(const QString &exeDir);

// Decodes the stored pending launcher update: none unless it is a JSON object.
std::optional<Json> decodePendingLauncherUpdate(const QString &text);

} // namespace bf
