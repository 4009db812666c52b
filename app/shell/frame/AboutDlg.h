// The About box: the versions of the program, of the exporter libraries and
// of the picture library, and, behind a double click on the icon, the choice
// of the user-interface language.
#pragma once

#include <wx/dialog.h>

#include "platform/mfc.h"

class wxChoice;
class wxStaticText;

class CAboutDlg : public wxDialog {
public:
    explicit CAboutDlg(wxWindow* parent);

    CString m_strProgram;
    CString m_strSheetport;
    CString m_strProseport;
    CString m_strFlatport;
    CString m_strTagport;
    CString m_strWebport;
    CString m_strImageLibrary;
    int m_nLanguage = -1;
    BYTE m_bFontsSet = 0;

    bool TransferDataToWindow() override;
    // Shows or hides the language choice and its label.
    void ToggleLanguage();

private:
    wxChoice* m_pLanguage;
    wxStaticText* m_pLanguageLabel;
};
