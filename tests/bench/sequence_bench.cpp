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

#include "app/engine/app/TelvanoApp.h"
#include "kitbase/SubModuleLink.h"
#include "platform/runhost.h"
#include "tests/bench/SequenceStation.h"

namespace {

using namespace benchrun;

void BM_DemoSequenceOnAPty(benchmark::State& state) {
    SequenceStation station(Bus::Pty, Sequence::Demo);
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
