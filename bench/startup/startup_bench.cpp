// Start-up benchmark: the time from process start to the first frame and the
// resident memory right after it, for programs run interleaved, so that each
// sees the same load: a bare Qt Quick window, the same window with the
// launcher's controls style, one text field and one button (the controls
// floor), launcher_bf's sign-in screen and, for comparison only, the bare
// window as a default Qt Quick program draws it. The floors draw through the
// scene graph that the launcher chooses on the same display. Offscreen always;
// under X11 too when DISPLAY is set (xvfb-run -a ...). The launcher is timed
// twice: at its first presented frame and at the first frame of its first
// real screen (the sign-in page, not the splash); both are judged, each as the
// median of the pairs' own ratios (launcher over the bare window of the same
// run), with their spread. Prints one verdict line per target and exits 2 when
// one is missed.
//
//   startup_bench [--runs N] [--marks]
//
// --marks adds, for the launcher, the median time at which each of its
// "quenvale.startup" lines arrived: the break-down of its start-up.
//
// Last, offscreen, the launcher's first frame with a preferences file of 1 MB
// in 8,700 keys (none of them its own) against one without keys, and whether
// those starts present a frame before the sign-in page's.
#include "../support/verdict.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// The preferences file that runOnce puts into each fresh data folder; none for a null text.
QByteArray g_preferences;

struct Program {
    const char *label;
    QString path;
    QStringList args;
};

struct Sample {
    double ms = 0;          // the first frame of the first real screen
    double presentedMs = 0; // the first frame presented, whatever it shows
    double rssMb = 0;
    std::vector<std::pair<QByteArray, double>> marks; // line, arrival in ms
};

double rssMb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// Starts the program with a fresh per-user data folder (no stored sign-in) on
// the given platform, waits for its "first-frame" line, reads its memory and
// ends it. Each "quenvale.startup" line is stamped when it arrives.
bool runOnce(const Program &program, const QString &platform, Sample *out)
{
    QTemporaryDir home;
    if (!g_preferences.isNull()) {
        QDir(home.path()).mkpath(QStringLiteral(BF_BENCH_DATA_FOLDER));
        QFile file(home.filePath(QStringLiteral(BF_BENCH_DATA_FOLDER "/preferences.json")));
        if (!file.open(QIODevice::WriteOnly) || file.write(g_preferences) != g_preferences.size())
            return false;
    }
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quenvale.startup.debug=true"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QProcess p;
    p.setProcessEnvironment(env);
    // waitForReadyRead wakes for the read channel only: the lines come on stderr.
    p.setReadChannel(QProcess::StandardError);
    QByteArray err;
    qsizetype scanned = 0;
    QElapsedTimer timer;
    timer.start();
    p.start(program.path, program.args);
    if (!p.waitForStarted(10000))
        return false;
    // The floors' one line is both; the launcher's host says when its window
    // first presents a frame, its root when a screen is drawn: the splash
    // ("first-frame splash") is no screen.
    bool seen = false;
    bool presented = false;
    while (!seen && timer.elapsed() < 30000 && p.state() == QProcess::Running) {
        p.waitForReadyRead(50);
        err += p.readAllStandardError();
        const double now = double(timer.nsecsElapsed()) / 1e6;
        for (qsizetype end; (end = err.indexOf('\n', scanned)) >= 0; scanned = end + 1) {
            const QByteArray line = err.mid(scanned, end - scanned);
            const bool frame = line.contains("first-frame");
            if (!presented && (frame || line.contains("host: first frame presented"))) {
                presented = true;
                out->presentedMs = now;
            }
            if (frame && !line.contains("first-frame splash")) {
                seen = true;
                out->ms = now;
            }
            if (line.startsWith("quenvale.startup: "))
                out->marks.emplace_back(line.mid(18), now);
        }
    }
    if (seen)
        out->rssMb = rssMb(p.processId());
    const bool ended = p.state() == QProcess::NotRunning;
    p.kill();
    p.waitForFinished(5000);
    if (!seen) {
        // What it wrote before it ended, and how it ended.
        err += p.readAllStandardError();
        const QString how = !ended                  ? QStringLiteral("still running after 30 s")
            : p.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed")
                                                    : QStringLiteral("exited with %1").arg(p.exitCode());
        std::fprintf(stderr, "%s: no first frame (%s); stderr:\n%s\n", qPrintable(program.path), qPrintable(how),
                     err.constData());
    }
    return seen;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

constexpr int kPrograms = 4;
constexpr int kLauncher = 2;

struct Result {
    double ms[kPrograms] = {};
    double rss[kPrograms] = {};
    // Per run, the launcher's figure over the bare window's of the same pair.
    std::vector<double> screenRatios, presentedRatios;
    // Runs whose first presented frame was not the first screen's: a frame
    // (16 ms) or more before it.
    int earlierFrames = 0;
    double presentedMs = 0;
    std::vector<QByteArray> markOrder;
    std::map<QByteArray, std::vector<double>> marks;
};

// Within a run the programs start one after the other, so that each pair of
// launcher and bare window sees the same load; each pair is its own ratio.
bool measure(const Program (&programs)[kPrograms], const QString &platform, int runs, Result *r)
{
    Sample warm; // the file cache, for each
    for (const Program &p : programs)
        runOnce(p, platform, &warm);
    std::vector<double> ms[kPrograms], rss[kPrograms], presented;
    for (int i = 0; i < runs; ++i) {
        Sample s[kPrograms];
        for (int k = 0; k < kPrograms; ++k) {
            if (!runOnce(programs[k], platform, &s[k]))
                return false;
            ms[k].push_back(s[k].ms);
            rss[k].push_back(s[k].rssMb);
        }
        const Sample &launcher = s[kLauncher];
        r->screenRatios.push_back(launcher.ms / s[0].ms);
        r->presentedRatios.push_back(launcher.presentedMs / s[0].ms);
        presented.push_back(launcher.presentedMs);
        if (launcher.ms - launcher.presentedMs >= 16.0)
            ++r->earlierFrames;
        for (const auto &[line, at] : launcher.marks) {
            if (!r->marks.count(line))
                r->markOrder.push_back(line);
            r->marks[line].push_back(at);
        }
    }
    for (int k = 0; k < kPrograms; ++k) {
        r->ms[k] = median(ms[k]);
        r->rss[k] = median(rss[k]);
    }
    r->presentedMs = median(presented);
    return true;
}

// "median 1.21x (1.05 to 1.48, 2 of 20 over 1.30x)"
QString spread(const std::vector<double> &ratios, double bound)
{
    const auto [lo, hi] = std::minmax_element(ratios.begin(), ratios.end());
    const auto over = std::count_if(ratios.begin(), ratios.end(), [bound](double v) { return v > bound; });
    return QStringLiteral("%1x to %2x, %3 of %4 pairs over %5x")
        .arg(*lo, 0, 'f', 2)
        .arg(*hi, 0, 'f', 2)
        .arg(over)
        .arg(ratios.size())
        .arg(bound, 0, 'f', 2);
}

// --- The preferences file's cost ---------------------------------------------

// A file of `keys` text values, `bytes` long in all.
QByteArray preferencesOf(int keys, int bytes)
{
    QByteArray text = "{";
    const int pad = keys ? std::max(1, (bytes - 2) / keys - 14) : 0;
    for (int i = 0; i < keys; ++i)
        text += (i ? ",\n\"" : "\n\"") + QByteArray::number(100000 + i) + "\": \"" + QByteArray(pad, 'x') + "\"";
    return text + "\n}\n";
}

// The launcher's median first frame offscreen with each file, interleaved: the
// cost of reading a large file before the first frame; and the starts with the
// large file whose first presented frame was not the first screen's.
bool preferencesCost(const Program &launcher, int runs, bf::bench::Verdicts *verdicts)
{
    const QByteArray files[2] = {preferencesOf(0, 0), preferencesOf(8700, 1'000'000)};
    std::vector<double> ms[2];
    int earlierFrames = 0;
    for (int i = -1; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            g_preferences = files[k];
            Sample s;
            if (!runOnce(launcher, QStringLiteral("offscreen"), &s))
                return false;
            if (i < 0) // the first round warms the file cache
                continue;
            ms[k].push_back(s.ms);
            if (k == 1 && s.ms - s.presentedMs >= 16.0)
                ++earlierFrames;
        }
    }
    g_preferences = QByteArray();
    std::printf("startup_bench: first frame offscreen, preferences of %lld bytes in 8700 keys against none: "
                "%.1f ms against %.1f ms, +%.1f ms (median of %d)\n",
                static_cast<long long>(files[1].size()), median(ms[1]), median(ms[0]), median(ms[1]) - median(ms[0]),
                runs);
    verdicts->atMost(QStringLiteral("offscreen, preferences of 1 MB: starts that presented a frame before the first "
                                    "screen's"),
                     double(earlierFrames), 0, "");
    return true;
}

} // namespace

// The launcher's first frame against the bare window's, with room for a loaded machine.
constexpr double kBound = 1.3;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (!BF_BENCH_SHIPPED_LIBRARY) {
        std::fprintf(stderr,
                     "startup_bench: this build's application library exports its core (BF_APP_SHARES_CORE), "
                     "which the shipped one does not, so its start-up is not the users'. Measure in a build "
                     "without it:\n  cmake -B build/rwd -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "
                     "-DBF_BUILD_TESTS=OFF\n");
        return 1;
    }
    const QStringList args = app.arguments();
    int runs = 10;
    if (int i = args.indexOf(QStringLiteral("--runs")); i > 0 && i + 1 < args.size())
        runs = std::max(1, args[i + 1].toInt());
    const bool showMarks = args.contains(QStringLiteral("--marks"));
    const Program programs[kPrograms] = {
        {"bare Qt Quick window", QStringLiteral(BF_BENCH_FLOOR), {}},
        {"controls floor", QStringLiteral(BF_BENCH_FLOOR), {QStringLiteral("--controls")}},
        {"launcher_bf sign-in", QStringLiteral(BF_BENCH_LAUNCHER), {}},
        {"bare, Qt's default (*)", QStringLiteral(BF_BENCH_FLOOR), {QStringLiteral("--default-scene-graph")}},
    };

    std::vector<std::pair<QString, QString>> platforms{{QStringLiteral("offscreen"), QStringLiteral("offscreen")}};
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms.emplace_back(QStringLiteral("xcb"), QStringLiteral("X11 ") + qEnvironmentVariable("DISPLAY"));
    std::vector<Result> results(platforms.size());
    for (size_t i = 0; i < platforms.size(); ++i)
        if (!measure(programs, platforms[i].first, runs, &results[i]))
            return 1;

    std::printf("runs: %d (medians, interleaved; the ratios are each pair's, launcher over the bare window "
                "started just before it)%s\n",
                runs, platforms.size() < 2 ? "; no DISPLAY, so no X11 column (run under xvfb-run -a)" : "");
    std::printf("%-22s", "");
    for (const auto &p : platforms)
        std::printf(" | %-23s", qPrintable(p.second));
    std::printf("\n%-22s", "");
    for (size_t i = 0; i < platforms.size(); ++i)
        std::printf(" | %11s %11s", "first frame", "RSS");
    std::printf("\n");
    for (int k = 0; k < kPrograms; ++k) {
        std::printf("%-22s", programs[k].label);
        for (const Result &r : results)
            std::printf(" | %8.1f ms %8.1f MB", r.ms[k], r.rss[k]);
        std::printf("\n");
        if (k != kLauncher)
            continue;
        std::printf("%-22s", "  its first presented");
        for (const Result &r : results)
            std::printf(" | %8.1f ms %11s", r.presentedMs, "");
        std::printf("\n");
    }
    std::printf("(*) for comparison only: the bare window through Qt Quick's default scene graph, which the launcher\n"
                "    does not use where the display can only rasterise OpenGL in software\n");
    for (size_t i = 0; i < platforms.size(); ++i) {
        const Result &r = results[i];
        std::printf("%s: controls floor %.2fx the bare window; launcher %.2fx the bare window drawn as Qt's default "
                    "(comparison only)\n",
                    qPrintable(platforms[i].second), r.ms[1] / r.ms[0], r.ms[kLauncher] / r.ms[3]);
    }
    for (size_t i = 0; i < platforms.size(); ++i) {
        const Result &r = results[i];
        std::printf("%s: launcher / bare window per pair: first screen %s; first presented frame %s\n",
                    qPrintable(platforms[i].second), qPrintable(spread(r.screenRatios, kBound)),
                    qPrintable(spread(r.presentedRatios, kBound)));
    }
    bf::bench::Verdicts verdicts("startup");
    for (size_t i = 0; i < platforms.size(); ++i) {
        const Result &r = results[i];
        const QString on = platforms[i].second;
        verdicts.atMost(on + QStringLiteral(": first presented frame, launcher / bare window (median of the pairs)"),
                        median(r.presentedRatios), kBound, "x", 2);
        verdicts.atMost(on + QStringLiteral(": first screen's frame, launcher / bare window (median of the pairs)"),
                        median(r.screenRatios), kBound, "x", 2);
        verdicts.atMost(on + QStringLiteral(": starts that presented a frame before the first screen's"),
                        double(r.earlierFrames), 0, "");
        verdicts.atMost(on + QStringLiteral(": memory above the bare window"), r.rss[kLauncher] - r.rss[0], 25, " MB",
                        1);
    }
    if (showMarks) {
        for (size_t i = 0; i < platforms.size(); ++i) {
            std::printf("\nlauncher_bf start-up lines, %s (median arrival after process start):\n",
                        qPrintable(platforms[i].second));
            for (const QByteArray &line : results[i].markOrder) {
                const auto &times = results[i].marks.at(line);
                std::printf("%8.1f ms  %s%s\n", median(times), line.constData(),
                            int(times.size()) < runs ? " (not in every run)" : "");
            }
        }
    }
    std::printf("\n");
    if (!preferencesCost(programs[kLauncher], runs, &verdicts))
        return 1;
    return verdicts.exitCode();
}
