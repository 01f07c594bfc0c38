#include "platform/bundled_bot.h"

#include <string_view>

namespace bf::platform {

namespace {

// Options of the usual interpreters whose value is the next argument.
bool takesValue(std::string_view option)
{
    return option == "-X" || option == "-W" || option == "--check-hash-based-pycs";
}

// Options after which no script file follows.
bool runsNoFile(std::string_view option) { return option == "-" || option == "-c" || option == "-m"; }

} // namespace

std::string scriptArgument(const std::vector<std::string> &commandLine)
{
    for (std::size_t i = 1; i < commandLine.size(); ++i) {
        const std::string_view argument = commandLine[i];
        if (argument == "--")
            return i + 1 < commandLine.size() ? commandLine[i + 1] : std::string();
        if (argument.empty() || argument.front() != '-')
            return std::string(argument);
        if (runsNoFile(argument))
            return {};
        if (takesValue(argument))
            ++i;
    }
    return {};
}

} // namespace bf::platform
