// The window as the operator uses it, on a screen with a window manager
// (Xvfb in CI): the run keys from the keyboard in both languages while the
// demo script list follows the run; a chart of the demo report copied by a
// right click; the print preview's pages; the window coming up without
// the toolkit's complaints.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/report/TelvanoView.h"
#include "kitbase/SubModuleLink.h"
#include "tests/casenames/CaseName.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/run/RunStateNames.h"
#include "tests/runhold/RunHold.h"
#include "tests/windowtest/ProgramWindowTest.h"
#include "tests/windowtest/Settled.h"

namespace fs = std::filesystem;

namespace {

// The user-interface language (the "Language" setting: 1 English, 2 German).
class RunKeysTest : public windowtest::ProgramWindowTest, public ::testing::WithParamInterface<int> {
protected:
    RunKeysTest() : ProgramWindowTest("telvano-keys") {}

    // Tabs, each once it has come through, until the keyboard focus lies on
    // a button of the main toolbar (a control of the toolkit's, none of the
    // program's windows); fails after a round of the frame's controls.
    ::testing::AssertionResult FocusOnAToolbarButton() {
        wxToolBar& bar = *m_frame->GetToolBar();
        auto onButton = [&] {
            if (!operatorhand::FocusIn(bar)) return false;
            for (wxWindow* control : bar.GetChildren())
                if (operatorhand::FocusIn(*control)) return false;  // the sequence list or the softkey
            return true;
        };
        operatorhand::KeysWatch keys;
        for (int tabs = 0; tabs < 40; ++tabs) {
            if (onButton()) return ::testing::AssertionSuccess();
            keys.Press(WXK_TAB);
            if (!PumpUntil([&] { return keys.Taken(); }, windowtest::kHungMs))
                return ::testing::AssertionFailure() << "a Tab did not come through";
        }
        return ::testing::AssertionFailure() << "40 Tabs never brought the focus to a toolbar button";
    }

    // The demo script list on the screen, or null.
    wxTopLevelWindow* DemoScriptList() {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* list = dynamic_cast<wxTopLevelWindow*>(window);
                list && list != m_frame && list->IsShown() && list->GetParent() == m_frame)
                return list;
        return nullptr;
    }

    // Lets the window work until the run shows the status; fails at once,
    // naming it, when the run has ended without it.
    ::testing::AssertionResult PumpUntilRunStatus(int status) {
        CTelvanoApp& model = App();
        return Await("run status " + runtest::StatusName(status), [&] { return model.m_nRunStatus == status; },
                     {[&] { return model.m_nRunStatus == RUN_IDLE ? std::string("the run ended") : std::string(); }});
    }
};

// Start, Pause, Step and Stop from the keyboard, the same keys in either
// language, wherever the keyboard focus is: on the report, on a toolbar
// button, whose toolkit would keep Ctrl+F1 for its tool tip, or in the demo
// script list, a window of its own. Each key lands on a run held where it
// must land (the hold item after the initialisation). The demo script list
// that a demo run shows leaves the keyboard to the main window; the bare F1
// key is the help only; a menu entry's prompt.
TEST_P(RunKeysTest, TheRunKeysWorkInEitherLanguageWhileTheDemoScriptShows) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
    InstallPluginsAndDemoSequence();
    runhold::InstallInto(m_folder);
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
    ASSERT_TRUE(PumpUntilActive(*m_frame));
    ASSERT_TRUE(PumpUntilStartupWorkDone());  // the start-up work of the frame's timer
    ASSERT_TRUE(PumpUntilSettled(*m_frame));  // the menu bar is aimed at where it shows
    CTelvanoApp& model = App();

    // The run menu (second in the bar): its entry's prompt in the message
    // pane, and "Ready" back when the menu is closed.
    const bool german = GetParam() == 2;
    const wxPoint runMenu = m_frame->GetMenuBar()->GetScreenPosition() + wxPoint(90, 10);
    ASSERT_TRUE(OpenMenuAt(runMenu));
    MovePointer(runMenu + wxPoint(10, 25));
    const char* prompt = german ? "Eine neue Messung starten" : "Start a new measurement";
    EXPECT_TRUE(PumpUntil([&] { return m_frame->PaneText(0) == prompt; }, windowtest::kHungMs))
        << "the message pane shows \"" << m_frame->PaneText(0) << "\" on the menu's first entry";
    operatorhand::PressKey(WXK_ESCAPE);
    // With the menu closed the pointer would rest on a toolbar button, which
    // shows its own prompt: it goes to the report.
    MovePointer(m_frame->m_pView->GetScreenRect().GetPosition() + wxPoint(200, 200));
    EXPECT_TRUE(PumpUntil([&] { return m_frame->PaneText(0) == (german ? "Bereit" : "Ready"); }, windowtest::kHungMs))
        << "the message pane shows \"" << m_frame->PaneText(0) << "\" after the menu closed";

    operatorhand::PressKey(WXK_F1);
    EXPECT_TRUE(PumpUntil([&] { return !m_boxes.empty(); }, windowtest::kHungMs)) << "F1 did not ask for the help";
    EXPECT_EQ(model.m_nRunStatus, RUN_IDLE);

    constexpr int kHold = 1;  // the hold's entry
    ASSERT_TRUE(runhold::InsertInto(model, kHold));
    enum class Focus { Report, ToolbarButton, DemoScriptList };
    for (const Focus focus : {Focus::Report, Focus::ToolbarButton, Focus::DemoScriptList}) {
        const bool onToolbar = focus == Focus::ToolbarButton;
        SCOPED_TRACE(onToolbar                           ? "the focus on a toolbar button"
                     : focus == Focus::DemoScriptList ? "the focus in the demo script list"
                                                      : "the focus on the report");
        // The focus where the case puts it (on the report, as the
        // operator's click there puts it; the list, shown by the runs
        // before, as the operator's click activates it), then the key,
        // through the key watch: a key that comes through to the focused
        // control rather than to the window as its run command fails here
        // at once.
        auto press = [&](int key) -> ::testing::AssertionResult {
            if (onToolbar) {
                if (auto focused = FocusOnAToolbarButton(); !focused) return focused;
            } else if (focus == Focus::DemoScriptList) {
                wxTopLevelWindow* list = DemoScriptList();
                if (!list || !PumpUntilActive(*list))
                    return ::testing::AssertionFailure() << "the demo script list never had the keyboard";
            } else {
                m_frame->m_pView->SetFocus();
                if (!PumpUntil([&] { return operatorhand::FocusIn(*m_frame->m_pView); }, windowtest::kHungMs))
                    return ::testing::AssertionFailure() << "the report never took the focus";
            }
            const std::string name = "Ctrl+F" + std::to_string(key - WXK_F1 + 1);
            int command = -1;
            for (const auto& [id, runKey] : runKeys)
                if (runKey == key) command = MenuId(id);
            operatorhand::KeysWatch keys;
            keys.Press(key, wxMOD_CONTROL);
            if (auto taken = Await(name + " to come through", [&] { return keys.Taken(); }); !taken) return taken;
            if (keys.Commands() != std::vector<int>{command})
                return ::testing::AssertionFailure()
                       << name << " came through to the focused control, not to the window as its command";
            return ::testing::AssertionSuccess();
        };
        ASSERT_EQ(model.m_nRunStatus, RUN_IDLE);
        ASSERT_TRUE(press(WXK_F1));
        ASSERT_TRUE(Await("the run Ctrl+F1 began at the hold", [&] { return runhold::Held(model); }));
        ASSERT_TRUE(Await("the demo script list", [&] { return m_frame->IsDemoScriptShown(); }));
        // Once the list stands on the screen, the window manager has given the
        // keyboard where it goes.
        if (wxTopLevelWindow* list = DemoScriptList()) ASSERT_TRUE(PumpUntilSettled(*list));
        ASSERT_TRUE(PumpUntilSettled(*m_frame));
        if (focus != Focus::DemoScriptList) EXPECT_TRUE(m_frame->IsActive()) << "the demo script list took the keyboard";

        ASSERT_EQ(model.m_nRunStatus, RUN_RUNNING);
        ASSERT_TRUE(press(WXK_F3));
        ASSERT_TRUE(PumpUntilRunStatus(RUN_PAUSED)) << "Ctrl+F3 did not pause";
        EXPECT_EQ(model.m_pLink->m_nItem, kHold);
        // Let go, the hold ends at the next step: one step, and the run waits
        // at the next entry.
        runhold::Release(model);
        ASSERT_TRUE(press(WXK_F4));
        ASSERT_TRUE(Await("the run's pause one step past the hold (Ctrl+F4)", [&] {
            return model.m_pLink->m_nItem == kHold + 1 && model.m_nRunStatus == RUN_PAUSED;
        }));
        ASSERT_TRUE(press(WXK_F2));
        ASSERT_TRUE(Await("the run's end (Ctrl+F2)", [&] { return model.m_nRunStatus == RUN_IDLE; }));
        model.WaitForRunEnd();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RunKeysTest, ::testing::Values(1, 2), casenames::LanguageName);

class KeysWatchTest : public windowtest::ProgramWindowTest {
protected:
    KeysWatchTest() : ProgramWindowTest("telvano-keys-watch") {}
};

// The operator's key watch takes a run key, which the window takes ahead of
// its focused control, as come through only by that key's own command: a
// command the window gets meanwhile (chosen from a menu, or by the window's
// own work) is not the key's, so that what a test reads once a key has come
// through is what the key did.
TEST_F(KeysWatchTest, ARunKeyHasComeThroughOnlyByItsOwnCommand) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
    Start();
    ASSERT_TRUE(PumpUntilActive(*m_frame));
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    ASSERT_TRUE(PumpUntilSettled(*m_frame));
    operatorhand::KeysWatch keys;
    keys.Press(WXK_F2, wxMOD_CONTROL);  // Stop, with no run to stop
    ChooseCommand(ID_REPORT_REFRESH);   // before the window has handled the key
    EXPECT_FALSE(keys.Taken()) << "another command of the window was taken for the key's";
    ASSERT_TRUE(Await("Ctrl+F2 to come through", [&] { return keys.Taken(); }));
    EXPECT_EQ(keys.Commands(), std::vector<int>{MenuId(ID_RUN_STOP)});
}

class StartUpTest : public windowtest::ProgramWindowTest {
protected:
    StartUpTest() : ProgramWindowTest("telvano-start-up") {}
};

// Under a window manager the window comes up laid out in its full width,
// without the toolkit's complaints about the sizes of its bars.
TEST_F(StartUpTest, TheWindowComesUpUnderAWindowManagerWithoutToolkitComplaints) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
    InstallPluginsAndDemoSequence();
    const fs::path output = m_folder / "stderr.txt";
    {
        windowtest::ErrorOutputToFile capture(output);
        Start();
        PumpUntilActive(*m_frame);
        ASSERT_TRUE(PumpUntilStartupWorkDone());
    }
    ASSERT_TRUE(m_frame->IsActive());
    const std::string written = windowtest::ReadFile(output);
    EXPECT_EQ(written.find("Gtk-"), std::string::npos) << written;
    EXPECT_GE(m_frame->GetToolBar()->GetSize().GetWidth(), 900);
    EXPECT_GE(m_frame->m_wndStatusBar->GetSize().GetWidth(), 900);
}

// The toolkit's assertions, recorded instead of shown.
std::vector<std::string> g_assertions;

void RecordAssertion(const wxString& file, int line, const wxString&, const wxString& cond, const wxString& msg) {
    g_assertions.push_back((file + ":" + std::to_string(line) + " " + cond + " " + msg).utf8_string());
}

// A copy of the sample start-up folder in which the demo sequence has run,
// its report shown in the window on a screen of its own.
class ReportWindowTest : public windowtest::ProgramWindowTest {
protected:
    ReportWindowTest() : ProgramWindowTest("telvano-report-window") {}

    void SetUp() override {
        ProgramWindowTest::SetUp();
        ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
        ASSERT_TRUE(RunDemoProgram());
        g_assertions.clear();
        wxSetAssertHandler(RecordAssertion);
        Start();
        m_frame->SetSize(900, 700);
        ASSERT_TRUE(PumpUntilActive(*m_frame));
        ASSERT_TRUE(PumpUntilStartupWorkDone());  // the start-up work of the frame's timer
        ASSERT_TRUE(App().m_Document.OnOpenDocument((m_folder / "AUTOSAVE" / "P_00000001.MRP").string().c_str()));
        m_frame->m_pView->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++m_paints;
            event.Skip();
        });
        m_frame->m_pView->Refresh();
        ASSERT_TRUE(PumpUntilSettled(*m_frame));
    }

    // The view lays the report out for its zoom and scroll as it draws: a
    // change has come through once the view has drawn since, and the window
    // has settled.
    void DrawnAnew(const std::function<void()>& change) {
        const int before = m_paints;
        change();
        EXPECT_TRUE(PumpUntil([&] { return m_paints > before && windowtest::Settled(*m_frame); }, windowtest::kHungMs))
            << "the view was not drawn anew, or the window did not settle: " << windowtest::Unsettled(*m_frame);
    }

    // Lets the windows work until the window has settled with nothing left
    // for its idle times either (the print preview draws its page then);
    // fails after kHungMs naming what it still waited for.
    ::testing::AssertionResult PumpWithIdleUntilSettled(wxTopLevelWindow& window) {
        if (PumpUntil([&] { return !wxTheApp->ProcessIdle() && windowtest::Settled(window); }, windowtest::kHungMs))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "\"" << window.GetTitle().utf8_string() << "\" did not settle: still waiting for "
                                             << windowtest::Unsettled(window);
    }

    wxImage Screen() { return windowtest::Screen(m_folder); }

    int m_paints = 0;  // the view's drawings
};

// The bars of the output power item's chart (navy), where the area shows them.
std::vector<wxPoint> ChartInk(const wxImage& screen, const wxRect& area) {
    std::vector<wxPoint> ink;
    const wxRect inside = area.Intersect(wxRect(0, 0, screen.GetWidth(), screen.GetHeight()));
    for (int y = inside.GetTop(); y <= inside.GetBottom(); ++y)
        for (int x = inside.GetLeft(); x <= inside.GetRight(); ++x)
            if (screen.GetRed(x, y) < 16 && screen.GetGreen(x, y) < 16 && std::abs(screen.GetBlue(x, y) - 128) < 16)
                ink.emplace_back(x, y);
    return ink;
}

// A right click on the chart offers the copy; "copy to clipboard" puts the
// chart there as a picture of the report's width, with no complaint of the
// toolkit.
TEST_F(ReportWindowTest, ARightClickCopiesTheChartToTheClipboard) {
    CTelvanoView& view = *m_frame->m_pView;
    view.m_nVScroll = 100;
    view.Refresh();
    std::vector<wxPoint> ink;
    ASSERT_TRUE(PumpUntil([&] { return (ink = ChartInk(Screen(), view.GetScreenRect())).size() > 2000u; },
                          windowtest::kHungMs))
        << "no chart on screen";

    operatorhand::OperatorHand hand(IDC_COPY_CLIPBOARD);
    MovePointer(ink[ink.size() / 2]);
    wxUIActionSimulator().MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(PumpUntil([&] { return !hand.Answered().empty(); }, windowtest::kHungMs)) << "no copy dialog";
    ASSERT_TRUE(PumpUntilSettled(*m_frame));
    // Read back as another program pastes it.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxBitmapDataObject copied;
    const bool got = wxTheClipboard->GetData(copied);
    wxTheClipboard->Close();
    EXPECT_TRUE(g_assertions.empty()) << g_assertions.front();
    ASSERT_TRUE(got) << "nothing on the clipboard";
    EXPECT_EQ(copied.GetBitmap().GetWidth(), App().m_pLink->m_Draw.m_nReportWidth);
    EXPECT_GT(ChartInk(copied.GetBitmap().ConvertToImage(), wxRect(0, 0, 10000, 10000)).size(), 1000u);
}

// Zoomed to 200 %, scrolled to the right end and back to 100 %, where the
// report is as wide as the window allows: the report stands where it stood
// before, with no scroll bar left, and a right click on its chart finds it.
TEST_F(ReportWindowTest, BackAt100PercentAfterScrollingTheReportIsNotLeftShifted) {
    CTelvanoView& view = *m_frame->m_pView;
    auto command = [&](int id) {
        DrawnAnew([&] {
            wxCommandEvent event(wxEVT_MENU, MenuId(id));
            m_frame->GetEventHandler()->ProcessEvent(event);
        });
    };
    view.m_nVScroll = 100;
    view.Refresh();
    std::vector<wxPoint> before;
    ASSERT_TRUE(PumpUntil([&] { return (before = ChartInk(Screen(), view.GetScreenRect())).size() > 2000u; },
                          windowtest::kHungMs))
        << "no chart on screen";
    ASSERT_FALSE(view.m_bHScrollBar) << "the report is wider than the window at 100 %";

    command(ID_ZOOM_200);
    ASSERT_TRUE(view.m_bHScrollBar);
    DrawnAnew([&] {
        wxScrollWinEvent rightEnd(wxEVT_SCROLLWIN_BOTTOM, 0, wxHORIZONTAL);
        view.GetEventHandler()->ProcessEvent(rightEnd);
    });
    EXPECT_GT(view.m_nScrollX, 0);
    command(ID_ZOOM_NORMAL);

    EXPECT_EQ(view.m_nHScroll, 0);
    EXPECT_EQ(view.m_nScrollX, 0);
    EXPECT_FALSE(view.m_bHScrollBar);
    // The screen shows the report as drawn anew (a busy machine may still
    // show the zoomed one for a while).
    std::vector<wxPoint> after;
    PumpUntil(
        [&] {
            after = ChartInk(Screen(), view.GetScreenRect());
            return after.size() > 2000u && after.front() == before.front();
        },
        windowtest::kHungMs);
    ASSERT_GT(after.size(), 2000u) << "no chart on screen";
    EXPECT_EQ(after.front(), before.front()) << "the chart has moved";

    operatorhand::OperatorHand hand(IDC_COPY_CLIPBOARD);
    MovePointer(after[after.size() / 2]);
    wxUIActionSimulator().MouseClick(wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(PumpUntil([&] { return !hand.Answered().empty(); }, windowtest::kHungMs)) << "the click found no chart";
    Pump(300);
}

}  // namespace

namespace {

// The print preview shows on the annex's pages what a print has there: the
// output power item's chart comes after the report's text, not on page 1.
TEST_F(ReportWindowTest, ThePrintPreviewShowsTheAnnexChartAfterTheText) {
    wxCommandEvent command(wxEVT_MENU, MenuId(ID_FILE_PRINT_PREVIEW));
    m_frame->GetEventHandler()->ProcessEvent(command);
    wxPreviewFrame* preview = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (preview = windowtest::ShownPrintPreview()) != nullptr; }, windowtest::kHungMs));
    preview->SetSize(wxRect(0, 0, 1200, 1000));
    wxPreviewControlBar& bar = *preview->GetControlBar();
    bar.GetPrintPreview()->SetZoom(100);
    ASSERT_TRUE(PumpWithIdleUntilSettled(*preview));
    const int pages = bar.GetPrintPreview()->GetMaxPage();
    ASSERT_GE(pages, 2);
    const wxRect canvas = bar.GetPrintPreview()->GetCanvas()->GetScreenRect();
    EXPECT_LT(ChartInk(Screen(), canvas).size(), 100u) << "a chart on page 1";

    // The operator turns the pages until the chart shows.
    wxWindow* next = bar.FindWindow(wxID_PREVIEW_NEXT);
    ASSERT_NE(next, nullptr);
    size_t ink = 0;
    for (int page = 2; page <= pages && ink <= 1000u; ++page) {
        wxCommandEvent click(wxEVT_BUTTON, wxID_PREVIEW_NEXT);
        click.SetEventObject(next);
        next->GetEventHandler()->ProcessEvent(click);
        ASSERT_TRUE(PumpWithIdleUntilSettled(*preview));
        EXPECT_EQ(bar.GetPrintPreview()->GetCurrentPage(), page);
        ink = ChartInk(Screen(), canvas).size();
    }
    EXPECT_GT(ink, 1000u) << "no chart on any of the " << pages << " pages";
    preview->Close();
    Pump(300);
}

// The print preview has the keyboard as it opens: the operator turns its
// pages with the keys and Escape closes it. The toolkit says nothing about
// it on the error output, not while it opens, pages or closes.
TEST_F(ReportWindowTest, ThePrintPreviewTakesTheKeyboardPagesAndClosesOnEscapeWithoutToolkitWarnings) {
    const fs::path output = m_folder / "preview-stderr.txt";
    bool focused = false;
    bool closed = false;
    int pages = 0;
    int reached = 0;
    {
        windowtest::ErrorOutputToFile capture(output);
        wxCommandEvent command(wxEVT_MENU, MenuId(ID_FILE_PRINT_PREVIEW));
        m_frame->GetEventHandler()->ProcessEvent(command);
        wxPreviewFrame* preview = nullptr;
        if (PumpUntil([&] { return (preview = windowtest::ShownPrintPreview()) != nullptr; }, windowtest::kHungMs)) {
            focused = PumpUntil([&] {
                const wxWindow* focus = wxWindow::FindFocus();
                return preview->IsActive() && focus && wxGetTopLevelParent(const_cast<wxWindow*>(focus)) == preview;
            }, windowtest::kHungMs);
            EXPECT_TRUE(PumpWithIdleUntilSettled(*preview));
            wxPrintPreviewBase& shown = *preview->GetControlBar()->GetPrintPreview();
            pages = shown.GetMaxPage();
            for (int page = 2; focused && page <= pages; ++page) {
                operatorhand::PressKey(WXK_PAGEDOWN, wxMOD_CONTROL);
                PumpUntil([&] { return shown.GetCurrentPage() == page; }, windowtest::kHungMs);
                EXPECT_TRUE(PumpWithIdleUntilSettled(*preview));
            }
            reached = shown.GetCurrentPage();
            operatorhand::PressKey(WXK_ESCAPE);
            closed = PumpUntil([&] { return windowtest::ShownPrintPreview() == nullptr; }, windowtest::kHungMs);
            if (!closed) preview->Close(true);
            Pump(300);
        }
    }
    EXPECT_TRUE(focused) << "the keyboard is not in the preview";
    ASSERT_GE(pages, 2);
    EXPECT_EQ(reached, pages) << "the keys did not turn the pages";
    EXPECT_TRUE(closed) << "Escape did not close the preview";
    const std::string written = windowtest::ReadFile(output);
    EXPECT_EQ(written.find("Gtk-"), std::string::npos) << written;
    EXPECT_EQ(written.find("pixman"), std::string::npos) << written;
}

}  // namespace
