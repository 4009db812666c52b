// A whole run of the sample demo sequence (Demo.SEQ with the program's own
// plug-ins) against the simulated tester on a pseudo-terminal that answers
// at once: the time of the run end to end, the commands it sent and what
// it judged, so that runs of two builds can be set side by side.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/engine/TelvanoApp.h"
#include "kitbase/SubModuleLink.h"
#include "platform/runhost.h"
#include "sim/PtyInstrument.h"
#include "tests/bench/BenchRun.h"

namespace {

namespace fs = std::filesystem;
using namespace benchrun;

// A start-up folder of its own: the libraries and sequences of the build's
// start-up folder linked in (nothing the run may write to), and a
// Telvano.ini that maps COM3 to the tester's terminal.
class DemoStation {
public:
    DemoStation() {
        m_folder = LinkedStartupFolder();
        if (m_folder.empty()) return;
        std::string error;
        auto profile = sim::Profile::Load(std::string(SIM_PROFILES) + "/mestor.profile", &error);
        if (!profile) return;
        m_tester = std::make_unique<sim::PtyInstrument>(*profile);
        if (!m_tester->Start(&error)) return;
        UseTesterOnCom3(app, m_folder.string(), m_tester->DevicePath());
        app.ScanTestItems();
        app.LoadSequence((m_folder / "Demo.SEQ").c_str(), 0);
        m_ready = app.m_SequenceNames.GetSize() > 0;
    }
    ~DemoStation() {
        app.m_nRunStatus = RUN_STOP_REQUEST;
        app.WaitForRunEnd();
        CloseTestItems(app);
        m_tester.reset();
        std::error_code ec;
        if (!m_folder.empty()) fs::remove_all(m_folder, ec);
    }
    bool Ready() const { return m_ready; }
    size_t Commands() const { return m_tester ? m_tester->Received().size() : 0; }

    QuietHost host;
    platform::ScopedRunHost scope{&host};
    CTelvanoApp app;

private:
    fs::path m_folder;
    std::unique_ptr<sim::PtyInstrument> m_tester;
    bool m_ready = false;
};

void BM_DemoSequenceOnAPty(benchmark::State& state) {
    DemoStation station;
    if (!station.Ready()) {
        state.SkipWithError("no start-up folder, demo sequence or simulated tester");
        return;
    }
    double seconds = 0;
    size_t commands = 0;
    for (auto _ : state) {
        const size_t before = station.Commands();
        seconds += SecondsOfARun(station.app);
        commands += station.Commands() - before;
    }
    const double n = static_cast<double>(state.iterations());
    const SubModuleLink& link = *station.app.m_pLink;
    state.counters["run_ms"] = 1e3 * seconds / n;
    state.counters["commands"] = static_cast<double>(commands) / n;
    state.counters["passed"] = link.m_nPassedCount;
    state.counters["failed"] = link.m_nFailedCount;
}
BENCHMARK(BM_DemoSequenceOnAPty)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
