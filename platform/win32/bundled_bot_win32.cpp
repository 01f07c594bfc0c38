// Windows: the bundled bot is bot.exe itself; the program a process runs is
// read from its image name, compared ignoring case as the file system does.
#include "platform/bundled_bot.h"
#include "platform/loopback_listeners.h"
#include "platform/win32/bot_processes.h"

namespace bf::platform {

bool processIsBundledBot(std::int64_t pid, const std::filesystem::path &bundledBot)
{
    return processRunsProgram(pid, bundledBot);
}

std::vector<std::int64_t> bundledBotProcesses(const std::filesystem::path &bundledBot)
{
    std::vector<std::int64_t> found;
    if (bundledBot.empty())
        return found;
    for (DWORD pid : win32::processesRunningImage(bundledBot.wstring()))
        found.push_back(std::int64_t(pid));
    return found;
}

} // namespace bf::platform
