// Windows: the tree kill is taskkill started by its System32 path, never found
// through the search path; the job object ends the tree with the launcher. A
// bot left by an earlier launcher is held by a handle on its process.
#include "platform/process_tree.h"
#include "platform/win32/bot_job.h"
#include "platform/win32/bot_processes.h"
#include "platform/win32/system_program.h"

#include <QVariant>
#include <QWinEventNotifier>

#include <QCoroProcess>

#include <windows.h>

#include <memory>

namespace bf::platform {

namespace {
const char kTreeJob[] = "bfTreeJob";
} // namespace

void prepareProcessTree(QProcess &process)
{
    // A job of the child's own, so that its tree can be ended when it ends; the
    // launcher's one job where none can be made.
    HANDLE own = win32::createKillOnCloseJob();
    auto start = std::make_shared<win32::JobStart>(own ? own : win32::botJob());
    if (!start->valid()) {
        if (own)
            CloseHandle(own);
        return;
    }
    if (own) {
        // Held as long as the process object lives: its closing ends what is left.
        auto *holder = new QObject(&process);
        QObject::connect(holder, &QObject::destroyed, [own] { CloseHandle(own); });
        process.setProperty(kTreeJob, QVariant::fromValue(quintptr(own)));
    }
    process.setCreateProcessArgumentsModifier([start](QProcess::CreateProcessArguments *arguments) {
        start->apply(arguments->startupInfo, arguments->flags);
    });
}

QCoro::Task<StartedProgram> startedProgram(QProcess *process)
{
    co_return StartedProgram{process ? process->processId() : 0, {}};
}

void guardProcessTree(QProcess &process)
{
    const quintptr job = process.property(kTreeJob).value<quintptr>();
    if (!job)
        return;
    // When the child ends, by itself or killed, what it started ends with it.
    QObject::connect(&process, &QProcess::finished, &process,
                     [job] { TerminateJobObject(reinterpret_cast<HANDLE>(job), 1); });
}

QCoro::Task<bool> killProcessTree(qint64 pid)
{
    const QString taskkill = QString::fromStdWString(win32::taskkillPath());
    if (taskkill.isEmpty() || pid <= 0)
        co_return false;
    // Opened before anything is awaited, while the caller knows the process
    // runs: as long as this handle is open its id names no other process.
    HANDLE held = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!held)
        co_return false;
    const std::unique_ptr<void, decltype(&CloseHandle)> hold(held, &CloseHandle);
    if (win32::processHasEnded(held))
        co_return true;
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

void forceKillProcess(QProcess &process) { process.kill(); }

int reportedExitCode(int exitCode, QProcess::ExitStatus) { return exitCode; }

// The held handle is kept in the int the class has for it: the system's
// handles fit 32 bits, so HandleToLong and LongToHandle keep them whole.
std::unique_ptr<ForeignProcess> ForeignProcess::open(qint64 pid, const std::function<bool(qint64 pid)> &isIt)
{
    if (pid <= 0 || pid > qint64(MAXDWORD))
        return nullptr;
    HANDLE held = win32::openHeldProcess(DWORD(pid));
    if (!held)
        return nullptr;
    std::unique_ptr<ForeignProcess> process(new ForeignProcess(pid, HandleToLong(held)));
    // Judged once held: while this handle is open the id names this process,
    // so what `isIt` reads under the id is of the held process.
    if (!win32::processOfThisUser(held) || (isIt && !isIt(pid)) || process->hasEnded())
        return nullptr;
    return process;
}

ForeignProcess::ForeignProcess(qint64 pid, int handle) : m_pid(pid), m_handle(handle)
{
    // A process handle is signalled when its process ends.
    auto *notifier = new QWinEventNotifier(LongToHandle(m_handle), this);
    QObject::connect(notifier, &QWinEventNotifier::activated, this, [this, notifier] {
        notifier->setEnabled(false);
        m_ended = true;
        Q_EMIT finished();
    });
}

ForeignProcess::~ForeignProcess()
{
    // The wait on the handle ends before the handle closes.
    qDeleteAll(findChildren<QWinEventNotifier *>(Qt::FindDirectChildrenOnly));
    CloseHandle(LongToHandle(m_handle));
}

bool ForeignProcess::hasEnded() const { return m_ended || win32::processHasEnded(LongToHandle(m_handle)); }

void ForeignProcess::killTree()
{
    if (hasEnded())
        return;
    if (win32::taskkillPath().empty()) {
        kill();
        return;
    }
    // taskkill opens a handle of its own at once, while this one still keeps
    // the id, and holds it until the tree is gone; the task frees itself.
    (void)killProcessTree(m_pid);
}

void ForeignProcess::kill()
{
    if (!hasEnded())
        TerminateProcess(LongToHandle(m_handle), 1);
}

void ForeignProcess::guardTree(const std::string &)
{
    // What it started before stays outside the job; what it starts from now
    // on joins it. Refused when it cannot be given the quota right.
    if (!hasEnded())
        win32::assignToJob(win32::botJob(), LongToHandle(m_handle));
}

} // namespace bf::platform
