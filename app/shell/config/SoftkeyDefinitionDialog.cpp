/*
 * Builds the softkey dialog from sizers in its constructor and moves the values between its public
 * members and its controls. The caller sets the members before ShowModal; wxWidgets then calls
 * TransferDataToWindow when the dialog opens and TransferDataFromWindow on OK. The position of a
 * radio button in m_functions is the function number, so the table of functions, the buttons and
 * the softkey::Function values must keep the same order.
 */
#include "app/shell/config/SoftkeyDefinitionDialog.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/run/RunControlIds.h"
#include "app/shell/toolkit/ShellStrings.h"
#include "app/shell/toolkit/WxText.h"
#include "app/shell/config/Softkey.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

// One radio button: its control id and its label in both languages. The function number is not
// stored; it follows from the position in the table.
struct Function {
    int id;
    const char* english;
    const char* german;
};

// The radio buttons in the order of their function index.
constexpr Function kFunctions[] = {
    {1197, "None", "Keine"},
    {1198, "Autosave File...", "Datei automatisch speichern ..."},
    {1199, "Print generated report... (autosave option)", "Testbericht ausdrucken ... (beim Autospeichern)"},
    {1200, "Stop tests, if one test item fails", "Stopp, wenn ein Testpunkt nicht bestanden wird"},
    {1201, "Call Wrapup if the sequence is interrupted", "Wrapup bei vorzeitigem Testabbruch aufrufen"},
    {1202, "On the fly update of measurement reports", "On the fly Update des Messberichts"},
    {IDC_SOFTKEY_LIST_SECTION, "Scanner Option [PHONELISTx]  x= 1 or 2", "Scanner-Option [PHONELISTx]  x= 1 oder 2"},
};

// Writes the member only when the caption fits. Otherwise the message comes first and the focus
// goes to the field afterwards, with the text selected so that typing replaces it.
bool CheckCaption(wxTextCtrl* field, CString& member) {
    const CString text(field->GetValue().utf8_string());
    if (!softkey::CaptionFits(text)) {
        platform::MessageBox(UiText("Enter no more than 11 characters.", "Geben Sie höchstens 11 Zeichen ein.")
                                 .utf8_string(),
                             "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
        field->SetFocus();
        field->SelectAll();
        return false;
    }
    member = text;
    return true;
}

}  // namespace

// The texts keep a character's room from the frames of their groups and
// from the fields beside them.
SoftkeyDefinitionDialog::SoftkeyDefinitionDialog(wxWindow* parent)
    : wxDialog(parent, IDD_SOFTKEY_DEFINITION, UiText("Configure Softkey Settings", "Softkey-Einstellungen")) {
    // The average character width serves as the spacing throughout, so the gaps grow with the
    // font.
    const int space = GetCharWidth();
    auto* texts = new wxStaticBoxSizer(wxVERTICAL, this, UiText("Softkey Text", "Softkey-Text"));
    // Two columns: the label and its field. The controls are created as children of the group's
    // static box, which is the parent wxWidgets expects for them.
    auto* grid = new wxFlexGridSizer(2, space, space);
    grid->Add(new wxStaticText(texts->GetStaticBox(), wxID_ANY, UiText("Pressed:", "Gedrückt:")), 0,
              wxALIGN_CENTER_VERTICAL);
    m_pPressed = new wxTextCtrl(texts->GetStaticBox(), IDC_SOFTKEY_PRESSED, "");
    grid->Add(m_pPressed, 1, wxEXPAND);
    grid->Add(new wxStaticText(texts->GetStaticBox(), wxID_ANY, UiText("Released", "Losgelassen:")), 0,
              wxALIGN_CENTER_VERTICAL);
    m_pReleased = new wxTextCtrl(texts->GetStaticBox(), IDC_SOFTKEY_RELEASED, "");
    grid->Add(m_pReleased, 1, wxEXPAND);
    // The fields take the group's width: no empty band beside them.
    grid->AddGrowableCol(1);
    texts->Add(grid, 0, wxALL | wxEXPAND, space);

    auto* functions = new wxStaticBoxSizer(wxVERTICAL, this, UiText("Softkey function", "Softkey-Funktion"));
    for (const Function& function : kFunctions) {
        // Only the first button gets wxRB_GROUP, as the list is still empty then; those after it
        // join its group, so that one choice excludes the others.
        auto* button = new wxRadioButton(functions->GetStaticBox(), function.id, UiText(function.english, function.german),
                                         wxDefaultPosition, wxDefaultSize, m_functions.empty() ? wxRB_GROUP : 0);
        // Appended in table order: the button for "Stop tests" lands at index 3, the value of
        // SOFTKEY_STOP_ON_FAIL.
        m_functions.push_back(button);
        functions->Add(button, 0, wxLEFT | wxRIGHT | wxTOP, space);
    }
    functions->AddSpacer(space);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    // Makes the Enter key act as OK.
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, space);
    buttons->Add(new wxButton(this, wxID_CANCEL, ToWx(platform::LoadString(platform::AppInstance(),
                                                                              shellstr::IDS_BUTTON_CANCEL))));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(texts, 0, wxALL | wxEXPAND, space);
    sizer->Add(functions, 0, wxLEFT | wxRIGHT | wxEXPAND, space);
    sizer->Add(buttons, 0, wxALL | wxALIGN_RIGHT, space);
    // Comes last because the dialog's size is computed from the controls that the sizers hold by
    // then.
    SetSizerAndFit(sizer);
}

bool SoftkeyDefinitionDialog::TransferDataToWindow() {
    // ChangeValue sets the text without a text event, unlike SetValue.
    m_pPressed->ChangeValue(wxString::FromUTF8(m_strPressedText.c_str()));
    m_pReleased->ChangeValue(wxString::FromUTF8(m_strReleasedText.c_str()));
    // A group without a valid index shows no choice.
    for (size_t i = 0; i < m_functions.size(); ++i) m_functions[i]->SetValue(static_cast<int>(i) == m_nFunction);
    return true;
}

bool SoftkeyDefinitionDialog::TransferDataFromWindow() {
    // The second caption is checked only if the first one fits, so the operator gets one message
    // at a time. Returning false keeps the dialog open.
    if (!CheckCaption(m_pPressed, m_strPressedText) || !CheckCaption(m_pReleased, m_strReleasedText)) return false;
    // Stays -1 if no button is chosen; the caller decides what that means.
    m_nFunction = -1;
    for (size_t i = 0; i < m_functions.size(); ++i)
        if (m_functions[i]->GetValue()) m_nFunction = static_cast<int>(i);
    return true;
}
