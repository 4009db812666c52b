#include "app/shell/toolkit/SequenceEditorViews.h"
#include "app/shell/toolkit/WxText.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <wx/dataobj.h>
#include <wx/dc.h>
#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/settings.h>
#include <wx/time.h>
#include <wx/vlbox.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/dialogs/sequence/UConfTestItemsDialog.h"
#include "app/shell/toolkit/DrawnRows.h"

namespace {

using namespace dlgids;

// What a drag carries: the id of the list it started from. Only the
// editor's lists know the format.
const wxDataFormat& RowsFormat() {
    static const wxDataFormat format("application/x-telvano-sequence-rows");
    return format;
}

class RowsView;

// Takes drops on one of the editor's lists; the lists themselves decide
// what a drag over them means.
class RowsDropTarget : public wxDropTarget {
public:
    explicit RowsDropTarget(RowsView& view) : wxDropTarget(new wxCustomDataObject(RowsFormat())), m_view(view) {}
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
    void OnLeave() override;
    bool OnDrop(wxCoord, wxCoord) override { return true; }
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;

private:
    RowsView& m_view;
};

// A list drawn from the editor's model: rows, selection, top row and the
// insertion mark of its drag list.
class RowsView : public wxVListBox, public DrawnRows {
    static constexpr int kTextLeft = 3;  // pixels between a row's left edge and its text
    static constexpr int kDescriptionChars = 39;       // as many as an item's description holds
    static constexpr int kLeastDescriptionChars = 12;  // on a screen without room for more
    static constexpr int kLeastNameChars = 16;         // what a name keeps beside a long description

public:
    RowsView(wxWindow* parent, UConfTestItemsDialog& editor, DragListBase& list, const wxPoint& pos, const wxSize& size,
             long style)
        : wxVListBox(parent, list.Id(), pos, size, style | wxBORDER_SUNKEN), m_editor(editor), m_list(list) {
        m_rowHeight = GetCharHeight() + 4;
        SetDropTarget(new RowsDropTarget(*this));
        Bind(wxEVT_LEFT_DOWN, &RowsView::OnLeftDown, this);
        Bind(wxEVT_LEFT_UP, &RowsView::OnLeftUp, this);
        Bind(wxEVT_LEFT_DCLICK, &RowsView::OnDoubleClick, this);
        Bind(wxEVT_MOTION, &RowsView::OnMotion, this);
        Bind(wxEVT_MOUSEWHEEL, &RowsView::OnWheel, this);
        // The keyboard moved the list's own selection: the model takes it
        // before the dialog hears of the change.
        Bind(wxEVT_LISTBOX, &RowsView::OnOwnSelection, this);
        // The list scrolled by its bar: the model's top row follows.
        Bind(wxEVT_SCROLLWIN_THUMBTRACK, &RowsView::OnScrolled, this);
        Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &RowsView::OnScrolled, this);
        Bind(wxEVT_SCROLLWIN_LINEUP, &RowsView::OnScrolled, this);
        Bind(wxEVT_SCROLLWIN_LINEDOWN, &RowsView::OnScrolled, this);
        Bind(wxEVT_SCROLLWIN_PAGEUP, &RowsView::OnScrolled, this);
        Bind(wxEVT_SCROLLWIN_PAGEDOWN, &RowsView::OnScrolled, this);
        // The window widens the list for its columns after it has laid out
        // the template: the headings follow the columns once it is done.
        if (list.Id() == IDC_SELECTED_ITEMS)
            Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
                e.Skip();
                CallAfter([this] { PlaceHeadings(); });
            });
    }

    int Id() const { return m_list.Id(); }
    int RowHeight() const { return m_rowHeight; }

    // The width that shows every row's text whole beside the scroll bar.
    int WidestRowRoom() const {
        int widest = 0;
        for (size_t row = 0; row < GetItemCount(); ++row) widest = std::max(widest, GetTextExtent(RowText(row)).x);
        return kTextLeft + widest + GetCharWidth() + Frame();
    }

    // The Selected list's columns: the number, then the name as wide as the
    // widest name of every installed item (so the columns stay where they
    // are whatever the sequence holds), then the description in the rest.
    // Where the list is too narrow for that name and a whole description
    // beside it (a small screen), the name column holds the sequence's names
    // and the description takes what is left. Where even the sequence's
    // names leave a description the rows hold no room to show whole, the
    // names give way, down to kLeastNameChars, and a longer name shows its
    // start with an ellipsis: the description is the operator's own text and
    // shows nowhere else, while every name also stands whole in the
    // Available list.
    int NumberColumn() const {
        int width = GetTextExtent("0000").x + 6;
        if (const wxWindow* heading = GetParent()->FindWindow(IDC_NUMBER_HEADING))
            width = std::max(width, GetTextExtent(heading->GetLabel()).x + GetCharWidth());
        return width;
    }
    int NameColumn() const {
        const int rest = GetClientSize().x - NumberColumn();
        const int names = std::max(RowNamesColumn(), std::min(InstalledNamesColumn(), rest - DescriptionRoom()));
        const int besideDescriptions = rest - (m_widest.description + kTextLeft);
        return std::max(kLeastNameChars * GetCharWidth(), std::min(names, besideDescriptions));
    }
    // The name column for every installed item's name, and for the names
    // the sequence holds.
    int InstalledNamesColumn() const { return std::max(m_widest.installedName + NameGap(), RowNamesColumn()); }
    int RowNamesColumn() const { return m_widest.rowName + NameGap(); }
    int NameGap() const { return GetCharWidth() + 4; }  // between a name and the description beside it
    int DescriptionRoom() const { return kDescriptionChars * GetCharWidth(); }
    // Room for all three: a description of kDescriptionChars average
    // characters where the screen has room beside the dialog, of
    // kLeastDescriptionChars at least.
    int ColumnsRoom() const {
        const int columns = kTextLeft + NumberColumn() + InstalledNamesColumn() + Frame();
        const int full = columns + DescriptionRoom();
        const int least = columns + kLeastDescriptionChars * GetCharWidth();
        return std::max(least, std::min(full, GetSize().x + SpareWidth()));
    }

    // The headings over the number, name and description columns. The
    // columns begin where the rows are drawn, at the left of the client
    // area, inside the border (drawn alike on both sides); a scroll bar that
    // takes room of its own stands at the right and moves nothing.
    void PlaceHeadings() {
        const int left = GetPosition().x + GetWindowBorderSize().x / 2;
        const int columns[] = {left + kTextLeft, left + NumberColumn(), left + NumberColumn() + NameColumn()};
        const int ids[] = {IDC_NUMBER_HEADING, IDC_SELECTED_HEADING, IDC_DESCRIPTION_HEADING};
        for (int i = 0; i < 3; ++i) {
            wxWindow* heading = GetParent()->FindWindow(ids[i]);
            if (!heading) continue;
            const int right = i < 2 ? columns[i + 1] : GetRect().GetRight();
            const int text = heading->GetTextExtent(heading->GetLabel()).x;
            const wxRect place(columns[i], heading->GetPosition().y, std::max(text, right - columns[i]),
                               heading->GetSize().y);
            if (heading->GetRect() != place) heading->SetSize(place);
        }
    }
    int VisibleRows() const { return std::max(1, GetClientSize().y / m_rowHeight); }

    // The model onto the screen.
    void Follow() {
        platform::DialogControls& rows = m_list.Rows();
        const int count = rows.GetCount(Id());
        if (static_cast<int>(GetItemCount()) != count) SetItemCount(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const bool selected = rows.GetSel(Id(), i);
            if (HasMultipleSelection()) {
                if (IsSelected(static_cast<size_t>(i)) != selected) Select(static_cast<size_t>(i), selected);
            } else if (selected && GetSelection() != i) {
                SetSelection(i);
            }
        }
        if (!HasMultipleSelection() && rows.GetCurSel(Id()) < 0 && GetSelection() >= 0) SetSelection(wxNOT_FOUND);
        const int top = rows.GetTopIndex(Id());
        if (count > 0 && static_cast<int>(GetVisibleRowsBegin()) != top) ScrollToRow(static_cast<size_t>(top));
        // The name column follows the sequence's names and descriptions on a
        // small screen.
        if (Id() == IDC_SELECTED_ITEMS) {
            MeasureTexts();
            PlaceHeadings();
        }
        Refresh();
    }

    // The row under a point of this window, -1 below the rows.
    int RowAt(int y) const { return VirtualHitTest(y); }

    // Rows scroll while the pointer rests near the top or bottom edge.
    void ScrollAtEdges(int y) {
        const wxLongLong now = wxGetLocalTimeMillis();
        if (now - m_lastEdgeScroll < 120) return;
        if (y < m_rowHeight / 2)
            ScrollRows(-1);
        else if (y > GetClientSize().y - m_rowHeight / 2)
            ScrollRows(1);
        else
            return;
        m_lastEdgeScroll = now;
        m_list.Rows().SetTopIndex(Id(), static_cast<int>(GetVisibleRowsBegin()));
    }

    wxString RowText(size_t row) const override {
        const platform::DialogControls& rows = m_list.Rows();
        return static_cast<int>(row) < rows.GetCount(Id()) ? ToWx(rows.GetRowText(Id(), static_cast<int>(row))) : wxString();
    }

    int InsertMark() const override { return m_list.InsertMark(); }

    std::vector<Cell> RowCells(size_t n, int rowWidth) const override {
        if (Id() != IDC_SELECTED_ITEMS) return DrawnRows::RowCells(n, rowWidth);
        const platform::DialogControls& rows = m_list.Rows();
        const int row = static_cast<int>(n);
        const int name = NumberColumn();
        const int description = name + NameColumn();
        return {{ToWx(rows.GetRowText(IDC_ITEM_NUMBERS, row)), kTextLeft, name},
                {Elided(ToWx(rows.GetRowText(IDC_SELECTED_ITEMS, row)), description - name - NameGap()), name,
                 description},
                {ToWx(rows.GetRowText(IDC_ITEM_DESCRIPTIONS, row)), description, std::max(description, rowWidth)}};
    }

    UConfTestItemsDialog& Editor() { return m_editor; }
    DragListBase& List() { return m_list; }

    // Over which window a drag step or drop is, seen from this list.
    bool m_bDropTaken = false;  // the last drag ended on one of the editor's lists

protected:
    wxCoord OnMeasureItem(size_t) const override { return m_rowHeight; }

    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override {
        wxVListBox::OnDrawBackground(dc, rect, n);
        // The insertion mark: a line over the row it stands before.
        const int mark = m_list.InsertMark();
        if (mark == static_cast<int>(n) || (mark == static_cast<int>(GetItemCount()) && n + 1 == GetItemCount())) {
            const int y = mark == static_cast<int>(n) ? rect.y : rect.GetBottom() - 1;
            dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), 2));
            dc.DrawLine(rect.x, y, rect.GetRight(), y);
        }
    }

    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override {
        dc.SetTextForeground(IsSelected(n) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                           : wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT));
        const platform::DialogControls& rows = m_list.Rows();
        const int row = static_cast<int>(n);
        const int y = rect.y + 2;
        if (Id() != IDC_SELECTED_ITEMS) {
            dc.DrawText(ToWx(rows.GetRowText(Id(), row)), rect.x + kTextLeft, y);
            return;
        }
        // Number, name and description, each in its column; a name too long
        // for its column on a small screen ends in an ellipsis, a description
        // longer than the rows leave room for is cut at the edge.
        for (const Cell& cell : RowCells(n, rect.width)) {
            wxDCClipper clip(dc, wxRect(rect.x + cell.left, rect.y, std::max(0, cell.right - cell.left), rect.height));
            dc.DrawText(cell.text, rect.x + cell.left, y);
        }
    }

private:
    // The widest texts of the Selected list's columns, measured as the rows
    // change, so that drawing a row measures its own texts only.
    struct Widest {
        int installedName = 0;
        int rowName = 0;
        int description = 0;
    };
    void MeasureTexts() {
        m_widest = Widest();
        if (const CStringArray* names = m_editor.m_pTestItemNames)
            for (const CString& name : *names)
                m_widest.installedName = std::max(m_widest.installedName, GetTextExtent(ToWx(name)).x);
        const platform::DialogControls& rows = m_list.Rows();
        for (int row = 0; row < rows.GetCount(Id()); ++row) {
            m_widest.rowName = std::max(m_widest.rowName, GetTextExtent(ToWx(rows.GetRowText(Id(), row))).x);
            if (row < rows.GetCount(IDC_ITEM_DESCRIPTIONS))
                m_widest.description =
                    std::max(m_widest.description, GetTextExtent(ToWx(rows.GetRowText(IDC_ITEM_DESCRIPTIONS, row))).x);
        }
    }

    // The text as far as it fits in width pixels: whole, or its start with
    // an ellipsis after it.
    wxString Elided(const wxString& text, int width) const {
        if (GetTextExtent(text).x <= width) return text;
        const wxString ellipsis = wxString::FromUTF8("\u2026");
        size_t kept = text.length();
        while (kept > 0 && GetTextExtent(text.Left(kept) + ellipsis).x > width) --kept;
        wxString start = text.Left(kept);
        return start.Trim() + ellipsis;
    }

    // The pixels the dialog, as its template lays it out, may still grow by
    // on its screen (with room for the window manager's frame), less what
    // the Available list beside this one grows by for its names.
    int SpareWidth() const {
        const wxWindow* dialog = wxGetTopLevelParent(GetParent());
        if (!dialog) return 0;
        int spare = wxDisplay(dialog).GetClientArea().width - 2 * GetCharWidth() - dialog->GetSize().x;
        if (const auto* available = dynamic_cast<const RowsView*>(GetParent()->FindWindow(IDC_AVAILABLE_ITEMS)))
            spare -= std::max(0, available->WidestRowRoom() - available->GetSize().x);
        return std::max(0, spare);
    }

    // The list's border and its scroll bar.
    int Frame() const {
        const wxSize border = GetSize() - GetClientSize();
        return wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) + std::max(0, border.x);
    }

    void OnLeftDown(wxMouseEvent& e) {
        SetFocus();
        m_pressPoint = e.GetPosition();
        m_pressRow = RowAt(e.GetY());
        m_bPressed = true;
        if (Id() == IDC_SELECTED_ITEMS) {
            auto& dest = static_cast<DragListDestBox&>(m_list);
            const unsigned flags = (e.ShiftDown() ? MK_SHIFT : 0u) | (e.ControlDown() ? MK_CONTROL : 0u);
            m_editor.Act([&dest, flags, this] { dest.ButtonDown(flags, m_pressRow); });
        } else if (m_pressRow >= 0) {
            const int row = m_pressRow;
            m_editor.Act([this, row] {
                m_list.Rows().SetCurSel(Id(), row);
                m_editor.SelectionChanged(Id());
            });
        }
    }

    void OnLeftUp(wxMouseEvent& e) {
        if (!m_bPressed) return;
        m_bPressed = false;
        if (Id() != IDC_SELECTED_ITEMS) return;
        auto& dest = static_cast<DragListDestBox&>(m_list);
        const int row = RowAt(e.GetY());
        m_editor.Act([&dest, row] { dest.ButtonUp(row); });
    }

    void OnDoubleClick(wxMouseEvent& e) {
        m_bPressed = false;
        const int row = RowAt(e.GetY());
        if (row < 0) return;
        m_editor.Act([this, row] { m_editor.DoubleClick(Id(), row); });
    }

    void OnOwnSelection(wxCommandEvent& e) {
        platform::DialogControls& rows = m_list.Rows();
        if (HasMultipleSelection()) {
            for (int i = 0; i < rows.GetCount(Id()); ++i) {
                rows.SetSel(Id(), i, IsSelected(static_cast<size_t>(i)));
                if (IsCurrent(static_cast<size_t>(i))) rows.SetCaretIndex(Id(), i);
            }
        } else {
            rows.SetCurSel(Id(), GetSelection());
            // The list scrolled to the row the key chose (Home, End, a
            // page): the model's top row follows, or the window would put
            // the old one back.
            rows.SetTopIndex(Id(), static_cast<int>(GetVisibleRowsBegin()));
        }
        e.Skip();
    }

    void OnWheel(wxMouseEvent& e) {
        if (Id() == IDC_SELECTED_ITEMS && m_list.Rows().GetSelCount(Id()) > 0) {
            const int delta = e.GetWheelRotation();
            m_editor.Act([this, delta] { m_editor.OnMouseWheel(delta); });
            return;
        }
        e.Skip();
        CallAfter([this] { m_list.Rows().SetTopIndex(Id(), static_cast<int>(GetVisibleRowsBegin())); });
    }

    void OnScrolled(wxScrollWinEvent& e) {
        e.Skip();
        CallAfter([this] { m_list.Rows().SetTopIndex(Id(), static_cast<int>(GetVisibleRowsBegin())); });
    }

    // A drag starts once the pointer has moved a little with the button down.
    void OnMotion(wxMouseEvent& e) {
        if (!m_bPressed || !e.LeftIsDown() || m_pressRow < 0) return;
        const wxPoint moved = e.GetPosition() - m_pressPoint;
        if (std::abs(moved.x) < 4 && std::abs(moved.y) < 4) return;
        m_bPressed = false;
        bool started = false;
        const int row = m_pressRow;
        if (Id() == IDC_SELECTED_ITEMS)
            m_editor.Act([this, &started] { started = static_cast<DragListDestBox&>(m_list).BeginDrag(); });
        else
            m_editor.Act([this, &started, row] { started = static_cast<DragListSourceBox&>(m_list).BeginDrag(row); });
        if (!started) return;
        RunDrag();
    }

    void RunDrag() {
        wxCustomDataObject data(RowsFormat());
        const std::string from = std::to_string(Id());
        data.SetData(from.size(), from.data());
        wxDropSource source(data, this);
        m_bDropTaken = false;
        const wxDragResult result = source.DoDragDrop(wxDrag_DefaultMove);
        if (m_bDropTaken) return;
        // Escape, or released where no list takes rows.
        const bool cancelled = result == wxDragCancel;
        m_editor.Act([this, cancelled] {
            if (Id() == IDC_SELECTED_ITEMS) {
                auto& dest = static_cast<DragListDestBox&>(m_list);
                if (cancelled)
                    dest.CancelDrag();
                else
                    dest.Dropped(false, -1);
            } else {
                auto& source = static_cast<DragListSourceBox&>(m_list);
                if (cancelled)
                    source.CancelDrag();
                else
                    source.Dropped(DragListSourceBox::Over::Elsewhere, -1);
            }
        });
    }

    UConfTestItemsDialog& m_editor;
    DragListBase& m_list;
    int m_rowHeight = 18;
    Widest m_widest;
    wxPoint m_pressPoint;
    int m_pressRow = -1;
    bool m_bPressed = false;
    wxLongLong m_lastEdgeScroll = 0;
};

// The list a drag began on: the editor's source list when its partner is
// the target, else the target itself.
RowsView* DragOrigin(RowsView& target) {
    const int other = target.Id() == IDC_SELECTED_ITEMS ? IDC_AVAILABLE_ITEMS : IDC_SELECTED_ITEMS;
    auto* origin = dynamic_cast<RowsView*>(target.GetParent()->FindWindow(other));
    const DragListSourceBox& source = target.Editor().m_lbAvailable;
    if (origin && origin->Id() == IDC_AVAILABLE_ITEMS && source.m_bPlaceholder) return origin;
    if (target.Id() == IDC_AVAILABLE_ITEMS && source.m_bPlaceholder) return &target;
    if (target.Editor().m_lbSelected.m_bDragging)
        return target.Id() == IDC_SELECTED_ITEMS ? &target : origin;
    return nullptr;
}

void RefreshBoth(RowsView& target) {
    target.Refresh();
    const int other = target.Id() == IDC_SELECTED_ITEMS ? IDC_AVAILABLE_ITEMS : IDC_SELECTED_ITEMS;
    if (wxWindow* view = target.GetParent()->FindWindow(other)) view->Refresh();
}

wxDragResult RowsDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult) {
    (void)x;
    RowsView* origin = DragOrigin(m_view);
    if (!origin) return wxDragNone;
    m_view.ScrollAtEdges(y);
    const int row = m_view.RowAt(y);
    UConfTestItemsDialog& editor = m_view.Editor();
    DragCursor cursor = DL_STOPCURSOR;
    if (origin->Id() == IDC_AVAILABLE_ITEMS) {
        const auto over = &m_view == origin ? DragListSourceBox::Over::Self : DragListSourceBox::Over::Partner;
        cursor = editor.m_lbAvailable.Dragging(over, row);
    } else {
        cursor = editor.m_lbSelected.Dragging(&m_view == origin, row);
    }
    RefreshBoth(m_view);
    return cursor == DL_MOVECURSOR ? wxDragMove : wxDragNone;
}

void RowsDropTarget::OnLeave() {
    UConfTestItemsDialog& editor = m_view.Editor();
    if (editor.m_lbAvailable.m_bPlaceholder)
        editor.m_lbAvailable.Dragging(DragListSourceBox::Over::Elsewhere, -1);
    else if (editor.m_lbSelected.m_bDragging)
        editor.m_lbSelected.Dragging(false, -1);
    RefreshBoth(m_view);
}

wxDragResult RowsDropTarget::OnData(wxCoord, wxCoord y, wxDragResult def) {
    RowsView* origin = DragOrigin(m_view);
    // Selected rows dropped on the Available list go nowhere.
    if (!origin || (origin->Id() == IDC_SELECTED_ITEMS && origin != &m_view) || !GetData()) return wxDragNone;
    origin->m_bDropTaken = true;
    const int row = m_view.RowAt(y);
    UConfTestItemsDialog& editor = m_view.Editor();
    const bool self = &m_view == origin;
    // After the toolkit's drag loop has ended: the dialog's code may open
    // windows of its own.
    RowsView* view = &m_view;
    view->CallAfter([&editor, origin, self, row] {
        editor.Act([&editor, origin, self, row] {
            if (origin->Id() == IDC_AVAILABLE_ITEMS)
                editor.m_lbAvailable.Dropped(self ? DragListSourceBox::Over::Self : DragListSourceBox::Over::Partner, row);
            else
                editor.m_lbSelected.Dropped(self, row);
        });
    });
    return def == wxDragNone ? wxDragMove : def;
}

}  // namespace

wxWindow* SequenceEditorViews::CreateView(wxWindow* parent, const platform::DialogControls::Control& control,
                                          const wxPoint& pos, const wxSize& size) {
    const int id = control.def->id;
    if (id == IDC_AVAILABLE_ITEMS) return new RowsView(parent, m_editor, m_editor.m_lbAvailable, pos, size, 0);
    if (id == IDC_SELECTED_ITEMS) {
        auto* view = new RowsView(parent, m_editor, m_editor.m_lbSelected, pos, size, wxLB_MULTIPLE);
        m_editor.SetVisibleRows(view->VisibleRows());
        return view;
    }
    // The number and description columns are drawn by the Selected list's
    // view; their lists keep the texts only and never show. A list of the
    // toolkit's would widen the window for its longest description.
    if (id == IDC_ITEM_NUMBERS || id == IDC_ITEM_DESCRIPTIONS) {
        auto* placeholder = new wxWindow(parent, id, pos, size);
        placeholder->Hide();
        return placeholder;
    }
    return nullptr;
}

void SequenceEditorViews::ShowState(wxWindow* view, const platform::DialogControls::Control&) {
    if (auto* rows = dynamic_cast<RowsView*>(view)) rows->Follow();
}

int SequenceEditorViews::TextRoom(wxWindow* view, const platform::DialogControls::Control& control) {
    auto* rows = dynamic_cast<RowsView*>(view);
    if (!rows) return 0;
    return control.def->id == IDC_AVAILABLE_ITEMS ? rows->WidestRowRoom() : rows->ColumnsRoom();
}
