// Windows: the stray-process stop is PowerShell, started by its System32 path,
// with a fixed command that reads the bot folder from BF_BOT_DIR.
#include "platform/process_within.h"
#include "platform/stray_bot_stop.h"
#include "platform/win32/powershell_text.h"
#include "platform/win32/system_program.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <stdexcept>

namespace bf::platform {

std::vector<FolderProcess> processesStartedFrom(const QString &) { return {}; }

QCoro::Task<bool> stopStrayBotProcesses(QString botFolder, std::chrono::milliseconds limit)
{
    const QString powershell = QString::fromStdWString(win32::systemProgramPath(win32::kPowershellBelowSystem));
    if (powershell.isEmpty())
        throw std::runtime_error("PowerShell не найден");
    if (botFolder.isEmpty())
        throw std::runtime_error("нет папки бота");
    QProcess process;
    process.setProgram(powershell);
    QStringList arguments;
    for (const std::wstring &argument : win32::powershellArguments(win32::botProcessKillCommand()))
        arguments.append(QString::fromStdWString(argument));
    process.setArguments(arguments);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromWCharArray(win32::kBotDirVariable),
               QString::fromStdWString(win32::botDirVariableValue(QDir::toNativeSeparators(botFolder).toStdWString())));
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // The start and the end share the one limit.
    const QByteArray output = co_await runProcessWithin(process, limit);
    co_return output.contains("BF_BOT_RUNNING");
}

} // namespace bf::platform
