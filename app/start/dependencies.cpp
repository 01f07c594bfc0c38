#include "dependencies.h"

#include "app_close.h"
#include "core/language/localization_cubit.h"
#include "core/service_locator.h"
#include "core/storage/storage_service.h"
#include "core/theme/palette_cubit.h"
#include "core/theme/theme_cubit.h"
#include "features/auth/auth_cubit.h"
#include "host_bridge.h"
#include "services/account/auth_api.h"
#include "services/account/auth_service.h"
#include "services/account/hardware_id_service.h"
#include "services/account/secure_token_store.h"
#include "services/bot/bot_language_sync.h"
#include "services/bot/bot_process_service.h"
#include "services/bot/bot_token_sync.h"
#include "services/news/news_api.h"
#include "services/support/support_api.h"
#include "services/updates/update_api.h"
#include "services/updates/update_service.h"
#include "services/web/url_opener.h"

#include "features/arena/cubits/arena_config_cubit.h"
#include "features/bot/bot_cubit.h"
#include "features/bot/bot_process_cubit.h"
#include "features/bot/bot_use_case.h"
#include "features/news/cubits/news_cubit.h"
#include "features/support/cubits/support_cubit.h"
#include "features/tasks/cubits/tasks_config_cubit.h"
#include "features/updates/startup_update_flow.h"
#include "services/bot/ws_service.h"

namespace bf {

void registerDependencies(ServiceLocator &locator)
{
    auto &l = locator;
    // Eager singletons are made here, in this order, so that each finds what it
    // is built from already registered.
    l.registerSingleton(std::make_unique<AuthApi>(AuthApi::defaultOptions()));
    l.registerSingleton(std::make_unique<NewsApi>(NewsApi::defaultOptions()));
    l.registerSingleton(std::make_unique<SecureTokenStore>(hostServices().secureStore));
    l.registerSingleton(std::make_unique<UrlOpener>(hostServices().urlOpening));
    l.registerSingleton(std::make_unique<SupportApi>(SupportApi::defaultOptions()));
    l.registerSingleton(std::make_unique<UpdateApi>());
    l.registerSingleton(std::make_unique<StorageService>(hostServices().secureStore));
    l.registerSingleton(std::make_unique<LocalizationCubit>(l.get<StorageService>()));
    l.registerSingleton(std::make_unique<PaletteCubit>(l.get<StorageService>()));
    // Starts reading the stored mode; nobody waits for it.
    l.registerSingleton(std::make_unique<ThemeCubit>(l.get<StorageService>()));
    l.registerSingleton(BotProcessService::persistent(l.get<StorageService>()));
    l.registerSingleton(std::make_unique<HardwareIdService>(l.get<StorageService>()));
    l.registerSingleton(
        std::make_unique<NewsCubit>(l.get<NewsApi>(), l.get<StorageService>(), l.get<LocalizationCubit>()));
    l.registerSingleton(std::make_unique<WsService>(l.get<BotProcessService>()));
    l.registerSingleton(
        std::make_unique<UpdateService>(l.get<UpdateApi>(), l.get<StorageService>(), l.get<BotProcessService>()));
    // Each requester gets its own sender over the one channel.
    l.registerFactory<BotUseCase>([&l] { return std::make_unique<BotUseCase>(l.get<WsService>()); });
    l.registerFactory<ArenaConfigCubit>([&l] { return std::make_unique<ArenaConfigCubit>(l.create<BotUseCase>()); });
    l.registerFactory<TasksConfigCubit>([&l] { return std::make_unique<TasksConfigCubit>(l.create<BotUseCase>()); });
    l.registerSingleton(std::make_unique<AuthService>(l.get<AuthApi>(), l.get<HardwareIdService>(),
                                                      l.get<SecureTokenStore>(), l.get<StorageService>()));
    // The syncs subscribe to the channel and to the language or the session,
    // so they come after both.
    l.registerSingleton(std::make_unique<BotLanguageSync>(l.get<WsService>(), l.get<LocalizationCubit>()));
    l.registerSingleton(std::make_unique<BotTokenSync>(l.get<WsService>(), l.get<AuthService>()));
    // The bot screen makes one and closes it when it goes away.
    l.registerFactory<BotCubit>(
        [&l] { return std::make_unique<BotCubit>(l.create<BotUseCase>(), l.get<BotProcessService>()); });
    l.registerSingleton(
        std::make_unique<SupportCubit>(l.get<SupportApi>(), l.get<AuthService>(), l.get<StorageService>()));
    l.registerLazySingleton<AuthCubit>([&l] { return std::make_unique<AuthCubit>(l.get<AuthService>()); });
    // The supervision holds a launch back while the bot folder is being replaced.
    l.registerFactory<BotProcessCubit>([&l] {
        return std::make_unique<BotProcessCubit>(l.get<BotProcessService>(), l.get<StorageService>(),
                                                 l.get<AuthService>(), l.get<LocalizationCubit>(), l.get<WsService>(),
                                                 &l.get<UpdateService>().botSwapInProgress());
    });
    // A launcher update ends (or, after a rollback, restarts) the application.
    UpdateFlowHooks updateFlowHooks;
    updateFlowHooks.closeLauncher = closeForLauncherUpdate;
    updateFlowHooks.restartLauncher = [] { return restartForRecoveredInstall(); };
    l.registerSingleton(std::make_unique<UpdateFlowHooks>(std::move(updateFlowHooks)));
}

void configureDependencies() { registerDependencies(serviceLocator()); }

} // namespace bf
