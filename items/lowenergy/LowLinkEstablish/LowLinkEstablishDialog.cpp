/*
 * Carries the setup's parameters between the stored block and the controls by way of the dialog's
 * own members. From fills the members before DoModal, DoDataExchange ties each to its control, and
 * To writes them back; ConfigureTest calls To only on IDOK, so a cancelled dialog leaves the block
 * as it was.
 */
#include "items/lowenergy/LowLinkEstablish/LowLinkEstablishDialog.h"

#include "items/lowenergy/LowLinkEstablish/LowLinkEstablishResources.h"

using namespace lowlinkestablish;

LowLinkEstablishDialog::LowLinkEstablishDialog(HINSTANCE module) : LowEnergyDialog(module, IDD_CONFIGURATION) {}

void LowLinkEstablishDialog::From(const LowLinkEstablishParam& p) {
    // A flag in the block is a whole byte, so any non-zero value, say 255, becomes 1 for its check
    // box.
    m_bConnectionCheck = p.bConnectionCheck ? 1 : 0;
    m_dInputAttenuation = p.dInputAttenuation;
    m_dOutputAttenuation = p.dOutputAttenuation;
    m_bAutoRanging = p.bAutoRanging ? 1 : 0;
    m_dMaxLevel = p.dMaxLevel;
    m_bTcName = p.bTcName ? 1 : 0;
}

// Leaves dwCheckDurationMs and the reserved bytes alone, so the run state in the block outlives an
// edit.
void LowLinkEstablishDialog::To(LowLinkEstablishParam& p) const {
    p.bConnectionCheck = m_bConnectionCheck ? 1 : 0;
    p.dInputAttenuation = m_dInputAttenuation;
    p.dOutputAttenuation = m_dOutputAttenuation;
    p.bAutoRanging = m_bAutoRanging ? 1 : 0;
    p.dMaxLevel = m_dMaxLevel;
    p.bTcName = m_bTcName ? 1 : 0;
}

void LowLinkEstablishDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Check(IDC_CONNECTION_CHECK, m_bConnectionCheck);
    dx.Text(IDC_INPUT_ATTENUATION, m_dInputAttenuation);
    dx.Text(IDC_OUTPUT_ATTENUATION, m_dOutputAttenuation);
    dx.Check(IDC_AUTORANGING, m_bAutoRanging);
    dx.Text(IDC_MAX_LEVEL, m_dMaxLevel);
    dx.Check(IDC_TC_NAME, m_bTcName);
}

// The maximum level follows the Autoranging box as it stands; the numbers
// are checked on OK only.
void LowLinkEstablishDialog::OnPaint() {
    LowEnergyDialog::OnPaint();
    Controls().Enable(IDC_MAX_LEVEL, Controls().GetCheck(IDC_AUTORANGING) == 0);
}
