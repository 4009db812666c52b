// The short list in the program's window under a real display (Xvfb in CI),
// worked by the operator's hand in a copy of the sample start-up folder:
// the settings dialog from its menu command writing Shortcut.ini at once
// and its settings at OK, and Start asking the keypad for the sequence,
// which then runs to its end. Each test runs in a process of its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/dialogs/operator/ShortcutKeypad.h"
#include "app/engine/settings/AppSettings.h"
#include "app/engine/run/RunStatus.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/ExtToolBar.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/run/SEQComboBox.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

using namespace dlgids;
using operatorhand::ClickButton;
using operatorhand::Type;

std::vector<std::string> Lines(const wxComboBox& box) {
    std::vector<std::string> lines;
    for (unsigned i = 0; i < box.GetCount(); ++i) lines.push_back(box.GetString(i).utf8_string());
    return lines;
}

std::vector<std::string> Rows(wxDialog& dialog, int id) {
    std::vector<std::string> rows;
    if (auto* list = dynamic_cast<wxListBox*>(dialog.FindWindow(id)))
        for (unsigned i = 0; i < list->GetCount(); ++i) rows.push_back(list->GetString(i).utf8_string());
    return rows;
}

int RowOf(wxDialog& dialog, int id, const std::string& text) {
    const auto rows = Rows(dialog, id);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == text) return static_cast<int>(i);
    ADD_FAILURE() << text << " not in " << ::testing::PrintToString(rows);
    return -1;
}

class ShortListWindowTest : public windowtest::ProgramWindowTest {
protected:
    ShortListWindowTest() : ProgramWindowTest("telvano-shortlist") {}

    void SetUp() override {
        ProgramWindowTest::SetUp();
        ASSERT_TRUE(CopySampleFolder());
        std::filesystem::remove(m_folder / "Shortcut.ini");
        Start();
        Pump(100);
        m_boxes.clear();  // the start-up's own messages
    }

    // One step of the hand: the caption of the dialog it waits for and what
    // it does there.
    struct Step {
        std::string caption;
        std::function<void(wxDialog&)> work;
    };

    // The hand works the modal dialogs shown, one step per dialog, each
    // when its dialog is the one on top, until done() holds; the captions of
    // the dialogs it worked. The toolkit's file dialog, which stands over
    // the others without being in the toolkit's list, is one too: its step
    // names the file, and the hand takes it once the dialog holds it.
    std::vector<std::string> WorkDialogs(const std::function<void()>& act, std::vector<Step> steps,
                                         const std::function<bool()>& done = {}) {
        std::vector<std::string> seen;
        size_t next = 0;
        operatorhand::FileDialogWatch files;
        wxFileDialog* named = nullptr;
        wxTimer hand;
        hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (wxFileDialog* chooser = files.Open()) {
                if (chooser == named) {
                    if (!chooser->GetPath().empty()) chooser->EndModal(wxID_OK);  // it takes a name in its own time
                    return;
                }
                const std::string caption = chooser->GetMessage().utf8_string();
                seen.push_back(caption);
                if (next < steps.size() && caption == steps[next].caption) {
                    steps[next++].work(*chooser);
                    named = chooser;
                } else {
                    chooser->EndModal(wxID_CANCEL);  // a dialog nobody expected
                }
                return;
            }
            wxDialog* open = operatorhand::OpenModalDialog();
            if (!open || !open->IsShownOnScreen()) return;
            const std::string caption = open->GetTitle().utf8_string();
            if (next >= steps.size()) {
                seen.push_back(caption);
                open->Close();  // a dialog nobody expected
            } else if (caption == steps[next].caption) {
                seen.push_back(caption);
                steps[next++].work(*open);
            }
        });
        hand.Start(60);
        act();
        if (done) { EXPECT_TRUE(PumpUntil(done)); }
        hand.Stop();
        EXPECT_EQ(next, steps.size()) << "not every operator step was taken: " << ::testing::PrintToString(seen);
        return seen;
    }

    std::vector<std::string> Choose(int command, std::vector<Step> steps) {
        return WorkDialogs([&] { ChooseCommand(command); }, std::move(steps));
    }

    static constexpr const char* kSettings = "Sequence Listbox / Shortcut Configuration";
    static constexpr const char* kKeypad = "Shortcut Selection";
    static constexpr const char* kSequenceChoice = "Select Sequence";

    std::string ShortcutIni() { return windowtest::ReadFile(m_folder / "Shortcut.ini"); }
};

TEST_F(ShortListWindowTest, TheSettingsDialogWritesTheListAtOnceAndStartThenRunsTheKeypadsChoice) {
    AppSettings& s = *App().m_pSettings;
    ASSERT_EQ(s.m_nSequenceListMode, 0);
    std::string writtenAtUpdate;
    const auto seen = Choose(
        ID_CONFIG_SEQUENCE_LIST,
        {{kSettings, [&](wxDialog& open) {
             EXPECT_FALSE(open.FindWindow(IDC_SHORTCUT_UPDATE)->IsEnabled());
             operatorhand::ClickRadio(open, IDC_LIST_SHORTCUTS);
             EXPECT_TRUE(open.FindWindow(IDC_SHORTCUT_UPDATE)->IsEnabled());
             Type(open, IDC_SHORTCUT_NAME, "LINE A");
             // "..." opens the file choice, which the hand works next.
             open.CallAfter([&open] { ClickButton(open, IDC_PICK_SEQUENCE); });
         }},
         {kSequenceChoice, [&](wxDialog& open) {
             // The sequence file dialog: the sample's sequence.
             dynamic_cast<wxFileDialog&>(open).SetPath((m_folder / "Demo.SEQ").string());
         }},
         {kSettings, [&](wxDialog& open) {
             auto* sequence = dynamic_cast<wxTextCtrl*>(open.FindWindow(IDC_SHORTCUT_SEQUENCE));
             ASSERT_NE(sequence, nullptr);
             EXPECT_EQ(sequence->GetValue(), "Demo");
             ClickButton(open, IDC_SHORTCUT_UPDATE);
             writtenAtUpdate = ShortcutIni();
             EXPECT_EQ(Rows(open, IDC_SHORTCUT_NAMES), std::vector<std::string>{"LINE A"});
             operatorhand::ClickCheckBox(open, IDC_WAITS_FOR_USER);
             ClickButton(open, IDOK);
         }}});
    ASSERT_EQ(seen, (std::vector<std::string>{kSettings, kSequenceChoice, kSettings}));
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    EXPECT_NE(writtenAtUpdate.find("[PHONELIST1]"), std::string::npos) << writtenAtUpdate;
    EXPECT_NE(writtenAtUpdate.find("LINE A=Demo"), std::string::npos) << writtenAtUpdate;
    EXPECT_EQ(s.m_nSequenceListMode, 1);
    EXPECT_TRUE(s.m_dwOptions & OPT_WAIT_USER_INPUT);
    // The toolbar list followed the file and the mode.
    EXPECT_EQ(Lines(*m_frame->m_comboBox), std::vector<std::string>{"LINE A"});

    // Start asks the keypad; L leads to LINE A, the demo runs to its end
    // and the next run asks again (the operator leaves it there).
    CTelvanoApp& model = App();
    int keypads = 0;
    const auto prompts = WorkDialogs(
        [&] { m_frame->m_wndToolBar->OnLeftClick(MenuId(ID_RUN_START), false); },
        {{kKeypad, [&](wxDialog& open) {
             ++keypads;
             EXPECT_EQ(Rows(open, IDC_KEYPAD_ENTRIES), std::vector<std::string>{"LINE A"});
             EXPECT_TRUE(open.FindWindow(keypad::KeyControl('L'))->IsEnabled());
             EXPECT_FALSE(open.FindWindow(keypad::KeyControl('A'))->IsEnabled());
             ClickButton(open, keypad::KeyControl('L'));
             ClickButton(open, IDC_KEYPAD_OK);
         }},
         {"Info Dialog", [](wxDialog& open) { ClickButton(open, IDOK); }},  // the demo's closing information
         {kKeypad, [&](wxDialog& open) {
             ++keypads;
             open.Close();
         }}},
        [&] { return keypads == 2 && model.m_nRunStatus == RUN_IDLE; });
    model.WaitForRunEnd();
    EXPECT_EQ(prompts, (std::vector<std::string>{kKeypad, "Info Dialog", kKeypad}));
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    EXPECT_STREQ(s.m_szLastSequenceLoaded, "Demo");  // the file loaded
    EXPECT_GT(model.m_pLink->m_nItemCount, 2);
    EXPECT_EQ(model.m_pLink->m_nItem, model.m_pLink->m_nItemCount);
    EXPECT_EQ(model.m_pLink->m_nFailedCount, 0);
}

TEST_F(ShortListWindowTest, DeleteAndEscapeKeepTheRewrittenFileAndTheOldSettings) {
    WriteFile("Shortcut.ini", "[PHONELIST1]\r\nA = X\r\nB=Y\r\n[PHONELIST2]\r\nC=Z\r\n");
    AppSettings& s = *App().m_pSettings;
    const DWORD options = s.m_dwOptions;
    const auto seen = Choose(ID_CONFIG_SEQUENCE_LIST, {{kSettings, [](wxDialog& open) {
                                 operatorhand::ClickRadio(open, IDC_LIST_SHORTCUTS);
                                 EXPECT_EQ(Rows(open, IDC_SHORTCUT_NAMES), (std::vector<std::string>{"A", "B"}));
                                 operatorhand::ClickRow(open, IDC_SHORTCUT_NAMES, RowOf(open, IDC_SHORTCUT_NAMES, "A"));
                                 auto* sequence = dynamic_cast<wxTextCtrl*>(open.FindWindow(IDC_SHORTCUT_SEQUENCE));
                                 ASSERT_NE(sequence, nullptr);
                                 EXPECT_EQ(sequence->GetValue(), "X");
                                 operatorhand::ClickRow(open, IDC_SHORTCUT_NAMES, RowOf(open, IDC_SHORTCUT_NAMES, "B"));
                                 ClickButton(open, IDC_SHORTCUT_DELETE);
                                 EXPECT_EQ(Rows(open, IDC_SHORTCUT_NAMES), std::vector<std::string>{"A"});
                                 Type(open, IDC_LIST_SECTION, "2");
                                 EXPECT_EQ(Rows(open, IDC_SHORTCUT_NAMES), std::vector<std::string>{"C"});
                                 operatorhand::ClickCheckBox(open, IDC_WAITS_FOR_USER);
                                 open.Close();  // Escape
                             }}});
    EXPECT_EQ(seen, std::vector<std::string>{kSettings});
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    EXPECT_EQ(ShortcutIni(), "[PHONELIST1]\r\nA = X\r\n[PHONELIST2]\r\nC=Z\r\n");
    EXPECT_EQ(windowtest::ReadFile(m_folder / "Shortcut.bak"), "[PHONELIST1]\r\nA = X\r\nB=Y\r\n[PHONELIST2]\r\nC=Z\r\n");
    EXPECT_EQ(s.m_nSequenceListMode, 0);
    EXPECT_EQ(s.m_nActiveIniSection, 1);
    EXPECT_EQ(s.m_dwOptions, options);
}

}  // namespace
