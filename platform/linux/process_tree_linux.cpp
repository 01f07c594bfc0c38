#include "platform/process_tree.h"

#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QVariant>

#include <algorithm>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace bf::platform {

namespace {

void releaseKeeper(QProcess *keeper)
{
    if (keeper->state() == QProcess::NotRunning || keeper->property("bfReleased").toBool())
        return;
    keeper->setProperty("bfReleased", true);
    keeper->write("\n");
    keeper->closeWriteChannel();
}

// A keeper in the process group `group`: it waits on its standard input, whose
// other end only this launcher holds. A line means the group's leader ended by
// itself: it leaves. The end of input means the launcher ended: it kills the
// group, itself included. Every member keeps the group's id from passing to
// another group, the keeper too. It owns itself and goes once it has ended, so
// its end never waits on the bot's process object (whose destruction would
// otherwise kill a keeper that is just leaving).
QProcess *startKeeper(QObject *owner, pid_t group)
{
    // Held here while it lives: one that lives to the launcher's end is held on
    // purpose, which a leak check at exit then sees.
    static auto *live = new std::vector<QProcess *>;
    auto *keeper = live->emplace_back(new QProcess);
    QObject::connect(keeper, &QObject::destroyed,
                     [keeper] { live->erase(std::find(live->begin(), live->end(), keeper)); });
    keeper->setProgram(QStringLiteral("/bin/sh"));
    keeper->setArguments({QStringLiteral("-c"), QStringLiteral("read -r line || kill -9 0")});
    keeper->setProcessEnvironment(QProcessEnvironment());
    keeper->setStandardOutputFile(QProcess::nullDevice());
    keeper->setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child between fork and exec: only async-signal-safe calls.
    // A group that is gone already has nobody left to keep.
    keeper->setChildProcessModifier([group] {
        if (::setpgid(0, group) != 0)
            ::_exit(0);
    });
    QObject::connect(keeper, &QProcess::finished, keeper, &QObject::deleteLater);
    QObject::connect(keeper, &QProcess::errorOccurred, keeper, [keeper](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            keeper->deleteLater();
    });
    keeper->start(QIODevice::WriteOnly);
    QObject::connect(owner, &QObject::destroyed, keeper, [keeper] { releaseKeeper(keeper); });
    return keeper;
}

int pidfdOpen(pid_t pid) { return int(::syscall(SYS_pidfd_open, pid, 0)); }

bool pidfdSignal(int handle, int signal) { return ::syscall(SYS_pidfd_send_signal, handle, signal, nullptr, 0) == 0; }

} // namespace

void prepareProcessTree(QProcess &process)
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

void guardProcessTree(QProcess &process)
{
    const qint64 pid = process.processId();
    // Not yet reaped while it is reported running: the group's id is its own.
    if (pid <= 0 || process.state() != QProcess::Running)
        return;
    QProcess *keeper = startKeeper(&process, pid_t(pid));
    QObject::connect(&process, &QProcess::finished, keeper, [keeper] { releaseKeeper(keeper); });
}

QCoro::Task<bool> killProcessTree(qint64 pid)
{
    if (pid <= 0)
        co_return false;
    // A negative pid names the process group whose leader the bot is.
    co_return ::kill(-static_cast<pid_t>(pid), SIGKILL) == 0;
}

int reportedExitCode(int exitCode, QProcess::ExitStatus status)
{
    if (status == QProcess::CrashExit)
        return 128 + exitCode;
    return exitCode;
}

std::unique_ptr<ForeignProcess> ForeignProcess::open(qint64 pid)
{
    if (pid <= 0)
        return nullptr;
    const int handle = pidfdOpen(pid_t(pid));
    if (handle < 0)
        return nullptr;
    std::unique_ptr<ForeignProcess> process(new ForeignProcess(pid, handle));
    if (process->hasEnded())
        return nullptr;
    return process;
}

ForeignProcess::ForeignProcess(qint64 pid, int handle) : m_pid(pid), m_handle(handle)
{
    // A pidfd becomes readable when its process ends.
    auto *notifier = new QSocketNotifier(m_handle, QSocketNotifier::Read, this);
    QObject::connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        notifier->setEnabled(false);
        m_ended = true;
        Q_EMIT finished();
    });
}

ForeignProcess::~ForeignProcess() { ::close(m_handle); }

bool ForeignProcess::hasEnded() const
{
    if (m_ended)
        return true;
    pollfd ready{m_handle, POLLIN, 0};
    return ::poll(&ready, 1, 0) > 0;
}

void ForeignProcess::killTree()
{
    if (hasEnded())
        return;
    // While it runs its id is its own, and so is the group it leads.
    if (::getpgid(pid_t(m_pid)) == pid_t(m_pid))
        ::kill(-pid_t(m_pid), SIGKILL);
    pidfdSignal(m_handle, SIGKILL);
}

void ForeignProcess::kill()
{
    if (!hasEnded())
        pidfdSignal(m_handle, SIGKILL);
}

void ForeignProcess::guardTree()
{
    if (hasEnded() || ::getpgid(pid_t(m_pid)) != pid_t(m_pid))
        return;
    QProcess *keeper = startKeeper(this, pid_t(m_pid));
    QObject::connect(this, &ForeignProcess::finished, keeper, [keeper] { releaseKeeper(keeper); });
}

} // namespace bf::platform
