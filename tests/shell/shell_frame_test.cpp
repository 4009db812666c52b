// The main frame as an operator sees it on a screen with a window manager
// (Xvfb in CI): the softkey on the toolbar, the option buttons pressed while
// their option is on, the demo script list clear of the toolbar and kept
// where the operator put it, the prompts of menu entries and toolbar
// buttons, the run pane between runs, the stop's sentence whole in the
// message pane, Stop and Pause behind a run's question and their keys in
// it (said at once in either language), the print preview and the chart's pop-up on the screen. Each test
// runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "app/dialogs/station/UEnterPasswordDialog.h"
#include "app/engine/run/RunStatus.h"
#include "app/shell/report/GraphicsCopyDialog.h"
#include "app/shell/toolkit/NonModalMessage.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/config/SoftkeyButton.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/report/TelvanoView.h"
#include "kitbase/SubModuleLink.h"
#include "platform/messages.h"
#include "platform/runhost.h"
#include "tests/casenames/CaseName.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ManagedWindows.h"
#include "tests/windowtest/ProgramWindowTest.h"
#include "tests/windowtest/Settled.h"

namespace {

class FrameTest : public windowtest::ProgramWindowTest {
protected:
    FrameTest() : ProgramWindowTest("telvano-frame") {}

    // The program on a screen of its own with a window manager, settled.
    void StartManaged(const std::string& settings = {}) {
        ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
        if (!settings.empty()) WriteFile("Telvano.ini", settings);
        Start();
        ASSERT_TRUE(PumpUntilActive(*m_frame));
        ASSERT_TRUE(PumpUntilSettled(*m_frame));
    }

    // The menu or toolbar command, as the operator chooses it.
    void Choose(int command) {
        ChooseCommand(command);
        m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_TRUE(PumpUntilSettled(*m_frame));
    }

    // The pointer sweeps along the toolbar, as the operator looks for a
    // button, until the message pane shows the prompt; false when no button
    // brought it. Each step waits for the pointer to be there and for the
    // window to have heard of it.
    bool HoverToolbarUntil(const wxString& prompt) {
        wxToolBar* bar = m_frame->GetToolBar();
        const int y = bar->GetClientSize().y / 2;
        for (int x = 4; x < bar->GetClientSize().x; x += 10) {
            MovePointer(bar->ClientToScreen(wxPoint(x, y)));
            if (!PumpUntilSettled(*m_frame)) return false;
            if (m_frame->PaneText(0) == prompt) return true;
        }
        return false;
    }

    bool ToolPressed(int command) { return m_frame->GetToolBar()->GetToolState(MenuId(command)); }
    bool ToolEnabled(int command) {
        m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return m_frame->GetToolBar()->GetToolEnabled(MenuId(command));
    }

    // Demo mode switched on from the menu: the demo script list it shows
    // (the frame's one window of its own on the screen), settled there, or
    // null.
    wxTopLevelWindow* SwitchDemoModeOn() {
        Choose(ID_DEMO_MODE);
        if (!PumpUntil([&] { return m_frame->IsDemoScriptShown(); }, windowtest::kHungMs)) return nullptr;
        wxTopLevelWindow* list = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (window != m_frame && window->IsShown() && window->GetParent() == m_frame)
                list = dynamic_cast<wxTopLevelWindow*>(window);
        if (list) {
            EXPECT_TRUE(PumpUntilSettled(*list));
        }
        return list;
    }

    // True when the softkey shows on the toolbar, whole, where the operator
    // can click it.
    bool SoftkeyOnToolbar() {
        SoftkeyButton* softkey = m_frame->m_softkeyButton;
        if (!softkey || !softkey->IsShownOnScreen()) return false;
        const wxRect bar = m_frame->GetToolBar()->GetScreenRect();
        const wxRect key = softkey->GetScreenRect();
        return key.GetWidth() > 20 && bar.Contains(key);
    }
};

// The softkey chosen in its dialog appears on the toolbar at once, and
// comes up there at the next start; its press toggles the chosen setting.
TEST_F(FrameTest, TheSoftkeyChosenShowsOnTheToolbarNowAndAtTheNextStart) {
    StartManaged();
    EXPECT_FALSE(SoftkeyOnToolbar()) << "no softkey function is chosen yet";
    Work(ID_CONFIG_SOFTKEY, {[](wxDialog& open) {
             operatorhand::ClickRadio(open, 1198);  // "Autosave File..."
             operatorhand::ClickButton(open, wxID_OK);
             return true;
         }});
    ASSERT_TRUE(PumpUntilSettled(*m_frame));
    ASSERT_TRUE(SoftkeyOnToolbar());
    EXPECT_EQ(m_frame->m_softkeyButton->GetLabel(), "Endtest");
    EXPECT_FALSE(m_frame->m_softkeyButton->GetValue());

    // The Options entry presses it: "Analyze", checked, autosave on.
    Choose(ID_ACTION_SOFTKEY);
    EXPECT_EQ(m_frame->m_softkeyButton->GetLabel(), "Analyze");
    EXPECT_TRUE(m_frame->m_softkeyButton->GetValue());
    EXPECT_TRUE(SoftkeyOnToolbar());

    const std::string settings = CloseAndReadSettings();
    EXPECT_NE(settings.find("Softkey Option=1"), std::string::npos) << settings;
    StartManaged();
    EXPECT_TRUE(SoftkeyOnToolbar()) << "not after a restart";
    EXPECT_EQ(m_frame->m_softkeyButton->GetLabel(), "Analyze");
}

// Demo mode and the barcode wait show on their buttons as on their menu
// entries' check marks.
TEST_F(FrameTest, TheDemoAndBarcodeButtonsShowPressedWhileTheirOptionIsOn) {
    StartManaged("[Remote]\nDemo=0\nInstalled GPIB Card=0\n");
    for (int command : {ID_DEMO_MODE, ID_OPTION_WAIT_BARCODE}) {
        SCOPED_TRACE(command);
        m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_FALSE(ToolPressed(command));
        Choose(command);
        EXPECT_TRUE(ToolPressed(command));
        EXPECT_TRUE(m_frame->GetMenuBar()->IsChecked(MenuId(command)));
        Choose(command);
        EXPECT_FALSE(ToolPressed(command));
    }
}

// The demo script list opens in the frame's lower right, on the screen and
// clear of the toolbar; moved by the operator, it comes back there when
// demo mode is switched off and on again.
TEST_F(FrameTest, TheDemoScriptListLeavesTheToolbarFreeAndKeepsTheOperatorsPlace) {
    StartManaged("[Remote]\nDemo=0\nInstalled GPIB Card=0\n");
    wxTopLevelWindow* list = SwitchDemoModeOn();
    ASSERT_NE(list, nullptr);
    const wxRect placed = list->GetScreenRect();
    const wxRect screen = wxDisplay(0u).GetClientArea();
    EXPECT_TRUE(screen.Contains(placed)) << "the list runs off the screen";
    EXPECT_FALSE(placed.Intersects(m_frame->GetToolBar()->GetScreenRect())) << "the list covers the toolbar";
    const wxRect report = m_frame->m_pView->GetScreenRect();
    EXPECT_GT(placed.GetTop(), report.GetTop() + report.GetHeight() / 4) << "the list covers the report's head";

    const wxPoint moved(screen.GetLeft() + 40, screen.GetTop() + 60);
    list->Move(moved);
    ASSERT_TRUE(PumpUntil([&] { return list->GetPosition() == moved; }, windowtest::kHungMs));
    Choose(ID_DEMO_MODE);
    ASSERT_TRUE(PumpUntil([&] { return !m_frame->IsDemoScriptShown(); }, windowtest::kHungMs));
    Choose(ID_DEMO_MODE);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->IsDemoScriptShown(); }, windowtest::kHungMs));
    ASSERT_TRUE(PumpUntilSettled(*list));
    EXPECT_EQ(list->GetPosition(), moved);
}

// The demo script list carries a title and opens beside the report's
// columns, from the test names to the P/F column, not over them. Closed by
// the operator, it stays closed while runs go on (it still takes their
// commands); switching demo mode on shows it again.
TEST_F(FrameTest, TheDemoScriptListHasATitleLeavesTheReportFreeAndStaysClosedOnceClosed) {
    StartManaged("[Remote]\nDemo=0\nInstalled GPIB Card=0\n");
    wxTopLevelWindow* list = SwitchDemoModeOn();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetTitle(), "Demo Script");
    const CTelvanoView::ColumnEdges columns = m_frame->m_pView->ColumnsOnScreen();
    const wxRect view = m_frame->m_pView->GetScreenRect();
    const wxRect report(wxPoint(columns.namesLeft, view.GetTop()), wxPoint(columns.right - 1, view.GetBottom()));
    EXPECT_FALSE(list->GetScreenRect().Intersects(report))
        << "the list " << list->GetScreenRect().GetLeft() << ".." << list->GetScreenRect().GetRight()
        << " covers the report " << columns.namesLeft << ".." << columns.right;

    list->Close();  // the close box
    ASSERT_TRUE(PumpUntil([&] { return !m_frame->IsDemoScriptShown(); }, windowtest::kHungMs));
    const CString command("*RST");
    m_frame->OnFrameMessage(WM_TV_SHOW_DEMO_SCRIPT, 0, 0);
    m_frame->OnFrameMessage(WM_TV_DEMO_COMMAND, reinterpret_cast<WPARAM>(&command), 0);
    ASSERT_TRUE(PumpUntilSettled(*m_frame));
    EXPECT_FALSE(m_frame->IsDemoScriptShown()) << "a run opened the list the operator closed";

    Choose(ID_DEMO_MODE);
    Choose(ID_DEMO_MODE);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->IsDemoScriptShown(); }, windowtest::kHungMs));
    wxListBox* rows = nullptr;
    for (wxWindow* child : list->GetChildren())
        if (auto* box = dynamic_cast<wxListBox*>(child)) rows = box;
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->GetCount(), 1u);
    EXPECT_EQ(rows->GetString(0), "*RST");
}

// The demo script list shows every command sent, in order, as it grows
// row by row during a run, and only the new run's commands after it is
// cleared for that run.
TEST_F(FrameTest, TheDemoScriptListShowsEveryCommandInOrderAsItGrowsAndAfterAClear) {
    StartManaged("[Remote]\nDemo=0\nInstalled GPIB Card=0\n");
    const auto send = [&](const std::string& command) {
        const CString text(command.c_str());
        m_frame->OnFrameMessage(WM_TV_DEMO_COMMAND, reinterpret_cast<WPARAM>(&text), 0);
    };
    const auto shown = [&] {
        std::vector<std::string> rows;
        for (wxWindow* window : wxTopLevelWindows) {
            if (window == m_frame || window->GetParent() != m_frame) continue;
            for (wxWindow* child : window->GetChildren())
                if (auto* list = dynamic_cast<wxListBox*>(child))
                    for (const wxString& row : list->GetStrings()) rows.push_back(row.utf8_string());
        }
        return rows;
    };
    std::vector<std::string> sent;
    for (int i = 0; i < 300; ++i) {
        sent.push_back("CONF:RXQ:BER:TSET1:LEV -" + std::to_string(i));
        send(sent.back());
        if (i % 50 == 0) Pump(20);
    }
    ASSERT_TRUE(PumpUntilSettled(*m_frame));
    EXPECT_EQ(shown(), sent);

    m_frame->OnFrameMessage(WM_TV_SHOW_DEMO_SCRIPT, 0, 0);
    send("*RST");
    send("SIGN:STAT?");
    ASSERT_TRUE(PumpUntilSettled(*m_frame));
    EXPECT_EQ(shown(), (std::vector<std::string>{"*RST", "SIGN:STAT?"}));
}

// The pointer on a toolbar button or a menu entry shows the command's
// prompt in the message pane; the buttons carry tool tips.
TEST_F(FrameTest, MenuEntriesAndToolbarButtonsShowTheirPromptsUnderAWindowManager) {
    StartManaged();
    wxToolBar* bar = m_frame->GetToolBar();
    EXPECT_EQ(bar->GetToolShortHelp(MenuId(ID_RUN_START)), "Start (Ctrl+F1)");
    EXPECT_EQ(bar->GetToolShortHelp(MenuId(ID_CONFIG_TESTS)), "Configure Tests (Ctrl+F5)");

    EXPECT_TRUE(HoverToolbarUntil("Start a new measurement")) << "the pane shows \"" << m_frame->PaneText(0) << "\"";
    EXPECT_TRUE(HoverToolbarUntil("Run without instruments, listing the commands instead"))
        << "the pane shows \"" << m_frame->PaneText(0) << "\"";
    MovePointer(m_frame->m_pView->GetScreenRect().GetPosition() + wxPoint(200, 200));
    EXPECT_TRUE(PumpUntil([&] { return m_frame->PaneText(0) == "Ready"; }, windowtest::kHungMs));

    // The Configuration menu (third in the bar), its first entry.
    const wxPoint configMenu = m_frame->GetMenuBar()->GetScreenPosition() + wxPoint(190, 10);
    ASSERT_TRUE(OpenMenuAt(configMenu));
    MovePointer(configMenu + wxPoint(10, 25));
    EXPECT_TRUE(PumpUntil(
        [&] { return m_frame->PaneText(0) == "Set how the radio tester is reached: GPIB or a serial port"; }, windowtest::kHungMs))
        << "the pane shows \"" << m_frame->PaneText(0) << "\"";
    operatorhand::PressKey(WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return m_frame->PaneText(0) == "Ready"; }, windowtest::kHungMs));
}

// A message box and a dialog that a run shows while the operator message
// is on the screen come over it, as the X server stacks the windows, and
// take the keyboard: the operator's Return and Escape reach them. The run
// asks from its own thread, as the sequencer does.
TEST_F(FrameTest, ABoxOrDialogOfARunComesOverTheOperatorMessageAndTakesTheKeyboard) {
    StartManaged();
    m_app->m_pHost->SetBoxPresenter(nullptr);   // the toolkit's own message box
    const CString wait("Please wait !");
    m_frame->OnFrameMessage(WM_TV_SHOW_OPERATOR_MESSAGE, reinterpret_cast<WPARAM>(wait.c_str()), 0);
    const int self = static_cast<int>(::getpid());
    unsigned long message = 0;
    ASSERT_TRUE(PumpUntil([&] {
        message = windowtest::ManagedWindowTitled(self, "Message");
        return message != 0 && windowtest::StackingPlace(message) >= 0;
    }, 20000));

    struct Case {
        const char* title;
        std::function<int()> ask;  // on the run's thread
        int key;
        int answer;
    };
    const Case cases[] = {
        {"Generator", [] { return platform::MessageBox("Error in generator!", "Generator", platform::MB_OK); },
         WXK_RETURN, IDOK},
        {"Enter Password",
         [] {
             UEnterPasswordDialog prompt;
             return prompt.DoModal();
         },
         WXK_ESCAPE, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::atomic<int> answer{-1};
        std::thread run([&] { answer = c.ask(); });
        // The box waits in a modal loop of its own: the operator's eye is a
        // timer, which ticks in that loop too. Once the box stands over the
        // message with the keyboard, the key is pressed; a box that never
        // gets there is closed through the window manager after 20 s.
        bool over = false;
        bool pressed = false;
        int boxPlace = -1;
        int messagePlace = -1;
        bool focus = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        wxTimer eye;
        eye.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (pressed) return;
            const unsigned long box = windowtest::ManagedWindowTitled(self, c.title);
            boxPlace = box ? windowtest::StackingPlace(box) : -1;
            messagePlace = windowtest::StackingPlace(message);
            focus = box && windowtest::HasKeyboardFocus(box);
            over = boxPlace > messagePlace && messagePlace >= 0 && focus;
            if (over) {
                pressed = true;
                operatorhand::PressKey(c.key);
            } else if (std::chrono::steady_clock::now() > deadline) {
                pressed = true;
                windowtest::CloseManagedDialogs(self);
            }
        });
        eye.Start(50);
        const bool answered = PumpUntil([&] { return answer.load() != -1; }, 60000);
        eye.Stop();
        EXPECT_TRUE(over) << "stacked at " << boxPlace << ", the message at " << messagePlace
                          << (focus ? ", with" : ", without") << " the keyboard";
        ASSERT_TRUE(answered) << "the box did not end";
        run.join();
        EXPECT_EQ(answer.load(), c.answer) << "the key did not reach the box";
        EXPECT_TRUE(m_frame->m_pOperatorMessage->IsShown()) << "the operator message went";
    }
}

// After the last item of a run the item index stands past it while the
// next barcode prompt waits: the pane names the last item. A paused run's
// pane says that it is paused.
TEST_F(FrameTest, TheRunPaneShowsTheLastItemWhileTheNextRunsPromptWaits) {
    StartManaged();
    SubModuleLink& link = *App().m_pLink;
    link.m_nItemCount = 5;
    link.m_nItem = 5;
    link.m_nStep = 0;
    App().m_nRunStatus = RUN_RUNNING;
    m_frame->OnTimerTick(0);
    EXPECT_EQ(m_frame->PaneText(ID_INDICATOR_RUN), "Item 5 of 5 (Step 0)");
    link.m_nItem = 1;
    link.m_nStep = 3;
    m_frame->OnTimerTick(0);
    EXPECT_EQ(m_frame->PaneText(ID_INDICATOR_RUN), "Item 2 of 5 (Step 3)");
    App().m_nRunStatus = RUN_PAUSED;
    m_frame->OnTimerTick(0);
    EXPECT_EQ(m_frame->PaneText(ID_INDICATOR_RUN), "Item 2 of 5 (Step 3), paused");
    App().m_nRunStatus = RUN_IDLE;
}

// The print preview and the chart's pop-up lie whole on a screen 1024
// pixels high; the pop-up opens at the point clicked.
TEST_F(FrameTest, ThePrintPreviewAndTheChartPopUpStayOnTheScreen) {
    StartManaged();
    const wxRect screen = wxDisplay(0u).GetClientArea();
    ASSERT_LE(screen.GetHeight(), 1024);
    Choose(ID_FILE_PRINT_PREVIEW);
    wxPreviewFrame* preview = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (preview = windowtest::ShownPrintPreview()) != nullptr; }, windowtest::kHungMs));
    ASSERT_TRUE(PumpUntilSettled(*preview));
    EXPECT_TRUE(screen.Contains(preview->GetScreenRect())) << "the preview runs off the screen";
    preview->Close(true);
    Pump(200);

    const wxPoint click(300, 200);
    GraphicsCopyDialog atClick(click.x, click.y, m_frame->m_pView);
    EXPECT_EQ(atClick.GetPosition(), m_frame->m_pView->ClientToScreen(click));
    // Near the screen's lower right corner it moves in, whole on the screen.
    const wxPoint corner = m_frame->m_pView->ScreenToClient(screen.GetBottomRight() - wxPoint(5, 5));
    GraphicsCopyDialog atCorner(corner.x, corner.y, m_frame->m_pView);
    EXPECT_TRUE(screen.Contains(atCorner.GetRect()));
}

// The user-interface language (the "Language" setting: 1 English, 2 German).
class QuestionKeysTest : public FrameTest, public ::testing::WithParamInterface<int> {};

// A question holds the run (the Remark's prompt, just before Test End). The
// window behind it cannot be reached, so Stop and Pause are drawn disabled
// while it stands; their keys pressed while it stands (where a key pressed
// just before it opened lands) are the run's: Ctrl+F3 pauses the run once
// the question is answered, Ctrl+F2 stops it, its DUT not recorded. The
// message pane says so at once, in the program's language, and no more once
// the question is answered.
TEST_P(QuestionKeysTest, TheRunsKeysInAQuestionAreTakenSaidAtOnceAndStopAndPauseAreDrawnAsTheyAre) {
    const bool german = GetParam() == 2;
    InstallPluginsAndDemoSequence();
    StartManaged("[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Application Settings]\nLanguage=" +
                 std::to_string(GetParam()) + "\nLast Sequence Loaded=Demo\n");
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    CTelvanoApp& model = App();
    ASSERT_TRUE(InsertBeforeLastItem("Remark"));
    const int remark = model.m_SequenceNames.GetSize() - 2;

    struct Case {
        const char* what;
        int key;                // pressed with Ctrl in the question
        int statusAfterKey;     // the run's status then
        int statusAfterAnswer;  // the run's status it comes to after the answer
        const char* said;       // the message pane meanwhile, in English and German
        const char* gesagt;
    };
    const Case cases[] = {
        {"Ctrl+F3 pauses the run", WXK_F3, RUN_PAUSE_REQUEST, RUN_PAUSED, "The run pauses once the question is answered.",
         "Der Lauf pausiert, sobald die Frage beantwortet ist."},
        {"Ctrl+F2 stops the run", WXK_F2, RUN_STOP_REQUEST, RUN_IDLE, "The run stops once the question is answered.",
         "Der Lauf wird angehalten, sobald die Frage beantwortet ist."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AppSettings& s = *model.m_pSettings;
        const int counted = s.m_nYieldPassed + s.m_nYieldFailed;
        // The operator at the question: once it has the keyboard, looks at
        // the toolbar, presses the key, and once it has come through
        // answers OK.
        operatorhand::KeysWatch keys;
        int stage = 0;
        bool stopDrawn = true, pauseDrawn = true;
        int statusAfterKey = -1;
        std::string said;
        std::string waited;
        // The question waits in a modal loop of its own, where only the
        // eye's timer ticks: the eye bounds its own wait, from the
        // program's last progress.
        Moved();
        wxTimer eye;
        eye.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxDialog* open = operatorhand::OpenModalDialog();
            if (!open) return;
            // Test End's information, in a run that went on to its end.
            if (model.m_pLink->m_nItem != remark) {
                if (open->IsShownOnScreen()) operatorhand::ClickButton(*open, IDOK);
                return;
            }
            if (stage < 2 && StandsStill()) {
                waited = (stage == 0 ? "the question to have the keyboard: " + windowtest::Unsettled(*open)
                                     : std::string("the key to come through")) +
                         "; " + Standing();
                operatorhand::ClickButton(*open, IDOK);
                stage = 2;
                return;
            }
            if (stage == 0 && open->IsActive() && windowtest::Settled(*open)) {
                stopDrawn = ToolEnabled(ID_RUN_STOP);
                pauseDrawn = ToolEnabled(ID_RUN_PAUSE);
                keys.Press(c.key, wxMOD_CONTROL);
                stage = 1;
            } else if (stage == 1 && keys.Taken()) {
                statusAfterKey = model.m_nRunStatus;
                said = m_frame->PaneText(0).utf8_string();
                operatorhand::ClickButton(*open, IDOK);
                stage = 2;
            }
        });
        eye.Start(50);
        ChooseCommand(ID_RUN_START);
        const ::testing::AssertionResult reached =
            Await("the question answered and the run's status after it",
                  [&] { return stage == 2 && model.m_nRunStatus == c.statusAfterAnswer; });
        eye.Stop();
        ASSERT_TRUE(waited.empty()) << "waited in vain for " << waited;
        EXPECT_FALSE(stopDrawn) << "Stop drawn enabled behind the question";
        EXPECT_FALSE(pauseDrawn) << "Pause drawn enabled behind the question";
        EXPECT_EQ(statusAfterKey, c.statusAfterKey) << "the key was lost";
        EXPECT_EQ(said, german ? c.gesagt : c.said);
        ASSERT_TRUE(reached) << "at stage " << stage;
        // The question gone, the run's commands are drawn as they work.
        m_frame->OnTimerTick(0);
        EXPECT_NE(m_frame->PaneText(0).utf8_string(), said) << "the pane still says it after the answer";
        if (c.statusAfterAnswer == RUN_PAUSED) {
            EXPECT_TRUE(ToolEnabled(ID_RUN_STOP));
            EXPECT_TRUE(ToolEnabled(ID_RUN_PAUSE));
            ChooseCommand(ID_RUN_STOP);
        }
        ASSERT_TRUE(PumpUntilRunEnds());
        model.WaitForRunEnd();
        EXPECT_LT(model.m_pLink->m_nItem, model.m_pLink->m_nItemCount) << "the run went on to its end";
        EXPECT_EQ(s.m_nYieldPassed + s.m_nYieldFailed, counted) << "the DUT was recorded";
        m_frame->OnTimerTick(0);
        EXPECT_EQ(m_frame->PaneText(0).utf8_string(), german ? "Der Lauf wurde angehalten und der Prüfling nicht erfasst."
                                                              : "The run was stopped and the DUT not recorded.");
        EXPECT_FALSE(ToolEnabled(ID_RUN_STOP));
    }
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

INSTANTIATE_TEST_SUITE_P(Languages, QuestionKeysTest, ::testing::Values(1, 2), casenames::LanguageName);

// The sentence of a stop shows whole in the message pane at the program's
// own width, in either language (the German one is the longer).
struct StopSentence {
    const char* name;
    int language;  // [Application Settings] "Language"
    const char* sentence;
};

const StopSentence kStopSentences[] = {
    {"English", 1, "The run was stopped and the DUT not recorded."},
    {"German", 2, "Der Lauf wurde angehalten und der Prüfling nicht erfasst."},
};

class StopSentenceTest : public FrameTest, public ::testing::WithParamInterface<StopSentence> {};

TEST_P(StopSentenceTest, TheStopSentenceShowsWholeAtTheProgramsOwnWidth) {
    const StopSentence& c = GetParam();
    InstallPluginsAndDemoSequence();
    StartManaged("[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Application Settings]\nLanguage=" +
                 std::to_string(c.language) + "\nLast Sequence Loaded=Demo\n");
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    ASSERT_TRUE(RunStoppedAfterItsFirstStep());
    ASSERT_TRUE(PumpUntilSettled(*m_frame));
    ASSERT_EQ(m_frame->PaneText(0).utf8_string(), c.sentence);
    wxStatusBar& bar = *m_frame->GetStatusBar();
    wxRect pane;
    ASSERT_TRUE(bar.GetFieldRect(0, pane));
    // The bar draws a pane's text two pixels in from either side, and cuts
    // it where it is wider than the room that leaves.
    EXPECT_LE(bar.GetTextExtent(m_frame->PaneText(0)).x, pane.width - 4)
        << "the pane is " << pane.width << " pixels wide, the window " << m_frame->GetSize().x;
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

INSTANTIATE_TEST_SUITE_P(Languages, StopSentenceTest, ::testing::ValuesIn(kStopSentences),
                         casenames::ByName());

}  // namespace
