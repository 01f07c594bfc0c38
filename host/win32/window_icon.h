// The executable's icon on a window whose class names none (Qt's windows), Qt-free.
#pragma once

#include <windows.h>

namespace bf::win32 {

inline constexpr WORD kAppIconResource = 101;

// Sets the big and the small icon of `window` from icon group `resource` of the
// executable; false when the executable has no such icon.
bool applyResourceIcon(HWND window, WORD resource = kAppIconResource);

} // namespace bf::win32
