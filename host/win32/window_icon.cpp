#include "host/win32/window_icon.h"

namespace bf::win32 {

bool applyResourceIcon(HWND window, WORD resource)
{
    HINSTANCE module = ::GetModuleHandleW(nullptr);
    // Shared icons are owned by the system and never need freeing.
    auto *bigIcon =
        static_cast<HICON>(::LoadImageW(module, MAKEINTRESOURCEW(resource), IMAGE_ICON, ::GetSystemMetrics(SM_CXICON),
                                        ::GetSystemMetrics(SM_CYICON), LR_SHARED));
    auto *smallIcon =
        static_cast<HICON>(::LoadImageW(module, MAKEINTRESOURCEW(resource), IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                        ::GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    if (!bigIcon || !smallIcon)
        return false;
    ::SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
    ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    return true;
}

} // namespace bf::win32
