/*
 * Maps each setting to a key of the preferences store, or of the secure store for the bot token,
 * and converts between stored text and typed values. The preference methods are coroutines without
 * a suspension point: their work is done when the call returns its task, and an exception surfaces
 * when that task is awaited. The token methods do suspend, while a worker thread runs the secure
 * store call. They share a cache whose write counter decides which result it may keep. When no bot
 * folder is stored, a search upwards from the executable supplies one.
 */
#include "storage_service.h"

#include "app_paths.h"
#include "core/constants.h"
#include "preferences_store.h"

#include <quenvale/host_api.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace bf {

namespace {
// These strings are the names in the file on disk; after changing one, values saved under the old
// name are no longer found.
const QString kThemeMode = QStringLiteral("theme_mode");
const QString kPalette = QStringLiteral("theme_palette");
const QString kLocale = QStringLiteral("locale_code");
const QString kBackendUrl = QStringLiteral("backend_url");
const QString kBotDir = QStringLiteral("bot_dir");
const QString kPythonExe = QStringLiteral("python_exe");
const QString kCaptchaHidden = QStringLiteral("captcha_notice_hidden");
const QString kHardwareId = QStringLiteral("hardware_id");
const QString kAccountEmail = QStringLiteral("account_email");
const QString kEmailUnverified = QStringLiteral("account_email_unverified");
const QString kPendingUpdate = QStringLiteral("pending_launcher_update");
const QString kNewsSeenAt = QStringLiteral("news_seen_at");
const QString kNewsPopupShown = QStringLiteral("news_popup_shown");
const std::string kBotWsTokenKey = "bot_ws_token";

QString prefsFile() { return dataDir() + QStringLiteral("/preferences.json"); }
} // namespace

// Goes through forFile, so that services made for the same path share one copy in memory and do
// not overwrite each other's changes.
StorageService::StorageService(host::SecureStore *secure)
    : m_prefs(PreferencesStore::forFile(prefsFile())), m_secure(secure)
{
}

StorageService::StorageService(std::shared_ptr<PreferencesStore> prefs, host::SecureStore *secure,
                               StorageServiceOptions options)
    : m_prefs(std::move(prefs)), m_secure(secure), m_options(std::move(options))
{
}

QCoro::Task<std::optional<QString>> StorageService::getThemeMode() { co_return m_prefs->getString(kThemeMode); }
QCoro::Task<> StorageService::setThemeMode(QString mode)
{
    m_prefs->setString(kThemeMode, mode);
    co_return;
}
QCoro::Task<std::optional<QString>> StorageService::getPaletteId() { co_return m_prefs->getString(kPalette); }
QCoro::Task<> StorageService::setPaletteId(QString id)
{
    m_prefs->setString(kPalette, id);
    co_return;
}
QCoro::Task<std::optional<QString>> StorageService::getLocaleCode() { co_return m_prefs->getString(kLocale); }
QCoro::Task<> StorageService::setLocaleCode(QString code)
{
    m_prefs->setString(kLocale, code);
    co_return;
}

QString StorageService::getBackendUrl() const { return backendBaseUrl(); }

QCoro::Task<> StorageService::dropStaleBackendUrl()
{
    // The address comes from the build, so nothing in this class reads this key; an old value is
    // only cleared away.
    m_prefs->remove(kBackendUrl);
    co_return;
}

QCoro::Task<std::optional<QString>> StorageService::getBotDir()
{
    // Tests whether a value is there, not whether it has text. A folder found below is not stored,
    // so the next call searches again.
    if (auto stored = m_prefs->getString(kBotDir))
        co_return stored;
    const QString exeDir = m_options.executableDir.isEmpty() ? QCoreApplication::applicationDirPath()
                                                             : m_options.executableDir;
    co_return autoDetectBotDir(exeDir);
}

QCoro::Task<std::optional<QString>> StorageService::getPythonExe() { co_return m_prefs->getString(kPythonExe); }

QCoro::Task<std::optional<QString>> StorageService::getBotWsToken()
{
    // The coroutine keeps its own reference to the cache, because the service may be destroyed
    // while the call waits.
    const auto cache = m_wsToken;
    if (cache->known)
        co_return std::optional<QString>(cache->token);
    // Taken before the wait, to tell afterwards whether a write or removal was given in between.
    // Example: the read starts at 0, setBotWsToken raises the counter to 1, and the older value
    // read here then leaves the cache alone.
    const quint64 generation = cache->generation;
    const std::optional<std::string> value = co_await m_secure.read(kBotWsTokenKey);
    std::optional<QString> token;
    if (value)
        token = QString::fromStdString(*value);
    // A write given meanwhile decides what the store holds.
    if (cache->generation == generation) {
        // A missing token is remembered too: known with an empty optional answers later calls
        // without asking the store.
        cache->known = true;
        cache->token = token;
    }
    co_return token;
}

QCoro::Task<> StorageService::setBotWsToken(QString token)
{
    const auto cache = m_wsToken;
    // Counted before the wait, so that with overlapping writes only the last one fills the cache:
    // the first holds 1, the second 2, and when the first finishes, 1 no longer matches.
    const quint64 generation = ++cache->generation;
    // Until the write is done, the store may hold either value.
    cache->known = false;
    std::string value = token.toStdString();
    // If the write throws, the lines below are skipped and known stays false, so the next read
    // goes to the store.
    co_await m_secure.write(kBotWsTokenKey, std::move(value));
    if (cache->generation == generation) {
        cache->known = true;
        cache->token = token;
    }
}

QCoro::Task<> StorageService::clearBotWsToken()
{
    const auto cache = m_wsToken;
    // A removal counts as a write, so a read already under way cannot bring the old token back
    // into the cache.
    const quint64 generation = ++cache->generation;
    cache->known = false;
    co_await m_secure.remove(kBotWsTokenKey);
    if (cache->generation == generation) {
        cache->known = true;
        cache->token.reset();
    }
}

QCoro::Task<bool> StorageService::getCaptchaNoticeHidden()
{
    co_return m_prefs->getBool(kCaptchaHidden).value_or(false);
}
QCoro::Task<> StorageService::setCaptchaNoticeHidden()
{
    m_prefs->setBool(kCaptchaHidden, true);
    co_return;
}

QCoro::Task<std::optional<QString>> StorageService::getHardwareId() { co_return m_prefs->getString(kHardwareId); }
QCoro::Task<> StorageService::setHardwareId(QString id)
{
    m_prefs->setString(kHardwareId, id);
    co_return;
}

QCoro::Task<std::optional<QString>> StorageService::getAccountEmail() { co_return m_prefs->getString(kAccountEmail); }
QCoro::Task<bool> StorageService::getEmailUnverified() { co_return m_prefs->getBool(kEmailUnverified).value_or(false); }

QCoro::Task<> StorageService::setAccount(QString email, bool emailVerified)
{
    // Stored inverted, so that a missing key reads as verified in getEmailUnverified.
    m_prefs->setBool(kEmailUnverified, !emailVerified);
    // An empty email leaves the stored address as it is; only the flag changes.
    if (!email.isEmpty())
        m_prefs->setString(kAccountEmail, email);
    co_return;
}

QCoro::Task<> StorageService::clearAccount()
{
    m_prefs->remove(kAccountEmail);
    m_prefs->remove(kEmailUnverified);
    co_return;
}

QCoro::Task<std::optional<Json>> StorageService::getPendingLauncherUpdate()
{
    auto text = m_prefs->getString(kPendingUpdate);
    if (!text)
        co_return std::nullopt;
    co_return decodePendingLauncherUpdate(*text);
}

QCoro::Task<> StorageService::setPendingLauncherUpdate(Json record)
{
    // The preferences store takes no JSON objects, so the record is kept as its JSON text and
    // parsed again on reading.
    m_prefs->setString(kPendingUpdate, QString::fromUtf8(dumpJson(record)));
    co_return;
}

QCoro::Task<> StorageService::clearPendingLauncherUpdate()
{
    m_prefs->remove(kPendingUpdate);
    co_return;
}

QCoro::Task<std::optional<UtcTime>> StorageService::getNewsSeenAt()
{
    auto text = m_prefs->getString(kNewsSeenAt);
    if (!text)
        co_return std::nullopt;
    co_return parseIso8601(*text);
}

QCoro::Task<> StorageService::setNewsSeenAt(UtcTime time)
{
    m_prefs->setString(kNewsSeenAt, formatIso8601(time));
    co_return;
}

QCoro::Task<QStringList> StorageService::getNewsPopupShown()
{
    co_return m_prefs->getStringList(kNewsPopupShown).value_or(QStringList());
}

QCoro::Task<> StorageService::setNewsPopupShown(QStringList ids)
{
    // Replaces the whole list, so the caller must pass the ids shown earlier along with the new
    // ones.
    m_prefs->setStringList(kNewsPopupShown, ids);
    co_return;
}

std::optional<QString> autoDetectBotDir(const QString &exeDir)
{
    QFileInfo start(exeDir);
    // Resolves symbolic links, so the climb follows the real folders; the result is empty when the
    // path does not exist.
    QString folder = start.canonicalFilePath();
    if (folder.isEmpty())
        return std::nullopt;
    // Ten rounds check the start folder and nine ancestors. From /a/b/c the checks are
    // /a/b/c/BOT_BF/main_ws.py, then /a/b/BOT_BF/main_ws.py, and so on up to the root.
    for (int i = 0; i < 10; ++i) {
        // A root such as / already ends with a slash; adding another would double it.
        const QString sep = folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
        const QString candidate = QDir::toNativeSeparators(folder + sep + QStringLiteral("BOT_BF"));
        if (QFileInfo(folder + sep + QStringLiteral("BOT_BF/main_ws.py")).isFile())
            return candidate;
        QDir dir(folder);
        if (!dir.cdUp())
            break;
        const QString parent = dir.absolutePath();
        // A parent equal to the folder itself means the root is reached.
        if (parent == folder)
            break;
        folder = parent;
    }
    return std::nullopt;
}

std::optional<Json> decodePendingLauncherUpdate(const QString &text) { return parseJsonObject(text.toUtf8()); }

} // namespace bf
