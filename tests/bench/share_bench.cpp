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

// The times of one DUT's run, and what of them is not the station's own.
struct DutTimes {
    double run = 0, waits = 0, answers = 0, onBus = 0;

    DutTimes& operator+=(const DutTimes& other) {
        run += other.run;
        waits += other.waits;
        answers += other.answers;
        onBus += other.onBus;
        return *this;
    }
    double Own() const { return run - waits - answers - onBus; }
    double SharePercent() const { return run > 0 ? 100.0 * Own() / run : 0; }
};

DutTimes TestOneDut(SequenceStation& station) {
    DutTimes t;
    const double answered = station.TesterAnswerSeconds();
    const double busBefore = SimulatedBusSeconds(kBusClock);
    t.run = SecondsOfARun(station.app);
    t.answers = station.TesterAnswerSeconds() - answered;
    t.onBus = SimulatedBusSeconds(kBusClock) - busBefore;
    t.waits = static_cast<double>(station.app.m_pSequencerThread->m_nItemWaitsMs) / 1e3;
    return t;
}

// A station tests DUT after DUT in one process: the first DUT after
// start-up is tested before the measurement (its run takes the memory the
// later ones reuse from the system, a few microseconds a page on a virtual
// machine) and its share is shown beside the figure; each iteration is one
// DUT after it.
void BM_StationShareOfTestTime(benchmark::State& state) {
    const Sequence sequence = state.range(0) == 0 ? Sequence::Demo : Sequence::EveryPlugin;
    SequenceStation station(Bus::Gpib, sequence);
    if (!station.Ready()) {
        state.SkipWithError("no start-up folder, sequence, simulated tester or simulated GPIB bus");
        return;
    }
    const DutTimes first = TestOneDut(station);
    DutTimes measured;
    for (auto _ : state) measured += TestOneDut(station);
    const double n = static_cast<double>(state.iterations());
    const SubModuleLink& link = *station.app.m_pLink;
    state.SetLabel(std::string(sequence == Sequence::Demo ? "demo sequence" : "every plug-in") + " on the GPIB bus");
    state.counters["duts_measured"] = n;
    state.counters["run_ms"] = 1e3 * measured.run / n;
    state.counters["item_waits_ms"] = 1e3 * measured.waits / n;
    state.counters["tester_answers_ms"] = 1e3 * measured.answers / n;
    state.counters["gpib_bus_ms"] = 1e3 * measured.onBus / n;
    state.counters["station_ms"] = 1e3 * measured.Own() / n;
    // Goal: at most 1 %, for the DUTs after the first.
    state.counters["station_share_percent"] = measured.SharePercent();
    state.counters["first_dut_station_ms"] = 1e3 * first.Own();
    state.counters["first_dut_share_percent"] = first.SharePercent();
    state.counters["steps"] = station.app.m_Document.GetStepCount();
    state.counters["failed"] = link.m_nFailedCount;
}
BENCHMARK(BM_StationShareOfTestTime)
    ->ArgsProduct({{0, 1}, {1}})
    ->ArgNames({"every_plugin", "gpib"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

}  // namespace
