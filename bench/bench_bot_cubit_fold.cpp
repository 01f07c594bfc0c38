// The bot screen's fold: 100,000 "state" and "log" events (half each) through
// BotCubit, in events per second; and the same with the 1000-line log full
// from the start, so that every log event also drops the oldest line.
//
//   build/release/bench/bench_bot_cubit_fold
#include "features/bot/bot_cubit.h"
#include "features/bot/bot_use_case.h"
#include "support/benchmark_targets.h"

#include "services/bot/bot_process_service.h"
#include "services/bot/ws_event.h"
#include "services/bot/ws_service.h"
#include "support/fake_bot_harness.h"

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

using namespace bf;

namespace {

constexpr int kEvents = 100'000;

// Alternating state and log events, as a working bot sends them.
std::vector<WsEvent> workload()
{
    std::vector<WsEvent> events;
    events.reserve(kEvents);
    static const char *levels[] = {"INFO", "SUCCESS", "WARNING", "ERROR", "DEBUG"};
    for (int i = 0; i < kEvents; ++i) {
        Json data;
        if (i % 2 == 0) {
            data = Json{{"event", "state"},        {"state", "RUN_TASK"}, {"running", true},
                        {"cycles", i / 2},         {"errors", i / 1000},  {"current_task", "arena"},
                        {"task_round", i % 5 + 1}, {"task_rounds", 5},    {"activity", "castle_walk"}};
        } else {
            data = Json{{"event", "log"},
                        {"time", "12:34:56"},
                        {"level", levels[i % 5]},
                        {"msg", "Arena: opponent selected, starting the battle #" + std::to_string(i)}};
        }
        events.push_back(WsEvent{QString::fromStdString(data["event"].get<std::string>()), std::move(data)});
    }
    return events;
}

struct Rig {
    test::TestStorage store;
    BotProcessService process{*store.storage};
    WsService ws{process, systemClock(), QUrl(QStringLiteral("ws://127.0.0.1:1"))};
};

void fold(benchmark::State &st, bool fullLog)
{
    Rig rig;
    const std::vector<WsEvent> events = workload();
    qint64 published = 0;
    for (auto _ : st) {
        st.PauseTiming();
        BotCubit cubit(std::make_unique<BotUseCase>(rig.ws), rig.process);
        if (fullLog)
            for (int i = 0; i < 1000; ++i)
                cubit.onEvent(events[1]);
        // Counted from here: the pre-filled log is not part of the run.
        QObject::connect(&cubit, &CubitBase::changed, &cubit, [&] { ++published; });
        st.ResumeTiming();
        for (const WsEvent &e : events)
            cubit.onEvent(e);
        benchmark::DoNotOptimize(cubit.state().logs.size());
    }
    st.SetItemsProcessed(st.iterations() * kEvents);
    st.counters["events_per_second"] =
        benchmark::Counter(double(st.iterations() * kEvents), benchmark::Counter::kIsRate);
    st.counters["published"] = double(published) / double(st.iterations());
}

void BM_FoldStateAndLogEvents(benchmark::State &st) { fold(st, false); }
void BM_FoldWithAFullLog(benchmark::State &st) { fold(st, true); }

} // namespace

// The rate over wall time, as a user waits for it: over CPU time a run starved
// of the CPU would still pass.
BENCHMARK(BM_FoldStateAndLogEvents)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_FoldWithAFullLog)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
static const bf::bench::TargetRegistration kFoldTarget({"BM_Fold", "events_per_second", 50000,
                                                        "events folded a second"});
