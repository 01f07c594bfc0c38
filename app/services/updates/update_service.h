#pragma once

#include "bot_folder_updater.h"
#include "bot_update_result.h"
#include "launcher_release_notifier.h"
#include "launcher_update_guard.h"
#include "update_api.h"
#include "update_info.h"

#include "core/async/bool_notifier.h"
#include "core/async/int_notifier.h"
#include "core/async/serial_queue.h"
#include "core/time/clock.h"
#include "platform/file_ops.h"
#include "platform/launcher_update_helper.h"

#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace bf {

class BotProcessService;
class StorageService;

// The helper's nine settings plus the archive's expected SHA-256.
platform::HelperEnvironment launcherUpdateEnvironment(const QString &backupFolder, const QString &exeName,
                                                      const QString &extractFolder, const QString &installFolder,
                                                      qint64 processId, const QString &logFile,
                                                      const QString &resultFile, const QString &version,
                                                      const QString &archive, const QString &sha256);

// Every entry of a launcher archive passes safeArchivePath and lies outside
// the bot's folders (bot, bot.staging, bot.backup in any case); throws
// BotUpdateException otherwise.
void checkLauncherArchive(const std::filesystem::path &archive);

struct UpdateServiceOptions {
    using Folder = std::function<QString()>;
    // True when the folder's own bot runs; throws when the stop failed.
    using StrayStop = std::function<QCoro::Task<bool>(QString botFolder)>;
    using HelperStart = std::function<qint64(const platform::HelperEnvironment &)>;
    using HelperStop = std::function<void(qint64 pid)>;

    // The bot folder; the running executable's folder joined with "bot".
    Folder botFolder;
    // LOCALAPPDATA, else the system temporary folder.
    Folder localDataFolder;
    HelperStart helperStart;
    // Ends a helper whose start is judged failed, so that it cannot install later.
    HelperStop helperStop;
    StrayStop strayStop;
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
    BotFolderUpdaterOptions updater;
    Millis strayStopLimit{20'000};
    // How long the helper has to log that it started: a cold PowerShell on a
    // slow machine, or one whose virus scanner checks it first, takes well
    // over 5 s to run its first line.
    Millis helperStartLimit{30'000};
    // How long the start-up rollback of an interrupted copy may take.
    Millis recoveryLimit{60'000};
};

// The update subsystem's one service: the installed bot version, the bot
// update run, the start-up repair of an interrupted bot update, the launcher
// release check, the launcher's own update and its pending record.
class UpdateService {
public:
    using Progress = UpdateApi::Progress;

    UpdateService(UpdateApi &api, StorageService &storage, BotProcessService &botProcess,
                  UpdateServiceOptions options = {});
    ~UpdateService();

    // --- bot ---
    // The bot folder when it exists.
    std::optional<QString> bundledBotDir() const;
    // The installed bot's version text, or "0.0.0".
    QCoro::Task<QString> installedBotVersion();
    bool botRunning() const;
    QCoro::Task<std::optional<UpdateInfo>> checkBotUpdate(QString languageTag);
    // One run at a time: a caller that comes while a run is in flight shares
    // its outcome (its own progress callback is not attached).
    QCoro::Task<BotUpdateResult> updateBotIfAvailable(QString languageTag, Progress onProgress = {});
    // Repairs an interrupted bot update; never throws.
    QCoro::Task<> recoverBotFolder();

    BoolNotifier &botSwapInProgress() { return m_botSwapInProgress; }
    IntNotifier &botVersionChanges() { return m_botVersionChanges; }
    LauncherReleaseNotifier &deferredLauncherUpdate() { return m_deferredLauncherUpdate; }

    // --- launcher ---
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
    // At start-up: rolls back a launcher update whose helper was ended
    // mid-copy (its journal is still there and no helper runs). True when the
    // installation was rolled back; the running launcher should then restart.
    // Never throws.
    QCoro::Task<bool> recoverLauncherInstall();
    LauncherUpdatePaths launcherUpdatePaths() const;

    static QString _launcherBotDir();
    static QString _localAppData();

private:
    struct BotRun;

    QCoro::Task<BotUpdateResult> _updateBotIfAvailable(QString languageTag, Progress onProgress);
    QCoro::Task<BotUpdateResult> _installBot(UpdateInfo release, QString botDir, Progress onProgress);
    QCoro::Task<BotUpdateResult> _deferWhileRunning(BotFolderUpdater &updater, QString message);
    QCoro::Task<bool> _stopStrayBotProcesses(QString botDir);
    QCoro::Task<> _recoverBotFolder();
    QCoro::Task<bool> _waitHelperStarted(QString logFile, qint64 logSizeBefore);
    QCoro::Task<> restorePendingLauncherUpdate(std::optional<PendingLauncherUpdate> previous);
    // Removes the entries of the temporary folder that match `nameFilters`.
    void removeLeftovers(const QStringList &nameFilters) const;
    void raiseBotVersionChanges();

    QString backendUrl() const;
    QString botFolder() const;
    platform::FileOps &fileOps() const;
    Clock &clock() const;

    UpdateApi &m_api;
    StorageService &m_storage;
    BotProcessService &m_botProcess;
    UpdateServiceOptions m_options;
    BoolNotifier m_botSwapInProgress;
    IntNotifier m_botVersionChanges;
    LauncherReleaseNotifier m_deferredLauncherUpdate;
    std::shared_ptr<BotRun> m_inFlight;
    // Every change of the bot folder, recovery included, runs in its turn.
    SerialQueue m_botFolderQueue;
};

} // namespace bf
