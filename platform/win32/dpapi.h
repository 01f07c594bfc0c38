// The data protection interface of the current user, Qt-free.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bf::win32 {

// Seals `plain` so that only the current user on this machine can open it;
// none when the system refuses.
std::optional<std::string> dpapiProtect(std::string_view plain, const wchar_t *description);

// Opens what dpapiProtect sealed; none for damaged data or another user's data.
std::optional<std::string> dpapiUnprotect(std::string_view sealed);

} // namespace bf::win32
