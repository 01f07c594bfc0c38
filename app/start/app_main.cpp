#include "app_main.h"

#include "after_first_screen.h"
#include "close_on_signal.h"

#include "catalogue_follows_language.h"
#include "core/async/await_within.h"
#include "core/async/detached.h"
#include "core/async/first_screen_drawn.h"
#include "core/language/localization_cubit.h"
#include "core/log.h"
#include "core/service_locator.h"
#include "core/storage/app_paths.h"
#include "core/storage/storage_service.h"
#include "core/theme/palette_cubit.h"
#include "core/theme/theme_faces.h"
#include "core/time/clock.h"
#include "dependencies.h"
#include "features/news/cubits/news_cubit.h"
#include "features/support/cubits/support_cubit.h"
#include "host_bridge.h"
#include "services/account/auth_service.h"
#include "services/bot/bot_language_sync.h"
#include "services/bot/bot_process_service.h"
#include "services/bot/bot_token_sync.h"
#include "services/bot/ws_service.h"
#include "startup_failure.h"

#include <QCoreApplication>

#include <chrono>
#include <stdexcept>

namespace bf {

namespace {

// The latest the root waits for the loader thread's read of its QML; then the
// root's own load finishes the read.
constexpr std::chrono::milliseconds kRootReadLimit{3000};

// The longest the root waits for the start-up restore before it is shown: a
// restore that ends sooner (no stored session, or a quick check of one) makes
// the sign-in page or the home shell the first frame a user sees; a longer
// one, the backend's check of a stored session on a slow network, shows the
// splash until it ends.
constexpr std::chrono::milliseconds kSplashAfter{250};

// The latest the background services wait for the first screen's frame: a
// window that draws nothing (hidden, or on a platform that reports no frames)
// must not keep them from starting.
constexpr std::chrono::milliseconds kBackgroundStartLimit{2000};

// The channel and the backend's news and support show nothing on the splash or
// the sign-in page: they start once the screen after the splash is drawn, so
// that their sockets, the TLS set-up and their first requests stay off the
// first frames.
void startBackgroundServices()
{
    auto &locator = serviceLocator();
    locator.get<WsService>().connect();
    locator.get<SupportCubit>().start();
    // After the language is loaded, so the first page is asked in it.
    runDetached(locator.get<NewsCubit>().start(), QStringLiteral("Новости: запуск не удался: "), lcNews);
}

// One turn of the event loop. The engine's loader thread, reading the root's
// modules meanwhile, has this thread run some of its steps (a plug-in's engine
// set-up): start-up work that runs on without a turn keeps it waiting.
QCoro::Task<> nextTurn() { co_await systemClock().sleep(Millis(0)); }

QCoro::Task<> startUp(const host::HostServices &host)
{
    // The UI binding exists with the host's application object; the window
    // control is the host's plug-in.
    host::WindowControl *window = host.windowControl;
    if (!window)
        throw std::runtime_error("window control is not available");
    window->setTitle("Quenvale");
    window->setMinimumSize(800, 560);
    window->setSize(900, 620);
    // Creates the per-user data folder before anything reads or writes it.
    (void)dataDir();
    // From here on a close click reaches the application, which stops the bot first.
    window->setPreventClose(true);
    configureDependencies();
    qCDebug(lcStartup, "app: registry built");
    co_await nextTurn();
    auto &locator = serviceLocator();
    // A bot that an earlier launcher left running (the bundled bot, or the
    // development folder's script bot) is this run's bot, found before
    // anything looks at whether a bot runs.
    runDetached(
        [](BotProcessService &process, StorageService &storage) -> QCoro::Task<> {
            const std::optional<QString> developmentFolder = co_await storage.getBotDir();
            (void)co_await process.adoptLeftOverBot(BotProcessService::bundledBotPath(
                                                        QCoreApplication::applicationDirPath()),
                                                    developmentFolder.value_or(QString()));
        }(locator.get<BotProcessService>(), locator.get<StorageService>()),
        QStringLiteral("Поиск оставленного бота не удался: "), lcBot);
    // The palette and the language are known before the root is shown, so the
    // first frame has the user's choices.
    co_await locator.get<PaletteCubit>().load();
    auto &localization = locator.get<LocalizationCubit>();
    co_await localization.load();
    qCDebug(lcStartup, "app: palette and language read");
    // The catalogue, Qt's own translations and the default QLocale follow the
    // language in place; views read them through bindings.
    co_await nextTurn();
    catalogueFollowsLanguage(localization);
    // The syncs listen before the channel connects, so the first connect sends
    // the language and the token.
    locator.get<BotLanguageSync>().start();
    locator.get<BotTokenSync>().start();
    co_await locator.get<StorageService>().dropStaleBackendUrl();
    // The root screen waits on AuthService.ready, not on this. Started before
    // the faces and the root's read, so that a quick answer (no stored
    // sign-in) lets the root show the first screen without the splash.
    runDetached(locator.get<AuthService>().restore(), QStringLiteral("Восстановление сессии не удалось: "), lcAuth);
    co_await nextTurn();
    // While the engine's loader thread reads the root's QML, the faces of the
    // first screen are made here, one per turn of the event loop (the loader
    // thread waits on this thread for some of its steps), until the read ends:
    // a face not made by then is made by the first text that needs it.
    for (const QFont &face : themeFaces(localization.state())) {
        if (rootQmlRead().isSet())
            break;
        loadFace(face);
        co_await nextTurn();
    }
    qCDebug(lcStartup, "app: faces loaded");
    co_await waitWithin(rootQmlRead(), kRootReadLimit, systemClock());
    qCDebug(lcStartup, "app: root read");
    // Only waits on its own: the restore's end is not set by this time-out.
    if (!co_await awaitWithin(locator.get<AuthService>().ready().wait(), kSplashAfter, systemClock()))
        qCDebug(lcStartup, "app: session still being read, the splash first");
    if (!host.view || !host.view->setRootUrl(kRootQmlUrl))
        throw std::runtime_error("root element could not be loaded");
    qCDebug(lcStartup, "app: root element created");
    runAfterFirstScreen(firstScreenDrawn(), startBackgroundServices, kBackgroundStartLimit);
}

} // namespace

ReadySignal &rootQmlRead()
{
    static ReadySignal signal;
    return signal;
}

QCoro::Task<> appMain()
{
    const host::HostServices &host = hostServices();
    closeOnTerminationSignals();
    // A failure would otherwise leave the close button intercepted with no
    // one listening, and a window that cannot be closed.
    try {
        co_await startUp(host);
    } catch (...) {
        showStartupFailure(host, currentExceptionText());
    }
}

} // namespace bf
