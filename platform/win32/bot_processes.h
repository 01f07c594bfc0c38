// The running processes of the bundled bot.exe, found and held without Qt.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace bf::win32 {

// Whether two full paths are one name as the file system compares names:
// ordinal, ignoring case.
bool samePathName(const std::wstring &a, const std::wstring &b);

// The full path of the program that the process runs; empty when it cannot be read.
std::wstring processImagePath(HANDLE process);

// The running processes, other than this one, whose program is `image` (a
// full or relative path, either slash). Only this user's processes: another
// user's are not counted, even where this user may query them.
std::vector<DWORD> processesRunningImage(const std::wstring &image);

// Whether the process (a handle with query access) runs as the user this
// process runs as: only such a process is ever adopted or stopped.
bool processOfThisUser(HANDLE process);

// A handle on a running process, kept for as long as this launcher holds it:
// while it is open the id names no other process. It can be waited on, end
// the process and, where the system grants it, put it in a job. Null when the
// process cannot be opened or has ended.
HANDLE openHeldProcess(DWORD pid);

// Puts a running process in `job`, so that it ends with the job; what it
// started before stays outside. False when the system refuses.
bool assignToJob(HANDLE job, HANDLE process);

} // namespace bf::win32
