/*
 * Keeps string pairs in a JSON object on disk and caches nothing: each read, write or remove loads
 * the whole file afresh. A change edits the loaded map and hands all of it to save, which builds a
 * temporary file and renames it over the target. What load does with damaged text depends on its
 * caller: read gets an exception, while write and remove go on from an empty map. Failed system
 * calls that matter to the result surface as std::runtime_error.
 */
#include "file_secure_store.h"

#include "platform/secure_store.h"
#include "platform/secure_store_log.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace bf::platform {

namespace {
[[noreturn]] void fail(const char *what)
{
    throw std::runtime_error(std::string("secure store: ") + what + ": " + std::strerror(errno));
}
} // namespace

// m_file is built from m_folder, not from the parameter, which has already been moved from; this
// relies on m_folder being declared first.
FileSecureStore::FileSecureStore(QString folder)
    : m_folder(std::move(folder)), m_file(m_folder + QStringLiteral("/secrets.json"))
{
}

std::map<std::string, std::string> FileSecureStore::load(OnDamage onDamage)
{
    std::map<std::string, std::string> entries;
    const QByteArray path = QFile::encodeName(m_file);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        // No file yet is an empty store, not an error.
        if (errno == ENOENT)
            return entries;
        fail("cannot open");
    }
    std::string text;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            fail("cannot read");
        }
        if (n == 0)
            break;
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    // With exceptions off, bad text gives a discarded value, which is not an object. So an empty
    // file, broken JSON and valid JSON such as [] all count as damaged.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        if (onDamage == OnDamage::fail)
            throw std::runtime_error("secure store: file is damaged");
        setAside();
        return entries;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it->is_string())
            entries[it.key()] = it->get<std::string>();
    return entries;
}

void FileSecureStore::setAside()
{
    const QString aside = m_file + QStringLiteral(".damaged-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    // The rename keeps the damaged bytes and frees the name; it has to come before save, which
    // would replace them.
    if (::rename(QFile::encodeName(m_file).constData(), QFile::encodeName(aside).constData()) != 0)
        fail("damaged file cannot be set aside");
    qCWarning(lcSecureStore).noquote() << "Защищённое хранилище: файл повреждён, сохранён как"
                                       << QFileInfo(aside).fileName();
}

void FileSecureStore::save(const std::map<std::string, std::string> &entries)
{
    const QByteArray dir = QFile::encodeName(m_folder);
    // Creates only the last level, so the parent folder must exist.
    if (::mkdir(dir.constData(), 0700) != 0 && errno != EEXIST)
        fail("cannot create folder");
    // Needed for a folder that was already there, whose mode mkdir leaves alone.
    if (::chmod(dir.constData(), 0700) != 0)
        fail("cannot protect folder");

    // Starts as an object so that an empty map is written as {}. A default json value would be
    // written as null, which load treats as damaged.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto &[k, v] : entries)
        doc[k] = v;
    // dump throws on text that is not valid UTF-8; at this point the stored file has not been
    // touched.
    const std::string text = doc.dump();

    const QByteArray target = QFile::encodeName(m_file);
    // Beside the target, so the rename stays within one file system. A leftover from an
    // interrupted save is unlinked first, or O_EXCL would make every later save fail.
    const QByteArray temp = target + ".tmp";
    ::unlink(temp.constData());
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        fail("cannot create file");
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            ::unlink(temp.constData());
            fail("cannot write");
        }
        done += static_cast<size_t>(n);
    }
    // Flushed before the rename, or a crash could leave the final name on a file whose data never
    // reached the disk.
    if (::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(temp.constData());
        fail("cannot flush");
    }
    ::close(fd);
    if (::rename(temp.constData(), target.constData()) != 0) {
        ::unlink(temp.constData());
        fail("cannot replace file");
    }
}

// A missing key returns false and leaves *value as it was.
bool FileSecureStore::read(const std::string &key, std::string *value)
{
    const auto entries = load(OnDamage::fail);
    auto it = entries.find(key);
    if (it == entries.end())
        return false;
    *value = it->second;
    return true;
}

void FileSecureStore::write(const std::string &key, const std::string &value)
{
    auto entries = load(OnDamage::setAside);
    entries[key] = value;
    save(entries);
}

void FileSecureStore::remove(const std::string &key)
{
    auto entries = load(OnDamage::setAside);
    // An unknown key saves nothing, though load may already have set a damaged file aside.
    if (entries.erase(key) == 0)
        return;
    save(entries);
}

std::unique_ptr<host::SecureStore> createFileSecureStore(const QString &folder)
{
    return std::make_unique<FileSecureStore>(folder);
}

} // namespace bf::platform
