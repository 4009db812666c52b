/*
 * Carries the item's settings between the stored parameter block and the configuration dialog.
 * From copies a block into the members, DoDataExchange ties the members to the controls, and To
 * writes them into a block again, so the members are the working copy in between. Limits are
 * handled by result index throughout, which keeps edits, members and block entries in step.
 */
#include "items/lowenergy/LowCarrierWander/LowCarrierWanderDialog.h"

#include "items/lowenergy/LowCarrierWander/LowCarrierWanderResources.h"
#include "kitbase/ItemFrame.h"

using namespace lowcarrierwander;

namespace {
constexpr int kChannelEdits[lowenergy::kChannels] = {IDC_CHANNEL_1, IDC_CHANNEL_2, IDC_CHANNEL_3};
// The lower and upper limit edits of each result, in block order.
constexpr int kLowEdits[RESULT_COUNT] = {IDC_ACCURACY_LOW, IDC_OFFSET_LOW, IDC_DRIFT_LOW, IDC_DRIFT_RATE_LOW,
                                         IDC_INITIAL_DRIFT_LOW};
// The ids are not consecutive, so they cannot be computed from the result index; each position
// must name the same result as in kLowEdits.
constexpr int kUppEdits[RESULT_COUNT] = {IDC_ACCURACY_UPP, IDC_OFFSET_UPP, IDC_DRIFT_UPP, IDC_DRIFT_RATE_UPP,
                                         IDC_INITIAL_DRIFT_UPP};
}  // namespace

LowCarrierWanderDialog::LowCarrierWanderDialog(HINSTANCE module)
    : LowEnergyDialog(module, IDD_CONFIGURATION, IDC_SKIP_TEST) {}

void LowCarrierWanderDialog::From(const LowCarrierWanderParam& p) {
    for (int c = 0; c < lowenergy::kChannels; ++c) m_adwTxFrequency[c] = p.adwTxFrequency[c];
    m_dwPayloadLength = p.dwPayloadLength;
    m_dwBursts = p.dwBursts;
    for (int r = 0; r < RESULT_COUNT; ++r) {
        m_adLimitLow[r] = p.aLimit[r].dLow;
        m_adLimitUpp[r] = p.aLimit[r].dUpp;
    }
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    // Any nonzero byte counts as ticked, so a stored 2 is shown as a tick and written back as 1.
    m_bTcName = p.bTcName ? 1 : 0;
    m_bSkipTest = p.bSkipTest ? 1 : 0;
}

// Sets the named fields only; the reserved bytes keep what the block already held.
void LowCarrierWanderDialog::To(LowCarrierWanderParam& p) const {
    for (int c = 0; c < lowenergy::kChannels; ++c) p.adwTxFrequency[c] = m_adwTxFrequency[c];
    p.dwPayloadLength = m_dwPayloadLength;
    p.dwBursts = m_dwBursts;
    for (int r = 0; r < RESULT_COUNT; ++r) p.aLimit[r] = {m_adLimitLow[r], m_adLimitUpp[r]};
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    p.bTcName = m_bTcName ? 1 : 0;
    p.bSkipTest = m_bSkipTest ? 1 : 0;
}

void LowCarrierWanderDialog::DoDataExchange(platform::DataExchange& dx) {
    ExchangeChannels(dx, kChannelEdits, m_adwTxFrequency, lowenergy::kChannels);
    ExchangePayloadLength(dx, IDC_PAYLOAD_LENGTH, m_dwPayloadLength);
    dx.Text(IDC_BURSTS, m_dwBursts);
    for (int r = 0; r < RESULT_COUNT; ++r) {
        dx.Text(kLowEdits[r], m_adLimitLow[r]);
        dx.Text(kUppEdits[r], m_adLimitUpp[r]);
    }
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.Check(IDC_TC_NAME, m_bTcName);
    dx.Check(IDC_SKIP_TEST, m_bSkipTest);
}
