/*
 * Fills a local ServiceLocator with the application's registrations against a fake host and a
 * temporary data folder. It first compares what registration built with an expected order, then
 * reads the kinds of selected types, and only then asks for instances to see that lazy ones are
 * shared and factory ones are new each time. The order matters, because asking for a lazy type
 * constructs it.
 */
#include "core/language/localization_cubit.h"
#include "core/service_locator.h"
#include "core/storage/storage_service.h"
#include "core/theme/palette_cubit.h"
#include "core/theme/theme_cubit.h"
#include "features/arena/cubits/arena_config_cubit.h"
#include "features/auth/auth_cubit.h"
#include "features/bot/bot_cubit.h"
#include "features/bot/bot_process_cubit.h"
#include "features/bot/bot_use_case.h"
#include "features/news/cubits/news_cubit.h"
#include "features/support/cubits/support_cubit.h"
#include "features/tasks/cubits/tasks_config_cubit.h"
#include "features/updates/startup_update_flow.h"
#include "services/account/auth_api.h"
#include "services/account/auth_service.h"
#include "services/account/hardware_id_service.h"
#include "services/account/secure_token_store.h"
#include "services/bot/bot_language_sync.h"
#include "services/bot/bot_process_service.h"
#include "services/bot/bot_token_sync.h"
#include "services/bot/ws_service.h"
#include "services/news/news_api.h"
#include "services/support/support_api.h"
#include "services/updates/update_api.h"
#include "services/updates/update_service.h"
#include "services/web/url_opener.h"
#include "start/dependencies.h"
#include "support/fake_host.h"

#include <QTemporaryDir>
#include <QTest>

#include <typeindex>

using namespace bf;
using Kind = ServiceLocator::Kind;

// The application's registry: every row's kind, and the eager singletons built
// at registration in the table's order (each finds its arguments above it).
class TestDependencies : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void registryRows()
    {
        QTemporaryDir data;
        // Set ahead of registerDependencies(), which constructs the eager singletons at once; a
        // later change would miss any path they had already taken from it.
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        // Declared before the locator, so it is destroyed after it and outlives the services
        // registered there.
        test::FakeHost host;
        ServiceLocator l;
        registerDependencies(l);

        const std::vector<std::type_index> eagerInOrder{
            typeid(AuthApi),         typeid(NewsApi),      typeid(SecureTokenStore),  typeid(UrlOpener),
            typeid(SupportApi),      typeid(UpdateApi),    typeid(StorageService),    typeid(LocalizationCubit),
            typeid(PaletteCubit),    typeid(ThemeCubit),   typeid(BotProcessService), typeid(HardwareIdService),
            typeid(NewsCubit),       typeid(WsService),    typeid(UpdateService),     typeid(AuthService),
            typeid(BotLanguageSync), typeid(BotTokenSync), typeid(SupportCubit),      typeid(UpdateFlowHooks),
        };
        // Vector equality checks length and position, so an extra eager type, a missing one or two
        // swapped rows all fail.
        QVERIFY(l.constructionOrder() == eagerInOrder);

        QCOMPARE(l.kindOf<BotUseCase>(), Kind::Factory);
        QCOMPARE(l.kindOf<ArenaConfigCubit>(), Kind::Factory);
        QCOMPARE(l.kindOf<TasksConfigCubit>(), Kind::Factory);
        QCOMPARE(l.kindOf<AuthCubit>(), Kind::Lazy);
        QCOMPARE(l.kindOf<BotCubit>(), Kind::Factory);
        QCOMPARE(l.kindOf<BotProcessCubit>(), Kind::Factory);
        // Has to come before the first get<AuthCubit>(), which builds the cubit.
        QVERIFY(!l.isConstructed<AuthCubit>());

        AuthCubit &cubit = l.get<AuthCubit>();
        QCOMPARE(&l.get<AuthCubit>(), &cubit);
        auto a = l.create<BotUseCase>();
        auto b = l.create<BotUseCase>();
        // Both objects are alive here, so different addresses prove two instances and not reused
        // memory.
        QVERIFY(a.get() != b.get());
        auto botCubit = l.create<BotCubit>();
        auto processCubit = l.create<BotProcessCubit>();
        // The temporary third cubit lives until the end of the full expression, alongside
        // botCubit, so its address cannot match by reuse.
        QVERIFY(botCubit && processCubit && botCubit.get() != l.create<BotCubit>().get());
        // The cubits are closed while the locator still holds its services, before reset().
        botCubit->close();
        processCubit->close();

        l.reset();
        qunsetenv("XDG_DATA_HOME");
    }
};

QTEST_GUILESS_MAIN(TestDependencies)
#include "tst_dependencies.moc"
