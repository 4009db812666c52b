#include "app/shell/toolkit/DisabledItemComboView.h"
#include "app/shell/toolkit/WxText.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include <wx/dc.h>
#include <wx/odcombo.h>
#include <wx/settings.h>

#include "platform/disableditemcombo.h"

namespace wxdialoghost {
namespace {

using platform::DialogControls;
using platform::DisabledItemComboBox;

// The keys the rule knows, as virtual key codes; 0 for the others.
int ComboVirtualKey(int wxKey) {
    switch (wxKey) {
        case WXK_PAGEUP: return platform::VK_PRIOR;
        case WXK_PAGEDOWN: return platform::VK_NEXT;
        case WXK_END: return platform::VK_END;
        case WXK_HOME: return platform::VK_HOME;
        case WXK_LEFT: return platform::VK_LEFT;
        case WXK_UP: return platform::VK_UP;
        case WXK_RIGHT: return platform::VK_RIGHT;
        case WXK_DOWN: return platform::VK_DOWN;
        default: return 0;
    }
}

// A printable character typed, or 0.
char TypedCharacter(const wxKeyEvent& e) {
    const wxChar c = e.GetUnicodeKey();
    if (c == WXK_NONE || c < 0x20 || c >= 0x7F || e.ControlDown() || e.AltDown()) return 0;
    return static_cast<char>(c);
}

class DisabledItemComboView;

// The open list: the pointer over a disabled entry never reaches the list
// (no highlight, no choice), and the keys move the highlight over enabled
// entries only.
class DisabledItemListBox : public wxVListBoxComboPopup {
public:
    explicit DisabledItemListBox(DisabledItemComboView& combo) : m_combo(combo) {
        Bind(wxEVT_MOTION, &DisabledItemListBox::OnPointer, this);
        Bind(wxEVT_LEFT_DOWN, &DisabledItemListBox::OnPointer, this);
        Bind(wxEVT_LEFT_UP, &DisabledItemListBox::OnPointer, this);
        Bind(wxEVT_LEFT_DCLICK, &DisabledItemListBox::OnPointer, this);
        Bind(wxEVT_KEY_DOWN, &DisabledItemListBox::OnOpenKey, this);
        Bind(wxEVT_CHAR, &DisabledItemListBox::OnOpenChar, this);
    }

    void OnComboKeyEvent(wxKeyEvent& event) override;
    void OnComboCharEvent(wxKeyEvent& event) override;

private:
    // The row the open list highlights (what Enter or a click would choose),
    // apart from the combo box's value.
    int Highlighted() const { return wxVListBox::GetSelection(); }
    void Highlight(int row) {
        if (row == Highlighted()) return;
        wxVListBox::SetSelection(row);
    }
    void OnPointer(wxMouseEvent& e);
    void OnOpenKey(wxKeyEvent& e);
    void OnOpenChar(wxKeyEvent& e);
    DisabledItemComboView& m_combo;
};

// The closed control: draws the entries grey as the rule says, and hands
// every choice to the dialog.
class DisabledItemComboView : public wxOwnerDrawnComboBox {
public:
    DisabledItemComboView(wxWindow* parent, platform::Dialog& dialog, DisabledItemComboBox& rule,
                 const DialogControls::Control& control, const wxPoint& pos, const wxSize& size)
        : m_dialog(dialog), m_rule(rule) {
        Create(parent, control.def->id, wxEmptyString, pos, wxSize(size.x, -1), 0, nullptr, wxCB_READONLY);
        SetPopupControl(new DisabledItemListBox(*this));
        for (const CString& entry : control.entries) Append(ToWx(entry));
        // A choice in the open list goes to the dialog, never on to the
        // window as a choice of its own.
        Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) { Choose(e.GetInt()); });
    }

    // The dialog's controls while it is open; null once it let them go.
    DialogControls* Open() const {
        try {
            return &m_dialog.Controls();
        } catch (const std::logic_error&) {
            return nullptr;
        }
    }
    DisabledItemComboBox& Rule() { return m_rule; }
    platform::Dialog& Owner() { return m_dialog; }

    // The operator chose entry index.
    void Choose(int index) {
        m_dialog.Act([this, index] { m_dialog.Select(m_rule.Id(), index); });
    }

    void ShowState(const DialogControls::Control& c) {
        wxArrayString entries;
        for (const CString& entry : c.entries) entries.Add(ToWx(entry));
        if (GetStrings() != entries) Set(entries);
        std::vector<bool> grey;
        if (const DialogControls* controls = Open())
            for (int i = 0; i < static_cast<int>(c.entries.size()); ++i) grey.push_back(m_rule.IsDrawnGrey(*controls, i));
        if (grey != m_grey) {
            m_grey = grey;
            Refresh();
        }
        if (GetSelection() != c.selection) SetSelection(c.selection);
        if (IsEnabled() != c.enabled) Enable(c.enabled);
        if (IsShown() != c.visible) Show(c.visible);
    }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override {
        if (item == wxNOT_FOUND) return;
        const bool grey = !IsEnabled() || (static_cast<size_t>(item) < m_grey.size() && m_grey[static_cast<size_t>(item)]);
        wxColour text = grey ? wxColour(128, 128, 128) : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
        wxColour back = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
        if (text == back) text = wxColour(192, 192, 192);
        if (!grey && (flags & wxODCB_PAINTING_SELECTED)) {
            text = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
            back = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        }
        const wxColour oldText = dc.GetTextForeground();
        const wxColour oldBack = dc.GetTextBackground();
        const int oldMode = dc.GetBackgroundMode();
        dc.SetTextForeground(text);
        dc.SetTextBackground(back);
        dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
        dc.SetBrush(wxBrush(back));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(rect);
        dc.DrawText(GetString(static_cast<unsigned>(item)), rect.x + 2,
                    rect.y + std::max(0, (rect.height - dc.GetCharHeight()) / 2));
        dc.SetTextForeground(oldText);
        dc.SetTextBackground(oldBack);
        dc.SetBackgroundMode(oldMode);
    }

    // The entry paints its own background: a disabled one is never highlighted.
    void OnDrawBackground(wxDC&, const wxRect&, int, int) const override {}

private:
    platform::Dialog& m_dialog;
    DisabledItemComboBox& m_rule;
    std::vector<bool> m_grey;   // by entry, as the dialog last showed it
};

void DisabledItemListBox::OnPointer(wxMouseEvent& e) {
    const DialogControls* controls = m_combo.Open();
    const wxPoint at = e.GetPosition();
    const bool inside = wxRect(GetClientSize()).Contains(at);
    if (controls && inside && m_combo.Rule().SwallowsPointerAt(*controls, VirtualHitTest(at.y))) return;
    e.Skip();
}

void DisabledItemListBox::OnOpenKey(wxKeyEvent& e) {
    const DialogControls* controls = m_combo.Open();
    const int key = ComboVirtualKey(e.GetKeyCode());
    if (!controls || key == 0) {
        e.Skip();
        return;
    }
    const std::optional<int> row = m_combo.Rule().KeyInOpenList(*controls, key, Highlighted());
    if (!row) {
        e.Skip();
        return;
    }
    if (*row >= 0) Highlight(*row);
}

void DisabledItemListBox::OnOpenChar(wxKeyEvent& e) {
    const DialogControls* controls = m_combo.Open();
    const char typed = TypedCharacter(e);
    if (!controls || typed == 0) {
        e.Skip();
        return;
    }
    const int row = m_combo.Rule().CharSearch(*controls, typed, Highlighted());
    if (row >= 0) Highlight(row);
}

// Keys in the closed control: the four walking keys move the choice at
// once without the dialog hearing of it; the others as the list handles them.
void DisabledItemListBox::OnComboKeyEvent(wxKeyEvent& event) {
    const int key = ComboVirtualKey(event.GetKeyCode());
    if (key == 0 || !m_combo.Open()) {
        wxVListBoxComboPopup::OnComboKeyEvent(event);
        return;
    }
    bool consumed = false;
    m_combo.Owner().Act([this, key, &consumed] {
        consumed = m_combo.Rule().KeyInClosedControl(m_combo.Owner().Controls(), key);
    });
    if (!consumed) wxVListBoxComboPopup::OnComboKeyEvent(event);
}

// A letter typed in the closed control chooses the next entry that starts
// with it, unless that entry is disabled.
void DisabledItemListBox::OnComboCharEvent(wxKeyEvent& event) {
    const DialogControls* controls = m_combo.Open();
    const char typed = TypedCharacter(event);
    if (!controls || typed == 0) {
        event.Skip();
        return;
    }
    const int row = m_combo.Rule().CharSearch(*controls, typed, controls->GetCurSel(m_combo.Rule().Id()));
    if (row >= 0) m_combo.Choose(row);
}

class DisabledItemComboViewSet : public CustomViews {
public:
    DisabledItemComboViewSet(platform::Dialog& dialog, platform::DisabledItemCombos& combos) : m_dialog(dialog), m_combos(combos) {}

    wxWindow* CreateView(wxWindow* parent, const DialogControls::Control& control, const wxPoint& pos,
                         const wxSize& size) override {
        DisabledItemComboBox* rule = m_combos.DisabledItemCombo(control.def->id);
        if (!rule || control.def->kind != platform::ControlKind::DropDownList) return nullptr;
        return new DisabledItemComboView(parent, m_dialog, *rule, control, pos, size);
    }

    void ShowState(wxWindow* view, const DialogControls::Control& control) override {
        if (auto* combo = dynamic_cast<DisabledItemComboView*>(view)) combo->ShowState(control);
    }

private:
    platform::Dialog& m_dialog;
    platform::DisabledItemCombos& m_combos;
};

}  // namespace

std::unique_ptr<CustomViews> DisabledItemComboViews(platform::Dialog& dialog) {
    auto* combos = dynamic_cast<platform::DisabledItemCombos*>(&dialog);
    if (!combos) return nullptr;
    return std::make_unique<DisabledItemComboViewSet>(dialog, *combos);
}

}  // namespace wxdialoghost
