#pragma once

#include "platform/file_ops.h"

#include <QString>
#include <QStringList>

#include <filesystem>

namespace bf {

// Removes `path` with all it holds when it exists; a failure leaves it be.
void removeQuietly(platform::FileOps &ops, const std::filesystem::path &path);

// Removes, as removeQuietly does, the entries of `folder` whose names match
// `nameFilters`: what an update run that was cut short left behind.
void removeLeftovers(platform::FileOps &ops, const QString &folder, const QStringList &nameFilters);

} // namespace bf
