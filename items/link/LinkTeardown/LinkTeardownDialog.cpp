/*
 * Ties the dialog template to one int that passes both ways between check box and caller.
 */
#include "items/link/LinkTeardown/LinkTeardownDialog.h"

#include "items/link/LinkTeardown/LinkTeardownResources.h"

LinkTeardownDialog::LinkTeardownDialog(HINSTANCE module) : Dialog(module, linkteardown::IDD_CONFIGURATION) {}

void LinkTeardownDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Check(linkteardown::IDC_FREE_RESOURCES, m_bFreeResources);
}
