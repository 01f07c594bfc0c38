#pragma once

#include <QString>

#include <filesystem>

namespace bf {

// Lower-case hexadecimal SHA-256 of a file's bytes, read as a stream. Pure and
// synchronous: callers run it off the UI thread. Throws std::runtime_error
// when the file cannot be read.
QString _sha256File(const std::filesystem::path &file);

} // namespace bf
