/*
 * Downloads a launcher release, checks its digest and contents, and starts a helper process that
 * installs it. applyLauncherUpdate stores a pending record before the helper starts, waits for its
 * start line in the log, and puts the old record back when none appears. On a later start
 * recoverLauncherInstall deals with an installation cut short, and previousLauncherUpdateVerdict
 * judges the last one from the record, the running version and the helper's result file. The
 * install lock tells whether a helper is still at work; both applyLauncherUpdate and
 * recoverLauncherInstall test it before they remove leftovers.
 */
#include "launcher_updater.h"

#include "bot_update_exception.h"
#include "sha256_file.h"
#include "update_console.h"
#include "update_leftovers.h"
#include "zip_reader.h"

#include "core/async/detached.h"
#include "core/async/off_thread.h"
#include "core/constants.h"
#include "core/storage/storage_service.h"
#include "platform/path_text.h"
#include "services/web/backend_api.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <QCoroProcess>

namespace bf {

namespace fs = std::filesystem;
using platform::pathText;
using platform::toPath;

namespace {

const QString kLauncherProduct = QStringLiteral("launcher");

// What a launcher update leaves in the temporary folder: the archive, the
// extraction folder and the helper's work folder.
const QStringList kLauncherLeftovers{QStringLiteral("quenvale_launcher_*.zip"),
                                     QStringLiteral("quenvale_launcher_extract-*"),
                                     QStringLiteral("quenvale_launcher_files-*"), QStringLiteral("quenvale-update.*")};

#ifdef Q_OS_WIN
// Windows treats "App.exe" and "app.EXE" as one file; elsewhere the archive must hold the name in
// its exact case.
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseSensitive;
#endif

// Records what an archive holds without writing anything.
class EntryCheck final : public ZipSink {
public:
    // One instance serves one archive, since the flag and the file list are never reset.
    explicit EntryCheck(QString exeName) : m_exeName(std::move(exeName)) {}

    // Folders are checked but not listed; the helper's list holds files only.
    void makeFolder(const QStringList &segments) override { check(segments); }
    void openFile(const QStringList &segments, qint64) override
    {
        check(segments);
        // Only a file at the archive's root counts: the same name inside a subfolder would not
        // replace the running executable.
        if (segments.size() == 1 && segments.first().compare(m_exeName, kFileNameCase) == 0)
            m_hasExe = true;
        m_files.append(segments.join(QLatin1Char('/')));
    }
    void write(const char *, qsizetype) override {}
    void closeFile() override {}
    bool hasExe() const { return m_hasExe; }
    const QStringList &files() const { return m_files; }

private:
    QString m_exeName;
    bool m_hasExe = false;
    QStringList m_files;

    // An entry without segments has no first name to test, so it is let through.
    static void check(const QStringList &segments)
    {
        if (segments.isEmpty())
            return;
        // Lower-cased on all platforms, unlike the executable's name. Only the first segment
        // matters: "Bot/x" is refused, "data/bot/x" passes. These folders belong to the bot's own
        // updater, which a launcher archive must not disturb.
        const QString top = segments.first().toLower();
        if (top == QLatin1String("bot") || top == QLatin1String("bot.staging") || top == QLatin1String("bot.backup"))
            throw BotUpdateException(QStringLiteral("архив лаунчера трогает папку бота: ")
                                     + segments.join(QLatin1Char('/')));
    }
};

} // namespace

platform::HelperEnvironment launcherUpdateEnvironment(const QString &backupFolder, const QString &exeName,
                                                      const QString &extractFolder, const QString &installFolder,
                                                      qint64 processId, const QString &logFile,
                                                      const QString &resultFile, const QString &version,
                                                      const QString &archive, const QString &sha256, QChar separator)
{
    // Applied to path values only; the process id, the executable's name, the version and the
    // digest go through as they are. With a backslash as separator "C:/Apps/x" becomes
    // "C:\Apps\x".
    const auto path = [separator](QString text) {
        if (separator != QLatin1Char('/'))
            text.replace(QLatin1Char('/'), separator);
        return text;
    };
    return {
        {QStringLiteral("BF_UPD_PID"), QString::number(processId)},
        {QStringLiteral("BF_UPD_ZIP"), path(archive)},
        {QStringLiteral("BF_UPD_EXTRACT"), path(extractFolder)},
        {QStringLiteral("BF_UPD_INSTALL"), path(installFolder)},
        {QStringLiteral("BF_UPD_EXE"), exeName},
        {QStringLiteral("BF_UPD_BACKUP"), path(backupFolder)},
        {QStringLiteral("BF_UPD_LOG"), path(logFile)},
        {QStringLiteral("BF_UPD_RESULT"), path(resultFile)},
        {QStringLiteral("BF_UPD_VERSION"), version},
        {QStringLiteral("BF_UPD_SHA256"), sha256.toLower()},
    };
}

// Reads the archive without writing to disk and returns its files in archive order. Throws when an
// entry touches the bot's folders or the executable is absent. It blocks, so applyLauncherUpdate
// calls it off the UI thread.
QStringList checkLauncherArchive(const fs::path &archive, const QString &exeName)
{
    EntryCheck sink(exeName);
    extractZip(archive, sink);
    // The helper restarts whatever executable stands in the folder: without a
    // new one the old launcher would run over the new libraries.
    if (!sink.hasExe())
        throw BotUpdateException(QStringLiteral("в архиве лаунчера нет ") + exeName);
    return sink.files();
}

// Options left unset get their defaults here: an unset function, an empty text, or a process id of
// 0 or less. The later code can then use these without testing them.
LauncherUpdater::LauncherUpdater(UpdateApi &api, StorageService &storage, LauncherUpdaterOptions options)
    : m_api(api), m_storage(storage), m_options(std::move(options))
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

// Asked anew on each call, so an address changed in storage applies to the next check.
QString LauncherUpdater::backendUrl() const
{
    return m_options.backendUrl ? m_options.backendUrl() : m_storage.getBackendUrl();
}

platform::FileOps &LauncherUpdater::fileOps() const
{
    return m_options.fileOps ? *m_options.fileOps : platform::systemFileOps();
}

Clock &LauncherUpdater::clock() const { return m_options.clock ? *m_options.clock : systemClock(); }

// The qualified name is needed, as this method hides the free function. Callers test the install
// lock first, since a working helper still needs these files.
void LauncherUpdater::removeLeftovers() const
{
    bf::removeLeftovers(fileOps(), m_options.tempFolder, kLauncherLeftovers);
}

QString LauncherUpdater::_localAppData() { return platform::launcherUpdateDataFolder(); }

// The attempt and the next start must get the same folder here; otherwise the journal, the backup
// and the result would be looked for in the wrong place.
LauncherUpdatePaths LauncherUpdater::launcherUpdatePaths() const
{
    const QString folder = m_options.localDataFolder ? m_options.localDataFolder() : _localAppData();
    return LauncherUpdatePaths::under(folder);
}

QCoro::Task<std::optional<UpdateInfo>> LauncherUpdater::checkLauncherUpdate(QString languageTag)
{
    // Held in a local, so the address lives in the coroutine's frame until the awaited check ends.
    const QString base = backendUrl();
    co_return co_await m_api.checkUpdate(base, m_options.runningVersion, languageTag, kLauncherProduct);
}

QCoro::Task<std::optional<UpdateInfo>> LauncherUpdater::checkLauncherUpdateOrThrow(QString languageTag)
{
    const QString base = backendUrl();
    co_return co_await m_api.checkUpdateOrThrow(base, m_options.runningVersion, languageTag, kLauncherProduct);
}

QCoro::Task<std::optional<PendingLauncherUpdate>> LauncherUpdater::pendingLauncherUpdate()
{
    const std::optional<Json> stored = co_await m_storage.getPendingLauncherUpdate();
    if (!stored)
        co_return std::nullopt;
    // A stored record without a valid version reads as no record; the current time stands in for a
    // bad start time.
    co_return PendingLauncherUpdate::fromJson(*stored, clock().now());
}

QCoro::Task<> LauncherUpdater::clearPendingLauncherUpdate() { co_await m_storage.clearPendingLauncherUpdate(); }

// Writes the whole record back, so the caller must pass the current one: its attempts and start
// time replace the stored ones.
QCoro::Task<> LauncherUpdater::markLauncherUpdateReported(PendingLauncherUpdate record)
{
    co_await m_storage.setPendingLauncherUpdate(record.markReported().toJson());
}

// Returns its argument unchanged, so a caller can postpone and pass on the release in one step. An
// empty optional clears the postponed release.
std::optional<UpdateInfo> LauncherUpdater::deferLauncherUpdate(std::optional<UpdateInfo> release)
{
    m_deferredLauncherUpdate.set(release);
    return release;
}

std::optional<LauncherUpdateReport> LauncherUpdater::readLauncherUpdateResult(const QString &version) const
{
    const QString path = launcherUpdatePaths().resultFile;
    QByteArray bytes;
    try {
        QFile file(path);
        // A missing file is ordinary, as when no helper has finished yet, so it leaves no console
        // line, unlike a failed read.
        if (!file.exists())
            return std::nullopt;
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        bytes = file.readAll();
        // readAll returns what it got before an error, so the state is tested to keep a cut-off
        // text from being parsed.
        if (file.error() != QFileDevice::NoError)
            throw std::runtime_error(file.errorString().toStdString());
    } catch (...) {
        updateConsole(QStringLiteral("[update] итог обновления лаунчера не прочитан: ") + currentExceptionText());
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
        updateConsole(QStringLiteral("[update] итог обновления лаунчера битый: ") + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
    std::optional<LauncherUpdateReport> report = LauncherUpdateReport::fromJson(value);
    // A result for another version was left by a different update and says nothing about this one.
    if (!report || report->version != version)
        return std::nullopt;
    return report;
}

QCoro::Task<PendingLauncherVerdict> LauncherUpdater::previousLauncherUpdateVerdict()
{
    const std::optional<PendingLauncherUpdate> record = co_await pendingLauncherUpdate();
    std::optional<LauncherUpdateReport> report;
    // The result is matched against the recorded version, so without a record the file is not read
    // and the verdict is `none`.
    if (record)
        report = readLauncherUpdateResult(record->version);
    co_return pendingLauncherVerdict(record, m_options.runningVersion, report);
}

// Undoes the record written for an attempt whose helper did not start, so that attempt is not
// counted: a count raised from 1 to 2 goes back to 1. Without an earlier record the new one is
// cleared.
QCoro::Task<> LauncherUpdater::restorePendingLauncherUpdate(std::optional<PendingLauncherUpdate> previous)
{
    if (previous)
        co_await m_storage.setPendingLauncherUpdate(previous->toJson());
    else
        co_await m_storage.clearPendingLauncherUpdate();
}

QCoro::Task<bool> LauncherUpdater::_waitHelperStarted(QString logFile, qint64 logSizeBefore)
{
    Clock &c = clock();
    // Monotonic time, so a change of the system clock neither cuts the wait short nor stretches
    // it.
    const qint64 deadline = c.monotonicMs() + m_options.helperStartLimit.count();
    const QByteArray mark = QByteArray(" ") + platform::kHelperStartedLine.toUtf8();
    for (;;) {
        // Opened anew in each round, so a log that the helper creates only later is found as well.
        QFile log(logFile);
        if (log.open(QIODevice::ReadOnly)) {
            // Skips what earlier helpers wrote, whose start lines must not count. A log now
            // shorter than before was replaced or cut, so it is read from its beginning.
            if (log.size() >= logSizeBefore)
                log.seek(logSizeBefore);
            if (log.readAll().contains(mark))
                co_return true;
        }
        // Tested after the read, so the log is looked at once even with a limit of zero, and once
        // more after the last pause.
        if (c.monotonicMs() >= deadline)
            co_return false;
        co_await c.sleep(Millis(50));
    }
}

// True only when old files were put back, so the running launcher has to restart. In the other
// cases, an installation in progress or a failed recovery among them, it returns false.
QCoro::Task<bool> LauncherUpdater::recoverLauncherInstall()
{
    const LauncherUpdatePaths paths = launcherUpdatePaths();
    const platform::HelperFiles files{paths.backupFolder, paths.logFile, paths.resultFile};
    const QString journal = platform::launcherUpdateJournal(files);
    const QString installFolder = QFileInfo(m_options.executablePath).absolutePath();
    // A helper at work finishes (or rolls back) by itself, and its files stay.
    if (!platform::waitForLauncherUpdateLock(installFolder, 0))
        co_return false;
    // Comes after the lock test, because a helper at work may still need its archive and
    // extraction folder.
    removeLeftovers();
    // A backup without a journal holds nothing to restore (the journal comes
    // before the first change and goes only after a complete copy). A dead
    // helper's lock is cleared by the recovery, which takes it over.
    if (!platform::launcherUpdateUnfinished(installFolder, files)) {
        removeQuietly(fileOps(), toPath(paths.backupFolder));
        co_return false;
    }
    QProcess helper;
    platform::prepareLauncherUpdateRecovery(helper, installFolder, files);
    helper.start();
    // The limit applies to the start and to the run separately, so the whole wait can take up to
    // twice as long.
    const int limit = int(m_options.recoveryLimit.count());
    const bool started = co_await qCoro(helper).waitForStarted(limit);
    bool finished = false;
    if (started)
        finished = co_await qCoro(helper).waitForFinished(limit);
    // Covers both a helper that did not start and one that ran out of time; the kill keeps the
    // latter from changing files after this method has given up.
    if (!finished) {
        helper.kill();
        updateConsole(QStringLiteral("[update] прерванное обновление лаунчера не откачено: ") + helper.errorString());
        co_return false;
    }
    // The exit code means something only after a normal exit, so a crash counts as neither
    // unchanged nor restored.
    const bool normal = helper.exitStatus() == QProcess::NormalExit;
    // A complete copy, or one cut short before it changed a file, leaves the
    // running files as they are: only restored files call for a restart. A
    // helper that took the lock meanwhile finishes by itself.
    if (normal
        && (helper.exitCode() == platform::kHelperRecoverBusyExit
            || (helper.exitCode() == platform::kHelperRecoverUnchangedExit && !QFileInfo::exists(journal)))) {
        updateConsole(QStringLiteral("[update] прерванное обновление лаунчера: откатывать нечего"));
        co_return false;
    }
    // The exit code alone is not enough: a journal still present marks the installation as
    // unfinished, so the copy must be kept.
    const bool restored = normal && helper.exitCode() == platform::kHelperRecoverRestoredExit
        && !QFileInfo::exists(journal);
    updateConsole(restored ? QStringLiteral("[update] прерванное обновление лаунчера откачено")
                           : QStringLiteral("[update] прерванное обновление лаунчера не откачено, копия сохранена"));
    co_return restored;
}

// True means only that the helper has started; whether the release was installed is judged at the
// next start. A failure inside the try block goes to the console and gives false instead of an
// exception.
QCoro::Task<bool> LauncherUpdater::applyLauncherUpdate(UpdateInfo release, Progress progress)
{
    // Tested before anything is removed, created or downloaded, so a refused link leaves the disk
    // and the pending record untouched.
    if (!isAllowedUpdateUrl(release.artifactUrl)) {
        updateConsole(QStringLiteral("[update] Лаунчер: ссылка не https — отмена"));
        co_return false;
    }
    platform::FileOps &ops = fileOps();
    fs::path archive;
    fs::path extract;
    fs::path fileList;
    // Decides who cleans up after a failure: this method while it is false, otherwise the helper.
    bool helperMayRun = false;
    std::exception_ptr failed;
    try {
        // What an earlier attempt left goes first, unless its helper still works.
        if (platform::waitForLauncherUpdateLock(QFileInfo(m_options.executablePath).absolutePath(), 0))
            removeLeftovers();
        // Each attempt has an archive and an extraction folder of its own,
        // created exclusively: nobody can plant a file or a link there first.
        QTemporaryFile archiveFile(
            QDir(m_options.tempFolder)
                .filePath(QStringLiteral("quenvale_launcher_") + release.version + QStringLiteral("-XXXXXX.zip")));
        // The object goes out of scope at the end of the try block, while the helper still needs
        // the file, so removal is done by hand.
        archiveFile.setAutoRemove(false);
        if (!archiveFile.open())
            throw std::runtime_error("не создан файл архива: " + archiveFile.errorString().toStdString());
        archive = toPath(archiveFile.fileName());
        // The empty file keeps the name reserved; the download then writes to it by path.
        archiveFile.close();
        QTemporaryDir extractDir(
            QDir(m_options.tempFolder).filePath(QStringLiteral("quenvale_launcher_extract-XXXXXX")));
        extractDir.setAutoRemove(false);
        if (!extractDir.isValid())
            throw std::runtime_error("не создана папка распаковки: " + extractDir.errorString().toStdString());
        extract = toPath(extractDir.path());

        const QString archivePath = pathText(archive);
        co_await m_api.download(progress, archivePath, release.artifactUrl);
        auto hash = [archive] { return _sha256File(archive); };
        const QString digest = co_await runOffThread(std::move(hash));
        // Comes before the entries are read, so an archive with a wrong digest is not opened as a
        // ZIP. The expected digest is lower-cased because the two are compared as text.
        if (digest != release.sha256.toLower()) {
            updateConsole(QStringLiteral("[update] Лаунчер: sha256 не сошёлся — отмена"));
            // This early return skips the cleanup at the end, so it removes its own files. The
            // file list does not exist yet.
            removeQuietly(ops, archive);
            removeQuietly(ops, extract);
            co_return false;
        }
        // The running executable gives both values: "/opt/app/run" yields the folder "/opt/app"
        // and the name "run".
        const QFileInfo exe(m_options.executablePath);
        const QString installFolder = exe.absolutePath();
        const QString exeName = exe.fileName();
        auto entries = [archive, exeName] { return checkLauncherArchive(archive, exeName); };
        const QStringList names = co_await runOffThread(std::move(entries));
        // What the helper's unzip extracts must be what this reader read.
        QTemporaryFile listFile(QDir(m_options.tempFolder).filePath(QStringLiteral("quenvale_launcher_files-XXXXXX")));
        listFile.setAutoRemove(false);
        if (!listFile.open())
            throw std::runtime_error("не создан список файлов: " + listFile.errorString().toStdString());
        fileList = toPath(listFile.fileName());
        // One name per line, and the last line ends with a newline too.
        const QByteArray listed = names.join(QLatin1Char('\n')).toUtf8() + '\n';
        // A buffered write can fail as late as the flush, so both are tested; a list cut short
        // would no longer match the archive.
        if (listFile.write(listed) != listed.size() || !listFile.flush())
            throw std::runtime_error("не записан список файлов: " + listFile.errorString().toStdString());
        listFile.close();

        const LauncherUpdatePaths paths = launcherUpdatePaths();
        for (const QString &file : {paths.logFile, paths.resultFile})
            if (!QDir().mkpath(QFileInfo(file).absolutePath()))
                throw std::runtime_error("не создана папка " + QFileInfo(file).absolutePath().toStdString());
        // A retry has the same version as the attempt before it, so readLauncherUpdateResult would
        // take an old result for the new one.
        if (ops.exists(toPath(paths.resultFile)))
            ops.removeEntry(toPath(paths.resultFile));

        // Read before the new record overwrites it, as both the attempt count and the way back
        // after a failed start need it.
        const std::optional<PendingLauncherUpdate> previous = co_await pendingLauncherUpdate();
        PendingLauncherUpdate record;
        record.version = release.version;
        record.startedAt = clock().now().toUTC();
        record.attempts = nextLauncherUpdateAttempt(previous, release.version);
        record.reported = false;
        // Stored before the helper starts, so the next start finds the record even if this process
        // ends right afterwards.
        co_await m_storage.setPendingLauncherUpdate(record.toJson());

        platform::HelperEnvironment environment =
            launcherUpdateEnvironment(paths.backupFolder, exeName, pathText(extract), installFolder,
                                      m_options.processId, paths.logFile, paths.resultFile, release.version,
                                      archivePath, release.sha256);
        // Appended here, since launcherUpdateEnvironment has no parameter for the file list.
        environment.append({QStringLiteral("BF_UPD_FILES"), QDir::toNativeSeparators(pathText(fileList))});
        // Taken before the start, so that only lines added from now on count as the helper's mark.
        // A missing log has size 0.
        const qint64 logSize = QFileInfo(paths.logFile).size();
        // The exception is carried out of the handler because co_await is not allowed inside a
        // catch block, and the record must be restored with one.
        std::exception_ptr startFailed;
        qint64 helperPid = 0;
        try {
            // Set before the call and taken back only if the call throws. After a start that
            // returned normally the files stay, even when the helper is stopped for lack of a
            // mark.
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
        // A throw and a missing mark meet here: the old record comes back first, then the outer
        // catch takes the error for the console.
        if (startFailed) {
            co_await restorePendingLauncherUpdate(previous);
            std::rethrow_exception(startFailed);
        }
        co_return true;
    } catch (...) {
        failed = std::current_exception();
    }
    // Only the catch block leads here; success and a wrong digest have already returned.
    updateConsole(QStringLiteral("[update] Лаунчер: обновление сорвалось: ") + exceptionText(failed));
    // Files a helper may still be reading stay; the helper removes them.
    if (!helperMayRun) {
        removeQuietly(ops, archive);
        removeQuietly(ops, extract);
        removeQuietly(ops, fileList);
    }
    co_return false;
}

} // namespace bf
