#pragma once

// The processes of this user as /proc shows them, and which of them belong to
// one process tree. Qt-free.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bf::platform {

struct ProcEntry {
    pid_t pid = 0;
    char state = '?'; // 'Z' for a zombie
    pid_t parent = 0;
    pid_t group = 0;
    unsigned long long startTime = 0; // clock ticks since boot: with the id, one process for good
};

// One process's entry; none when it is gone or not this user's.
std::optional<ProcEntry> readProcEntry(pid_t pid);

// Every process of this user.
std::vector<ProcEntry> userProcesses();

// Whether the process's environment holds the entry `mark` ("NAME=value") as
// a whole. Only this user's processes can be read.
bool environmentHolds(pid_t pid, const std::string &mark);

// The members of one tree in `processes`: the root (0 for none) and what
// descends from it, the members of `group` (0 for none) and what descends from
// them, and whatever `marked` names and what descends from that. Zombies are
// no members; `self` never is.
std::vector<pid_t> treeMembers(const std::vector<ProcEntry> &processes, pid_t root, pid_t group,
                               const std::function<bool(const ProcEntry &)> &marked, pid_t self);

// The children of `pid`, from each of its threads' lists; from the whole
// table where the lists are missing.
std::vector<pid_t> childrenOf(pid_t pid);

} // namespace bf::platform
