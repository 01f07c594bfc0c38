/*
 * Takes a snapshot of this user's processes from /proc and works out from it which belong to one
 * tree. treeMembers uses only the list it is given, so the result is as old as that snapshot, and
 * a process may have ended since. childrenOf asks the kernel's per-thread lists first and falls
 * back to a snapshot.
 */
#include "platform/linux/process_scan.h"
#include "platform/linux/proc_text.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace bf::platform {

std::optional<ProcEntry> readProcEntry(pid_t pid)
{
    struct stat st {};
    // The owner of the process's directory tells whose process it is. Others are dropped before
    // their stat line is read.
    if (::stat(procPath(pid, "").c_str(), &st) != 0 || st.st_uid != ::geteuid())
        return std::nullopt;
    const auto stat = readProcStat(pid);
    if (!stat)
        return std::nullopt;
    return ProcEntry{pid, stat->state, pid_t(stat->parent), pid_t(stat->group), stat->startTime};
}

std::vector<ProcEntry> userProcesses()
{
    std::vector<ProcEntry> found;
    forEachProcess([&found](std::int64_t pid) {
        if (auto read = readProcEntry(pid_t(pid)))
            found.push_back(*read);
    });
    return found;
}

bool environmentHolds(pid_t pid, const std::string &mark)
{
    if (pid <= 0 || mark.empty())
        return false;
    const auto text = readProcText(procPath(pid, "environ"));
    if (!text)
        return false;
    const std::vector<std::string> entries = nulSeparated(*text);
    // Entries are compared whole, so a mark "A=1" matches neither "A=12" nor "BA=1".
    return std::find(entries.begin(), entries.end(), mark) != entries.end();
}

std::vector<pid_t> treeMembers(const std::vector<ProcEntry> &processes, pid_t root, pid_t group,
                               const std::function<bool(const ProcEntry &)> &marked, pid_t self)
{
    std::map<pid_t, const ProcEntry *> byPid;
    std::multimap<pid_t, pid_t> children;
    for (const ProcEntry &entry : processes) {
        byPid[entry.pid] = &entry;
        children.emplace(entry.parent, entry.pid);
    }
    std::set<pid_t> members;
    std::vector<pid_t> pending;
    auto take = [&](pid_t pid) {
        const auto it = byPid.find(pid);
        // Insertion comes last, so only processes that qualify enter the set. It fails for one
        // already taken, which keeps each from being queued twice and ends the walk even if parent
        // links formed a loop.
        if (pid == self || it == byPid.end() || it->second->state == 'Z' || !members.insert(pid).second)
            return;
        pending.push_back(pid);
    };
    for (const ProcEntry &entry : processes) {
        if ((root > 0 && entry.pid == root) || (group > 0 && entry.group == group))
            take(entry.pid);
        else if (marked && marked(entry))
            take(entry.pid);
    }
    // What descends from a member, however far from its group it went. The
    // launcher's own children descend from no member.
    while (!pending.empty()) {
        // With root 10, 11 as child of 10 and 12 as child of 11, taking 10 queues 11, which in
        // turn queues 12, whatever group each is in. A zombie is never queued, so the walk does
        // not pass through it.
        const pid_t pid = pending.back();
        pending.pop_back();
        const auto [first, last] = children.equal_range(pid);
        for (auto it = first; it != last; ++it)
            take(it->second);
    }
    return {members.begin(), members.end()};
}

std::vector<pid_t> childrenOf(pid_t pid)
{
    std::vector<pid_t> children;
    bool listed = false;
    const std::string task = "/proc/" + std::to_string(pid) + "/task/";
    if (DIR *tasks = ::opendir(task.c_str())) {
        while (const dirent *entry = ::readdir(tasks)) {
            if (entry->d_name[0] == '.')
                continue;
            const auto text = readProcText(task + entry->d_name + "/children");
            if (!text)
                continue;
            // A list that was read counts even when it is empty: a process without children must
            // not set off the scan of the whole table below.
            listed = true;
            std::istringstream pids(*text);
            for (long long child = 0; pids >> child;)
                children.push_back(pid_t(child));
        }
        ::closedir(tasks);
    }
    // Reached when no thread's list could be read. This way finds only children that belong to
    // this user.
    if (!listed)
        for (const ProcEntry &entry : userProcesses())
            if (entry.parent == pid)
                children.push_back(entry.pid);
    return children;
}

} // namespace bf::platform
