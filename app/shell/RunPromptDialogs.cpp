/*
 * Shows the prompts of a run and carries values between each request and its dialog. A
 * WindowRunPrompts method copies the request into a dialog, runs it modally and writes the answer
 * back only on IDOK, so a cancelled request keeps what it held. The short-list dialog fills its
 * list when it opens and takes the chosen line from the caller's arrays when it closes.
 */
#include "app/shell/RunPromptDialogs.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "app/dialogs/NonIniSequenceDialog.h"
#include "app/dialogs/ScannerInputDialog.h"
#include "app/shell/RunControlIds.h"

namespace {

// Tries UTF-8 first. wxString::FromUTF8 gives an empty string for invalid bytes, so an empty
// result from non-empty text means another encoding, and the bytes are read as ISO 8859-1.
wxString Wx(const CString& text) {
    wxString s = wxString::FromUTF8(text.c_str());
    return s.empty() && !text.IsEmpty() ? wxString(text.c_str(), wxConvISO8859_1) : s;
}

wxSizer* OkCancel(wxDialog* dialog, const wxString& okText) {
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(dialog, wxID_OK, okText);
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(dialog, wxID_CANCEL, "Cancel"));
    return buttons;
}

// Translates the toolkit's result into the IDOK and IDCANCEL values the callers compare with;
// whatever is not wxID_OK counts as a cancel.
int Result(int modal) { return modal == wxID_OK ? IDOK : IDCANCEL; }

}  // namespace

// ---- the short-list choice ----

ShortCutInputDialog::ShortCutInputDialog(const char* attenuationDbDir, const CStringArray* entries,
                                         const CStringArray* companions, int selection, const char* title,
                                         int fontSize, wxWindow* parent)
    : wxDialog(parent, IDD_SHORTCUT_INPUT, Wx(title ? title : "")),
      m_strAttenuationDbDir(attenuationDbDir ? attenuationDbDir : ""),
      m_pEntries(entries),
      m_pCompanions(companions),
      m_nSelection(selection) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_pList = new wxListBox(this, IDC_SHORTCUT_ENTRIES, wxDefaultPosition, wxSize(360, 240));
    wxFont font = m_pList->GetFont();
    font.SetPixelSize(wxSize(0, fontSize));
    m_pList->SetFont(font);
    // A double click takes the same path as the OK button, so an entry is stored before the dialog
    // ends.
    m_pList->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
        if (Validate() && TransferDataFromWindow()) EndModal(wxID_OK);
    });
    sizer->Add(m_pList, 1, wxALL | wxEXPAND, 8);
    sizer->Add(OkCancel(this, "OK"), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(sizer);
}

// The toolkit calls this while the dialog opens, after the constructor, so level titles set in
// between still reach the caption.
bool ShortCutInputDialog::TransferDataToWindow() {
    if (!m_strLevelTitle[0].IsEmpty()) SetTitle(GetTitle() + " - " + Wx(m_strLevelTitle[0]));
    m_pList->Clear();
    for (int i = 0; m_pEntries && i < m_pEntries->GetSize(); ++i) {
        const CString companion = m_pCompanions && i < m_pCompanions->GetSize() ? (*m_pCompanions)[i] : CString();
        // Entry "A" with companion "B" is shown as "A (B)"; without a companion the line is just
        // "A". Lines are appended in array order, so a line number is also the array index.
        m_pList->Append(Wx(companion.IsEmpty() ? (*m_pEntries)[i] : (*m_pEntries)[i] + " (" + companion + ")"));
    }
    if (m_nSelection >= 0 && m_nSelection < static_cast<int>(m_pList->GetCount())) m_pList->SetSelection(m_nSelection);
    return true;
}

bool ShortCutInputDialog::TransferDataFromWindow() {
    const int line = m_pList->GetSelection();
    // Returning false keeps the dialog open when OK is pressed.
    if (line < 0 || !m_pEntries || line >= m_pEntries->GetSize()) return false;  // nothing chosen yet
    // Read from the array, not from the list box, whose line may also carry the companion in
    // brackets.
    m_strEntry = (*m_pEntries)[line];
    m_strCompanion = m_pCompanions && line < m_pCompanions->GetSize() ? (*m_pCompanions)[line] : CString();
    return true;
}

// ---- the prompts of the run-control commands ----

int WindowRunPrompts::ScannerInput(ScannerInputRequest& request) {
    ScannerInputDialog dialog(request.m_strTitle.c_str());
    const int result = dialog.DoModal();
    if (result == IDOK) request.m_strText = dialog.m_strCode;
    return result;
}

int WindowRunPrompts::NonIniSequence(NonIniSequenceRequest& request) {
    NonIniSequenceDialog dialog(request.m_strFolder.c_str());
    dialog.m_strScannedCode = request.m_strScannedCode;
    dialog.m_nSection = request.m_nSection;
    const int result = dialog.DoModal();
    if (result == IDOK) request.m_strSequence = dialog.m_strSequence;
    return result;
}

int WindowRunPrompts::ShortCutInput(ShortCutInputRequest& request) {
    // The dialog keeps the two array pointers without copying the arrays, so they must stay valid
    // until ShowModal returns.
    ShortCutInputDialog dialog(request.m_strAttenuationDbDir.c_str(), request.m_pEntries, request.m_pCompanions,
                               request.m_nSelection, request.m_strTitle.c_str(), request.m_nFontSize, nullptr);
    for (int level = 0; level < 3; ++level) dialog.m_strLevelTitle[level] = request.m_strLevelTitle[level];
    const int result = Result(dialog.ShowModal());
    if (result == IDOK) {
        request.m_strEntry = dialog.m_strEntry;
        request.m_strCompanion = dialog.m_strCompanion;
    }
    return result;
}
