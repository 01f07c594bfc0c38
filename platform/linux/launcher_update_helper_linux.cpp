// Linux: the helper is the POSIX shell script carried as text, run by /bin/sh.
#include "platform/launcher_update_helper.h"

#include <QDir>
#include <QFile>

#include <signal.h>

#include <stdexcept>

namespace bf::platform {

extern const char kLauncherUpdateShellScript[];

QString launcherUpdateHelperProgram() { return QStringLiteral("/bin/sh"); }

QStringList launcherUpdateHelperArguments()
{
    // The last argument is the script's $0, which names it in the process list.
    return {QStringLiteral("-c"), QString::fromUtf8(kLauncherUpdateShellScript), QStringLiteral("quenvale-update")};
}

bool launcherUpdateHelperAlive(qint64 pid)
{
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (pid <= 0 || !cmdline.open(QIODevice::ReadOnly))
        return false;
    // The helper's $0 is its name: the last of its arguments.
    QByteArray args = cmdline.readAll();
    if (args.endsWith('\0'))
        args.chop(1);
    static const QByteArray name("\0quenvale-update", 16);
    return args.endsWith(name);
}

bool launcherUpdateLockHolderAlive(qint64 pid, const QDateTime &) { return launcherUpdateHelperAlive(pid); }

void holdLauncherUpdateHelper(qint64) {}

void stopLauncherUpdateHelper(qint64 pid)
{
    if (launcherUpdateHelperAlive(pid))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}

} // namespace bf::platform
