// The station's own share of a DUT's test time on the GPIB bus: whole runs
// of the sample demo sequence and of a sequence of every plug-in, against
// the simulated tester answering at once, with the tester and the auxiliary
// signal generator on the simulated GPIB bus. What is left of a run's time
// once the items' own waits (the step delays they ask for) and the
// instruments' time are taken off is the station's own (goal: at most 1 %
// of the run). The instruments' time is what a real bus and instrument
// would take as well: the time the run's calls spend in the simulated
// driver (the bus, with the instruments' answers). pty_share_bench.cpp
// measures the same with the tester on a pseudo-terminal.
#include <benchmark/benchmark.h>

#include <string>

#include "app/engine/run/SequencerThread.h"
#include "kitbase/SubModuleLink.h"
#include "tests/bench/SequenceStation.h"

namespace {

using namespace benchrun;

void BM_StationShareOfTestTime(benchmark::State& state) {
    const Sequence sequence = state.range(0) == 0 ? Sequence::Demo : Sequence::EveryPlugin;
    SequenceStation station(Bus::Gpib, sequence);
    if (!station.Ready()) {
        state.SkipWithError("no start-up folder, sequence, simulated tester or simulated GPIB bus");
        return;
    }
    double run = 0, waits = 0, answers = 0, onBus = 0;
    for (auto _ : state) {
        const double answered = station.TesterAnswerSeconds();
        const double busBefore = SimulatedBusSeconds(kBusClock);
        run += SecondsOfARun(station.app);
        answers += station.TesterAnswerSeconds() - answered;
        onBus += SimulatedBusSeconds(kBusClock) - busBefore;
        waits += static_cast<double>(station.app.m_pSequencerThread->m_nItemWaitsMs) / 1e3;
    }
    const double n = static_cast<double>(state.iterations());
    const SubModuleLink& link = *station.app.m_pLink;
    const double own = run - waits - answers - onBus;
    state.SetLabel(std::string(sequence == Sequence::Demo ? "demo sequence" : "every plug-in") + " on the GPIB bus");
    state.counters["run_ms"] = 1e3 * run / n;
    state.counters["item_waits_ms"] = 1e3 * waits / n;
    state.counters["tester_answers_ms"] = 1e3 * answers / n;
    state.counters["gpib_bus_ms"] = 1e3 * onBus / n;
    state.counters["station_ms"] = 1e3 * own / n;
    // Goal: at most 1 %.
    state.counters["station_share_percent"] = run > 0 ? 100.0 * own / run : 0;
    state.counters["steps"] = station.app.m_Document.GetStepCount();
    state.counters["failed"] = link.m_nFailedCount;
}
BENCHMARK(BM_StationShareOfTestTime)
    ->ArgsProduct({{0, 1}, {1}})
    ->ArgNames({"every_plugin", "gpib"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
