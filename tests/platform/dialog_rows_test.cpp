// Lists of several selected rows, the key hook, per-control looks and
// push-like check boxes, worked headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/module.h"

namespace {

using platform::ControlKind;
using platform::KEY_CTRL;
using platform::KEY_SHIFT;

constexpr UINT kTemplate = 530;
constexpr int kToggle = 60;    // click turns a row over
constexpr int kExtended = 61;  // click, Ctrl and Shift rules
constexpr int kSingle = 62;
constexpr int kAudio = 63;
constexpr int kCustom = 64;
// The first two lists differ in style alone, which decides what a click does: in kToggle it turns
// one row over, in kExtended it follows the Ctrl and Shift rules. kCustom starts empty and gets
// its rows in the test that uses it.
const platform::DialogControl kControls[] = {
    {kToggle, ControlKind::ListBox, 5, 5, 60, 60, "a\nb\nc\nd", nullptr, platform::DCS_MULTIPLESEL},
    {kExtended, ControlKind::ListBox, 70, 5, 60, 60, "r0\nr1\nr2\nr3\nr4\nr5", nullptr, platform::DCS_EXTENDEDSEL},
    {kSingle, ControlKind::ListBox, 135, 5, 60, 60, "x\ny", nullptr, 0},
    {kAudio, ControlKind::CheckBox, 5, 70, 40, 14, "Audio", nullptr, platform::DCS_PUSHLIKE},
    {kCustom, ControlKind::ListBox, 50, 70, 60, 40, "", nullptr, platform::DCS_MULTIPLESEL | platform::DCS_CUSTOM},
    {IDOK, ControlKind::DefaultPushButton, 5, 120, 50, 14, "OK", nullptr, 0},
};
const platform::DialogTemplate kTemplates[] = {
    {kTemplate, "Rows", nullptr, 220, 140, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kTemplates);

class RowsDialog : public platform::Dialog {
public:
    RowsDialog() : Dialog(TV_THIS_MODULE(), kTemplate) {}
    std::vector<std::string> m_notices;
    int m_paints = 0;
    // Whether OnKeyDown keeps the Tab key; other keys are let through either way.
    bool m_bConsumeTab = true;

protected:
    void OnPaint() override { ++m_paints; }
    // The row numbers are joined without a separator, so "13" means rows 1 and 3. This reads
    // unambiguously only while the lists have at most ten rows.
    void OnSelChange(int id) override {
        std::string rows;
        for (int row : Controls().GetSelItems(id)) rows += std::to_string(row);
        m_notices.push_back("select " + std::to_string(id) + " " + rows + " caret " +
                            std::to_string(Controls().GetCaretIndex(id)));
    }
    // Notes the key and asks for a repaint before deciding, so a key the dialog lets through
    // leaves the same traces as one it keeps.
    bool OnKeyDown(int key, UINT modifiers) override {
        m_notices.push_back("key " + std::to_string(key) + " " + std::to_string(modifiers));
        Invalidate();
        return key == platform::VK_TAB && m_bConsumeTab;
    }
};

std::vector<int> Rows(platform::DialogControls& c, int id) { return c.GetSelItems(id); }

// The selection goes {1}, {1, 3}, {3}: the third click takes row 1 out again, Shift or not. The
// caret follows the click even when the click deselects, so it ends on 1, a row that is not
// selected. The click on the absent row 9 changes nothing and gives no notice, hence three notices
// for four clicks.
TEST(DialogRows, AClickOnAListOfSingleRowsTurnsTheRowOver) {
    RowsDialog dialog;
    platform::RunDialogHeadless(dialog, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        d.ClickRow(kToggle, 1);
        d.ClickRow(kToggle, 3);
        d.ClickRow(kToggle, 1, KEY_SHIFT);  // no range in this list: turned over again
        EXPECT_EQ(Rows(c, kToggle), (std::vector<int>{3}));
        EXPECT_EQ(c.GetCaretIndex(kToggle), 1);
        d.ClickRow(kToggle, 9);  // no such row: nothing
        EXPECT_EQ(Rows(c, kToggle), (std::vector<int>{3}));
    });
    EXPECT_EQ(dialog.m_notices, (std::vector<std::string>{"select 60 1 caret 1", "select 60 13 caret 3",
                                                          "select 60 3 caret 1"}));
}

TEST(DialogRows, ExtendedSelectionFollowsTheClickTheCtrlAndTheShiftRule) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, UINT>> clicks;
        std::vector<int> selected;
        int caret;
    };
    // A plain or Ctrl click sets the anchor; a Shift click selects from the anchor to the row and
    // leaves the anchor alone. So after 2, Shift 5 gives 2 to 5, and Shift 3 then gives 2 to 3,
    // replacing the longer range. In the last case the Ctrl click moves the anchor to 4, so Shift
    // with Ctrl on 5 adds 4 to 5 and keeps 0; an anchor still at 0 would have selected all six
    // rows.
    const Case cases[] = {
        {"a plain click selects one row", {{1, 0}, {4, 0}}, {4}, 4},
        {"Ctrl adds and removes rows", {{1, 0}, {3, KEY_CTRL}, {1, KEY_CTRL}, {5, KEY_CTRL}}, {3, 5}, 5},
        {"Shift takes the range from the anchor", {{2, 0}, {5, KEY_SHIFT}}, {2, 3, 4, 5}, 5},
        {"Shift upwards", {{4, 0}, {1, KEY_SHIFT}}, {1, 2, 3, 4}, 1},
        {"Shift again keeps the anchor", {{2, 0}, {5, KEY_SHIFT}, {3, KEY_SHIFT}}, {2, 3}, 3},
        {"Shift+Ctrl adds the range", {{0, 0}, {4, KEY_CTRL}, {5, KEY_SHIFT | KEY_CTRL}}, {0, 4, 5}, 5},
    };
    for (const Case& test : cases) {
        // A new dialog for each case, so that no selection or anchor carries over.
        RowsDialog dialog;
        platform::RunDialogHeadless(dialog, [&](platform::Dialog& d) {
            for (const auto& [row, modifiers] : test.clicks) d.ClickRow(kExtended, row, modifiers);
            EXPECT_EQ(Rows(d.Controls(), kExtended), test.selected) << test.what;
            EXPECT_EQ(d.Controls().GetCaretIndex(kExtended), test.caret) << test.what;
        });
    }
}

TEST(DialogRows, RowsInsertedAndRemovedCarryTheirSelectionCaretAndTopRow) {
    RowsDialog dialog;
    platform::RunDialogHeadless(dialog, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        d.ClickRow(kExtended, 2);
        d.ClickRow(kExtended, 4, KEY_CTRL);
        c.SetTopIndex(kExtended, 3);
        EXPECT_EQ(c.InsertString(kExtended, 0, "new"), 0);
        // Rows 2 and 4 were selected with the caret on 4; the row put in front shifts them all by
        // one.
        EXPECT_EQ(Rows(c, kExtended), (std::vector<int>{3, 5}));
        EXPECT_EQ(c.GetCaretIndex(kExtended), 5);
        // Index -1 appends: the list had seven rows, so the new one is row 7.
        EXPECT_EQ(c.InsertString(kExtended, -1, "last"), 7);
        EXPECT_EQ(c.GetRowText(kExtended, 7), "last");
        EXPECT_TRUE(c.DeleteString(kExtended, 5));  // the caret's row goes
        EXPECT_EQ(Rows(c, kExtended), (std::vector<int>{3}));
        // The caret does not pass to a neighbour when its row is deleted; it is -1, while the
        // other selected row stays.
        EXPECT_EQ(c.GetCaretIndex(kExtended), -1);
        // Seven rows are left, 0 to 6, so row 7 no longer exists and the call answers false.
        EXPECT_FALSE(c.DeleteString(kExtended, 7));
        EXPECT_EQ(c.GetCount(kExtended), 7);
        // Row -1 stands for every row at once.
        c.SetSel(kExtended, -1, true);
        EXPECT_EQ(c.GetSelCount(kExtended), 7);
        c.SetTopIndex(kExtended, 50);
        // A top row past the end is held at the last row, 6 of seven.
        EXPECT_EQ(c.GetTopIndex(kExtended), 6);
        c.ResetContent(kExtended);
        EXPECT_EQ(c.GetSelCount(kExtended), 0);
        EXPECT_EQ(c.GetTopIndex(kExtended), 0);
        // A list of one selection answers the same questions.
        c.SetSel(kSingle, 1, true);
        EXPECT_EQ(Rows(c, kSingle), (std::vector<int>{1}));
        EXPECT_EQ(c.GetText(kSingle), "y");
        c.SetSel(kSingle, 1, false);
        EXPECT_EQ(c.GetSelCount(kSingle), 0);
    });
}

TEST(DialogRows, KeysReachTheDialogWithTheirModifiersAndAConsumedKeyIsKept) {
    RowsDialog dialog;
    platform::RunDialogHeadless(dialog, [](platform::Dialog& d) {
        // Counted from here, since opening the dialog may paint too. Both keys then add one each,
        // although only Tab is kept.
        const int paints = static_cast<RowsDialog&>(d).m_paints;
        EXPECT_TRUE(d.PressKey(platform::VK_TAB, KEY_CTRL | KEY_SHIFT));
        EXPECT_FALSE(d.PressKey(platform::VK_DELETE, 0));
        EXPECT_EQ(static_cast<RowsDialog&>(d).m_paints, paints + 2);
    });
    // Ctrl and Shift together arrive as the sum of their bits, 3; Tab is key 9 and Delete key 46.
    EXPECT_EQ(dialog.m_notices, (std::vector<std::string>{"key 9 3", "key 46 0"}));
}

// A push-like box is still a check box to the model: each click turns it over, 0 to 1 and back.
// Colours and font are only stored for each control and read back, which needs no window.
TEST(DialogRows, PushLikeBoxesCustomControlsAndLooksKeepTheirStateInTheModel) {
    RowsDialog dialog;
    platform::RunDialogHeadless(dialog, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        d.Click(kAudio);
        EXPECT_EQ(c.GetCheck(kAudio), 1);
        d.Click(kAudio);
        EXPECT_EQ(c.GetCheck(kAudio), 0);
        // Without a window the custom control is the list of its kind.
        c.AddString(kCustom, "one");
        c.AddString(kCustom, "two");
        d.Act([&c] { c.SetSel(kCustom, 1, true); });
        EXPECT_EQ(Rows(c, kCustom), (std::vector<int>{1}));
        c.SetTextColour(kSingle, RGB(0, 0, 0));
        c.SetBackColour(kSingle, RGB(255, 255, 31));
        c.SetFont(kSingle, platform::ControlFont{12, true, "Courier"});
        EXPECT_EQ(*c.BackColour(kSingle), RGB(255, 255, 31));
        EXPECT_TRUE(c.Font(kSingle)->bold);
        // Giving no value takes the colour away again, so the control is back to having none of
        // its own.
        c.SetBackColour(kSingle, std::nullopt);
        EXPECT_FALSE(c.BackColour(kSingle));
    });
}

}  // namespace
