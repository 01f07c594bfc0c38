#pragma once

// Which processes are this installation's bot. One identity serves the
// channel's check of who holds its port, the stop of processes before the bot
// folder is replaced and the adoption of a bot an earlier launcher left
// running. Qt-free, so that the Win32 side needs no Qt.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bf::platform {

// A bot file: the bundled bot (a native program, or a script that its
// interpreter line runs), or the development script main_ws.py, which Python
// runs.
struct BotFile {
    std::filesystem::path path;
    bool developmentScript = false;
};

// What a process shows of itself.
struct ProcessView {
    std::filesystem::path program; // the file it runs (Linux: /proc/PID/exe)
    std::vector<std::string> commandLine;
    std::filesystem::path workDir; // against which a relative script path counts
    std::string searchPath;        // its PATH, through which "env NAME" finds NAME
};

// Whether the process is the bot: its program is the bot file itself, or its
// program is the bot's interpreter running the bot file as its script (the
// program that the bundled bot's interpreter line names, "env NAME" found
// through the search path; Python for the development script). Files are the
// same file, not merely of the same name. A viewer, debugger or tracer given
// the file is never the bot; the bot it runs may be.
bool viewIsBot(const ProcessView &process, const BotFile &bot);

// The same rule for a running process. False when it cannot be told (only
// this user's processes can be read). Windows: the program only.
bool processIsBot(std::int64_t pid, const BotFile &bot);
bool processIsBundledBot(std::int64_t pid, const std::filesystem::path &bundledBot);

// The script an interpreter's command line runs: the first argument after the
// program that is no option (an option's separate value skipped, "--" ending
// the options); empty when there is none or the program runs no file ("-c",
// "-m", "-" for standard input).
std::string scriptArgument(const std::vector<std::string> &commandLine);

// This user's processes, other than this one, that are the bot.
// Windows: those whose program is the bot file.
std::vector<std::int64_t> botProcesses(const BotFile &bot);
std::vector<std::int64_t> bundledBotProcesses(const std::filesystem::path &bundledBot);

} // namespace bf::platform
