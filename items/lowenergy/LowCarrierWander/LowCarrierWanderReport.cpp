// The low-energy frequency offset and drift item's report: bursts, payload
// and length as the header, then one section per channel with its five
// results.
#include "items/lowenergy/LowCarrierWander/LowCarrierWander.h"
#include "items/lowenergy/LowCarrierWander/LowCarrierWanderResources.h"

using namespace lowcarrierwander;

// Writes one channel's section by taking entry c from each of the five results, since the block is
// grouped by result and not by channel.
void myTestItem::ShowChannelSection(const Param& p, const Meas& m, int c) {
    SubModuleLink& link = *m_pLink;
    CString line;
    line.Format(String(IDS_CHANNEL_HEADER), static_cast<int>(p.adwTxFrequency[c]));
    link.ShowTestSetHeader(line, true);
    link.ShowSingleLine();
    for (int r = 0; r < RESULT_COUNT; ++r) {
        const lowenergy::ChannelResults& result = m.aResult[r];
        // The row strings must have consecutive ids in block order: the drift rate, r = 3, takes
        // 43 + 3 = 46.
        link.ShowTestName(m_hInstance, IDS_FIRST_RESULT + static_cast<UINT>(r), "", nullptr);
        link.ShowResult(p.aLimit[r].dLow, p.aLimit[r].dUpp, result.adValue[c], "kHz", result.abPassed[c],
                        result.abExecuted[c]);
    }
    link.ShowSingleLine();
}

// Section 0 is the header and sections 1 to 3 are channels 0 to 2. Of the channel sections only
// the last returns true; a number beyond it shows nothing and returns false.
bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    if (section == 0) {
        CString header;
        header.Format(String(IDS_HEADER), static_cast<int>(p.dwBursts), static_cast<int>(p.dwPayloadLength));
        return ShowHeaderSection(p.bSkipTest != 0, p.bTcName != 0, header);
    }
    if (section > lowenergy::kChannels) return false;
    ShowChannelSection(p, m, section - 1);
    return section == lowenergy::kChannels;
}
