// Windows: the bundled bot is bot.exe itself; the program a process runs is
// read from its image name, compared ignoring case as the file system does.
// Another process's command line is not read here: a development script bot
// is known only to the launcher that started it.
#include "platform/bundled_bot.h"
#include "platform/loopback_listeners.h"
#include "platform/win32/bot_processes.h"

namespace bf::platform {

bool processIsBot(std::int64_t pid, const BotFile &bot)
{
    return !bot.developmentScript && processRunsProgram(pid, bot.path);
}

std::vector<std::int64_t> botProcesses(const BotFile &bot)
{
    std::vector<std::int64_t> found;
    if (bot.path.empty() || bot.developmentScript)
        return found;
    for (DWORD pid : win32::processesRunningImage(bot.path.wstring()))
        found.push_back(std::int64_t(pid));
    return found;
}

} // namespace bf::platform
