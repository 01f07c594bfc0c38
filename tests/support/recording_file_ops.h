#pragma once

// A file-operation layer over another that records every primitive in order and
// can fail one, or end the process just before or just after one, as a crash
// would. Used to prove that an interrupted update loses nothing.

#include "platform/file_ops.h"

#include <functional>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

namespace bf::test {

struct FileOpRecord {
    // kindOf, renameNoReplace, replaceFile, removeEntry, listFolder, makeFolder,
    // writeNew, copyToNew, syncFile, syncFolder
    std::string op;
    std::filesystem::path path;
    std::filesystem::path target;
};

enum class FaultAction {
    none,
    // Throws a FileOpError (EIO) instead of doing the operation.
    fail,
    // Ends the process at once, before or after the operation.
    crashBefore,
    crashAfter,
};

class RecordingFileOps final : public platform::FileOps {
public:
    // The exit code of an injected crash.
    static constexpr int kCrashExitCode = 86;

    explicit RecordingFileOps(platform::FileOps &inner = platform::systemFileOps());

    // Decides per operation; `index` counts the changing operations from 0.
    using Plan = std::function<FaultAction(const FileOpRecord &op, int index)>;
    void setPlan(Plan plan);
    // Crash before or after the changing operation with this index.
    void crashAt(int index, bool after);

    // Records flushes without passing them on: a simulated crash ends only the
    // process, whose written data the system keeps anyway.
    void setSkipSync(bool skip) { m_skipSync = skip; }

    // Every operation so far, reads included.
    std::vector<FileOpRecord> records() const;
    // Operations that change the disk: renames, removals, creations, writes, syncs.
    std::vector<FileOpRecord> changes() const;
    void clear();

    static bool changesDisk(const std::string &op);

    platform::EntryKind kindOf(const std::filesystem::path &path) override;
    void renameNoReplace(const std::filesystem::path &from, const std::filesystem::path &to) override;
    void replaceFile(const std::filesystem::path &from, const std::filesystem::path &to) override;
    void removeEntry(const std::filesystem::path &path) override;
    std::vector<platform::DirEntry> listFolder(const std::filesystem::path &path) override;
    void makeFolder(const std::filesystem::path &path) override;
    void writeNew(const std::filesystem::path &path, std::string_view bytes) override;
    void copyToNew(const std::filesystem::path &from, const std::filesystem::path &to) override;
    void syncFile(const std::filesystem::path &path) override;
    void syncFolder(const std::filesystem::path &path) override;

private:
    // Records the operation, applies the plan and runs `body`.
    template <typename F>
    auto run(const char *op, const std::filesystem::path &path, const std::filesystem::path &target, F &&body)
        -> decltype(body());

    platform::FileOps &m_inner;
    mutable std::mutex m_mutex;
    std::vector<FileOpRecord> m_records;
    int m_changes = 0;
    Plan m_plan;
    bool m_skipSync = false;
};

} // namespace bf::test
