// The PowerShell texts of the update subsystem: pure functions, Qt-free, so that
// their text is tested on every system. No path ever enters a command text:
// each command reads its paths from its environment.
#pragma once

#include <string>
#include <vector>

namespace bf::win32 {

// The variable that hands the bot folder to botProcessKillCommand.
inline constexpr wchar_t kBotDirVariable[] = L"BF_BOT_DIR";

// Ends every process started from the folder in BF_BOT_DIR, unless one of
// them is the folder's bot.exe: then it writes BF_BOT_RUNNING and ends nothing.
std::wstring botProcessKillCommand();

// The value of BF_BOT_DIR: the folder with one trailing backslash.
std::wstring botDirVariableValue(std::wstring folder);

// The launcher update helper, reading every setting from the BF_UPD_ variables.
std::wstring launcherUpdateScript();

// PowerShell's arguments for a command: "-NoProfile", "-NonInteractive",
// "-Command" and the command.
std::vector<std::wstring> powershellArguments(const std::wstring &command);

// The PowerShell executable below the system folder.
inline constexpr wchar_t kPowershellBelowSystem[] = L"WindowsPowerShell\\v1.0\\powershell.exe";

} // namespace bf::win32
