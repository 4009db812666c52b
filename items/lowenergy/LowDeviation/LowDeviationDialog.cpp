/*
 * Carries the item's settings between the stored parameter block and the controls of the
 * configuration dialog. From copies the block into the members, DoDataExchange ties the members to
 * the controls, and To writes the members back. The block therefore keeps its old values until To
 * runs.
 */
#include "items/lowenergy/LowDeviation/LowDeviationDialog.h"

#include "items/lowenergy/LowDeviation/LowDeviationResources.h"
#include "kitbase/ItemFrame.h"

using namespace lowdeviation;

namespace {
// The position is the channel index: entry 0 goes with m_adwTxFrequency[0], so a new order here
// would swap channels.
constexpr int kChannelEdits[lowenergy::kChannels] = {IDC_CHANNEL_1, IDC_CHANNEL_2, IDC_CHANNEL_3};
}  // namespace

LowDeviationDialog::LowDeviationDialog(HINSTANCE module) : LowEnergyDialog(module, IDD_CONFIGURATION, IDC_SKIP_TEST) {}

void LowDeviationDialog::From(const LowDeviationParam& p) {
    for (int c = 0; c < lowenergy::kChannels; ++c) m_adwTxFrequency[c] = p.adwTxFrequency[c];
    m_dwPayloadLength = p.dwPayloadLength;
    m_dwBursts = p.dwBursts;
    m_dLimitF1Low = p.dLimitF1Low;
    m_dLimitF1Upp = p.dLimitF1Upp;
    m_dLimitF2 = p.dLimitF2;
    m_dThreshold = p.dThreshold;
    m_dDeltaLimit = p.dDeltaLimit;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    // A stored flag byte may hold any non-zero value; 255, for example, becomes 1 here.
    m_bTcName = p.bTcName ? 1 : 0;
    m_bSkipTest = p.bSkipTest ? 1 : 0;
}

// The reserved bytes are not written, so they keep what p held before.
void LowDeviationDialog::To(LowDeviationParam& p) const {
    for (int c = 0; c < lowenergy::kChannels; ++c) p.adwTxFrequency[c] = m_adwTxFrequency[c];
    p.dwPayloadLength = m_dwPayloadLength;
    p.dwBursts = m_dwBursts;
    p.dLimitF1Low = m_dLimitF1Low;
    p.dLimitF1Upp = m_dLimitF1Upp;
    p.dLimitF2 = m_dLimitF2;
    p.dThreshold = m_dThreshold;
    p.dDeltaLimit = m_dDeltaLimit;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    p.bTcName = m_bTcName ? 1 : 0;
    p.bSkipTest = m_bSkipTest ? 1 : 0;
}

// A new setting needs a line here as well as in From and To.
void LowDeviationDialog::DoDataExchange(platform::DataExchange& dx) {
    ExchangeChannels(dx, kChannelEdits, m_adwTxFrequency, lowenergy::kChannels);
    ExchangePayloadLength(dx, IDC_PAYLOAD_LENGTH, m_dwPayloadLength);
    dx.Text(IDC_BURSTS, m_dwBursts);
    dx.Text(IDC_F1_LOW, m_dLimitF1Low);
    dx.Text(IDC_F1_UPP, m_dLimitF1Upp);
    dx.Text(IDC_LIMIT_F2, m_dLimitF2);
    dx.Text(IDC_THRESHOLD, m_dThreshold);
    dx.Text(IDC_DELTA_LIMIT, m_dDeltaLimit);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.Check(IDC_TC_NAME, m_bTcName);
    dx.Check(IDC_SKIP_TEST, m_bSkipTest);
}
