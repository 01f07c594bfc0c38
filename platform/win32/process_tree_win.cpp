// Windows: the tree kill is taskkill started by its System32 path, never found
// through the search path; the job object ends the tree with the launcher.
#include "platform/process_tree.h"
#include "platform/win32/bot_job.h"
#include "platform/win32/system_program.h"

#include <QCoroProcess>

#include <windows.h>

#include <memory>

namespace bf::platform {

void prepareProcessTree(QProcess &process)
{
    auto start = std::make_shared<win32::JobStart>(win32::botJob());
    if (!start->valid())
        return;
    process.setCreateProcessArgumentsModifier([start](QProcess::CreateProcessArguments *arguments) {
        start->apply(arguments->startupInfo, arguments->flags);
    });
}

void guardProcessTree(QProcess &) {}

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

int reportedExitCode(int exitCode, QProcess::ExitStatus) { return exitCode; }

// A bot left by an earlier launcher is not adopted on Windows.
std::unique_ptr<ForeignProcess> ForeignProcess::open(qint64) { return nullptr; }
ForeignProcess::ForeignProcess(qint64 pid, int handle) : m_pid(pid), m_handle(handle) {}
ForeignProcess::~ForeignProcess() = default;
bool ForeignProcess::hasEnded() const { return true; }
void ForeignProcess::killTree() {}
void ForeignProcess::kill() {}
void ForeignProcess::guardTree() {}

} // namespace bf::platform
