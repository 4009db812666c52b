#include "app/shell/RunPromptDialogs.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/shell/RunControlIds.h"
#include "platform/findfile.h"
#include "platform/paths.h"

namespace {

constexpr int kCodeMax = 255;
constexpr int kFolderMax = 259;

wxString Wx(const CString& text) {
    wxString s = wxString::FromUTF8(text.c_str());
    return s.empty() && !text.IsEmpty() ? wxString(text.c_str(), wxConvISO8859_1) : s;
}

CString FromWx(const wxString& text) { return CString(text.utf8_string()); }

wxSizer* OkCancel(wxDialog* dialog, const wxString& okText) {
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(dialog, wxID_OK, okText);
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(dialog, wxID_CANCEL, "Cancel"));
    return buttons;
}

int Result(int modal) { return modal == wxID_OK ? IDOK : IDCANCEL; }

}  // namespace

// ---- the barcode prompt ----

ScannerInputDialog::ScannerInputDialog(const char* title, wxWindow* parent)
    : wxDialog(parent, IDD_SCANNER_INPUT, Wx(title ? title : "")) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_pCode = new wxTextCtrl(this, IDC_SCANNER_CODE, "", wxDefaultPosition, wxSize(320, -1), wxTE_PROCESS_ENTER);
    m_pCode->SetMaxLength(kCodeMax);
    m_pCode->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        if (Validate() && TransferDataFromWindow()) EndModal(wxID_OK);
    });
    sizer->Add(m_pCode, 0, wxALL | wxEXPAND, 8);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    sizer->Add(ok, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(sizer);
    m_pCode->SetFocus();
}

bool ScannerInputDialog::TransferDataToWindow() {
    m_pCode->ChangeValue(Wx(m_strText));
    return true;
}

bool ScannerInputDialog::TransferDataFromWindow() {
    m_strText = FromWx(m_pCode->GetValue()).Left(kCodeMax);
    return true;
}

// ---- "No Sequence found" ----

NonIniSequenceDialog::NonIniSequenceDialog(const char* folder, wxWindow* parent)
    : wxDialog(parent, IDD_NON_INI_SEQUENCE, "No Sequence found"), m_strFolder(CString(folder ? folder : "").Left(kFolderMax)) {
    auto* grid = new wxFlexGridSizer(2, 6, 6);
    grid->Add(new wxStaticText(this, wxID_ANY, "Scanned code:"), 0, wxALIGN_CENTER_VERTICAL);
    m_pCode = new wxTextCtrl(this, IDC_NON_INI_CODE, "", wxDefaultPosition, wxSize(240, -1), wxTE_READONLY);
    grid->Add(m_pCode, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "PHONELIST:"), 0, wxALIGN_CENTER_VERTICAL);
    m_pSection = new wxTextCtrl(this, IDC_NON_INI_SECTION, "", wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    grid->Add(m_pSection, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "Sequence:"), 0, wxALIGN_CENTER_VERTICAL);
    m_pSequences = new wxChoice(this, IDC_NON_INI_SEQUENCES);
    grid->Add(m_pSequences, 1, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 0, wxALL | wxEXPAND, 8);
    sizer->Add(OkCancel(this, "Accept"), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(sizer);
}

bool NonIniSequenceDialog::TransferDataToWindow() {
    m_pCode->ChangeValue(Wx(m_strScannedCode));
    m_pSection->ChangeValue(wxString::Format("%i", m_nSection));
    m_pSequences->Clear();
    for (const WIN32_FIND_DATA& file : platform::FindFiles(platform::ResolvePath(m_strFolder.str()), "*.seq")) {
        // The name without its extension, as the file spells it.
        const CString name = file.cFileName.Left(file.cFileName.GetLength() - 4);
        if (!name.IsEmpty()) m_pSequences->Append(Wx(name));
    }
    if (m_pSequences->GetCount() > 0) m_pSequences->SetSelection(0);
    return true;
}

bool NonIniSequenceDialog::TransferDataFromWindow() {
    m_strSequence = m_pSequences->GetSelection() >= 0 ? FromWx(m_pSequences->GetStringSelection()) : CString();
    return true;
}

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
    m_pList->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
        if (Validate() && TransferDataFromWindow()) EndModal(wxID_OK);
    });
    sizer->Add(m_pList, 1, wxALL | wxEXPAND, 8);
    sizer->Add(OkCancel(this, "OK"), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(sizer);
}

bool ShortCutInputDialog::TransferDataToWindow() {
    if (!m_strLevelTitle[0].IsEmpty()) SetTitle(GetTitle() + " - " + Wx(m_strLevelTitle[0]));
    m_pList->Clear();
    for (int i = 0; m_pEntries && i < m_pEntries->GetSize(); ++i) {
        const CString companion = m_pCompanions && i < m_pCompanions->GetSize() ? (*m_pCompanions)[i] : CString();
        m_pList->Append(Wx(companion.IsEmpty() ? (*m_pEntries)[i] : (*m_pEntries)[i] + " (" + companion + ")"));
    }
    if (m_nSelection >= 0 && m_nSelection < static_cast<int>(m_pList->GetCount())) m_pList->SetSelection(m_nSelection);
    return true;
}

bool ShortCutInputDialog::TransferDataFromWindow() {
    const int line = m_pList->GetSelection();
    if (line < 0 || !m_pEntries || line >= m_pEntries->GetSize()) return false;  // nothing chosen yet
    m_strEntry = (*m_pEntries)[line];
    m_strCompanion = m_pCompanions && line < m_pCompanions->GetSize() ? (*m_pCompanions)[line] : CString();
    return true;
}

// ---- the prompts of the run-control commands ----

int WindowRunPrompts::ScannerInput(ScannerInputRequest& request) {
    ScannerInputDialog dialog(request.m_strTitle.c_str(), m_pParent);
    const int result = Result(dialog.ShowModal());
    if (result == IDOK) request.m_strText = dialog.m_strText;
    return result;
}

int WindowRunPrompts::NonIniSequence(NonIniSequenceRequest& request) {
    auto* dialog = new NonIniSequenceDialog(request.m_strFolder.c_str(), m_pParent);
    dialog->m_strScannedCode = request.m_strScannedCode;
    dialog->m_nSection = request.m_nSection;
    const int result = Result(dialog->ShowModal());
    if (result == IDOK) request.m_strSequence = dialog->m_strSequence;
    dialog->Destroy();
    return result;
}

int WindowRunPrompts::ShortCutInput(ShortCutInputRequest& request) {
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
