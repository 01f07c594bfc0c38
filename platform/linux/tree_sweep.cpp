#include "platform/linux/tree_sweep.h"
#include "platform/linux/process_scan.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace bf::platform {

namespace {

// Rounds of the search for a tree's members: each stops what it finds, so a
// tree that is still forking ends within a few.
constexpr int kMaxSweepRounds = 64;

class Sweep {
public:
    explicit Sweep(const SweptTree &tree) : m_tree(tree), m_self(::getpid()) {}

    ~Sweep()
    {
        for (const auto &[pid, handle] : m_held)
            ::close(handle);
    }

    // Holds (and stops, or kills) the members that a new look at /proc shows;
    // gives whether there was one.
    bool round(int signal)
    {
        const std::vector<ProcEntry> processes = userProcesses();
        // Read after the table: while the root still runs, what the table
        // shows under its id is the root and its children.
        const bool rootRuns = !pidfdEnded(m_tree.rootHandle);
        const bool groupIsTheTree = groupStillTheTree(processes, rootRuns);
        std::map<pid_t, unsigned long long> started;
        for (const ProcEntry &entry : processes)
            started[entry.pid] = entry.startTime;
        const auto marked = [this](const ProcEntry &entry) { return carriesMark(entry); };
        const std::vector<pid_t> members =
            treeMembers(processes, rootRuns ? m_tree.root : 0, groupIsTheTree ? m_tree.group : 0, marked, m_self);
        bool added = false;
        for (pid_t pid : members) {
            if (pid == m_tree.root || pid == m_tree.spared || m_held.count(pid))
                continue;
            const int handle = pidfdOpen(pid);
            if (handle < 0)
                continue;
            // Held, then read again: the same start time is the process the
            // table showed, and what the table made of it holds.
            const auto entry = readProcEntry(pid);
            if (!entry || entry->state == 'Z' || entry->startTime != started[pid] || !pidfdSignal(handle, signal)) {
                ::close(handle);
                continue;
            }
            m_held.emplace(pid, handle);
            added = true;
        }
        return added;
    }

    void run()
    {
        pidfdSignal(m_tree.rootHandle, SIGSTOP);
        for (int i = 0; i < kMaxSweepRounds && round(SIGSTOP); ++i) {
        }
        // Sent in every case: a member that forked and ended between two
        // looks leaves its child in the group, out of every other reach.
        if (m_tree.group > 0 && groupHeldAlive())
            ::kill(-m_tree.group, SIGKILL);
        for (const auto &[pid, handle] : m_held)
            pidfdSignal(handle, SIGKILL);
        pidfdSignal(m_tree.rootHandle, SIGKILL);
        for (int i = 0; i < kMaxSweepRounds && round(SIGKILL); ++i) {
        }
    }

private:
    // The group's id is the tree's while the root, or a held member of the
    // group, still runs; with none of them, while no other process has that id
    // (a group's id is its first leader's, and stays taken while it has members).
    bool groupStillTheTree(const std::vector<ProcEntry> &processes, bool rootRuns) const
    {
        if (m_tree.group <= 0)
            return false;
        if ((m_tree.group == m_tree.root && rootRuns) || groupHeldAlive())
            return true;
        return std::none_of(processes.begin(), processes.end(),
                            [this](const ProcEntry &entry) { return entry.pid == m_tree.group; });
    }

    bool groupHeldAlive() const
    {
        if (m_tree.group == m_tree.root && !pidfdEnded(m_tree.rootHandle))
            return true;
        for (const auto &[pid, handle] : m_held)
            if (!pidfdEnded(handle))
                if (const auto entry = readProcEntry(pid); entry && entry->group == m_tree.group)
                    return true;
        return false;
    }

    // Only what started after the root can descend from it: the environments
    // of older processes are never read, and each other one only once.
    bool carriesMark(const ProcEntry &entry)
    {
        if (m_tree.mark.empty() || entry.startTime < m_tree.rootStart || entry.pid == m_tree.spared)
            return false;
        const auto key = std::make_pair(entry.pid, entry.startTime);
        const auto known = m_marked.find(key);
        if (known != m_marked.end())
            return known->second;
        const bool holds = environmentHolds(entry.pid, m_tree.mark);
        m_marked.emplace(key, holds);
        return holds;
    }

    const SweptTree &m_tree;
    const pid_t m_self;
    std::map<pid_t, int> m_held;
    std::map<std::pair<pid_t, unsigned long long>, bool> m_marked;
};

} // namespace

int pidfdOpen(pid_t pid) { return int(::syscall(SYS_pidfd_open, pid, 0)); }

bool pidfdSignal(int handle, int signal)
{
    return handle >= 0 && ::syscall(SYS_pidfd_send_signal, handle, signal, nullptr, 0) == 0;
}

bool pidfdEnded(int handle)
{
    if (handle < 0)
        return true;
    pollfd ready{handle, POLLIN, 0};
    return ::poll(&ready, 1, 0) != 0;
}

void sweepTree(const SweptTree &tree) { Sweep(tree).run(); }

} // namespace bf::platform
