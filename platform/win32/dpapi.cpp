#include "platform/win32/dpapi.h"

#include <windows.h>
#include <dpapi.h>

#include <climits>

namespace bf::win32 {

namespace {
std::optional<std::string> takeBlob(DATA_BLOB &out)
{
    std::string bytes(reinterpret_cast<const char *>(out.pbData), out.cbData);
    ::SecureZeroMemory(out.pbData, out.cbData);
    ::LocalFree(out.pbData);
    return bytes;
}
} // namespace

std::optional<std::string> dpapiProtect(std::string_view plain, const wchar_t *description)
{
    if (plain.size() > UINT_MAX)
        return std::nullopt;
    DATA_BLOB in{static_cast<DWORD>(plain.size()), reinterpret_cast<BYTE *>(const_cast<char *>(plain.data()))};
    DATA_BLOB out{};
    // No UI: the launcher may run without a desktop to ask on.
    if (!::CryptProtectData(&in, description, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    return takeBlob(out);
}

std::optional<std::string> dpapiUnprotect(std::string_view sealed)
{
    if (sealed.empty() || sealed.size() > UINT_MAX)
        return std::nullopt;
    DATA_BLOB in{static_cast<DWORD>(sealed.size()), reinterpret_cast<BYTE *>(const_cast<char *>(sealed.data()))};
    DATA_BLOB out{};
    if (!::CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    return takeBlob(out);
}

} // namespace bf::win32
