#pragma once

// File operations that an update must be able to survive a crash in: renames
// that never replace, removal and listing that never follow links or
// junctions, and durable writes. Qt-free, so the Windows layer is plain Win32.
//
// Each primitive is virtual and the composite operations are built on them, so
// a recording layer sees (and can fail or crash at) every single step.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace bf::platform {

namespace fs = std::filesystem;

// What a path names, the path itself and never the target of a link.
enum class EntryKind {
    none,
    file,
    folder,
    // A link, a junction, a device: never followed, never a release file.
    other,
};

struct DirEntry {
    fs::path path;
    EntryKind kind;
};

// A failed file operation. The text names the operation, its paths and the
// system's reason.
class FileOpError : public std::runtime_error {
public:
    FileOpError(std::string operation, const fs::path &path, std::error_code code);
    FileOpError(std::string operation, const fs::path &from, const fs::path &to, std::error_code code);
    std::error_code code() const { return m_code; }

private:
    std::error_code m_code;
};

class FileOps {
public:
    virtual ~FileOps() = default;

    // --- primitives ---
    virtual EntryKind kindOf(const fs::path &path) = 0;
    // Fails with an error (never replaces) when `to` exists.
    virtual void renameNoReplace(const fs::path &from, const fs::path &to) = 0;
    // Replaces `to` atomically; only for files written beside it.
    virtual void replaceFile(const fs::path &from, const fs::path &to) = 0;
    // A file, a link itself, or an empty folder.
    virtual void removeEntry(const fs::path &path) = 0;
    // One level, links reported as `other`.
    virtual std::vector<DirEntry> listFolder(const fs::path &path) = 0;
    // One folder; an existing folder is no failure.
    virtual void makeFolder(const fs::path &path) = 0;
    // Creates `path` exclusively (never through a link), writes, flushes to disk.
    virtual void writeNew(const fs::path &path, std::string_view bytes) = 0;
    // Copies `from` to a new file `to` (exclusively created) and flushes it to disk.
    virtual void copyToNew(const fs::path &from, const fs::path &to) = 0;
    virtual void syncFile(const fs::path &path) = 0;
    // Makes the names in a folder (renames, creations) durable.
    virtual void syncFolder(const fs::path &path) = 0;

    // --- composites ---
    bool exists(const fs::path &path) { return kindOf(path) != EntryKind::none; }
    bool isFolder(const fs::path &path) { return kindOf(path) == EntryKind::folder; }
    // The folder and its missing parents.
    void makeFolders(const fs::path &path);
    // Every entry below `path`, parents before their children; links not entered.
    std::vector<DirEntry> listTree(const fs::path &path);
    // Removes `path` and, when it is a folder, everything in it, deepest first;
    // a link is removed itself. A missing path is no failure.
    void removeTree(const fs::path &path);
    // Flushes every file and folder below `path` (children before their
    // folder), then `path` itself.
    void syncTree(const fs::path &path);
    // Temporary file beside `path`, flushed, renamed over `path`, folder synced.
    void writeFileDurable(const fs::path &path, std::string_view bytes);
};

// The operating system's file operations.
FileOps &systemFileOps();

// Reads of a file by a path of any length, as the file operations take it
// (on Windows in its \\?\ form, so past 260 characters whatever the system's
// long-path setting): the size of a file (a folder is a failure), and a C
// runtime descriptor open for reading, binary, which the caller closes.
// Both throw FileOpError.
std::uintmax_t fileSizeOf(const fs::path &path);
int openForReading(const fs::path &path);
// The path as these functions and the file operations hand it to the system.
fs::path systemFilePath(const fs::path &path);

} // namespace bf::platform
