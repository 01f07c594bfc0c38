#pragma once

// What /proc shows of this system's processes: the one reader of its files,
// of a process's stat line and of its NUL-separated lists, and the one walk
// over its table. Qt-free (the keeper uses it); nothing is thrown, whatever
// thread reads.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bf::platform {

// The whole text of a /proc file, or nothing when it cannot be opened. A
// read that fails part way (the process goes while it is read) ends the
// text there.
std::optional<std::string> readProcText(const std::string &path);

// "/proc/PID/NAME" ("/proc/PID/" for an empty name).
std::string procPath(std::int64_t pid, const char *name);

// The fields of a stat line that the launcher reads.
struct ProcStat {
    char state = '?'; // 'Z' for a zombie
    std::int64_t parent = 0;
    std::int64_t group = 0;
    unsigned long long startTime = 0; // clock ticks since boot: with the id, one process for good
};
// "pid (name) state ppid pgrp ...": the name may hold blanks and parentheses.
std::optional<ProcStat> parseProcStat(std::string_view text);
std::optional<ProcStat> readProcStat(std::int64_t pid);

// The entries of a NUL-separated list (cmdline, environ).
std::vector<std::string> nulSeparated(std::string_view text);

// Calls `visit` with the id of every process in the table; false when the
// table cannot be read.
bool forEachProcess(const std::function<void(std::int64_t pid)> &visit);

} // namespace bf::platform
