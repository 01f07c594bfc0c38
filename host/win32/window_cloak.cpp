#include "host/win32/window_cloak.h"

#include <dwmapi.h>

namespace bf::win32 {

bool setWindowCloaked(HWND window, bool cloaked)
{
    const BOOL value = cloaked ? TRUE : FALSE;
    return SUCCEEDED(::DwmSetWindowAttribute(window, kCloakAttribute, &value, sizeof(value)));
}

} // namespace bf::win32
