// The prompts of the Start command as the window shows them: the barcode
// prompt and "No Sequence found" are the program's template dialogs, the
// short-list choice is drawn here; each exchanges the values of its request.
#pragma once

#include <wx/dialog.h>

#include "app/shell/RunPrompts.h"
#include "platform/mfc.h"

class wxListBox;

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

// The prompts on the window's dialogs: the template dialogs over the
// innermost open window, the short-list choice without a parent.
class WindowRunPrompts : public RunPrompts {
public:
    explicit WindowRunPrompts(wxWindow* parent) : m_pParent(parent) {}
    int ScannerInput(ScannerInputRequest& request) override;
    int NonIniSequence(NonIniSequenceRequest& request) override;
    int ShortCutInput(ShortCutInputRequest& request) override;

private:
    wxWindow* m_pParent;
};
