// Demo runs of every plug-in of the sample start-up folder, in a fresh copy
// of the folder: AllItems.SEQ (every plug-in but the low-energy ones: the
// basic-rate items in a call, the audio items after the sub mode item) and
// DemoLE.SEQ (the low-energy ones).
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/engine/run/RunStatus.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "kitbase/SubModuleLink.h"
#include "tests/operatorhand/OperatorHand.h"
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
};

}  // namespace

// Between them, the two sequences hold every plug-in the folder has.
TEST_F(AllItemsDemo, TheSampleSequencesHoldEveryPlugin) {
    ASSERT_TRUE(CopySampleFolder());
    Start();
    std::set<std::string> held = SequenceItems("AllItems.SEQ");
    for (const std::string& name : SequenceItems("DemoLE.SEQ")) held.insert(name);
    ASSERT_GT(App().m_TestItemNames.GetSize(), 20);
    for (int i = 0; i < App().m_TestItemNames.GetSize(); ++i)
        EXPECT_EQ(held.count(App().m_TestItemNames[i].str()), 1u) << App().m_TestItemNames[i].str();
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
    ASSERT_TRUE(PumpUntil([&] { return model.m_bStartupPending == 0; }, 20000));
    model.LoadSequence((m_folder / "AllItems.SEQ").string().c_str(), 0);
    ASSERT_EQ(model.m_SequenceNames.GetSize(), static_cast<int>(SequenceItems("AllItems.SEQ").size()));
    operatorhand::OperatorHand hand(IDOK);
    m_app->OnRunStart();
    ASSERT_TRUE(PumpUntil([&] { return model.m_nRunStatus == RUN_IDLE; }, 240000));
    model.WaitForRunEnd();
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    // The echo test's question, and the information at the end of the run.
    EXPECT_EQ(hand.Answered(), (std::vector<std::string>{"BT Echotest - User Input", "Info Dialog"}));
    EXPECT_EQ(model.m_pLink->m_nFailedCount, 0);
    EXPECT_GT(model.m_pLink->m_nPassedCount, 100);

    ExpectOnePassedReport("Company ID: unassigned (65535)");
}

// The low-energy plug-ins' demo sequence runs by itself in the program, in
// a fresh copy of the folder, and ends the program after its run, passed.
TEST_F(AllItemsDemo, TheLowEnergyPluginsRunByThemselves) {
    ASSERT_TRUE(CopySampleFolder());
    ASSERT_EQ(RunProgram("-o=DemoLE.SEQ -autostart"), 0);
    ExpectOnePassedReport("Connection to LE-Device");
}
