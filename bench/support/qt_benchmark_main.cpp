// The entry of every in-process benchmark: the kernels use Qt's event
// machinery, so an application object lives while they run. The benchmarks'
// targets (benchmark_targets.h) are judged on the runs' counters, one verdict
// line per run, and the exit status is 2 when one is missed.
#include "benchmark_targets.h"
#include "verdict.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The console's report, keeping each run for the verdicts.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                kept.push_back(run);
    }
    std::vector<Run> kept;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fflush(stdout);
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    bf::bench::Verdicts verdicts(name.constData());
    for (const bf::bench::CounterTarget &target : bf::bench::counterTargets()) {
        for (const auto &run : reporter.kept) {
            const std::string name = run.benchmark_name();
            const auto counter = run.counters.find(target.counter);
            if (name.rfind(target.benchmark, 0) != 0 || counter == run.counters.end())
                continue;
            verdicts.atLeast(QString::fromStdString(name + ": " + target.what), counter->second.value, target.atLeast,
                             "/s");
        }
    }
    return verdicts.exitCode();
}
