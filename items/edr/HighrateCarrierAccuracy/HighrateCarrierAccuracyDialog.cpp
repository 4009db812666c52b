/*
 * Carries a parameter block through the configuration dialog and back. From copies the block into
 * the members, DoDataExchange ties each member to its control, and To writes the members into a
 * block again. The members hold packet lengths by packet index while the block keeps them by
 * kLengthSlot, so the two copies translate in opposite directions. Which edits are enabled is
 * worked out in OnPaint from the live controls; the two handlers at the end only ask for a repaint
 * when one of those controls changes.
 */
#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracyDialog.h"

#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracyResources.h"
#include "kitbase/ItemFrame.h"

using namespace carrieraccuracy;

HighrateCarrierAccuracyDialog::HighrateCarrierAccuracyDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

void HighrateCarrierAccuracyDialog::From(const HighrateCarrierAccuracyParam& p) {
    m_nScenario = p.nScenario;
    m_nHoppingScheme = p.nHoppingScheme;
    for (int packet = 0; packet < edr::kPacketTypes; ++packet) {
        // Any nonzero byte of a stored block becomes 1, the state the check box works with.
        m_abSelected[packet] = p.abSelected[packet] ? 1 : 0;
        // The slot table reorders: packet 2 (2-DH5) reads adwLength[5] and packet 3 (3-DH1) reads
        // adwLength[2].
        m_adwLength[packet] = p.adwLength[kLengthSlot[packet]];
    }
    for (int f = 0; f < kMeasuredChannels; ++f) {
        m_adwTxFrequency[f] = p.adwTxFrequency[f];
        m_adwRxFrequency[f] = p.adwRxFrequency[f];
    }
    m_dTxLevel = p.dTxLevel;
    m_dwBursts = p.dwBursts;
    m_dOmegaILow = p.dOmegaILow;
    m_dOmegaIHigh = p.dOmegaIHigh;
    m_dOmegaIOLow = p.dOmegaIOLow;
    m_dOmegaIOHigh = p.dOmegaIOHigh;
    m_dOmegaOLow = p.dOmegaOLow;
    m_dOmegaOHigh = p.dOmegaOHigh;
    m_dqpsk = p.dqpsk;
    m_eightDpsk = p.eightDpsk;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// The reserved bytes are not written, so they keep what the caller's block held.
void HighrateCarrierAccuracyDialog::To(HighrateCarrierAccuracyParam& p) const {
    p.nScenario = m_nScenario;
    p.nHoppingScheme = m_nHoppingScheme;
    for (int packet = 0; packet < edr::kPacketTypes; ++packet) {
        p.abSelected[packet] = m_abSelected[packet] ? 1 : 0;
        // Must use the same slot table as From; a plain index here would store the 2-DH5 length in
        // the 3-DH1 slot.
        p.adwLength[kLengthSlot[packet]] = m_adwLength[packet];
    }
    for (int f = 0; f < kMeasuredChannels; ++f) {
        p.adwTxFrequency[f] = m_adwTxFrequency[f];
        p.adwRxFrequency[f] = m_adwRxFrequency[f];
    }
    p.dTxLevel = m_dTxLevel;
    p.dwBursts = m_dwBursts;
    p.dOmegaILow = m_dOmegaILow;
    p.dOmegaIHigh = m_dOmegaIHigh;
    p.dOmegaIOLow = m_dOmegaIOLow;
    p.dOmegaIOHigh = m_dOmegaIOHigh;
    p.dOmegaOLow = m_dOmegaOLow;
    p.dOmegaOHigh = m_dOmegaOHigh;
    p.dqpsk = m_dqpsk;
    p.eightDpsk = m_eightDpsk;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
}

void HighrateCarrierAccuracyDialog::DoDataExchange(platform::DataExchange& dx) {
    // The list position itself is the stored value, 0 TX test and 1 loopback, so the order of the
    // list's entries is part of the block format. The same holds for the hopping scheme below.
    dx.ListIndex(IDC_SCENARIO, m_nScenario);
    dx.ListIndex(IDC_HOPPING, m_nHoppingScheme);
    for (int packet = 0; packet < edr::kPacketTypes; ++packet) {
        dx.Check(IDC_SELECTED[packet], m_abSelected[packet]);
        dx.Text(IDC_LENGTH[packet], m_adwLength[packet]);
    }
    for (int f = 0; f < kMeasuredChannels; ++f) {
        dx.Text(IDC_TX_FREQUENCY[f], m_adwTxFrequency[f]);
        dx.Text(IDC_RX_FREQUENCY[f], m_adwRxFrequency[f]);
    }
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.Text(IDC_BURSTS, m_dwBursts);
    dx.Text(IDC_OMEGA_I_LOW, m_dOmegaILow);
    dx.Text(IDC_OMEGA_I_HIGH, m_dOmegaIHigh);
    dx.Text(IDC_OMEGA_IO_LOW, m_dOmegaIOLow);
    dx.Text(IDC_OMEGA_IO_HIGH, m_dOmegaIOHigh);
    dx.Text(IDC_OMEGA_O_LOW, m_dOmegaOLow);
    dx.Text(IDC_OMEGA_O_HIGH, m_dOmegaOHigh);
    dx.Text(IDC_DQPSK_RMS, m_dqpsk.dRms);
    dx.Text(IDC_DQPSK_PEAK, m_dqpsk.dPeak);
    dx.Text(IDC_DQPSK_99_DEVM, m_dqpsk.d99Devm);
    dx.Text(IDC_DQPSK_99_THRESHOLD, m_dqpsk.d99Threshold);
    dx.Text(IDC_8DPSK_RMS, m_eightDpsk.dRms);
    dx.Text(IDC_8DPSK_PEAK, m_eightDpsk.dPeak);
    dx.Text(IDC_8DPSK_99_DEVM, m_eightDpsk.d99Devm);
    dx.Text(IDC_8DPSK_99_THRESHOLD, m_eightDpsk.d99Threshold);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
}

// The enabling follows the lists and check boxes as they stand; the number
// fields are read by OK alone, so a half-typed number shows no message here.
void HighrateCarrierAccuracyDialog::OnPaint() {
    const bool singleFrequency = Controls().GetCurSel(IDC_HOPPING) != 0;
    const bool loopback = Controls().GetCurSel(IDC_SCENARIO) != 0;
    for (int f = 0; f < kMeasuredChannels; ++f) {
        Controls().Enable(IDC_TX_FREQUENCY[f], singleFrequency);
        // A receive channel needs both conditions: with the single frequency and TX test the three
        // TX edits are open and the three RX edits stay grey.
        Controls().Enable(IDC_RX_FREQUENCY[f], singleFrequency && loopback);
    }
    for (int packet = 0; packet < edr::kPacketTypes; ++packet)
        Controls().Enable(IDC_LENGTH[packet], Controls().GetCheck(IDC_SELECTED[packet]) != 0);
}

// A check box only requests the repaint that updates its length edit; every id, the boxes'
// included, still goes on to the base class.
void HighrateCarrierAccuracyDialog::OnCommand(int id) {
    for (int box : IDC_SELECTED)
        if (id == box) Invalidate();
    Dialog::OnCommand(id);
}

void HighrateCarrierAccuracyDialog::OnSelChange(int id) {
    if (id == IDC_HOPPING || id == IDC_SCENARIO) Invalidate();
}
