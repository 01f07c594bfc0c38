#include "launcher_update_helper.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <stdexcept>

namespace bf::platform {

namespace {
qint64 lockHolder(const QString &installFolder)
{
    QFile file(launcherUpdateLockPath(installFolder) + QStringLiteral("/pid"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const qint64 pid = file.readAll().trimmed().toLongLong(&ok);
    return ok ? pid : 0;
}
} // namespace

qint64 startLauncherUpdateHelper(const HelperEnvironment &environment)
{
    const QString program = launcherUpdateHelperProgram();
    if (program.isEmpty())
        throw std::runtime_error("помощник обновления не найден");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : environment)
        env.insert(name, value);
    QProcess process;
    process.setProgram(program);
    process.setArguments(launcherUpdateHelperArguments());
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QDir::rootPath());
    // The launcher exits at once: nothing of the helper may hang on its streams.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        throw std::runtime_error("помощник обновления не запущен: " + process.errorString().toStdString());
    return pid;
}

QString launcherUpdateLockPath(const QString &installFolder)
{
    return QDir(installFolder).filePath(QStringLiteral(".quenvale-update.lock"));
}

bool launcherUpdateLockHeld(const QString &installFolder)
{
    const qint64 pid = lockHolder(installFolder);
    return pid > 0 && launcherUpdateHelperAlive(pid);
}

bool waitForLauncherUpdateLock(const QString &installFolder, int limitMs)
{
    QDeadlineTimer deadline(limitMs);
    for (;;) {
        const qint64 pid = lockHolder(installFolder);
        // A lock without a live helper is what a killed helper left behind.
        if (pid <= 0 || !launcherUpdateHelperAlive(pid))
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}

} // namespace bf::platform
