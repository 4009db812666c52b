// The program's window under a real display (Xvfb in CI): start-up in a
// temporary start-up folder, the status panes, the frame's messages, the
// operator windows, closing, and what the end of the program writes.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/bus/GpibStrings.h"
#include "app/shell/frame/BMPHintDialog.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/run/SEQComboBox.h"
#include "app/shell/toolkit/NonModalMessage.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/report/TelvanoView.h"
#include "kitbase/SubModuleLink.h"
#include "platform/filedialog.h"
#include "platform/messages.h"
#include "platform/module.h"
#include "platform/profile.h"
#include "platform/strtable.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ManagedWindows.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

class WindowTest : public windowtest::ProgramWindowTest {
protected:
    WindowTest() : ProgramWindowTest("telvano-window") {}
};

TEST_F(WindowTest, StartsInAnEmptyFolderWithAUsableWindow) {
    // No plug-ins, no settings, a corrupt last configuration.
    WriteFile("Telvano.cfg", "\x01\x02garbage that is no sequence");
    Start();
    EXPECT_TRUE(m_frame->IsShown());
    EXPECT_EQ(m_app->m_model.m_Registry.m_TestItems.GetSize(), 0);
    EXPECT_EQ(m_app->m_model.m_SequenceNames.GetSize(), 0);
    // The panes are written at the frame's timer tick.
    ASSERT_TRUE(PumpUntil([&] { return m_frame->PaneText(ID_INDICATOR_RUN) == "IDLE"; }, windowtest::kHungMs))
        << "the run pane shows \"" << m_frame->PaneText(ID_INDICATOR_RUN) << "\"";
    EXPECT_EQ(m_frame->PaneText(ID_INDICATOR_COUNTS), "");
    EXPECT_EQ(m_frame->PaneText(ID_INDICATOR_YIELD), "Yield --- % ( --- / --- )");
    EXPECT_FALSE(m_frame->PaneText(ID_INDICATOR_CLOCK).empty());
    // The controls carry their resource ids.
    EXPECT_NE(m_frame->FindWindow(ID_SEQUENCE_COMBO), nullptr);
    EXPECT_NE(m_frame->FindWindow(ID_SOFTKEY_BUTTON), nullptr);
    EXPECT_NE(m_frame->FindWindow(MenuId(IDC_REPORT_VIEW)), nullptr);
    // The About box's versions of the exporters the program runs with; the
    // folder holds none of their files.
    for (const CString* version : {&m_app->m_strVersionSheetport, &m_app->m_strVersionProseport,
                                   &m_app->m_strVersionFlatport, &m_app->m_strVersionTagport,
                                   &m_app->m_strVersionWebport})
        EXPECT_STREQ(version->c_str(), "3.0.0 Build 001");
}

TEST_F(WindowTest, AMissingAdapterIsReportedAndGpibSwitchedOff) {
    WriteFile("Telvano.ini", "[Remote]\nInstalled GPIB Card=2\nIEEE488 Active=1\n");
    Start();
    const CString sicl = platform::LoadString(platform::AppInstance(), gpibstr::IDS_GPIB_NO_SICL_DRIVER);
    const CString ni = platform::LoadString(platform::AppInstance(), gpibstr::IDS_GPIB_NO_NI_DRIVER);
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[0], sicl.str());
    EXPECT_EQ(m_boxes[1], ni.str());
    EXPECT_EQ(m_app->m_model.m_pSettings->m_nInstalledGpibCard, 0);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->PaneText(ID_INDICATOR_RUN) == "IDLE"; }, windowtest::kHungMs))
        << "the run pane shows \"" << m_frame->PaneText(ID_INDICATOR_RUN) << "\"";
}

TEST_F(WindowTest, RunPaneCountsAndYieldFollowTheRun) {
    Start();
    CTelvanoApp& model = m_app->m_model;
    model.m_pLink->m_nItemCount = 5;
    model.m_pLink->m_nItem = 1;
    model.m_pLink->m_nStep = 3;
    model.m_pLink->m_nPassedCount = 7;
    model.m_nRunStatus = RUN_RUNNING;
    m_frame->OnFrameMessage(WM_TV_COUNT_YIELD, 1, 0);
    m_frame->OnFrameMessage(WM_TV_COUNT_YIELD, 1, 0);
    m_frame->OnFrameMessage(WM_TV_COUNT_YIELD, 0, 0);
    m_frame->OnFrameMessage(WM_TV_COUNT_YIELD, 2, 0);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->PaneText(ID_INDICATOR_RUN) == "Item 2 of 5 (Step 3)"; }, windowtest::kHungMs))
        << "the run pane shows \"" << m_frame->PaneText(ID_INDICATOR_RUN) << "\"";
    EXPECT_EQ(m_frame->PaneText(ID_INDICATOR_COUNTS), "   7 passed /    0 failed");
    EXPECT_EQ(m_frame->PaneText(ID_INDICATOR_YIELD), "Yield  66% (   2/   3)");
    EXPECT_EQ(m_frame->m_pRunProgress->GetValue(), 40);

    // Closing is refused while the run goes on.
    m_frame->Close();
    Pump(100);
    EXPECT_FALSE(wxPendingDelete.Member(m_frame));
    EXPECT_TRUE(m_frame->IsShown());
    model.m_nRunStatus = RUN_IDLE;
    ASSERT_TRUE(PumpUntil([&] { return m_frame->PaneText(ID_INDICATOR_RUN) == "IDLE"; }, windowtest::kHungMs))
        << "the run pane shows \"" << m_frame->PaneText(ID_INDICATOR_RUN) << "\"";
    m_frame->Close();
    EXPECT_TRUE(wxPendingDelete.Member(m_frame));
    m_app->m_pMainFrame = nullptr;
}

wxColour PictureCentre(wxStaticBitmap* picture) {
    wxImage image = picture->GetBitmap().ConvertToImage();
    const int x = image.GetWidth() / 2, y = image.GetHeight() / 2;
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// A run under way at the frame's tenth timer tick keeps its sequence: the
// start-up work waits for its end, never skips the load, and then loads the
// last sequence. (No run begins before that work: Start and Step have it
// done first, the early start's tests.)
TEST_F(WindowTest, StartUpWorkWaitsForARunUnderWay) {
    InstallPluginsAndDemoSequence();
    // The last configuration holds a sequence, so the last sequence's name
    // is kept at start-up.
    fs::copy_file(m_folder / "Demo.SEQ", m_folder / "Telvano.cfg");
    WriteFile("Telvano.ini", "[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Application Settings]\n"
                             "Last Sequence Loaded=Demo\nLast Sequence Directory=" + m_folder.string() + "\n");
    Start();
    CTelvanoApp& model = App();
    ASSERT_GT(model.m_SequenceParams.GetSize(), 0);
    const void* firstBlock = model.m_SequenceParams[0];
    model.m_nRunStatus = RUN_RUNNING;
    for (int tick = 0; tick < 20; ++tick) m_frame->OnTimerTick(0);
    EXPECT_EQ(model.m_bStartupPending, 1);
    ASSERT_GT(model.m_SequenceParams.GetSize(), 0);
    EXPECT_EQ(model.m_SequenceParams[0], firstBlock) << "the sequence was loaded again during the run";
    model.m_nRunStatus = RUN_IDLE;
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    EXPECT_GT(model.m_SequenceNames.GetSize(), 2);
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

TEST_F(WindowTest, OperatorMessageKindsChooseTheirPictures) {
    // A red picture for kind 3; no file for the others.
    wxInitAllImageHandlers();
    Start();
    wxImage red(40, 40);
    red.SetRGB(wxRect(0, 0, 40, 40), 255, 0, 0);
    ASSERT_TRUE(red.SaveFile((m_folder / "mobile_ring.bmp").string(), wxBITMAP_TYPE_BMP));

    // Before any message, closing creates both windows hidden.
    m_frame->OnFrameMessage(WM_TV_CLOSE_OPERATOR_MESSAGE, 0, 0);
    ASSERT_NE(m_frame->m_pOperatorMessage, nullptr);
    ASSERT_NE(m_frame->m_pOperatorMessage2, nullptr);
    EXPECT_FALSE(m_frame->m_pOperatorMessage->IsShown());
    EXPECT_FALSE(m_frame->m_pOperatorMessage2->IsShown());

    m_frame->OnFrameMessage(WM_TV_SHOW_OPERATOR_MESSAGE, reinterpret_cast<WPARAM>("Press the ring key"), 3);
    NonModalMessage2& withPicture = *m_frame->m_pOperatorMessage2;
    EXPECT_TRUE(withPicture.IsShown());
    EXPECT_EQ(static_cast<wxStaticText*>(withPicture.FindWindow(IDC_MESSAGE_TEXT))->GetLabel(), "Press the ring key");
    EXPECT_EQ(PictureCentre(withPicture.m_pPicture), wxColour(255, 0, 0));
    EXPECT_EQ(withPicture.m_pPicture->GetBitmap().GetWidth(), withPicture.m_pPicture->GetClientSize().x);

    // Kind 9 looks for mobile.bmp, which is missing: the built-in picture.
    m_frame->OnFrameMessage(WM_TV_SHOW_OPERATOR_MESSAGE, reinterpret_cast<WPARAM>("Other"), 9);
    EXPECT_NE(PictureCentre(withPicture.m_pPicture), wxColour(255, 0, 0));

    // Kind 0 with no text: the text window, empty; kind -1: nothing.
    m_frame->OnFrameMessage(WM_TV_SHOW_OPERATOR_MESSAGE, 0, 0);
    EXPECT_TRUE(m_frame->m_pOperatorMessage->IsShown());
    EXPECT_EQ(static_cast<wxStaticText*>(m_frame->m_pOperatorMessage->FindWindow(IDC_MESSAGE_TEXT))->GetLabel(), "");
    m_frame->m_pOperatorMessage->Hide();
    m_frame->OnFrameMessage(WM_TV_SHOW_OPERATOR_MESSAGE, reinterpret_cast<WPARAM>("x"), -1);
    EXPECT_FALSE(m_frame->m_pOperatorMessage->IsShown());

    m_frame->OnFrameMessage(WM_TV_CLOSE_OPERATOR_MESSAGE, 0, 0);
    EXPECT_FALSE(withPicture.IsShown());
}

TEST_F(WindowTest, HintPictureInTheViewOrInItsWindow) {
    Start();
    AppSettings& s = *m_app->m_model.m_pSettings;
    m_frame->OnFrameMessage(WM_TV_SHOW_HINT_PICTURE, reinterpret_cast<WPARAM>("/nowhere/hint.bmp"), 1);
    EXPECT_EQ(s.m_bHintPictureFlag, 1);
    EXPECT_STREQ(s.m_szHintPicturePath, "/nowhere/hint.bmp");
    ASSERT_NE(m_frame->m_pHintDialog, nullptr);
    EXPECT_FALSE(m_frame->m_pHintDialog->IsShown());
    // A missing file shown in the window: the built-in hint picture.
    m_frame->OnFrameMessage(WM_TV_SHOW_HINT_PICTURE, reinterpret_cast<WPARAM>("/nowhere/hint.bmp"), 0);
    EXPECT_EQ(s.m_bHintPictureFlag, 0);
    EXPECT_TRUE(m_frame->m_pHintDialog->IsShown());
    EXPECT_TRUE(m_frame->m_pHintDialog->m_pPicture->GetBitmap().IsOk());
    m_frame->OnFrameMessage(WM_TV_SHOW_HINT_PICTURE, 0, 0);
    EXPECT_FALSE(m_frame->m_pHintDialog->IsShown());
    EXPECT_EQ(s.m_bHintPictureFlag, 0);
}

TEST_F(WindowTest, FrameMessagesWithReplies) {
    Start();
    AppSettings& s = *m_app->m_model.m_pSettings;
    EXPECT_STREQ(reinterpret_cast<const char*>(m_frame->OnFrameMessage(WM_TV_GET_APP_DIRECTORY, 0, 0)),
                 m_folder.string().c_str());
    EXPECT_STREQ(reinterpret_cast<const char*>(m_frame->OnFrameMessage(WM_TV_GET_SEQUENCE_DIRECTORY, 0, 0)),
                 m_folder.string().c_str());
    std::snprintf(s.m_szSequenceDirectory, sizeof s.m_szSequenceDirectory, "/seq");
    EXPECT_STREQ(reinterpret_cast<const char*>(m_frame->OnFrameMessage(WM_TV_GET_SEQUENCE_DIRECTORY, 0, 0)), "/seq");
    s.m_dwOptions = OPT_ATTENUATION_SOURCE_B;
    EXPECT_EQ(m_frame->OnFrameMessage(WM_TV_QUERY_ATTENUATION_SOURCE, 0, 0), 2);
    s.m_dwOptions |= OPT_ATTENUATION_SOURCE_A;
    EXPECT_EQ(m_frame->OnFrameMessage(WM_TV_QUERY_ATTENUATION_SOURCE, 0, 0), 1);
    m_frame->OnFrameMessage(WM_TV_SET_REPORT_SETTING, 0x1234, 0);
    EXPECT_EQ(s.m_dwReportSetting, 0x1234u);
    m_frame->OnFrameMessage(WM_TV_SET_AUTOSAVE_PATH, reinterpret_cast<WPARAM>("/reports"), 0);
    EXPECT_STREQ(s.m_szAutoSavePath, "/reports");
    std::snprintf(s.m_szLastSequenceLoaded, sizeof s.m_szLastSequenceLoaded, "LINE1");
    s.m_nYieldPassed = 4;
    m_frame->OnFrameMessage(WM_TV_SEQUENCE_MODIFIED, 0, 0);
    EXPECT_EQ(s.m_bLastSequenceDirty, 1);
    EXPECT_EQ(s.m_nYieldPassed, 0);
    // The end-of-run output of an autostarted run with saving on marks it done.
    s.m_nAutostartState = 1;
    s.m_dwReportSetting = 0x20;
    m_frame->OnFrameMessage(WM_TV_AUTO_SAVE_REPORT, 0, 0);
    EXPECT_EQ(s.m_nAutostartState, 2);
}

TEST_F(WindowTest, ZoomCommandsChangeTheView) {
    Start();
    CTelvanoView& view = *m_frame->m_pView;
    EXPECT_EQ(view.m_nZoom, 100);
    EXPECT_TRUE(view.OnZoomCommand(ID_ZOOM_IN));
    EXPECT_TRUE(view.OnZoomCommand(ID_ZOOM_IN));
    EXPECT_EQ(view.m_nZoom, 121);
    EXPECT_TRUE(view.OnZoomCommand(ID_ZOOM_50));
    EXPECT_EQ(view.m_nZoom, 50);
    EXPECT_FALSE(view.OnZoomCommand(ID_RUN_START));
}

// The settings and the configuration are written whole at exit; a sequence
// named at the start that gave no steps (a file not there) is not named in
// them.
TEST_F(WindowTest, ExitWritesSettingsAndConfigurationWhole) {
    Start({"-o=/data/Line1.SEQ", "/p=/reports/"});
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    m_frame->Close();
    Pump(100);
    m_app->m_pMainFrame = nullptr;
    m_app->ExitInstance();
    const std::string text = windowtest::ReadFile(m_folder / "Telvano.ini");
    EXPECT_NE(text.find("Last Sequence Loaded=\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Last Sequence Directory=/data"), std::string::npos) << text;
    EXPECT_NE(text.find("Auto Save Path=/reports"), std::string::npos);
    EXPECT_TRUE(fs::exists(m_folder / "Telvano.cfg"));
    // Nothing half-written is left beside them.
    for (const auto& entry : fs::directory_iterator(m_folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "Telvano.ini" || name == "Telvano.cfg" || name == "TestHistory.ini") << name;
    }
    wxEntryCleanup();
    m_app = nullptr;
}

// How many pixels of the screen rectangle are within a few steps of the colour.
int CountColour(const wxImage& screen, const wxRect& area, const wxColour& colour) {
    int count = 0;
    const wxRect inside = area.Intersect(wxRect(0, 0, screen.GetWidth(), screen.GetHeight()));
    for (int y = inside.GetTop(); y <= inside.GetBottom(); ++y)
        for (int x = inside.GetLeft(); x <= inside.GetRight(); ++x)
            if (std::abs(screen.GetRed(x, y) - colour.Red()) <= 8 &&
                std::abs(screen.GetGreen(x, y) - colour.Green()) <= 8 &&
                std::abs(screen.GetBlue(x, y) - colour.Blue()) <= 8)
                ++count;
    return count;
}

// The demo sequence started by "autostart" with no end-of-run output: the
// run pane counts the items, the program stays open after the run, and a
// screenshot of the display shows the report's result lines with their pass
// marks (no fail mark) and, further down, the power-control chart.
TEST_F(WindowTest, TheDemoRunShowsItsProgressPassMarksAndChart) {
    InstallPluginsAndDemoSequence();
    ASSERT_TRUE(windowtest::UsePrivateDisplay());
    WriteFile("Telvano.ini",
              "[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Measurement Report]\nSetting=0\n"
              "[Application Settings]\nLanguage=1\n");
    Start({"-o=" + (m_folder / "Demo.SEQ").string(), "-autostart"});
    CTelvanoApp& model = m_app->m_model;
    m_frame->SetSize(900, 700);
    // Without automatic output, Test End's information dialog waits for
    // "Proceed": the run waits at its last item meanwhile, whatever the
    // machine's pace, and the run pane counts the items by the frame's
    // timer. The operator answers once the pane shows the count (or, should
    // it never, after the window tests' bound: the test then fails on it).
    const std::regex itemOfN("Item [1-7] of 7 \\(Step [0-9]+\\)");
    std::string counted = "(no dialog)";  // what the run pane showed at Test End
    bool proceeded = false;
    std::chrono::steady_clock::time_point shownSince;
    wxTimer hand;
    hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* open = operatorhand::OpenModalDialog();
        if (!open || !open->IsShownOnScreen()) return;
        if (!proceeded) {
            if (shownSince == std::chrono::steady_clock::time_point()) shownSince = std::chrono::steady_clock::now();
            counted = m_frame->PaneText(ID_INDICATOR_RUN).utf8_string();
            if (!std::regex_match(counted, itemOfN) &&
                std::chrono::steady_clock::now() - shownSince < std::chrono::milliseconds(windowtest::kHungMs))
                return;
        }
        proceeded = operatorhand::ClickButton(*open, IDOK) || proceeded;
    });
    hand.Start(50);
    ASSERT_TRUE(PumpUntilStartupWorkDone());  // which begins the run
    ASSERT_TRUE(PumpUntilRunEnds());
    hand.Stop();
    model.WaitForRunEnd();
    ASSERT_TRUE(proceeded) << "the demo run never came to Test End";
    EXPECT_GT(model.m_pLink->m_nPassedCount, 0);
    EXPECT_EQ(model.m_pLink->m_nFailedCount, 0);
    EXPECT_TRUE(std::regex_match(counted, itemOfN)) << "the run pane showed \"" << counted << "\" at Test End";
    ASSERT_TRUE(PumpUntil([&] { return m_frame->PaneText(ID_INDICATOR_RUN) == "IDLE"; }, windowtest::kHungMs))
        << "the run pane shows \"" << m_frame->PaneText(ID_INDICATOR_RUN) << "\"";
    // The program stays open; the view has painted the finished report.
    m_frame->Raise();
    m_frame->m_pView->Refresh();
    ASSERT_TRUE(PumpUntilSettled(*m_frame));
    ASSERT_TRUE(m_frame->IsShown());

    const fs::path shot = m_folder / "screen.png";
    ASSERT_EQ(std::system(("import -window root '" + shot.string() + "'").c_str()), 0);
    wxInitAllImageHandlers();
    wxImage screen;
    ASSERT_TRUE(screen.LoadFile(shot.string(), wxBITMAP_TYPE_PNG));
    const wxRect view = m_frame->m_pView->GetScreenRect();
    ASSERT_GT(view.GetWidth(), 100);
    // The marks of the sample folder: a green field with a white tick for
    // passed, red with a white cross for failed.
    const int passInk = CountColour(screen, view, wxColour(0, 160, 60));
    EXPECT_GT(passInk, 10 * 100) << "fewer than ten pass marks on screen";
    EXPECT_EQ(CountColour(screen, view, wxColour(210, 30, 30)), 0);

    // At the end of the report, the output power item's power-control chart.
    m_frame->m_pView->m_nVScroll = 100;
    m_frame->m_pView->Refresh();
    ASSERT_TRUE(PumpUntilSettled(*m_frame));
    ASSERT_EQ(std::system(("import -window root '" + shot.string() + "'").c_str()), 0);
    ASSERT_TRUE(screen.LoadFile(shot.string(), wxBITMAP_TYPE_PNG));
    EXPECT_GT(CountColour(screen, view, wxColour(0, 0, 128)), 20 * 100) << "no bar chart on screen";
}

// The program itself, in a copy of the sample start-up folder: the demo
// sequence runs to its end and the program closes itself.
TEST_F(WindowTest, AutostartRunsTheDemoSequenceAndEnds) {
    EXPECT_TRUE(RunDemoProgram());
    EXPECT_NE(windowtest::ReadFile(m_folder / "Telvano.ini").find("Demo=1"), std::string::npos);
    EXPECT_TRUE(fs::exists(m_folder / "Telvano.cfg"));
}

// The sample folder as delivered names the demo sequence as the last one,
// with no folder: every start with "autostart" alone runs it, and the stored
// name stays the file's, start after start.
TEST_F(WindowTest, AutostartAloneRunsTheLastSequenceAndKeepsItsName) {
    ASSERT_TRUE(CopySampleFolder());
    ASSERT_NE(windowtest::ReadFile(m_folder / "Telvano.ini").find("Last Sequence Loaded=Demo\n"), std::string::npos);
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(RunProgram("-autostart"));
        const std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
        EXPECT_NE(ini.find("Last Sequence Loaded=Demo\n"), std::string::npos) << ini;
        EXPECT_NE(ini.find("Last Sequence Directory=\n"), std::string::npos) << ini;
        size_t reports = 0;
        for (const auto& entry : fs::recursive_directory_iterator(m_folder / "AUTOSAVE"))
            reports += entry.path().extension() == ".MRP";
        EXPECT_EQ(reports, static_cast<size_t>(start));
    }
}

// On a station with its shipped settings, a sequence saved from the editor
// by a path typed into another folder is named by its name in the toolbar
// and stored by its folder and name, and every later start runs that file.
TEST_F(WindowTest, ASequenceSavedIntoAnotherFolderIsRunAtTheNextStart) {
    ASSERT_TRUE(CopySampleFolder());
    const fs::path other = OtherFolder();
    fs::create_directories(other / "lines");
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    platform::RecordingFileDialogHost files;
    platform::ScopedFileDialogHost scopedFiles(&files);
    files.QueueAnswer((other / "lines" / "board4").string());  // typed without its extension
    Work(ID_CONFIG_TESTS, {[&](wxDialog& open) {
        operatorhand::ClickButton(open, dlgids::IDC_SAVE_SEQUENCE);
        operatorhand::ClickButton(open, dlgids::IDC_EDITOR_OK);
        return true;
    }});
    ASSERT_TRUE(fs::is_regular_file(other / "lines" / "board4.SEQ"));
    EXPECT_EQ(m_frame->m_comboBox->GetValue(), "board4");
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    const std::string ini = CloseAndReadSettings();
    EXPECT_NE(ini.find("Last Sequence Loaded=board4\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Last Sequence Directory=" + (other / "lines").string() + "\n"), std::string::npos) << ini;

    // A box saying the file is not there would hold the run back until the
    // time-out ends the program.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(RunProgram("-autostart"));
        size_t reports = 0;
        for (const auto& entry : fs::recursive_directory_iterator(m_folder / "AUTOSAVE"))
            reports += entry.path().extension() == ".MRP";
        EXPECT_EQ(reports, static_cast<size_t>(start));
        EXPECT_NE(windowtest::ReadFile(m_folder / "Telvano.ini").find("Last Sequence Loaded=board4\n"),
                  std::string::npos);
    }
}

// A sequence loaded from a folder longer than the settings keep: the
// operator reads that the next start will not load it, and the toolbar and
// the editor's file box name it all the same (the editor the file whole, so
// that a save goes where it came from), before its run, while it runs and
// after.
TEST_F(WindowTest, ASequenceFromAFolderTooLongForTheSettingsIsNamedWhileItRuns) {
    ASSERT_TRUE(CopySampleFolder());
    const fs::path folder = OtherFolder() / std::string(150, 'q') / std::string(150, 'q');
    fs::create_directories(folder);
    const fs::path file = folder / "Line7.SEQ";
    fs::copy_file(m_folder / "Demo.SEQ", file);
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    ASSERT_TRUE(ChooseFileWith(ID_SEQUENCE_LOAD, file.string()));
    EXPECT_EQ(m_boxes, std::vector<std::string>{"The folder of the sequence file " + file.string() +
                                                " has a longer path than Telvano can keep (259 characters), so the "
                                                "next start does not load this file. Keep the sequence in a folder "
                                                "with a shorter path."});
    EXPECT_EQ(m_frame->m_comboBox->GetValue(), "Line7");
    std::string inEditor;
    Work(ID_CONFIG_TESTS, {[&](wxDialog& open) {
        inEditor = operatorhand::EditText(open, dlgids::IDC_SEQUENCE_FILE);
        operatorhand::ClickButton(open, dlgids::IDC_EDITOR_OK);
        return true;
    }});
    EXPECT_EQ(inEditor, file.string());

    // The run's end dialogs; the run waits for them meanwhile, so the list
    // is looked at there too, whatever the machine's pace.
    std::set<std::string> namedWhileRunning;
    operatorhand::OperatorHand hand(
        IDOK, [&](wxDialog&) { namedWhileRunning.insert(m_frame->m_comboBox->GetValue().utf8_string()); });
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (App().m_nRunStatus != RUN_IDLE) namedWhileRunning.insert(m_frame->m_comboBox->GetValue().utf8_string());
    });
    watch.Start(20);
    ChooseCommand(ID_RUN_START);
    ASSERT_TRUE(PumpUntilRunEnds());
    watch.Stop();
    App().WaitForRunEnd();
    EXPECT_EQ(namedWhileRunning, std::set<std::string>{"Line7"});
    EXPECT_EQ(m_frame->m_comboBox->GetValue(), "Line7");
    const std::string ini = CloseAndReadSettings();
    EXPECT_NE(ini.find("Last Sequence Loaded=\n"), std::string::npos) << ini;
}

// The program itself in the folder with the arguments, going on beside the
// test; it ends with the test at the latest.
pid_t StartProgram(const fs::path& folder, std::vector<std::string> arguments) {
    std::vector<char*> argv;
    static char name[] = "telvano";
    argv.push_back(name);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child != 0) return child;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent || ::chdir(folder.c_str()) != 0) ::_exit(126);
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    ::execv("./telvano", argv.data());
    ::_exit(127);
}

// Waits for the condition, looking every 50 ms; false when the time ran out.
bool WaitFor(const std::function<bool()>& done, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        ::usleep(50000);
    }
    return true;
}

// A sequence file named at the start that holds no sequence: the program
// says so, and the settings keep naming the sequence they named before, so
// the next start loads that one without a word.
TEST_F(WindowTest, ASequenceNamedAtTheStartThatDoesNotLoadIsNotRememberedAsTheLastOne) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
    ASSERT_TRUE(CopySampleFolder());
    WriteFile("Garbage.SEQ", std::string(400, '#'));
    const pid_t program = StartProgram(m_folder, {"-o=Garbage.SEQ"});
    ASSERT_GT(program, 0);
    int status = -1;
    const bool ended = WaitFor([&] { return windowtest::HasManagedDialog(program); }, 120) &&
                       (windowtest::CloseManagedDialogs(program),
                        WaitFor([&] { return !windowtest::HasManagedDialog(program); }, 60)) &&
                       (windowtest::CloseManagedWindows(program),
                        WaitFor([&] { return ::waitpid(program, &status, WNOHANG) == program; }, 60));
    if (!ended) {
        ::kill(program, SIGKILL);
        ::waitpid(program, nullptr, 0);
    }
    ASSERT_TRUE(ended) << "no message that the file could not be loaded, or the program did not close";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
    EXPECT_NE(ini.find("Last Sequence Loaded=Demo\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Last Sequence Directory=\n"), std::string::npos) << ini;

    // A box now would hold the run back until the time-out ends the program.
    EXPECT_TRUE(RunProgram("-autostart"));
    EXPECT_NE(windowtest::ReadFile(m_folder / "Telvano.ini").find("Last Sequence Loaded=Demo\n"), std::string::npos);
}

// A run asked for with a sequence that does not load never runs the
// sequence left from before in its place: the operator reads why, and the
// program waits with the sequence from before loaded and no run started.
TEST_F(WindowTest, AnAutostartWhoseSequenceDoesNotLoadStartsNoRun) {
    ASSERT_TRUE(CopySampleFolder());
    // The station ran the demo sequence last: it is what Telvano.cfg holds.
    fs::copy_file(m_folder / "Demo.SEQ", m_folder / "Telvano.cfg");
    WriteFile("Garbage.SEQ", std::string(400, '#'));
    Start({"-o=Garbage.SEQ", "-autostart"});
    CTelvanoApp& model = App();
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    EXPECT_EQ(model.m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(model.m_pSettings->m_nAutostartState, 0);
    EXPECT_GT(model.m_SequenceNames.GetSize(), 0);   // the demo sequence stays loaded
    EXPECT_TRUE(std::any_of(m_boxes.begin(), m_boxes.end(),
                            [](const std::string& box) { return box.find("Garbage") != std::string::npos; }))
        << ::testing::PrintToString(m_boxes);
    Pump(500);
    EXPECT_EQ(model.m_nRunStatus, RUN_IDLE);
}

// A sequence named at the start that does not exist (a mistyped name)
// changes nothing: the operator reads which file is missing, the sequence of
// the last session stays loaded and no run is started with it, and at exit
// Telvano.cfg and the last sequence's keys are as they were.
TEST_F(WindowTest, ASequenceNamedAtTheStartThatDoesNotExistChangesNothing) {
    ASSERT_TRUE(CopySampleFolder());
    fs::copy_file(m_folder / "Demo.SEQ", m_folder / "Telvano.cfg");
    const std::string config = windowtest::ReadFile(m_folder / "Telvano.cfg");
    Start({"-o=Missing.SEQ", "-autostart"});
    CTelvanoApp& model = App();
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    // The autostart says why it runs nothing.
    EXPECT_EQ(m_boxes,
              (std::vector<std::string>{"The sequence file " + (m_folder / "Missing.SEQ").string() +
                                            " does not exist.\nThe sequence loaded before is kept.",
                                        "No sequence was loaded from " + (m_folder / "Missing.SEQ").string() +
                                            ", so the run is not started.\nLoad a sequence, then start the run "
                                            "yourself."}));
    ASSERT_GT(model.m_SequenceNames.GetSize(), 0);
    EXPECT_EQ(model.m_SequenceNames[0], "Basic Initializing");
    Pump(500);
    EXPECT_EQ(model.m_nRunStatus, RUN_IDLE);
    const std::string ini = CloseAndReadSettings();
    EXPECT_NE(ini.find("Last Sequence Loaded=Demo\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Last Sequence Directory=\n"), std::string::npos) << ini;
    EXPECT_EQ(windowtest::ReadFile(m_folder / "Telvano.cfg"), config);
}

// Telvano.cfg of random bytes while the settings say it holds the last
// edits: the operator reads that nothing was loaded from it, the station
// starts with no sequence (the toolbar names none), and at exit the file
// and the last sequence's keys are as they were.
TEST_F(WindowTest, ALastConfigurationOfRandomBytesSaysSoAndStartsWithoutASequence) {
    ASSERT_TRUE(CopySampleFolder());
    const std::string ini = (m_folder / "Telvano.ini").string();
    ASSERT_TRUE(platform::WritePrivateProfileString("Application Settings", "Last Sequence Dirty Flag", "1", ini.c_str()));
    std::mt19937 random(5);
    std::string noise(5000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    WriteFile("Telvano.cfg", noise);
    Start();
    CTelvanoApp& model = App();
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    EXPECT_EQ(m_boxes, std::vector<std::string>{"The sequence file " + (m_folder / "Telvano.cfg").string() +
                                                " could not be loaded: it is no sequence file, or it is damaged "
                                                "from its first record on.\nNo sequence was loaded from it."});
    EXPECT_EQ(model.m_SequenceNames.GetSize(), 0);
    EXPECT_EQ(m_frame->m_comboBox->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(m_frame->m_comboBox->GetValue(), "");
    const std::string settings = CloseAndReadSettings();
    EXPECT_NE(settings.find("Last Sequence Loaded=Demo\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Last Sequence Dirty Flag=1\n"), std::string::npos) << settings;
    EXPECT_EQ(windowtest::ReadFile(m_folder / "Telvano.cfg"), noise);
}

// The unattended run of a sequence named by -o= beside a Telvano.cfg of
// random bytes: the file is no concern of that start (the switch names the
// sequence to run), so no box holds the run; it saves its report and the
// program ends itself.
TEST_F(WindowTest, AConfigurationOfRandomBytesThatNothingUsesHoldsNoUnattendedRun) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
    ASSERT_TRUE(CopySampleFolder());
    std::mt19937 random(9);
    std::string noise(5000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    WriteFile("Telvano.cfg", noise);
    const pid_t program = StartProgram(m_folder, {"-o=Demo.SEQ", "-autostart"});
    ASSERT_GT(program, 0);
    bool boxed = false;
    int status = -1;
    const bool ended = WaitFor(
        [&] {
            boxed = windowtest::HasManagedDialogTitled(program, "Telvano");
            return boxed || ::waitpid(program, &status, WNOHANG) == program;
        },
        240);
    if (!ended || boxed) {
        ::kill(program, SIGKILL);
        ::waitpid(program, nullptr, 0);
    }
    ASSERT_FALSE(boxed) << "a box holds the unattended run";
    ASSERT_TRUE(ended) << "the program did not end by itself";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<std::string> reports;
    for (const auto& entry : fs::recursive_directory_iterator(m_folder / "AUTOSAVE"))
        if (entry.path().extension() == ".MRP") reports.push_back(entry.path().filename().string());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("P_", 0), 0u) << reports[0];
}

// The sample LE sequence started by "autostart" on a station whose generator
// port is switched off: the C/I item cannot test and the operator is told
// why; the run goes on to its end item (the sample jumps there), the DUT is
// saved as failed and entered in the history, and the program ends itself.
TEST_F(WindowTest, AnAutostartedRunWhoseGeneratorIsSwitchedOffRecordsTheDutAndEnds) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
    ASSERT_TRUE(CopySampleFolder());
    std::string settings = windowtest::ReadFile(m_folder / "Telvano.ini");
    const std::string port = "Name=Dorvel\nEnable=1\n";
    ASSERT_NE(settings.find(port), std::string::npos) << settings;
    settings.replace(settings.find(port), port.size(), "Name=Dorvel\nEnable=0\n");
    WriteFile("Telvano.ini", settings);
    const pid_t program = StartProgram(m_folder, {"-o=DemoLE.SEQ", "-autostart"});
    ASSERT_GT(program, 0);
    // The refusal's box holds the run until the operator closes it.
    bool told = false;
    int status = -1;
    const bool ended = WaitFor(
        [&] {
            if (windowtest::HasManagedDialog(program)) {
                told = true;
                windowtest::CloseManagedDialogs(program);
            }
            return ::waitpid(program, &status, WNOHANG) == program;
        },
        240);
    if (!ended) {
        ::kill(program, SIGKILL);
        ::waitpid(program, nullptr, 0);
    }
    ASSERT_TRUE(ended) << "the program did not end by itself";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(told);
    std::vector<fs::path> reports;
    for (const auto& entry : fs::recursive_directory_iterator(m_folder / "AUTOSAVE"))
        if (entry.path().extension() == ".MRP") reports.push_back(entry.path());
    ASSERT_EQ(reports.size(), 1u);
    const std::string report = reports[0].filename().string();
    EXPECT_EQ(report.rfind("F_", 0), 0u) << report;
    // The reason is kept with the report as the item's failed line.
    EXPECT_NE(windowtest::ReadFile(reports[0]).find("The auxiliary device 'Dorvel' is defined, but was not enabled !"),
              std::string::npos);
    EXPECT_NE(windowtest::ReadFile(m_folder / "TestHistory.ini").find(report), std::string::npos);
}

}  // namespace
