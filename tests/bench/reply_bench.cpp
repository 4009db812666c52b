// How fast the run takes a reply on the serial port: a run of one-query
// steps against a simulated tester on a pseudo-terminal that answers at
// once, set against a bare round trip of the same bytes over a
// pseudo-terminal pair in the same process (goal: at most twice as long);
// the processor time while a reply takes a second, on the serial port as on
// the simulated GPIB bus (goal: at most 0.2 % of a core); and how soon a
// Stop given during a long reply wait ends the run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "sim/PtyInstrument.h"
#include "tests/bench/BenchRun.h"
#include "tests/bench/PtyRoundTrip.h"
#include "tests/connections/Station.h"

namespace {

using namespace benchrun;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The application with its main serial port on a simulated tester.
class SerialStation {
public:
    SerialStation() {
        char dirTemplate[] = "/tmp/telvano-bench-XXXXXX";
        m_folder = ::mkdtemp(dirTemplate);
        std::string error;
        auto profile = sim::Profile::Load(std::string(RUN_PROFILES) + "/run-mestor-serial.profile", &error);
        if (profile) {
            m_tester = std::make_unique<sim::PtyInstrument>(*profile);
            m_ready = m_tester->Start(&error);
        }
        UseTesterOnCom3(app, m_folder, m_ready ? m_tester->DevicePath() : "");
    }
    ~SerialStation() {
        StopTheRun(app);
        m_tester.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    bool Ready() const { return m_ready; }

    QuietHost host;
    platform::ScopedRunHost scope{&host};
    CTelvanoApp app;

private:
    std::string m_folder;
    std::unique_ptr<sim::PtyInstrument> m_tester;
    bool m_ready = false;
};

void BM_ReplyLatency(benchmark::State& state) {
    constexpr int kSteps = 300;
    SerialStation station;
    if (!station.Ready()) {
        state.SkipWithError("no simulated tester");
        return;
    }
    StepsItem item(kSteps);
    LoadSequence(station.app, item);
    double engine = 0, raw = 0;
    for (auto _ : state) {
        engine += SecondsOfARun(station.app) / kSteps;
        raw += RawRoundTrip(kSteps);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_step_us"] = 1e6 * engine / n;
    state.counters["raw_round_trip_us"] = 1e6 * raw / n;
    state.counters["ratio"] = raw > 0 ? engine / raw : 0;
}
BENCHMARK(BM_ReplyLatency)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_CpuWhileAwaitingASerialReply(benchmark::State& state) {
    SerialStation station;
    if (!station.Ready()) {
        state.SkipWithError("no simulated tester");
        return;
    }
    StepsItem item(1, "0;LATE?");
    LoadSequence(station.app, item);
    double percent = 0;
    for (auto _ : state) {
        const CpuWhileWaiting reading = CpuPercentWhileWaiting(station.app, item);
        if (!reading.fault.empty()) {
            state.SkipWithError(("no figure: " + reading.fault).c_str());
            return;
        }
        state.SetLabel("the run's " + reading.measured);
        percent += reading.percent;
    }
    state.counters["cpu_percent_of_a_core"] = percent / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CpuWhileAwaitingASerialReply)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A Stop given while the tester keeps a reply back (the step's timeout is
// 5 s): the time from the Stop to the end of the run.
void BM_StopDuringAReplyWait(benchmark::State& state) {
    SerialStation station;
    if (!station.Ready()) {
        state.SkipWithError("no simulated tester");
        return;
    }
    station.app.m_pSettings->m_Remote.m_nTimeout = 5;
    StepsItem item(1, "0;NEVER?");
    LoadSequence(station.app, item);
    double stop = 0;
    for (auto _ : state) {
        station.app.m_nRunStatus = RUN_RUNNING;
        station.app.StartRun();
        WaitWhileTheRunMoves(
            station.app, [&station] { return station.app.m_nEngineState == SEQ_POLL; }, "the wait for the reply");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto start = Clock::now();
        StopTheRun(station.app);
        stop += Seconds(start);
    }
    state.counters["stop_to_end_ms"] = 1e3 * stop / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StopDuringAReplyWait)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
