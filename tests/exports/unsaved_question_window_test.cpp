// A report its autostarted run could not save, on a small station's screen
// (1024 x 768, with a window manager): Start, File > Open Report and the
// close box each ask first, the box whole on the screen, and the operator's
// Return keeps the report, starting, opening and closing nothing; File >
// Save Report As then offers the name the report was to have. A test
// program of its own: its display is the test's own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/timer.h>

#include "app/engine/run/RunStatus.h"
#include "app/engine/run/TelvanoApp.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "kitbase/SubModuleLink.h"
#include "tests/exports/UnsavedReportWindow.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ManagedWindows.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

class UnsavedReportQuestion : public windowtest::ProgramWindowTest {
protected:
    UnsavedReportQuestion() : ProgramWindowTest("telvano-unsaved-question") {}

    // What the operator met when doing act: the question's text, where its
    // box lay, and whether a Return answered it.
    struct Met {
        std::string asked;
        wxRect box;
        bool returned = false;
        bool fileDialog = false;  // a file dialog came (and was cancelled)
    };
    // The operator acts; a question that comes is answered by a Return once
    // its box has the keyboard. A file dialog that comes instead is
    // cancelled. act may return before its box shows (a close from the
    // window manager): the window works until the answer is given, or a
    // while longer when none comes.
    Met ReturnOnTheQuestion(const std::function<void()>& act) {
        Met met;
        bool ended = false;
        operatorhand::FileDialogWatch files;
        int settle = 0;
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
                // The test fails on the Return that did not come or was not taken.
                met.returned = false;
                box->EndModal(wxID_NO);
                ended = true;
                return;
            }
            // The keys go to the box once the window manager has given it the keyboard.
            if (met.returned || !box->IsActive() || ++settle < 5) return;
            met.asked = BoxText(*box);
            met.box = box->GetScreenRect();
            met.returned = true;
            operatorhand::PressKey(WXK_RETURN);
        });
        hand.Start(80);
        act();
        PumpUntil([&] { return (met.returned || ended || met.fileDialog) && !operatorhand::OpenModalDialog(); },
                  2 * windowtest::kHungMs);
        Pump(500);  // what the answer lets go on would come now
        hand.Stop();
        return met;
    }
};

}  // namespace

TEST_F(UnsavedReportQuestion, StartOpenReportAndTheCloseBoxAskFirstAndAReturnKeepsTheReport) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay(true, wxSize(1024, 768)));
    ASSERT_TRUE(CopySampleFolder());
    FolderInThePlaceOfTheReport(m_folder);
    Start({"-o=Demo.SEQ", "-autostart"});
    m_app->m_pHost->SetBoxPresenter(nullptr);  // the window's own boxes
    CTelvanoApp& model = App();
    {
        // The run's dialogs and the box that says the report was not saved.
        operatorhand::OperatorHand ok(wxID_OK);
        operatorhand::OperatorHand proceed(IDOK);
        ASSERT_TRUE(PumpUntilStartupWorkDone());
        ASSERT_TRUE(PumpUntil([&] { return model.m_pLink->m_nPassedCount > 0 || model.m_nRunStatus != RUN_IDLE; }));
        ASSERT_TRUE(PumpUntilRunEnds());
        model.WaitForRunEnd();
        ASSERT_TRUE(PumpUntil([] { return operatorhand::OpenModalDialog() == nullptr; }));
    }
    ASSERT_TRUE(model.m_Document.IsUnwritten());
    ASSERT_TRUE(PumpUntilActive(*m_frame));
    const int steps = model.m_Document.GetStepCount();
    const int passed = model.m_pLink->m_nPassedCount;
    ASSERT_GT(steps, 0);
    const wxRect screen = wxDisplay(0u).GetClientArea();

    const struct {
        const char* what;
        std::function<void()> act;
        const char* question;
    } cases[] = {
        {"Start", [&] { ChooseCommand(ID_RUN_START); }, "Start the next run without saving it?"},
        {"Open Report", [&] { ChooseCommand(ID_FILE_OPEN); }, "Open another report without saving it?"},
        {"close box", [] { windowtest::CloseManagedWindows(::getpid()); }, "Close Telvano without saving it?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Met met = ReturnOnTheQuestion(c.act);
        ASSERT_TRUE(met.returned) << "no question";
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
