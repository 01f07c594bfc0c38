#include "update_service.h"

#include "bot_artifact_kind.h"
#include "bot_release_manifest.h"
#include "bot_update_exception.h"
#include "release_version.h"
#include "sha256_file.h"
#include "zip_reader.h"

#include "core/async/detached.h"
#include "core/async/off_thread.h"
#include "core/async/ready_signal.h"
#include "core/constants.h"
#include "core/log.h"
#include "core/storage/storage_service.h"
#include "platform/stray_bot_stop.h"
#include "services/bot/bot_process_service.h"
#include "services/web/backend_api.h"

#include <QCoreApplication>
#include <QProcess>

#include <QCoroProcess>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace bf {

namespace fs = std::filesystem;

namespace {

const QString kBotProduct = QStringLiteral("bot");
const QString kLauncherProduct = QStringLiteral("launcher");
const QString kNoVersion = QStringLiteral("0.0.0");
const QString kDeferredWhileDownloading = QStringLiteral("бот запущен во время загрузки — обновление отложено");
const QString kBotRunsFromFolder = QStringLiteral("bot.exe уже работает из папки бота — обновление отложено");

void console(const QString &line) { qCWarning(lcUpdate).noquote() << line; }

void removeQuietly(platform::FileOps &ops, const fs::path &path)
{
    try {
        if (!path.empty() && ops.exists(path))
            ops.removeTree(path);
    } catch (...) {
    }
}

// What a launcher update leaves in the temporary folder: the archive, the
// extraction folder and the helper's work folder.
const QStringList kLauncherLeftovers{QStringLiteral("quenvale_launcher_*.zip"),
                                     QStringLiteral("quenvale_launcher_extract-*"),
                                     QStringLiteral("quenvale-update.*")};
const QStringList kBotLeftovers{QStringLiteral("quenvale_bot_*.download")};

// Records what an archive holds without writing anything.
class EntryCheck final : public ZipSink {
public:
    void makeFolder(const QStringList &segments) override { check(segments); }
    void openFile(const QStringList &segments, qint64) override { check(segments); }
    void write(const char *, qsizetype) override {}
    void closeFile() override {}

private:
    static void check(const QStringList &segments)
    {
        if (segments.isEmpty())
            return;
        const QString top = segments.first().toLower();
        if (top == QLatin1String("bot") || top == QLatin1String("bot.staging") || top == QLatin1String("bot.backup"))
            throw BotUpdateException(QStringLiteral("архив лаунчера трогает папку бота: ") + segments.join(QLatin1Char('/')));
    }
};

} // namespace

platform::HelperEnvironment launcherUpdateEnvironment(const QString &backupFolder, const QString &exeName,
                                                      const QString &extractFolder, const QString &installFolder,
                                                      qint64 processId, const QString &logFile,
                                                      const QString &resultFile, const QString &version,
                                                      const QString &archive, const QString &sha256)
{
    return {
        {QStringLiteral("BF_UPD_PID"), QString::number(processId)},
        {QStringLiteral("BF_UPD_ZIP"), archive},
        {QStringLiteral("BF_UPD_EXTRACT"), extractFolder},
        {QStringLiteral("BF_UPD_INSTALL"), installFolder},
        {QStringLiteral("BF_UPD_EXE"), exeName},
        {QStringLiteral("BF_UPD_BACKUP"), backupFolder},
        {QStringLiteral("BF_UPD_LOG"), logFile},
        {QStringLiteral("BF_UPD_RESULT"), resultFile},
        {QStringLiteral("BF_UPD_VERSION"), version},
        {QStringLiteral("BF_UPD_SHA256"), sha256.toLower()},
    };
}

void checkLauncherArchive(const fs::path &archive)
{
    EntryCheck sink;
    extractZip(archive, sink);
}

struct UpdateService::BotRun {
    ReadySignal done;
    std::optional<BotUpdateResult> value;
    std::exception_ptr error;
};

UpdateService::UpdateService(UpdateApi &api, StorageService &storage, BotProcessService &botProcess,
                             UpdateServiceOptions options)
    : m_api(api), m_storage(storage), m_botProcess(botProcess), m_options(std::move(options))
{
    if (!m_options.helperStart)
        m_options.helperStart = platform::startLauncherUpdateHelper;
    if (!m_options.helperStop)
        m_options.helperStop = platform::stopLauncherUpdateHelper;
    if (m_options.tempFolder.isEmpty())
        m_options.tempFolder = QDir::tempPath();
    if (m_options.executablePath.isEmpty())
        m_options.executablePath = QCoreApplication::applicationFilePath();
    if (m_options.processId <= 0)
        m_options.processId = QCoreApplication::applicationPid();
    if (m_options.runningVersion.isEmpty())
        m_options.runningVersion = launcherVersion;
}

UpdateService::~UpdateService() = default;

QString UpdateService::_launcherBotDir()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bot"));
}

QString UpdateService::_localAppData()
{
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    if (!local.isEmpty())
        return local;
#ifdef Q_OS_WIN
    return QDir::tempPath();
#else
    // The per-user data folder: a shared temporary folder is open to others.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QDir::tempPath() : data;
#endif
}

QString UpdateService::botFolder() const
{
    return m_options.botFolder ? m_options.botFolder() : _launcherBotDir();
}

QString UpdateService::backendUrl() const
{
    return m_options.backendUrl ? m_options.backendUrl() : m_storage.getBackendUrl();
}

platform::FileOps &UpdateService::fileOps() const
{
    return m_options.fileOps ? *m_options.fileOps : platform::systemFileOps();
}

Clock &UpdateService::clock() const { return m_options.clock ? *m_options.clock : systemClock(); }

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
        if (detectBotArtifactKind(folder / "bot.exe") != BotArtifactKind::legacyExe) {
            console(QStringLiteral("[update] bot.exe не exe Windows — бот будет поставлен заново"));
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

void UpdateService::removeLeftovers(const QStringList &nameFilters) const
{
    const QDir folder(m_options.tempFolder);
    platform::FileOps &ops = fileOps();
    for (const QString &name :
         folder.entryList(nameFilters, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        removeQuietly(ops, toPath(folder.filePath(name)));
}

QCoro::Task<BotUpdateResult> UpdateService::updateBotIfAvailable(QString languageTag, Progress onProgress)
{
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
    try {
        value.emplace(co_await _updateBotIfAvailable(languageTag, onProgress));
    } catch (...) {
        error = std::current_exception();
    }
    if (value)
        if (const auto *failed = std::get_if<BotUpdateFailed>(&*value))
            console(QStringLiteral("[update] Бот не обновлён: ") + failed->message);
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
    SerialQueue::Turn turn = co_await m_botFolderQueue.wait();
    co_await _recoverBotFolder();
    const std::optional<QString> dir = bundledBotDir();
    if (!dir)
        co_return BotUpdateSkippedDev{};
    if (m_botProcess.running())
        co_return BotUpdateFailed{QStringLiteral("бот уже запущен — обновление отложено")};
    const QString installed = co_await installedBotVersion();
    const QString base = backendUrl();
    const std::optional<UpdateInfo> release = co_await m_api.checkUpdate(base, installed, languageTag, kBotProduct);
    if (!release)
        co_return BotUpToDate{};
    if (!isAllowedUpdateUrl(release->artifactUrl))
        co_return BotUpdateFailed{QStringLiteral("ссылка на обновление не https: ") + release->artifactUrl};
    console(QStringLiteral("[update] Бот: ") + installed + QStringLiteral(" → ") + release->version
            + QStringLiteral(", качаю…"));
    BotUpdateResult result = co_await _installBot(*release, *dir, onProgress);
    co_return result;
}

QCoro::Task<BotUpdateResult> UpdateService::_installBot(UpdateInfo release, QString botDir, Progress onProgress)
{
    platform::FileOps &ops = fileOps();
    const fs::path download =
        toPath(m_options.tempFolder) / toPath(QStringLiteral("quenvale_bot_") + release.version + QStringLiteral(".download"));
    BotFolderUpdater updater(toPath(botDir), ops, clock(), m_options.updater);
    std::optional<BotUpdateResult> outcome;
    std::exception_ptr failed;
    try {
        // A file left there (or a link put there) is never written through.
        if (ops.exists(download))
            ops.removeEntry(download);
        const QString downloadPath = pathText(download);
        co_await m_api.download(onProgress, downloadPath, release.artifactUrl, release.sizeBytes);
        auto hash = [download] { return _sha256File(download); };
        const QString digest = co_await runOffThread(std::move(hash));
        const BotArtifactKind kind = detectBotArtifactKind(download);
        if (digest != release.sha256.toLower()) {
            outcome = BotUpdateFailed{QStringLiteral("sha256 mismatch")};
        } else if (release.sizeBytes >= 1 && QFileInfo(downloadPath).size() != release.sizeBytes) {
            outcome = BotUpdateFailed{QStringLiteral("размер артефакта не совпал с релизом")};
        } else if (kind == BotArtifactKind::unknown) {
            outcome = BotUpdateFailed{QStringLiteral("артефакт бота — не zip и не exe")};
        } else {
            if (kind == BotArtifactKind::folderZip)
                co_await updater.prepare(download, release.version);
            m_botSwapInProgress.set(true);
            bool deferred = false;
            if (m_botProcess.running() || m_botProcess.starting()) {
                BotUpdateResult later = co_await _deferWhileRunning(updater, kDeferredWhileDownloading);
                outcome = std::move(later);
                deferred = true;
            } else {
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
                console(QStringLiteral("[update] Бот обновлён до ") + release.version);
                raiseBotVersionChanges();
                outcome = BotUpdated{release.version};
            }
        }
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed) {
        outcome = BotUpdateFailed{exceptionText(failed)};
        std::exception_ptr undoFailed;
        try {
            co_await updater.recoverInterrupted();
        } catch (...) {
            undoFailed = std::current_exception();
        }
        if (undoFailed)
            console(QStringLiteral("[update] папка бота не восстановлена: ") + exceptionText(undoFailed));
    }
    m_botSwapInProgress.set(false);
    removeQuietly(ops, download);
    co_return *outcome;
}

void UpdateService::raiseBotVersionChanges()
{
    // A listener's failure must not turn an installed update into a failed one.
    try {
        m_botVersionChanges.set(m_botVersionChanges.value() + 1);
    } catch (...) {
        console(QStringLiteral("[update] подписчик botVersionChanges упал: ") + currentExceptionText());
    }
}

QCoro::Task<BotUpdateResult> UpdateService::_deferWhileRunning(BotFolderUpdater &updater, QString message)
{
    co_await updater.discardStaging();
    co_return BotUpdateFailed{message};
}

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
        console(QStringLiteral("[update] процессы из папки бота не остановлены: ") + exceptionText(failed));
        co_return false;
    }
    co_return botRuns;
}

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
        removeLeftovers(kBotLeftovers);
        BotFolderUpdater updater(toPath(botFolder()), fileOps(), clock(), m_options.updater);
        const bool repaired = co_await updater.recoverInterrupted();
        if (repaired)
            console(QStringLiteral("[update] папка бота восстановлена после прерванного обновления"));
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed)
        console(QStringLiteral("[update] восстановить папку бота не удалось: ") + exceptionText(failed));
}

// ---------------------------------------------------------------- launcher

LauncherUpdatePaths UpdateService::launcherUpdatePaths() const
{
    const QString folder = m_options.localDataFolder ? m_options.localDataFolder() : _localAppData();
    return LauncherUpdatePaths::under(folder);
}

QCoro::Task<std::optional<UpdateInfo>> UpdateService::checkLauncherUpdate(QString languageTag)
{
    const QString base = backendUrl();
    co_return co_await m_api.checkUpdate(base, m_options.runningVersion, languageTag, kLauncherProduct);
}

QCoro::Task<std::optional<UpdateInfo>> UpdateService::checkLauncherUpdateOrThrow(QString languageTag)
{
    const QString base = backendUrl();
    co_return co_await m_api.checkUpdateOrThrow(base, m_options.runningVersion, languageTag, kLauncherProduct);
}

QCoro::Task<std::optional<PendingLauncherUpdate>> UpdateService::pendingLauncherUpdate()
{
    const std::optional<Json> stored = co_await m_storage.getPendingLauncherUpdate();
    if (!stored)
        co_return std::nullopt;
    co_return PendingLauncherUpdate::fromJson(*stored, clock().now());
}

QCoro::Task<> UpdateService::clearPendingLauncherUpdate() { co_await m_storage.clearPendingLauncherUpdate(); }

QCoro::Task<> UpdateService::markLauncherUpdateReported(PendingLauncherUpdate record)
{
    co_await m_storage.setPendingLauncherUpdate(record.markReported().toJson());
}

std::optional<UpdateInfo> UpdateService::deferLauncherUpdate(std::optional<UpdateInfo> release)
{
    m_deferredLauncherUpdate.set(release);
    return release;
}

std::optional<LauncherUpdateReport> UpdateService::readLauncherUpdateResult(const QString &version) const
{
    const QString path = launcherUpdatePaths().resultFile;
    QByteArray bytes;
    try {
        QFile file(path);
        if (!file.exists())
            return std::nullopt;
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw std::runtime_error(file.errorString().toStdString());
    } catch (...) {
        console(QStringLiteral("[update] итог обновления лаунчера не прочитан: ") + currentExceptionText());
        return std::nullopt;
    }
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    Json value;
    try {
        if (!jsonDepthWithinLimit(bytes))
            throw std::runtime_error("nesting too deep");
        value = Json::parse(text.toStdString());
    } catch (const std::exception &error) {
        console(QStringLiteral("[update] итог обновления лаунчера битый: ") + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
    std::optional<LauncherUpdateReport> report = LauncherUpdateReport::fromJson(value);
    if (!report || report->version != version)
        return std::nullopt;
    return report;
}

QCoro::Task<PendingLauncherVerdict> UpdateService::previousLauncherUpdateVerdict()
{
    const std::optional<PendingLauncherUpdate> record = co_await pendingLauncherUpdate();
    std::optional<LauncherUpdateReport> report;
    if (record)
        report = readLauncherUpdateResult(record->version);
    co_return pendingLauncherVerdict(record, m_options.runningVersion, report);
}

QCoro::Task<> UpdateService::restorePendingLauncherUpdate(std::optional<PendingLauncherUpdate> previous)
{
    if (previous)
        co_await m_storage.setPendingLauncherUpdate(previous->toJson());
    else
        co_await m_storage.clearPendingLauncherUpdate();
}

QCoro::Task<bool> UpdateService::_waitHelperStarted(QString logFile, qint64 logSizeBefore)
{
    Clock &c = clock();
    const qint64 deadline = c.monotonicMs() + m_options.helperStartLimit.count();
    const QByteArray mark = QByteArray(" ") + platform::kHelperStartedLine.toUtf8();
    for (;;) {
        QFile log(logFile);
        if (log.open(QIODevice::ReadOnly)) {
            if (log.size() >= logSizeBefore)
                log.seek(logSizeBefore);
            if (log.readAll().contains(mark))
                co_return true;
        }
        if (c.monotonicMs() >= deadline)
            co_return false;
        co_await c.sleep(Millis(50));
    }
}

QCoro::Task<bool> UpdateService::recoverLauncherInstall()
{
    const LauncherUpdatePaths paths = launcherUpdatePaths();
    const QString journal = paths.backupFolder + QStringLiteral(".journal");
    const QString installFolder = QFileInfo(m_options.executablePath).absolutePath();
    // A helper at work finishes (or rolls back) by itself, and its files stay.
    if (!platform::waitForLauncherUpdateLock(installFolder, 0))
        co_return false;
    removeLeftovers(kLauncherLeftovers);
    if (!QFileInfo::exists(journal))
        co_return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(platform::kHelperModeVariable, platform::kHelperRecoverMode);
    env.insert(QStringLiteral("BF_UPD_INSTALL"), installFolder);
    env.insert(QStringLiteral("BF_UPD_BACKUP"), paths.backupFolder);
    env.insert(QStringLiteral("BF_UPD_LOG"), paths.logFile);
    env.insert(QStringLiteral("BF_UPD_RESULT"), paths.resultFile);
    QProcess helper;
    helper.setProgram(platform::launcherUpdateHelperProgram());
    helper.setArguments(platform::launcherUpdateHelperArguments());
    helper.setProcessEnvironment(env);
    helper.setStandardInputFile(QProcess::nullDevice());
    helper.setStandardOutputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    helper.start();
    const int limit = int(m_options.recoveryLimit.count());
    const bool started = co_await qCoro(helper).waitForStarted(limit);
    bool finished = false;
    if (started)
        finished = co_await qCoro(helper).waitForFinished(limit);
    if (!finished) {
        helper.kill();
        console(QStringLiteral("[update] прерванное обновление лаунчера не откачено: ") + helper.errorString());
        co_return false;
    }
    const bool repaired = helper.exitStatus() == QProcess::NormalExit && helper.exitCode() == 0
                          && !QFileInfo::exists(journal);
    console(repaired ? QStringLiteral("[update] прерванное обновление лаунчера откачено")
                     : QStringLiteral("[update] прерванное обновление лаунчера не откачено, копия сохранена"));
    co_return repaired;
}

QCoro::Task<bool> UpdateService::applyLauncherUpdate(UpdateInfo release, Progress progress)
{
    if (!isAllowedUpdateUrl(release.artifactUrl)) {
        console(QStringLiteral("[update] Лаунчер: ссылка не https — отмена"));
        co_return false;
    }
    platform::FileOps &ops = fileOps();
    fs::path archive;
    fs::path extract;
    bool helperMayRun = false;
    std::exception_ptr failed;
    try {
        // What an earlier attempt left goes first, unless its helper still works.
        if (platform::waitForLauncherUpdateLock(QFileInfo(m_options.executablePath).absolutePath(), 0))
            removeLeftovers(kLauncherLeftovers);
        // Each attempt has an archive and an extraction folder of its own,
        // created exclusively: nobody can plant a file or a link there first.
        QTemporaryFile archiveFile(QDir(m_options.tempFolder).filePath(QStringLiteral("quenvale_launcher_")
                                                                       + release.version + QStringLiteral("-XXXXXX.zip")));
        archiveFile.setAutoRemove(false);
        if (!archiveFile.open())
            throw std::runtime_error("не создан файл архива: " + archiveFile.errorString().toStdString());
        archive = toPath(archiveFile.fileName());
        archiveFile.close();
        QTemporaryDir extractDir(QDir(m_options.tempFolder).filePath(QStringLiteral("quenvale_launcher_extract-XXXXXX")));
        extractDir.setAutoRemove(false);
        if (!extractDir.isValid())
            throw std::runtime_error("не создана папка распаковки: " + extractDir.errorString().toStdString());
        extract = toPath(extractDir.path());

        const QString archivePath = pathText(archive);
        co_await m_api.download(progress, archivePath, release.artifactUrl);
        auto hash = [archive] { return _sha256File(archive); };
        const QString digest = co_await runOffThread(std::move(hash));
        if (digest != release.sha256.toLower()) {
            console(QStringLiteral("[update] Лаунчер: sha256 не сошёлся — отмена"));
            removeQuietly(ops, archive);
            removeQuietly(ops, extract);
            co_return false;
        }
        auto entries = [archive] { checkLauncherArchive(archive); };
        co_await runOffThread(std::move(entries));

        const QFileInfo exe(m_options.executablePath);
        const QString installFolder = exe.absolutePath();
        const QString exeName = exe.fileName();
        const LauncherUpdatePaths paths = launcherUpdatePaths();
        for (const QString &file : {paths.logFile, paths.resultFile})
            if (!QDir().mkpath(QFileInfo(file).absolutePath()))
                throw std::runtime_error("не создана папка " + QFileInfo(file).absolutePath().toStdString());
        if (ops.exists(toPath(paths.resultFile)))
            ops.removeEntry(toPath(paths.resultFile));

        const std::optional<PendingLauncherUpdate> previous = co_await pendingLauncherUpdate();
        PendingLauncherUpdate record;
        record.version = release.version;
        record.startedAt = clock().now().toUTC();
        record.attempts = nextLauncherUpdateAttempt(previous, release.version);
        record.reported = false;
        co_await m_storage.setPendingLauncherUpdate(record.toJson());

        const platform::HelperEnvironment environment = launcherUpdateEnvironment(
            paths.backupFolder, exeName, pathText(extract), installFolder, m_options.processId, paths.logFile,
            paths.resultFile, release.version, archivePath, release.sha256);
        const qint64 logSize = QFileInfo(paths.logFile).size();
        std::exception_ptr startFailed;
        qint64 helperPid = 0;
        try {
            helperMayRun = true;
            helperPid = m_options.helperStart(environment);
        } catch (...) {
            helperMayRun = false;
            startFailed = std::current_exception();
        }
        bool started = false;
        if (!startFailed) {
            started = co_await _waitHelperStarted(paths.logFile, logSize);
            if (!started) {
                // A helper that goes on later would install under a running launcher.
                m_options.helperStop(helperPid);
                startFailed = std::make_exception_ptr(std::runtime_error("помощник не отметился о запуске"));
            }
        }
        if (startFailed) {
            co_await restorePendingLauncherUpdate(previous);
            std::rethrow_exception(startFailed);
        }
        co_return true;
    } catch (...) {
        failed = std::current_exception();
    }
    console(QStringLiteral("[update] Лаунчер: обновление сорвалось: ") + exceptionText(failed));
    // Files a helper may still be reading stay; the helper removes them.
    if (!helperMayRun) {
        removeQuietly(ops, archive);
        removeQuietly(ops, extract);
    }
    co_return false;
}

} // namespace bf
