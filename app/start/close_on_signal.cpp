#include "close_on_signal.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "platform/termination_signals.h"
#include "start/app_close.h"

#include <QCoreApplication>

#include <QCoroTask>

#include <utility>

namespace bf {

namespace {

QCoro::Task<> closeOnSignal()
{
    // Further signals while it closes change nothing.
    static bool closing = false;
    if (std::exchange(closing, true))
        co_return;
    qCInfo(lcApp).noquote() << QStringLiteral("Запрошено завершение лаунчера: бот останавливается, окно закрывается");
    const bool window = hasOrderlyClose();
    co_await closeForLauncherUpdate();
    // The window's end ends the event loop; without a window nothing else does.
    if (!window)
        QCoreApplication::quit();
}

} // namespace

void closeOnTerminationSignals()
{
    platform::watchTerminationSignals(
        [] { runDetached(closeOnSignal(), QStringLiteral("Закрытие по сигналу: ошибка"), lcApp); });
}

} // namespace bf
