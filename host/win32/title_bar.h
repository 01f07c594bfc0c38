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

// What the host's message filter decides for one window: whether a message asks
// for the setting again. It compares with the handle taken when the window was
// decorated and never asks the toolkit for one, which would create the window
// anew while it is being destroyed. The window's last message (WM_NCDESTROY)
// ends the watch, so a later window given the same handle is left alone.
class TitleBarThemeWatch {
public:
    explicit TitleBarThemeWatch(HWND window) : m_window(window) {}
    bool wantsUpdate(const MSG &msg);
    HWND window() const { return m_window; }

private:
    HWND m_window;
};

} // namespace bf::win32
