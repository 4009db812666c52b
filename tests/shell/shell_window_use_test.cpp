// The window as the operator uses it, on a screen with a window manager
// (Xvfb in CI): the run keys from the keyboard in both languages while the
// demo script list follows the run.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/menu.h>

#include "app/engine/TelvanoApp.h"
#include "app/shell/DemoScriptDialog.h"
#include "app/shell/MainFrm.h"
#include "app/shell/ResourceIds.h"
#include "app/shell/Telvano.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

// The user-interface language (the "Language" setting: 1 English, 2 German).
class RunKeysTest : public windowtest::ProgramWindowTest, public ::testing::WithParamInterface<int> {
protected:
    RunKeysTest() : ProgramWindowTest("telvano-keys") {}
};

// Start, Pause and Stop from the keyboard, the same keys in either language;
// the demo script list that a demo run shows leaves the keyboard to the
// main window; the bare F1 key is the help only.
TEST_P(RunKeysTest, TheRunKeysWorkInEitherLanguageWhileTheDemoScriptShows) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
    InstallPluginsAndDemoSequence();
    fs::copy_file(m_folder / "Demo.SEQ", m_folder / "Telvano.cfg");
    WriteFile("Telvano.ini", "[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Measurement Report]\nSetting=0\n"
                             "[Application Settings]\nLanguage=" + std::to_string(GetParam()) + "\n");
    Start();
    const std::pair<int, int> runKeys[] = {{ID_RUN_START, WXK_F1}, {ID_RUN_STOP, WXK_F2}, {ID_RUN_PAUSE, WXK_F3},
                                           {ID_RUN_STEP, WXK_F4}};
    for (const auto& [id, key] : runKeys) {
        SCOPED_TRACE(id);
        const std::unique_ptr<wxAcceleratorEntry> accel(m_frame->GetMenuBar()->FindItem(MenuId(id))->GetAccel());
        ASSERT_NE(accel, nullptr);
        EXPECT_EQ(accel->GetFlags(), wxACCEL_CTRL);
        EXPECT_EQ(accel->GetKeyCode(), key);
    }
    ASSERT_TRUE(PumpUntil([&] { return m_frame->IsActive(); }, 10000));
    Pump(2500);  // the start-up work of the frame's timer
    CTelvanoApp& model = App();
    // Test End's information dialog waits for "Proceed".
    operatorhand::OperatorHand hand(IDOK);

    operatorhand::PressKey(WXK_F1);
    EXPECT_TRUE(PumpUntil([&] { return !m_boxes.empty(); }, 5000)) << "F1 did not ask for the help";
    EXPECT_EQ(model.m_nRunStatus, RUN_IDLE);

    operatorhand::PressKey(WXK_F1, wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return model.m_nRunStatus != RUN_IDLE; }, 5000)) << "Ctrl+F1 started no run";
    ASSERT_TRUE(PumpUntil([&] { return m_frame->m_pDemoScript && m_frame->m_pDemoScript->IsShown(); }, 5000));
    Pump(300);
    EXPECT_TRUE(m_frame->IsActive()) << "the demo script list took the keyboard";

    operatorhand::PressKey(WXK_F3, wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return model.m_nRunStatus == RUN_PAUSED; }, 5000)) << "Ctrl+F3 did not pause";
    operatorhand::PressKey(WXK_F2, wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return model.m_nRunStatus == RUN_IDLE; }, 30000)) << "Ctrl+F2 did not stop";
    model.WaitForRunEnd();
}

INSTANTIATE_TEST_SUITE_P(Languages, RunKeysTest, ::testing::Values(1, 2));

}  // namespace
