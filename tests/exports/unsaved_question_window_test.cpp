// A report its autostarted run could not save, on a small station's screen
// (1024 x 768, with a window manager): Start, File > Open Report and the
// close box each ask first, the box whole on the screen, and the operator's
// Return keeps the report, starting, opening and closing nothing; File >
// Save Report As then offers the name the report was to have. File > New
// Report, a report of the recent-file list and one of the report history
// ask as well: No keeps the report, Yes lets the other take its place. A
// test program of its own: each test's display is its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "app/engine/run/RunStatus.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/engine/document/TelvanoDoc.h"
#include "app/shell/run/RecentFileList.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "kitbase/SubModuleLink.h"
#include "tests/casenames/CaseName.h"
#include "tests/exports/UnsavedReportWindow.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ManagedWindows.h"
#include "tests/windowtest/ProgramWindowTest.h"
#include "tests/windowtest/Settled.h"

namespace fs = std::filesystem;

namespace {

class UnsavedReportQuestion : public windowtest::ProgramWindowTest {
protected:
    UnsavedReportQuestion() : ProgramWindowTest("telvano-unsaved-question") {}

    // How the operator answers the question.
    enum class Answer {
        Return,  // the keyboard's Return: the box's default, No
        Yes,     // a click on Yes
    };

    // What the operator met when doing act: the question's text, where its
    // box lay, and whether it was answered.
    struct Met {
        std::string asked;
        wxRect box;
        bool answered = false;
        bool fileDialog = false;  // a file dialog came (and was cancelled)
    };
    // The operator acts; a question that comes is answered once its box has
    // the keyboard. A file dialog that comes instead is cancelled. A menu
    // command asks before it returns (its box is modal): when it returned
    // without a box, no question will come. A close from the window manager
    // returns before the frame hears of it: the frame asks while it handles
    // its close, so the window works until that is over, and a close
    // handled without a box had no question.
    enum class Asks { WhileActing, WhileTheFrameCloses };
    Met AnswerTheQuestion(const std::function<void()>& act, Answer answer, Asks asks = Asks::WhileActing) {
        Met met;
        bool ended = false;
        bool closeHandled = false;
        // Seen before the frame's own handler, which asks; the wait below
        // looks again only once both returned.
        const auto onClose = [&closeHandled](wxCloseEvent& event) {
            closeHandled = true;
            event.Skip();
        };
        // A frame that closed without asking is gone when the wait ends.
        const wxWeakRef<wxFrame> frame(m_frame);
        if (asks == Asks::WhileTheFrameCloses) m_frame->Bind(wxEVT_CLOSE_WINDOW, onClose);
        operatorhand::FileDialogWatch files;
        const auto hung = std::chrono::steady_clock::now() + std::chrono::milliseconds(windowtest::kHungMs);
        wxTimer hand;
        hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (wxFileDialog* dialog = files.Open()) {
                met.fileDialog = true;
                dialog->EndModal(wxID_CANCEL);
                return;
            }
            wxDialog* box = operatorhand::OpenModalDialog();
            if (!box || !box->IsShownOnScreen()) return;
            if (std::chrono::steady_clock::now() > hung) {
                // The test fails on the answer that did not come or was not taken.
                met.answered = false;
                box->EndModal(wxID_NO);
                ended = true;
                return;
            }
            // The keys go to the box once the window manager has given it the
            // keyboard, and it has settled.
            if (met.answered || !box->IsActive() || !windowtest::Settled(*box)) return;
            met.asked = BoxText(*box);
            met.box = box->GetScreenRect();
            met.answered = true;
            if (answer == Answer::Yes)
                operatorhand::ClickButton(*box, wxID_YES);
            else
                operatorhand::PressKey(WXK_RETURN);
        });
        hand.Start(80);
        act();
        if (asks == Asks::WhileActing && !met.answered && !ended && !met.fileDialog &&
            !operatorhand::OpenModalDialog()) {
            hand.Stop();
            return met;
        }
        PumpUntil(
            [&] { return (met.answered || ended || met.fileDialog || closeHandled) && !operatorhand::OpenModalDialog(); },
            2 * windowtest::kHungMs);
        Pump(500);  // what the answer lets go on would come now
        hand.Stop();
        if (asks == Asks::WhileTheFrameCloses && frame) frame->Unbind(wxEVT_CLOSE_WINDOW, onClose);
        return met;
    }

    // The program started on the copied start-up folder runs the demo
    // sequence by "autostart", and its report cannot be saved: it ends
    // with the report shown and not written, the frame active.
    void RunWhoseReportIsNotWritten() {
        FolderInThePlaceOfTheReport(m_folder);
        Start({"-o=Demo.SEQ", "-autostart"});
        m_app->m_pHost->SetBoxPresenter(nullptr);  // the window's own boxes
        CTelvanoApp& model = App();
        {
            // The run's dialogs and the box that says the report was not saved.
            operatorhand::OperatorHand ok(wxID_OK);
            operatorhand::OperatorHand proceed(IDOK);
            ASSERT_TRUE(PumpUntilStartupWorkDone());
            ASSERT_TRUE(Await("the autostart run",
                              [&] { return model.m_pLink->m_nPassedCount > 0 || model.m_nRunStatus != RUN_IDLE; }));
            ASSERT_TRUE(PumpUntilRunEnds());
            model.WaitForRunEnd();
            ASSERT_TRUE(PumpUntil([] { return operatorhand::OpenModalDialog() == nullptr; }));
        }
        ASSERT_TRUE(model.m_Document.IsUnwritten());
        ASSERT_TRUE(PumpUntilActive(*m_frame));
        ASSERT_GT(model.m_Document.GetStepCount(), 0);
    }
};

}  // namespace

TEST_F(UnsavedReportQuestion, StartOpenReportAndTheCloseBoxAskFirstAndAReturnKeepsTheReport) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay(true, wxSize(1024, 768)));
    ASSERT_TRUE(CopySampleFolder());
    RunWhoseReportIsNotWritten();
    if (HasFatalFailure()) return;
    CTelvanoApp& model = App();
    const int steps = model.m_Document.GetStepCount();
    const int passed = model.m_pLink->m_nPassedCount;
    const wxRect screen = wxDisplay(0u).GetClientArea();

    const struct {
        const char* what;
        std::function<void()> act;
        const char* question;
        Asks asks;
    } cases[] = {
        {"Start", [&] { ChooseCommand(ID_RUN_START); }, "Start the next run without saving it?", Asks::WhileActing},
        {"Open Report", [&] { ChooseCommand(ID_FILE_OPEN); }, "Open another report without saving it?",
         Asks::WhileActing},
        {"close box", [] { windowtest::CloseManagedWindows(::getpid()); }, "Close Telvano without saving it?",
         Asks::WhileTheFrameCloses},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Met met = AnswerTheQuestion(c.act, Answer::Return, c.asks);
        ASSERT_TRUE(met.answered) << "no question";
        EXPECT_FALSE(met.fileDialog);
        for (const char* said : {"The report of the last run has not been saved.",
                                 "To keep it, answer No and save it with File > Save Report As...", c.question})
            EXPECT_NE(met.asked.find(said), std::string::npos) << met.asked;
        EXPECT_TRUE(screen.Contains(met.box)) << "the box lies off the screen";
        // The report is kept, as it was, and nothing else began.
        EXPECT_EQ(model.m_nRunStatus, RUN_IDLE);
        EXPECT_EQ(model.m_pLink->m_nPassedCount, passed);
        EXPECT_EQ(model.m_Document.GetStepCount(), steps);
        EXPECT_TRUE(model.m_Document.IsUnwritten());
        ASSERT_TRUE(m_frame->IsShown());
        ASSERT_FALSE(m_frame->IsBeingDeleted());
    }

    // File > Save Report As offers the name the report was to have.
    operatorhand::FileDialogWatch watch;
    std::string offered = "(no dialog)";
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (wxFileDialog* files = watch.Open()) {
            offered = files->GetFilename().utf8_string();
            files->EndModal(wxID_CANCEL);
        }
    });
    look.Start(80);
    ChooseCommand(ID_FILE_SAVE_AS);
    look.Stop();
    EXPECT_EQ(offered, "P_00000001.MRP");
}

namespace {

// A way the operator puts another report in the place of the one shown,
// chosen from the menu, and what it asks.
struct Way {
    const char* name;
    int command;
    const char* question;
    bool opensEarlierReport;  // else a new, empty report takes the place
};

// The earlier report is the first of the recent-file list and the second of
// the report history: the first is the run's own, which has no file.
const Way kWays[] = {
    {"NewReport", ID_FILE_NEW, "Begin a new report without saving it?", false},
    {"RecentFile", ID_FILE_MRU_FILE1, "Open another report without saving it?", true},
    {"ReportHistory", ID_REPORT_HISTORY1 + 1, "Open another report without saving it?", true},
};

void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

class AnotherReport : public UnsavedReportQuestion, public ::testing::WithParamInterface<Way> {};

}  // namespace

TEST_P(AnotherReport, AsksFirstNoKeepsTheReportAndYesLetsTheOtherTakeItsPlace) {
    const Way& way = GetParam();
    ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
    ASSERT_TRUE(CopySampleFolder());
    // A report of an earlier run, listed in the File menu and in the history.
    const fs::path earlier = m_folder / "earlier.MRP";
    fs::copy_file(fs::path(EXPORTS_REPORTS_DIR) / "all-items.MRP", earlier);
    std::ofstream(m_folder / "Telvano.ini", std::ios::binary | std::ios::app)
        << "\n[Recent File List]\nFile1=" << earlier.string() << "\n";
    WriteFile("TestHistory.ini", "[Test Report History]\nEntry No.0 Filename=" + earlier.string() +
                                     "\nNo.0 Passed=1\nNo.0 Executed=1\nNo.0 File Not Found=0\n");
    RunWhoseReportIsNotWritten();
    if (HasFatalFailure()) return;
    CTelvanoApp& model = App();
    ASSERT_EQ(m_frame->m_pRecentFiles->Count(), 1);
    ASSERT_EQ(m_frame->m_pRecentFiles->Path(0), earlier.string());
    ASSERT_STREQ(model.m_pSettings->m_ReportHistory[1].m_szReportPath, earlier.c_str());
    const int steps = model.m_Document.GetStepCount();
    const int passed = model.m_pLink->m_nPassedCount;
    const auto choose = [&] { ChooseCommand(way.command); };

    // The operator's Return keeps the report as it was.
    const Met kept = AnswerTheQuestion(choose, Answer::Return);
    ASSERT_TRUE(kept.answered) << "no question";
    EXPECT_FALSE(kept.fileDialog);
    for (const char* said : {"The report of the last run has not been saved.",
                             "To keep it, answer No and save it with File > Save Report As...", way.question})
        EXPECT_NE(kept.asked.find(said), std::string::npos) << kept.asked;
    EXPECT_EQ(model.m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(model.m_pLink->m_nPassedCount, passed);
    EXPECT_EQ(model.m_Document.GetStepCount(), steps);
    EXPECT_TRUE(model.m_Document.IsUnwritten());

    // Yes gives it up for the other.
    const Met dropped = AnswerTheQuestion(choose, Answer::Yes);
    ASSERT_TRUE(dropped.answered) << "no question";
    EXPECT_NE(dropped.asked.find(way.question), std::string::npos) << dropped.asked;
    EXPECT_FALSE(model.m_Document.IsUnwritten());
    if (way.opensEarlierReport) {
        EXPECT_EQ(model.m_Document.LastLoadOutcome(), CTelvanoDoc::LoadOutcome::Complete);
        EXPECT_GT(model.m_Document.GetStepCount(), steps) << "the earlier report holds every item";
        EXPECT_EQ(m_frame->m_pRecentFiles->Path(0), earlier.string());
    } else {
        EXPECT_EQ(model.m_Document.GetStepCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, AnotherReport, ::testing::ValuesIn(kWays), casenames::ByName());
