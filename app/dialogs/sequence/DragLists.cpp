/*
 * Carries out dragging between and within the two lists as changes to list rows, marks and a few
 * state fields. A drag runs from BeginDrag through any number of Dragging calls to either Dropped
 * or CancelDrag, which take the insertion mark away again. The source list lends its partner an
 * empty last row for the length of a drag and removes it before asking the parent for a new item.
 * The destination list first settles the selection on button down and up, then turns a drop into
 * one MoveItem call per selected row.
 */
#include "app/dialogs/sequence/DragLists.h"

#include <algorithm>
#include <cstring>
#include <vector>

// ---- DragListSourceBox ----

void DragListSourceBox::SortItems() {
    // The choice is remembered by its text, since ResetContent drops the selection and sorting
    // changes the row numbers. The separate flag tells a chosen row with empty text from no choice
    // at all.
    platform::DialogControls& rows = Rows();
    const CString chosen = rows.GetCurSel(m_nId) >= 0 ? rows.GetText(m_nId) : CString();
    const bool wasChosen = rows.GetCurSel(m_nId) >= 0;
    std::vector<CString> entries = rows.Entries(m_nId);
    // strcmp compares bytes, so "Zeta" comes before "alpha".
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CString& a, const CString& b) { return std::strcmp(a.c_str(), b.c_str()) < 0; });
    const int top = rows.GetTopIndex(m_nId);
    rows.ResetContent(m_nId);
    for (const CString& entry : entries) rows.InsertString(m_nId, -1, entry);
    rows.SetTopIndex(m_nId, top);
    // Among entries with equal text the first one becomes the chosen row.
    if (wasChosen)
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == chosen) {
                rows.SetCurSel(m_nId, static_cast<int>(i));
                break;
            }
}

bool DragListSourceBox::BeginDrag(int row) {
    if (row < 0 || row >= GetCount() || !m_pPartner) return false;
    m_nDragIndex = row;
    // Index -1 appends. The blank row gives the pointer a target behind the last item, even when
    // the partner list is empty.
    Rows().InsertString(m_pPartner->Id(), -1, "");
    m_pPartner->DrawInsert(-1);
    m_bPlaceholder = true;
    return true;
}

DragCursor DragListSourceBox::Dragging(Over over, int row) {
    switch (over) {
        case Over::Self:
            // The mark only on the dragged row itself: rows are not moved here.
            DrawInsert(row == m_nDragIndex ? row : -1);
            return DL_MOVECURSOR;
        case Over::Partner:
            if (m_pPartner) m_pPartner->DrawInsert(row);
            return DL_MOVECURSOR;
        case Over::Elsewhere:
            if (m_pPartner) m_pPartner->DrawInsert(-1);
            return DL_STOPCURSOR;
    }
    return DL_STOPCURSOR;
}

void DragListSourceBox::Dropped(Over over, int row) {
    DrawInsert(-1);
    if (m_pPartner) m_pPartner->DrawInsert(-1);
    if (over != Over::Partner || !m_pPartner) {
        RemovePlaceholder();
        return;
    }
    // Taken while the placeholder still stands: with three items and the placeholder the count is
    // 4 and last is 3, which after the removal is the position behind the last item. A drop on the
    // placeholder row itself also gives 3.
    const int last = m_pPartner->GetCount() - 1;  // the placeholder's row
    // The placeholder goes before the parent inserts, so that the new item is not added to a list
    // with a blank row at its end.
    RemovePlaceholder();
    const int t = row < 0 ? last : row;
    m_parent.InsertNewItem(m_nDragIndex, t);
}

void DragListSourceBox::CancelDrag() {
    DrawInsert(-1);
    if (m_pPartner) m_pPartner->DrawInsert(-1);
    RemovePlaceholder();
}

void DragListSourceBox::RemovePlaceholder() {
    if (m_bPlaceholder && m_pPartner) {
        const int last = m_pPartner->GetCount() - 1;
        // Only a last row that is still empty is deleted, so a real item is kept if the list was
        // refilled during the drag. Clearing the flag afterwards makes a second call harmless.
        if (last >= 0 && Rows().GetRowText(m_pPartner->Id(), last).IsEmpty()) Rows().DeleteString(m_pPartner->Id(), last);
    }
    m_bPlaceholder = false;
}

// ---- DragListDestBox ----

void DragListDestBox::ButtonDown(unsigned flags, int n) {
    platform::DialogControls& rows = Rows();
    if (n < 0 || n >= GetCount()) return;
    m_nPendingClick = -1;
    // With no anchor left, a Shift click starts its range at the clicked row itself.
    if (m_nAnchor < 0) m_nAnchor = n;
    m_nSelCount = rows.GetSelCount(m_nId);
    bool select = true;
    const bool shift = (flags & MK_SHIFT) != 0;
    const bool ctrl = (flags & MK_CONTROL) != 0;
    if (shift) {
        // Shift alone replaces the selection by the range; with Ctrl the range is added to it. The
        // anchor stays put, so the next Shift click measures from the same row: anchor 2 and a
        // click on 5 select rows 2 to 5, four rows.
        if (!ctrl) rows.SetSel(m_nId, -1, false);
        const int from = std::min(m_nAnchor, n);
        const int to = std::max(m_nAnchor, n);
        for (int row = from; row <= to; ++row) rows.SetSel(m_nId, row, true);
        m_nSelCount = to - from + 1;
    } else if (!ctrl) {
        m_nAnchor = n;
        // A plain click on one of several selected rows must not clear the others yet, because it
        // may begin a drag of them all. ButtonUp reduces the selection to this row if no drag
        // follows.
        if (rows.GetSelCount(m_nId) > 1 && rows.GetSel(m_nId, n))
            m_nPendingClick = n;  // kept, so that the selection can be dragged
        else
            rows.SetSel(m_nId, -1, false);
        m_nSelCount = 1;
    } else {
        m_nAnchor = n;
        // Ctrl toggles the row: the count is adjusted here, the row itself is set below through
        // select.
        if (rows.GetSel(m_nId, n)) {
            select = false;
            --m_nSelCount;
        } else {
            ++m_nSelCount;
        }
    }
    m_nLastClickFlags = flags;
    // The anchor row takes the state the rules chose; a range stands as set.
    if (!shift) rows.SetSel(m_nId, m_nAnchor, select);
    rows.SetCaretIndex(m_nId, n);
    m_dialog.SelectionChanged(m_nId);
}

void DragListDestBox::ButtonUp(int n) {
    // Only a release over the row that was pressed completes the click; released elsewhere, the
    // selection stays and the pending click is forgotten.
    if (m_nPendingClick >= 0 && m_nPendingClick == n) {
        platform::DialogControls& rows = Rows();
        rows.SetSel(m_nId, -1, false);
        m_nAnchor = m_nPendingClick;
        rows.SetCaretIndex(m_nId, m_nPendingClick);
        rows.SetSel(m_nId, m_nPendingClick, true);
        m_nPendingClick = -1;
        m_dialog.SelectionChanged(m_nId);
    }
    m_nPendingClick = -1;
}

bool DragListDestBox::BeginDrag() {
    if (m_nLastClickFlags & (MK_SHIFT | MK_CONTROL)) return false;
    if (Rows().GetSelCount(m_nId) == 0) return false;
    m_bDragging = true;
    m_nPendingClick = -1;  // a drag, not a click
    DrawInsert(-1);
    return true;
}

DragCursor DragListDestBox::Dragging(bool inside, int row) {
    // Below the last row the mark stands at GetCount(), one past the end; outside the list there
    // is none.
    DrawInsert(inside ? (row < 0 ? GetCount() : row) : -1);
    return inside ? DL_MOVECURSOR : DL_STOPCURSOR;
}

void DragListDestBox::CancelDrag() {
    DrawInsert(-1);
    m_bDragging = false;
}

// Rows dragged downwards end directly before the drop row in their old
// order (or at the end); rows dragged upwards end at the drop row and after
// it in their old order.
void DragListDestBox::Dropped(bool inside, int t) {
    DrawInsert(-1);
    if (!m_bDragging) return;
    m_bDragging = false;
    if (t < 0 && !inside) return;
    const int count = GetCount();
    if (t < 0 || t > count) t = count;
    // Copied before the first move, since each MoveItem shifts the rows that the later steps count
    // from.
    const std::vector<int> selected = Rows().GetSelItems(m_nId);
    for (size_t i = 0; i < selected.size(); ++i) {
        const int a = selected[i];
        const int shift = static_cast<int>(i);
        // Downwards, each earlier move has pulled the remaining rows up by one. In A B C D E F
        // with rows 1 and 3 dropped on 5, B moves 1 to 4, then D, now in row 2, moves to 4: A C E
        // B D F. Upwards, the source row is unchanged and the target advances instead: rows 3 and
        // 5 dropped on 1 move 3 to 1 and 5 to 2, giving A D F B C E.
        if (a < t)
            m_parent.MoveItem(std::max(a - shift, 0), t - 1);
        else
            m_parent.MoveItem(a, std::min(t + shift, count - 1));
    }
    if (!selected.empty()) Rows().SetCaretIndex(m_nId, std::min(selected.back(), GetCount() - 1));
}
