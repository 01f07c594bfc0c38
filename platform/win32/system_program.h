// Programs of the system folder, started by absolute path only.
#pragma once

#include <string>

namespace bf::win32 {

// `name` inside the system folder (System32), empty when the folder is unknown.
std::wstring systemProgramPath(const wchar_t *name);

// The path of taskkill.exe, which ends a process tree with "/F" "/T" "/PID".
std::wstring taskkillPath();

} // namespace bf::win32
