// A drop-down list whose entries its owner enables and disables one by one.
// A disabled entry is drawn grey and cannot be chosen: not by the mouse in
// the open list, not by typing its first letter, not by the keys that walk
// the list. This is the rule alone, on the dialog's controls, so a dialog
// runs the same without a window; the window's own control (a view of a
// custom control) asks it what to draw and where a key or click leads.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/wintypes.h"

namespace platform {

// The arrow keys across, which the open list takes as up and down.
constexpr int VK_LEFT = 0x25;
constexpr int VK_RIGHT = 0x27;

class DisabledItemComboBox {
public:
    // The result of a character search that named a disabled entry: the
    // typed character does nothing.
    static constexpr int kNoAction = -2;

    explicit DisabledItemComboBox(int id) : m_nId(id) {}
    virtual ~DisabledItemComboBox();

    int Id() const { return m_nId; }

    // An entry's item data: non-zero enabled, 0 disabled. An entry whose
    // data was never set has 0, so the owner enables every entry it fills.
    void SetItemData(int index, uintptr_t data);
    uintptr_t GetItemData(int index) const;
    void EnableItem(int index, bool enable) { SetItemData(index, enable ? 1 : 0); }

    // An index at or beyond the entries counts as enabled.
    virtual bool IsItemEnabled(const DialogControls& controls, int index) const;
    // Drawn grey: the entry is disabled, or the control as a whole.
    bool IsDrawnGrey(const DialogControls& controls, int index) const;

    // The enabled entries the keys lead to; -1 when there is none.
    int FirstEnabled(const DialogControls& controls) const;
    int LastEnabled(const DialogControls& controls) const;
    int EnabledAbove(const DialogControls& controls, int from) const;
    int EnabledBelow(const DialogControls& controls, int from) const;

    // A key down in the closed control: Page Up, Page Down, Up and Down
    // move the selection to an enabled entry at once (the owner hears
    // nothing of it). True when the key was one of them (consumed); other
    // keys get the control's default handling.
    bool KeyInClosedControl(DialogControls& controls, int key);
    // A key down in the open list with row highlighted: the row it moves
    // to; none for a key the list handles as it always does.
    std::optional<int> KeyInOpenList(const DialogControls& controls, int key, int row) const;
    // A typed character: the next entry after row that starts with it
    // (without regard to case or leading blanks), -1 none, kNoAction when
    // that entry is disabled.
    int CharSearch(const DialogControls& controls, char typed, int row) const;
    // The pointer over row of the open list (moving, pressing, releasing
    // the button): true when the list must not hear of it.
    bool SwallowsPointerAt(const DialogControls& controls, int row) const;

    // The text shown after the last choice that stood: the dialog calls it
    // whenever it wrote or read the control.
    void Remember(const DialogControls& controls);
    // A choice that landed on a disabled entry anyway is undone: the
    // remembered text is chosen again. True when it undid one; the owner
    // then handles the change as any other selection change.
    bool UndoDisabledChoice(DialogControls& controls);

private:
    int Count(const DialogControls& controls) const;
    int m_nId;
    std::vector<uintptr_t> m_itemData;
    CString m_strPrevious;
};

// A dialog with disabled-item combo boxes: the window finds their rules by
// control id.
class DisabledItemCombos {
public:
    virtual ~DisabledItemCombos();
    // Null when the control is none of them.
    virtual DisabledItemComboBox* DisabledItemCombo(int id) = 0;
};

}  // namespace platform
