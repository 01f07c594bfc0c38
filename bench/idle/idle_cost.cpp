// What the launcher costs while the bot works, the state it runs in all day:
// the whole root screen signed in against the fake backend, the fake bot
// (started by the bot screen's own Launch and Start) writing N log lines a
// second, for S seconds in each of three states: the bot page shown, another
// page shown, the window minimised. Beside it a floor, in a process of its
// own: a bare Qt Quick window that appends the same lines at the same rate to
// a ListView of the log list's size, drawn through the scene graph that the
// launcher chooses on the same display. Each round runs the floor and the
// three states one after the other, so that all see the same load. Per state
// it prints the frames rendered a second, the process's CPU time and its
// wake-ups a second (voluntary context switches of all its threads), with the
// ratios to the floor, then one verdict line per target, each judging every
// round (its figure the worst round's), and exits 2 when one is missed.
//
//   xvfb-run -a build/flood/bench/idle_cost [--rate N] [--seconds S] [--rounds R] [--default-floor]
// --default-floor adds, for comparison only, the floor drawn as a default Qt
// Quick program draws it.
// (a build whose module shares its core: see bench/CMakeLists.txt)
#include "app_rig.h"
#include "scene_graph.h"

#include "../support/verdict.h"
#include "../support/wait_until.h"
#include "support/fake_bot_harness.h"

#include "features/home/home_page_model.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

using namespace bf;
using bf::bench::runFor;
using bf::bench::waitUntil;
using bf::test::AppRig;
using bf::test::FakeBotHarness;

namespace {

struct Usage {
    double cpuMs = 0;
    long wakeups = 0;
};

// The whole process, every thread, ended ones included.
Usage usageNow()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return {ms(u.ru_utime) + ms(u.ru_stime), u.ru_nvcsw};
}

// Counts the signals connected to it.
class Tally : public QObject {
    Q_OBJECT
public:
    long count = 0;
public Q_SLOTS:
    void hit() { ++count; }
};

struct Figures {
    double framesPerSecond = 0;
    double cpuMs = 0;
    double cpuShare = 0; // of one core
    double wakeupsPerSecond = 0;
    double batchesPerSecond = 0;
    double framesPerBatch = 0;
    // Changes told to the view: the log model's row changes and the page's figures.
    long told = 0;
};

// Counts frames of `window` and batches of rows reaching `model` for `seconds`,
// and, when `page` is given, the changes that `model` and `page` tell their
// views. The window is timed by one timer: the benchmark adds no wake-up of
// its own to it.
Figures measure(QQuickWindow *window, QAbstractItemModel *model, int seconds, QObject *page = nullptr)
{
    Tally told;
    if (model && page) {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &told, &Tally::hit);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &told, &Tally::hit);
        QObject::connect(model, &QAbstractItemModel::dataChanged, &told, &Tally::hit);
        QObject::connect(model, &QAbstractItemModel::modelReset, &told, &Tally::hit);
    }
    if (page) {
        // Every property the page's views bind to.
        const QMetaObject *meta = page->metaObject();
        const QMetaMethod hit = told.metaObject()->method(told.metaObject()->indexOfSlot("hit()"));
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            if (meta->property(i).hasNotifySignal())
                QObject::connect(page, meta->property(i).notifySignal(), &told, hit);
    }
    std::atomic<long> frames{0};
    long batches = 0;
    const auto frameCounter = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; }, Qt::DirectConnection);
    QMetaObject::Connection batchCounter;
    if (model)
        batchCounter = QObject::connect(model, &QAbstractItemModel::rowsInserted, window, [&batches] { ++batches; });
    const Usage start = usageNow();
    QElapsedTimer clock;
    clock.start();
    runFor(seconds * 1000);
    const double elapsed = double(clock.elapsed()) / 1000.0;
    const Usage end = usageNow();
    QObject::disconnect(frameCounter);
    QObject::disconnect(batchCounter);
    Figures f;
    f.framesPerSecond = double(frames) / elapsed;
    f.cpuMs = end.cpuMs - start.cpuMs;
    f.cpuShare = f.cpuMs / (elapsed * 1000.0);
    f.wakeupsPerSecond = double(end.wakeups - start.wakeups) / elapsed;
    f.batchesPerSecond = double(batches) / elapsed;
    f.framesPerBatch = batches > 0 ? double(frames) / double(batches) : 0;
    f.told = told.count;
    return f;
}

// What a window manager does to minimise a window (Xvfb has none): WM_STATE
// becomes IconicState and the window is unmapped; to restore it, NormalState
// and mapped again.
bool setIconic(QWindow *window, bool iconic)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    const auto w = xcb_window_t(window->winId());
    const char name[] = "WM_STATE";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return false;
    const uint32_t state[2] = {iconic ? 3u /* IconicState */ : 1u /* NormalState */, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom->atom, atom->atom, 32, 2, state);
    free(atom);
    if (iconic)
        xcb_unmap_window(c, w);
    else
        xcb_map_window(c, w);
    xcb_flush(c);
    if (!iconic)
        window->showNormal();
    return true;
}

void printFigures(const char *state, const Figures &f, const std::optional<Figures> &floor)
{
    std::printf("%-22s frames %6.2f/s  CPU %7.0f ms (%5.2f %%)  wake-ups %6.1f/s", state, f.framesPerSecond, f.cpuMs,
                f.cpuShare * 100.0, f.wakeupsPerSecond);
    if (f.batchesPerSecond > 0)
        std::printf("  batches %5.2f/s, frames per batch %.2f", f.batchesPerSecond, f.framesPerBatch);
    if (floor && floor->cpuMs > 0)
        std::printf("  | to the floor: CPU %.2fx, wake-ups %.2fx", f.cpuMs / floor->cpuMs,
                    floor->wakeupsPerSecond > 0 ? f.wakeupsPerSecond / floor->wakeupsPerSecond : 0.0);
    std::printf("\n");
}

const char *kFloor = R"QML(
import QtQuick
import QtQuick.Window

Window {
    id: root
    property int rate: 2
    property rect listRect: Qt.rect(0, 0, 400, 300)
    property int cycle: 0
    // As many lines as the launcher's log holds when the floor starts, so
    // that the floor's list scrolls from its first measured line as the
    // launcher's full log does.
    property int prefill: 0
    width: 900
    height: 620
    visible: true
    color: "#101014"

    ListModel {
        id: lines
        Component.onCompleted: {
            for (let i = 0; i < root.prefill; ++i)
                lines.append({ time: Qt.formatTime(new Date(), "hh:mm:ss"), msg: "cycle " + (++root.cycle) });
            list.positionViewAtEnd();
        }
    }

    ListView {
        id: list
        objectName: "floorList"
        x: root.listRect.x
        y: root.listRect.y
        width: root.listRect.width
        height: root.listRect.height
        clip: true
        model: lines
        delegate: Text {
            required property string time
            required property string msg
            width: ListView.view.width
            text: time + "  " + msg
            color: "#d0d0d0"
            font.family: "monospace"
            font.pixelSize: 12
        }
    }

    Timer {
        interval: 1000 / root.rate
        repeat: true
        running: true
        onTriggered: {
            root.cycle++;
            lines.append({ time: Qt.formatTime(new Date(), "hh:mm:ss"), msg: "cycle " + root.cycle });
            if (lines.count > 1000)
                lines.remove(0);
            list.positionViewAtEnd();
        }
    }
}
)QML";

// The floor's process: prints one line of its figures.
int runFloor(int rate, int seconds, const QRect &listRect, int prefill)
{
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("rate"), rate},
                                 {QStringLiteral("listRect"), QRectF(listRect)},
                                 {QStringLiteral("prefill"), prefill}});
    engine.loadData(kFloor, QUrl(QStringLiteral("qrc:/bench/IdleFloor.qml")));
    auto *window = engine.rootObjects().isEmpty() ? nullptr
                                                  : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    waitUntil([&] { return window->isExposed(); }, 5000);
    runFor(2000); // settle
    auto *list = window->findChild<QQuickItem *>(QStringLiteral("floorList"));
    auto *model = list ? list->property("model").value<QAbstractItemModel *>() : nullptr;
    const Figures f = measure(window, model, seconds);
    std::printf("floor %f %f %f %f %f\n", f.framesPerSecond, f.cpuMs, f.cpuShare, f.wakeupsPerSecond,
                f.batchesPerSecond);
    return 0;
}

// The floor in a process of its own, drawn as the launcher draws or (for
// comparison) as a default Qt Quick program draws.
std::optional<Figures> floorFigures(int rate, int seconds, const QRect &listRect, int prefill,
                                    bool defaultSceneGraph = false)
{
    QProcess floor;
    floor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{
        QStringLiteral("--floor"),
        QStringLiteral("--rate"),
        QString::number(rate),
        QStringLiteral("--seconds"),
        QString::number(seconds),
        QStringLiteral("--prefill"),
        QString::number(prefill),
        QStringLiteral("--list"),
        QStringLiteral("%1,%2,%3,%4").arg(listRect.x()).arg(listRect.y()).arg(listRect.width()).arg(listRect.height())};
    if (defaultSceneGraph)
        args << QStringLiteral("--default-scene-graph");
    // The launcher's loop runs meanwhile, so that it takes the bot's lines as
    // they come instead of a burst after the floor.
    QEventLoop loop;
    QObject::connect(&floor, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&floor, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot((seconds + 30) * 1000, &loop, &QEventLoop::quit);
    floor.start(QCoreApplication::applicationFilePath(), args);
    if (!floor.waitForStarted(10000))
        return std::nullopt;
    loop.exec();
    if (floor.state() != QProcess::NotRunning) {
        floor.kill();
        floor.waitForFinished(5000);
        return std::nullopt;
    }
    if (floor.exitStatus() != QProcess::NormalExit || floor.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> words = floor.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 6 || words.first() != "floor")
        return std::nullopt;
    Figures f;
    f.framesPerSecond = words[1].toDouble();
    f.cpuMs = words[2].toDouble();
    f.cpuShare = words[3].toDouble();
    f.wakeupsPerSecond = words[4].toDouble();
    f.batchesPerSecond = words[5].toDouble();
    f.framesPerBatch = f.batchesPerSecond > 0 ? f.framesPerSecond / f.batchesPerSecond : 0;
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&](const QString &name, int fallback) {
        const qsizetype i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1).toInt() : fallback;
    };
    const int rate = option(QStringLiteral("--rate"), 2);
    const int seconds = option(QStringLiteral("--seconds"), 30);
    if (args.contains(QStringLiteral("--floor"))) {
        // Like for like: the floor draws through the scene graph the launcher
        // chooses, unless asked to draw as Qt's default.
        if (!args.contains(QStringLiteral("--default-scene-graph")))
            bf::hostos::chooseSceneGraph();
        const QStringList r = args.value(args.indexOf(QStringLiteral("--list")) + 1).split(QLatin1Char(','));
        return runFloor(rate, seconds,
                        r.size() == 4 ? QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt())
                                      : QRect(0, 0, 400, 300),
                        option(QStringLiteral("--prefill"), 0));
    }

    const int rounds = std::max(1, option(QStringLiteral("--rounds"), 1));
    const bool defaultFloor = args.contains(QStringLiteral("--default-floor"));
    // The launcher draws as the launcher_bf host has it draw.
    bf::hostos::chooseSceneGraph();
    FakeBotHarness bot;
    if (bot.installBundledBot().isEmpty()) {
        std::fprintf(stderr, "fake bot not found at %s\n", qPrintable(FakeBotHarness::fakeBotProgram()));
        return 1;
    }
    AppRig rig(std::chrono::milliseconds(1500), bot.url(), BotProcessCubitOptions{bot.launcherDir(), bot.port()});
    rig.storeSignedIn(QStringLiteral("demo@quenvale.example"), true);

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(900, 620);
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Quenvale/App.qml")));
    if (view.status() != QQuickView::Ready) {
        std::fprintf(stderr, "the root did not load\n");
        return 1;
    }
    view.show();
    bool restored = false;
    [](AuthService *auth, bool *done) -> QCoro::Task<> {
        co_await auth->restore();
        *done = true;
    }(rig.auth, &restored);
    const auto find = [&](const QString &name) { return view.rootObject()->findChild<QQuickItem *>(name); };
    waitUntil(
        [&] { return restored && find(QStringLiteral("homePage")) && find(QStringLiteral("homePage"))->isVisible(); },
        15000);
    QObject *botPage = nullptr;
    QObject *home = nullptr;
    for (QObject *o : view.rootObject()->findChildren<QObject *>()) {
        const QByteArray cls = o->metaObject()->className();
        if (cls == "BotPageModel")
            botPage = o;
        else if (cls == "HomePageModel")
            home = o;
    }
    if (!botPage || !home) {
        std::fprintf(stderr, "not signed in: no home page\n");
        return 1;
    }

    // The bot screen's own Launch and Start.
    QMetaObject::invokeMethod(botPage, "launch");
    auto &ws = serviceLocator().get<WsService>();
    waitUntil([&] { return ws.status() == WsStatus::connected; }, 15000);
    if (ws.status() != WsStatus::connected) {
        std::fprintf(stderr, "the bot did not come up\n");
        return 1;
    }
    if (!bot.control(Json{{"do", "work_rate"}, {"lines_per_second", rate}})) {
        std::fprintf(stderr, "the bot did not take the work rate\n");
        return 1;
    }
    runFor(1000);
    QMetaObject::invokeMethod(botPage, "startBot");
    auto *list = find(QStringLiteral("logList"));
    auto *model = list ? list->property("model").value<QAbstractItemModel *>() : nullptr;
    waitUntil([&] { return model && model->rowCount() > 0; }, 10000);
    if (!model || model->rowCount() == 0) {
        std::fprintf(stderr, "the bot did not work\n");
        return 1;
    }
    const QRect listRect = list->mapRectToScene(QRectF(0, 0, list->width(), list->height())).toAlignedRect();
    runFor(2000); // settle

    std::printf("idle: the launcher signed in, the fake bot working at %d log lines a second, %d s per state, "
                "%d round(s) of the floor and the three states\n",
                rate, seconds, rounds);
    // Named as the method's signature names it.
    using Tab = HomePageModel::Tab;
    const auto select = [home](Tab tab) {
        if (!QMetaObject::invokeMethod(home, "select", Q_ARG(Tab, tab))) {
            std::fprintf(stderr, "the home page did not take the tab\n");
            std::exit(1);
        }
    };
    std::vector<Figures> floors, shownRuns, otherRuns, minimisedRuns;
    std::optional<Figures> qtDefaultFloor;
    for (int round = 0; round < rounds; ++round) {
        // The launcher waits on another page, its quietest state, while the floor runs.
        select(HomePageModel::SettingsTab);
        runFor(1000);
        const std::optional<Figures> floor = floorFigures(rate, seconds, listRect, int(model->rowCount()));
        if (!floor) {
            std::fprintf(stderr, "the floor did not run\n");
            return 1;
        }
        floors.push_back(*floor);
        if (defaultFloor && round == 0) {
            qtDefaultFloor = floorFigures(rate, seconds, listRect, int(model->rowCount()), true);
            if (!qtDefaultFloor) {
                std::fprintf(stderr, "the floor (Qt's default scene graph) did not run\n");
                return 1;
            }
        }
        select(HomePageModel::BotTab);
        runFor(2000);
        shownRuns.push_back(measure(&view, model, seconds));
        select(HomePageModel::SettingsTab);
        runFor(2000);
        otherRuns.push_back(measure(&view, model, seconds));
        select(HomePageModel::BotTab);
        runFor(1000);
        view.showMinimized();
        if (!setIconic(&view, true)) {
            std::fprintf(stderr, "the window could not be minimised\n");
            return 1;
        }
        waitUntil([&] { return !view.isExposed(); }, 5000);
        runFor(2000);
        minimisedRuns.push_back(measure(&view, model, seconds, botPage));
        if (!setIconic(&view, false)) {
            std::fprintf(stderr, "the window could not be restored\n");
            return 1;
        }
        waitUntil([&] { return view.isExposed(); }, 5000);
        for (const auto &[state, f] :
             {std::pair{"bot page shown", &shownRuns.back()}, std::pair{"another page shown", &otherRuns.back()},
              std::pair{"window minimised", &minimisedRuns.back()}, std::pair{"floor (bare ListView)", &floors.back()}})
            printFigures(state, *f, f == &floors.back() ? std::nullopt : std::optional<Figures>(floors.back()));
    }
    QMetaObject::invokeMethod(botPage, "stopBot");
    QMetaObject::invokeMethod(botPage, "terminate");
    waitUntil([] { return !serviceLocator().get<BotProcessService>().running(); }, 5000);

    if (qtDefaultFloor) {
        printFigures("floor, Qt's default (*)", *qtDefaultFloor, std::nullopt);
        std::printf("(*) for comparison only: the floor drawn through Qt Quick's default scene graph, in the first "
                    "round; the bot page shown then cost %.2fx its CPU\n",
                    qtDefaultFloor->cpuMs > 0 ? shownRuns.front().cpuMs / qtDefaultFloor->cpuMs : 0.0);
    }

    // Every round is judged: a verdict holds the worst round's figure, and
    // each round's follows it.
    bf::bench::Verdicts verdicts("idle");
    const auto judge = [&](const QString &what, const std::function<double(size_t)> &figure, double bound,
                           const char *unit, int decimals) {
        std::vector<double> each;
        for (size_t r = 0; r < size_t(rounds); ++r)
            each.push_back(figure(r));
        const double worst = *std::max_element(each.begin(), each.end());
        QString text = bf::bench::Verdicts::number(worst, decimals) + QLatin1String(unit);
        if (rounds > 1) {
            QStringList all;
            for (double v : each)
                all << bf::bench::Verdicts::number(v, decimals);
            text += QStringLiteral(", the worst of %1 rounds: %2").arg(rounds).arg(all.join(QStringLiteral(", ")));
        }
        verdicts.add(what, text,
                     QStringLiteral("at most ") + bf::bench::Verdicts::number(bound, decimals) + QLatin1String(unit),
                     worst <= bound);
    };
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    // An unexposed window never draws, whatever its page does: the minimised
    // state is judged by the work it does instead.
    judge(
        QStringLiteral("frames with another page shown"), [&](size_t r) { return otherRuns[r].framesPerSecond; }, 0,
        "/s", 2);
    // No batch at all is no figure: it fails.
    judge(
        QStringLiteral("frames per batch with the bot page shown"),
        [&](size_t r) { return shownRuns[r].batchesPerSecond > 0 ? shownRuns[r].framesPerBatch : 99.0; }, 1, "", 2);
    judge(
        QStringLiteral("CPU with the bot page shown, to the floor"),
        [&](size_t r) { return ratio(shownRuns[r].cpuMs, floors[r].cpuMs); }, 1.5, "x", 2);
    // Equal work measures within a few per cent of itself from state to state.
    judge(
        QStringLiteral("CPU with the window minimised, to another page shown"),
        [&](size_t r) { return ratio(minimisedRuns[r].cpuMs, otherRuns[r].cpuMs); }, 1.1, "x", 2);
    judge(
        QStringLiteral("changes told to the log's view and the page's bindings, window minimised"),
        [&](size_t r) { return double(minimisedRuns[r].told); }, 0, "", 0);
    return verdicts.exitCode();
}

#include "idle_cost.moc"
