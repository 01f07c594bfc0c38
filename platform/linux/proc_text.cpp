/*
 * Reads text from /proc and turns it into values: a file becomes a string, which is then parsed as
 * a stat line or split at its NULs. Parsing is kept apart from reading, so it works on text from
 * elsewhere too. Failures come back as nullopt or false, and no state is kept between calls.
 */
#include "platform/linux/proc_text.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace bf::platform {

std::optional<std::string> readProcText(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    // Reads until the end, since /proc files do not tell their size beforehand. Only an
    // interrupted read is repeated.
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, std::size_t(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        break;
    }
    ::close(fd);
    return text;
}

std::string procPath(std::int64_t pid, const char *name) { return "/proc/" + std::to_string(pid) + "/" + name; }

std::optional<ProcStat> parseProcStat(std::string_view text)
{
    // The name may itself hold a parenthesis, so the last one ends it: in "7 (a) b) S 1 7" the
    // state is S and the parent 1.
    const std::size_t close = text.rfind(')');
    if (close == std::string_view::npos)
        return std::nullopt;
    // state ppid pgrp session tty_nr tpgid flags minflt cminflt majflt
    // cmajflt utime stime cutime cstime priority nice num_threads
    // itrealvalue starttime
    std::istringstream rest{std::string(text.substr(close + 1))};
    std::string state;
    ProcStat stat;
    if (!(rest >> state >> stat.parent >> stat.group) || state.empty())
        return std::nullopt;
    stat.state = state.front();
    std::string field;
    // Skips the 16 fields from session to itrealvalue, so that the next one is starttime. On a
    // shorter line startTime stays 0.
    for (int i = 0; i < 16 && rest >> field; ++i) {
    }
    unsigned long long startTime = 0;
    if (rest >> startTime)
        stat.startTime = startTime;
    return stat;
}

std::optional<ProcStat> readProcStat(std::int64_t pid)
{
    if (pid <= 0)
        return std::nullopt;
    const auto text = readProcText(procPath(pid, "stat"));
    return text ? parseProcStat(*text) : std::nullopt;
}

std::vector<std::string> nulSeparated(std::string_view text)
{
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\0', start);
        // Empty entries between two NULs are kept, while a NUL at the very end adds none: "a",
        // NUL, NUL, "b", NUL gives three entries.
        if (end == std::string_view::npos)
            end = text.size();
        entries.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

bool forEachProcess(const std::function<void(std::int64_t pid)> &visit)
{
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return false;
    while (const dirent *entry = ::readdir(proc)) {
        char *end = nullptr;
        const long long pid = std::strtoll(entry->d_name, &end, 10);
        // The whole name must be a number, which leaves out entries such as "self" and "net".
        if (pid > 0 && end && end != entry->d_name && *end == '\0')
            visit(pid);
    }
    ::closedir(proc);
    return true;
}

} // namespace bf::platform
