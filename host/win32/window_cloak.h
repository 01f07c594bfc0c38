// The window manager's cloak, Qt-free: a cloaked window is shown and drawn but
// not put on the screen.
#pragma once

#include <windows.h>

namespace bf::win32 {

inline constexpr DWORD kCloakAttribute = 13; // DWMWA_CLOAK

// False when the window manager refused (no composition, no such window).
bool setWindowCloaked(HWND window, bool cloaked);

} // namespace bf::win32
