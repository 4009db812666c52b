/*
 * Carries the item's settings between the parameter block and the dialog's controls by way of
 * member copies. From loads the members from the block, DoDataExchange ties them to the controls,
 * and To writes them back. Edits therefore reach the block only through To, which leaves the
 * reserved bytes untouched.
 */
#include "items/lowenergy/LowOutputLevel/LowOutputLevelDialog.h"

#include "items/lowenergy/LowOutputLevel/LowOutputLevelResources.h"
#include "kitbase/ItemFrame.h"

using namespace lowoutputlevel;

namespace {
// Entry c is the edit field of adwChannel[c], so the order here must follow the block's channel
// order.
constexpr int kChannelEdits[kLeChannels] = {IDC_CHANNEL_1, IDC_CHANNEL_2, IDC_CHANNEL_3};
}  // namespace

LowOutputLevelDialog::LowOutputLevelDialog(HINSTANCE module)
    : LowEnergyDialog(module, IDD_CONFIGURATION, IDC_SKIP_TEST) {}

void LowOutputLevelDialog::From(const LowOutputLevelParam& p) {
    for (int c = 0; c < kLeChannels; ++c) m_adwChannel[c] = p.adwChannel[c];
    m_dwPayloadLength = p.dwPayloadLength;
    m_dwBursts = p.dwBursts;
    m_dLimitLow = p.dLimitLow;
    m_dLimitUpp = p.dLimitUpp;
    m_dLimitDiffUpp = p.dLimitDiffUpp;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    // A stored flag may be any non-zero byte; 0xFF, for example, becomes 1 for the check box.
    m_bTcName = p.bTcName ? 1 : 0;
    m_bSkipTest = p.bSkipTest ? 1 : 0;
}

void LowOutputLevelDialog::To(LowOutputLevelParam& p) const {
    for (int c = 0; c < kLeChannels; ++c) p.adwChannel[c] = m_adwChannel[c];
    p.dwPayloadLength = m_dwPayloadLength;
    p.dwBursts = m_dwBursts;
    p.dLimitLow = m_dLimitLow;
    p.dLimitUpp = m_dLimitUpp;
    p.dLimitDiffUpp = m_dLimitDiffUpp;
    // The field's size goes along because the edited text can be longer than its 40 bytes.
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    p.bTcName = m_bTcName ? 1 : 0;
    p.bSkipTest = m_bSkipTest ? 1 : 0;
}

void LowOutputLevelDialog::DoDataExchange(platform::DataExchange& dx) {
    // The control ids and the values are paired by index, so both arrays need kLeChannels entries.
    ExchangeChannels(dx, kChannelEdits, m_adwChannel, kLeChannels);
    ExchangePayloadLength(dx, IDC_PAYLOAD_LENGTH, m_dwPayloadLength);
    dx.Text(IDC_BURSTS, m_dwBursts);
    dx.Text(IDC_LIMIT_LOW, m_dLimitLow);
    dx.Text(IDC_LIMIT_UPP, m_dLimitUpp);
    dx.Text(IDC_LIMIT_DIFF_UPP, m_dLimitDiffUpp);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.Check(IDC_TC_NAME, m_bTcName);
    dx.Check(IDC_SKIP_TEST, m_bSkipTest);
}
