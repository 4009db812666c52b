// The station's own share of a DUT's test time: whole runs of the sample
// demo sequence and of a sequence of every plug-in, against the simulated
// tester answering at once, with the tester on a pseudo-terminal and on the
// simulated GPIB bus (the auxiliary signal generator on the bus in both).
// What is left of a run's time once the items' own waits (the step delays
// they ask for) and the instruments' answer time are taken off is the
// station's own (goal: at most 1 % of the run).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/engine/SequencerThread.h"
#include "app/engine/TelvanoApp.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/runhost.h"
#include "sim/PtyInstrument.h"
#include "tests/bench/BenchBus.h"
#include "tests/bench/BenchRun.h"

namespace {

namespace fs = std::filesystem;
using namespace benchrun;

enum class Bus { Pty, Gpib };
enum class Sequence { Demo, EveryPlugin };

// The order of a sequence of every plug-in: the initialisation and the call
// first, the call released before the low-energy items, the end item last.
int Rank(const std::string& name) {
    if (name == "Basic Initializing") return 0;
    if (name == "Bluetooth Call Setup") return 1;
    if (name == "Test End") return 6;
    if (name == "Bluetooth Call Release") return 3;
    if (name == "Bluetooth Low Energy Connection Setup") return 4;
    if (name.find("Low Energy") != std::string::npos) return 5;
    return 2;
}

class ShareStation {
public:
    ShareStation(Bus bus, Sequence sequence) {
        m_folder = LinkedStartupFolder();
        if (m_folder.empty() || !BindBenchBus(app)) return;
        std::string error;
        if (bus == Bus::Pty) {
            auto profile = sim::Profile::Load(std::string(SIM_PROFILES) + "/mestor.profile", &error);
            if (!profile) return;
            m_tester = std::make_unique<sim::PtyInstrument>(*profile);
            if (!m_tester->Start(&error)) return;
            UseTesterOnCom3(app, m_folder.string(), m_tester->DevicePath());
        } else {
            UseTesterOnCom3(app, m_folder.string(), "");
            AppSettings& s = *app.m_pSettings;
            s.m_bIeee488Active = 1;
            s.m_bIeee488UsePolling = 1;
            s.m_GpibDevice[0].m_nPrimaryAddress = kDemoTester;
            s.m_GpibDevice[0].m_nEotMode = 1;
            s.m_GpibDevice[0].m_nTimeout = 10;
        }
        AppSettings& s = *app.m_pSettings;
        // The generator of the receiver items, under the name they use.
        GpibDeviceConfig& generator = s.m_GpibDevice[1];
        std::snprintf(generator.m_szName, sizeof generator.m_szName, "%s", "Dorvel");
        generator.m_bEnable = 1;
        generator.m_nPrimaryAddress = kGenerator;
        generator.m_nEotMode = 1;
        generator.m_nTimeout = 10;
        // The LE device driven over the tester's port, as the sample settings have it.
        s.m_bLEEnable = 1;
        s.m_nLECurrentConfig = 0;
        s.m_LEConfig.m_nControlMode[0] = 1;
        app.ScanTestItems();
        if (sequence == Sequence::Demo) {
            app.LoadSequence((m_folder / "Demo.SEQ").c_str(), 0);
        } else {
            LoadEveryPlugin();
        }
        m_ready = app.m_SequenceNames.GetSize() > 0;
    }
    ~ShareStation() {
        app.m_nRunStatus = RUN_STOP_REQUEST;
        app.WaitForRunEnd();
        CloseTestItems(app);
        m_tester.reset();
        std::error_code ec;
        if (!m_folder.empty()) fs::remove_all(m_folder, ec);
    }
    bool Ready() const { return m_ready; }
    // The instruments' answer time so far.
    double AnswerSeconds() const {
        const double tester = m_tester ? std::chrono::duration<double>(m_tester->AnswerTime()).count() : 0;
        return tester + SimulatedBusAnswerSeconds();
    }

    QuietHost host;
    platform::ScopedRunHost scope{&host};
    CTelvanoApp app;

private:
    // Every plug-in's item with its default parameters.
    void LoadEveryPlugin() {
        std::vector<std::string> names;
        for (int i = 0; i < app.m_TestItemNames.GetSize(); ++i) names.push_back(app.m_TestItemNames[i].str());
        std::stable_sort(names.begin(), names.end(),
                         [](const std::string& a, const std::string& b) { return Rank(a) < Rank(b); });
        for (const std::string& name : names) {
            TestItems* item = app.FindTestItem(name.c_str());
            if (!item) continue;
            const LONG size = item->GetInitParamSize();
            void* block = std::calloc(1, size > 0 ? static_cast<size_t>(size) : 1);
            item->LoadDefaults(block);
            app.m_SequenceNames.Add(CString(name.c_str()));
            app.m_SequenceParams.Add(block);
        }
    }

    fs::path m_folder;
    std::unique_ptr<sim::PtyInstrument> m_tester;
    bool m_ready = false;
};

void BM_StationShareOfTestTime(benchmark::State& state) {
    const Sequence sequence = state.range(0) == 0 ? Sequence::Demo : Sequence::EveryPlugin;
    const Bus bus = state.range(1) == 0 ? Bus::Pty : Bus::Gpib;
    ShareStation station(bus, sequence);
    if (!station.Ready()) {
        state.SkipWithError("no start-up folder, sequence, simulated tester or simulated GPIB bus");
        return;
    }
    double run = 0, waits = 0, answers = 0;
    for (auto _ : state) {
        const double answered = station.AnswerSeconds();
        run += SecondsOfARun(station.app);
        answers += station.AnswerSeconds() - answered;
        waits += static_cast<double>(station.app.m_pSequencerThread->m_nItemWaitsMs) / 1e3;
    }
    const double n = static_cast<double>(state.iterations());
    const SubModuleLink& link = *station.app.m_pLink;
    const double own = run - waits - answers;
    state.SetLabel(std::string(sequence == Sequence::Demo ? "demo sequence" : "every plug-in") +
                   (bus == Bus::Pty ? " on a pseudo-terminal" : " on the GPIB bus"));
    state.counters["run_ms"] = 1e3 * run / n;
    state.counters["item_waits_ms"] = 1e3 * waits / n;
    state.counters["tester_answers_ms"] = 1e3 * answers / n;
    state.counters["station_ms"] = 1e3 * own / n;
    // Goal: at most 1 %.
    state.counters["station_share_percent"] = run > 0 ? 100.0 * own / run : 0;
    state.counters["steps"] = station.app.m_Document.GetStepCount();
    state.counters["failed"] = link.m_nFailedCount;
}
BENCHMARK(BM_StationShareOfTestTime)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"every_plugin", "gpib"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
