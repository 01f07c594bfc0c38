/*
 * Deletes the matching entries of a folder one by one; each removal swallows its own exception, so
 * an entry that cannot go does not keep the later ones from being tried.
 */
#include "update_leftovers.h"

#include "platform/path_text.h"

#include <QDir>

namespace bf {

void removeQuietly(platform::FileOps &ops, const std::filesystem::path &path)
{
    try {
        if (!path.empty() && ops.exists(path))
            ops.removeTree(path);
    } catch (...) {
    }
}

void removeLeftovers(platform::FileOps &ops, const QString &folder, const QStringList &nameFilters)
{
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList(nameFilters, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        removeQuietly(ops, platform::toPath(dir.filePath(name)));
}

} // namespace bf
