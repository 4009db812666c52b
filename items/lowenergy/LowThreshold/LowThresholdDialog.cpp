/*
 * Moves one LowThresholdParam through the configuration dialog and back. From loads a block into
 * the members, DoDataExchange passes them to and from the controls, and To writes them into a
 * block again. The level and the single values live in m_dLevel and m_single, which come from the
 * base ReceiverDialog, so both classes work on the same members. A new parameter needs its line in
 * all three methods.
 */
#include "items/lowenergy/LowThreshold/LowThresholdDialog.h"

#include "items/lowenergy/LowThreshold/LowThresholdResources.h"
#include "kitbase/ItemFrame.h"

using namespace lowthreshold;

namespace {
// Index c here is index c of adwChannel, so the order of the ids decides which field of the block
// each edit fills.
constexpr int kChannelEdits[kLeRxChannels] = {IDC_CHANNEL_1, IDC_CHANNEL_2, IDC_CHANNEL_3};
constexpr int kHighestChannel = 39;
constexpr int kLongestPayload = 255;

// The ids are matched by position only: two of them swapped would still compile but address the
// wrong control or text.
constexpr lowenergy::ReceiverDialogIds kIds = {
    IDD_CONFIGURATION, IDD_SINGLE_VALUES, IDC_SKIP_TEST,   IDC_TX_LEVEL,         IDC_ATTENUATION_HINT,
    IDC_DIRTY_TRANS,   IDC_SINGLE_VALUES, IDS_LEVEL_BELOW, IDS_ATTENUATION_HINT,
};
}  // namespace

LowThresholdDialog::LowThresholdDialog(HINSTANCE module) : ReceiverDialog(module, kIds) {}

void LowThresholdDialog::From(const LowThresholdParam& p) {
    for (int c = 0; c < kLeRxChannels; ++c) m_adwChannel[c] = p.adwChannel[c];
    m_nPayloadPattern = p.nPayloadPattern;
    m_dwPayloadLength = p.dwPayloadLength;
    m_dLevel = p.dTxLevel;
    m_dwBursts = p.dwBursts;
    m_dLimitPer = p.dLimitPer;
    m_nDirtyTrans = p.nDirtyTrans;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    // The block holds a raw byte; any nonzero value becomes 1 for the check box.
    m_bTcName = p.bTcName ? 1 : 0;
    m_bSkipTest = p.bSkipTest ? 1 : 0;
    m_single.From(lowenergy::SinglesOf(p));
}

void LowThresholdDialog::To(LowThresholdParam& p) const {
    for (int c = 0; c < kLeRxChannels; ++c) p.adwChannel[c] = m_adwChannel[c];
    p.nPayloadPattern = m_nPayloadPattern;
    p.dwPayloadLength = m_dwPayloadLength;
    p.dTxLevel = m_dLevel;
    p.dwBursts = m_dwBursts;
    p.dLimitPer = m_dLimitPer;
    p.nDirtyTrans = m_nDirtyTrans;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    p.bTcName = m_bTcName ? 1 : 0;
    p.bSkipTest = m_bSkipTest ? 1 : 0;
    m_single.To(p.nDtDriftSingle, p.dDtSymbolErrorSingle, p.dDtModulationIndexSingle, p.dDtFrequencyOffsetSingle);
}

void LowThresholdDialog::DoDataExchange(platform::DataExchange& dx) {
    for (int c = 0; c < kLeRxChannels; ++c) {
        dx.Text(kChannelEdits[c], m_adwChannel[c]);
        // The cast keeps huge entries out: 4294967295 becomes -1 and falls below the lower bound
        // 0.
        dx.MinMax(kChannelEdits[c], static_cast<int>(m_adwChannel[c]), 0, kHighestChannel);
    }
    dx.ListIndex(IDC_PAYLOAD_PATTERN, m_nPayloadPattern);
    dx.Text(IDC_PAYLOAD_LENGTH, m_dwPayloadLength);
    dx.MinMax(IDC_PAYLOAD_LENGTH, static_cast<int>(m_dwPayloadLength), 1, kLongestPayload);
    dx.Text(IDC_TX_LEVEL, m_dLevel);
    dx.MinMax(IDC_TX_LEVEL, m_dLevel, lowenergy::kLowestDialogLevel, 0.0);
    dx.Text(IDC_BURSTS, m_dwBursts);
    dx.Text(IDC_LIMIT_PER, m_dLimitPer);
    dx.ListIndex(IDC_DIRTY_TRANS, m_nDirtyTrans);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.Check(IDC_TC_NAME, m_bTcName);
    dx.Check(IDC_SKIP_TEST, m_bSkipTest);
}
