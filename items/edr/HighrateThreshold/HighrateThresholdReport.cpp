// The EDR receiver sensitivity item's report: three header lines with the
// settings, the impaired transmitter's values, then the BER and PER lines of
// each measured channel pair. The BER and its limit show in units of 10^-6.
#include "items/br/DirtyTransmitter/DirtyTransmitterSettings.h"
#include "items/edr/HighrateThreshold/HighrateThreshold.h"
#include "items/edr/HighrateThreshold/HighrateThresholdResources.h"

using namespace highratethreshold;

namespace {

constexpr int kDirtyTxSection = 3;
constexpr int kFirstPairSection = 4;
// Comes to 4 + 3 - 1 = 6 for the three channel pairs, so sections run from 0 to 6. DisplayResult
// uses it both as the upper bound of its range check and as the sign that the report is done.
constexpr int kLastSection = kFirstPairSection + kPairs - 1;
constexpr double kMillion = 1000000.0;

}  // namespace

// Writes one pair's lines and stores the limit it shows in p.dCurrentLimit, which is why p is not
// const. The per-pair arrays are indexed without a check here; DisplayResult's range check keeps
// pair within 0 to 2.
void myTestItem::ShowPair(Param& p, const Meas& m, int pair) {
    SubModuleLink& link = *m_pLink;
    const bool earlyExit = p.abEarlyExit[pair] == 1;
    CString berTitle;
    CString perTitle;
    // With a hopping scheme both titles stay empty, as there is no fixed channel pair to name.
    if (p.nHoppingScheme == kSingleFrequency) {
        const CString format = String(earlyExit ? IDS_PAIR_TITLE_EARLY_EXIT : IDS_PAIR_TITLE);
        const int rx = static_cast<int>(p.adwRxFrequency[pair]);
        const int tx = static_cast<int>(p.adwTxFrequency[pair]);
        // Both title strings take RX, then TX, then a text, so the arguments must keep that order.
        // The BER unit stands in the title because its value is shown with an empty unit; PER
        // leaves the text empty, as its unit goes to ShowResult as "%".
        berTitle.Format(format, rx, tx, "* 1E-6");
        perTitle.Format(format, rx, tx, "");
    }
    // The limit of the pass that decided, in 10^-6 as shown.
    const std::optional<double> limit = earlyExit ? EarlyExitLimit2(p) : FullLimit2(p);
    // Without a limit dCurrentLimit keeps its former value, and the BER line is given that one.
    if (limit) p.dCurrentLimit = *limit;
    if (p.bBerSelected) {
        link.ShowTestName(m_hInstance, static_cast<int>(IDS_BER), berTitle, nullptr);
        // Only the measured rate is scaled, since the limit is in 10^-6 already: a rate of 0.00007
        // is shown as 70.
        link.ShowResult(false, p.dCurrentLimit, m.adBer[pair] * kMillion, "", m.abBerPassed[pair] != 0,
                        m.abBerExecuted[pair]);
    }
    if (p.bPerSelected) {
        link.ShowTestName(m_hInstance, static_cast<int>(IDS_PER), perTitle, nullptr);
        link.ShowResult(false, false, m.adPer[pair], "%", m.abPerPassed[pair] != 0, m.abPerExecuted[pair]);
    }
    if (p.bBerSelected || p.bPerSelected) link.ShowSingleLine();
}

// Writes the one section asked for and returns true just for section 6, even when a hopping scheme
// leaves that section empty. An index outside the range writes nothing and returns false.
bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    if (section < 0 || section > kLastSection) return false;

    // A value outside the lists shows as an empty text.
    auto chosen = [this](int32_t index, std::initializer_list<UINT> ids) {
        return index >= 0 && index < static_cast<int32_t>(ids.size()) ? String(ids.begin()[index]) : CString();
    };
    const CString onOff[2] = {String(IDS_OFF), String(IDS_ON)};
    CString text;
    switch (section) {
    case 0:
        // The c_str() pointers belong to temporaries that live until the end of this statement.
        // Stored in pointer variables first, they would dangle by the time Format reads them.
        text.Format(String(IDS_HEADER_SETTINGS),
                    chosen(p.nHoppingScheme, {IDS_HOPPING_EUROPE, IDS_HOPPING_FRANCE, IDS_HOPPING_SINGLE}).c_str(),
                    chosen(p.nPacketType, {IDS_PACKET[0], IDS_PACKET[1], IDS_PACKET[2], IDS_PACKET[3], IDS_PACKET[4],
                                           IDS_PACKET[5]})
                        .c_str(),
                    chosen(p.nPatternType, {IDS_STATIC_PRBS, IDS_DYNAMIC_PRBS}).c_str(),
                    onOff[p.bWhitening ? 1 : 0].c_str());
        link.ShowTestSetHeader(text, true);
        break;
    case 1:
        text.Format(String(IDS_HEADER_LEVEL), p.dTxLevel, static_cast<int>(p.dwPackets),
                    static_cast<int>(p.dwEarlyExitPackets), onOff[p.bLoopbackDelay ? 1 : 0].c_str(),
                    chosen(p.nDirtyTransmitter, {IDS_DIRTY_TX_MODE[0], IDS_DIRTY_TX_MODE[1], IDS_DIRTY_TX_MODE[2],
                                                 IDS_DIRTY_TX_MODE[3]})
                        .c_str());
        link.ShowTestSetHeader(text, true);
        break;
    case 2:
        text.Format(String(IDS_HEADER_TEST), chosen(p.nMeasurementMode, {IDS_MODE[0], IDS_MODE[1], IDS_MODE[2]}).c_str(),
                    static_cast<int>(p.dwNumberOfBits), static_cast<int>(p.dwEarlyExitBits));
        link.ShowTestSetHeader(text, true);
        break;
    case kDirtyTxSection: {
        // The library's first line (loopback and mode) is the item's section 1.
        const dirtytx::ReportTextIds ids{IDS_DRIFT,    IDS_DRIFT, 0, 0, IDS_TABLE_HEADER, IDS_TABLE_SET,
                                         0,            0,         IDS_SINGLE_HEADER,    IDS_SINGLE_VALUES};
        static const dirtytx::BasicRateGroup kNoBasicRate{};
        const std::vector<CString> lines =
            dirtytx::ReportLines(m_hInstance, ids, "", "", p.nDirtyTransmitter, true, kNoBasicRate, p.edr);
        for (size_t i = 1; i < lines.size(); ++i) link.ShowTestSetHeader(lines[i], true);
        break;
    }
    default: {
        const int pair = section - kFirstPairSection;
        // Sections 5 and 6 stand for pairs 1 and 2, which are measured with the single frequency
        // only, so a hopping scheme writes nothing for them.
        if (pair == 0 || p.nHoppingScheme == kSingleFrequency) ShowPair(p, m, pair);
        break;
    }
    }
    return section == kLastSection;
}
