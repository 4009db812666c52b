// The low-energy output power item's report: bursts, payload and length as
// the header, then one section per channel with the average power and the
// difference of peak and average power.
#include "items/lowenergy/LowOutputLevel/LowOutputLevel.h"
#include "items/lowenergy/LowOutputLevel/LowOutputLevelResources.h"

using namespace lowoutputlevel;

namespace {
// Section 0 is the header, so channel index c is shown as section c + 1 and the last section
// number equals the channel count: with three channels, sections 1 to 3.
constexpr int kLastSection = kLeChannels;
}  // namespace

// Takes the link from m_pLink and not as an argument, so it may run only after UseLink, which
// DisplayResult calls first.
void myTestItem::ShowChannelSection(const Param& p, const Meas& m, int c) {
    SubModuleLink& link = *m_pLink;
    CString line;
    line.Format(String(IDS_CHANNEL_HEADER), static_cast<int>(p.adwChannel[c]));
    link.ShowTestSetHeader(line, true);
    link.ShowSingleLine();
    link.ShowTestName(m_hInstance, IDS_AVERAGE_POWER, "", nullptr);
    link.ShowResult(p.dLimitLow, p.dLimitUpp, m.adPowerAverage[c], "dBm", m.abPowerAveragePassed[c],
                    m.abPowerAverageExecuted[c]);
    link.ShowTestName(m_hInstance, IDS_DIFFERENCE, "", nullptr);
    // The difference has no lower limit: false stands in the place where the average power above
    // passes dLimitLow.
    link.ShowResult(false, p.dLimitDiffUpp, m.adPowerDifference[c], "dB", m.abPowerDifferencePassed[c],
                    m.abPowerDifferenceExecuted[c]);
    link.ShowSingleLine();
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    if (section == 0) {
        CString header;
        // The arguments must follow the placeholders of IDS_HEADER in number, order and type, in
        // both languages.
        header.Format(String(IDS_HEADER), static_cast<int>(p.dwBursts),
                      lowenergy::PayloadPatternName(lowenergy::PATTERN_PRBS9), static_cast<int>(p.dwPayloadLength));
        return ShowHeaderSection(p.bSkipTest != 0, p.bTcName != 0, header);
    }
    if (section > kLastSection) return false;
    ShowChannelSection(p, m, section - 1);
    // Sections 1 and 2 return false although they have shown their channel; section 3 returns
    // true.
    return section == kLastSection;
}
