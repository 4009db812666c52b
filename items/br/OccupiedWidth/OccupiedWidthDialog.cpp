/*
 * Carries the item's settings between the dialog's members and its controls, and enables only the
 * frequency edits the current choices use. ConfigureTest fills the members before DoModal and
 * copies them back only after IDOK, so a cancelled dialog leaves the parameter block unchanged.
 */
#include "items/br/OccupiedWidth/OccupiedWidthDialog.h"

#include "items/br/OccupiedWidth/OccupiedWidthResources.h"

using namespace occupiedwidth;

OccupiedWidthDialog::OccupiedWidthDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

void OccupiedWidthDialog::DoDataExchange(platform::DataExchange& dx) {
    // The list position is the stored code, so the entries must keep the block's order: 0 TX test,
    // 1 loopback.
    dx.ListIndex(IDC_SCENARIO, m_nScenario);
    dx.ListIndex(IDC_HOPPING, m_nHoppingScheme);
    dx.ListIndex(IDC_PACKET_TYPE, m_nPacketType);
    dx.Text(IDC_TX_FREQUENCY_1, m_adwTxFrequency[0]);
    dx.Text(IDC_RX_FREQUENCY_1, m_adwRxFrequency[0]);
    dx.Text(IDC_TX_FREQUENCY_2, m_adwTxFrequency[1]);
    dx.Text(IDC_RX_FREQUENCY_2, m_adwRxFrequency[1]);
    dx.Text(IDC_TX_FREQUENCY_3, m_adwTxFrequency[2]);
    dx.Text(IDC_RX_FREQUENCY_3, m_adwRxFrequency[2]);
    dx.Check(IDC_SINGLE_CHANNEL, m_bOnlyFirstChannel);
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.Text(IDC_SWEEPS, m_dwBursts);
    dx.Text(IDC_DETECTION_LEVEL, m_dDetectionLevel);
    dx.Check(IDC_GRAPHICS, m_bGraphicsSelected);
    dx.Text(IDC_LIMIT_WIDTH, m_dLimitWidth);
    dx.Text(IDC_LIMIT_WIDTH_2, m_dLimitWidth2);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
}

void OccupiedWidthDialog::OnPaint() {
    // Reads the controls, not the members, so the edits follow choices not yet confirmed. Loopback
    // with the single-channel box ticked leaves only the RX edit of channel 1 enabled.
    const bool loopback = Controls().GetCurSel(IDC_SCENARIO) >= 1;
    const bool allChannels = Controls().GetCheck(IDC_SINGLE_CHANNEL) == 0;
    Controls().Enable(IDC_RX_FREQUENCY_1, loopback);
    Controls().Enable(IDC_RX_FREQUENCY_2, loopback && allChannels);
    Controls().Enable(IDC_RX_FREQUENCY_3, loopback && allChannels);
    Controls().Enable(IDC_TX_FREQUENCY_2, allChannels);
    Controls().Enable(IDC_TX_FREQUENCY_3, allChannels);
}

void OccupiedWidthDialog::OnCommand(int id) {
    // The enabling is done in OnPaint, so a changed box must force a repaint.
    if (id == IDC_SINGLE_CHANNEL) Invalidate();
    Dialog::OnCommand(id);
}

void OccupiedWidthDialog::OnSelChange(int id) {
    if (id == IDC_SCENARIO) Invalidate();
}
