// The bot screen under a log flood: the fake bot, started by the screen's own
// Launch button, sends 10,000 "log" events a second over the channel for 30 s
// while the screen follows the log. Reports the UI thread's longest stall (a
// 5 ms probe timer's largest lateness, and the longest gap between frames,
// with rendering on the UI thread), its longest round trip (a call queued to
// it every 10 ms), the events that arrived, and the resident memory along the
// way; then one verdict line per target, and exits 2 when one is missed.
//
//   xvfb-run -a build/flood/bench/bot_screen_flood [--rate N] [--seconds S] [--runs R] [--quarter-core | --cpu-percent
//   P]
//
// Each of the R runs (5 by default, the target's "five runs in a row") is a
// process of its own, started cold as the launcher is. --quarter-core holds
// the screen's process (not the bot) to a quarter of one core in a cgroup of
// its own once the bot is up: the machine too slow for the flood, where the
// targets are bounded memory and round trips instead of smooth frames;
// --cpu-percent P holds it to P per cent of one core instead.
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

#include "../support/cpu_quota.h"
#include "../support/process_memory.h"
#include "../support/verdict.h"
#include "../support/wait_until.h"
#include "scene_graph.h"
#include "support/fake_bot_harness.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

using namespace bf;
using bf::bench::runFor;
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

// Runs the benchmark `runs` times, each in a process of its own, and judges
// the runs together.
int runInTurn(QStringList args, int runs, int seconds)
{
    const QString program = args.takeFirst();
    args << QStringLiteral("--once");
    int passed = 0;
    for (int run = 1; run <= runs; ++run) {
        std::printf("--- run %d of %d\n", run, runs);
        std::fflush(stdout);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(program, args);
        if (!child.waitForFinished((seconds + 90) * 1000) || child.exitStatus() != QProcess::NormalExit
            || (child.exitCode() != 0 && child.exitCode() != 2)) {
            std::fprintf(stderr, "run %d did not measure (exit %d)\n", run, child.exitCode());
            return 1;
        }
        passed += child.exitCode() == 0;
    }
    bf::bench::Verdicts verdicts("flood");
    verdicts.add(QStringLiteral("runs in a row within every target"), QStringLiteral("%1 of %2").arg(passed).arg(runs),
                 QStringLiteral("%1 of %1").arg(runs), passed == runs);
    return verdicts.exitCode();
}

} // namespace

int main(int argc, char **argv)
{
    // Rendering on the UI thread, so that its stalls are the UI thread's.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&](const QString &name, int fallback) {
        const qsizetype i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1).toInt() : fallback;
    };
    const int rate = option(QStringLiteral("--rate"), 10000);
    const int seconds = option(QStringLiteral("--seconds"), 30);
    const int cpuPercent = args.contains(QStringLiteral("--quarter-core")) ? 25
                                                                           : option(QStringLiteral("--cpu-percent"), 0);
    const bool starved = cpuPercent > 0;
    const QString share = QStringLiteral("%1 % of one core").arg(cpuPercent);
    if (!args.contains(QStringLiteral("--once")))
        return runInTurn(args, std::max(1, option(QStringLiteral("--runs"), 5)), seconds);
    bf::hostos::chooseSceneGraph(); // as the launcher draws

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
    runFor(1000); // settle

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
    // The round trip: a call queued to the UI thread every 10 ms, and how long it waited.
    qint64 worstTrip = 0;
    QTimer tripper;
    tripper.setInterval(10);
    QObject::connect(&tripper, &QTimer::timeout, &app, [&] {
        const qint64 sent = clock.elapsed();
        QMetaObject::invokeMethod(
            &app, [&, sent] { worstTrip = std::max(worstTrip, clock.elapsed() - sent); }, Qt::QueuedConnection);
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

    bf::bench::CpuQuota quota;
    if (starved) {
        QString why;
        if (!quota.enter(cpuPercent, &why)) {
            std::fprintf(stderr, "cannot hold this process to %s: %s\n", qPrintable(share), qPrintable(why));
            return 1;
        }
        std::printf("held to %s (cgroup %s; the bot and Xvfb are not)\n", qPrintable(share),
                    qPrintable(quota.description()));
        runFor(1000); // settle under the quota
    }
    const double rssStart = statusMiB("VmRSS");
    bf::bench::resetPeakMemory();
    const qint64 eventsStart = events;
    const qint64 skippedStart = l.get<WsService>().linesSkipped();
    std::vector<double> rssSamples;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, &app, [&] { rssSamples.push_back(statusMiB("VmRSS")); });
    sampler.start(5000);
    probe.start();
    tripper.start();
    if (!bot.control(Json{{"do", "log_flood"}, {"rate", rate}, {"duration_ms", seconds * 1000}})) {
        std::fprintf(stderr, "the bot did not take the flood command\n");
        return 1;
    }
    const qint64 floodStart = clock.elapsed();
    waitUntil([&] { return clock.elapsed() - floodStart >= qint64(seconds) * 1000 + 1000; }, seconds * 1000 + 5000);
    probe.stop();
    tripper.stop();
    sampler.stop();
    const double rssEnd = statusMiB("VmRSS");
    const double rssPeak = statusMiB("VmHWM");
    const qint64 skipped = l.get<WsService>().linesSkipped() - skippedStart;
    const qint64 received = events - eventsStart;
    const qint64 rows = window->findChild<QObject *>(QStringLiteral("logList"))->property("count").toLongLong();

    std::vector<qint64> sorted = frameGaps;
    std::sort(sorted.begin(), sorted.end());
    const auto pct = [&](double p) {
        return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, size_t(p * sorted.size()))];
    };
    std::printf("flood: %d log events/s for %d s%s; %lld delivered by the channel, %lld lines that the log would "
                "not keep dropped undecoded\n",
                rate, seconds, qPrintable(starved ? QStringLiteral(", ") + share : QString()),
                static_cast<long long>(received), static_cast<long long>(skipped));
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
    std::printf(", %.1f MiB at the end, peak %.1f MiB\n", rssEnd, rssPeak);
    std::printf("UI round trip (a call queued every 10 ms): longest %lld ms\n", static_cast<long long>(worstTrip));

    quota.leave();
    QMetaObject::invokeMethod(page, "terminate");
    waitUntil([&] { return !l.get<BotProcessService>().running(); }, 5000);

    bf::bench::Verdicts verdicts("flood");
    verdicts.atMost(QStringLiteral("log rows shown at the end"), double(rows), 1000, "");
    if (starved) {
        verdicts.atMost(QStringLiteral("resident memory above its start, at its peak (%1)").arg(share),
                        rssPeak - rssStart, 20, " MiB", 1);
        verdicts.under(QStringLiteral("longest UI round trip (%1)").arg(share), double(std::max(worstTrip, worstProbe)),
                       100, " ms");
    } else {
        verdicts.under(QStringLiteral("longest UI stall"), double(worstProbe), 33, " ms");
        // Flat once the log is full: from the first sample, 5 s in, to the end.
        verdicts.atMost(QStringLiteral("resident memory growth while the log is full"),
                        rssEnd - (rssSamples.empty() ? rssStart : rssSamples.front()), 2, " MiB", 1);
    }
    return verdicts.exitCode();
}
