/*
 * Builds the tree operations and the durable write from the virtual primitives, so a derived class
 * sees each step. A primitive's exception passes through and leaves the steps already done in
 * place; only the durable write cleans up first.
 */
#include "file_ops.h"

#include <atomic>
#include <chrono>

namespace bf::platform {

namespace {
std::string describe(const std::string &operation, const std::string &paths, std::error_code code)
{
    return operation + " " + paths + ": " + code.message();
}

// UTF-8 whatever the system's narrow encoding, so converting a path for an error message cannot
// itself fail on unusual characters.
std::string text(const fs::path &path)
{
    const std::u8string u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}
} // namespace

FileOpError::FileOpError(std::string operation, const fs::path &path, std::error_code code)
    : std::runtime_error(describe(operation, text(path), code)), m_code(code)
{
}

FileOpError::FileOpError(std::string operation, const fs::path &from, const fs::path &to, std::error_code code)
    : std::runtime_error(describe(operation, text(from) + " -> " + text(to), code)), m_code(code)
{
}

void FileOps::makeFolders(const fs::path &path)
{
    if (path.empty() || isFolder(path))
        return;
    const fs::path parent = path.parent_path();
    // A root is its own parent, so without the second test the recursion would not end.
    if (!parent.empty() && parent != path)
        makeFolders(parent);
    makeFolder(path);
}

std::vector<DirEntry> FileOps::listTree(const fs::path &path)
{
    std::vector<DirEntry> all;
    std::vector<fs::path> pending{path};
    while (!pending.empty()) {
        const fs::path folder = pending.back();
        pending.pop_back();
        for (DirEntry &entry : listFolder(folder)) {
            // The path is queued before the entry is moved from. Children are listed only after
            // their folder was added, which puts parents first.
            if (entry.kind == EntryKind::folder)
                pending.push_back(entry.path);
            all.push_back(std::move(entry));
        }
    }
    return all;
}

void FileOps::removeTree(const fs::path &path)
{
    // A link is of kind `other`, so it is removed without its target being listed.
    const EntryKind kind = kindOf(path);
    if (kind == EntryKind::none)
        return;
    if (kind == EntryKind::folder)
        for (const DirEntry &entry : listFolder(path))
            removeTree(entry.path);
    removeEntry(path);
}

void FileOps::syncTree(const fs::path &path)
{
    for (const DirEntry &entry : listFolder(path)) {
        if (entry.kind == EntryKind::folder)
            syncTree(entry.path);
        else if (entry.kind == EntryKind::file)
            syncFile(entry.path);
    }
    syncFolder(path);
}

void FileOps::writeFileDurable(const fs::path &path, std::string_view bytes)
{
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    fs::path temp = path;
    // Clock and counter keep names apart, even for two writes in the same tick.
    temp += ".tmp-" + std::to_string(stamp) + "-" + std::to_string(counter++);
    try {
        writeNew(temp, bytes);
        replaceFile(temp, path);
    } catch (...) {
        // A failing cleanup is swallowed so that the caller gets the original error.
        try {
            if (exists(temp))
                removeEntry(temp);
        } catch (...) {
        }
        throw;
    }
    // A bare file name has no parent path; its folder is the current one.
    syncFolder(path.parent_path().empty() ? fs::path(".") : path.parent_path());
}

} // namespace bf::platform
