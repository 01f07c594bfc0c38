#pragma once

#include "bot_folder_updater.h"
#include "bot_update_result.h"
#include "launcher_updater.h"
#include "update_api.h"
#include "update_info.h"

#include "core/async/serial_queue.h"
#include "core/async/value_notifier.h"
#include "core/time/clock.h"
#include "platform/file_ops.h"

#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace bf {

class BotProcessService;
class StorageService;

// The launcher half's settings, the ones both halves use (backend, temporary
// folder, file operations, clock) included, and the bot half's own.
struct UpdateServiceOptions : LauncherUpdaterOptions {
    // True when the folder's own bot runs; throws when the stop failed.
    using StrayStop = std::function<QCoro::Task<bool>(QString botFolder)>;

    // The bot folder; the running executable's folder joined with "bot".
    Folder botFolder;
    StrayStop strayStop;
    BotFolderUpdaterOptions updater;
    Millis strayStopLimit{20'000};
};

// The update subsystem's one service: the installed bot version, the bot
// update run, the start-up repair of an interrupted bot update, the launcher
// release check, the launcher's own update and its pending record (the last
// three through its LauncherUpdater).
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

    // --- launcher: see LauncherUpdater ---
    LauncherReleaseNotifier &deferredLauncherUpdate() { return m_launcher.deferredLauncherUpdate(); }
    QCoro::Task<std::optional<UpdateInfo>> checkLauncherUpdate(QString languageTag)
    {
        return m_launcher.checkLauncherUpdate(std::move(languageTag));
    }
    QCoro::Task<std::optional<UpdateInfo>> checkLauncherUpdateOrThrow(QString languageTag)
    {
        return m_launcher.checkLauncherUpdateOrThrow(std::move(languageTag));
    }
    QCoro::Task<bool> applyLauncherUpdate(UpdateInfo release, Progress progress = {})
    {
        return m_launcher.applyLauncherUpdate(std::move(release), std::move(progress));
    }
    QCoro::Task<std::optional<PendingLauncherUpdate>> pendingLauncherUpdate()
    {
        return m_launcher.pendingLauncherUpdate();
    }
    QCoro::Task<> clearPendingLauncherUpdate() { return m_launcher.clearPendingLauncherUpdate(); }
    QCoro::Task<> markLauncherUpdateReported(PendingLauncherUpdate record)
    {
        return m_launcher.markLauncherUpdateReported(std::move(record));
    }
    std::optional<LauncherUpdateReport> readLauncherUpdateResult(const QString &version) const
    {
        return m_launcher.readLauncherUpdateResult(version);
    }
    QCoro::Task<PendingLauncherVerdict> previousLauncherUpdateVerdict()
    {
        return m_launcher.previousLauncherUpdateVerdict();
    }
    std::optional<UpdateInfo> deferLauncherUpdate(std::optional<UpdateInfo> release)
    {
        return m_launcher.deferLauncherUpdate(std::move(release));
    }
    QCoro::Task<bool> recoverLauncherInstall() { return m_launcher.recoverLauncherInstall(); }
    LauncherUpdatePaths launcherUpdatePaths() const { return m_launcher.launcherUpdatePaths(); }

    static QString _launcherBotDir();

private:
    struct BotRun;

    QCoro::Task<BotUpdateResult> _updateBotIfAvailable(QString languageTag, Progress onProgress);
    QCoro::Task<BotUpdateResult> _installBot(UpdateInfo release, QString botDir, Progress onProgress);
    QCoro::Task<BotUpdateResult> _deferWhileRunning(BotFolderUpdater &updater, QString message);
    QCoro::Task<bool> _stopStrayBotProcesses(QString botDir);
    QCoro::Task<> _recoverBotFolder();
    void raiseBotVersionChanges();

    QString backendUrl() const;
    QString botFolder() const;
    platform::FileOps &fileOps() const;
    Clock &clock() const;

    UpdateApi &m_api;
    StorageService &m_storage;
    BotProcessService &m_botProcess;
    UpdateServiceOptions m_options;
    LauncherUpdater m_launcher;
    BoolNotifier m_botSwapInProgress;
    IntNotifier m_botVersionChanges;
    std::shared_ptr<BotRun> m_inFlight;
    // Every change of the bot folder, recovery included, runs in its turn.
    SerialQueue m_botFolderQueue;
};

} // namespace bf
