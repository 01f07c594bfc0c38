#pragma once

// Qt's path text and the file operations' paths, without a trip through the
// local 8-bit encoding (which would lose names outside it on Windows).

#include <QString>

#include <filesystem>

namespace bf::platform {

QString pathText(const std::filesystem::path &path);
std::filesystem::path toPath(const QString &text);

} // namespace bf::platform
