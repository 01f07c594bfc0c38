#include "platform/linux/process_scan.h"
#include "platform/linux/proc_text.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

namespace bf::platform {

namespace {

bool numericName(const char *name, long long &value)
{
    char *end = nullptr;
    value = std::strtoll(name, &end, 10);
    return value > 0 && end && end != name && *end == '\0';
}

} // namespace

std::optional<ProcEntry> readProcEntry(pid_t pid)
{
    const std::string folder = "/proc/" + std::to_string(pid);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || st.st_uid != ::geteuid())
        return std::nullopt;
    const auto text = readProcText(folder + "/stat");
    if (!text)
        return std::nullopt;
    // "pid (name) state ppid pgrp ...": the name may hold blanks and parentheses.
    const std::size_t close = text->rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    // state ppid pgrp session tty_nr tpgid flags minflt cminflt majflt
    // cmajflt utime stime cutime cstime priority nice num_threads
    // itrealvalue starttime
    std::istringstream rest(text->substr(close + 1));
    std::string state;
    long long parent = 0;
    long long group = 0;
    if (!(rest >> state >> parent >> group) || state.empty())
        return std::nullopt;
    std::string field;
    for (int i = 0; i < 16 && rest >> field; ++i) {
    }
    unsigned long long startTime = 0;
    rest >> startTime;
    return ProcEntry{pid, state.front(), pid_t(parent), pid_t(group), rest ? startTime : 0};
}

std::vector<ProcEntry> userProcesses()
{
    std::vector<ProcEntry> found;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return found;
    while (const dirent *entry = ::readdir(proc)) {
        long long pid = 0;
        if (!numericName(entry->d_name, pid))
            continue;
        if (auto read = readProcEntry(pid_t(pid)))
            found.push_back(*read);
    }
    ::closedir(proc);
    return found;
}

bool environmentHolds(pid_t pid, const std::string &mark)
{
    if (pid <= 0 || mark.empty())
        return false;
    const auto text = readProcText("/proc/" + std::to_string(pid) + "/environ");
    if (!text)
        return false;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\0', start);
        if (end == std::string::npos)
            end = text->size();
        if (end - start == mark.size() && text->compare(start, mark.size(), mark) == 0)
            return true;
        start = end + 1;
    }
    return false;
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
        const pid_t pid = pending.back();
        pending.pop_back();
        const auto [first, last] = children.equal_range(pid);
        for (auto it = first; it != last; ++it)
            take(it->second);
    }
    return {members.begin(), members.end()};
}

std::set<pid_t> pidfdHeldProcesses()
{
    std::set<pid_t> held;
    DIR *fds = ::opendir("/proc/self/fdinfo");
    if (!fds)
        return held;
    while (const dirent *entry = ::readdir(fds)) {
        long long fd = 0;
        if (!numericName(entry->d_name, fd) && std::strcmp(entry->d_name, "0") != 0)
            continue;
        const auto text = readProcText(std::string("/proc/self/fdinfo/") + entry->d_name);
        if (!text)
            continue;
        // A pidfd's information names its process: "Pid:\t1234".
        const std::size_t at = text->find("\nPid:");
        if (at == std::string::npos)
            continue;
        const long long pid = std::strtoll(text->c_str() + at + 5, nullptr, 10);
        if (pid > 0)
            held.insert(pid_t(pid));
    }
    ::closedir(fds);
    return held;
}

} // namespace bf::platform
