// Windows: the stray-process stop is PowerShell, started by its System32 path,
// with a fixed command that reads the bot folder from BF_BOT_DIR.
#include "platform/stray_bot_stop.h"
#include "platform/win32/powershell_text.h"
#include "platform/win32/system_program.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <QCoroProcess>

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
               QString::fromStdWString(
                   win32::botDirVariableValue(botFolder.replace(QLatin1Char('/'), QLatin1Char('\\')).toStdWString())));
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!co_await qCoro(process).waitForStarted(static_cast<int>(limit.count())))
        throw std::runtime_error("PowerShell не запущен: " + process.errorString().toStdString());
    if (!co_await qCoro(process).waitForFinished(static_cast<int>(limit.count()))) {
        process.kill();
        throw std::runtime_error("PowerShell не ответил за " + std::to_string(limit.count() / 1000) + " с");
    }
    co_return process.readAllStandardOutput().contains("BF_BOT_RUNNING");
}

} // namespace bf::platform
