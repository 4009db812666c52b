/*
 * Carries the Description, limited to 79 characters, and the mode choice between the controls and
 * two public members that the dialog's user reads.
 */
#include "items/utility/Remarks/UConfRemarksDialog.h"

#include "items/utility/Remarks/RemarksResources.h"

using namespace remarks;

UConfRemarksDialog::UConfRemarksDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

void UConfRemarksDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.MaxChars(IDC_DESCRIPTION, m_strDescription, kDescriptionChars);
    dx.Radio(IDC_MODE_ASK, m_nMode);
}
