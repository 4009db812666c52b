// What the run engine costs: the time of one step in demo mode (everything
// but the bus), and the processor time the run uses while the simulated
// tester takes a second to reply on the simulated GPIB bus (goal: at most
// 0.2 % of a core), and how late the polls see a slow reply.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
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

// The run tests' tester at address 20 of the simulated GPIB bus (the
// driver reads its instruments once per process), its replies awaited by
// serial polls or by the read inside the driver.
bool UseSimulatedTesterOnGpib(CTelvanoApp& app, bool polling) {
    if (!station::BindSimulatedGpib(app, "20=" RUN_PROFILES "/run-mestor.profile")) return false;
    AppSettings& s = *app.m_pSettings;
    s.m_bIeee488Active = 1;
    s.m_bIeee488UsePolling = polling ? 1 : 0;
    s.m_GpibDevice[0].m_nPrimaryAddress = 20;
    s.m_GpibDevice[0].m_nEotMode = 1;
    s.m_GpibDevice[0].m_nTimeout = 5;
    return true;
}

// One step on the simulated GPIB bus whose reply the tester holds back for
// a second; the loop serial-polls the tester meanwhile. Counted: the run's
// own threads while the reply is awaited.
void BM_CpuWhileAwaitingAReply(benchmark::State& state) {
    QuietHost host;
    platform::ScopedRunHost scope(&host);
    CTelvanoApp app;
    if (!UseSimulatedTesterOnGpib(app, true)) {
        state.SkipWithError("no simulated GPIB bus");
        return;
    }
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
BENCHMARK(BM_CpuWhileAwaitingAReply)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the polling pace costs slow replies: six steps whose replies the
// tester holds back 150 to 750 ms, run once with serial polls and once with
// the read waiting inside the driver; the difference, per reply, is how
// late the polls see a reply on average.
constexpr int kHeldReplies = 6;

class HeldRepliesItem : public StepsItem {
public:
    HeldRepliesItem() : StepsItem(kHeldReplies) {}
    bool ExecuteTest(void* pLink, void*) override {
        auto& link = *static_cast<SubModuleLink*>(pLink);
        char command[16];
        std::snprintf(command, sizeof command, "0;HELD%d?", static_cast<int>(link.m_nStep));
        link.m_saTesterCommands.Add(command);
        link.m_bFinished = link.m_nStep + 1 >= kHeldReplies;
        return true;
    }
};

double SecondsOfHeldReplies(bool polling) {
    QuietHost host;
    platform::ScopedRunHost scope(&host);
    CTelvanoApp app;
    if (!UseSimulatedTesterOnGpib(app, polling)) return -1;
    HeldRepliesItem item;
    LoadSequence(app, item);
    return SecondsOfARun(app);
}

void BM_HeldGpibRepliesSeen(benchmark::State& state) {
    double polled = 0, waited = 0;
    for (auto _ : state) {
        const double p = SecondsOfHeldReplies(true), w = SecondsOfHeldReplies(false);
        if (p < 0 || w < 0) {
            state.SkipWithError("no simulated GPIB bus");
            return;
        }
        polled += p;
        waited += w;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["polled_run_ms"] = 1e3 * polled / n;
    state.counters["driver_wait_run_ms"] = 1e3 * waited / n;
    state.counters["seen_later_per_reply_ms"] = 1e3 * (polled - waited) / n / kHeldReplies;
}
BENCHMARK(BM_HeldGpibRepliesSeen)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
