// A station for a whole run of a sequence in the benchmarks: a start-up
// folder of its own with the build's plug-ins and sequences, the simulated
// tester answering at once on a pseudo-terminal or on the simulated GPIB
// bus, the auxiliary signal generator on the bus, and either the sample
// demo sequence or a sequence of every plug-in.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/engine/bus/Queries.h"
#include "app/engine/app/TelvanoApp.h"
#include "items/link/LinkTeardown/LinkTeardownBlocks.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/runhost.h"
#include "sim/PtyInstrument.h"
#include "tests/bench/BenchBus.h"
#include "tests/bench/BenchRun.h"

namespace benchrun {

enum class Bus { Pty, Gpib };
enum class Sequence { Demo, EveryPlugin };

// The order of a sequence of every plug-in: the initialisation and the call
// first, the call released before the low-energy items, the end item last.
inline int Rank(const std::string& name) {
    if (name == "Basic Initializing") return 0;
    if (name == "Bluetooth Call Setup") return 1;
    if (name == "Test End") return 6;
    if (name == "Bluetooth Call Release") return 3;
    if (name == "Bluetooth Low Energy Connection Setup") return 4;
    if (name.find("Low Energy") != std::string::npos) return 5;
    return 2;
}

class SequenceStation {
public:
    SequenceStation(Bus bus, Sequence sequence) {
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
    ~SequenceStation() {
        StopTheRun(app);
        CloseTestItems(app);
        m_tester.reset();
        std::error_code ec;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ec);
    }
    bool Ready() const { return m_ready; }
    // The commands the tester on the pseudo-terminal received so far.
    size_t Commands() const { return m_tester ? m_tester->Received().size() : 0; }
    // Those of them that ask for a reply, by the exchange's rule.
    size_t Queries() const {
        if (!m_tester) return 0;
        const auto received = m_tester->Received();
        return static_cast<size_t>(std::count_if(received.begin(), received.end(),
                                                 [](const std::string& c) { return IsQuery(CString(c)); }));
    }
    // The answer time of the tester on the pseudo-terminal so far.
    double TesterAnswerSeconds() const {
        return m_tester ? std::chrono::duration<double>(m_tester->AnswerTime()).count() : 0;
    }

    QuietHost host;
    platform::ScopedRunHost scope{&host};
    CTelvanoApp app;

private:
    // Every plug-in's item with its default parameters.
    void LoadEveryPlugin() {
        std::vector<std::string> names;
        for (int i = 0; i < app.m_Registry.m_TestItemNames.GetSize(); ++i)
            names.push_back(app.m_Registry.m_TestItemNames[i].str());
        std::stable_sort(names.begin(), names.end(),
                         [](const std::string& a, const std::string& b) { return Rank(a) < Rank(b); });
        for (const std::string& name : names) {
            TestItems* item = app.FindTestItem(name.c_str());
            if (!item) continue;
            const LONG size = item->GetInitParamSize();
            void* block = std::calloc(1, size > 0 ? static_cast<size_t>(size) : 1);
            item->LoadDefaults(block);
            // The release frees the tester's signalling state, so that the
            // low-energy setup after it is not refused.
            if (name == "Bluetooth Call Release" && static_cast<size_t>(size) >= sizeof(LinkTeardownParam))
                static_cast<LinkTeardownParam*>(block)->bFreeResources = 1;
            app.m_SequenceNames.Add(CString(name.c_str()));
            app.m_SequenceParams.Add(block);
        }
    }

    std::filesystem::path m_folder;
    std::unique_ptr<sim::PtyInstrument> m_tester;
    bool m_ready = false;
};

}  // namespace benchrun
