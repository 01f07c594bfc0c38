// Linux: renameat2 with RENAME_NOREPLACE, lstat and O_NOFOLLOW throughout, and
// fsync on files and folders.
#include "platform/file_ops.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bf::platform {

namespace {

// Reads errno, so it must be called before anything else can change it. In a throw the code is
// captured before unwinding runs the Fd destructors, whose close could overwrite it.
std::error_code lastError() { return std::error_code(errno, std::generic_category()); }

// Sole owner of one descriptor, closed on every way out of a scope, a throw included; a negative
// value means it holds none. Copying is deleted because two owners would close the same number
// twice, and by then it may belong to another open file.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    // Hands the descriptor to another owner.
    void detach() { m_fd = -1; }
    // Closing can report a late write failure; it must not be lost.
    int release()
    {
        // Cleared before the close, so that the destructor does not close the number again even
        // when close reports an error.
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd);
    }

private:
    int m_fd;
};

// Loops because write may take only part of the data: if 10 bytes are asked for and 4 are taken,
// the next turn starts at data + 4 with 6 left. A signal that interrupts the call before anything
// is written only repeats it.
void writeAll(int fd, const char *data, size_t size, const fs::path &path)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw FileOpError("write", path, lastError());
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
}

// The order matters: fsync needs the descriptor still open, and release then gives the close
// result, which the destructor would drop.
void syncAndClose(Fd &fd, const fs::path &path)
{
    if (::fsync(fd.get()) != 0)
        throw FileOpError("fsync", path, lastError());
    if (fd.release() != 0)
        throw FileOpError("close", path, lastError());
}

void syncPath(const fs::path &path, int flags, const char *what)
{
    // A read-only descriptor is enough for fsync on Linux, and a folder cannot be opened for
    // writing at all. A symbolic link as the last part of the path fails here instead of syncing
    // its target.
    Fd fd(::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW));
    if (fd.get() < 0)
        throw FileOpError(what, path, lastError());
    if (::fsync(fd.get()) != 0)
        throw FileOpError(what, path, lastError());
}

class PosixFileOps final : public FileOps {
public:
    EntryKind kindOf(const fs::path &path) override
    {
        // lstat looks at the entry itself, so a symbolic link is "other" even when it points to a
        // file or folder.
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) {
            // ENOTDIR means that a parent in the path is not a folder, as for a/b where a is a
            // file, so nothing can exist there. Other failures, such as a denied search, leave the
            // answer unknown and throw.
            if (errno == ENOENT || errno == ENOTDIR)
                return EntryKind::none;
            throw FileOpError("stat", path, lastError());
        }
        if (S_ISREG(st.st_mode))
            return EntryKind::file;
        if (S_ISDIR(st.st_mode))
            return EntryKind::folder;
        return EntryKind::other;
    }

    void renameNoReplace(const fs::path &from, const fs::path &to) override
    {
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return;
        if (errno != EINVAL && errno != ENOSYS)
            throw FileOpError("rename", from, to, lastError());
        // A file system without the flag: the check and the rename are two steps,
        // which is as good as it gets there.
        if (kindOf(to) != EntryKind::none)
            throw FileOpError("rename", from, to, std::error_code(EEXIST, std::generic_category()));
        if (::rename(from.c_str(), to.c_str()) != 0)
            throw FileOpError("rename", from, to, lastError());
    }

    void replaceFile(const fs::path &from, const fs::path &to) override
    {
        // Checked first because rename would let a folder take the place of an empty folder. A
        // link at the target counts as "other" and is itself replaced, not what it points to.
        if (kindOf(to) == EntryKind::folder)
            throw FileOpError("replace", from, to, std::error_code(EISDIR, std::generic_category()));
        if (::rename(from.c_str(), to.c_str()) != 0)
            throw FileOpError("replace", from, to, lastError());
    }

    void removeEntry(const fs::path &path) override
    {
        if (::unlink(path.c_str()) == 0)
            return;
        // unlink refuses folders, with EISDIR on Linux and EPERM under POSIX, so these two codes
        // lead to rmdir. rmdir takes only an empty folder, so contents are never removed along
        // with it.
        if (errno == EISDIR || errno == EPERM) {
            if (::rmdir(path.c_str()) == 0)
                return;
        }
        throw FileOpError("remove", path, lastError());
    }

    std::vector<DirEntry> listFolder(const fs::path &path) override
    {
        Fd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (fd.get() < 0)
            throw FileOpError("list", path, lastError());
        DIR *dir = ::fdopendir(fd.get());
        // On failure fdopendir has not taken the descriptor, so the Fd still closes it.
        if (!dir)
            throw FileOpError("list", path, lastError());
        // From here closedir closes the descriptor; without the detach the Fd would close it a
        // second time.
        fd.detach();
        std::vector<DirEntry> entries;
        // readdir returns null both at the end and on an error, and only errno tells them apart.
        // It is zeroed again after each entry, since kindOf or an allocation may have set it.
        errno = 0;
        while (const dirent *item = ::readdir(dir)) {
            const std::string_view name(item->d_name);
            if (name == "." || name == "..")
                continue;
            fs::path child = path / fs::path(std::string(name));
            EntryKind kind;
            switch (item->d_type) {
            case DT_REG:
                kind = EntryKind::file;
                break;
            case DT_DIR:
                kind = EntryKind::folder;
                break;
            // Some file systems do not fill in the type, so the entry is looked up by path. If it
            // has vanished since it was listed, its kind is none.
            case DT_UNKNOWN:
                kind = kindOf(child);
                break;
            // Links, sockets, pipes and devices end here, the same answer kindOf gives for them.
            default:
                kind = EntryKind::other;
                break;
            }
            entries.push_back(DirEntry{std::move(child), kind});
            errno = 0;
        }
        // Saved first, because closedir may change errno.
        const int error = errno;
        ::closedir(dir);
        if (error != 0)
            throw FileOpError("list", path, std::error_code(error, std::generic_category()));
        return entries;
    }

    void makeFolder(const fs::path &path) override
    {
        if (::mkdir(path.c_str(), 0755) == 0)
            return;
        // An existing folder counts as success, so the call can be repeated. A file or a link of
        // that name, even a link to a folder, is still an error.
        if (errno == EEXIST && kindOf(path) == EntryKind::folder)
            return;
        throw FileOpError("mkdir", path, lastError());
    }

    void writeNew(const fs::path &path, std::string_view bytes) override
    {
        // O_EXCL makes the check and the creation one step: an existing entry, a dangling link
        // included, fails with EEXIST and is left untouched.
        Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (fd.get() < 0)
            throw FileOpError("create", path, lastError());
        writeAll(fd.get(), bytes.data(), bytes.size(), path);
        // This puts the file's contents on disk; the new name in its folder is made durable by
        // syncFolder on the parent.
        syncAndClose(fd, path);
    }

    void copyToNew(const fs::path &from, const fs::path &to) override
    {
        Fd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
        if (in.get() < 0)
            throw FileOpError("open", from, lastError());
        // The copy gets mode 0755 less the umask, whatever the mode of the source.
        Fd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0755));
        if (out.get() < 0)
            throw FileOpError("create", to, lastError());
        // Copies in pieces of up to 1 << 20 = 1048576 bytes, so memory use does not grow with the
        // file.
        std::vector<char> buffer(1 << 20);
        for (;;) {
            const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                throw FileOpError("read", from, lastError());
            }
            if (n == 0)
                break;
            writeAll(out.get(), buffer.data(), static_cast<size_t>(n), to);
        }
        syncAndClose(out, to);
    }

    void syncFile(const fs::path &path) override { syncPath(path, O_RDONLY, "fsync"); }

    void syncFolder(const fs::path &path) override { syncPath(path, O_RDONLY | O_DIRECTORY, "fsync"); }
};

} // namespace

fs::path systemFilePath(const fs::path &path) { return path; }

// Uses stat, so unlike kindOf it follows a link and gives the size of the target. A folder is
// refused, since its st_size says nothing about what it contains.
std::uintmax_t fileSizeOf(const fs::path &path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        throw FileOpError("stat", path, lastError());
    if (S_ISDIR(st.st_mode))
        throw FileOpError("stat", path, std::make_error_code(std::errc::is_a_directory));
    return std::uintmax_t(st.st_size);
}

// The caller owns the returned descriptor and must close it. It is never negative, as failure
// throws.
int openForReading(const fs::path &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw FileOpError("open", path, lastError());
    return fd;
}

// The one instance is built on the first call and shared by all callers; PosixFileOps adds no
// fields of its own.
FileOps &systemFileOps()
{
    static PosixFileOps ops;
    return ops;
}

} // namespace bf::platform
