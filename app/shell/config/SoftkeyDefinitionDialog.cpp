#include "app/shell/config/SoftkeyDefinitionDialog.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/run/RunControlIds.h"
#include "app/shell/config/Softkey.h"
#include "platform/runhost.h"

namespace {

// The radio buttons in the order of their function index.
constexpr std::pair<int, const char*> kFunctions[] = {
    {1197, "None"},
    {1198, "Autosave File..."},
    {1199, "Print generated report... (autosave option)"},
    {1200, "Stop tests, if one test item fails"},
    {1201, "Call Wrapup if the sequence is interrupted"},
    {1202, "On the fly update of measurement reports"},
    {IDC_SOFTKEY_LIST_SECTION, "Scanner Option [PHONELISTx]  x= 1 or 2"},
};

bool CheckCaption(wxTextCtrl* field, CString& member) {
    const CString text(field->GetValue().utf8_string());
    if (!softkey::CaptionFits(text)) {
        platform::MessageBox("Enter no more than 11 characters.", "Telvano",
                             platform::MB_OK | platform::MB_ICONEXCLAMATION);
        field->SetFocus();
        field->SelectAll();
        return false;
    }
    member = text;
    return true;
}

}  // namespace

SoftkeyDefinitionDialog::SoftkeyDefinitionDialog(wxWindow* parent)
    : wxDialog(parent, IDD_SOFTKEY_DEFINITION, "Configure Softkey Settings") {
    auto* texts = new wxStaticBoxSizer(wxVERTICAL, this, "Softkey Text");
    auto* grid = new wxFlexGridSizer(2, 6, 6);
    grid->Add(new wxStaticText(texts->GetStaticBox(), wxID_ANY, "Pressed:"), 0, wxALIGN_CENTER_VERTICAL);
    m_pPressed = new wxTextCtrl(texts->GetStaticBox(), IDC_SOFTKEY_PRESSED, "");
    grid->Add(m_pPressed, 1, wxEXPAND);
    grid->Add(new wxStaticText(texts->GetStaticBox(), wxID_ANY, "Released"), 0, wxALIGN_CENTER_VERTICAL);
    m_pReleased = new wxTextCtrl(texts->GetStaticBox(), IDC_SOFTKEY_RELEASED, "");
    grid->Add(m_pReleased, 1, wxEXPAND);
    texts->Add(grid, 0, wxALL | wxEXPAND, 6);

    auto* functions = new wxStaticBoxSizer(wxVERTICAL, this, "Softkey function");
    for (const auto& [id, text] : kFunctions) {
        auto* button = new wxRadioButton(functions->GetStaticBox(), id, text, wxDefaultPosition, wxDefaultSize,
                                         m_functions.empty() ? wxRB_GROUP : 0);
        m_functions.push_back(button);
        functions->Add(button, 0, wxALL, 3);
    }

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(texts, 0, wxALL | wxEXPAND, 8);
    sizer->Add(functions, 0, wxLEFT | wxRIGHT | wxEXPAND, 8);
    sizer->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(sizer);
}

bool SoftkeyDefinitionDialog::TransferDataToWindow() {
    m_pPressed->ChangeValue(wxString::FromUTF8(m_strPressedText.c_str()));
    m_pReleased->ChangeValue(wxString::FromUTF8(m_strReleasedText.c_str()));
    // A group without a valid index shows no choice.
    for (size_t i = 0; i < m_functions.size(); ++i) m_functions[i]->SetValue(static_cast<int>(i) == m_nFunction);
    return true;
}

bool SoftkeyDefinitionDialog::TransferDataFromWindow() {
    if (!CheckCaption(m_pPressed, m_strPressedText) || !CheckCaption(m_pReleased, m_strReleasedText)) return false;
    m_nFunction = -1;
    for (size_t i = 0; i < m_functions.size(); ++i)
        if (m_functions[i]->GetValue()) m_nFunction = static_cast<int>(i);
    return true;
}
