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

bool launcherUpdateHelperAlive(qint64 pid)
{
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return false;
    wchar_t image[MAX_PATH * 4];
    DWORD size = static_cast<DWORD>(std::size(image));
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    const bool named = ::QueryFullProcessImageNameW(process, 0, image, &size) != 0;
    ::CloseHandle(process);
    return running && named
        && QString::fromWCharArray(image, int(size)).compare(launcherUpdateHelperProgram(), Qt::CaseInsensitive) == 0;
}

void stopLauncherUpdateHelper(qint64 pid)
{
    if (!launcherUpdateHelperAlive(pid))
        return;
    if (HANDLE process = ::OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid))) {
        ::TerminateProcess(process, 1);
        ::CloseHandle(process);
    }
}

} // namespace bf::platform
