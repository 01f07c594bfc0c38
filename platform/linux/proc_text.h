#pragma once

#include <optional>
#include <string>

namespace bf::platform {

// The whole text of a /proc file, or nothing when it cannot be opened. A
// read that fails part way (the process goes while it is read) ends the
// text there: nothing is thrown, whatever thread reads.
std::optional<std::string> readProcText(const std::string &path);

} // namespace bf::platform
