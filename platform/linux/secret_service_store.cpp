#include "secret_service_store.h"

#include "file_secure_store.h"
#include "platform/library_symbol.h"
#include "platform/secure_store.h"
#include "platform/secure_store_log.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLibrary>

// libsecret pulls in GLib, whose headers use `signals` as an identifier.
#undef signals
#include <libsecret/secret.h>

#include <functional>
#include <mutex>
#include <stdexcept>

namespace bf::platform {

namespace {

// libsecret, and GLib and GIO with it, is loaded on the first use of the store
// (on the store's own thread), not with the program: its libraries would
// otherwise cost every start their loading, relocation and type set-up.
struct LibSecret {
    decltype(&secret_schema_new) schemaNew = nullptr;
    decltype(&secret_schema_unref) schemaUnref = nullptr;
    decltype(&secret_password_lookup_sync) lookup = nullptr;
    decltype(&secret_password_free) passwordFree = nullptr;
    decltype(&secret_password_store_sync) store = nullptr;
    decltype(&secret_password_clear_sync) clear = nullptr;
    decltype(&g_error_free) errorFree = nullptr;
};

const LibSecret &libSecret()
{
    static const LibSecret *loaded = []() -> const LibSecret * {
        // Never unloaded; a global holds it, so that a leak check sees it held.
        static QLibrary *const library = new QLibrary(QStringLiteral("secret-1"), 0);
        if (!library->load())
            return nullptr;
        auto *lib = new LibSecret;
        const auto resolve = [](auto &fn, const char *name) { return resolveSymbol(*library, fn, name); };
        const bool all = resolve(lib->schemaNew, "secret_schema_new")
            && resolve(lib->schemaUnref, "secret_schema_unref") && resolve(lib->lookup, "secret_password_lookup_sync")
            && resolve(lib->passwordFree, "secret_password_free") && resolve(lib->store, "secret_password_store_sync")
            && resolve(lib->clear, "secret_password_clear_sync") && resolve(lib->errorFree, "g_error_free");
        if (all)
            return lib;
        delete lib;
        return nullptr;
    }();
    if (!loaded)
        throw std::runtime_error("secure store: libsecret-1.so.0 could not be loaded");
    return *loaded;
}

[[noreturn]] void raise(GError *error, const char *what)
{
    std::string message = std::string("secure store: ") + what;
    if (error) {
        message += ": ";
        message += error->message;
        libSecret().errorFree(error);
    }
    throw std::runtime_error(message);
}
} // namespace

SecretServiceStore::SecretServiceStore(QByteArray schemaName) : m_schemaName(std::move(schemaName))
{
    m_schema = libSecret().schemaNew(m_schemaName.constData(), SECRET_SCHEMA_NONE, "key",
                                     SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
}

SecretServiceStore::~SecretServiceStore() { libSecret().schemaUnref(static_cast<SecretSchema *>(m_schema)); }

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
    gchar *secret =
        libSecret().lookup(static_cast<SecretSchema *>(m_schema), nullptr, &error, "key", key.c_str(), nullptr);
    if (error)
        raise(error, "lookup failed");
    if (!secret)
        return false;
    *value = secret;
    libSecret().passwordFree(secret);
    return true;
}

void SecretServiceStore::write(const std::string &key, const std::string &value)
{
    GError *error = nullptr;
    const std::string label = m_schemaName.toStdString() + " " + key;
    const gboolean ok = libSecret().store(static_cast<SecretSchema *>(m_schema), SECRET_COLLECTION_DEFAULT,
                                          label.c_str(), value.c_str(), nullptr, &error, "key", key.c_str(), nullptr);
    if (error || !ok)
        raise(error, "store failed");
}

void SecretServiceStore::remove(const std::string &key)
{
    GError *error = nullptr;
    libSecret().clear(static_cast<SecretSchema *>(m_schema), nullptr, &error, "key", key.c_str(), nullptr);
    if (error)
        raise(error, "clear failed");
}

std::unique_ptr<host::SecureStore> createSecretServiceStore(const QString &schemaName)
{
    if (!SecretServiceStore::isAvailable())
        return nullptr;
    try {
        return std::make_unique<SecretServiceStore>(schemaName.toUtf8());
    } catch (const std::exception &e) {
        // The file store takes the entries, as without a Secret Service.
        qCWarning(lcSecureStore).noquote() << "Защищённое хранилище: служба секретов недоступна:" << e.what();
        return nullptr;
    }
}

namespace {
// The Secret Service first; entries an earlier run kept in the file (while no
// Secret Service answered) are still found, and move over on their next write.
// Whether a Secret Service answers is asked on the first call, not when the
// store is made: that D-Bus round trip belongs to the thread that uses the
// store, not to the start-up of the window.
class LinuxSecureStore final : public host::SecureStore {
public:
    using ServiceFactory = std::function<std::unique_ptr<host::SecureStore>()>;
    LinuxSecureStore(ServiceFactory service, std::unique_ptr<host::SecureStore> file)
        : m_makeService(std::move(service)), m_file(std::move(file))
    {
    }
    bool read(const std::string &key, std::string *value) override
    {
        host::SecureStore *service = this->service();
        if (service && service->read(key, value))
            return true;
        return m_file->read(key, value);
    }
    void write(const std::string &key, const std::string &value) override
    {
        host::SecureStore *service = this->service();
        if (!service) {
            m_file->write(key, value);
            return;
        }
        service->write(key, value);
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
        if (host::SecureStore *service = this->service())
            service->remove(key);
        m_file->remove(key);
    }

private:
    host::SecureStore *service()
    {
        std::call_once(m_asked, [this] { m_service = m_makeService(); });
        return m_service.get();
    }

    ServiceFactory m_makeService;
    std::once_flag m_asked;
    std::unique_ptr<host::SecureStore> m_service;
    std::unique_ptr<host::SecureStore> m_file;
};
} // namespace

std::unique_ptr<host::SecureStore> createSecureStore(const QString &dataDir)
{
    const QString schema = QStringLiteral("com.brackenforge.launcher_bf");
    return std::make_unique<LinuxSecureStore>([schema] { return createSecretServiceStore(schema); },
                                              createFileSecureStore(dataDir + QStringLiteral("/secure")));
}

} // namespace bf::platform
