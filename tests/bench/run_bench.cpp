// What the run engine costs: the time of one step in demo mode (everything
// but the bus), and the processor time the run uses while the simulated
// tester takes a second to reply on the simulated GPIB bus (goal: at most
// 0.2 % of a core).
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "app/engine/SequencerThread.h"
#include "app/engine/TelvanoApp.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/runhost.h"
#include "platform/wakeevent.h"
#include "tests/bench/BenchRun.h"
#include "tests/connections/Station.h"

namespace {

using namespace benchrun;

void BM_DemoStep(benchmark::State& state) {
    constexpr int kSteps = 1000;
    QuietHost host;
    platform::ScopedRunHost scope(&host);
    CTelvanoApp app;
    app.m_pSettings->m_bDemo = 1;
    app.m_pSettings->m_Remote.m_nTimeout = 5;
    StepsItem item(kSteps);
    LoadSequence(app, item);
    for (auto _ : state) {
        app.m_nRunStatus = RUN_RUNNING;
        app.StartRun();
        app.WaitForRunEnd();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
    // Seconds per step, shown as a time.
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSteps,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DemoStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// A thread that only sleeps as the polling loop does, at the pace it keeps,
// for 0.9 s: its processor time in percent of a core.
double CpuPercentOfBareWaits() {
    double percent = 0;
    std::thread sleeper([&percent] {
        platform::WakeEvent wake;
        const double start = ThreadCpuSeconds(::gettid());
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(900);
        int64_t pace = SequencerThread::kFirstPollPaceMs;
        while (std::chrono::steady_clock::now() < until) {
            wake.Wait(pace);
            pace = std::min<int64_t>(2 * pace, SequencerThread::kLastPollPaceMs);
        }
        percent = 100.0 * (ThreadCpuSeconds(::gettid()) - start) / 0.9;
    });
    sleeper.join();
    return percent;
}

// One step on the simulated GPIB bus whose reply the tester holds back for
// a second; the loop serial-polls the tester meanwhile. Counted: the run's
// own threads while the reply is awaited.
void BM_CpuWhileAwaitingAReply(benchmark::State& state) {
    QuietHost host;
    platform::ScopedRunHost scope(&host);
    CTelvanoApp app;
    AppSettings& s = *app.m_pSettings;
    if (!station::BindSimulatedGpib(app, "20=" RUN_PROFILES "/run-mestor.profile")) {
        state.SkipWithError("no simulated GPIB bus");
        return;
    }
    s.m_bIeee488Active = 1;
    s.m_bIeee488UsePolling = 1;
    s.m_GpibDevice[0].m_nPrimaryAddress = 20;
    s.m_GpibDevice[0].m_nEotMode = 1;
    s.m_GpibDevice[0].m_nTimeout = 5;
    StepsItem item(1, "0;LATE?");
    LoadSequence(app, item);
    double percent = 0, bare = 0;
    for (auto _ : state) {
        percent += CpuPercentWhileWaiting(app);
        bare += CpuPercentOfBareWaits();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cpu_percent_of_a_core"] = percent / n;
    // What the machine charges for the wake-ups alone: the part of the
    // figure that no loop waking at this pace can save.
    state.counters["bare_waits_percent"] = bare / n;
    state.counters["ratio_to_bare_waits"] = bare > 0 ? percent / bare : 0;
}
BENCHMARK(BM_CpuWhileAwaitingAReply)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
