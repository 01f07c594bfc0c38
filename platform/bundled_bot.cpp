#include "platform/bundled_bot.h"

#include <fstream>
#include <sstream>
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

bool sameFile(const std::filesystem::path &a, const std::filesystem::path &b)
{
    if (a.empty() || b.empty())
        return false;
    std::error_code error;
    const bool same = std::filesystem::equivalent(a, b, error);
    return same && !error;
}

// The program of a script's interpreter line and its argument ("#!/usr/bin/env
// python3": "/usr/bin/env" and "python3"); empty for a file without one.
std::pair<std::string, std::string> interpreterLine(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    char head[256] = {};
    in.read(head, sizeof head - 1);
    const std::string_view text(head, std::size_t(in.gcount()));
    if (!text.starts_with("#!"))
        return {};
    const std::string_view line =
        text.substr(2, text.find('\n') == std::string_view::npos ? text.npos : text.find('\n') - 2);
    std::istringstream words{std::string(line)};
    std::string program;
    words >> program;
    std::string argument;
    std::getline(words, argument);
    const auto first = argument.find_first_not_of(" \t");
    const auto last = argument.find_last_not_of(" \t\r");
    argument = first == std::string::npos ? std::string() : argument.substr(first, last - first + 1);
    return {program, argument};
}

// Whether `program` is what "env NAME" runs: NAME found through the search path.
bool foundThroughPath(const std::string &name, const std::string &searchPath, const std::filesystem::path &program)
{
    if (name.empty())
        return false;
    if (name.find('/') != std::string::npos)
        return sameFile(name, program);
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        std::size_t end = searchPath.find(':', start);
        if (end == std::string::npos)
            end = searchPath.size();
        const std::string folder = searchPath.substr(start, end - start);
        if (!folder.empty() && std::filesystem::path(folder).is_absolute()
            && std::filesystem::exists(std::filesystem::path(folder) / name))
            return sameFile(std::filesystem::path(folder) / name, program);
        start = end + 1;
    }
    return false;
}

bool isInterpreterOf(const std::filesystem::path &program, const std::filesystem::path &script,
                     const std::string &searchPath)
{
    const auto [line, argument] = interpreterLine(script);
    if (line.empty())
        return false;
    if (std::filesystem::path(line).filename() != "env")
        return sameFile(line, program);
    // "env [options] NAME [arguments]": the first word that is no option.
    std::istringstream words(argument);
    std::string word;
    while (words >> word && word.front() == '-') {
    }
    return !word.empty() && word.front() != '-' && foundThroughPath(word, searchPath, program);
}

// Python: "python", "python3", "python3.11", as the running file is named.
bool isPython(const std::filesystem::path &program)
{
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(program, error);
    const std::string name = (error ? program : real).filename().string();
    if (!name.starts_with("python"))
        return false;
    for (char c : std::string_view(name).substr(6))
        if (!(c == '.' || (c >= '0' && c <= '9')))
            return false;
    return true;
}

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

bool viewIsBot(const ProcessView &process, const BotFile &bot)
{
    if (bot.path.empty() || process.program.empty())
        return false;
    if (!bot.developmentScript && sameFile(process.program, bot.path))
        return true;
    const std::string script = scriptArgument(process.commandLine);
    if (script.empty())
        return false;
    std::filesystem::path path(script);
    if (path.is_relative())
        path = process.workDir / path;
    if (!sameFile(path, bot.path))
        return false;
    return bot.developmentScript ? isPython(process.program)
                                 : isInterpreterOf(process.program, bot.path, process.searchPath);
}

bool processIsBundledBot(std::int64_t pid, const std::filesystem::path &bundledBot)
{
    return processIsBot(pid, BotFile{bundledBot});
}

std::vector<std::int64_t> bundledBotProcesses(const std::filesystem::path &bundledBot)
{
    return botProcesses(BotFile{bundledBot});
}

} // namespace bf::platform
