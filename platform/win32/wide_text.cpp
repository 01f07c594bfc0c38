/*
 * Converts in two passes, one to measure and one to fill a string of exactly that size; a failed
 * pass gives an empty string, the same answer as for empty input.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <climits>

namespace bf::win32 {

std::string wideToUtf8(const wchar_t *text) { return text ? wideToUtf8(std::wstring_view(text)) : std::string(); }

std::string wideToUtf8(std::wstring_view text)
{
    // The API takes an int length, so a larger size would be cut by the cast below, and it treats
    // a zero length as an error.
    if (text.empty() || text.size() > INT_MAX)
        return {};
    const int length = static_cast<int>(text.size());
    // With an explicit length the count leaves out a terminator.
    const int needed =
        ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return {};
    std::string out(static_cast<std::size_t>(needed), '\0');
    if (::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), length, out.data(), needed, nullptr, nullptr)
        != needed)
        return {};
    return out;
}

std::wstring utf8ToWide(std::string_view text)
{
    if (text.empty() || text.size() > INT_MAX)
        return {};
    const int length = static_cast<int>(text.size());
    const int needed = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (needed <= 0)
        return {};
    std::wstring out(static_cast<std::size_t>(needed), L'\0');
    if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, out.data(), needed) != needed)
        return {};
    return out;
}

} // namespace bf::win32
