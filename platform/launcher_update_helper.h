#pragma once

#include <QList>
#include <QPair>
#include <QString>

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

// Ends a helper that `startLauncherUpdateHelper` started, when `pid` still is one.
void stopLauncherUpdateHelper(qint64 pid);

// The environment variable that makes the helper only roll back an
// interrupted copy (with BF_UPD_INSTALL, BF_UPD_BACKUP, BF_UPD_LOG, BF_UPD_RESULT).
inline const QString kHelperModeVariable = QStringLiteral("BF_UPD_MODE");
inline const QString kHelperRecoverMode = QStringLiteral("recover");
// The recovery's exit codes beside a failure: no installed file had to change
// (nothing to undo, or the copy was complete), or files were restored.
inline constexpr int kHelperRecoverUnchangedExit = 0;
inline constexpr int kHelperRecoverRestoredExit = 3;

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
// Blocks while a live helper holds the lock of `installFolder`, at most
// `limitMs`; a launcher started by hand meanwhile would run a half-copied
// installation. True when no live helper holds it (any more).
bool waitForLauncherUpdateLock(const QString &installFolder, int limitMs);

} // namespace bf::platform
