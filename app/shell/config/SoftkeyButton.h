// The softkey of the main toolbar: a check box whose press the main frame
// turns into the softkey function; the frame sets its caption and state.
#pragma once

#include <wx/checkbox.h>

class SoftkeyButton : public wxCheckBox {
public:
    SoftkeyButton(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);

private:
    void OnClicked(wxCommandEvent& event);
};
