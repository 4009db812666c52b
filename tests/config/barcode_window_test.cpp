// The barcode reader in the program's window under a real display (Xvfb in
// CI), worked by the operator's hand: its settings chosen from the
// Configuration menu and kept at exit, and a demo run whose Start asks for
// the barcode, lets the operator assign a sequence to an unknown code,
// runs it and asks for the next barcode, and a scanner's Enter that
// confirms the prompt. Each test runs in a process of
// its own (one application per process).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/run/RunStatus.h"
#include "app/shell/frame/ExtToolBar.h"
#include "app/shell/run/SEQComboBox.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "kitbase/SubModuleLink.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ManagedWindows.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

using namespace dlgids;
using operatorhand::ClickButton;
using operatorhand::OpenModalDialog;

// One step of the operator's hand: given the dialog open on the screen,
// true when the step is done.
using Step = std::function<bool(wxDialog&)>;

class BarcodeWindowTest : public windowtest::ProgramWindowTest {
protected:
    BarcodeWindowTest() : ProgramWindowTest("telvano-barcode") {}

    // While act runs (and the window works), the hand takes the steps on
    // the dialogs shown, one after another; the captions of the dialogs it
    // worked are kept in m_seen.
    void WithHand(std::vector<Step> steps, const std::function<void()>& act, const std::function<bool()>& done) {
        size_t next = 0;
        Moved();
        wxTimer hand;
        hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxDialog* open = OpenModalDialog();
            if (!open || !open->IsShownOnScreen() || next >= steps.size()) return;
            const std::string caption = open->GetTitle().utf8_string();
            if (steps[next](*open)) {
                m_seen.push_back(caption);
                ++next;
                Moved();
            } else if (StandsStill()) {
                // A step that cannot be done fails the test rather than hang it.
                ADD_FAILURE() << "step " << next << " not done on " << caption << "; " << Standing();
                open->EndModal(IDCANCEL);
                next = steps.size();
            }
        });
        hand.Start(80);
        act();
        EXPECT_TRUE(Await("the operator's steps and the end of what they began",
                          [&] { return next == steps.size() && done(); }))
            << ::testing::PrintToString(m_seen);
        hand.Stop();
    }

    std::vector<std::string> m_seen;
};

TEST_F(BarcodeWindowTest, TheSettingsChosenFromTheMenuAreKeptInTelvanoIniAtExit) {
    ASSERT_TRUE(CopySampleFolder());
    Start();
    Pump(100);
    m_boxes.clear();
    ASSERT_NE(m_frame->GetMenuBar()->FindItem(MenuId(ID_CONFIG_BARCODE)), nullptr);
    bool closed = false;
    WithHand({[](wxDialog& open) {
                 operatorhand::ClickRadio(open, IDC_BARCODE_SEQUENCE);
                 operatorhand::ClickCheckBox(open, IDC_BARCODE_WAITS);
                 operatorhand::Type(open, IDC_BARCODE_TITLE, "Scan the DUT");
                 return ClickButton(open, IDOK);
             }},
             [&] {
                 ChooseCommand(ID_CONFIG_BARCODE);
                 closed = true;
             },
             [&] { return closed; });
    EXPECT_EQ(m_seen, (std::vector<std::string>{"Barcode Reader Settings"}));
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    const std::string text = CloseAndReadSettings();
    const size_t section = text.find("[Barcode Reader]");
    ASSERT_NE(section, std::string::npos) << text;
    EXPECT_NE(text.find("\nOptions=1025\n", section), std::string::npos) << text.substr(section, 300);
    EXPECT_NE(text.find("\nDialog Title=Scan the DUT\n", section), std::string::npos) << text.substr(section, 300);
}

TEST_F(BarcodeWindowTest, StartAsksForTheBarcodeAndTheSequenceOfAnUnknownCodeThenRunsItAndAsksAgain) {
    InstallPluginsAndDemoSequence();
    // Waits for a barcode that names a sequence through the barcode list.
    WriteFile("Telvano.ini",
              "[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Application Settings]\nLanguage=1\n"
              "[Barcode Reader]\nOptions=1033\nActive INI File Section=1\nDialog Title=Scan the DUT\n");
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());  // the frame's start-up work
    m_boxes.clear();
    CTelvanoApp& model = App();
    std::vector<std::string> offered;
    std::string scanned;
    WithHand({[](wxDialog& open) {
                  operatorhand::Type(open, IDC_SCANNER_CODE, "SN4711");
                  return ClickButton(open, IDOK);
              },
              [&](wxDialog& open) {
                  auto* sequences = dynamic_cast<wxComboBox*>(open.FindWindow(IDC_NON_INI_SEQUENCES));
                  if (!sequences) return false;
                  scanned = model.m_pSettings->m_szBarcodeText;
                  for (unsigned i = 0; i < sequences->GetCount(); ++i)
                      offered.push_back(sequences->GetString(i).utf8_string());
                  auto* code = dynamic_cast<wxTextCtrl*>(open.FindWindow(IDC_NON_INI_CODE));
                  EXPECT_TRUE(code && code->GetValue() == "SN4711" && !code->IsEnabled());
                  operatorhand::ChooseEntry(open, IDC_NON_INI_SEQUENCES, 0);
                  return ClickButton(open, IDC_NON_INI_ACCEPT);
              },
              // Test End's information dialog waits for "Proceed".
              [](wxDialog& open) { return ClickButton(open, IDOK); },
              // The next run asks for the next device: Escape ends there.
              [](wxDialog& open) {
                  operatorhand::PressKeyInDialog(open, WXK_ESCAPE, false);
                  return true;
              }},
             [&] { m_frame->m_wndToolBar->OnLeftClick(MenuId(ID_RUN_START), false); },
             [&] { return model.m_nRunStatus == RUN_IDLE && OpenModalDialog() == nullptr; });
    model.WaitForRunEnd();
    Pump(300);

    EXPECT_EQ(m_seen, (std::vector<std::string>{"Scan the DUT", "No Sequence found", "Info Dialog", "Scan the DUT"}));
    EXPECT_EQ(offered, std::vector<std::string>{"DEMO"});
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    EXPECT_EQ(scanned, "SN4711");
    EXPECT_STREQ(model.m_pSettings->m_szLastSequenceLoaded, "Demo");  // the file loaded
    EXPECT_GT(model.m_pLink->m_nItemCount, 2);
    EXPECT_EQ(model.m_pLink->m_nItem, model.m_pLink->m_nItemCount);
    EXPECT_EQ(model.m_pLink->m_nFailedCount, 0);
    // The code is learnt for the next scan.
    const std::string list = windowtest::ReadFile(m_folder / "Sequence.ini");
    EXPECT_NE(list.find("[PHONELIST1]"), std::string::npos) << list;
    EXPECT_NE(list.find("SN4711=DEMO"), std::string::npos) << list;
}

// A mis-scanned code names a sequence file that is not there: the operator
// is told which file, no run starts, and the sequence loaded before stays
// loaded and shown in the toolbar's list.
TEST_F(BarcodeWindowTest, AMisScanNamesTheMissingSequenceFileAndKeepsTheSequenceLoaded) {
    InstallPluginsAndDemoSequence();
    // The code names the sequence file; the demo sequence loaded at start-up.
    WriteFile("Telvano.ini",
              "[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Application Settings]\nLanguage=1\n"
              "Last Sequence Loaded=DEMO\n[Barcode Reader]\nOptions=1025\nDialog Title=Scan the DUT\n");
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());  // the frame's start-up work
    CTelvanoApp& model = App();
    ASSERT_GT(model.m_SequenceNames.GetSize(), 0);
    EXPECT_EQ(m_frame->m_wndToolBar->m_comboBox->GetValue(), "DEMO");
    m_boxes.clear();
    WithHand({[](wxDialog& open) {
                 operatorhand::Type(open, IDC_SCANNER_CODE, "DEMX");
                 return ClickButton(open, IDOK);
             }},
             [&] { m_frame->m_wndToolBar->OnLeftClick(MenuId(ID_RUN_START), false); },
             [&] { return model.m_nRunStatus == RUN_IDLE && OpenModalDialog() == nullptr; });
    model.WaitForRunEnd();
    Pump(300);
    ASSERT_EQ(m_boxes.size(), 1u) << ::testing::PrintToString(m_boxes);
    EXPECT_NE(m_boxes[0].find("does not exist"), std::string::npos) << m_boxes[0];
    EXPECT_NE(m_boxes[0].find((m_folder / "DEMX.SEQ").string()), std::string::npos) << m_boxes[0];
    EXPECT_EQ(model.m_pSettings->m_nYieldPassed + model.m_pSettings->m_nYieldFailed, 0);
    EXPECT_GT(model.m_SequenceNames.GetSize(), 0);
    EXPECT_EQ(m_frame->m_wndToolBar->m_comboBox->GetValue(), "DEMO");
}

// A scanner ends what it types with Enter: on the keyboard of a display of
// the test's own, Enter in the prompt's edit confirms it as OK does.
TEST_F(BarcodeWindowTest, EnterAfterTheScannedTextConfirmsTheBarcodePrompt) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
    // Waits for a barcode that names the device's Bluetooth address.
    WriteFile("Telvano.ini", "[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Barcode Reader]\nOptions=513\n");
    Start();
    Pump(100);
    std::string scanned;
    bool typed = false;
    // Should Enter not confirm, the prompt is cancelled and the test fails
    // rather than waits for good.
    wxTimer watchdog;
    watchdog.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        wxDialog* open = OpenModalDialog();
        if (open && StandsStill()) {
            ADD_FAILURE() << "still open: " << open->GetTitle() << "; " << Standing();
            open->EndModal(IDCANCEL);
        }
    });
    watchdog.Start(200);
    auto asked = std::chrono::steady_clock::time_point();
    WithHand({[&](wxDialog& open) {
                 if (!typed) {
                     auto* edit = dynamic_cast<wxTextCtrl*>(open.FindWindow(IDC_SCANNER_CODE));
                     if (!edit) return false;
                     // The keys go where the screen's focus is: the prompt
                     // has it once the window manager activated it, which
                     // the operator's click asks for should the manager have
                     // left it without (or be slow to give it).
                     if (!open.IsActive()) {
                         if (std::chrono::steady_clock::now() - asked > std::chrono::milliseconds(500)) {
                             windowtest::AskToActivate(open.GetTitle().utf8_string());
                             asked = std::chrono::steady_clock::now();
                         }
                         return false;
                     }
                     if (!edit->HasFocus()) {
                         edit->SetFocus();
                         return false;
                     }
                     operatorhand::Type(open, IDC_SCANNER_CODE, "00:1B:DC:0F:22:33");
                     operatorhand::PressKey(WXK_RETURN);
                     typed = true;
                 }
                 return true;
             }},
             [&] {
                 m_frame->m_wndToolBar->OnLeftClick(MenuId(ID_RUN_START), false);
                 scanned = App().m_pSettings->m_szBarcodeText;
             },
             [&] { return OpenModalDialog() == nullptr && App().m_nRunStatus == RUN_IDLE; });
    EXPECT_EQ(m_seen, std::vector<std::string>{"Scanner Code"});
    EXPECT_EQ(scanned, "00:1B:DC:0F:22:33");
}

}  // namespace
