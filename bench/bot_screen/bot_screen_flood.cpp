// The bot screen under a log flood: the fake bot, started by the screen's own
// Launch button, sends 10,000 "log" events a second over the channel for 30 s
// while the screen follows the log. Reports the UI thread's longest stall (a
// 5 ms probe timer's largest lateness, and the longest gap between frames,
// with rendering on the UI thread), the events that arrived, and the resident
// memory along the way.
//
//   xvfb-run -a build/flood/bench/bot_screen_flood [--rate N] [--seconds S]
// (a build whose module shares its core: see bench/CMakeLists.txt)
#include "core/language/localization_cubit.h"
#include "core/service_locator.h"
#include "core/storage/storage_service.h"
#include "features/bot/bot_cubit.h"
#include "features/bot/bot_process_cubit.h"
#include "features/bot/bot_use_case.h"
#include "l10n/localization_scope.h"
#include "services/account/auth_api.h"
#include "services/account/auth_service.h"
#include "services/account/hardware_id_service.h"
#include "services/account/secure_token_store.h"
#include "services/bot/bot_process_service.h"
#include "services/bot/ws_event.h"
#include "services/bot/ws_service.h"

#include "../support/process_memory.h"
#include "../support/wait_until.h"
#include "scene_graph.h"
#include "support/fake_bot_harness.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

using namespace bf;
using bf::bench::statusMiB;
using bf::bench::waitUntil;
using bf::test::FakeBotHarness;
using bf::test::TestStorage;

namespace {

const char *kHarness = R"QML(
import QtQuick
import QtQuick.Window
import Quenvale

Window {
    width: 900
    height: 620
    visible: true
    color: Theme.palette.bg

    ThemeRoot {
        anchors.fill: parent
        color: Theme.palette.bg
        BotPage { anchors.fill: parent }
        SnackBarHost {}
    }
}
)QML";

} // namespace

int main(int argc, char **argv)
{
    // Rendering on the UI thread, so that its stalls are the UI thread's.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    bf::hostos::chooseSceneGraph(); // as the launcher draws
    const QStringList args = app.arguments();
    const auto option = [&](const QString &name, int fallback) {
        const qsizetype i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1).toInt() : fallback;
    };
    const int rate = option(QStringLiteral("--rate"), 10000);
    const int seconds = option(QStringLiteral("--seconds"), 30);

    FakeBotHarness bot;
    if (bot.installBundledBot().isEmpty()) {
        std::fprintf(stderr, "fake bot not found at %s\n", qPrintable(FakeBotHarness::fakeBotProgram()));
        return 1;
    }
    const int port = bot.port();

    TestStorage store;
    auto &l = serviceLocator();
    l.registerSingleton(std::move(store.storage));
    l.registerSingleton(std::make_unique<LocalizationCubit>(l.get<StorageService>()));
    LocalizationScope::instance().setLocale(l.get<LocalizationCubit>().state());
    l.registerSingleton(std::make_unique<AuthApi>(AuthApi::defaultOptions()));
    l.registerSingleton(std::make_unique<SecureTokenStore>(&store.secure));
    l.registerSingleton(std::make_unique<HardwareIdService>(l.get<StorageService>()));
    l.registerSingleton(std::make_unique<AuthService>(l.get<AuthApi>(), l.get<HardwareIdService>(),
                                                      l.get<SecureTokenStore>(), l.get<StorageService>()));
    l.registerSingleton(std::make_unique<BotProcessService>(l.get<StorageService>()));
    l.registerSingleton(std::make_unique<WsService>(l.get<BotProcessService>(), systemClock(),
                                                    QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port))));
    l.registerFactory<BotUseCase>([&l] { return std::make_unique<BotUseCase>(l.get<WsService>()); });
    l.registerFactory<BotCubit>(
        [&l] { return std::make_unique<BotCubit>(l.create<BotUseCase>(), l.get<BotProcessService>()); });
    const QString launcher = bot.launcherDir();
    l.registerFactory<BotProcessCubit>([&l, launcher, port] {
        return std::make_unique<BotProcessCubit>(l.get<BotProcessService>(), l.get<StorageService>(),
                                                 l.get<AuthService>(), l.get<LocalizationCubit>(), l.get<WsService>(),
                                                 nullptr, systemClock(), BotProcessCubitOptions{launcher, port});
    });

    qint64 events = 0;
    QObject::connect(&l.get<WsService>(), &WsService::events, &app, [&](const WsEvent &) { ++events; });

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.loadData(kHarness, QUrl(QStringLiteral("qrc:/bench/FloodHarness.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QObject *page = nullptr;
    for (QObject *o : window->findChildren<QObject *>())
        if (QByteArray(o->metaObject()->className()) == "BotPageModel")
            page = o;
    if (!page)
        return 1;

    // The screen's own Launch button.
    QMetaObject::invokeMethod(page, "launch");
    waitUntil([&] { return l.get<WsService>().status() == WsStatus::connected && events > 0; }, 15000);
    if (l.get<WsService>().status() != WsStatus::connected) {
        std::fprintf(stderr, "the bot did not come up\n");
        return 1;
    }
    waitUntil([] { return false; }, 1000); // settle

    // The probe: how late a 5 ms timer fires, and how far apart frames are.
    QElapsedTimer clock;
    clock.start();
    qint64 lastProbe = 0;
    qint64 worstProbe = 0;
    qint64 worstAt = 0;
    int over16 = 0, over33 = 0, over50 = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, &app, [&] {
        const qint64 now = clock.elapsed();
        if (lastProbe > 0) {
            const qint64 late = now - lastProbe - 5;
            if (late > worstProbe) {
                worstProbe = late;
                worstAt = now;
            }
            over16 += late > 16;
            over33 += late > 33;
            over50 += late > 50;
        }
        lastProbe = now;
    });
    std::vector<qint64> frameGaps;
    qint64 lastFrame = 0;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&] {
        const qint64 now = clock.elapsed();
        if (lastFrame > 0)
            frameGaps.push_back(now - lastFrame);
        lastFrame = now;
        },
        Qt::DirectConnection);

    const double rssStart = statusMiB("VmRSS");
    const qint64 eventsStart = events;
    std::vector<double> rssSamples;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, &app, [&] { rssSamples.push_back(statusMiB("VmRSS")); });
    sampler.start(5000);
    probe.start();
    if (!bot.control(Json{{"do", "log_flood"}, {"rate", rate}, {"duration_ms", seconds * 1000}})) {
        std::fprintf(stderr, "the bot did not take the flood command\n");
        return 1;
    }
    const qint64 floodStart = clock.elapsed();
    waitUntil([&] { return clock.elapsed() - floodStart >= qint64(seconds) * 1000 + 1000; }, seconds * 1000 + 5000);
    probe.stop();
    sampler.stop();
    const double rssEnd = statusMiB("VmRSS");
    const qint64 received = events - eventsStart;
    const qint64 rows = window->findChild<QObject *>(QStringLiteral("logList"))->property("count").toLongLong();

    std::vector<qint64> sorted = frameGaps;
    std::sort(sorted.begin(), sorted.end());
    const auto pct = [&](double p) {
        return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, size_t(p * sorted.size()))];
    };
    std::printf("flood: %d log events/s for %d s; %lld received on the channel\n", rate, seconds,
                static_cast<long long>(received));
    std::printf("log rows shown at the end: %lld\n", static_cast<long long>(rows));
    std::printf(
        "UI thread: longest probe lateness %lld ms; frames %zu, frame gap median %lld ms, p99 %lld ms, max %lld ms\n",
        static_cast<long long>(worstProbe), frameGaps.size(), static_cast<long long>(pct(0.5)),
        static_cast<long long>(pct(0.99)), static_cast<long long>(sorted.empty() ? 0 : sorted.back()));
    std::printf("probe late by more than 16 / 33 / 50 ms: %d / %d / %d times; the longest %.1f s into the flood\n",
                over16, over33, over50, double(worstAt - floodStart) / 1000.0);
    std::printf("RSS: %.1f MiB before the flood, every 5 s:", rssStart);
    for (double r : rssSamples)
        std::printf(" %.1f", r);
    std::printf(", %.1f MiB at the end\n", rssEnd);

    QMetaObject::invokeMethod(page, "terminate");
    waitUntil([&] { return !l.get<BotProcessService>().running(); }, 5000);
    return 0;
}
