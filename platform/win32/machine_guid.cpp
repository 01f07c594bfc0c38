/*
 * Reads one registry string in two passes, first its size and then its data, and hands it on
 * trimmed and in UTF-8; a failed step leaves the result empty.
 */
#include "platform/win32/machine_guid.h"

#include "platform/win32/wide_text.h"

#include <windows.h>

#include <vector>

namespace bf::win32 {

std::optional<std::string> readMachineGuid()
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Cryptography", 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY,
                        &key)
        != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<std::string> result;
    DWORD bytes = 0;
    if (::RegGetValueW(key, nullptr, L"MachineGuid", RRF_RT_REG_SZ, nullptr, nullptr, &bytes) == ERROR_SUCCESS
        && bytes >= sizeof(wchar_t)) {
        // One spare character: 74 bytes give room for 38. If the value outgrows the buffer between
        // the two calls, the second fails and nothing is returned.
        std::vector<wchar_t> buffer(bytes / sizeof(wchar_t) + 1, L'\0');
        DWORD size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        if (::RegGetValueW(key, nullptr, L"MachineGuid", RRF_RT_REG_SZ, nullptr, buffer.data(), &size)
            == ERROR_SUCCESS) {
            std::string id = wideToUtf8(buffer.data());
            const auto first = id.find_first_not_of(" \t\r\n");
            const auto last = id.find_last_not_of(" \t\r\n");
            // Text made only of blanks has no first character to keep, so the result stays none.
            if (first != std::string::npos)
                result = id.substr(first, last - first + 1);
        }
    }
    ::RegCloseKey(key);
    return result;
}

} // namespace bf::win32
