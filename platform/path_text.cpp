#include "path_text.h"

namespace bf::platform {

QString pathText(const std::filesystem::path &path) { return QString::fromStdU16String(path.u16string()); }

std::filesystem::path toPath(const QString &text) { return std::filesystem::path(text.toStdU16String()); }

} // namespace bf::platform
