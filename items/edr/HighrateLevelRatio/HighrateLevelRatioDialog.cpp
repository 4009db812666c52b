/*
 * Carries the item's settings between a parameter block and the dialog's controls by way of the
 * members. From fills the members from the block, DoDataExchange ties them to the controls, and To
 * writes them back. The channel edits are enabled from what the two lists show at the moment, not
 * from the members, so a new choice in either list only has to ask for a repaint.
 */
#include "items/edr/HighrateLevelRatio/HighrateLevelRatioDialog.h"

#include "items/edr/HighrateLevelRatio/HighrateLevelRatioResources.h"
#include "kitbase/ItemFrame.h"

using namespace levelratio;

HighrateLevelRatioDialog::HighrateLevelRatioDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

void HighrateLevelRatioDialog::From(const HighrateLevelRatioParam& p) {
    m_nScenario = p.nScenario;
    m_nHoppingScheme = p.nHoppingScheme;
    for (int packet = 0; packet < edr::kPacketTypes; ++packet) m_abSelected[packet] = p.abSelected[packet] ? 1 : 0;
    for (int f = 0; f < kMeasuredChannels; ++f) {
        m_adwTxFrequency[f] = p.adwTxFrequency[f];
        m_adwRxFrequency[f] = p.adwRxFrequency[f];
    }
    m_dTxLevel = p.dTxLevel;
    m_dwBursts = p.dwBursts;
    m_dLowLimit = p.dLowLimit;
    m_dHighLimit = p.dHighLimit;
    m_bMinimumPower = p.bMinimumPower ? 1 : 0;
    m_nStepDelay = p.nStepDelay;
    m_bMaxLevelControl = p.bMaxLevelControl ? 1 : 0;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// The run state and the reserved bytes have no member here, so they keep what the block already
// holds.
void HighrateLevelRatioDialog::To(HighrateLevelRatioParam& p) const {
    p.nScenario = m_nScenario;
    p.nHoppingScheme = m_nHoppingScheme;
    for (int packet = 0; packet < edr::kPacketTypes; ++packet) p.abSelected[packet] = m_abSelected[packet] ? 1 : 0;
    for (int f = 0; f < kMeasuredChannels; ++f) {
        p.adwTxFrequency[f] = m_adwTxFrequency[f];
        p.adwRxFrequency[f] = m_adwRxFrequency[f];
    }
    p.dTxLevel = m_dTxLevel;
    p.dwBursts = m_dwBursts;
    p.dLowLimit = m_dLowLimit;
    p.dHighLimit = m_dHighLimit;
    p.bMinimumPower = m_bMinimumPower ? 1 : 0;
    p.nStepDelay = m_nStepDelay;
    p.bMaxLevelControl = m_bMaxLevelControl ? 1 : 0;
    // At most 39 characters: the field always keeps its terminator.
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
}

void HighrateLevelRatioDialog::DoDataExchange(platform::DataExchange& dx) {
    // The list index is itself the stored value: entry 1 of the hopping list is kSingleFrequency,
    // so the lines in the dialog template must keep this order.
    dx.ListIndex(IDC_SCENARIO, m_nScenario);
    dx.ListIndex(IDC_HOPPING, m_nHoppingScheme);
    for (int packet = 0; packet < edr::kPacketTypes; ++packet) dx.Check(IDC_SELECTED[packet], m_abSelected[packet]);
    for (int f = 0; f < kMeasuredChannels; ++f) {
        dx.Text(IDC_TX_FREQUENCY[f], m_adwTxFrequency[f]);
        dx.Text(IDC_RX_FREQUENCY[f], m_adwRxFrequency[f]);
    }
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.Text(IDC_BURSTS, m_dwBursts);
    dx.Text(IDC_LOW_LIMIT, m_dLowLimit);
    dx.Text(IDC_HIGH_LIMIT, m_dHighLimit);
    dx.Check(IDC_MINIMUM_POWER, m_bMinimumPower);
    dx.Text(IDC_STEP_DELAY, m_nStepDelay);
    // Follows the exchange of the same edit, so that the range is applied to the number just read.
    dx.MinMax(IDC_STEP_DELAY, m_nStepDelay, 0, kLongestStepDelay);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.Check(IDC_MAX_LEVEL_CONTROL, m_bMaxLevelControl);
}

// The enabling follows the two lists as they stand; the number fields are
// read by OK alone, so a half-typed number shows no message here.
void HighrateLevelRatioDialog::OnPaint() {
    const bool singleFrequency = Controls().GetCurSel(IDC_HOPPING) != 0;
    const bool loopback = Controls().GetCurSel(IDC_SCENARIO) != 0;
    for (int f = 0; f < kMeasuredChannels; ++f) {
        // With Europe/USA all six edits are disabled; with a single frequency and TX test only the
        // three TX edits open. A disabled edit is still exchanged, so its channel stays in the
        // block.
        Controls().Enable(IDC_TX_FREQUENCY[f], singleFrequency);
        Controls().Enable(IDC_RX_FREQUENCY[f], singleFrequency && loopback);
    }
}

void HighrateLevelRatioDialog::OnSelChange(int id) {
    if (id == IDC_HOPPING || id == IDC_SCENARIO) Invalidate();
}
