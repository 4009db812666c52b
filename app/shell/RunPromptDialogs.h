// The prompts of the Start command as the window shows them: the barcode
// prompt, "No Sequence found" and the short-list choice, each with the
// values its caller exchanges with it, and the prompts of the run-control
// commands on top of them.
#pragma once

#include <wx/dialog.h>

#include "app/shell/RunPrompts.h"
#include "platform/mfc.h"

class wxChoice;
class wxListBox;
class wxTextCtrl;

class ScannerInputDialog : public wxDialog {
public:
    ScannerInputDialog(const char* title, wxWindow* parent);
    CString m_strText;      // what was entered, at most 255 characters

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    wxTextCtrl* m_pCode;
};

class NonIniSequenceDialog : public wxDialog {
public:
    // folder: whose "*.seq" files are offered (at most 259 characters kept).
    NonIniSequenceDialog(const char* folder, wxWindow* parent);
    CString m_strScannedCode;   // set by the caller, shown
    int m_nSection = 0;         // set by the caller, shown
    CString m_strSequence;      // the chosen sequence, without ".SEQ"

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    CString m_strFolder;
    wxTextCtrl* m_pCode;
    wxTextCtrl* m_pSection;
    wxChoice* m_pSequences;
};

class ShortCutInputDialog : public wxDialog {
public:
    ShortCutInputDialog(const char* attenuationDbDir, const CStringArray* entries, const CStringArray* companions,
                        int selection, const char* title, int fontSize, wxWindow* parent);
    CString m_strLevelTitle[3];   // set by the caller
    CString m_strEntry;           // the chosen entry
    CString m_strCompanion;       // and its companion

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    CString m_strAttenuationDbDir;
    const CStringArray* m_pEntries;
    const CStringArray* m_pCompanions;
    int m_nSelection;
    wxListBox* m_pList;
};

// The prompts on the window's dialogs, with the main frame as their parent
// (none for the short-list choice).
class WindowRunPrompts : public RunPrompts {
public:
    explicit WindowRunPrompts(wxWindow* parent) : m_pParent(parent) {}
    int ScannerInput(ScannerInputRequest& request) override;
    int NonIniSequence(NonIniSequenceRequest& request) override;
    int ShortCutInput(ShortCutInputRequest& request) override;

private:
    wxWindow* m_pParent;
};
