/*
 * Builds a window around a list box, left empty here and open to callers through the public
 * m_pList, and joins its lines into one clipboard text when the button is pressed.
 */
#include "app/shell/DemoScriptDialog.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "app/shell/ResourceIds.h"
#include "platform/runhost.h"

DemoScriptDialog::DemoScriptDialog(wxWindow* parent)
    : wxDialog(parent, IDD_DEMO_SCRIPT, "Demo Script", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxRESIZE_BORDER | wxCLOSE_BOX) {
    m_pList = new wxListBox(this, IDC_DEMO_LIST, wxDefaultPosition, wxSize(360, 300), 0, nullptr,
                            wxLB_SINGLE | wxLB_HSCROLL);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pList, 1, wxALL | wxEXPAND, 6);
    sizer->Add(new wxButton(this, IDC_DEMO_COPY, "Copy command list to clipboard"), 0, wxALL | wxALIGN_CENTER, 6);
    SetSizerAndFit(sizer);
    Bind(wxEVT_BUTTON, &DemoScriptDialog::OnCopy, this, IDC_DEMO_COPY);
    // Beside the main window's right edge.
    if (parent) {
        // Needs the final size, so it follows SetSizerAndFit. With the parent's right edge at 1200
        // and a dialog 400 wide, x is 1200 - 400 - 20 = 780.
        const wxRect r = parent->GetScreenRect();
        Move(r.GetRight() - GetSize().x - 20, r.GetTop() + 80);
    }
}

void DemoScriptDialog::OnCopy(wxCommandEvent&) {
    wxString text;
    for (unsigned i = 0; i < m_pList->GetCount(); ++i) text += m_pList->GetString(i) + "\r\n";
    if (!wxTheClipboard->Open()) {
        platform::MessageBox("Cannot open the clipboard !");
        return;
    }
    wxTheClipboard->Clear();
    // The clipboard takes ownership of the data object, so it is not deleted here. A failure still
    // goes on to Close, which releases the clipboard.
    if (!wxTheClipboard->SetData(new wxTextDataObject(text))) platform::MessageBox("Unable to set clipboard data !");
    wxTheClipboard->Close();
}
