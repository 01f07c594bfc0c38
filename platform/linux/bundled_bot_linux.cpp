// Linux: a process's program is /proc/<pid>/exe, its command line
// /proc/<pid>/cmdline and its working folder /proc/<pid>/cwd. Only this user's
// processes can be read there.
#include "platform/bundled_bot.h"
#include "platform/linux/proc_text.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace bf::platform {

namespace {

std::vector<std::string> commandLineOf(std::int64_t pid)
{
    return nulSeparated(readProcText(procPath(pid, "cmdline")).value_or(std::string()));
}

// A variable of the process's environment; none when it has none.
std::optional<std::string> environmentValue(std::int64_t pid, const std::string &name)
{
    const std::string prefix = name + "=";
    for (const std::string &entry : nulSeparated(readProcText(procPath(pid, "environ")).value_or(std::string())))
        if (entry.compare(0, prefix.size(), prefix) == 0)
            return entry.substr(prefix.size());
    return std::nullopt;
}

bool ownProcess(std::int64_t pid)
{
    struct stat st {};
    return ::stat(procPath(pid, "").c_str(), &st) == 0 && st.st_uid == ::geteuid();
}

} // namespace

bool processIsBot(std::int64_t pid, const BotFile &bot)
{
    if (pid <= 0 || bot.path.empty() || !ownProcess(pid))
        return false;
    // The exe link leads to the running file itself: a copy, or another file
    // of the same name, is not the bot. Without PATH, "env" searches the
    // system's default folders.
    return viewIsBot(ProcessView{procPath(pid, "exe"), commandLineOf(pid), procPath(pid, "cwd"),
                                 environmentValue(pid, "PATH").value_or("/bin:/usr/bin")},
                     bot);
}

std::vector<std::int64_t> botProcesses(const BotFile &bot)
{
    std::vector<std::int64_t> found;
    if (bot.path.empty())
        return found;
    const std::int64_t self = ::getpid();
    forEachProcess([&](std::int64_t pid) {
        if (pid != self && processIsBot(pid, bot))
            found.push_back(pid);
    });
    return found;
}

} // namespace bf::platform
