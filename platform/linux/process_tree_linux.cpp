// Linux: the bot runs under a keeper of its own (platform/linux/keeper), its
// parent and the reaper of its tree, which ends the tree whenever the bot or
// the launcher ends. Without the keeper the bot leads a group of its own, which
// is what its stop kills, and gets SIGKILL when the launcher ends.
#include "platform/linux/keeper_link.h"
#include "platform/process_tree.h"

#include <QPointer>

#include <QCoroSignal>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace bf::platform {

namespace {

void prepareGroupOnly(QProcess &process)
{
    const pid_t launcher = ::getpid();
    // Runs in the child between fork and exec: only async-signal-safe calls.
    process.setChildProcessModifier([launcher] {
        ::setpgid(0, 0);
        // Sent when the thread that forked this child ends; the launcher's
        // UI thread, which starts the bot, lives as long as the launcher.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The launcher ended before the request took hold.
        if (::getppid() != launcher)
            ::_exit(127);
    });
}

} // namespace

void prepareProcessTree(QProcess &process)
{
    const QString keeper = keeperProgram();
    KeeperLink *link = keeper.isEmpty() ? nullptr : KeeperLink::create(&process);
    if (!link) {
        prepareGroupOnly(process);
        return;
    }
    process.setArguments(link->linkArguments() + QStringList{QStringLiteral("--")} + QStringList{process.program()}
                         + process.arguments());
    process.setProgram(keeper);
    const int keeperEnd = link->keeperEnd();
    // Runs in the child between fork and exec: the keeper's end alone is
    // inherited, where the launcher's copy stays closed on exec.
    process.setChildProcessModifier([keeperEnd] { ::fcntl(keeperEnd, F_SETFD, 0); });
    QPointer<KeeperLink> guard(link);
    auto started = [guard] {
        if (guard)
            guard->keeperStarted();
    };
    QObject::connect(&process, &QProcess::started, link, started);
    QObject::connect(&process, &QProcess::errorOccurred, link, [guard, started](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            started();
            if (guard)
                guard->endTree();
        }
    });
}

QCoro::Task<StartedProgram> startedProgram(QProcess *process)
{
    QPointer<QProcess> alive(process);
    if (!process)
        co_return StartedProgram{0, QStringLiteral("process start failed")};
    QPointer<KeeperLink> link = process->findChild<KeeperLink *>(QString(), Qt::FindDirectChildrenOnly);
    if (!link)
        co_return StartedProgram{process->processId(), {}};
    if (!link->hasReport())
        co_await qCoro(link.data(), &KeeperLink::reported);
    if (!link)
        co_return StartedProgram{0, QStringLiteral("the bot's keeper is gone")};
    co_return StartedProgram{link->botPid(), link->error()};
}

void guardProcessTree(QProcess &) {}

QCoro::Task<bool> killProcessTree(qint64 pid)
{
    if (pid <= 0)
        co_return false;
    if (KeeperLink *link = keeperOfBot(pid)) {
        link->endTree();
        co_return true;
    }
    // Unreaped, the root keeps its id, and the group it leads keeps its own.
    co_return ::kill(-pid_t(pid), SIGKILL) == 0;
}

void forceKillProcess(QProcess &process)
{
    auto *link = process.findChild<KeeperLink *>(QString(), Qt::FindDirectChildrenOnly);
    if (!link || !link->killBot())
        process.kill();
}

int reportedExitCode(int exitCode, QProcess::ExitStatus status)
{
    if (status == QProcess::CrashExit)
        return 128 + exitCode;
    return exitCode;
}

} // namespace bf::platform
