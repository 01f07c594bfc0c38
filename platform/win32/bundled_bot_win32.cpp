// Windows: the bundled bot is bot.exe itself; the program a process runs is
// read from its image name.
#include "platform/bundled_bot.h"
#include "platform/loopback_listeners.h"

namespace bf::platform {

bool processIsBundledBot(std::int64_t pid, const std::filesystem::path &bundledBot)
{
    return processRunsProgram(pid, bundledBot);
}

std::vector<std::int64_t> bundledBotProcesses(const std::filesystem::path &) { return {}; }

} // namespace bf::platform
