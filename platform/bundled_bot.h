#pragma once

// Which processes are this installation's bundled bot. One identity serves the
// channel's check of who holds its port, the stop of processes before the bot
// folder is replaced and the adoption of a bot an earlier launcher left
// running. Qt-free, so that the Win32 side needs no Qt.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bf::platform {

// Whether the process is the bundled bot: its program is the bundled bot file
// itself (a native bot), or it runs that file as its script (a script bot,
// started through its interpreter line): the same file, not merely one of the
// same name. False when it cannot be told (only this user's processes can be
// read). Windows: the program only.
bool processIsBundledBot(std::int64_t pid, const std::filesystem::path &bundledBot);

// The script an interpreter's command line runs: the first argument after the
// program that is no option (an option's separate value skipped, "--" ending
// the options); empty when there is none or the program runs no file ("-c",
// "-m", "-" for standard input).
std::string scriptArgument(const std::vector<std::string> &commandLine);

// This user's processes, other than this one, that are the bundled bot.
// Windows: those whose program is the bundled bot file.
std::vector<std::int64_t> bundledBotProcesses(const std::filesystem::path &bundledBot);

} // namespace bf::platform
