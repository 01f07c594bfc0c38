// Paths past 260 characters for the Win32 file functions.
#pragma once

#include <string>

namespace bf::win32 {

// The full path with the \\?\ (or \\?\UNC\) prefix, which lifts the
// 260-character limit whatever the system's long-path setting. The prefix also
// turns off the system's clean-up of the text, which GetFullPathNameW does
// first (separators, "." and ".."). A path the system cannot make full, or one
// already in a device form, comes back as it is.
std::wstring longPath(const std::wstring &path);

} // namespace bf::win32
