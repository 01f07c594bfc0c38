// The machine's MachineGuid through the registry API, Qt-free.
#pragma once

#include <optional>
#include <string>

namespace bf::win32 {

// MachineGuid under HKLM\SOFTWARE\Microsoft\Cryptography from the 64-bit view
// (a 32-bit build reads the same value), UTF-8 and trimmed; none when it is
// missing, empty or not text.
std::optional<std::string> readMachineGuid();

} // namespace bf::win32
