// Windows secure store: one file in the per-user data folder whose contents are
// protected for the current user with CryptProtectData. A file that can no
// longer be unprotected (after a profile move, say) or is damaged fails a read;
// a change sets it aside, with one console line, and goes on into a fresh file.
#include "platform/secure_store.h"
#include "platform/secure_store_log.h"
#include "platform/win32/dpapi.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace bf::platform {

namespace {
class DpapiSecureStore final : public host::SecureStore {
public:
    explicit DpapiSecureStore(QString path) : m_path(std::move(path)) {}

    bool read(const std::string &key, std::string *value) override
    {
        const auto entries = load(OnDamage::fail);
        auto it = entries.find(key);
        if (it == entries.end())
            return false;
        *value = it->get<std::string>();
        return true;
    }
    void write(const std::string &key, const std::string &value) override
    {
        auto entries = load(OnDamage::setAside);
        entries[key] = value;
        save(entries);
    }
    void remove(const std::string &key) override
    {
        auto entries = load(OnDamage::setAside);
        if (entries.erase(key))
            save(entries);
    }

private:
    enum class OnDamage { fail, setAside };

    nlohmann::json load(OnDamage onDamage)
    {
        QFile file(m_path);
        if (!file.exists())
            return nlohmann::json::object();
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("secure store: cannot open file");
        const QByteArray sealed = file.readAll();
        file.close();
        const auto text =
            win32::dpapiUnprotect(std::string_view(sealed.constData(), static_cast<std::size_t>(sealed.size())));
        if (!text)
            return damaged(onDamage, "secure store: cannot unprotect file");
        auto doc = nlohmann::json::parse(*text, nullptr, false);
        if (!doc.is_object())
            return damaged(onDamage, "secure store: file is damaged");
        return doc;
    }
    nlohmann::json damaged(OnDamage onDamage, const char *what)
    {
        if (onDamage == OnDamage::fail)
            throw std::runtime_error(what);
        const QString aside = m_path + QStringLiteral(".damaged-")
            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
        if (!QFile::rename(m_path, aside))
            throw std::runtime_error("secure store: damaged file cannot be set aside");
        qCWarning(lcSecureStore).noquote()
            << "Защищённое хранилище: файл повреждён, сохранён как" << QFileInfo(aside).fileName();
        return nlohmann::json::object();
    }
    void save(const nlohmann::json &entries)
    {
        const auto sealed = win32::dpapiProtect(entries.dump(), L"launcher_bf");
        if (!sealed)
            throw std::runtime_error("secure store: cannot protect data");
        QSaveFile file(m_path);
        const bool ok = file.open(QIODevice::WriteOnly)
            && file.write(sealed->data(), static_cast<qint64>(sealed->size())) == static_cast<qint64>(sealed->size())
            && file.commit();
        if (!ok)
            throw std::runtime_error("secure store: cannot write file");
    }

    QString m_path;
};
} // namespace

std::unique_ptr<host::SecureStore> createSecureStore(const QString &dataDir)
{
    return std::make_unique<DpapiSecureStore>(dataDir + QStringLiteral("/secure_store.dat"));
}

std::unique_ptr<host::SecureStore> createFileSecureStore(const QString &folder) { return createSecureStore(folder); }

std::unique_ptr<host::SecureStore> createSecretServiceStore(const QString &) { return nullptr; }

} // namespace bf::platform
