// Demo runs of every plug-in of the sample start-up folder, in a fresh copy
// of the folder: AllItems.SEQ (every plug-in but the low-energy ones: the
// basic-rate items in a call, the audio items after the sub mode item) and
// DemoLE.SEQ (the low-energy ones).
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "app/engine/files/Archive.h"
#include "app/engine/run/RunStatus.h"
#include "app/engine/settings/AppSettings.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "tests/exports/CommandOutput.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/readme/Readme.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

class AllItemsDemo : public windowtest::ProgramWindowTest {
protected:
    AllItemsDemo() : ProgramWindowTest("telvano-all-items") {}

    std::set<std::string> SequenceItems(const char* file) {
        CStringArray names;
        CPtrArray params;
        App().ReadSequenceList((m_folder / file).string().c_str(), names, params);
        std::set<std::string> items;
        for (int i = 0; i < names.GetSize(); ++i) items.insert(names[i].str());
        for (int i = 0; i < params.GetSize(); ++i) std::free(params[i]);
        return items;
    }

    // The run saved one report, passed, and its text export says so and
    // holds the line given.
    void ExpectOnePassedReport(const std::string& line) {
        std::vector<std::string> reports;
        if (fs::exists(m_folder / "AUTOSAVE"))
            for (const auto& entry : fs::directory_iterator(m_folder / "AUTOSAVE"))
                if (entry.path().extension() == ".MRP") reports.push_back(entry.path().filename().string());
        EXPECT_EQ(reports, std::vector<std::string>{"P_00000001.MRP"});
        const std::string text = windowtest::ReadFile(m_folder / "AUTOSAVE" / "P_00000001.TXT");
        EXPECT_NE(text.find(line), std::string::npos) << text;
        EXPECT_NE(text.find(" Tests passed / 0 Tests failed"), std::string::npos) << text;
    }

    // The README says what a demo run of AllItems.SEQ shows that is no
    // fault: the blocking item's lines marked Failed, as many as it counts
    // in all and of each of the item's runs.
    void ExpectBlockingLinesAsTheReadmeCounts(const std::string& text) {
        const std::string said = readme::Text();
        std::smatch claim;
        static const std::regex counted(
            R"(shows ([a-z]+) lines marked Failed: ([a-z]+) "BER Interferer Frequency …" of its first run and )"
            R"(([a-z]+) "BER Interf\. Freq\. …" of its second)");
        ASSERT_TRUE(std::regex_search(said, claim, counted)) << "the README no longer counts the blocking item's lines";
        int first = 0;
        int second = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.size() < 6 || line.compare(line.size() - 6, 6, "Failed") != 0) continue;
            if (line.rfind("BER Interferer Frequency", 0) == 0) ++first;
            if (line.rfind("BER Interf. Freq.", 0) == 0) ++second;
        }
        EXPECT_EQ(first, readme::NumberWord(claim[2].str())) << text;
        EXPECT_EQ(second, readme::NumberWord(claim[3].str())) << text;
        EXPECT_EQ(first + second, readme::NumberWord(claim[1].str())) << text;
    }
};

}  // namespace

// Between them, the two sequences hold every plug-in the folder has.
TEST_F(AllItemsDemo, TheSampleSequencesHoldEveryPlugin) {
    ASSERT_TRUE(CopySampleFolder());
    Start();
    std::set<std::string> held = SequenceItems("AllItems.SEQ");
    for (const std::string& name : SequenceItems("DemoLE.SEQ")) held.insert(name);
    ASSERT_GT(App().m_Registry.m_TestItemNames.GetSize(), 20);
    for (int i = 0; i < App().m_Registry.m_TestItemNames.GetSize(); ++i)
        EXPECT_EQ(held.count(App().m_Registry.m_TestItemNames[i].str()), 1u)
            << App().m_Registry.m_TestItemNames[i].str();
}

// Every plug-in but the low-energy ones in one demo run in the window: the
// echo test asks the operator whether the echo was heard, who says Yes, and
// the end of the run shows its information; nothing else waits for anyone.
// The run passes, with its report and its text export, and the demo device
// names no company.
TEST_F(AllItemsDemo, EveryPluginRunsInOneDemoSequence) {
    ASSERT_TRUE(CopySampleFolder());
    Start();
    CTelvanoApp& model = App();
    ASSERT_TRUE(PumpUntil([&] { return model.m_bStartupPending == 0; }, windowtest::kHungMs));
    model.LoadSequence((m_folder / "AllItems.SEQ").string().c_str(), 0);
    ASSERT_EQ(model.m_SequenceNames.GetSize(), static_cast<int>(SequenceItems("AllItems.SEQ").size()));
    operatorhand::OperatorHand hand(IDOK);
    m_app->OnRunStart();
    ASSERT_TRUE(PumpUntilRunEnds());
    model.WaitForRunEnd();
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    // The echo test's question, and the information at the end of the run.
    EXPECT_EQ(hand.Answered(), (std::vector<std::string>{"BT Echotest - User Input", "Info Dialog"}));
    EXPECT_EQ(model.m_pLink->m_nFailedCount, 0);
    EXPECT_GT(model.m_pLink->m_nPassedCount, 100);

    ExpectOnePassedReport("Company ID: unassigned (65535)");
    ExpectBlockingLinesAsTheReadmeCounts(windowtest::ReadFile(m_folder / "AUTOSAVE" / "P_00000001.TXT"));
}

// Every plug-in with its defaults, as an operator composes the sequences:
// the basic-rate, EDR, audio and utility items in a call, then the
// low-energy ones in an LE connection (the tester holds one of the two
// states at a time). In a fresh copy of the sample folder both run in demo
// mode to their ends with nothing failed and no message: every auxiliary
// device the items' defaults name is defined and enabled there. With the
// XML option on, the reports and the configuration the program writes are
// read by an independent XML reader and load back as they were.
TEST_F(AllItemsDemo, EveryPluginWithItsDefaultsRunsInTheSampleFolder) {
    ASSERT_TRUE(CopySampleFolder());
    std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
    const std::string section = "[Application Settings]\n";
    ASSERT_NE(ini.find(section), std::string::npos) << ini;
    ini.insert(ini.find(section) + section.size(), "Options=" + std::to_string(OPT_XML_FILES) + "\n");
    WriteFile("Telvano.ini", ini);
    Start();
    CTelvanoApp& model = App();
    ASSERT_TRUE(PumpUntil([&] { return model.m_bStartupPending == 0; }, 20000));

    const std::set<std::string> frame{"Basic Initializing", "Bluetooth Call Setup", "Bluetooth Call Release",
                                      "Bluetooth Low Energy Connection Setup", "Test End"};
    std::vector<std::string> call{"Basic Initializing", "Bluetooth Call Setup"};
    std::vector<std::string> lowEnergy{"Basic Initializing", "Bluetooth Low Energy Connection Setup"};
    for (int i = 0; i < model.m_Registry.m_TestItemNames.GetSize(); ++i) {
        const std::string name = model.m_Registry.m_TestItemNames[i].str();
        if (!frame.count(name)) (name.find("Low Energy") != std::string::npos ? lowEnergy : call).push_back(name);
    }
    call.insert(call.end(), {"Bluetooth Call Release", "Test End"});
    lowEnergy.push_back("Test End");
    ASSERT_EQ(call.size() + lowEnergy.size(), static_cast<size_t>(model.m_Registry.m_TestItemNames.GetSize()) + 2);

    std::vector<std::string> defaults;  // the blocks of the last sequence run
    for (const std::vector<std::string>* sequence : {&call, &lowEnergy}) {
        model.FreeSequence();
        defaults.clear();
        for (const std::string& name : *sequence) {
            TestItems* item = model.FindTestItem(name.c_str());
            ASSERT_NE(item, nullptr) << name;
            const size_t size = static_cast<size_t>(item->GetInitParamSize());
            void* block = std::calloc(1, size ? size : 1);
            item->LoadDefaults(block);
            defaults.emplace_back(static_cast<const char*>(block), size);
            model.m_SequenceNames.Add(name.c_str());
            model.m_SequenceParams.Add(block);
        }
        operatorhand::OperatorHand hand(IDOK);  // the items' questions and the information at the end
        m_app->OnRunStart();
        ASSERT_TRUE(PumpUntilRunEnds());
        model.WaitForRunEnd();
        EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
        EXPECT_EQ(model.m_pLink->m_nFailedCount, 0) << sequence->at(1);
        EXPECT_GT(model.m_pLink->m_nPassedCount, 10) << sequence->at(1);
    }
    const std::vector<fs::path> reports{m_folder / "AUTOSAVE" / "P_00000001.MRP", m_folder / "AUTOSAVE" / "P_00000002.MRP"};
    for (const fs::path& report : reports) ASSERT_TRUE(fs::exists(report)) << report;

    CTelvanoApp reader;
    ASSERT_TRUE(CloseAndLoadLastConfiguration(reader));
    std::vector<fs::path> files = reports;
    files.push_back(m_folder / "Telvano.cfg");
    for (const fs::path& file : files) {
        const auto [status, said] = CommandOutput(
            "/usr/bin/python3 -c \"import sys, xml.etree.ElementTree as T; T.parse(sys.argv[1])\" '" +
            file.string() + "' 2>&1");
        EXPECT_EQ(status, 0) << file << ": " << said;
    }
    // The configuration: the last sequence with its blocks as they were.
    ASSERT_EQ(reader.m_SequenceNames.GetSize(), static_cast<int>(lowEnergy.size()));
    for (size_t i = 0; i < lowEnergy.size(); ++i) {
        const int at = static_cast<int>(i);
        EXPECT_EQ(reader.m_SequenceNames[at].str(), lowEnergy[i]);
        EXPECT_EQ(std::string(static_cast<const char*>(reader.m_SequenceParams[at]), defaults[i].size()), defaults[i])
            << lowEnergy[i];
    }
    // The reports: read and written again, the same files.
    reader.m_pSettings->m_dwOptions |= OPT_XML_FILES;
    for (size_t r = 0; r < reports.size(); ++r) {
        const std::string written = windowtest::ReadFile(reports[r]);
        reader.m_Document.DeleteContents();
        CArchive in(CArchive::load, reports[r].string().c_str(), written);
        reader.m_Document.Serialize(in);
        EXPECT_EQ(reader.m_Document.GetStepCount(), static_cast<int>((r == 0 ? call : lowEnergy).size()));
        CArchive out(CArchive::store, reports[r].string().c_str());
        reader.m_Document.Serialize(out);
        EXPECT_EQ(out.Content(), written) << reports[r];
    }
}

// The low-energy plug-ins' demo sequence runs by itself in the program, in
// a fresh copy of the folder, and ends the program after its run, passed.
TEST_F(AllItemsDemo, TheLowEnergyPluginsRunByThemselves) {
    ASSERT_TRUE(CopySampleFolder());
    ASSERT_TRUE(RunProgram("-o=DemoLE.SEQ -autostart"));
    ExpectOnePassedReport("Connection to LE-Device");
}
