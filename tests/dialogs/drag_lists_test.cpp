// The sequence editor's two drag lists without a window: the click rules
// of the Selected list, where dragged rows end, and the placeholder row of
// a drag from the Available list.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/sequence/DragLists.h"
#include "platform/dialog.h"
#include "platform/module.h"

namespace {

using platform::ControlKind;

constexpr UINT kTemplate = 930;
constexpr int kAvailable = 1066;
constexpr int kSelected = 1065;
// Only the Selected list has DCS_MULTIPLESEL; the Shift and Ctrl cases below need several rows
// selected at once.
const platform::DialogControl kControls[] = {
    {kAvailable, ControlKind::ListBox, 5, 5, 80, 100, "", nullptr, 0},
    {kSelected, ControlKind::ListBox, 90, 5, 80, 100, "", nullptr, platform::DCS_MULTIPLESEL},
    {IDOK, ControlKind::DefaultPushButton, 5, 110, 50, 14, "OK", nullptr, 0},
};
const platform::DialogTemplate kTemplates[] = {
    {kTemplate, "Lists", nullptr, 180, 130, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kTemplates);

// Rows "r0" ... of the Selected list moved and inserted as the editor does
// (a moved row leaves and comes back unselected); calls are logged.
class ListsDialog : public platform::Dialog, public DragListParent {
public:
    // The default names are out of order on purpose of the row numbers: OnInitDialog sorts them,
    // so "Delay", given first, ends up as row 1.
    explicit ListsDialog(int rows, std::vector<std::string> available = {"Delay", "Bluetooth Power", "Remark"})
        : Dialog(TV_THIS_MODULE(), kTemplate), m_nRows(rows), m_available(std::move(available)) {
        // Both boxes are members and exist by the time the body runs. The link lets a drag from
        // the Available list show its placeholder row in the Selected list.
        m_source.SetPartner(&m_dest);
    }
    // The dialog is passed twice, once as the Dialog that holds the control and once as the
    // DragListParent that carries out inserts and moves.
    DragListSourceBox m_source{*this, kAvailable, *this};
    DragListDestBox m_dest{*this, kSelected, *this};
    // Calls are logged before their arguments are checked, so a call with a negative row shows up
    // here even though it changes nothing.
    std::vector<std::string> m_calls;
    int m_selChanges = 0;

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const CString& entry : Controls().Entries(kSelected)) names.push_back(entry.str());
        return names;
    }
    std::vector<int> Selected() { return Controls().GetSelItems(kSelected); }

    // Both rows are zero-based, and position is where the new row will stand: "insert 1 1" on r0,
    // r1 gives r0, Delay, r1, while position 2 appends.
    void InsertNewItem(int availableRow, int position) override {
        m_calls.push_back("insert " + std::to_string(availableRow) + " " + std::to_string(position));
        if (availableRow < 0 || position < 0) return;
        Controls().InsertString(kSelected, position, Controls().GetRowText(kAvailable, availableRow));
    }
    // The target row counts in the list after the moved row has left it. Moving 1 to 4 in r0 to r5
    // first leaves r0, r2, r3, r4, r5 and then gives r0, r2, r3, r4, r1, r5.
    void MoveItem(int from, int to) override {
        m_calls.push_back("move " + std::to_string(from) + " " + std::to_string(to));
        if (from < 0 || to < 0 || from == to) return;
        // The text has to be taken before the delete, after which row from holds the following
        // entry or none.
        const CString text = Controls().GetRowText(kSelected, from);
        Controls().DeleteString(kSelected, from);
        Controls().InsertString(kSelected, to, text);
    }

protected:
    bool OnInitDialog() override {
        for (const std::string& name : m_available) Controls().AddString(kAvailable, name.c_str());
        // Sorting comes after the last name is added; the row numbers in the insert cases count in
        // the sorted list.
        m_source.SortItems();
        for (int i = 0; i < m_nRows; ++i) {
            const std::string number = std::to_string(i);
            Controls().AddString(kSelected, ("r" + number).c_str());
        }
        return Dialog::OnInitDialog();
    }
    void OnSelChange(int id) override {
        if (id == kSelected) ++m_selChanges;
    }

private:
    int m_nRows;
    std::vector<std::string> m_available;
};

// Selects rows as plain and Ctrl clicks do, then drags them onto t.
void DragRows(ListsDialog& d, const std::vector<int>& rows, bool inside, int t) {
    // The first press is plain and so replaces any earlier selection; each later one holds Ctrl
    // and adds its row. Rows {1, 3} become a plain click on 1, then a Ctrl click on 3.
    for (size_t i = 0; i < rows.size(); ++i) {
        d.m_dest.ButtonDown(i == 0 ? 0u : static_cast<unsigned>(MK_CONTROL), rows[i]);
        d.m_dest.ButtonUp(rows[i]);
    }
    // The drag starts from a plain press on a selected row.
    d.m_dest.ButtonDown(0, rows.front());
    // A failed assertion returns from this helper only, so the caller's checks on order and drag
    // state still run.
    ASSERT_TRUE(d.m_dest.BeginDrag());
    d.m_dest.Dropped(inside, t);
}

TEST(DragLists, SelectedRowsEndWhereTheDropPutsThem) {
    struct Case {
        const char* what;
        int count;
        std::vector<int> rows;
        bool inside;
        // The drop row counts in the list as it was before the move. With inside true, -1 means
        // below the last row; with inside false nothing moves.
        int t;
        std::vector<std::string> order;
    };
    // Rows from above the drop row land before it, rows from below land at it or after it. Rows
    // {1, 2} onto 5 end at 3 and 4, just ahead of r5. In the spread {0, 5} onto 2, r0 goes down to
    // row 1 and r5 comes up to row 3, so r2 stands between them.
    const Case cases[] = {
        {"downwards: before the drop row", 8, {1, 2}, true, 5, {"r0", "r3", "r4", "r1", "r2", "r5", "r6", "r7"}},
        {"upwards: at the drop row and after it", 8, {5, 6}, true, 1, {"r0", "r5", "r6", "r1", "r2", "r3", "r4", "r7"}},
        {"below the last row: appended in order", 5, {1, 3}, true, -1, {"r0", "r2", "r4", "r1", "r3"}},
        {"outside the list: nothing moves", 5, {1, 3}, false, -1, {"r0", "r1", "r2", "r3", "r4"}},
        {"onto itself", 4, {2}, true, 2, {"r0", "r1", "r2", "r3"}},
        {"upwards past the end of a spread", 6, {0, 5}, true, 2, {"r1", "r0", "r2", "r5", "r3", "r4"}},
    };
    for (const Case& test : cases) {
        // Each case gets a fresh dialog, because a drop reorders the rows and the names would no
        // longer match their positions.
        ListsDialog dialog(test.count);
        platform::RunDialogHeadless(dialog, [&](platform::Dialog&) {
            DragRows(dialog, test.rows, test.inside, test.t);
            EXPECT_EQ(dialog.Names(), test.order) << test.what;
            EXPECT_FALSE(dialog.m_dest.m_bDragging) << test.what;
            // -1 means no insert mark, so a finished drag leaves none drawn, whether or not it
            // moved anything.
            EXPECT_EQ(dialog.m_dest.InsertMark(), -1) << test.what;
        });
    }
}

TEST(DragLists, TheClickRulesOfTheSelectedList) {
    struct Click {
        unsigned flags;
        int row;
        bool released = true;  // the button comes up over the same row
    };
    struct Case {
        const char* what;
        std::vector<Click> clicks;
        std::vector<int> selected;
        // Plain and Ctrl clicks move the anchor to their row, even a Ctrl click that deselects it;
        // Shift clicks leave it. After 0, Ctrl 4 and Shift+Ctrl 6 the anchor is still 4, and the
        // range 4 to 6 joins row 0.
        int anchor;
    };
    const Case cases[] = {
        {"a plain click selects one row", {{0, 2}, {0, 4}}, {4}, 4},
        {"Shift selects from the anchor", {{0, 2}, {MK_SHIFT, 5}}, {2, 3, 4, 5}, 2},
        {"Shift upwards from the anchor", {{0, 5}, {MK_SHIFT, 3}}, {3, 4, 5}, 5},
        {"Shift replaces an earlier range", {{0, 2}, {MK_SHIFT, 5}, {MK_SHIFT, 3}}, {2, 3}, 2},
        {"Shift+Ctrl adds the range", {{0, 0}, {MK_CONTROL, 4}, {MK_SHIFT | MK_CONTROL, 6}}, {0, 4, 5, 6}, 4},
        {"Ctrl turns a row over", {{0, 1}, {MK_CONTROL, 3}, {MK_CONTROL, 1}}, {3}, 1},
        {"a plain click in a selection, released, keeps only that row",
         {{0, 1}, {MK_CONTROL, 2}, {MK_CONTROL, 3}, {0, 2}}, {2}, 2},
        {"a plain click in a selection, released elsewhere, keeps all",
         {{0, 1}, {MK_CONTROL, 2}, {MK_CONTROL, 3}, {0, 2, false}}, {1, 2, 3}, 2},
    };
    for (const Case& test : cases) {
        ListsDialog dialog(8);
        platform::RunDialogHeadless(dialog, [&](platform::Dialog&) {
            for (const Click& click : test.clicks) {
                dialog.m_dest.ButtonDown(click.flags, click.row);
                // In the last case the press is on row 2 and the release on row 3, which is
                // selected too: what counts is that the row differs, not that it lies outside the
                // selection.
                dialog.m_dest.ButtonUp(click.released ? click.row : click.row + 1);
            }
            EXPECT_EQ(dialog.Selected(), test.selected) << test.what;
            EXPECT_EQ(dialog.m_dest.m_nAnchor, test.anchor) << test.what;
            // The caret follows the last pressed row even where the anchor stays behind: after 2
            // and Shift 5 the caret is 5 and the anchor 2.
            EXPECT_EQ(dialog.Controls().GetCaretIndex(kSelected), test.clicks.back().row) << test.what;
        });
    }
}

TEST(DragLists, APressInsideASelectionKeepsItUntilTheButtonComesUpAndNoDragStartsFromShiftOrCtrl) {
    ListsDialog dialog(6);
    platform::RunDialogHeadless(dialog, [&](platform::Dialog&) {
        DragListDestBox& dest = dialog.m_dest;
        dest.ButtonDown(0, 1);
        dest.ButtonUp(1);
        dest.ButtonDown(MK_CONTROL, 3);
        // Row 3 is selected by now, so it is the Ctrl press that rules the drag out, not a missing
        // selection.
        EXPECT_FALSE(dest.BeginDrag());
        dest.ButtonUp(3);
        dest.ButtonDown(MK_SHIFT, 4);
        EXPECT_FALSE(dest.BeginDrag());
        dest.ButtonUp(4);
        // Ctrl moved the anchor to 3, and Shift without Ctrl replaces the selection with 3 to 4,
        // which drops row 1.
        EXPECT_EQ(dialog.Selected(), (std::vector<int>{3, 4}));
        // A plain press on a selected row: the selection stays while the button is down.
        dest.ButtonDown(0, 4);
        EXPECT_EQ(dialog.Selected(), (std::vector<int>{3, 4}));
        // The press is only noted as pending. A release over row 4 without a drag would cut the
        // selection down to that row.
        EXPECT_EQ(dest.m_nPendingClick, 4);
        EXPECT_TRUE(dest.BeginDrag());
        EXPECT_EQ(dest.Dragging(true, 0), DL_MOVECURSOR);
        EXPECT_EQ(dest.InsertMark(), 0);
        // Off the list the cursor changes but the drag goes on; it ends with CancelDrag below.
        EXPECT_EQ(dest.Dragging(false, -1), DL_STOPCURSOR);
        dest.CancelDrag();
        dest.ButtonUp(4);  // the drag took the click: nothing is settled
        EXPECT_EQ(dialog.Selected(), (std::vector<int>{3, 4}));
        EXPECT_EQ(dialog.Names(), (std::vector<std::string>{"r0", "r1", "r2", "r3", "r4", "r5"}));
        EXPECT_GT(dialog.m_selChanges, 0);
    });
}

TEST(DragLists, AnAvailableItemDraggedInLeavesNoPlaceholderBehind) {
    struct Case {
        const char* what;
        DragListSourceBox::Over over;
        // This is the row as seen during the drag, with the placeholder counted: two real rows put
        // it at row 2. Both -1 and 2 therefore lead to an insert at 2.
        int row;
        bool escape;
        std::vector<std::string> names;
        // An empty list means the parent is not called at all. The placeholder itself must not
        // show up as an insert either.
        std::vector<std::string> calls;
    };
    using Over = DragListSourceBox::Over;
    // Sorted by byte order: "Bluetooth Power" 0, "Delay" 1, "Remark" 2.
    const Case cases[] = {
        {"onto row 1", Over::Partner, 1, false, {"r0", "Delay", "r1"}, {"insert 1 1"}},
        {"below the last row", Over::Partner, -1, false, {"r0", "r1", "Delay"}, {"insert 1 2"}},
        {"onto the placeholder row", Over::Partner, 2, false, {"r0", "r1", "Delay"}, {"insert 1 2"}},
        {"outside", Over::Elsewhere, -1, false, {"r0", "r1"}, {}},
        {"back onto its own list", Over::Self, 1, false, {"r0", "r1"}, {}},
        {"Escape", Over::Partner, 1, true, {"r0", "r1"}, {}},
    };
    for (const Case& test : cases) {
        ListsDialog dialog(2);
        platform::RunDialogHeadless(dialog, [&](platform::Dialog&) {
            DragListSourceBox& source = dialog.m_source;
            // Row 1 is "Delay" after sorting, hence the 1 that comes first in each logged insert.
            ASSERT_TRUE(source.BeginDrag(1));
            // The placeholder row shows while the drag goes on.
            EXPECT_EQ(dialog.Names(), (std::vector<std::string>{"r0", "r1", ""})) << test.what;
            EXPECT_EQ(source.Dragging(test.over, test.row),
                      test.over == Over::Elsewhere ? DL_STOPCURSOR : DL_MOVECURSOR);
            if (test.escape)
                source.CancelDrag();
            else
                source.Dropped(test.over, test.row);
            EXPECT_FALSE(source.m_bPlaceholder) << test.what;
            EXPECT_EQ(dialog.Names(), test.names) << test.what;
            EXPECT_EQ(dialog.m_calls, test.calls) << test.what;
            EXPECT_EQ(dialog.m_dest.InsertMark(), -1) << test.what;
        });
    }
}

// Upper case sorts before lower case, so "Remark" precedes "audio Test" and "delay"; a sort that
// ignores case would put "audio Test" first. "Bluetooth BER Test" precedes "Bluetooth Power"
// because B comes before P.
TEST(DragLists, TheAvailableListSortsByByteOrder) {
    ListsDialog dialog(0, {"delay", "Remark", "Bluetooth Power", "AUX Interaction", "audio Test", "Bluetooth BER Test"});
    platform::RunDialogHeadless(dialog, [&](platform::Dialog& d) {
        std::vector<std::string> rows;
        for (const CString& entry : d.Controls().Entries(kAvailable)) rows.push_back(entry.str());
        EXPECT_EQ(rows, (std::vector<std::string>{"AUX Interaction", "Bluetooth BER Test", "Bluetooth Power", "Remark",
                                                  "audio Test", "delay"}));
    });
}

}  // namespace
