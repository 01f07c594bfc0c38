#include "app_close.h"

#include "features/auth/logout_stopping_bot.h"
#include "services/updates/update_console.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <stdexcept>

namespace bf {

namespace {

OrderlyClose &orderlyClose()
{
    static OrderlyClose close;
    return close;
}

} // namespace

void setOrderlyClose(OrderlyClose close) { orderlyClose() = std::move(close); }

bool hasOrderlyClose() { return bool(orderlyClose()); }

QCoro::Task<> restartForRecoveredInstall()
{
    return restartForRecoveredInstall([](const QString &program, const QStringList &arguments, const QString &workDir) {
        return QProcess::startDetached(program, arguments, workDir);
    });
}

QCoro::Task<> restartForRecoveredInstall(StartSuccessor start)
{
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // A launcher that could not be started again is not closed for it.
    if (!QFileInfo(program).isExecutable())
        throw std::runtime_error("лаунчер не перезапущен: " + program.toStdString());
    updateConsole(QStringLiteral("[update] лаунчер перезапускается после отката"), QtInfoMsg);
    // The successor starts once this window is gone, marked closing: it then
    // waits for this launcher to end and takes its place. Started before, it
    // would find this window still shown, hand over to it and end.
    co_await closeForLauncherUpdate();
    if (!start(program, arguments, QFileInfo(program).absolutePath()))
        throw std::runtime_error("лаунчер не перезапущен: " + program.toStdString());
}

QCoro::Task<> closeForLauncherUpdate()
{
    if (OrderlyClose close = orderlyClose()) {
        co_await close();
        co_return;
    }
    // No window to close (tests, or before the root exists): stop the bot at least.
    StopBot stop = registryBotStop();
    co_await stop();
}

} // namespace bf
