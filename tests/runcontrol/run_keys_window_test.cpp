// The plan is fixed while a run goes, and the run keys do what their menu
// entries do wherever the keyboard focus is, in the program's window under
// a real display with a window manager (Xvfb in CI): from the sequence
// box's open list, from the demo script list, and behind a question, where
// the message pane says at once what a Stop or Pause key does once the
// question is answered, in either language. Each key lands on a run held
// where it must land (the hold item). Each test runs in a process of its
// own (one application per process).
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/config/SoftkeyButton.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/report/TelvanoView.h"
#include "app/shell/run/SEQComboBox.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "kitbase/SubModuleLink.h"
#include "tests/casenames/CaseName.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/run/RunStateNames.h"
#include "tests/runhold/RunHold.h"
#include "tests/windowtest/ProgramWindowTest.h"
#include "tests/windowtest/Settled.h"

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
    // folder; settings go into [Application Settings].
    void StartWithTheHold(const std::string& settings) {
        ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
        InstallPluginsAndDemoSequence();
        runhold::InstallInto(m_folder);
        fs::copy_file(m_folder / "Demo.SEQ", m_folder / "Other.SEQ");
        WriteFile("Telvano.ini", "[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Measurement Report]\nSetting=0\n"
                                 "[Application Settings]\nLast Sequence Loaded=Demo\n" + settings);
        Start();
        ASSERT_TRUE(PumpUntilActive(*m_frame));
        ASSERT_TRUE(PumpUntilStartupWorkDone());
        ASSERT_TRUE(PumpUntilSettled(*m_frame));
        ASSERT_TRUE(runhold::InsertInto(App(), kHold));
    }

    // Lets the window work until the run shows the status, or has ended
    // without it; false, naming what it saw, when the run did not get there.
    ::testing::AssertionResult PumpUntilRunStatus(int status) {
        CTelvanoApp& model = App();
        PumpUntil([&] { return model.m_nRunStatus == status || model.m_nRunStatus == RUN_IDLE; }, windowtest::kHungMs);
        if (model.m_nRunStatus == status) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the run status is " << runtest::StatusName(model.m_nRunStatus)
                                             << " at entry " << model.m_pLink->m_nItem << ", not "
                                             << runtest::StatusName(status);
    }

    ::testing::AssertionResult PumpUntilHeld() {
        CTelvanoApp& model = App();
        if (PumpUntil([&] { return runhold::Held(model); }, windowtest::kHungMs)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no run came to the hold: the run status is "
                                             << runtest::StatusName(model.m_nRunStatus);
    }

    // The demo script list on the screen, or null.
    wxTopLevelWindow* DemoScriptList() {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* list = dynamic_cast<wxTopLevelWindow*>(window);
                list && list != m_frame && list->IsShown() && list->GetParent() == m_frame)
                return list;
        return nullptr;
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
    ASSERT_NO_FATAL_FAILURE(StartWithTheHold("Softkey Option=6\n"));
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
    ASSERT_TRUE(PumpUntilHeld()) << "Ctrl+F1 in the open list";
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
    ASSERT_TRUE(PumpUntilRunStatus(RUN_PAUSED)) << "Ctrl+F3 did not pause";
    plansStay("the run paused");

    operatorhand::PressKey(WXK_F2, wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return model.m_nRunStatus == RUN_IDLE; }, windowtest::kHungMs)) << "Ctrl+F2 did not stop";
    model.WaitForRunEnd();
    ASSERT_TRUE(PumpUntil([&] { return Drawn() && box.IsEnabled() && m_frame->m_softkeyButton->IsEnabled(); },
                          windowtest::kHungMs))
        << "the box and the softkey stay disabled after the run";
    EXPECT_EQ(Loaded(), plan);
}

// With the keyboard in the demo script list, the four run keys start the
// run, pause it, step it past the hold and stop it.
TEST_F(RunKeysWindowTest, TheRunKeysWorkWithTheFocusInTheDemoScriptList) {
    ASSERT_NO_FATAL_FAILURE(StartWithTheHold(""));
    CTelvanoApp& model = App();
    // Demo mode switched off and on again shows the list.
    ChooseCommand(ID_DEMO_MODE);
    ChooseCommand(ID_DEMO_MODE);
    ASSERT_TRUE(PumpUntil([&] { return DemoScriptList() != nullptr; }, windowtest::kHungMs));
    wxTopLevelWindow& list = *DemoScriptList();
    ASSERT_TRUE(PumpUntilSettled(list));

    // The operator clicks into the list, then presses the key.
    auto press = [&](int key) -> ::testing::AssertionResult {
        if (!PumpUntilActive(list)) return ::testing::AssertionFailure() << "the demo script list never had the keyboard";
        operatorhand::PressKey(key, wxMOD_CONTROL);
        return ::testing::AssertionSuccess();
    };
    ASSERT_TRUE(press(WXK_F1));
    ASSERT_TRUE(PumpUntilHeld()) << "Ctrl+F1";
    ASSERT_TRUE(press(WXK_F3));
    ASSERT_TRUE(PumpUntilRunStatus(RUN_PAUSED)) << "Ctrl+F3 did not pause";
    EXPECT_EQ(model.m_pLink->m_nItem, kHold);
    runhold::Release(model);
    ASSERT_TRUE(press(WXK_F4));
    ASSERT_TRUE(PumpUntil([&] { return model.m_pLink->m_nItem == kHold + 1 && model.m_nRunStatus == RUN_PAUSED; },
                          windowtest::kHungMs))
        << "Ctrl+F4 did not step past the hold: the run status is " << runtest::StatusName(model.m_nRunStatus)
        << " at entry " << model.m_pLink->m_nItem;
    ASSERT_TRUE(press(WXK_F2));
    ASSERT_TRUE(PumpUntil([&] { return model.m_nRunStatus == RUN_IDLE; }, windowtest::kHungMs)) << "Ctrl+F2 did not stop";
    model.WaitForRunEnd();
}

// The user-interface language (the "Language" setting: 1 English, 2 German).
class HeldKeyWindowTest : public RunKeysWindowTest, public ::testing::WithParamInterface<int> {};

// A question holds the run (the Remark's prompt, just before Test End).
// A Stop or Pause key pressed in it is said at once in the message pane,
// in the program's language, while the question stands; once it is
// answered the run stops, or pauses, and the pane says so no more.
TEST_P(HeldKeyWindowTest, AStopOrPauseKeyInAQuestionIsSaidAtOnce) {
    const bool german = GetParam() == 2;
    ASSERT_NO_FATAL_FAILURE(StartWithTheHold("Language=" + std::to_string(GetParam()) + "\n"));
    CTelvanoApp& model = App();
    ASSERT_TRUE(InsertBeforeLastItem("Remark"));
    const int remark = model.m_SequenceNames.GetSize() - 2;

    struct Case {
        const char* what;
        int key;
        const char* said;       // English, German
        const char* gesagt;
        int statusAfterAnswer;
    };
    const Case cases[] = {
        {"Ctrl+F3", WXK_F3, "The run pauses once the question is answered.",
         "Der Lauf pausiert, sobald die Frage beantwortet ist.", RUN_PAUSED},
        {"Ctrl+F2", WXK_F2, "The run stops once the question is answered.",
         "Der Lauf wird angehalten, sobald die Frage beantwortet ist.", RUN_IDLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The operator at the question: once it has the keyboard, presses
        // the key; once it has come through, reads the message pane and
        // answers. The question waits in a modal loop of its own, where
        // only the eye's timer ticks: the eye bounds its own wait.
        operatorhand::KeysWatch keys;
        int stage = 0;
        std::string said;
        std::string waited;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(windowtest::kHungMs);
        wxTimer eye;
        eye.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxDialog* open = operatorhand::OpenModalDialog();
            if (!open) return;
            if (model.m_pLink->m_nItem != remark) {
                // Test End's information, or the box of a stop.
                if (open->IsShownOnScreen()) operatorhand::ClickButton(*open, IDOK);
                return;
            }
            if (stage < 2 && std::chrono::steady_clock::now() > deadline) {
                waited = stage == 0 ? "the question to have the keyboard: " + windowtest::Unsettled(*open)
                                    : std::string("the key to come through");
                operatorhand::ClickButton(*open, IDOK);
                stage = 2;
                return;
            }
            if (stage == 0 && open->IsActive() && windowtest::Settled(*open)) {
                keys.Press(c.key, wxMOD_CONTROL);
                stage = 1;
            } else if (stage == 1 && keys.Taken()) {
                said = m_frame->PaneText(0).utf8_string();
                operatorhand::ClickButton(*open, IDOK);
                stage = 2;
            }
        });
        eye.Start(50);
        runhold::Release(model);  // the run passes the hold
        ChooseCommand(ID_RUN_START);
        const bool reached =
            PumpUntil([&] { return stage == 2 && model.m_nRunStatus == c.statusAfterAnswer; }, windowtest::kHungMs);
        eye.Stop();
        ASSERT_TRUE(waited.empty()) << "waited in vain for " << waited;
        EXPECT_EQ(said, german ? c.gesagt : c.said);
        ASSERT_TRUE(reached) << "at stage " << stage << ", the run status "
                             << runtest::StatusName(model.m_nRunStatus);
        m_frame->OnTimerTick(0);
        EXPECT_NE(m_frame->PaneText(0).utf8_string(), said) << "the pane still says it after the answer";
        if (c.statusAfterAnswer == RUN_PAUSED) ChooseCommand(ID_RUN_STOP);
        const operatorhand::OperatorHand hand(IDOK);  // a box of the run's end
        ASSERT_TRUE(PumpUntilRunEnds());
        model.WaitForRunEnd();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HeldKeyWindowTest, ::testing::Values(1, 2), casenames::LanguageName);

}  // namespace
