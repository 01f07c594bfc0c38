// Windows secure store: one file in the per-user data folder whose contents are
// protected for the current user with CryptProtectData.
#include "platform/secure_store.h"
#include "platform/win32/dpapi.h"

#include <nlohmann/json.hpp>

#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace bf::platform {

namespace {
class DpapiSecureStore final : public host::SecureStore {
public:
    explicit DpapiSecureStore(QString path) : m_path(std::move(path)) {}

    bool read(const std::string &key, std::string *value) override
    {
        const auto entries = load();
        auto it = entries.find(key);
        if (it == entries.end())
            return false;
        *value = it->get<std::string>();
        return true;
    }
    void write(const std::string &key, const std::string &value) override
    {
        auto entries = load();
        entries[key] = value;
        save(entries);
    }
    void remove(const std::string &key) override
    {
        auto entries = load();
        if (entries.erase(key))
            save(entries);
    }

private:
    nlohmann::json load()
    {
        QFile file(m_path);
        if (!file.exists())
            return nlohmann::json::object();
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("secure store: cannot open file");
        const QByteArray sealed = file.readAll();
        const auto text = win32::dpapiUnprotect(std::string_view(sealed.constData(), static_cast<std::size_t>(sealed.size())));
        if (!text)
            throw std::runtime_error("secure store: cannot unprotect file");
        auto doc = nlohmann::json::parse(*text, nullptr, false);
        if (!doc.is_object())
            throw std::runtime_error("secure store: file is damaged");
        return doc;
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
