// The station's own share of a DUT's test time with the tester on a
// pseudo-terminal: whole runs of the sample demo sequence and of a sequence
// of every plug-in against the simulated tester answering at once (the
// auxiliary signal generator on the simulated GPIB bus). Goal: at most 1 %
// of the run.
//
// What is not the station's own is measured inside the run, call by call
// on the tester's port, rather than estimated from bare round trips timed
// beside it (on a shared machine those vary by tens of times from one
// moment to the next, and a bare trip now and then, between the run's, meets
// a machine gone idle that the run's close succession never meets):
// - the items' own waits (the step delays they ask for);
// - the time the run's calls spend in the simulated GPIB driver;
// - every wait of the run for the tester's reply, from the poll's call to
//   its return: the command's way to the tester, its answer time, the
//   reply's way back and the waking of the run's thread;
// - the calls a bare round trip makes besides its wait, as the run made
//   them: a write for each command and, for each query, a read that takes
//   the reply; each at the median time of the run's own (a call held up by
//   other work on the machine stands for none, as a bare program would not
//   meet it either).
// Everything else is the station's own: its work between the calls, and
// every call beyond those of a bare round trip (a purge, a look that finds
// nothing). Nothing of the tester's time outside a wait is taken off (it
// takes in a command without a reply while the station goes on).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/engine/run/SequencerThread.h"
#include "kitbase/SubModuleLink.h"
#include "tests/bench/PortCalls.h"
#include "tests/bench/SequenceStation.h"

namespace {

using namespace benchrun;

// One DUT's run on the pseudo-terminal, and what of it is not the station's.
struct PtyDutTimes {
    double run = 0, itemWaits = 0, onBus = 0, answers = 0;
    size_t commands = 0, queries = 0;
    PortCalls port;

    // A bare round trip's calls: a write per command, a read per query.
    double BareCalls() const {
        return static_cast<double>(std::min<uint64_t>(port.writes.count, commands)) * port.writes.medianSeconds +
               static_cast<double>(std::min<uint64_t>(port.dataReads.count, queries)) * port.dataReads.medianSeconds;
    }
    double Own() const { return run - itemWaits - onBus - port.waits.seconds - BareCalls(); }
    // Of the station's own: the writes and reads beyond their median (held
    // up inside the call, mostly by waiting for a core that the line's far
    // side, the kernel's hand-over of the bytes and the tester, had taken),
    // and the calls a bare round trip does not make.
    double HeldCalls() const { return port.writes.seconds + port.dataReads.seconds - BareCalls(); }
    double ExtraCalls() const { return port.purges.seconds + port.emptyReads.seconds; }
    double SharePercent() const { return run > 0 ? 100.0 * Own() / run : 0; }
};

PtyDutTimes TestOneDutOnAPty(SequenceStation& station) {
    PtyDutTimes t;
    const double answered = station.TesterAnswerSeconds();
    const double busBefore = SimulatedBusSeconds(kBusClock);
    const size_t commanded = station.Commands();
    const size_t queried = station.Queries();
    TimePortCallsWith(station.app.m_nRunStatus.Wake().Descriptor());
    t.run = SecondsOfARun(station.app);
    t.port = PortCallsSoFar();
    TimePortCallsWith(-1);
    t.answers = station.TesterAnswerSeconds() - answered;
    t.onBus = SimulatedBusSeconds(kBusClock) - busBefore;
    t.commands = station.Commands() - commanded;
    t.queries = station.Queries() - queried;
    t.itemWaits = static_cast<double>(station.app.m_pSequencerThread->m_nItemWaitsMs) / 1e3;
    return t;
}

// A station tests DUT after DUT in one process: the first DUT after
// start-up is tested before the measurement (its run takes the memory the
// later ones reuse from the system) and its share is shown beside the
// figure; each iteration is one DUT after it.
void BM_StationShareOnAPseudoTerminal(benchmark::State& state) {
    const Sequence sequence = state.range(0) == 0 ? Sequence::Demo : Sequence::EveryPlugin;
    SequenceStation station(Bus::Pty, sequence);
    if (!station.Ready()) {
        state.SkipWithError("no start-up folder, sequence, simulated tester or simulated GPIB bus");
        return;
    }
    const PtyDutTimes first = TestOneDutOnAPty(station);
    std::vector<PtyDutTimes> duts;
    for (auto _ : state) duts.push_back(TestOneDutOnAPty(station));
    if (duts.empty()) return;
    double run = 0, own = 0, waits = 0, answers = 0, extra = 0, held = 0, lowest = 100, highest = -100;
    size_t commands = 0, queries = 0;
    for (const PtyDutTimes& dut : duts) {
        run += dut.run;
        own += dut.Own();
        waits += dut.port.waits.seconds;
        answers += dut.answers;
        extra += dut.ExtraCalls();
        held += dut.HeldCalls();
        commands += dut.commands;
        queries += dut.queries;
        lowest = std::min(lowest, dut.SharePercent());
        highest = std::max(highest, dut.SharePercent());
    }
    const PtyDutTimes& last = duts.back();
    const double n = static_cast<double>(duts.size());
    auto per = [](double seconds, size_t count) { return 1e6 * seconds / std::max<double>(static_cast<double>(count), 1); };
    auto perRun = [n](double count) { return count / n; };
    state.SetLabel(sequence == Sequence::Demo ? "demo sequence" : "every plug-in");
    state.counters["duts_measured"] = n;
    state.counters["run_ms"] = 1e3 * run / n;
    state.counters["item_waits_ms"] = 1e3 * last.itemWaits;
    state.counters["gpib_bus_ms"] = 1e3 * last.onBus;
    state.counters["commands"] = perRun(static_cast<double>(commands));
    state.counters["queries"] = perRun(static_cast<double>(queries));
    state.counters["reply_waits_ms"] = 1e3 * waits / n;
    state.counters["reply_wait_per_query_us"] = per(waits, queries);
    state.counters["tester_answer_per_query_us"] = per(answers, queries);
    // The last DUT's calls on the port, for where the station's time goes.
    state.counters["waits"] = static_cast<double>(last.port.waits.count);
    state.counters["writes"] = static_cast<double>(last.port.writes.count);
    state.counters["write_us"] = 1e6 * last.port.writes.medianSeconds;
    state.counters["data_reads"] = static_cast<double>(last.port.dataReads.count);
    state.counters["data_read_us"] = 1e6 * last.port.dataReads.medianSeconds;
    state.counters["empty_reads"] = static_cast<double>(last.port.emptyReads.count);
    state.counters["empty_read_us"] = 1e6 * last.port.emptyReads.medianSeconds;
    state.counters["purges"] = static_cast<double>(last.port.purges.count);
    state.counters["purge_us"] = 1e6 * last.port.purges.medianSeconds;
    state.counters["extra_calls_ms"] = 1e3 * extra / n;
    state.counters["held_calls_ms"] = 1e3 * held / n;
    // What is left: the station's work between the calls, and the time its
    // thread waited there for a core.
    state.counters["between_calls_ms"] = 1e3 * (own - extra - held) / n;
    state.counters["station_ms"] = 1e3 * own / n;
    state.counters["station_per_command_us"] = per(own, commands);
    // Goal: at most 1 %, for the DUTs after the first.
    state.counters["station_share_percent"] = run > 0 ? 100.0 * own / run : 0;
    state.counters["lowest_dut_share_percent"] = lowest;
    state.counters["highest_dut_share_percent"] = highest;
    state.counters["first_dut_share_percent"] = first.SharePercent();
    state.counters["steps"] = station.app.m_Document.GetStepCount();
    state.counters["failed"] = station.app.m_pLink->m_nFailedCount;
}
BENCHMARK(BM_StationShareOnAPseudoTerminal)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("every_plugin")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
