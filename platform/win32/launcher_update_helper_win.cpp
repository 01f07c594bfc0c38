// Windows: the helper is the PowerShell script, started detached by the
// System32 path of PowerShell.
#include "platform/launcher_update_helper.h"
#include "platform/win32/powershell_text.h"
#include "platform/win32/system_program.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <windows.h>

#include <stdexcept>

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

qint64 startLauncherUpdateHelper(const HelperEnvironment &environment)
{
    const QString program = launcherUpdateHelperProgram();
    if (program.isEmpty())
        throw std::runtime_error("PowerShell не найден");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : environment)
        env.insert(name, value);
    QProcess process;
    process.setProgram(program);
    process.setArguments(launcherUpdateHelperArguments());
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QDir::tempPath());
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

QString launcherUpdateLockPath(const QString &installFolder)
{
    return QDir(installFolder).filePath(QStringLiteral(".quenvale-update.lock"));
}

} // namespace bf::platform
