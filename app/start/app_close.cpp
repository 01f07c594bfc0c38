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
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath()))
        throw std::runtime_error("лаунчер не перезапущен: " + program.toStdString());
    updateConsole(QStringLiteral("[update] лаунчер перезапускается после отката"), QtInfoMsg);
    co_await closeForLauncherUpdate();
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
