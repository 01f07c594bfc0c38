/*
 * Waits for an update lock to lose its live holder by rereading the lock's "pid" file every 100 ms
 * until the time limit has passed.
 */
#include "launcher_update_helper.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace bf::platform {

namespace {
qint64 lockHolder(const QString &installFolder)
{
    QFile file(launcherUpdateLockPath(installFolder) + QStringLiteral("/pid"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const qint64 pid = file.readAll().trimmed().toLongLong(&ok);
    // 0 stands for no holder, whether the file is missing or holds no number; the caller treats
    // negative ids alike.
    return ok ? pid : 0;
}
} // namespace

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
