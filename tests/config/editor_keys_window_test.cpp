// The sequence editor by the keyboard, on a display of its own with a
// window manager, as an engineer sets a station up: a Return pressed once
// too often keeps the sequence, an editing left with Escape asks first and
// leaves the sequence unmarked, and the yield goes on over a save. The
// message boxes are the toolkit's own, answered by the operator's keys.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/vlbox.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/run/SEQComboBox.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "tests/config/ConfigWindowTest.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ManagedWindows.h"
#include "tests/windowtest/Settled.h"

namespace {

using namespace dlgids;
using operatorhand::ClickButton;
using operatorhand::OpenModalDialog;

class EditorKeysWindowTest : public configwindow::ConfigWindowTest {
protected:
    void SetUp() override {
        windowtest::ProgramWindowTest::SetUp();
        // Keys go where the screen's focus is: a window manager gives it.
        ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
        InstallPluginsAndDemoSequence();
        Start();
        ASSERT_TRUE(PumpUntilActive(*m_frame));
        ASSERT_TRUE(PumpUntilStartupWorkDone());
        // The demo sequence chosen from the toolbar's list.
        App().LoadSequence((m_folder / "Demo.SEQ").string().c_str(), 1);
        ASSERT_TRUE(PumpUntilSettled(*m_frame));
        m_boxes.clear();
        m_app->m_pHost->SetBoxPresenter(nullptr);  // the toolkit's own boxes
        m_original = Names();
        ASSERT_EQ(m_original.size(), 7u);
    }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const CString& name : App().m_SequenceNames) names.push_back(name.str());
        return names;
    }

    // The editor opened from its menu while the operator's eye looks every
    // 80 ms; look gets the editor (null when it is not on the screen, or
    // when a message box stands over it, itself a modal dialog) and
    // returns true when the operator is done, which leaves the editor
    // closed. Whatever is still open then, or after 120 s, is closed and
    // the test fails.
    void WorkEditor(const std::function<bool(wxDialog* editor)>& look) {
        bool done = false;
        bool overdue = false;
        bool leftOpen = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(windowtest::kHungMs);
        wxTimer eye;
        eye.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxDialog* open = OpenModalDialog();
            if (done || std::chrono::steady_clock::now() > deadline) {
                overdue = overdue || !done;
                leftOpen = leftOpen || (done && open);
                windowtest::CloseManagedDialogs(static_cast<int>(::getpid()));
                if (open) open->EndModal(IDCANCEL);
                return;
            }
            const bool editorOnTop = open && open->IsShownOnScreen() && open->FindWindow(IDC_SELECTED_ITEMS);
            done = look(editorOnTop ? open : nullptr);
        });
        eye.Start(80);
        ChooseCommand(ID_CONFIG_TESTS);
        eye.Stop();
        EXPECT_FALSE(overdue) << "the operator's steps did not all come";
        EXPECT_FALSE(leftOpen) << "the editor was left open";
    }

    // The program's message box titled "Telvano", once it is on the screen
    // with the keyboard.
    static bool BoxHasTheKeyboard() {
        const unsigned long box = windowtest::ManagedWindowTitled(static_cast<int>(::getpid()), "Telvano");
        return box != 0 && windowtest::HasKeyboardFocus(box);
    }

    std::vector<std::string> m_original;
};

// The editor opens with the keyboard in the Selected list; the operator
// presses Return, which is the editor's OK, then Return again, in the main
// window. "<<" clicked asks its question with No as the answer Return
// gives: Return keeps the sequence.
TEST_F(EditorKeysWindowTest, ReturnPressedTwiceKeepsTheSequence) {
    int stage = 0;
    std::string focused = "?";
    operatorhand::KeysWatch keys;
    WorkEditor([&](wxDialog* editor) {
        if (stage > 0) return false;  // the first Return's OK closes the editor
        if (!editor || !editor->IsActive() || !operatorhand::ToolkitIdle()) return false;
        if (wxWindow* focus = wxWindow::FindFocus()) focused = std::to_string(focus->GetId());
        keys.Press(WXK_RETURN);
        ++stage;
        return false;
    });
    // The toolkit clicks a default button a moment after its key, and a
    // key pressed meanwhile may go to the editor, to no window, or to the
    // editor opened next: the second Return waits for the first one's
    // click and for the main window to have the keyboard.
    EXPECT_EQ(stage, 1) << "the editor was closed before its first Return";
    EXPECT_TRUE(PumpUntil([&] { return keys.Taken(); }, windowtest::kHungMs)) << "the first Return did not come through";
    EXPECT_TRUE(PumpUntilActive(*m_frame));
    keys.Press(WXK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return keys.Taken(); }, windowtest::kHungMs)) << "the second Return did not come through";
    EXPECT_EQ(focused, std::to_string(IDC_SELECTED_ITEMS));
    EXPECT_EQ(Names(), m_original);

    // "<<" and its question, answered with Return. The click asks before it
    // returns (its box is modal): one that returned before the answer asked
    // nothing, and the editor is closed at once.
    stage = 0;
    bool unasked = false;
    WorkEditor([&](wxDialog* editor) {
        switch (stage) {
            case 0:
                if (!editor || !editor->IsActive()) return false;
                editor->CallAfter([editor, &stage, &unasked] {
                    ClickButton(*editor, IDC_REMOVE_ALL);
                    unasked = stage < 2;
                });
                ++stage;
                return false;
            case 1:
                if (unasked) {
                    if (editor) editor->EndModal(wxID_CANCEL);
                    return true;
                }
                if (!BoxHasTheKeyboard()) return false;
                operatorhand::PressKey(WXK_RETURN);
                ++stage;
                return false;
            case 2:  // the box is gone and the editor keeps every row
                if (!editor || !editor->IsActive()) return false;
                EXPECT_EQ(static_cast<int>(dynamic_cast<wxVListBox*>(editor->FindWindow(IDC_SELECTED_ITEMS))->GetItemCount()),
                          static_cast<int>(m_original.size()));
                ClickButton(*editor, IDC_EDITOR_OK);
                return true;
            default: return true;
        }
    });
    EXPECT_FALSE(unasked) << "\"<<\" asked nothing";
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(Names(), m_original);
    EXPECT_EQ(App().m_pSettings->m_bLastSequenceDirty, 0);
}

// A row removed and the editor left with Escape: the editor asks before the
// edit goes. Return, and Escape to the question after the close box, answer
// No and keep the editor open with the row removed; Yes drops the edit. The
// sequence stays as it was, not marked changed, chosen in the toolbar's
// list, and its yield goes on. A save of the sequence keeps the yield too;
// a load starts it anew.
TEST_F(EditorKeysWindowTest, EscapeLeavesTheSequenceUnmarkedAndASaveKeepsTheYield) {
    AppSettings& s = *App().m_pSettings;
    const int chosen = m_frame->m_comboBox->GetSelection();
    ASSERT_GE(chosen, 0);
    s.m_nYieldPassed = 3;
    s.m_nYieldFailed = 1;
    const int self = static_cast<int>(::getpid());
    const int edited = static_cast<int>(m_original.size()) - 1;
    int stage = 0;
    std::vector<int> rowsAfterNo;
    WorkEditor([&](wxDialog* editor) {
        // The question, a box over the editor.
        if (stage == 3 || stage == 5 || stage == 7) {
            if (!BoxHasTheKeyboard()) return false;
            if (stage == 7) {
                wxDialog* box = OpenModalDialog();
                if (!box || box->FindWindow(IDC_SELECTED_ITEMS)) return false;
                box->CallAfter([box] { ClickButton(*box, wxID_YES); });
                ++stage;
                return false;  // the editor closes on the answer
            }
            operatorhand::PressKey(stage == 3 ? WXK_RETURN : WXK_ESCAPE);
            ++stage;
            return false;
        }
        if (!editor || !editor->IsActive()) return false;
        auto* rows = dynamic_cast<wxVListBox*>(editor->FindWindow(IDC_SELECTED_ITEMS));
        switch (stage) {
            case 0:
                // The row is clicked where it shows, once the window has settled.
                if (!windowtest::Settled(*editor)) return false;
                operatorhand::ClickRow(*editor, IDC_SELECTED_ITEMS, 1);
                ++stage;
                return false;
            case 1:
                if (!editor->FindWindow(IDC_REMOVE_ITEMS)->IsEnabled()) return false;
                ClickButton(*editor, IDC_REMOVE_ITEMS);
                ++stage;
                return false;
            case 2:
                if (static_cast<int>(rows->GetItemCount()) != edited) return false;
                operatorhand::PressKey(WXK_ESCAPE);
                ++stage;
                return false;
            case 4:  // Return said No: the editor is open with the edit; its close box
                rowsAfterNo.push_back(static_cast<int>(rows->GetItemCount()));
                windowtest::CloseManagedDialogs(self);
                ++stage;
                return false;
            case 6:  // Escape said No: Escape again, and Yes this time
                rowsAfterNo.push_back(static_cast<int>(rows->GetItemCount()));
                operatorhand::PressKey(WXK_ESCAPE);
                ++stage;
                return false;
            default: return false;  // the editor closes on the answer
        }
    });
    EXPECT_EQ(stage, 8);
    EXPECT_EQ(rowsAfterNo, (std::vector<int>{edited, edited}));
    EXPECT_EQ(Names(), m_original);
    EXPECT_EQ(s.m_bLastSequenceDirty, 0);
    EXPECT_EQ(m_frame->m_comboBox->GetSelection(), chosen);
    EXPECT_EQ(s.m_nYieldPassed, 3);
    EXPECT_EQ(s.m_nYieldFailed, 1);

    App().SaveSequence((m_folder / "Demo.SEQ").string().c_str(), nullptr);
    Pump(100);
    EXPECT_EQ(s.m_nYieldPassed, 3);
    EXPECT_EQ(s.m_nYieldFailed, 1);
    App().LoadSequence((m_folder / "Demo.SEQ").string().c_str(), 1);
    Pump(100);
    EXPECT_EQ(s.m_nYieldPassed + s.m_nYieldFailed, 0);
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

// Home, End, Page Down and Page Up in the Available list choose a row and
// the list shows it: it scrolls to the row and stays there.
TEST_F(EditorKeysWindowTest, TheAvailableListScrollsToTheRowAKeyChooses) {
    struct Key {
        int code;
        const char* name;
    };
    const Key keys[] = {{WXK_END, "End"},             {WXK_HOME, "Home"},         {WXK_PAGEDOWN, "Page Down"},
                        {WXK_PAGEDOWN, "Page Down"}, {WXK_PAGEUP, "Page Up"}, {WXK_END, "End"}};
    struct Seen {
        std::string key;
        int row;
        bool shown;
    };
    std::vector<Seen> seen;
    size_t next = 0;
    int stage = 0;
    int chosen = -1;
    operatorhand::KeysWatch pressed;
    WorkEditor([&](wxDialog* editor) {
        if (!editor || !editor->IsActive()) return false;
        auto* rows = dynamic_cast<wxVListBox*>(editor->FindWindow(IDC_AVAILABLE_ITEMS));
        if (!rows) {
            ADD_FAILURE() << "no Available list";
            return true;
        }
        switch (stage) {
            case 0:  // the first row clicked where it shows, once the window has settled
                if (!windowtest::Settled(*editor)) return false;
                EXPECT_GT(rows->GetItemCount(), rows->GetVisibleRowsEnd() - rows->GetVisibleRowsBegin())
                    << "the list shows every row: no key scrolls it";
                operatorhand::ClickRow(*editor, IDC_AVAILABLE_ITEMS, 0);
                ++stage;
                return false;
            case 1:  // the list has the row and the keyboard: the next key
                if (rows->GetSelection() != (next == 0 ? 0 : chosen) || wxWindow::FindFocus() != rows) return false;
                if (next == std::size(keys)) {
                    ClickButton(*editor, IDC_EDITOR_OK);
                    return true;
                }
                chosen = rows->GetSelection();
                pressed.Press(keys[next].code);
                ++stage;
                return false;
            default: {  // the key has come through and the window has followed it
                if (!pressed.Taken() || !windowtest::Settled(*editor)) return false;
                chosen = rows->GetSelection();
                const int row = chosen;
                seen.push_back({keys[next].name, row,
                                row >= static_cast<int>(rows->GetVisibleRowsBegin()) &&
                                    row < static_cast<int>(rows->GetVisibleRowsEnd())});
                ++next;
                stage = 1;
                return false;
            }
        }
    });
    ASSERT_EQ(seen.size(), std::size(keys));
    for (const Seen& s : seen) EXPECT_TRUE(s.shown) << s.key << " chose row " << s.row << ", which the list does not show";
    EXPECT_GT(seen[0].row, 0) << "End did not choose the last row";
    EXPECT_EQ(seen[1].row, 0) << "Home did not choose the first row";
    EXPECT_GT(seen[3].row, seen[2].row) << "Page Down did not go on";
}

}  // namespace
