#include "logout_stopping_bot.h"

#include "auth_cubit.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "core/service_locator.h"
#include "services/bot/bot_process_service.h"

#include <QPointer>

namespace bf {

namespace {
StopBot &registeredStop()
{
    static StopBot stop;
    return stop;
}
} // namespace

StopBot registryBotStop()
{
    if (registeredStop())
        return registeredStop();
    return []() -> QCoro::Task<> {
        auto &locator = serviceLocator();
        if (locator.isRegistered<BotProcessService>())
            co_await locator.get<BotProcessService>().stop();
    };
}

void setRegistryBotStop(StopBot stop) { registeredStop() = std::move(stop); }

QCoro::Task<> logoutStoppingBot(StopBot stopBot, AuthCubit &cubit)
{
    QPointer<AuthCubit> alive(&cubit);
    if (stopBot) {
        try {
            co_await stopBot();
        } catch (...) {
            qCWarning(lcAuth).noquote() << "Выход: остановка бота не удалась" << currentExceptionText();
        }
    }
    if (alive)
        co_await alive->logout();
}

} // namespace bf
