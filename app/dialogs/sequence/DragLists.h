// The two lists of the sequence editor between which the operator drags:
// the Available list (one row at a time; a row dragged into the Selected
// list becomes a new item there) and the Selected list (several rows with
// their own click rules; its selected rows dragged within it move). Both
// work on the rows of their dialog's list control and know nothing of the
// toolkit: the window's views (app/shell/DragListViews.h) turn mouse and
// keyboard into these calls, and tests call them directly. Neither list
// changes the sequence itself; they ask the dialog through DragListParent.
#pragma once

#include "platform/dialog.h"

// What the drag lists ask of the dialog that holds them.
class DragListParent {
public:
    virtual ~DragListParent() = default;
    // A new item of the test item in row availableRow of the Available list
    // at position of the Selected list; either -1: nothing.
    virtual void InsertNewItem(int availableRow, int position) = 0;
    // The item of row from to row to; either -1, or both equal: nothing.
    virtual void MoveItem(int from, int to) = 0;
};

// Key flags of a button press, as the window reports them.
enum DragClickFlags : unsigned {
    MK_SHIFT = 0x4,
    MK_CONTROL = 0x8,
};

// The cursors shown during a drag.
enum DragCursor { DL_STOPCURSOR = 1, DL_MOVECURSOR = 3 };

class DragListDestBox;

// A list of one dialog control, reached while the dialog is open.
class DragListBase {
public:
    DragListBase(platform::Dialog& dialog, int id) : m_dialog(dialog), m_nId(id) {}
    virtual ~DragListBase() = default;
    int Id() const { return m_nId; }
    platform::DialogControls& Rows() const { return m_dialog.Controls(); }
    int GetCount() const { return Rows().GetCount(m_nId); }
    // The row before which the insertion mark is drawn, -1 none.
    int InsertMark() const { return m_nInsertMark; }
    void DrawInsert(int row) { m_nInsertMark = row; }

protected:
    platform::Dialog& m_dialog;
    const int m_nId;
    int m_nInsertMark = -1;
};

class DragListSourceBox : public DragListBase {
public:
    DragListSourceBox(platform::Dialog& dialog, int id, DragListParent& parent)
        : DragListBase(dialog, id), m_parent(parent) {}

    void SetPartner(DragListDestBox* partner) { m_pPartner = partner; }
    DragListDestBox* Partner() const { return m_pPartner; }
    // Rows ascending by byte order (upper case before lower case); the
    // chosen row stays chosen.
    void SortItems();

    // The operator starts dragging row: false when there is no such row.
    // An empty placeholder row stands at the end of the partner list until
    // the drag ends.
    bool BeginDrag(int row);
    // Where the pointer is: over this list on a row, over the partner on a
    // row (-1 below its rows), or elsewhere. Returns the cursor to show.
    enum class Over { Self, Partner, Elsewhere };
    DragCursor Dragging(Over over, int row);
    // Released over the partner on row (-1 below its last row), or elsewhere.
    void Dropped(Over over, int row);
    // Escape, or the toolkit gave the drag up.
    void CancelDrag();

    int m_nDragIndex = -1;       // row under the pointer when the drag began
    bool m_bPlaceholder = false;  // the placeholder row stands in the partner list

private:
    void RemovePlaceholder();
    DragListParent& m_parent;
    DragListDestBox* m_pPartner = nullptr;
};

class DragListDestBox : public DragListBase {
public:
    DragListDestBox(platform::Dialog& dialog, int id, DragListParent& parent)
        : DragListBase(dialog, id), m_parent(parent) {}

    // Left button down on row n (the row nearest to the point; -1 when the
    // list is empty) with the key flags; the dialog hears of the change.
    void ButtonDown(unsigned flags, int n);
    // Left button up over row n without a drag.
    void ButtonUp(int n);
    // A drag of the selected rows would start: false after a Shift or
    // Ctrl click, or without a selection.
    bool BeginDrag();
    // Over this list's window or not; returns the cursor to show.
    DragCursor Dragging(bool inside, int row);
    void CancelDrag();
    // Released over row t (-1 below the last row when inside, or outside
    // the window): the selected rows move there.
    void Dropped(bool inside, int t);

    int m_nAnchor = -1;           // anchor row of a range; -1 when the dialog cleared the selection
    int m_nSelCount = 0;          // selected rows as the click rules count them
    int m_nPendingClick = -1;     // a plain click inside a selection, settled at button-up
    unsigned m_nLastClickFlags = 0;
    bool m_bDragging = false;     // this list's own rows are being dragged

private:
    DragListParent& m_parent;
};
