// A station of the program's own plug-ins against the simulated Mestor on a
// pseudo-terminal (COM3): a start-up folder of its own with the build's
// plug-ins linked in, a tester whose profile the test can change, and
// sequences put together from the plug-ins' default blocks.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/engine/output/EndOfRunOutput.h"
#include "platform/profile.h"
#include "platform/dialog.h"
#include "sim/PtyInstrument.h"
#include "tests/run/PluginList.h"
#include "tests/run/RunFixture.h"

namespace runtest {

class PluginStation : public RunTest {
protected:
    PluginStation() {
        namespace fs = std::filesystem;
        const char* bin = std::getenv("TELVANO_BIN_DIR");
        char dirTemplate[] = "/tmp/telvano-station-XXXXXX";
        m_folder = ::mkdtemp(dirTemplate);
        std::error_code ec;
        if (bin)
            for (const auto& entry : fs::directory_iterator(bin, ec))
                if (entry.path().extension() == ".so")
                    fs::create_symlink(entry.path(), m_folder / entry.path().filename(), ec);
        AppSettings& s = *app.m_pSettings;
        std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "%s", m_folder.c_str());
        s.m_bDemo = 0;
        s.m_bIeee488Active = 0;
        s.m_bDebug = 1;
        app.ScanTestItems();
    }
    ~PluginStation() override {
        ClosePlugins();
        m_tester.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    // The simulated Mestor on COM3, its replies ending in CR LF: the rules
    // given come before the Mestor's own, the values after them (the last
    // value of a name wins). termination is the port's setting.
    void UseTester(const std::string& rules, const std::string& values = "", int termination = 10) {
        const std::string text = "terminator \\r\\n\n" + rules + "\ninclude " + SIM_PROFILES + "/mestor.profile\n" + values;
        std::string error;
        auto profile = sim::Profile::Parse(text, "station tester", SIM_PROFILES, &error);
        ASSERT_TRUE(profile) << error;
        m_tester = std::make_unique<sim::PtyInstrument>(*profile);
        ASSERT_TRUE(m_tester->Start(&error)) << error;
        platform::ProfileFile ini((m_folder / "Telvano.ini").string());
        ini.Load();
        ini.Set("Serial Port Devices", "COM3", m_tester->DevicePath());
        ASSERT_TRUE(ini.Save());
        SerialPortConfig& port = app.m_pSettings->m_Remote;
        port.m_bEnable = 1;
        port.m_nPort = 3;
        port.m_nTermination = static_cast<int16_t>(termination);
        port.m_nBaudrate = 19200;
        port.m_nDataBits = 8;
        port.m_nStopBits = 1;
        port.m_nTimeout = 3;
    }

    // Appends an entry of the named plug-in with its default block, changed
    // by edit.
    template <class Block = char>
    void Add(const char* name, std::function<void(Block&)> edit = nullptr) {
        TestItems* item = app.FindTestItem(name);
        ASSERT_NE(item, nullptr) << name;
        const LONG size = std::max<LONG>(item->GetInitParamSize(), 1);
        void* block = std::calloc(1, static_cast<size_t>(size));
        item->LoadDefaults(block);
        if (edit) edit(*static_cast<Block*>(block));
        app.m_SequenceNames.Add(CString(name));
        app.m_SequenceParams.Add(block);
    }

    // What every plug-in of the list needs of the station: "Jump To Wrapup",
    // so that a run ends by itself; LE on; the generator items' generator
    // port named as their default blocks name it, at the address given
    // (switched off: a test switches it on for the items that use it).
    void SetUpForEveryPlugin(int generatorAddress) {
        AppSettings& s = *app.m_pSettings;
        s.m_bJumpToWrapup = 1;
        s.m_bLEEnable = 1;
        s.m_nLECurrentConfig = 0;
        GpibDeviceConfig& generator = s.m_GpibDevice[1];
        std::snprintf(generator.m_szName, sizeof generator.m_szName, "%s", "Dorvel");
        generator.m_nPrimaryAddress = generatorAddress;
        generator.m_nEotMode = 1;
        generator.m_nTimeout = 3;
    }

    // The plug-in's sequence: the initialisation, the item it needs before
    // it, the plug-in with its block as the list settles it, and the end
    // item; an operator who answers the echo test's question with Yes. The
    // plug-in's entry.
    int AddPluginSequence(const Plugin& plugin) {
        Add(around::kInit);
        if (plugin.before == Before::Call) Add(around::kCallSetup);
        if (plugin.before == Before::LowEnergy) Add(around::kLeSetup);
        Add<char>(plugin.name, [&](char& b) {
            if (plugin.edit) plugin.edit(&b);
        });
        Add(around::kTestEnd);
        host.QueueDialog([](platform::Dialog& d) { d.OnCommand(IDOK); });
        return app.m_SequenceNames.GetSize() - 2;
    }

    std::string Trace() const {
        std::ifstream in(m_folder / "TvoDebug.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The yield counts of the run, as the end item reported them: passed, failed.
    std::pair<int, int> YieldCounts() {
        std::pair<int, int> counts;
        for (const auto& m : host.Messages())
            if (m.msg == WM_TV_COUNT_YIELD) ++(m.wParam ? counts.first : counts.second);
        return counts;
    }
    std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }

    std::unique_ptr<sim::PtyInstrument> m_tester;
    std::filesystem::path m_folder;
};

}  // namespace runtest
