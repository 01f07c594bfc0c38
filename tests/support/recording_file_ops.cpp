#include "recording_file_ops.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace bf::test {

RecordingFileOps::RecordingFileOps(platform::FileOps &inner) : m_inner(inner) {}

void RecordingFileOps::setPlan(Plan plan)
{
    std::lock_guard lock(m_mutex);
    m_plan = std::move(plan);
}

void RecordingFileOps::crashAt(int index, bool after)
{
    setPlan([index, after](const FileOpRecord &, int i) {
        if (i != index)
            return FaultAction::none;
        return after ? FaultAction::crashAfter : FaultAction::crashBefore;
    });
}

std::vector<FileOpRecord> RecordingFileOps::records() const
{
    std::lock_guard lock(m_mutex);
    return m_records;
}

std::vector<FileOpRecord> RecordingFileOps::changes() const
{
    std::lock_guard lock(m_mutex);
    std::vector<FileOpRecord> found;
    for (const FileOpRecord &record : m_records)
        if (changesDisk(record.op))
            found.push_back(record);
    return found;
}

void RecordingFileOps::clear()
{
    std::lock_guard lock(m_mutex);
    m_records.clear();
    m_changes = 0;
}

bool RecordingFileOps::changesDisk(const std::string &op) { return op != "kindOf" && op != "listFolder"; }

template <typename F>
auto RecordingFileOps::run(const char *op, const std::filesystem::path &path, const std::filesystem::path &target,
                           F &&body) -> decltype(body())
{
    FaultAction action = FaultAction::none;
    {
        std::lock_guard lock(m_mutex);
        FileOpRecord record{op, path, target};
        if (changesDisk(op)) {
            if (m_plan)
                action = m_plan(record, m_changes);
            ++m_changes;
        }
        m_records.push_back(std::move(record));
    }
    switch (action) {
    case FaultAction::fail:
        throw platform::FileOpError(std::string(op) + " (injected)", path,
                                    std::error_code(EIO, std::generic_category()));
    case FaultAction::crashBefore:
        std::fflush(nullptr);
        std::_Exit(kCrashExitCode);
    default:
        break;
    }
    if constexpr (std::is_void_v<decltype(body())>) {
        body();
        if (action == FaultAction::crashAfter) {
            std::fflush(nullptr);
            std::_Exit(kCrashExitCode);
        }
    } else {
        auto result = body();
        if (action == FaultAction::crashAfter) {
            std::fflush(nullptr);
            std::_Exit(kCrashExitCode);
        }
        return result;
    }
}

platform::EntryKind RecordingFileOps::kindOf(const std::filesystem::path &path)
{
    return run("kindOf", path, {}, [&] { return m_inner.kindOf(path); });
}

void RecordingFileOps::renameNoReplace(const std::filesystem::path &from, const std::filesystem::path &to)
{
    run("renameNoReplace", from, to, [&] { m_inner.renameNoReplace(from, to); });
}

void RecordingFileOps::replaceFile(const std::filesystem::path &from, const std::filesystem::path &to)
{
    run("replaceFile", from, to, [&] { m_inner.replaceFile(from, to); });
}

void RecordingFileOps::removeEntry(const std::filesystem::path &path)
{
    run("removeEntry", path, {}, [&] { m_inner.removeEntry(path); });
}

std::vector<platform::DirEntry> RecordingFileOps::listFolder(const std::filesystem::path &path)
{
    return run("listFolder", path, {}, [&] { return m_inner.listFolder(path); });
}

void RecordingFileOps::makeFolder(const std::filesystem::path &path)
{
    run("makeFolder", path, {}, [&] { m_inner.makeFolder(path); });
}

void RecordingFileOps::writeNew(const std::filesystem::path &path, std::string_view bytes)
{
    run("writeNew", path, {}, [&] { m_inner.writeNew(path, bytes); });
}

void RecordingFileOps::copyToNew(const std::filesystem::path &from, const std::filesystem::path &to)
{
    run("copyToNew", from, to, [&] { m_inner.copyToNew(from, to); });
}

void RecordingFileOps::syncFile(const std::filesystem::path &path)
{
    run("syncFile", path, {}, [&] {
        if (!m_skipSync)
            m_inner.syncFile(path);
    });
}

void RecordingFileOps::syncFolder(const std::filesystem::path &path)
{
    run("syncFolder", path, {}, [&] {
        if (!m_skipSync)
            m_inner.syncFolder(path);
    });
}

} // namespace bf::test
