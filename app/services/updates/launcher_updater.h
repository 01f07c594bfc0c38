#pragma once

#include "launcher_update_guard.h"
#include "update_api.h"
#include "update_info.h"

#include "core/async/value_notifier.h"
#include "core/time/clock.h"
#include "platform/file_ops.h"
#include "platform/launcher_update_helper.h"

#include <QDir>
#include <QString>

#include <QCoroTask>

#include <filesystem>
#include <functional>
#include <optional>

namespace bf {

class StorageService;

// The launcher release that the user postponed, observable.
using LauncherReleaseNotifier = ValueNotifier<std::optional<UpdateInfo>>;

// The helper's nine settings plus the archive's expected SHA-256. Every path
// is given with `separator` (the system's own by default): the Windows helper
// compares its paths with the ones the system reports, which use backslashes.
platform::HelperEnvironment launcherUpdateEnvironment(const QString &backupFolder, const QString &exeName,
                                                      const QString &extractFolder, const QString &installFolder,
                                                      qint64 processId, const QString &logFile,
                                                      const QString &resultFile, const QString &version,
                                                      const QString &archive, const QString &sha256,
                                                      QChar separator = QDir::separator());

// Every entry of a launcher archive passes safeArchivePath and lies outside
// the bot's folders (bot, bot.staging, bot.backup in any case), and the
// archive holds the launcher's executable `exeName` at its top; throws
// BotUpdateException otherwise. Gives the files' names, folders joined by "/".
QStringList checkLauncherArchive(const std::filesystem::path &archive, const QString &exeName);

struct LauncherUpdaterOptions {
    using Folder = std::function<QString()>;
    using HelperStart = std::function<qint64(const platform::HelperEnvironment &)>;
    using HelperStop = std::function<void(qint64 pid)>;

    // LOCALAPPDATA, else the system temporary folder.
    Folder localDataFolder;
    HelperStart helperStart;
    // Ends a helper whose start is judged failed, so that it cannot install later.
    HelperStop helperStop;
    // The backend base URL; the storage's by default.
    Folder backendUrl;
    // Where downloads go; the system temporary folder by default.
    QString tempFolder;
    // The running launcher's executable.
    QString executablePath;
    qint64 processId = 0;
    // The running launcher's version.
    QString runningVersion;
    platform::FileOps *fileOps = nullptr;
    Clock *clock = nullptr;
    // How long the helper has to log that it started: a cold PowerShell on a
    // slow machine, or one whose virus scanner checks it first, takes well
    // over 5 s to run its first line.
    Millis helperStartLimit{30'000};
    // How long the start-up rollback of an interrupted copy may take.
    Millis recoveryLimit{60'000};
};

// The launcher's own update: the release check, the postponed release, the
// download and archive check, the pending record, the helper's start and the
// start-up rollback of a copy that was cut short.
class LauncherUpdater {
public:
    using Progress = UpdateApi::Progress;

    LauncherUpdater(UpdateApi &api, StorageService &storage, LauncherUpdaterOptions options = {});

    QCoro::Task<std::optional<UpdateInfo>> checkLauncherUpdate(QString languageTag);
    QCoro::Task<std::optional<UpdateInfo>> checkLauncherUpdateOrThrow(QString languageTag);
    // True when the helper started (the launcher must now close); never throws.
    QCoro::Task<bool> applyLauncherUpdate(UpdateInfo release, Progress progress = {});
    QCoro::Task<std::optional<PendingLauncherUpdate>> pendingLauncherUpdate();
    QCoro::Task<> clearPendingLauncherUpdate();
    QCoro::Task<> markLauncherUpdateReported(PendingLauncherUpdate record);
    // The helper's result for `version`, or none; never throws.
    std::optional<LauncherUpdateReport> readLauncherUpdateResult(const QString &version) const;
    // The previous update's verdict from the record and the helper's result.
    QCoro::Task<PendingLauncherVerdict> previousLauncherUpdateVerdict();
    std::optional<UpdateInfo> deferLauncherUpdate(std::optional<UpdateInfo> release);
    LauncherReleaseNotifier &deferredLauncherUpdate() { return m_deferredLauncherUpdate; }
    // At start-up: rolls back a launcher update whose helper was ended
    // mid-copy (its journal is still there and no helper runs), and clears the
    // dead helper's lock and an orphaned backup. True only when installed
    // files were restored; the running launcher should then restart. Never
    // throws.
    QCoro::Task<bool> recoverLauncherInstall();
    LauncherUpdatePaths launcherUpdatePaths() const;

    static QString _localAppData();

private:
    QCoro::Task<bool> _waitHelperStarted(QString logFile, qint64 logSizeBefore);
    QCoro::Task<> restorePendingLauncherUpdate(std::optional<PendingLauncherUpdate> previous);
    void removeLeftovers() const;

    QString backendUrl() const;
    platform::FileOps &fileOps() const;
    Clock &clock() const;

    UpdateApi &m_api;
    StorageService &m_storage;
    LauncherUpdaterOptions m_options;
    LauncherReleaseNotifier m_deferredLauncherUpdate;
};

} // namespace bf
