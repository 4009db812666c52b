/*
 * Ties the controls of the configuration dialog to the members of BandEdgesDialog through one
 * exchange routine, so a new setting needs both a member and a line there.
 */
#include "items/br/BandEdges/BandEdgesDialog.h"

#include "items/br/BandEdges/BandEdgesResources.h"

using namespace bandedges;

BandEdgesDialog::BandEdgesDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

void BandEdgesDialog::DoDataExchange(platform::DataExchange& dx) {
    // The three lists are exchanged by position, so the order of their entries gives these numbers
    // their meaning.
    dx.ListIndex(IDC_SCENARIO, m_nScenario);
    dx.ListIndex(IDC_HOPPING, m_nHoppingScheme);
    dx.ListIndex(IDC_PACKET_TYPE, m_nPacketType);
    // Index 0 is the low band edge and index 1 the high one.
    dx.Text(IDC_TX_FREQUENCY_1, m_adwTxFrequency[0]);
    dx.Text(IDC_RX_FREQUENCY_1, m_adwRxFrequency[0]);
    dx.Text(IDC_TX_FREQUENCY_2, m_adwTxFrequency[1]);
    dx.Text(IDC_RX_FREQUENCY_2, m_adwRxFrequency[1]);
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.Text(IDC_SWEEPS, m_dwBursts);
    dx.Text(IDC_DET_LEVEL, m_dDetLevel);
    dx.Check(IDC_GRAPHICS, m_bGraphicsSelected);
    dx.Text(IDC_LIMIT_LOW, m_dLimitLow);
    dx.Text(IDC_LIMIT_HIGH, m_dLimitHigh);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
}
