// The name of a launcher's single-instance guard is derived from its executable
// path, so copies in other folders run side by side. Qt-free: the Win32 core and
// the Linux host share it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace bf::hostcore {

inline constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ull;
inline constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

// FNV-1a 64 over the UTF-16 code units of `units` (wchar_t on Windows, char16_t elsewhere).
template <typename Unit>
constexpr std::uint64_t fnv1a64(std::basic_string_view<Unit> units)
{
    static_assert(sizeof(Unit) == 2, "UTF-16 code units");
    std::uint64_t h = kFnvOffsetBasis;
    for (const Unit u : units) {
        h ^= static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<Unit>>(u));
        h *= kFnvPrime;
    }
    return h;
}

// 16 lower-case hexadecimal digits, zero-padded.
template <typename Char>
std::basic_string<Char> hex16(std::uint64_t value)
{
    std::basic_string<Char> out(16, Char('0'));
    for (int i = 15; i >= 0; --i) {
        const unsigned digit = static_cast<unsigned>(value & 0xf);
        out[static_cast<std::size_t>(i)] = static_cast<Char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
        value >>= 4;
    }
    return out;
}

} // namespace bf::hostcore
