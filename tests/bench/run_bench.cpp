// What the run engine costs: the time of one step in demo mode (everything
// but the bus), the processor time the run uses while the simulated tester
// takes a second to reply on the simulated GPIB bus (goal: at most 0.2 % of
// a core), and how late a slow reply is seen when the run waits for the
// tester's service request (goal: at most 1.002 times the run whose read
// waits inside the driver) or polls.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/engine/bus/GpibFunctions.h"
#include "app/engine/run/SequencerThread.h"
#include "app/engine/app/TelvanoApp.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/runhost.h"
#include "platform/wakeevent.h"
#include "tests/bench/BenchBus.h"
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
        JoinTheRun(app);
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
    // Seconds per step, shown as a time.
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSteps,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DemoStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// A thread that only waits: 0.9 s in one wait, or in waits at the pace of
// the status polls. Its processor time in percent of a core, over the time
// it waited.
double CpuPercentOfBareWaits(bool atThePollPace) {
    double percent = 0;
    std::thread sleeper([&percent, atThePollPace] {
        using Clock = std::chrono::steady_clock;
        platform::WakeEvent wake;
        const auto start = Clock::now();
        const int64_t cpu = OwnThreadNanoseconds();
        const auto until = start + kWaitMeasured;
        int64_t pace = BusExchange::kFirstPollPaceMs;
        if (!atThePollPace) wake.Wait(kWaitMeasured.count());
        while (atThePollPace && Clock::now() < until) {
            wake.Wait(pace);
            pace = std::min<int64_t>(2 * pace, BusExchange::kLastPollPaceMs);
        }
        const int64_t used = OwnThreadNanoseconds() - cpu;
        const auto waited = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start);
        percent = 100.0 * static_cast<double>(used) / static_cast<double>(waited.count());
    });
    sleeper.join();
    return percent;
}

// How the run learns that a GPIB reply is there.
enum class GpibWait {
    ServiceRequest,  // the tester's request for service, notified by the driver
    Polls,           // status polls at the slowing pace (a driver that cannot notify)
    InsideDriver,    // no polls: the read waits inside the driver
};

// The run tests' tester on the simulated GPIB bus; it requests service for
// its replies.
bool UseSimulatedTesterOnGpib(CTelvanoApp& app, GpibWait wait) {
    if (!BindBenchBus(app)) return false;
    // As with a driver that has no notification.
    if (wait == GpibWait::Polls) g_Gpib.ibnotify = nullptr;
    AppSettings& s = *app.m_pSettings;
    s.m_bIeee488Active = 1;
    s.m_bIeee488UsePolling = wait == GpibWait::InsideDriver ? 0 : 1;
    s.m_GpibDevice[0].m_nPrimaryAddress = kRunTester;
    s.m_GpibDevice[0].m_nEotMode = 1;
    s.m_GpibDevice[0].m_nTimeout = 5;
    return true;
}

// A quick query, then one whose reply the tester holds back for a second:
// by then the run knows that the tester requests service.
class QueryThenWaitItem : public StepsItem {
public:
    QueryThenWaitItem() : StepsItem(2) {}
    bool ExecuteTest(void* pLink, void*) override {
        NoteRunThread();
        auto& link = *static_cast<SubModuleLink*>(pLink);
        link.m_saTesterCommands.Add(link.m_nStep == 0 ? "0;POW?" : "0;LATE?");
        link.m_bFinished = link.m_nStep >= 1;
        return true;
    }
};

// Empty when there is no simulated bus.
std::optional<CpuWhileWaiting> CpuWhileAwaitingOnGpib(GpibWait wait) {
    QuietHost host;
    platform::ScopedRunHost scope(&host);
    CTelvanoApp app;
    if (!UseSimulatedTesterOnGpib(app, wait)) return std::nullopt;
    QueryThenWaitItem item;
    LoadSequence(app, item);
    return CpuPercentWhileWaiting(app, item, 1);
}

// The second step's reply takes a second on the simulated GPIB bus. Counted:
// the run's own threads while the reply is awaited, waiting for the
// tester's service request, and polling as with a driver that cannot
// notify; beside a bare thread that waits in one wait, and one that wakes
// at the poll pace. A reading that cannot be counted (a thread of the run
// that came or went, a wait that ended early, the run's own thread not read)
// ends the benchmark with its name, and no figure; the label names the
// run's threads measured.
void BM_CpuWhileAwaitingAReply(benchmark::State& state) {
    // The simulated driver starts its thread that notifies service requests
    // when the first run of the process arms one, in the wait: a run before
    // the measured ones has it there before they start.
    if (!CpuWhileAwaitingOnGpib(GpibWait::ServiceRequest)) {
        state.SkipWithError("no simulated GPIB bus");
        return;
    }
    double notified = 0, polled = 0, bare = 0, barePaced = 0;
    for (auto _ : state) {
        const auto n = CpuWhileAwaitingOnGpib(GpibWait::ServiceRequest);
        const auto p = CpuWhileAwaitingOnGpib(GpibWait::Polls);
        if (!n || !p) {
            state.SkipWithError("no simulated GPIB bus");
            return;
        }
        const std::string fault = !n->fault.empty() ? "waiting for the service request: " + n->fault
                                  : !p->fault.empty() ? "polling: " + p->fault
                                                      : "";
        if (!fault.empty()) {
            state.SkipWithError(("no figure for the run " + fault).c_str());
            return;
        }
        // The run's threads the figures are of.
        state.SetLabel("waiting for the service request: " + n->measured + "; polling: " + p->measured);
        notified += n->percent;
        polled += p->percent;
        bare += CpuPercentOfBareWaits(false);
        barePaced += CpuPercentOfBareWaits(true);
    }
    const double n = static_cast<double>(state.iterations());
    // Goal: at most 0.2 % of a core.
    state.counters["cpu_percent_of_a_core"] = notified / n;
    state.counters["polled_cpu_percent"] = polled / n;
    state.counters["bare_wait_percent"] = bare / n;
    // What the machine charges for the wake-ups alone at the poll pace.
    state.counters["bare_paced_waits_percent"] = barePaced / n;
}
BENCHMARK(BM_CpuWhileAwaitingAReply)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the way of waiting costs slow replies: six steps whose replies the
// tester holds back 150 to 750 ms, run waiting for the tester's service
// request, with status polls, and with the read waiting inside the driver.
// How late a reply is seen is the simulated tester's own measure: how long
// each reply waited, once ready, until the run took it.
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

struct HeldRun {
    double seconds = -1;  // of the run; below 0 without the simulated bus
    double replyWait = 0;  // seconds the replies waited to be taken
};

HeldRun RunOfHeldReplies(GpibWait wait) {
    QuietHost host;
    platform::ScopedRunHost scope(&host);
    CTelvanoApp app;
    if (!UseSimulatedTesterOnGpib(app, wait)) return {};
    HeldRepliesItem item;
    LoadSequence(app, item);
    const double waited = SimulatedBusSeconds(kReplyWaitClock);
    HeldRun run;
    run.seconds = SecondsOfARun(app);
    run.replyWait = SimulatedBusSeconds(kReplyWaitClock) - waited;
    return run;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// Rounds of the three runs, the three one after the other in each round so
// that the machine's load meets them alike; TELVANO_BENCH_ROUNDS sets how
// many (the test run's smoke run does one).
int HeldRounds() {
    const char* rounds = std::getenv("TELVANO_BENCH_ROUNDS");
    const int n = rounds ? std::atoi(rounds) : 7;
    return std::clamp(n, 1, 99);
}

// The goal's ratio is the median over the rounds of the service-request
// run against the driver-wait run of the same round.
void BM_HeldGpibRepliesSeen(benchmark::State& state) {
    const int rounds = HeldRounds();
    std::vector<double> notified, polled, waited, ratios;
    double notifiedWait = 0, polledWait = 0, driverWait = 0;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            const HeldRun r = RunOfHeldReplies(GpibWait::ServiceRequest);
            const HeldRun p = RunOfHeldReplies(GpibWait::Polls);
            const HeldRun w = RunOfHeldReplies(GpibWait::InsideDriver);
            if (r.seconds < 0 || p.seconds < 0 || w.seconds <= 0) {
                state.SkipWithError("no simulated GPIB bus");
                return;
            }
            notified.push_back(r.seconds);
            polled.push_back(p.seconds);
            waited.push_back(w.seconds);
            ratios.push_back(r.seconds / w.seconds);
            notifiedWait += r.replyWait;
            polledWait += p.replyWait;
            driverWait += w.replyWait;
        }
    }
    const double replies = static_cast<double>(notified.size()) * kHeldReplies;
    state.counters["rounds"] = static_cast<double>(notified.size());
    state.counters["srq_run_ms"] = 1e3 * Median(notified);
    state.counters["polled_run_ms"] = 1e3 * Median(polled);
    state.counters["driver_wait_run_ms"] = 1e3 * Median(waited);
    // Goal: at most 1.002.
    state.counters["srq_to_driver_wait"] = Median(ratios);
    // The spread of the rounds' ratios, which the goal's margin must exceed
    // for the figure to be judged.
    state.counters["srq_to_driver_wait_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["srq_to_driver_wait_max"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["srq_seen_later_per_reply_ms"] = 1e3 * notifiedWait / replies;
    state.counters["polls_seen_later_per_reply_ms"] = 1e3 * polledWait / replies;
    state.counters["driver_wait_seen_later_per_reply_ms"] = 1e3 * driverWait / replies;
}
BENCHMARK(BM_HeldGpibRepliesSeen)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
