// The plan is fixed while a run goes, and the run keys reach the run from
// the sequence box's open list, in the program's window under a real
// display with a window manager (Xvfb in CI). Each key lands on a run held
// where it must land (the hold item). Each test runs in a process of its
// own (one application per process). The run keys elsewhere: with the
// focus on the report, a toolbar button or the demo script list
// (tests/shell/shell_window_use_test.cpp), and behind a question
// (tests/shell/shell_frame_test.cpp).
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/menu.h>
#include <wx/uiaction.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/config/SoftkeyButton.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/report/TelvanoView.h"
#include "app/shell/run/SEQComboBox.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "kitbase/SubModuleLink.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/run/RunStateNames.h"
#include "tests/runhold/RunHold.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

constexpr int kHold = 1;  // the hold's entry, after the initialisation

// Whether the list of the box stands open on the screen, as the toolkit
// the program runs on says (its functions are in the process already).
bool ListOpen(wxComboBox& box) {
    using GetProperty = void (*)(void* object, const char* name, ...);
    static const auto get = reinterpret_cast<GetProperty>(::dlsym(RTLD_DEFAULT, "g_object_get"));
    int shown = 0;
    if (get && box.GetHandle()) get(box.GetHandle(), "popup-shown", &shown, nullptr);
    return shown != 0;
}

class RunKeysWindowTest : public windowtest::ProgramWindowTest {
protected:
    RunKeysWindowTest() : ProgramWindowTest("telvano-runkeys") {}

    // The demo sequence last loaded, with the hold item built into the
    // folder, and a second sequence file; the softkey switches the short
    // lists.
    void StartWithTheHold() {
        ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
        InstallPluginsAndDemoSequence();
        runhold::InstallInto(m_folder);
        fs::copy_file(m_folder / "Demo.SEQ", m_folder / "Other.SEQ");
        WriteFile("Telvano.ini", "[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Measurement Report]\nSetting=0\n"
                                 "[Application Settings]\nLast Sequence Loaded=Demo\nSoftkey Option=6\n");
        Start();
        ASSERT_TRUE(PumpUntilActive(*m_frame));
        ASSERT_TRUE(PumpUntilStartupWorkDone());
        ASSERT_TRUE(PumpUntilSettled(*m_frame));
        ASSERT_TRUE(runhold::InsertInto(App(), kHold));
    }

    // The window draws its commands as the run allows them, as it does
    // whenever it is idle (which the tests' pumping of its events is not).
    bool Drawn() {
        m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return true;
    }

    // The names of the sequence loaded, in order.
    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (int i = 0; i < App().m_SequenceNames.GetSize(); ++i) names.push_back(App().m_SequenceNames[i].str());
        return names;
    }
};

// The box's list open while the station is idle: Ctrl+F1 starts the run,
// and the list closes. While the run goes (held, then paused) the box is
// disabled and names the sequence running; a choice that reaches it all
// the same loads nothing, and so does the softkey's list switch, whose
// entry and button are disabled. Ctrl+F1 starts nothing then, and Ctrl+F2
// stops the run.
TEST_F(RunKeysWindowTest, ThePlanIsFixedWhileARunGoesAndCtrlF1StartsFromTheOpenList) {
    ASSERT_NO_FATAL_FAILURE(StartWithTheHold());
    CTelvanoApp& model = App();
    SEQComboBox& box = *m_frame->m_comboBox;
    const std::vector<std::string> plan = Loaded();
    ASSERT_EQ(box.GetValue(), "DEMO");
    ASSERT_TRUE(box.IsEnabled());

    // The operator opens the list with a click on its button.
    wxUIActionSimulator hand;
    const wxRect at = box.GetScreenRect();
    MovePointer(wxPoint(at.GetRight() - 8, at.GetTop() + at.GetHeight() / 2));
    hand.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return ListOpen(box) && operatorhand::ToolkitIdle(); }, windowtest::kHungMs))
        << "the click opened no list";

    operatorhand::PressKey(WXK_F1, wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return runhold::Held(model); }, windowtest::kHungMs))
        << "Ctrl+F1 in the open list brought no run to the hold: the run status is "
        << runtest::StatusName(model.m_nRunStatus);
    ASSERT_TRUE(PumpUntil([&] { return Drawn() && !box.IsEnabled() && !ListOpen(box); }, windowtest::kHungMs))
        << "the box is " << (box.IsEnabled() ? "enabled" : "disabled") << ", its list "
        << (ListOpen(box) ? "open" : "closed") << " while the run goes";
    EXPECT_EQ(box.GetValue(), "DEMO");

    const int section = model.m_pSettings->m_nActiveIniSection;
    auto plansStay = [&](const char* while_) {
        SCOPED_TRACE(while_);
        // A choice of the box's other line, as the toolkit reports one.
        const int other = box.FindString("OTHER", true);
        ASSERT_GE(other, 0);
        box.SetSelection(other);
        wxCommandEvent choice(wxEVT_COMBOBOX, box.GetId());
        choice.SetEventObject(&box);
        choice.SetInt(other);
        box.ProcessWindowEvent(choice);
        EXPECT_EQ(Loaded(), plan);
        EXPECT_EQ(box.GetValue(), "DEMO");
        // The softkey's list switch.
        Drawn();
        EXPECT_FALSE(m_frame->GetMenuBar()->IsEnabled(MenuId(ID_ACTION_SOFTKEY)));
        EXPECT_FALSE(m_frame->m_softkeyButton->IsEnabled());
        ChooseCommand(ID_ACTION_SOFTKEY);
        EXPECT_EQ(model.m_pSettings->m_nActiveIniSection, section);
        EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    };
    plansStay("the run held");

    // The focus on the report, as the operator's click there puts it.
    m_frame->m_pView->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return operatorhand::FocusIn(*m_frame->m_pView); }, windowtest::kHungMs));
    operatorhand::KeysWatch keys;
    keys.Press(WXK_F1, wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return keys.Taken(); }, windowtest::kHungMs)) << "Ctrl+F1 did not come through";
    EXPECT_TRUE(runhold::Held(model)) << "Ctrl+F1 with a run going moved it";
    EXPECT_EQ(model.m_pLink->m_nItem, kHold);

    operatorhand::PressKey(WXK_F3, wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return model.m_nRunStatus == RUN_PAUSED; }, windowtest::kHungMs))
        << "Ctrl+F3 did not pause: the run status is " << runtest::StatusName(model.m_nRunStatus);
    plansStay("the run paused");

    operatorhand::PressKey(WXK_F2, wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return model.m_nRunStatus == RUN_IDLE; }, windowtest::kHungMs)) << "Ctrl+F2 did not stop";
    model.WaitForRunEnd();
    ASSERT_TRUE(PumpUntil([&] { return Drawn() && box.IsEnabled() && m_frame->m_softkeyButton->IsEnabled(); },
                          windowtest::kHungMs))
        << "the box and the softkey stay disabled after the run";
    EXPECT_EQ(Loaded(), plan);
}

}  // namespace
