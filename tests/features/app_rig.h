#pragma once

// The registry rows the sign-in, account, home and settings screens use, over
// fakes: the host's plug-ins, a preferences file in a fresh folder, the
// loopback fake backend and a manual clock for the resend pause.
#include "core/language/localization_cubit.h"
#include "core/service_locator.h"
#include "core/storage/preferences_store.h"
#include "core/storage/storage_service.h"
#include "core/theme/palette_cubit.h"
#include "core/theme/theme_cubit.h"
#include "core/time/manual_clock.h"
#include "features/auth/auth_cubit.h"
#include "features/bot/bot_cubit.h"
#include "features/bot/bot_process_cubit.h"
#include "features/bot/bot_use_case.h"
#include "features/home/home_tab_request.h"
#include "features/news/cubits/news_cubit.h"
#include "features/support/cubits/support_cubit.h"
#include "features/tasks/cubits/tasks_config_cubit.h"
#include "services/account/auth_api.h"
#include "services/account/auth_service.h"
#include "services/account/hardware_id_service.h"
#include "services/account/secure_token_store.h"
#include "services/bot/bot_process_service.h"
#include "services/bot/ws_service.h"
#include "services/news/news_api.h"
#include "services/support/support_api.h"
#include "services/web/url_opener.h"
#include "start/catalogue_follows_language.h"

#include "fake_backend.h"
#include "support/fake_host.h"
#include "support/fixed_machine_id.h"
#include "support/patience.h"

#include <QTemporaryDir>

#include <chrono>
#include <optional>

namespace bf::test {

struct AppRig {
    // How long a connection to the loopback backend may take on a loaded machine.
    static constexpr std::chrono::milliseconds kConnectTimeout{kPatienceMs};

    QTemporaryDir dir;
    FakeHost host;
    fake::FakeBackend backend;
    ManualClock clock;
    std::shared_ptr<PreferencesStore> prefs = std::make_shared<PreferencesStore>(dir.filePath("preferences.json"));
    AuthService *auth = nullptr;
    NewsCubit *news = nullptr;
    SupportCubit *support = nullptr;
    // Where the session's requests go: the fake backend unless a test points them elsewhere.
    QString authBackendUrl;

    // The channel goes to `wsUrl`; by default nothing listens there. With
    // `realBot` the bot screen launches a real bot program from that folder
    // and port, on the system clock. A backend request gives up after
    // `receiveTimeout`: by default, only when a test that waits for its
    // answer would have given up too.
    explicit AppRig(std::chrono::milliseconds receiveTimeout = std::chrono::milliseconds(kPatienceMs),
                    const QUrl &wsUrl = QUrl(QStringLiteral("ws://127.0.0.1:1")),
                    std::optional<BotProcessCubitOptions> realBot = std::nullopt)
    {
        backend.listen();
        authBackendUrl = backend.baseUrl();
        const auto fakeBackend = [url = backend.baseUrl()] { return url; };
        auto &l = serviceLocator();
        l.registerSingleton(std::make_unique<AuthApi>(BackendClientOptions{kConnectTimeout, receiveTimeout}));
        l.registerSingleton(std::make_unique<SecureTokenStore>(&host.secureStore));
        l.registerSingleton(std::make_unique<UrlOpener>(&host.urls));
        l.registerSingleton(std::make_unique<StorageService>(prefs, &host.secureStore));
        l.registerSingleton(std::make_unique<LocalizationCubit>(l.get<StorageService>()));
        l.registerSingleton(std::make_unique<PaletteCubit>(l.get<StorageService>()));
        l.registerSingleton(std::make_unique<ThemeCubit>(l.get<StorageService>()));
        l.registerSingleton(
            std::make_unique<HardwareIdService>(l.get<StorageService>(), std::make_unique<FixedMachineId>()));
        l.registerSingleton(std::make_unique<NewsApi>(BackendClientOptions{kConnectTimeout, receiveTimeout}));
        auto feed = std::make_unique<NewsCubit>(l.get<NewsApi>(), l.get<StorageService>(), l.get<LocalizationCubit>(),
                                                clock, NewsCubitOptions{fakeBackend});
        news = feed.get();
        l.registerSingleton(std::move(feed));
        auto service = std::make_unique<AuthService>(l.get<AuthApi>(), l.get<HardwareIdService>(),
                                                     l.get<SecureTokenStore>(), l.get<StorageService>(), systemClock(),
                                                     AuthServiceOptions{[this] { return authBackendUrl; }});
        auth = service.get();
        l.registerSingleton(std::move(service));
        // The bot and tasks screens' rows.
        l.registerSingleton(std::make_unique<BotProcessService>(l.get<StorageService>()));
        l.registerSingleton(std::make_unique<WsService>(l.get<BotProcessService>(), systemClock(), wsUrl));
        l.registerFactory<BotUseCase>([] { return std::make_unique<BotUseCase>(serviceLocator().get<WsService>()); });
        l.registerFactory<BotCubit>([] {
            auto &r = serviceLocator();
            return std::make_unique<BotCubit>(r.create<BotUseCase>(), r.get<BotProcessService>());
        });
        l.registerFactory<BotProcessCubit>([c = &clock, realBot] {
            auto &r = serviceLocator();
            return std::make_unique<BotProcessCubit>(r.get<BotProcessService>(), r.get<StorageService>(),
                                                     r.get<AuthService>(), r.get<LocalizationCubit>(),
                                                     r.get<WsService>(), nullptr,
                                                     realBot ? systemClock() : static_cast<Clock &>(*c),
                                                     realBot.value_or(BotProcessCubitOptions{}));
        });
        l.registerFactory<TasksConfigCubit>(
            [c = &clock] { return std::make_unique<TasksConfigCubit>(serviceLocator().create<BotUseCase>(), *c); });
        ManualClock *c = &clock;
        l.registerSingleton(std::make_unique<SupportApi>(BackendClientOptions{kConnectTimeout, receiveTimeout}));
        auto desk = std::make_unique<SupportCubit>(l.get<SupportApi>(), l.get<AuthService>(), l.get<StorageService>(),
                                                   clock, SupportCubitOptions{fakeBackend});
        support = desk.get();
        l.registerSingleton(std::move(desk));
        l.registerLazySingleton<AuthCubit>(
            [c] { return std::make_unique<AuthCubit>(serviceLocator().get<AuthService>(), *c); });
        catalogueFollowsLanguage(l.get<LocalizationCubit>());
        homeTabRequest().set(std::nullopt);
    }
    ~AppRig() { serviceLocator().reset(); }

    AuthCubit &cubit() { return serviceLocator().get<AuthCubit>(); }
    LocalizationCubit &language() { return serviceLocator().get<LocalizationCubit>(); }

    // A valid token of the account stored as a previous run would have left it.
    void storeSignedIn(const QString &email, bool verified)
    {
        const QString token = backend.accounts().issueToken(email, hardwareIdFor(FixedMachineId::guid()));
        host.secureStore.entries["bot_token"] = token.toStdString();
        prefs->setString(QStringLiteral("account_email"), email);
        prefs->setBool(QStringLiteral("account_email_unverified"), !verified);
    }
    bool tokenStored() const { return host.secureStore.value("bot_token").has_value(); }
    void script(const QString &route, int status)
    {
        fake::RouteScript s;
        s.status = status;
        backend.scriptOnce(route, s);
    }
};

} // namespace bf::test
