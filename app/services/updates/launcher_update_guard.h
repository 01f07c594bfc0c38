#pragma once

// What a started launcher update leaves for the next start to judge: the
// pending record in the preferences, the helper's paths, its result file as
// read back, and the rules that tell whether the update took.

#include "update_info.h"

#include "core/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace bf {

// The helper's files below one folder: root = folder (trailing separators
// dropped) + "Quenvale".
struct LauncherUpdatePaths {
    QString backupFolder;
    QString logFile;
    QString resultFile;

    static LauncherUpdatePaths under(const QString &folder);
    bool operator==(const LauncherUpdatePaths &) const = default;
};

// The record of a started launcher update (preference pending_launcher_update).
struct PendingLauncherUpdate {
    QString version;
    QDateTime startedAt; // UTC
    int attempts = 1;
    bool reported = false;

    // None unless `version` is a release version; a bad startedAt reads as
    // `now`, a bad or out-of-range attempts as 1.
    static std::optional<PendingLauncherUpdate> fromJson(const Json &value, const QDateTime &now);
    Json toJson() const;
    PendingLauncherUpdate markReported() const;

    bool operator==(const PendingLauncherUpdate &) const = default;
};

enum class PendingLauncherVerdict {
    none,
    // The recorded release is installed, or older than the running launcher.
    done,
    // The running launcher is older, or the versions do not compare.
    failed,
};

// The helper's result as read back.
struct LauncherUpdateReport {
    QString version;
    std::optional<QString> error;
    // The helper's own verdict; false whatever the version says when it failed.
    bool ok = false;

    static std::optional<LauncherUpdateReport> fromJson(const Json &value);
    bool operator==(const LauncherUpdateReport &) const = default;
};

// attempts + 1 when the previous record is of the same version, else 1.
int nextLauncherUpdateAttempt(const std::optional<PendingLauncherUpdate> &previous, const QString &version);
// This release was started at least twice before.
bool launcherUpdateGuardActive(const UpdateInfo &release, const std::optional<PendingLauncherUpdate> &record);
// `runningVersion` is the launcher's own version.
PendingLauncherVerdict pendingLauncherVerdict(const std::optional<PendingLauncherUpdate> &record,
                                              const QString &runningVersion);
// The verdict of the previous update: `failed` also when the helper reported
// a failure for the recorded version, whatever version runs.
PendingLauncherVerdict pendingLauncherVerdict(const std::optional<PendingLauncherUpdate> &record,
                                              const QString &runningVersion,
                                              const std::optional<LauncherUpdateReport> &report);

} // namespace bf
