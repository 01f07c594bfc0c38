#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

class QProcess;

namespace bf::platform {

// The helper's settings, NAME=value, added to the launcher's own environment.
using HelperEnvironment = QList<QPair<QString, QString>>;

// The line the helper logs first, within a few seconds of its start.
inline const QString kHelperStartedLine = QStringLiteral("update helper started");

// Starts the launcher update helper detached, with no standard stream tied to
// the launcher, reading every setting from `environment`. Windows: PowerShell
// by its System32 path with "-NoProfile", "-NonInteractive", "-Command" and
// the script text; Linux: /bin/sh with the shell helper's text. Gives the
// helper's process id; throws std::runtime_error when it cannot be started.
qint64 startLauncherUpdateHelper(const HelperEnvironment &environment);

// Ends a helper that `startLauncherUpdateHelper` started, when `pid` still is
// that very process (Windows: through a handle kept from its start).
void stopLauncherUpdateHelper(qint64 pid);
// Keeps hold of a helper just started, for stopLauncherUpdateHelper. Linux:
// nothing (the helper is told apart by its name).
void holdLauncherUpdateHelper(qint64 pid);

// The environment variable that makes the helper only roll back an
// interrupted copy (with BF_UPD_INSTALL, BF_UPD_BACKUP, BF_UPD_LOG, BF_UPD_RESULT).
inline const QString kHelperModeVariable = QStringLiteral("BF_UPD_MODE");
inline const QString kHelperRecoverMode = QStringLiteral("recover");
// The recovery's exit codes beside a failure: no installed file had to change
// (nothing to undo, or the copy was complete), or files were restored.
inline constexpr int kHelperRecoverUnchangedExit = 0;
inline constexpr int kHelperRecoverRestoredExit = 3;
// The recovery's exit code when a live helper holds the lock: that helper
// finishes or rolls back by itself.
inline constexpr int kHelperRecoverBusyExit = 4;

// The helper's own files below a local data folder: the folder without
// trailing separators, then "Quenvale", then updates/launcher-backup,
// logs/launcher-update.log and updates/launcher-update-result.json, joined
// with the system's separator.
struct HelperFiles {
    QString backupFolder;
    QString logFile;
    QString resultFile;
    bool operator==(const HelperFiles &) const = default;
};
HelperFiles launcherUpdateFilesUnder(const QString &folder);
// The local data folder of those files: LOCALAPPDATA, else (Windows) the
// system temporary folder, (Linux) the per-user data folder.
QString launcherUpdateDataFolder();
// The journal a helper keeps beside its backup while it copies.
QString launcherUpdateJournal(const HelperFiles &files);
// Whether a helper left an installation unfinished, or is at work on it: its
// journal or its lock is there. Two file tests, nothing more.
bool launcherUpdateUnfinished(const QString &installFolder, const HelperFiles &files);
// Makes `helper` the recovery of `installFolder` (BF_UPD_MODE=recover): the
// helper's program and arguments, its settings added to this process's
// environment, no standard stream tied to the caller. Then it is started.
void prepareLauncherUpdateRecovery(QProcess &helper, const QString &installFolder, const HelperFiles &files);

// The helper's program and arguments on this system (the script text inside).
QString launcherUpdateHelperProgram();
QStringList launcherUpdateHelperArguments();

// The lock a helper holds in the installation folder while it installs: a
// folder holding the helper's process id in the file "pid".
QString launcherUpdateLockPath(const QString &installFolder);
// Whether a live helper holds the lock of `installFolder` now.
bool launcherUpdateLockHeld(const QString &installFolder);
// Whether the process `pid` is a running launcher update helper.
bool launcherUpdateHelperAlive(qint64 pid);
// Whether `pid`, named in a lock written at `written`, is the helper that
// wrote it. Windows: a PowerShell created later took a dead holder's id.
bool launcherUpdateLockHolderAlive(qint64 pid, const QDateTime &written);
// Blocks while a live helper holds the lock of `installFolder`, at most
// `limitMs`; a launcher started by hand meanwhile would run a half-copied
// installation. True when no live helper holds it (any more).
bool waitForLauncherUpdateLock(const QString &installFolder, int limitMs);

} // namespace bf::platform
