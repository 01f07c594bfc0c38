// Linux: a process's program is /proc/<pid>/exe, its command line
// /proc/<pid>/cmdline and its working folder /proc/<pid>/cwd. Only this user's
// processes can be read there.
#include "platform/bundled_bot.h"
#include "platform/linux/proc_text.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace bf::platform {

namespace {

std::string procPath(std::int64_t pid, const char *entry) { return "/proc/" + std::to_string(pid) + "/" + entry; }

std::vector<std::string> commandLineOf(std::int64_t pid)
{
    // A stream's read error would throw here, on the thread that searches.
    const std::string text = readProcText(procPath(pid, "cmdline")).value_or(std::string());
    std::vector<std::string> arguments;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\0', start);
        if (end == std::string::npos)
            end = text.size();
        arguments.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

// A variable of the process's environment; none when it has none.
std::optional<std::string> environmentValue(std::int64_t pid, const std::string &name)
{
    const std::string text = readProcText(procPath(pid, "environ")).value_or(std::string());
    const std::string prefix = name + "=";
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\0', start);
        if (end == std::string::npos)
            end = text.size();
        if (text.compare(start, prefix.size(), prefix) == 0)
            return text.substr(start + prefix.size(), end - start - prefix.size());
        start = end + 1;
    }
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
    DIR *proc = ::opendir("/proc");
    if (!proc || bot.path.empty())
        return found;
    const std::int64_t self = ::getpid();
    while (const dirent *entry = ::readdir(proc)) {
        char *end = nullptr;
        const long long pid = std::strtoll(entry->d_name, &end, 10);
        if (pid <= 0 || !end || *end != '\0' || pid == self)
            continue;
        if (processIsBot(pid, bot))
            found.push_back(pid);
    }
    ::closedir(proc);
    return found;
}

} // namespace bf::platform
