// Windows: the helper is the PowerShell script, started detached by the
// System32 path of PowerShell.
#include "platform/launcher_update_helper.h"
#include "platform/win32/powershell_text.h"
#include "platform/win32/system_program.h"

#include <windows.h>

#include <iterator>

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

} // namespace

bool launcherUpdateHelperAlive(qint64 pid)
{
    HANDLE process = openHelper(pid, 0);
    if (process)
        ::CloseHandle(process);
    return process != nullptr;
}

void stopLauncherUpdateHelper(qint64 pid)
{
    // Ended through the handle it was judged on: its id cannot have passed on.
    if (HANDLE process = openHelper(pid, PROCESS_TERMINATE)) {
        ::TerminateProcess(process, 1);
        ::CloseHandle(process);
    }
}

} // namespace bf::platform
