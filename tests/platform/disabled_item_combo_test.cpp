// The drop-down list with entries its owner disables one by one, worked
// headless: which entries count as enabled, where the keys of the closed
// control and of the open list lead, the typed character, the pointer over
// the open list, and the choice of a disabled entry that is undone.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/disableditemcombo.h"
#include "platform/module.h"

namespace {

using platform::ControlKind;
using platform::DisabledItemComboBox;

constexpr UINT kTemplate = 540;
constexpr int kList = 70;
const platform::DialogControl kControls[] = {
    {kList, ControlKind::DropDownList, 5, 5, 80, 60, "Other\nEarphone\nMicrophone\nAudio Link\n  Mono", nullptr,
     platform::DCS_CUSTOM},
    {IDOK, ControlKind::DefaultPushButton, 5, 70, 50, 14, "OK", nullptr, 0},
};
const platform::DialogTemplate kTemplates[] = {
    {kTemplate, "Greyed entries", nullptr, 100, 90, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kTemplates);

// The list's owner: it enables the entries it is told to and hears of
// every selection change.
class OwnerDialog : public platform::Dialog, public platform::DisabledItemCombos {
public:
    explicit OwnerDialog(std::vector<int> enabled) : Dialog(TV_THIS_MODULE(), kTemplate), m_enabled(std::move(enabled)) {}
    DisabledItemComboBox m_box{kList};
    std::vector<int> m_notices;   // the selection at each change the owner heard of
    std::vector<int> m_enabled;
    int m_nStart = 0;

    DisabledItemComboBox* DisabledItemCombo(int id) override { return id == kList ? &m_box : nullptr; }

protected:
    bool OnInitDialog() override {
        for (int i : m_enabled) m_box.EnableItem(i, true);
        Controls().SetCurSel(kList, m_nStart);
        m_box.Remember(Controls());
        return true;
    }
    void OnSelChange(int id) override {
        m_box.UndoDisabledChoice(Controls());
        m_notices.push_back(Controls().GetCurSel(id));
    }
};

// Runs the owner with the given enabled entries and start selection.
template <typename Fn>
void WithList(std::vector<int> enabled, int start, Fn fn) {
    OwnerDialog dialog(std::move(enabled));
    dialog.m_nStart = start;
    platform::RunDialogHeadless(dialog, [&](platform::Dialog&) { fn(dialog, dialog.Controls()); });
}

TEST(DisabledItemCombo, EntryDataDecidesAndAnIndexBeyondTheEntriesCountsAsEnabled) {
    WithList({0, 1, 4}, 0, [](OwnerDialog& d, platform::DialogControls& c) {
        const bool expected[] = {true, true, false, false, true};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(d.m_box.IsItemEnabled(c, i), expected[i]) << i;
        EXPECT_TRUE(d.m_box.IsItemEnabled(c, 5));
        EXPECT_TRUE(d.m_box.IsItemEnabled(c, 99));
        EXPECT_EQ(d.m_box.GetItemData(2), 0u);
        d.m_box.SetItemData(2, 7);
        EXPECT_TRUE(d.m_box.IsItemEnabled(c, 2));
        // A control disabled as a whole draws every entry grey.
        EXPECT_FALSE(d.m_box.IsDrawnGrey(c, 0));
        EXPECT_TRUE(d.m_box.IsDrawnGrey(c, 3));
        c.Enable(kList, false);
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(d.m_box.IsDrawnGrey(c, i)) << i;
    });
    // Freshly filled, before the owner sets any data: nothing can be chosen.
    WithList({}, 0, [](OwnerDialog& d, platform::DialogControls& c) {
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(d.m_box.IsItemEnabled(c, i)) << i;
        EXPECT_EQ(d.m_box.FirstEnabled(c), -1);
        EXPECT_EQ(d.m_box.LastEnabled(c), -1);
    });
}

TEST(DisabledItemCombo, KeysOfTheClosedControlSkipDisabledEntries) {
    struct Case {
        const char* name;
        std::vector<int> enabled;
        int start;   // -1: none chosen
        int key;
        int expected;   // the selection after the key
    };
    using namespace platform;
    const Case cases[] = {
        {"Down to the next enabled", {0, 1, 4}, 1, VK_DOWN, 4},
        {"Down on the last enabled keeps it", {0, 1}, 1, VK_DOWN, 1},
        {"Down on the last entry keeps it", {0, 1, 2, 3, 4}, 4, VK_DOWN, 4},
        {"Up over disabled entries", {0, 1, 4}, 4, VK_UP, 1},
        {"Up on the first enabled keeps it", {1, 4}, 1, VK_UP, 1},
        {"Down without a choice does nothing", {0, 1}, -1, VK_DOWN, -1},
        {"Up without a choice does nothing", {0, 1}, -1, VK_UP, -1},
        {"Page Up to the first enabled", {1, 2, 4}, 4, VK_PRIOR, 1},
        {"Page Down to the last enabled", {0, 1, 2}, 0, VK_NEXT, 2},
        {"Page Down with none chosen", {0, 1, 2}, -1, VK_NEXT, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        WithList(k.enabled, k.start, [&](OwnerDialog& d, platform::DialogControls& c) {
            EXPECT_TRUE(d.m_box.KeyInClosedControl(c, k.key));
            EXPECT_EQ(c.GetCurSel(kList), k.expected);
            // The owner hears nothing of a key's move.
            EXPECT_TRUE(d.m_notices.empty());
        });
    }
    // Other keys, Home and End among them, go to the control as always.
    WithList({0, 1, 4}, 1, [](OwnerDialog& d, platform::DialogControls& c) {
        EXPECT_FALSE(d.m_box.KeyInClosedControl(c, platform::VK_HOME));
        EXPECT_FALSE(d.m_box.KeyInClosedControl(c, platform::VK_END));
        EXPECT_EQ(c.GetCurSel(kList), 1);
    });
}

TEST(DisabledItemCombo, KeysOfTheOpenListMoveTheHighlightToEnabledEntriesOnly) {
    struct Case {
        const char* name;
        int key;
        int row;
        std::optional<int> expected;   // none: the list's own handling
    };
    using namespace platform;
    // Entries 0, 2 and 3 disabled.
    const Case cases[] = {
        {"Home", VK_HOME, 4, 1},        {"Page Up", VK_PRIOR, 4, 1},     {"End", VK_END, 1, 4},
        {"Page Down", VK_NEXT, 1, 4},   {"Down", VK_DOWN, 1, 4},        {"Right", VK_RIGHT, 1, 4},
        {"Up", VK_UP, 4, 1},            {"Left", VK_LEFT, 4, 1},        {"Down on the last", VK_DOWN, 4, 4},
        {"Up on the first", VK_UP, 1, 1}, {"Tab", VK_TAB, 1, std::nullopt},
    };
    WithList({1, 4}, 1, [&](OwnerDialog& d, platform::DialogControls& c) {
        for (const Case& k : cases) EXPECT_EQ(d.m_box.KeyInOpenList(c, k.key, k.row), k.expected) << k.name;
    });
}

TEST(DisabledItemCombo, ATypedLetterOfADisabledEntryDoesNothing) {
    WithList({0, 1, 4}, 0, [](OwnerDialog& d, platform::DialogControls& c) {
        EXPECT_EQ(d.m_box.CharSearch(c, 'e', 0), 1);
        EXPECT_EQ(d.m_box.CharSearch(c, 'M', 0), DisabledItemComboBox::kNoAction);   // "Microphone"
        EXPECT_EQ(d.m_box.CharSearch(c, 'a', 0), DisabledItemComboBox::kNoAction);
        // Leading blanks are the list's alignment, not the entry's letter.
        EXPECT_EQ(d.m_box.CharSearch(c, 'm', 1), DisabledItemComboBox::kNoAction);
        EXPECT_EQ(d.m_box.CharSearch(c, 'm', 2), 4);
        EXPECT_EQ(d.m_box.CharSearch(c, 'o', 4), 0);   // from the end round to the start
        EXPECT_EQ(d.m_box.CharSearch(c, 'z', 0), -1);
    });
}

TEST(DisabledItemCombo, ThePointerOverADisabledEntryIsSwallowed) {
    WithList({0, 1}, 0, [](OwnerDialog& d, platform::DialogControls& c) {
        EXPECT_FALSE(d.m_box.SwallowsPointerAt(c, 1));
        EXPECT_TRUE(d.m_box.SwallowsPointerAt(c, 3));
        EXPECT_FALSE(d.m_box.SwallowsPointerAt(c, -1));   // outside the entries
        EXPECT_FALSE(d.m_box.SwallowsPointerAt(c, 5));
    });
}

TEST(DisabledItemCombo, AChoiceOfADisabledEntryIsUndoneAndTheOwnerTold) {
    WithList({0, 1, 4}, 1, [](OwnerDialog& d, platform::DialogControls& c) {
        d.Select(kList, 3);
        EXPECT_EQ(c.GetCurSel(kList), 1);
        EXPECT_EQ(c.GetText(kList), "Earphone");
        EXPECT_EQ(d.m_notices, std::vector<int>{1});
        // An enabled entry stands, and is what a later undo returns to.
        d.Select(kList, 4);
        d.Select(kList, 2);
        EXPECT_EQ(c.GetCurSel(kList), 4);
        EXPECT_EQ(d.m_notices, (std::vector<int>{1, 4, 4}));
        // A key's move is remembered as well.
        EXPECT_TRUE(d.m_box.KeyInClosedControl(c, platform::VK_PRIOR));
        d.Select(kList, 3);
        EXPECT_EQ(c.GetCurSel(kList), 0);
    });
}

}  // namespace
