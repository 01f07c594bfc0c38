// Windows: the helper is the PowerShell script, started detached by the
// System32 path of PowerShell.
#include "platform/launcher_update_helper.h"
#include "platform/win32/powershell_text.h"
#include "platform/win32/system_program.h"

#include <windows.h>

#include <iterator>
#include <map>
#include <mutex>

namespace bf::platform {

QString launcherUpdateHelperProgram()
{
    return QString::fromStdWString(win32::systemProgramPath(win32::kPowershellBelowSystem));
}

QStringList launcherUpdateHelperArguments()
{
    QStringList arguments;
    for (const std::wstring &argument : win32::powershellArguments(win32::launcherUpdateScript()))
        arguments.append(QString::fromStdWString(argument));
    return arguments;
}

namespace {

// The helper's process, held by one handle that both judges it and ends it;
// null when it has ended or is not the helper.
HANDLE openHelper(qint64 pid, DWORD access)
{
    HANDLE process =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE | access, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return nullptr;
    wchar_t image[MAX_PATH * 4];
    DWORD size = static_cast<DWORD>(std::size(image));
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    const bool named = ::QueryFullProcessImageNameW(process, 0, image, &size) != 0;
    if (running && named
        && QString::fromWCharArray(image, int(size)).compare(launcherUpdateHelperProgram(), Qt::CaseInsensitive) == 0)
        return process;
    ::CloseHandle(process);
    return nullptr;
}

// The helpers this launcher started, each by the handle opened right after
// its start: ended through it, never through an id another process may hold.
std::mutex heldMutex;
std::map<qint64, HANDLE> &heldHelpers()
{
    static std::map<qint64, HANDLE> held;
    return held;
}

} // namespace

bool launcherUpdateHelperAlive(qint64 pid)
{
    HANDLE process = openHelper(pid, 0);
    if (process)
        ::CloseHandle(process);
    return process != nullptr;
}

bool launcherUpdateLockHolderAlive(qint64 pid, const QDateTime &written)
{
    HANDLE process = openHelper(pid, 0);
    if (!process)
        return false;
    FILETIME created{}, exited{}, kernel{}, user{};
    const bool timed = ::GetProcessTimes(process, &created, &exited, &kernel, &user) != 0;
    ::CloseHandle(process);
    if (!timed || !written.isValid())
        return false;
    // 100 ns units since 1601; the lock's time has whole milliseconds.
    const quint64 createdAt = (quint64(created.dwHighDateTime) << 32) | created.dwLowDateTime;
    const quint64 writtenAt = quint64(written.toMSecsSinceEpoch() + 11644473600000LL + 1) * 10000ULL;
    return createdAt <= writtenAt;
}

void holdLauncherUpdateHelper(qint64 pid)
{
    if (HANDLE process = openHelper(pid, PROCESS_TERMINATE)) {
        std::lock_guard lock(heldMutex);
        HANDLE &slot = heldHelpers()[pid];
        if (slot)
            ::CloseHandle(slot);
        slot = process;
    }
}

void stopLauncherUpdateHelper(qint64 pid)
{
    HANDLE process = nullptr;
    {
        std::lock_guard lock(heldMutex);
        const auto it = heldHelpers().find(pid);
        if (it == heldHelpers().end())
            return;
        process = it->second;
        heldHelpers().erase(it);
    }
    if (::WaitForSingleObject(process, 0) == WAIT_TIMEOUT)
        ::TerminateProcess(process, 1);
    ::CloseHandle(process);
}

} // namespace bf::platform
