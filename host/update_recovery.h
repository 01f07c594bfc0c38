#pragma once

#include <QString>

// Before the application library loads: an update that a helper left
// unfinished is finished or rolled back here, since a half-copied
// installation may hold a library that cannot load at all.
namespace bf::host {

enum class UpdateRecovery {
    // Nothing was unfinished, or the recovery changed no installed file.
    none,
    // A live helper holds the installation's lock: it finishes by itself.
    helperAtWork,
    // Installed files were restored: the installed executable runs anew.
    restored,
    // The rollback is incomplete; its journal and backup stay for the next start.
    incomplete,
};

// Two file tests when nothing is unfinished; otherwise the helper's own
// recovery (BF_UPD_MODE=recover), waited for.
UpdateRecovery recoverUnfinishedUpdate(const QString &installFolder);

// What the host says when the application library cannot load: `error` is
// its one line on why.
QString damagedInstallationLine(const QString &error);
QString damagedInstallationText(const QString &error);
// The line on standard error, then a plain message box the user closes
// (none without a display).
void reportDamagedInstallation(const QString &error);

} // namespace bf::host
