#include "secret_service_store.h"

#include "file_secure_store.h"
#include "platform/secure_store.h"
#include "platform/secure_store_log.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

// libsecret pulls in GLib, whose headers use `signals` as an identifier.
#undef signals
#include <libsecret/secret.h>

#include <stdexcept>

namespace bf::platform {

namespace {
[[noreturn]] void raise(GError *error, const char *what)
{
    std::string message = std::string("secure store: ") + what;
    if (error) {
        message += ": ";
        message += error->message;
        g_error_free(error);
    }
    throw std::runtime_error(message);
}
} // namespace

SecretServiceStore::SecretServiceStore(QByteArray schemaName) : m_schemaName(std::move(schemaName))
{
    m_schema = secret_schema_new(m_schemaName.constData(), SECRET_SCHEMA_NONE, "key", SECRET_SCHEMA_ATTRIBUTE_STRING,
                                 nullptr);
}

SecretServiceStore::~SecretServiceStore() { secret_schema_unref(static_cast<SecretSchema *>(m_schema)); }

bool SecretServiceStore::isAvailable()
{
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const auto reply = bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"));
    return reply.isValid() && reply.value();
}

bool SecretServiceStore::read(const std::string &key, std::string *value)
{
    GError *error = nullptr;
    gchar *secret = secret_password_lookup_sync(static_cast<SecretSchema *>(m_schema), nullptr, &error, "key", key.c_str(), nullptr);
    if (error)
        raise(error, "lookup failed");
    if (!secret)
        return false;
    *value = secret;
    secret_password_free(secret);
    return true;
}

void SecretServiceStore::write(const std::string &key, const std::string &value)
{
    GError *error = nullptr;
    const std::string label = m_schemaName.toStdString() + " " + key;
    const gboolean ok = secret_password_store_sync(static_cast<SecretSchema *>(m_schema), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(),
                                                   nullptr, &error, "key", key.c_str(), nullptr);
    if (error || !ok)
        raise(error, "store failed");
}

void SecretServiceStore::remove(const std::string &key)
{
    GError *error = nullptr;
    secret_password_clear_sync(static_cast<SecretSchema *>(m_schema), nullptr, &error, "key", key.c_str(), nullptr);
    if (error)
        raise(error, "clear failed");
}

std::unique_ptr<host::SecureStore> createSecretServiceStore(const QString &schemaName)
{
    if (!SecretServiceStore::isAvailable())
        return nullptr;
    return std::make_unique<SecretServiceStore>(schemaName.toUtf8());
}

namespace {
// The Secret Service first; entries an earlier run kept in the file (while no
// Secret Service answered) are still found, and move over on their next write.
class LinuxSecureStore final : public host::SecureStore {
public:
    LinuxSecureStore(std::unique_ptr<host::SecureStore> service, std::unique_ptr<host::SecureStore> file)
        : m_service(std::move(service)), m_file(std::move(file))
    {
    }
    bool read(const std::string &key, std::string *value) override
    {
        if (m_service && m_service->read(key, value))
            return true;
        return m_file->read(key, value);
    }
    void write(const std::string &key, const std::string &value) override
    {
        if (!m_service) {
            m_file->write(key, value);
            return;
        }
        m_service->write(key, value);
        // The value is stored; an old copy that stays in the file is never
        // read, since the Secret Service answers first.
        try {
            m_file->remove(key);
        } catch (const std::exception &e) {
            qCWarning(lcSecureStore).noquote() << "Защищённое хранилище: старая запись в файле не удалена:" << e.what();
        }
    }
    void remove(const std::string &key) override
    {
        if (m_service)
            m_service->remove(key);
        m_file->remove(key);
    }

private:
    std::unique_ptr<host::SecureStore> m_service;
    std::unique_ptr<host::SecureStore> m_file;
};
} // namespace

std::unique_ptr<host::SecureStore> createSecureStore(const QString &dataDir)
{
    const QString schema = QStringLiteral("com.brackenforge.launcher_bf");
    return std::make_unique<LinuxSecureStore>(createSecretServiceStore(schema),
                                              createFileSecureStore(dataDir + QStringLiteral("/secure")));
}

} // namespace bf::platform
