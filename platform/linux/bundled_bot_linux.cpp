// Linux: a process's program is /proc/<pid>/exe, its command line
// /proc/<pid>/cmdline and its working folder /proc/<pid>/cwd. Only this user's
// processes can be read there.
#include "platform/bundled_bot.h"
#include "platform/linux/proc_text.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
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

bool sameFile(const std::filesystem::path &a, const std::filesystem::path &b)
{
    std::error_code error;
    const bool same = std::filesystem::equivalent(a, b, error);
    return same && !error;
}

} // namespace

bool processIsBundledBot(std::int64_t pid, const std::filesystem::path &bundledBot)
{
    if (pid <= 0 || bundledBot.empty())
        return false;
    // The link leads to the running file itself: a copy, or another file of
    // the same name, is not the bot.
    if (sameFile(procPath(pid, "exe"), bundledBot))
        return true;
    // A script bot: the kernel runs its interpreter line's program with the
    // script's path as an argument, the launcher gives that path absolute.
    const std::string script = scriptArgument(commandLineOf(pid));
    if (script.empty())
        return false;
    std::filesystem::path path(script);
    if (path.is_relative())
        path = std::filesystem::path(procPath(pid, "cwd")) / path;
    return sameFile(path, bundledBot);
}

std::vector<std::int64_t> bundledBotProcesses(const std::filesystem::path &bundledBot)
{
    std::vector<std::int64_t> found;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return found;
    const std::int64_t self = ::getpid();
    while (const dirent *entry = ::readdir(proc)) {
        char *end = nullptr;
        const long long pid = std::strtoll(entry->d_name, &end, 10);
        if (pid <= 0 || !end || *end != '\0' || pid == self)
            continue;
        if (processIsBundledBot(pid, bundledBot))
            found.push_back(pid);
    }
    ::closedir(proc);
    return found;
}

} // namespace bf::platform
