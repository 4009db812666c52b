/*
 * Passes each click on to the main window as a message and changes no setting itself, so the
 * button needs no access to the settings.
 */
#include "app/shell/config/SoftkeyButton.h"

#include "platform/messages.h"
#include "platform/runhost.h"

SoftkeyButton::SoftkeyButton(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
    : wxCheckBox(parent, id, "text", pos, size) {
    Bind(wxEVT_CHECKBOX, &SoftkeyButton::OnClicked, this);
}

void SoftkeyButton::OnClicked(wxCommandEvent&) { platform::SendToMainWindow(WM_TV_SOFTKEY_PRESSED); }
