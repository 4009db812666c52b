/*
 * Ties the mode box, the action radios and the description edit to the members that ConfigureTest
 * fills before DoModal and reads after OK.
 */
#include "items/br/LevelStepping/LevelSteppingDialog.h"

#include "items/br/LevelStepping/LevelSteppingResources.h"

using namespace levelstepping;

LevelSteppingDialog::LevelSteppingDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

void LevelSteppingDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(IDC_EPC_MODE, m_nEpcMode);
    dx.Radio(IDC_TO_MAXIMUM, m_nStepSelection);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
}
