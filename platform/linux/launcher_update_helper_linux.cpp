// Linux: the helper is the POSIX shell script carried as text, run by /bin/sh.
#include "platform/launcher_update_helper.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <stdexcept>

namespace bf::platform {

extern const char kLauncherUpdateShellScript[];

QString launcherUpdateHelperProgram() { return QStringLiteral("/bin/sh"); }

QStringList launcherUpdateHelperArguments()
{
    // The last argument is the script's $0, which names it in the process list.
    return {QStringLiteral("-c"), QString::fromUtf8(kLauncherUpdateShellScript), QStringLiteral("quenvale-update")};
}

qint64 startLauncherUpdateHelper(const HelperEnvironment &environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : environment)
        env.insert(name, value);
    QProcess process;
    process.setProgram(launcherUpdateHelperProgram());
    process.setArguments(launcherUpdateHelperArguments());
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QDir::rootPath());
    // The launcher exits at once: nothing of the helper may hang on its pipes.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        throw std::runtime_error("помощник обновления не запущен: " + process.errorString().toStdString());
    return pid;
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

QString launcherUpdateLockPath(const QString &installFolder)
{
    return QDir(installFolder).filePath(QStringLiteral(".quenvale-update.lock"));
}

} // namespace bf::platform
