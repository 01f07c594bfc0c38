/*
 * Keeps the installed bot up to date: it asks the backend for a release, downloads and verifies
 * the artefact, and has a BotFolderUpdater put it into the bot folder. updateBotIfAvailable joins
 * simultaneous callers into one run; that run takes a turn in the folder queue, repairs an
 * interrupted update, checks for a release and installs it. The start-up repair waits in the same
 * queue, so it cannot touch the folder in the middle of an install. Obstacles met during an
 * install come back as BotUpdateFailed values, not as exceptions.
 */
#include "update_service.h"

#include "bot_artifact_kind.h"
#include "bot_release_manifest.h"
#include "bot_update_exception.h"
#include "release_version.h"
#include "sha256_file.h"
#include "update_console.h"
#include "update_leftovers.h"

#include "core/async/detached.h"
#include "core/async/off_thread.h"
#include "core/async/ready_signal.h"
#include "core/storage/storage_service.h"
#include "platform/path_text.h"
#include "platform/stray_bot_stop.h"
#include "services/bot/bot_process_service.h"
#include "services/web/backend_api.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace bf {

namespace fs = std::filesystem;
using platform::pathText;
using platform::toPath;

namespace {

const QString kBotProduct = QStringLiteral("bot");
const QString kNoVersion = QStringLiteral("0.0.0");
const QString kDeferredWhileDownloading = QStringLiteral("бот запущен во время загрузки — обновление отложено");
const QString kBotRunsFromFolder = QStringLiteral("bot.exe уже работает из папки бота — обновление отложено");

// Must match the name _installBot gives its download (prefix, version, ".download"), or downloads
// that were cut short would stay in the temporary folder.
const QStringList kBotLeftovers{QStringLiteral("quenvale_bot_*.download")};

// Before the launcher updater takes its copy: the defaults hold for both.
UpdateServiceOptions withDefaults(UpdateServiceOptions options)
{
    if (options.tempFolder.isEmpty())
        options.tempFolder = QDir::tempPath();
    return options;
}

} // namespace

// The outcome of one run, shared by the caller that started it and those that joined. Once `done`
// is set, either `value` or `error` is filled, so a waiter that finds no error may read the value.
struct UpdateService::BotRun {
    ReadySignal done;
    std::optional<BotUpdateResult> value;
    std::exception_ptr error;
};

// m_launcher is built from m_options, so m_options must stay declared before it in the class:
// members are initialised in declaration order.
UpdateService::UpdateService(UpdateApi &api, StorageService &storage, BotProcessService &botProcess,
                             UpdateServiceOptions options)
    : m_api(api), m_storage(storage), m_botProcess(botProcess), m_options(withDefaults(std::move(options))),
      m_launcher(api, storage, m_options)
{
}

UpdateService::~UpdateService() = default;

QString UpdateService::_launcherBotDir()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bot"));
}

QString UpdateService::botFolder() const { return m_options.botFolder ? m_options.botFolder() : _launcherBotDir(); }

QString UpdateService::backendUrl() const
{
    return m_options.backendUrl ? m_options.backendUrl() : m_storage.getBackendUrl();
}

platform::FileOps &UpdateService::fileOps() const
{
    return m_options.fileOps ? *m_options.fileOps : platform::systemFileOps();
}

Clock &UpdateService::clock() const { return m_options.clock ? *m_options.clock : systemClock(); }

// A folder callback that throws counts as no folder, so callers have one empty case to handle.
std::optional<QString> UpdateService::bundledBotDir() const
{
    try {
        const QString folder = botFolder();
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    } catch (...) {
    }
    return std::nullopt;
}

QCoro::Task<QString> UpdateService::installedBotVersion()
{
    const std::optional<QString> dir = bundledBotDir();
    if (!dir)
        co_return kNoVersion;
    try {
        const fs::path folder = toPath(*dir);
        // The program is looked at before version.txt: the text could name the newest release
        // although bot.exe itself is not usable, and no update would then be offered.
        if (detectBotArtifactKind(folder / "bot.exe") != BotArtifactKind::legacyExe) {
            updateConsole(QStringLiteral("[update] bot.exe не exe Windows — бот будет поставлен заново"));
            co_return kNoVersion;
        }
        QFile file(pathText(folder / "version.txt"));
        if (!file.exists() || !file.open(QIODevice::ReadOnly))
            co_return kNoVersion;
        const QString text = QString::fromUtf8(file.readAll()).trimmed();
        co_return text.isEmpty() ? kNoVersion : text;
    } catch (...) {
        co_return kNoVersion;
    }
}

bool UpdateService::botRunning() const { return m_botProcess.running(); }

QCoro::Task<std::optional<UpdateInfo>> UpdateService::checkBotUpdate(QString languageTag)
{
    if (!bundledBotDir())
        co_return std::nullopt;
    const QString installed = co_await installedBotVersion();
    const QString base = backendUrl();
    co_return co_await m_api.checkUpdate(base, installed, languageTag, kBotProduct);
}

QCoro::Task<BotUpdateResult> UpdateService::updateBotIfAvailable(QString languageTag, Progress onProgress)
{
    // The local pointer keeps the run alive for this waiter after the starting caller has reset
    // m_inFlight. Nothing is awaited between this read and the assignment below, so two callers on
    // one thread cannot both start a run.
    const std::shared_ptr<BotRun> running = m_inFlight;
    if (running) {
        co_await running->done.wait();
        if (running->error)
            std::rethrow_exception(running->error);
        const BotUpdateResult shared = *running->value;
        co_return shared;
    }
    const auto run = std::make_shared<BotRun>();
    m_inFlight = run;
    std::optional<BotUpdateResult> value;
    std::exception_ptr error;
    // An exception is held back here, since leaving now would skip done.set() and the callers that
    // joined would wait forever.
    try {
        value.emplace(co_await _updateBotIfAvailable(languageTag, onProgress));
    } catch (...) {
        error = std::current_exception();
    }
    if (value)
        if (const auto *failed = std::get_if<BotUpdateFailed>(&*value))
            updateConsole(QStringLiteral("[update] Бот не обновлён: ") + failed->message);
    // The outcome is stored and m_inFlight cleared before `done` is set. Woken callers then find
    // the result in place, and a call made from that moment on starts a new run instead of joining
    // a finished one.
    run->value = value;
    run->error = error;
    if (m_inFlight == run)
        m_inFlight.reset();
    run->done.set();
    if (error)
        std::rethrow_exception(error);
    co_return *value;
}

QCoro::Task<BotUpdateResult> UpdateService::_updateBotIfAvailable(QString languageTag, Progress onProgress)
{
    // The turn is held until this coroutine ends, so repair, check and install are one undisturbed
    // use of the folder. The private _recoverBotFolder is called because the public one would wait
    // for the turn already held here.
    SerialQueue::Turn turn = co_await m_botFolderQueue.wait();
    co_await _recoverBotFolder();
    const std::optional<QString> dir = bundledBotDir();
    if (!dir)
        co_return BotUpdateSkippedDev{};
    // Asked here to spare a needless download. _installBot asks again after the download, as the
    // bot can be started in the meantime.
    if (m_botProcess.running())
        co_return BotUpdateFailed{QStringLiteral("бот уже запущен — обновление отложено")};
    const QString installed = co_await installedBotVersion();
    const QString base = backendUrl();
    const std::optional<UpdateInfo> release = co_await m_api.checkUpdate(base, installed, languageTag, kBotProduct);
    if (!release)
        co_return BotUpToDate{};
    if (!isAllowedUpdateUrl(release->artifactUrl))
        co_return BotUpdateFailed{QStringLiteral("ссылка на обновление не https: ") + release->artifactUrl};
    updateConsole(QStringLiteral("[update] Бот: ") + installed + QStringLiteral(" → ") + release->version
                  + QStringLiteral(", качаю…"));
    BotUpdateResult result = co_await _installBot(*release, *dir, onProgress);
    co_return result;
}

QCoro::Task<BotUpdateResult> UpdateService::_installBot(UpdateInfo release, QString botDir, Progress onProgress)
{
    platform::FileOps &ops = fileOps();
    const fs::path download = toPath(m_options.tempFolder)
        / toPath(QStringLiteral("quenvale_bot_") + release.version + QStringLiteral(".download"));
    BotFolderUpdater updater(toPath(botDir), ops, clock(), m_options.updater);
    std::optional<BotUpdateResult> outcome;
    std::exception_ptr failed;
    try {
        // A file left there (or a link put there) is never written through.
        if (ops.exists(download))
            ops.removeEntry(download);
        const QString downloadPath = pathText(download);
        co_await m_api.download(onProgress, downloadPath, release.artifactUrl, release.sizeBytes);
        // Hashing runs on another thread so that a large artefact does not hold up this one; the
        // lambda has its own copy of the path.
        auto hash = [download] { return _sha256File(download); };
        const QString digest = co_await runOffThread(std::move(hash));
        // The kind comes from the file itself, as its ".download" name does not tell it. It picks
        // the route: a folderZip is prepared and swapped in, an exe goes through replaceBotExe.
        const BotArtifactKind kind = detectBotArtifactKind(download);
        if (digest != release.sha256.toLower()) {
            // The digest is judged before size and kind, so an artefact with wrong content gets
            // this message whatever else is wrong with it.
            outcome = BotUpdateFailed{QStringLiteral("sha256 mismatch")};
        } else if (release.sizeBytes >= 1 && QFileInfo(downloadPath).size() != release.sizeBytes) {
            outcome = BotUpdateFailed{QStringLiteral("размер артефакта не совпал с релизом")};
        } else if (kind == BotArtifactKind::unknown) {
            outcome = BotUpdateFailed{QStringLiteral("артефакт бота — не zip и не exe")};
        } else {
            // Unpacking comes before the flag and the running test, so the time in which the bot
            // has to stay stopped covers the swap and not this longer step.
            if (kind == BotArtifactKind::folderZip)
                co_await updater.prepare(download, release.version);
            // Raised before the running test and the awaits after it, so that a bot start that
            // heeds the flag cannot slip in between the test and the swap.
            m_botSwapInProgress.set(true);
            bool deferred = false;
            if (m_botProcess.running() || m_botProcess.starting()) {
                BotUpdateResult later = co_await _deferWhileRunning(updater, kDeferredWhileDownloading);
                outcome = std::move(later);
                deferred = true;
            } else {
                // m_botProcess knows just its own process. This looks for programs started from
                // the folder in another way; true means the folder's bot is at work and its files
                // must be left alone.
                const bool botRuns = co_await _stopStrayBotProcesses(botDir);
                if (botRuns) {
                    BotUpdateResult later = co_await _deferWhileRunning(updater, kBotRunsFromFolder);
                    outcome = std::move(later);
                    deferred = true;
                }
            }
            if (!deferred) {
                if (kind == BotArtifactKind::folderZip)
                    co_await updater.swapIn();
                else
                    co_await updater.replaceBotExe(download, release.version);
                updateConsole(QStringLiteral("[update] Бот обновлён до ") + release.version);
                raiseBotVersionChanges();
                outcome = BotUpdated{release.version};
            }
        }
    } catch (...) {
        // co_await is not allowed inside a catch block, so the exception is carried out and the
        // undo runs below. The other coroutines here use the same pattern.
        failed = std::current_exception();
    }
    if (failed) {
        // Set before the undo, so the first failure stays the answer; an undo that fails as well
        // adds a console line and nothing more.
        outcome = BotUpdateFailed{exceptionText(failed)};
        std::exception_ptr undoFailed;
        try {
            co_await updater.recoverInterrupted();
        } catch (...) {
            undoFailed = std::current_exception();
        }
        if (undoFailed)
            updateConsole(QStringLiteral("[update] папка бота не восстановлена: ") + exceptionText(undoFailed));
    }
    // Reached after success, deferral and failure alike, and after the undo, so the flag does not
    // drop while the folder is still being changed. By now each path has filled `outcome`.
    m_botSwapInProgress.set(false);
    removeQuietly(ops, download);
    co_return *outcome;
}

void UpdateService::raiseBotVersionChanges()
{
    // A listener's failure must not turn an installed update into a failed one.
    try {
        // The number is a plain counter: listeners learn that the version changed, and read the
        // version itself elsewhere.
        m_botVersionChanges.set(m_botVersionChanges.value() + 1);
    } catch (...) {
        updateConsole(QStringLiteral("[update] подписчик botVersionChanges упал: ") + currentExceptionText());
    }
}

// Throws away what prepare() unpacked. _installBot then deletes the download too, so a later run
// starts again from the beginning.
QCoro::Task<BotUpdateResult> UpdateService::_deferWhileRunning(BotFolderUpdater &updater, QString message)
{
    co_await updater.discardStaging();
    co_return BotUpdateFailed{message};
}

// A stop that throws is logged and answered with false, so the install goes on; if the swap then
// fails, _installBot undoes it and reports the failure.
QCoro::Task<bool> UpdateService::_stopStrayBotProcesses(QString botDir)
{
    const QString folder = QFileInfo(botDir).absoluteFilePath();
    std::exception_ptr failed;
    bool botRuns = false;
    try {
        if (m_options.strayStop) {
            QCoro::Task<bool> stop = m_options.strayStop(folder);
            botRuns = co_await std::move(stop);
        } else {
            QCoro::Task<bool> stop = platform::stopStrayBotProcesses(folder, m_options.strayStopLimit);
            botRuns = co_await std::move(stop);
        }
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed) {
        updateConsole(QStringLiteral("[update] процессы из папки бота не остановлены: ") + exceptionText(failed));
        co_return false;
    }
    co_return botRuns;
}

// Waits for its turn first, so a call made during an update run begins when that run has left the
// folder.
QCoro::Task<> UpdateService::recoverBotFolder()
{
    SerialQueue::Turn turn = co_await m_botFolderQueue.wait();
    co_await _recoverBotFolder();
}

QCoro::Task<> UpdateService::_recoverBotFolder()
{
    std::exception_ptr failed;
    try {
        // No download runs now: one left there is from a run that was cut short.
        removeLeftovers(fileOps(), m_options.tempFolder, kBotLeftovers);
        // Takes botFolder() and not bundledBotDir(), so that the repair is also tried when the
        // folder itself is missing.
        BotFolderUpdater updater(toPath(botFolder()), fileOps(), clock(), m_options.updater);
        const bool repaired = co_await updater.recoverInterrupted();
        if (repaired)
            updateConsole(QStringLiteral("[update] папка бота восстановлена после прерванного обновления"));
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed)
        updateConsole(QStringLiteral("[update] восстановить папку бота не удалось: ") + exceptionText(failed));
}

} // namespace bf
