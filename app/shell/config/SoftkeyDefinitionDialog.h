// "Configure Softkey Settings": the captions of the softkey in its pressed
// and released state and the function a press carries out.
#pragma once

#include <vector>

#include <wx/dialog.h>

#include "platform/mfc.h"

class wxRadioButton;
class wxTextCtrl;

class SoftkeyDefinitionDialog : public wxDialog {
public:
    explicit SoftkeyDefinitionDialog(wxWindow* parent);

    CString m_strPressedText;    // at most 11 characters
    CString m_strReleasedText;   // at most 11 characters
    int m_nFunction = -1;        // 0 to 6 (softkey::Function), -1 none

    bool TransferDataToWindow() override;
    // Refuses a caption that is too long (with a message, the focus on its
    // field); the dialog then stays open.
    bool TransferDataFromWindow() override;

private:
    wxTextCtrl* m_pPressed;
    wxTextCtrl* m_pReleased;
    std::vector<wxRadioButton*> m_functions;
};
