/*
 * Decides which rows of a drop-down list may be chosen and where keys, typed characters and the
 * pointer lead. Row texts and the selection live in the dialog's controls, while the item data
 * sits here in a vector tied to the rows by index alone, so nothing here shifts it when rows are
 * inserted or removed. The walks, the search and the undo ask the virtual IsItemEnabled, so an
 * override changes them together. UndoDisabledChoice depends on an earlier Remember for the text
 * to go back to.
 */
#include "platform/disableditemcombo.h"

#include <algorithm>
#include <cctype>

namespace platform {

DisabledItemComboBox::~DisabledItemComboBox() = default;

DisabledItemCombos::~DisabledItemCombos() = default;

int DisabledItemComboBox::Count(const DialogControls& controls) const { return controls.GetCount(m_nId); }

void DisabledItemComboBox::SetItemData(int index, uintptr_t data) {
    if (index < 0) return;
    // Growing fills the gap with 0, which means disabled: setting index 4 on an empty vector gives
    // five elements, and 0 to 3 are disabled.
    if (static_cast<size_t>(index) >= m_itemData.size()) m_itemData.resize(static_cast<size_t>(index) + 1, 0);
    m_itemData[static_cast<size_t>(index)] = data;
}

uintptr_t DisabledItemComboBox::GetItemData(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_itemData.size()) return 0;
    return m_itemData[static_cast<size_t>(index)];
}

bool DisabledItemComboBox::IsItemEnabled(const DialogControls& controls, int index) const {
    // Checked before the data, so stale data past the last row has no say. A negative index falls
    // through to GetItemData, gets 0 and counts as disabled.
    if (index >= Count(controls)) return true;
    return GetItemData(index) != 0;
}

bool DisabledItemComboBox::IsDrawnGrey(const DialogControls& controls, int index) const {
    return !controls.IsEnabled(m_nId) || !IsItemEnabled(controls, index);
}

int DisabledItemComboBox::FirstEnabled(const DialogControls& controls) const {
    return EnabledBelow(controls, -1);
}

int DisabledItemComboBox::LastEnabled(const DialogControls& controls) const {
    return EnabledAbove(controls, Count(controls));
}

int DisabledItemComboBox::EnabledAbove(const DialogControls& controls, int from) const {
    // The row from itself is left out. Clipping to the count matters because rows past the end
    // count as enabled: with 5 rows and from 9 the walk starts at 4.
    for (int i = std::min(from, Count(controls)) - 1; i >= 0; --i)
        if (IsItemEnabled(controls, i)) return i;
    return -1;
}

int DisabledItemComboBox::EnabledBelow(const DialogControls& controls, int from) const {
    const int count = Count(controls);
    for (int i = std::max(from, -1) + 1; i < count; ++i)
        if (IsItemEnabled(controls, i)) return i;
    return -1;
}

bool DisabledItemComboBox::KeyInClosedControl(DialogControls& controls, int key) {
    const int current = controls.GetCurSel(m_nId);
    int target = -1;
    switch (key) {
        case VK_PRIOR: target = FirstEnabled(controls); break;
        case VK_NEXT: target = LastEnabled(controls); break;
        case VK_UP:
            if (current >= 0) target = EnabledAbove(controls, current);
            break;
        case VK_DOWN:
            // Without this test, a current of -1 would make Down pick the first enabled row. As it
            // is, the key is consumed and nothing moves.
            if (current >= 0) target = EnabledBelow(controls, current);
            break;
        default: return false;
    }
    if (target >= 0) {
        controls.SetCurSel(m_nId, target);
        // Keeps the undo text in step, so a later undo returns to this row.
        Remember(controls);
    }
    return true;
}

std::optional<int> DisabledItemComboBox::KeyInOpenList(const DialogControls& controls, int key, int row) const {
    int target = -1;
    switch (key) {
        case VK_HOME:
        case VK_PRIOR: target = FirstEnabled(controls); break;
        case VK_END:
        case VK_NEXT: target = LastEnabled(controls); break;
        case VK_RIGHT:
        // Unlike in the closed control, a row of -1 is let through here and leads to the first
        // enabled entry.
        case VK_DOWN: target = EnabledBelow(controls, row); break;
        case VK_LEFT:
        case VK_UP: target = row < 0 ? -1 : EnabledAbove(controls, row); break;
        default: return std::nullopt;
    }
    // Nothing enabled in that direction: the highlight stays.
    return target >= 0 ? target : row;
}

int DisabledItemComboBox::CharSearch(const DialogControls& controls, char typed, int row) const {
    const int count = Count(controls);
    if (count == 0) return -1;
    const int wanted = std::tolower(static_cast<unsigned char>(typed));
    // With 4 rows and row 2 the search visits 3, 0, 1, 2, so the highlighted row comes last; from
    // -1 it visits 0 to 3.
    const int start = row >= 0 && row < count ? row : -1;
    for (int step = 1; step <= count; ++step) {
        const int i = (start + step) % count;
        CString text = controls.GetRowText(m_nId, i);
        text.TrimLeft();
        if (text.IsEmpty() || std::tolower(static_cast<unsigned char>(text[0])) != wanted) continue;
        // The first match ends the search even when disabled; a later enabled entry with the same
        // letter is not tried.
        return IsItemEnabled(controls, i) ? i : kNoAction;
    }
    return -1;
}

bool DisabledItemComboBox::SwallowsPointerAt(const DialogControls& controls, int row) const {
    return row >= 0 && row < Count(controls) && !IsItemEnabled(controls, row);
}

void DisabledItemComboBox::Remember(const DialogControls& controls) { m_strPrevious = controls.GetText(m_nId); }

bool DisabledItemComboBox::UndoDisabledChoice(DialogControls& controls) {
    const int chosen = controls.GetCurSel(m_nId);
    if (chosen < 0 || IsItemEnabled(controls, chosen)) {
        Remember(controls);
        return false;
    }
    // The remembered text as an exact entry of the whole list.
    int previous = -1;
    // The first of several equal texts wins; with no match previous stays -1 and is passed on as
    // the selection.
    for (int i = 0; i < Count(controls) && previous < 0; ++i)
        if (controls.GetRowText(m_nId, i) == m_strPrevious) previous = i;
    controls.SetCurSel(m_nId, previous);
    return true;
}

}  // namespace platform
