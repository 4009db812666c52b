// The low-energy receiver sensitivity item's report: level, packets,
// payload, length and dirty transmitter as the header, then one section per
// channel with its correct packets and its PER.
#include "items/lowenergy/LowThreshold/LowThreshold.h"
#include "items/lowenergy/LowThreshold/LowThresholdResources.h"

using namespace lowthreshold;

namespace {

// Section 0 is the header and sections 1 to 3 are the channels, so the last section number equals
// the channel count.
constexpr int kLastSection = kLeRxChannels;

// The texts go in by mode, 0 off, 1 table, 2 single values. The id numbers run differently (table
// 6, single 5), so don't sort them.
UINT DirtyTransmitterText(int32_t mode) {
    return lowenergy::DirtyTransmitterTextId(mode, IDS_DIRTY_OFF, IDS_DIRTY_TABLE, IDS_DIRTY_SINGLE);
}

}  // namespace

// Draws through m_pLink, so UseLink has to come first, as in DisplayResult. The correct packets
// have no limit of their own and pass false in both limit places; the PER passes false for the
// lower one and dLimitPer for the upper.
void myTestItem::ShowChannelSection(const Param& p, const Meas& m, int c) {
    SubModuleLink& link = *m_pLink;
    CString line;
    line.Format(String(IDS_CHANNEL_HEADER), static_cast<int>(p.adwChannel[c]));
    link.ShowTestSetHeader(line, true);
    link.ShowSingleLine();
    link.ShowTestName(m_hInstance, IDS_CORRECT_PACKETS, "", nullptr);
    link.ShowResult(false, false, m.adCorrectPackets[c], "", m.abCorrectPacketsPassed[c],
                    m.abCorrectPacketsExecuted[c]);
    link.ShowTestName(m_hInstance, IDS_PER, "", nullptr);
    link.ShowResult(false, p.dLimitPer, m.adPer[c], "%", m.abPerPassed[c], m.abPerExecuted[c]);
    link.ShowSingleLine();
}

// For the channel sections the result tells whether this was the last one: sections 1 and 2 give
// false, section 3 draws channel index 2 and gives true. A number outside 0 to 3 draws nothing.
bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    if (section == 0) {
        CString header;
        // The arguments must keep the order and types of the conversions in IDS_HEADER, in both
        // languages.
        header.Format(String(IDS_HEADER), p.dTxLevel, static_cast<int>(p.dwBursts),
                      lowenergy::GeneratorPatternText(p.nPayloadPattern), static_cast<int>(p.dwPayloadLength),
                      String(DirtyTransmitterText(p.nDirtyTrans)).c_str());
        return ShowHeaderSection(p.bSkipTest != 0, p.bTcName != 0, header);
    }
    if (section < 0 || section > kLastSection) return false;
    ShowChannelSection(p, m, section - 1);
    return section == kLastSection;
}
