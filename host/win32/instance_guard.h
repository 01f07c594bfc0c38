// Single instance of the launcher per executable path, Qt-free: a named mutex
// and a search for the running instance's main window.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

namespace bf::win32 {

// Qt names its own window class, so the main window carries this property
// instead; its value tells how far the window is in its life.
inline constexpr wchar_t kInstanceMarkProperty[] = L"QuenvaleLauncherWindow";
enum class InstanceMark : UINT_PTR {
    Starting = 1, // created, its first frame not drawn yet
    Shown = 2,    // shown at its first frame
    Closing = 3,  // about to vanish: never hand over to it
};

// Full path of `module` (the executable when null), empty on failure. The buffer
// starts at 260 characters and doubles while the path does not fit, up to `cap`.
std::wstring modulePath(HMODULE module = nullptr, std::size_t cap = 32768);
std::wstring hostExecutablePath();

// The long form of a path (8.3 components expanded); the path itself when the
// system cannot expand it (for example when it does not exist).
std::wstring longPathName(const std::wstring &path);

// "Local\QuenvaleLauncher-" and the FNV-1a 64 hash of the lower-cased path's
// UTF-16 units as 16 hexadecimal digits.
std::wstring instanceMutexName(const std::wstring &executablePath);

enum class InstanceWindowState { None, Shown, Starting, Closing };

// What the window enumeration looks for and what it found.
struct InstanceSearch {
    std::wstring executablePath; // long form
    DWORD ownProcessId = 0;
    HWND window = nullptr;
    InstanceWindowState state = InstanceWindowState::None;
};

// The main window of another running instance of the same executable. A shown
// window wins and ends the search; else a starting one; else a closing one.
// The image path is compared ignoring case, as the file system names files.
InstanceSearch findInstanceWindow(const std::wstring &executablePath);
BOOL CALLBACK matchInstanceWindow(HWND window, LPARAM search);

// The state a marked window stands in, or None for a window that does not count:
// unmarked, owned, of no process or of `ownProcessId`, of another executable,
// or marked shown but not visible.
InstanceWindowState classifyInstanceWindow(HWND window, const std::wstring &executablePath, DWORD ownProcessId);

// Restores a minimised window and brings it to the front.
void activateInstanceWindow(HWND window);

void markInstanceWindow(HWND window, InstanceMark mark);

struct GuardTiming {
    int searchTries = 30; // misses (no window, or one not drawn yet) before starting beside it
    DWORD intervalMs = 100;
    DWORD closingLimitMs = 30000; // wait for a closing instance to end
};

enum class GuardResult {
    First,      // no other instance (or it ended while we waited): start normally
    HandedOver, // the running instance's shown window was brought forward: exit 0
    Beside,     // an instance runs but shows no drawn window within the tries: start beside it
};

struct InstanceGuard {
    GuardResult result = GuardResult::First;
    HANDLE mutex = nullptr; // kept open for the life of the process
    int searches = 0;       // window searches made
};

// Claims the single instance for `executablePath`; an empty path skips the guard.
InstanceGuard guardSingleInstance(const std::wstring &executablePath, const GuardTiming &timing = {});

} // namespace bf::win32
