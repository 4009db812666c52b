// The EDR test set's report lines: the settings as three header lines;
// with the scan, either a summary of the curve extremes or the value of
// every scanned channel; without it, the one channel's results with their
// limits and verdicts.
#include "items/combined/Highrate/Highrate.h"
#include "items/combined/Highrate/HighrateResources.h"
#include "items/combined/Highrate/HighrateScan.h"
#include "items/combined/Highrate/HighrateTexts.h"

using namespace highrate;

namespace {

// Nine quantities, three statistics and two halves make 54 detail sections, numbered 6 to 59. Both
// constants have to follow if a quantity or an earlier section is added.
constexpr int kLastSection = 59;
constexpr int kFirstDetailSection = 6;
using combined::kNoVerdict;

// The quantities of the summary sections 1 to 3 and of the single-channel
// sections 4 and 5.
struct SectionQuantities {
    const Quantity* first;
    int count;
};
constexpr Quantity kSummaryPower[] = {RelativePower, DpskPower, GfskPower, GuardTime};
constexpr Quantity kSummaryFrequency[] = {CfsOmegaI, CfsOmegaIO, CfsOmegaO};
constexpr Quantity kSummaryDevm[] = {DevmRms, DevmPeak};
// The counts are written by hand and must match the lengths of the arrays they stand beside, since
// the loops over a section rely on them alone.
constexpr SectionQuantities kSummarySections[] = {{kSummaryPower, 4}, {kSummaryFrequency, 3}, {kSummaryDevm, 2}};
constexpr Quantity kSinglePower[] = {RelativePower, GfskPower, DpskPower, GuardTime};
constexpr Quantity kSingleModulation[] = {CfsOmegaI, CfsOmegaIO, CfsOmegaO, DevmRms, DevmPeak};
constexpr SectionQuantities kSingleSections[] = {{kSinglePower, 4}, {kSingleModulation, 5}};

}  // namespace

void myTestItem::ShowHeader(const Param& p) {
    SubModuleLink& link = *m_pLink;
    const bool scan = p.bChannelScan != 0;
    const CString hopping = HoppingText(p.nHoppingScheme);
    const CString packet = TextOf(PacketTextId(p.nPacketType));
    // The measure mode matters only for a single measurement, so a scan shows dashes in its place.
    const CString mode = scan ? CString("---") : MeasureModeText(p.nMeasureMode);
    const int tx = static_cast<int>(p.dwTxFrequency);
    const int rx = static_cast<int>(p.dwRxFrequency);

    CString line;
    // Each format string must take exactly the arguments passed with it. The transmit frequency is
    // left out during a scan, in line with ChannelsUsable, which does not look at it then;
    // loopback still shows the receive frequency.
    if (p.nHoppingScheme == kSingleFrequencyHopping && p.nTestModeType == kTxTest) {
        if (scan) line.Format(String(IDS_HEADER_PACKET), hopping.c_str(), packet.c_str());
        else line.Format(String(IDS_HEADER_TX), hopping.c_str(), packet.c_str(), tx);
    } else if (p.nHoppingScheme == kSingleFrequencyHopping) {
        if (scan) line.Format(String(IDS_HEADER_RX), hopping.c_str(), packet.c_str(), rx);
        else line.Format(String(IDS_HEADER_TX_RX), hopping.c_str(), packet.c_str(), tx, rx);
    } else {
        line.Format(String(IDS_HEADER_PACKET), hopping.c_str(), packet.c_str());
    }
    link.ShowTestSetHeader(line, true);

    ShowHeaderTail(p, IDS_HEADER_LEVEL, mode);
}

// A scan is never judged: its summary lines carry no verdict.
bool myTestItem::ShowSummary(const Param& p, void* meas, int section) {
    SubModuleLink& link = *m_pLink;
    // Valid for sections 1 to 3 only; DisplayResult makes sure of that.
    const SectionQuantities& quantities = kSummarySections[section - 1];
    bool wrote = false;
    for (int i = 0; i < quantities.count; ++i) {
        const Quantity q = quantities.first[i];
        if (!Enabled(p, q)) continue;
        const QuantityTexts& texts = TextsOf(q);
        for (int s = 0; s < kStatistics; ++s) {
            if (!Included(p, s)) continue;
            // Reads the record that RefreshScan left in the block and computes nothing, so the
            // curves must have been refreshed since the last measured value.
            const scancurves::Extremes e = StoredExtremes(meas, q, s);
            const CString word = String(IDS_STATISTIC_FIRST + static_cast<UINT>(s));
            // Each line's state is that of the channel its value comes from;
            // a scan that has not reached its stop channel is not performed.
            const bool reachedStop = ExecutedAt(meas, q, p.dwStopChannel, s) != 0;
            // If a scan from 0 to 78 stopped at 40 and the flag at 78 is 0, every line gets state
            // 0, even one whose extreme comes from channel 12, which was measured. A stored
            // channel beyond the last row also gives 0, because ExecutedAt checks the range.
            const auto stateAt = [&](uint32_t channel) -> BYTE {
                return reachedStop ? ExecutedAt(meas, q, channel, s) : 0;
            };
            CString where;
            where.Format(String(IDS_SUMMARY_CHANNEL), static_cast<int>(e.maximumChannel), word.c_str());
            link.ShowTestName(m_hInstance, static_cast<int>(texts.summaryMaximum), where, nullptr);
            link.ShowResult(false, false, e.maximum, texts.unit, kNoVerdict, stateAt(e.maximumChannel));
            where.Format(String(IDS_SUMMARY_CHANNEL), static_cast<int>(e.minimumChannel), word.c_str());
            link.ShowTestName(m_hInstance, static_cast<int>(texts.summaryMinimum), where, nullptr);
            link.ShowResult(false, false, e.minimum, texts.unit, kNoVerdict, stateAt(e.minimumChannel));
            wrote = true;
        }
    }
    return wrote;
}

void myTestItem::ShowSingleResult(const Param& p, Quantity q, double value, BYTE passed, BYTE state) {
    SubModuleLink& link = *m_pLink;
    const char* unit = TextsOf(q).unit;
    // Packet types 0 to 2 are the 2-DH packets with pi/4 DQPSK and use the dPi4 limits; from 3 on
    // come the 3-DH packets with 8DPSK and the d8 limits. The order of the packet list must keep
    // this split.
    const bool pi4 = p.nPacketType < 3;
    switch (q) {
    case RelativePower:
        link.ShowResult(p.dRelativePowerLow, p.dRelativePowerHigh, value, unit, passed, state);
        break;
    case CfsOmegaI: link.ShowResult(p.dCfsOmegaILow, p.dCfsOmegaIHigh, value, unit, passed, state); break;
    case CfsOmegaIO: link.ShowResult(p.dCfsOmegaIOLow, p.dCfsOmegaIOHigh, value, unit, passed, state); break;
    case CfsOmegaO: link.ShowResult(p.dCfsOmegaOLow, p.dCfsOmegaOHigh, value, unit, passed, state); break;
    case DevmRms:
        // DEVM has an upper limit only; false stands in the place of the lower one.
        link.ShowResult(false, pi4 ? p.dPi4RmsDevmHigh : p.d8RmsDevmHigh, value, unit, passed, state);
        break;
    case DevmPeak:
        link.ShowResult(false, pi4 ? p.dPi4PeakDevmHigh : p.d8PeakDevmHigh, value, unit, passed, state);
        break;
    // The powers are not judged, and the guard time is shown without the
    // limits it keeps.
    case GfskPower:
    case DpskPower:
    case GuardTime: link.ShowResult(false, false, value, unit, passed, state); break;
    }
}

bool myTestItem::ShowSingleChannel(const Param& p, void* meas, int section) {
    // Used as the row of the result groups here, not as a number of channels, so 0 is a valid
    // value and means the first row.
    const uint32_t c = p.dwChannelCount;
    if (c > kLastChannel) return false;   // no row of the result groups
    // Section 4 shows the powers and the guard time, section 5 the frequency offsets and DEVM.
    const SectionQuantities& quantities = kSingleSections[section - 4];
    bool wrote = false;
    for (int i = 0; i < quantities.count; ++i) {
        const Quantity q = quantities.first[i];
        if (!Enabled(p, q)) continue;
        const GroupView g(meas, q);
        for (int s = 0; s < kStatistics; ++s) {
            if (!Included(p, s)) continue;
            m_pLink->ShowTestName(m_hInstance, static_cast<int>(TextsOf(q).label),
                                  String(IDS_STATISTIC_FIRST + static_cast<UINT>(s)), nullptr);
            // The verdict and state are shown as stored in the block; the limits passed along by
            // ShowSingleResult are for display and judge nothing here.
            ShowSingleResult(p, q, g.Value(c, s), g.Passed(c, s), g.Executed(c, s));
            wrote = true;
        }
    }
    return wrote;
}

// Sections 6 to 59: two per quantity and statistic, in the order of the
// scan area; a long scan is split at its middle channel.
void myTestItem::ShowDetails(const Param& p, void* meas, int section) {
    // Section 27, for example, gives index 21: 21 / 6 = 3 is Guard Time in the scan area, 21 % 6 /
    // 2 = 1 is Minimum, and the odd index selects the second half.
    const int index = section - kFirstDetailSection;
    const Quantity q = kScanAreaOrder[index / 6];
    const int s = index % 6 / 2;
    const bool secondHalf = index % 2 != 0;
    // The rows are listed only if this statistic was executed at the stop channel, so a scan that
    // ended early shows none. ScanLength also rules out a scan whose channels are unusable.
    const bool listed = p.bShowDetailedValues && ScanLength(p) != 0 && Enabled(p, q) && Included(p, s) &&
                        ExecutedAt(meas, q, p.dwStopChannel, s) != 0;
    if (listed)
        ShowChannelRows(p, GroupView(meas, q), s, secondHalf, String(IDS_DETAIL_FIRST + static_cast<UINT>(s)),
                        TextsOf(q).label, TextsOf(q).unit);
    m_pLink->ShowSingleLine();
}

// Writes one section of the report per call. The section number and the scan setting decide which
// of the Show methods runs, and many sections write nothing for given settings. UseLink comes
// first because those methods write through m_pLink.
bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    const Param& p = ParamOf(pParam);
    // Keeps the table lookups in range: the highest detail index is 53, and 53 / 6 = 8 is the last
    // entry of the scan area order.
    if (section < 0 || section > kLastSection) return false;
    const bool scan = p.bChannelScan != 0;

    if (section == 0) {
        ShowHeader(p);
    } else if (section <= 3) {
        // Summary and detailed values exclude each other; with detailed values on, sections 1 to 3
        // stay empty and the channels follow from section 6.
        if (scan && !p.bShowDetailedValues && ShowSummary(p, pMeas, section)) m_pLink->ShowSingleLine();
    } else if (section <= 5) {
        if (!scan && ShowSingleChannel(p, pMeas, section)) m_pLink->ShowSingleLine();
    } else if (scan) {
        ShowDetails(p, pMeas, section);
    }
    // True for section 59 alone, whether or not it wrote anything, so a single measurement also
    // runs through the empty detail sections before the end is reported.
    return section == kLastSection;
}
