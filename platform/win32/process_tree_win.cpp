// Windows: the tree kill is taskkill started by its System32 path, never found
// through the search path.
#include "platform/process_tree.h"
#include "platform/win32/system_program.h"

#include <QCoroProcess>

namespace bf::platform {

void prepareProcessTree(QProcess &) {}

QCoro::Task<bool> killProcessTree(qint64 pid)
{
    const QString taskkill = QString::fromStdWString(win32::taskkillPath());
    if (taskkill.isEmpty() || pid <= 0)
        co_return false;
    QProcess kill;
    kill.setProgram(taskkill);
    kill.setArguments({QStringLiteral("/F"), QStringLiteral("/T"), QStringLiteral("/PID"), QString::number(pid)});
    kill.setStandardOutputFile(QProcess::nullDevice());
    kill.setStandardErrorFile(QProcess::nullDevice());
    kill.start(QIODevice::ReadOnly);
    if (!co_await qCoro(kill).waitForStarted())
        co_return false;
    // No time limit of our own: taskkill ends once the tree is gone.
    co_await qCoro(kill).waitForFinished(-1);
    co_return true;
}

int reportedExitCode(int exitCode, QProcess::ExitStatus) { return exitCode; }

} // namespace bf::platform
