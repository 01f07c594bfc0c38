#pragma once

// The end of a tree that no process of ours is the parent of: a bot that an
// earlier launcher left running. Its members are found in /proc and held by
// pidfds from before they are judged. Qt-free: the keeper runs it.

#include <sys/types.h>

#include <string>

namespace bf::platform {

struct SweptTree {
    pid_t root = 0;
    int rootHandle = -1; // a pidfd of the root: the root is judged and signalled only through it
    pid_t group = 0;     // the group the root led when it was taken, 0 for none
    unsigned long long rootStart = 0;
    std::string mark; // "NAME=value" in the environment of its members, empty for none
    pid_t spared = 0; // never a member (the launcher that watches the tree)
};

// Stops every member, round after round until no new one turns up (a stopped
// process starts nothing), then kills the group and every member, and kills
// what turns up after that (a member whose fork was under way) until nothing
// does. Members: the root, its group, what descends from either, and what
// started after the root and carries the mark (only those environments are
// read, each once).
void sweepTree(const SweptTree &tree);

// Whether the process that the pidfd holds has ended.
bool pidfdEnded(int handle);
bool pidfdSignal(int handle, int signal);
int pidfdOpen(pid_t pid);

} // namespace bf::platform
