/*
 * Carries the item's settings between its stored parameter block and the controls, and checks
 * channel, payload length and level against their ranges. From copies the block into the members,
 * DoDataExchange ties the members to the controls, and To copies them into a block again. From
 * therefore has to run before the dialog is shown, and To after the controls have been exchanged.
 * Apart from that, OnSelChange and OnPaint work together to keep the packet count field usable
 * only while the number of packets is fixed.
 */
#include "items/lowenergy/LowSoundness/LowSoundnessDialog.h"

#include "items/lowenergy/LeCommon/ReceiverFrame.h"
#include "items/lowenergy/LowSoundness/LowSoundnessResources.h"
#include "kitbase/ItemFrame.h"

using namespace lowsoundness;

namespace {
// Channels are numbered from 0, so 39 is the last of 40.
constexpr int kHighestChannel = 39;
constexpr int kLongestPayload = 255;
constexpr double kHighestLevel = 0.0;
}  // namespace

LowSoundnessDialog::LowSoundnessDialog(HINSTANCE module)
    : LowEnergyDialog(module, IDD_CONFIGURATION, IDC_SKIP_TEST) {}

void LowSoundnessDialog::From(const LowSoundnessParam& p) {
    m_dwChannel = p.dwChannel;
    m_nPayloadPattern = p.nPayloadPattern;
    m_dwPayloadLength = p.dwPayloadLength;
    m_dTxLevel = p.dTxLevel;
    m_nBurstType = p.nBurstType;
    m_dwBursts = p.dwBursts;
    m_dLimitPerLow = p.dLimitPerLow;
    m_dLimitPerUpp = p.dLimitPerUpp;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    // The stored byte may hold any non-zero value for true; the check box member gets just 0 or 1,
    // so a stored 2 becomes 1.
    m_bTcName = p.bTcName ? 1 : 0;
    m_bSkipTest = p.bSkipTest ? 1 : 0;
}

// Writes each setting of the block but leaves its reserved bytes as they were.
void LowSoundnessDialog::To(LowSoundnessParam& p) const {
    p.dwChannel = m_dwChannel;
    p.nPayloadPattern = m_nPayloadPattern;
    p.dwPayloadLength = m_dwPayloadLength;
    p.dTxLevel = m_dTxLevel;
    p.nBurstType = m_nBurstType;
    p.dwBursts = m_dwBursts;
    p.dLimitPerLow = m_dLimitPerLow;
    p.dLimitPerUpp = m_dLimitPerUpp;
    // The edited text can have any length while the field has 40 bytes, so the field's size goes
    // along with it.
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    p.bTcName = m_bTcName ? 1 : 0;
    p.bSkipTest = m_bSkipTest ? 1 : 0;
}

// A random number of packets is drawn for every run: the field of a fixed
// one then has nothing to say.
void LowSoundnessDialog::OnPaint() {
    LowEnergyDialog::OnPaint();
    // The choice is read from the list itself, since m_nBurstType still holds the old value until
    // the next data exchange.
    const int type = Controls().GetCurSel(IDC_BURST_TYPE);
    // An index that is neither of the two leaves the field as it is.
    if (type == kFixedBursts) Controls().Enable(IDC_BURSTS, true);
    else if (type == kRandomBursts) Controls().Enable(IDC_BURSTS, false);
}

void LowSoundnessDialog::OnSelChange(int id) {
    // The repaint is what brings OnPaint to switch the packet count field; without it the field
    // would keep its old state after a new choice.
    if (id == IDC_BURST_TYPE) Invalidate();
    LowEnergyDialog::OnSelChange(id);
}

// Each range check comes straight after the transfer of its own field, so that it tests the value
// just read and belongs to that control.
void LowSoundnessDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_CHANNEL, m_dwChannel);
    dx.MinMax(IDC_CHANNEL, static_cast<int>(m_dwChannel), 0, kHighestChannel);
    dx.ListIndex(IDC_PAYLOAD_PATTERN, m_nPayloadPattern);
    dx.Text(IDC_PAYLOAD_LENGTH, m_dwPayloadLength);
    dx.MinMax(IDC_PAYLOAD_LENGTH, static_cast<int>(m_dwPayloadLength), 1, kLongestPayload);
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.MinMax(IDC_TX_LEVEL, m_dTxLevel, lowenergy::kLowestGeneratorLevel, kHighestLevel);
    // The list index is stored as the burst type, so the list's order must stay fixed = 0, random
    // = 1.
    dx.ListIndex(IDC_BURST_TYPE, m_nBurstType);
    dx.Text(IDC_BURSTS, m_dwBursts);
    dx.Text(IDC_LIMIT_PER_LOW, m_dLimitPerLow);
    dx.Text(IDC_LIMIT_PER_UPP, m_dLimitPerUpp);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.Check(IDC_TC_NAME, m_bTcName);
    dx.Check(IDC_SKIP_TEST, m_bSkipTest);
}
