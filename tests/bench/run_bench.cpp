// What the run engine costs: the time of one step in demo mode (everything
// but the bus), and the processor time the run uses while the simulated
// tester takes a second to reply (target: at most 2 % of a core).
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "app/engine/TelvanoApp.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/runhost.h"
#include "tests/connections/Station.h"

namespace {

// An initialisation item with the number of steps given, one query each.
class StepsItem : public TestItems {
public:
    explicit StepsItem(int steps, const char* command = "0;POW?") : m_steps(steps), m_command(command) {}
    LONG GetMeasDataSize(void*) override { return 64; }
    LONG GetInitParamSize() override { return 4; }
    void GetName(char* buffer, int length) override { std::strncpy(buffer, "Basic Initializing", length); }
    bool ExecuteTest(void* pLink, void*) override {
        auto& link = *static_cast<SubModuleLink*>(pLink);
        link.m_saTesterCommands.Add(m_command);
        link.m_bFinished = link.m_nStep + 1 >= m_steps;
        return true;
    }
    bool DemoResult(void* pLink, void*, void* meas) override {
        static_cast<int32_t*>(meas)[static_cast<SubModuleLink*>(pLink)->m_nStep % 16] += 1;
        return true;
    }

private:
    int m_steps;
    const char* m_command;
};

// A host that answers everything and keeps nothing.
class QuietHost : public platform::RunHost {
public:
    LRESULT Send(UINT, WPARAM, LPARAM) override { return 0; }
    void Post(UINT, WPARAM, LPARAM) override {}
    int MessageBox(const std::string&, const std::string&, UINT) override { return IDOK; }
    void Refresh() override {}
};

void LoadSequence(CTelvanoApp& app, StepsItem& item) {
    app.m_TestItems.Add(&item);
    app.m_TestItemNames.Add("Basic Initializing");
    app.m_SequenceNames.Add("Basic Initializing");
    app.m_SequenceParams.Add(std::calloc(1, 4));
}

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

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

// One step on the simulated GPIB bus whose reply the tester holds back for
// a second; the loop serial-polls the tester meanwhile.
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
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double cpu0 = ProcessCpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        app.m_nRunStatus = RUN_RUNNING;
        app.StartRun();
        app.WaitForRunEnd();
        cpu += ProcessCpuSeconds() - cpu0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    }
    state.counters["cpu_percent_of_a_core"] = wall > 0 ? 100.0 * cpu / wall : 0;
}
BENCHMARK(BM_CpuWhileAwaitingAReply)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
