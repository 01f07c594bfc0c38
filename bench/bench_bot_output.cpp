// The bot's console flood: how fast the launcher drains, decodes and strips
// the fake bot's mixed standard output and error, with its peak memory, and
// how fast `sed -E` strips the same stream from a file, in the same run.
//
//   build/release/bench/bench_bot_output   (the fake bot is peers/fake_bot of the same build)
#include "services/bot/bot_process_service.h"
#include "support/fake_bot_harness.h"
#include "support/process_memory.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

using namespace bf;
using bf::bench::resetPeakMemory;
using bf::bench::statusMiB;
using bf::test::FakeBotHarness;
using bf::test::TestStorage;

namespace {

void BM_LauncherDrainsTheFlood(benchmark::State &state)
{
    const qint64 bytes = state.range(0) << 20;
    FakeBotHarness bot;
    bot.writeScenario(Json{{"flood_bytes", bytes}, {"flood_exit", true}});
    const QString program = bot.installBundledBot();

    TestStorage store;
    BotProcessService process(*store.storage);
    qint64 lines = 0;
    qint64 chars = 0;
    QObject::connect(&process, &BotProcessService::logLines, &process, [&](const QString &line) {
        ++lines;
        chars += line.size();
    });

    double peak = 0;
    double before = 0;
    for (auto _ : state) {
        lines = chars = 0;
        QEventLoop loop;
        auto done = QObject::connect(&process, &BotProcessService::runningStream, &loop, [&](bool running) {
            if (!running)
                loop.quit();
        });
        before = statusMiB("VmRSS");
        resetPeakMemory();
        QElapsedTimer timer;
        timer.start();
        bool started = false;
        QCoro::connect(process.launchExe(program, bot.botDir(), {{QStringLiteral("BF_WS_PORT"), QStringLiteral("1")}}),
                       &loop, [&](const LaunchResult &r) {
                           started = std::holds_alternative<LaunchOk>(r);
                           if (!started)
                               loop.quit();
                       });
        loop.exec();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        peak = statusMiB("VmHWM");
        QObject::disconnect(done);
        if (!started) {
            state.SkipWithError("the fake bot did not start");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["lines"] = double(lines);
    state.counters["rss_before_MiB"] = before;
    state.counters["peak_rss_MiB"] = peak;
    state.counters["chars"] = double(chars);
}

void BM_SedStripsTheSameStream(benchmark::State &state)
{
    const qint64 bytes = state.range(0) << 20;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("flood.txt"));
    if (QProcess::execute(FakeBotHarness::fakeBotProgram(),
                          {QStringLiteral("--flood-to-file"), file, QString::number(bytes)})
        != 0) {
        state.SkipWithError("the flood file could not be written");
        return;
    }
    // The same expression the launcher applies, in POSIX extended syntax.
    const QString program = QStringLiteral("s#\\x1b(\\[[0-?]*[ -/]*[@-~]|\\][^\\x07\\x1b]*(\\x07|\\x1b\\\\)|[@-_])##g");
    for (auto _ : state) {
        QProcess sed;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C")); // sed's fastest locale
        sed.setProcessEnvironment(env);
        sed.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        sed.start(QStringLiteral("/usr/bin/sed"), {QStringLiteral("-E"), program, file});
        sed.waitForFinished(-1);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (sed.exitCode() != 0) {
            state.SkipWithError("sed failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

} // namespace

// Sizes in MiB: the memory must stay flat from the smaller to the larger.
BENCHMARK(BM_LauncherDrainsTheFlood)->Arg(50)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SedStripsTheSameStream)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
