/*
 * Runs a platform dialog as a modal wxWidgets window. The DialogControls object holds the values
 * in between: widgets are created from it, a click copies their contents into it, the dialog class
 * acts on it, and the result goes back to the widgets. After each action the window asks the
 * dialog whether it has ended and only then leaves the modal loop. RunTemplateDialog ties the
 * steps together, and the order of attaching, starting and detaching matters.
 */
#include "app/shell/TemplateDialog.h"

#include <map>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "platform/dialog.h"
#include "platform/dlgtemplate.h"

namespace {

using platform::ControlKind;

// Holds references to the dialog and its controls and owns neither, so both must outlive the
// window.
class TemplateWindow : public wxDialog {
public:
    TemplateWindow(wxWindow* parent, platform::Dialog& dialog, platform::DialogControls& controls)
        : wxDialog(parent, wxID_ANY, wxString::FromUTF8(controls.Caption())), m_dialog(dialog), m_controls(controls) {
        const platform::DialogTemplate& t = controls.Template();
        // Template sizes are in dialog units, which depend on the window's font; the same
        // conversion is used for each control, so the layout keeps its proportions.
        SetClientSize(ConvertDialogToPixels(wxSize(t.cx, t.cy)));
        for (platform::DialogControls::Control& c : controls.All()) Create(c);
        SetEscapeId(IDCANCEL);
        SetAffirmativeId(IDOK);
        // Button events travel up from the child to this handler. It does not skip them, so
        // wxDialog's own OK and Cancel handling does not close the window behind the dialog
        // class's back.
        Bind(wxEVT_BUTTON, &TemplateWindow::OnClick, this);
        Bind(wxEVT_CHECKBOX, &TemplateWindow::OnClick, this);
        Bind(wxEVT_RADIOBUTTON, &TemplateWindow::OnClick, this);
        // Closing the window only calls OnCancel. If the dialog does not end itself there, the
        // window stays open.
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Act([this] { m_dialog.OnCancel(); }); });
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Act([this] { m_dialog.OnTimer(m_dialog.TimerId()); }); });
        CentreOnParent();
    }

    // After the dialog has initialised itself.
    void Start() {
        // Values the dialog set while it initialised are newer than those the widgets were created
        // with, so they are copied before the window is shown.
        ToWidgets();
        if (m_dialog.IsEnded()) return;
        if (m_dialog.TimerElapse() > 0) m_timer.Start(static_cast<int>(m_dialog.TimerElapse()));
    }

private:
    void Create(platform::DialogControls::Control& c) {
        const platform::DialogControl& d = *c.def;
        const wxPoint pos = ConvertDialogToPixels(wxPoint(d.x, d.y));
        const wxSize size = ConvertDialogToPixels(wxSize(d.cx, d.cy));
        const wxString text = wxString::FromUTF8(c.text);
        const int id = d.id == platform::kNoControlId ? wxID_ANY : d.id;
        wxWindow* w = nullptr;
        switch (d.kind) {
            // Pictures get no widget and no map entry, so the copying in both directions passes
            // over them.
            case ControlKind::Picture: return;
            case ControlKind::GroupBox: w = new wxStaticBox(this, id, text, pos, size); break;
            case ControlKind::Label:
                w = new wxStaticText(this, id, text, pos, size, (d.style & platform::DCS_CENTER) ? wxALIGN_CENTRE_HORIZONTAL : 0);
                break;
            case ControlKind::Edit:
                w = new wxTextCtrl(this, id, text, pos, size, (d.style & platform::DCS_READONLY) ? wxTE_READONLY : 0);
                break;
            case ControlKind::CheckBox: w = new wxCheckBox(this, id, text, pos, size); break;
            case ControlKind::RadioButton:
                // wxRB_GROUP starts a new group, and the radio buttons created after it join it.
                // Creating controls in template order therefore decides which buttons exclude each
                // other.
                w = new wxRadioButton(this, id, text, pos, size, (d.style & platform::DCS_GROUP) ? wxRB_GROUP : 0);
                break;
            case ControlKind::PushButton:
            case ControlKind::DefaultPushButton: {
                auto* b = new wxButton(this, id, text, pos, size);
                if (d.kind == ControlKind::DefaultPushButton) b->SetDefault();
                w = b;
                break;
            }
            case ControlKind::ComboBox: w = new wxComboBox(this, id, text, pos, size); break;
            case ControlKind::ListBox: w = new wxListBox(this, id, pos, size); break;
        }
        // Controls without an id share one marker value and would overwrite each other in the map.
        // They stay out of it and keep the text they were created with.
        if (d.id != platform::kNoControlId) m_widgets[d.id] = w;
    }

    void ToWidgets() {
        for (const platform::DialogControls::Control& c : m_controls.All()) {
            auto it = m_widgets.find(c.def->id);
            if (it == m_widgets.end()) continue;
            wxWindow* w = it->second;
            w->Enable(c.enabled);
            if (auto* e = dynamic_cast<wxTextCtrl*>(w)) {
                // Writing only on a difference keeps the cursor and selection in place when a
                // timer tick refreshes the window while someone types. ChangeValue also sends no
                // text event.
                if (e->GetValue().utf8_string() != c.text.str()) e->ChangeValue(wxString::FromUTF8(c.text));
            } else if (auto* b = dynamic_cast<wxCheckBox*>(w)) {
                b->SetValue(c.check != 0);
            } else if (auto* r = dynamic_cast<wxRadioButton*>(w)) {
                // Only the checked button is set; the toolkit then clears the others of its group.
                if (c.check) r->SetValue(true);
            } else if (auto* cb = dynamic_cast<wxComboBox*>(w)) {
                cb->SetValue(wxString::FromUTF8(c.text));
            } else if (dynamic_cast<wxStaticText*>(w) || dynamic_cast<wxButton*>(w)) {
                w->SetLabel(wxString::FromUTF8(c.text));
            }
        }
    }

    // Only controls the operator can change by typing or checking are read back; labels, button
    // texts and list boxes are left as they are.
    void FromWidgets() {
        for (platform::DialogControls::Control& c : m_controls.All()) {
            auto it = m_widgets.find(c.def->id);
            if (it == m_widgets.end()) continue;
            if (auto* e = dynamic_cast<wxTextCtrl*>(it->second)) c.text = e->GetValue().utf8_string().c_str();
            if (auto* b = dynamic_cast<wxCheckBox*>(it->second)) c.check = b->GetValue() ? 1 : 0;
            if (auto* r = dynamic_cast<wxRadioButton*>(it->second)) c.check = r->GetValue() ? 1 : 0;
            if (auto* cb = dynamic_cast<wxComboBox*>(it->second)) c.text = cb->GetValue().utf8_string().c_str();
        }
    }

    // Clicks, timer ticks and closing all pass through here, so whatever the dialog changed, or
    // its wish to end, is picked up right after the action.
    template <typename F>
    void Act(F action) {
        action();
        Finish();
    }

    void Finish() {
        if (m_dialog.IsEnded()) {
            // Stopped before the modal loop ends, so no further tick reaches a dialog that has
            // ended.
            m_timer.Stop();
            EndModal(m_dialog.Result());
            return;
        }
        ToWidgets();
    }

    // The dialog's Click flips a check box itself, so it gets the state from
    // before the operator's click.
    void OnClick(wxCommandEvent& event) {
        const int id = event.GetId();
        if (!m_controls.Has(id)) return;
        // Must come before Click, so the dialog sees what was typed in the other fields.
        FromWidgets();
        platform::DialogControls::Control& c = m_controls.At(id);
        // If the operator checks an empty box, the widget reads 1; it is turned back to 0 here,
        // Click flips it to 1, and ToWidgets shows 1.
        if (c.def->kind == ControlKind::CheckBox) c.check = c.check ? 0 : 1;
        if (c.def->kind == ControlKind::RadioButton) c.check = 0;
        Act([&] { m_dialog.Click(id); });
    }

    platform::Dialog& m_dialog;
    platform::DialogControls& m_controls;
    // Lookup only: the widgets are children of this window, which destroys them.
    std::map<int, wxWindow*> m_widgets;
    wxTimer m_timer;
};

}  // namespace

int RunTemplateDialog(wxWindow* parent, platform::Dialog& dialog) {
    const platform::DialogTemplate* t = platform::FindDialogTemplate(dialog.Module(), dialog.TemplateId());
    if (!t) return IDCANCEL;
    platform::DialogControls controls(*t, dialog.TemplateLanguage());
    TemplateWindow window(parent, dialog, controls);
    // The dialog may already end while it is being attached. Then the window is never shown, and
    // the result read on the next line is returned.
    dialog.Attach(controls);
    int result = dialog.Result();
    if (!dialog.IsEnded()) {
        window.Start();
        result = dialog.IsEnded() ? dialog.Result() : window.ShowModal();
    }
    // Detached while controls still exists, since that local object goes away when this function
    // returns.
    dialog.Detach();
    return result;
}
