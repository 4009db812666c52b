#include "tests/operatorhand/OperatorHand.h"

#include <utility>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace operatorhand {
namespace {
// Often enough that a run is not held up, seldom enough to let a dialog
// show itself before it is answered.
constexpr int kLookEveryMs = 50;
}  // namespace

wxDialog* OpenModalDialog() {
    // The toolkit lists its top-level windows in the order they were made:
    // a dialog opened from another comes after it.
    wxDialog* innermost = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) innermost = dialog;
    return innermost;
}

void Type(wxDialog& dialog, int id, const char* text) {
    // An edit, or the edit field of a combo box.
    if (auto* edit = dynamic_cast<wxTextEntry*>(dialog.FindWindow(id))) edit->SetValue(wxString::FromUTF8(text));
}

void ClickCheckBox(wxDialog& dialog, int id) {
    auto* box = dynamic_cast<wxCheckBox*>(dialog.FindWindow(id));
    if (!box) return;
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, id);
    event.SetEventObject(box);
    event.SetInt(box->GetValue());
    box->GetEventHandler()->ProcessEvent(event);
}

void ChooseEntry(wxDialog& dialog, int id, int index) {
    if (auto* entries = dynamic_cast<wxListBox*>(dialog.FindWindow(id))) {
        entries->SetSelection(index);
        wxCommandEvent event(wxEVT_LISTBOX, id);
        event.SetEventObject(entries);
        event.SetInt(index);
        entries->GetEventHandler()->ProcessEvent(event);
        return;
    }
    auto* list = dynamic_cast<wxChoice*>(dialog.FindWindow(id));
    if (!list) return;
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, id);
    event.SetEventObject(list);
    event.SetInt(index);
    list->GetEventHandler()->ProcessEvent(event);
}

void DoubleClickEntry(wxDialog& dialog, int id, int index) {
    auto* entries = dynamic_cast<wxListBox*>(dialog.FindWindow(id));
    if (!entries) return;
    entries->SetSelection(index);
    wxCommandEvent event(wxEVT_LISTBOX_DCLICK, id);
    event.SetEventObject(entries);
    event.SetInt(index);
    entries->GetEventHandler()->ProcessEvent(event);
}

void ClickRadio(wxDialog& dialog, int id) {
    auto* radio = dynamic_cast<wxRadioButton*>(dialog.FindWindow(id));
    if (!radio) return;
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, id);
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(event);
}

void LeaveControl(wxDialog& dialog, int id) {
    wxWindow* control = dialog.FindWindow(id);
    if (!control) return;
    wxFocusEvent event(wxEVT_KILL_FOCUS, id);
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

bool PressKeyInDialog(wxDialog& dialog, int keyCode, bool ctrl) {
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = keyCode;
    event.SetControlDown(ctrl);
    event.SetEventObject(&dialog);
    return dialog.GetEventHandler()->ProcessEvent(event) && !event.GetSkipped();
}

bool ClickButton(wxDialog& dialog, int id) {
    wxWindow* button = dialog.FindWindow(id);
    if (!button) return false;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
    return true;
}

void PressKey(int keyCode, int modifiers) {
    wxUIActionSimulator keyboard;
    keyboard.Char(keyCode, modifiers);
}

OperatorHand::OperatorHand(int buttonId, std::function<void(wxDialog&)> fill)
    : m_buttonId(buttonId), m_fill(std::move(fill)) {
    m_timer.Bind(wxEVT_TIMER, &OperatorHand::OnTick, this);
    m_timer.Start(kLookEveryMs);
}

OperatorHand::~OperatorHand() { m_timer.Stop(); }

// The click is handled before the tick returns, so a dialog that has ended
// is no longer modal at the next tick and is never answered twice.
void OperatorHand::OnTick(wxTimerEvent&) {
    wxDialog* open = OpenModalDialog();
    if (!open || !open->IsShownOnScreen()) return;
    const std::string caption = open->GetTitle().utf8_string();
    if (m_fill) m_fill(*open);
    if (ClickButton(*open, m_buttonId)) m_answered.push_back(caption);
}

}  // namespace operatorhand
