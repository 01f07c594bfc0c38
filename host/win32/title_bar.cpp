#include "host/win32/title_bar.h"

#include <dwmapi.h>

namespace bf::win32 {

std::optional<bool> darkTitleBarSetting(HKEY root, const wchar_t *subKey)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (::RegGetValueW(root, subKey, L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value == 0;
}

bool updateTitleBarTheme(HWND window)
{
    const auto dark = darkTitleBarSetting();
    if (!dark)
        return false;
    const BOOL attribute = *dark ? TRUE : FALSE;
    return SUCCEEDED(::DwmSetWindowAttribute(window, kDarkModeAttribute, &attribute, sizeof(attribute)));
}

bool isThemeChangeMessage(UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_DWMCOLORIZATIONCOLORCHANGED)
        return true;
    if (message == WM_SETTINGCHANGE && lParam) {
        const auto *area = reinterpret_cast<const wchar_t *>(lParam);
        return ::CompareStringOrdinal(area, -1, L"ImmersiveColorSet", -1, FALSE) == CSTR_EQUAL;
    }
    return false;
}

bool TitleBarThemeWatch::wantsUpdate(const MSG &msg)
{
    if (!m_window || msg.hwnd != m_window)
        return false;
    if (msg.message == WM_NCDESTROY) {
        m_window = nullptr;
        return false;
    }
    return isThemeChangeMessage(msg.message, msg.wParam, msg.lParam);
}

} // namespace bf::win32
