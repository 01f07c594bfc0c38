// Windows: MoveFileExW without MOVEFILE_REPLACE_EXISTING, reparse points
// (links, junctions) never entered or followed, FlushFileBuffers for files and
// folders, every path in its \\?\ form so that names past 260 characters work
// whatever the system's long-path setting. Plain Win32, no Qt.
#include "platform/file_ops.h"
#include "platform/win32/long_path.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdint>
#include <vector>

namespace bf::platform {

namespace {

std::error_code lastError() { return std::error_code(static_cast<int>(::GetLastError()), std::system_category()); }

class Handle {
public:
    explicit Handle(HANDLE h) : m_h(h) {}
    ~Handle()
    {
        if (m_h != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_h);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    HANDLE get() const { return m_h; }
    bool valid() const { return m_h != INVALID_HANDLE_VALUE; }
    bool close()
    {
        const HANDLE h = m_h;
        m_h = INVALID_HANDLE_VALUE;
        return ::CloseHandle(h) != 0;
    }

private:
    HANDLE m_h;
};

void writeAll(HANDLE h, const char *data, size_t size, const fs::path &path)
{
    while (size > 0) {
        const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!::WriteFile(h, data, chunk, &written, nullptr))
            throw FileOpError("write", path, lastError());
        data += written;
        size -= written;
    }
}

void flushAndClose(Handle &h, const fs::path &path)
{
    if (!::FlushFileBuffers(h.get()))
        throw FileOpError("flush", path, lastError());
    if (!h.close())
        throw FileOpError("close", path, lastError());
}

std::wstring systemPath(const fs::path &path) { return bf::win32::longPath(path.native()); }

HANDLE createNew(const fs::path &path)
{
    // CREATE_NEW never opens an existing name, so never a link either.
    return ::CreateFileW(systemPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

class Win32FileOps final : public FileOps {
public:
    EntryKind kindOf(const fs::path &path) override
    {
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (!::GetFileAttributesExW(systemPath(path).c_str(), GetFileExInfoStandard, &data)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
                return EntryKind::none;
            throw FileOpError("stat", path, std::error_code(static_cast<int>(error), std::system_category()));
        }
        if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
            return EntryKind::other;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            return EntryKind::folder;
        return EntryKind::file;
    }

    void renameNoReplace(const fs::path &from, const fs::path &to) override
    {
        if (!::MoveFileExW(systemPath(from).c_str(), systemPath(to).c_str(), MOVEFILE_WRITE_THROUGH))
            throw FileOpError("rename", from, to, lastError());
    }

    void replaceFile(const fs::path &from, const fs::path &to) override
    {
        if (!::MoveFileExW(systemPath(from).c_str(), systemPath(to).c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            throw FileOpError("replace", from, to, lastError());
    }

    void removeEntry(const fs::path &path) override
    {
        const std::wstring target = systemPath(path);
        const DWORD attributes = ::GetFileAttributesW(target.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            throw FileOpError("remove", path, lastError());
        // A junction or a folder link is removed as the folder entry it is,
        // never entered.
        const bool folder = attributes & FILE_ATTRIBUTE_DIRECTORY;
        if (attributes & FILE_ATTRIBUTE_READONLY)
            ::SetFileAttributesW(target.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
        const BOOL ok = folder ? ::RemoveDirectoryW(target.c_str()) : ::DeleteFileW(target.c_str());
        if (!ok)
            throw FileOpError("remove", path, lastError());
    }

    std::vector<DirEntry> listFolder(const fs::path &path) override
    {
        std::vector<DirEntry> entries;
        WIN32_FIND_DATAW data;
        std::wstring pattern = systemPath(path);
        if (!pattern.empty() && pattern.back() != L'\\')
            pattern += L'\\';
        pattern += L'*';
        HANDLE find = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                         FIND_FIRST_EX_LARGE_FETCH);
        if (find == INVALID_HANDLE_VALUE)
            throw FileOpError("list", path, lastError());
        do {
            const std::wstring_view name(data.cFileName);
            if (name == L"." || name == L"..")
                continue;
            EntryKind kind = EntryKind::file;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
                kind = EntryKind::other;
            else if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                kind = EntryKind::folder;
            entries.push_back(DirEntry{path / fs::path(std::wstring(name)), kind});
        } while (::FindNextFileW(find, &data));
        const DWORD error = ::GetLastError();
        ::FindClose(find);
        if (error != ERROR_NO_MORE_FILES)
            throw FileOpError("list", path, std::error_code(static_cast<int>(error), std::system_category()));
        return entries;
    }

    void makeFolder(const fs::path &path) override
    {
        if (::CreateDirectoryW(systemPath(path).c_str(), nullptr))
            return;
        if (::GetLastError() == ERROR_ALREADY_EXISTS && kindOf(path) == EntryKind::folder)
            return;
        throw FileOpError("mkdir", path, lastError());
    }

    void writeNew(const fs::path &path, std::string_view bytes) override
    {
        Handle h(createNew(path));
        if (!h.valid())
            throw FileOpError("create", path, lastError());
        writeAll(h.get(), bytes.data(), bytes.size(), path);
        flushAndClose(h, path);
    }

    void copyToNew(const fs::path &from, const fs::path &to) override
    {
        Handle in(::CreateFileW(systemPath(from).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        if (!in.valid())
            throw FileOpError("open", from, lastError());
        Handle out(createNew(to));
        if (!out.valid())
            throw FileOpError("create", to, lastError());
        std::vector<char> buffer(1 << 20);
        for (;;) {
            DWORD n = 0;
            if (!::ReadFile(in.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &n, nullptr))
                throw FileOpError("read", from, lastError());
            if (n == 0)
                break;
            writeAll(out.get(), buffer.data(), n, to);
        }
        flushAndClose(out, to);
    }

    void syncFile(const fs::path &path) override
    {
        Handle h(::CreateFileW(systemPath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!h.valid() || !::FlushFileBuffers(h.get()))
            throw FileOpError("flush", path, lastError());
    }

    void syncFolder(const fs::path &path) override
    {
        // NTFS journals its names; MOVEFILE_WRITE_THROUGH already waited for the
        // renames. Flushing a folder handle is best effort.
        Handle h(::CreateFileW(systemPath(path).c_str(), GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (h.valid())
            ::FlushFileBuffers(h.get());
    }
};

} // namespace

fs::path systemFilePath(const fs::path &path) { return systemPath(path); }

std::uintmax_t fileSizeOf(const fs::path &path)
{
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open.
    Handle h(::CreateFileW(systemPath(path).c_str(), FILE_READ_ATTRIBUTES,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.valid())
        throw FileOpError("stat", path, lastError());
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(h.get(), &size))
        throw FileOpError("stat", path, lastError());
    return std::uintmax_t(size.QuadPart);
}

int openForReading(const fs::path &path)
{
    HANDLE h = ::CreateFileW(systemPath(path).c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw FileOpError("open", path, lastError());
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        const std::error_code code = lastError();
        ::CloseHandle(h);
        throw FileOpError("open", path, code);
    }
    return fd;
}

FileOps &systemFileOps()
{
    static Win32FileOps ops;
    return ops;
}

} // namespace bf::platform
