// The demo script list: a modeless window that lists the remote commands a
// demo run would send, one line each, in the order sent.
#pragma once

#include <wx/dialog.h>

class wxListBox;

class DemoScriptDialog : public wxDialog {
public:
    explicit DemoScriptDialog(wxWindow* parent);
    wxListBox* m_pList;

private:
    void OnCopy(wxCommandEvent& event);
};
