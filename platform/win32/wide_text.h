// UTF-16 and UTF-8 conversion for the Qt-free Win32 code.
#pragma once

#include <string>
#include <string_view>

namespace bf::win32 {

// UTF-8 form of NUL-terminated UTF-16 text; empty for no text and for text that
// is not valid UTF-16 (a lone surrogate), never a replacement character.
std::string wideToUtf8(const wchar_t *text);
std::string wideToUtf8(std::wstring_view text);

// UTF-16 form of UTF-8 text; empty when the text is not valid UTF-8.
std::wstring utf8ToWide(std::string_view text);

} // namespace bf::win32
