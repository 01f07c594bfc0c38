// The title bar follows the user's light or dark app setting, Qt-free.
#pragma once

#include <windows.h>

#include <optional>

namespace bf::win32 {

inline constexpr wchar_t kPersonalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
inline constexpr DWORD kDarkModeAttribute = 20; // immersive dark mode of the window manager

// Whether the title bar is dark: "AppsUseLightTheme" (REG_DWORD) 0 is dark, any
// other number light; none when the value is missing or not a number, which
// leaves the title bar as it is.
std::optional<bool> darkTitleBarSetting(HKEY root = HKEY_CURRENT_USER, const wchar_t *subKey = kPersonalizeKey);

// Applies the setting to the window's title bar; false when nothing was applied.
bool updateTitleBarTheme(HWND window);

// The messages after which the setting is applied again: a change of the system
// colours, and the setting change a light/dark switch sends ("ImmersiveColorSet").
bool isThemeChangeMessage(UINT message, WPARAM wParam, LPARAM lParam);

} // namespace bf::win32
