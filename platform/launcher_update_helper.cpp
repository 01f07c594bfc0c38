/*
 * Starts the update helper, prepares its recovery run and tells from files on disk whether an
 * update is at work or was cut short. The lock folder and its "pid" file are the state shared with
 * the helper process; the journal beside the backup is the second sign. A detached start takes its
 * settings from the caller, while recovery derives them from the installation folder and the
 * helper's files.
 */
#include "launcher_update_helper.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <stdexcept>

namespace bf::platform {

namespace {
// Whether a live helper holds the lock that the "pid" file names.
bool lockHolderAlive(const QString &installFolder)
{
    QFile file(launcherUpdateLockPath(installFolder) + QStringLiteral("/pid"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    const qint64 pid = file.readAll().trimmed().toLongLong(&ok);
    // The file's modification time goes along with the id, since the system may give a dead
    // helper's id to a new process. A missing, unreadable or non-numeric file counts as no live
    // holder.
    return ok && pid > 0 && launcherUpdateLockHolderAlive(pid, file.fileTime(QFileDevice::FileModificationTime));
}
} // namespace

qint64 startLauncherUpdateHelper(const HelperEnvironment &environment)
{
    const QString program = launcherUpdateHelperProgram();
    if (program.isEmpty())
        throw std::runtime_error("помощник обновления не найден");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The caller's settings come last and so win over inherited variables of the same name.
    for (const auto &[name, value] : environment)
        env.insert(name, value);
    QProcess process;
    process.setProgram(program);
    process.setArguments(launcherUpdateHelperArguments());
    process.setProcessEnvironment(env);
    // The root, because a process's working folder cannot be renamed or removed on Windows while
    // it runs.
    process.setWorkingDirectory(QDir::rootPath());
    // The launcher exits at once: nothing of the helper may hang on its streams.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        throw std::runtime_error("помощник обновления не запущен: " + process.errorString().toStdString());
    // Done straight after the start, while the id still surely belongs to this helper; stopping it
    // later relies on this.
    holdLauncherUpdateHelper(pid);
    return pid;
}

HelperFiles launcherUpdateFilesUnder(const QString &folder)
{
    const QChar sep = QDir::separator();
    QString base = folder;
    // "/data//" becomes "/data". A bare "/" becomes empty, and the separator added next makes the
    // path start at the root again.
    while (base.endsWith(QLatin1Char('\\')) || base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QString root = base + sep + QStringLiteral("Quenvale") + sep;
    const QString updates = root + QStringLiteral("updates") + sep;
    return {updates + QStringLiteral("launcher-backup"),
            root + QStringLiteral("logs") + sep + QStringLiteral("launcher-update.log"),
            updates + QStringLiteral("launcher-update-result.json")};
}

QString launcherUpdateDataFolder()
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

// The suffix is added to the folder's name, so the journal lies beside the backup and not inside
// it.
QString launcherUpdateJournal(const HelperFiles &files) { return files.backupFolder + QStringLiteral(".journal"); }

bool launcherUpdateUnfinished(const QString &installFolder, const HelperFiles &files)
{
    // Either trace is enough, and a lock counts even when its holder is dead: this asks for
    // leftovers, not for a live helper.
    return QFileInfo::exists(launcherUpdateJournal(files)) || QFileInfo::exists(launcherUpdateLockPath(installFolder));
}

// Only configures `helper`; the caller starts it and can then read the recovery's exit code, which
// a detached start would not give.
void prepareLauncherUpdateRecovery(QProcess &helper, const QString &installFolder, const HelperFiles &files)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kHelperModeVariable, kHelperRecoverMode);
    env.insert(QStringLiteral("BF_UPD_INSTALL"), QDir::toNativeSeparators(installFolder));
    env.insert(QStringLiteral("BF_UPD_BACKUP"), QDir::toNativeSeparators(files.backupFolder));
    env.insert(QStringLiteral("BF_UPD_LOG"), QDir::toNativeSeparators(files.logFile));
    env.insert(QStringLiteral("BF_UPD_RESULT"), QDir::toNativeSeparators(files.resultFile));
    helper.setProgram(launcherUpdateHelperProgram());
    helper.setArguments(launcherUpdateHelperArguments());
    helper.setProcessEnvironment(env);
    helper.setStandardInputFile(QProcess::nullDevice());
    helper.setStandardOutputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
}

QString launcherUpdateLockPath(const QString &installFolder)
{
    return QDir(installFolder).filePath(QStringLiteral(".quenvale-update.lock"));
}

bool launcherUpdateLockHeld(const QString &installFolder) { return lockHolderAlive(installFolder); }

// The lock is tested before the deadline, so a limit of 0 still gives one real answer. With 250,
// the tests fall at about 0, 100, 200 and 300 ms, and the last one returns false if the helper
// still lives.
bool waitForLauncherUpdateLock(const QString &installFolder, int limitMs)
{
    QDeadlineTimer deadline(limitMs);
    for (;;) {
        // A lock without a live helper is what a killed helper left behind.
        if (!lockHolderAlive(installFolder))
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}

} // namespace bf::platform
