// The basic-rate test set's report lines: the settings as three header
// lines; with the scan, either a summary of the curve extremes or the value
// of every scanned channel; without it, the one channel's results with
// their limits and verdicts.
#include "items/combined/Basicsuite/Basicsuite.h"
#include "items/combined/Basicsuite/BasicsuiteResources.h"
#include "items/combined/Basicsuite/BasicsuiteScan.h"
#include "items/combined/Basicsuite/BasicsuiteTexts.h"
#include "items/combined/ScanCurves/ResultGroup.h"

using namespace basicsuite;

namespace {

constexpr int kLastSection = 47;
constexpr int kFirstDetailSection = 2;
constexpr int kLastDetailSection = 43;
constexpr int kFirstSingleSection = 46;
using combined::kNoVerdict;
// "Testmode Type Index" from which the single-frequency header names both
// channels.
constexpr int32_t kBothChannelsTestmode = 6;

// The scanned quantities (by scan index) of the summary sections 1, 44
// and 45.
struct SummarySection {
    int first;
    int count;
};
constexpr SummarySection kSummaryNominalPeak{0, 2};
constexpr SummarySection kSummaryFrequency{2, 3};
constexpr SummarySection kSummaryDeviation{5, 3};

// The quantities of the single-channel sections 46 and 47.
constexpr Quantity kSinglePower[] = {NominalPower, LeakagePower, PeakPower, PacketTiming};
constexpr Quantity kSingleModulation[] = {FrequencyAccuracy,     FrequencyDrift,        MaxDriftRate,
                                          AvgFrequencyDeviation, MinFrequencyDeviation, MaxFrequencyDeviation};

// The quantities of the per-channel lists, six sections each.
constexpr Quantity kDetailOrder[] = {NominalPower,          FrequencyAccuracy,     FrequencyDrift, MaxDriftRate,
                                     AvgFrequencyDeviation, MinFrequencyDeviation, MaxFrequencyDeviation};

}  // namespace

void myTestItem::ShowHeader(const Param& p) {
    SubModuleLink& link = *m_pLink;
    const bool scan = p.bChannelScan != 0;
    const CString hopping = HoppingText(p.nHoppingScheme);
    const CString packet = TextOf(PacketTextId(p.nPacketType));
    const CString mode = scan ? CString("---") : MeasureModeText(p.nMeasureMode);
    const int tx = static_cast<int>(p.dwTxFrequency);
    const int rx = static_cast<int>(p.dwRxFrequency);

    CString line;
    if (p.nHoppingScheme != kSingleFrequencyHopping) {
        line.Format(String(IDS_HEADER_PACKET), hopping.c_str(), packet.c_str());
    } else if (p.nTestmodeTypeIndex < kBothChannelsTestmode) {
        if (scan) line.Format(String(IDS_HEADER_PACKET), hopping.c_str(), packet.c_str());
        else line.Format(String(IDS_HEADER_TX), hopping.c_str(), packet.c_str(), tx);
    } else {
        if (scan) line.Format(String(IDS_HEADER_RX), hopping.c_str(), packet.c_str(), rx);
        else line.Format(String(IDS_HEADER_TX_RX), hopping.c_str(), packet.c_str(), tx, rx);
    }
    link.ShowTestSetHeader(line, true);

    ShowHeaderTail(p, IDS_HEADER_LEVEL, mode);
}

// A quantity's summary follows its average's flag at the stop channel (in
// the deviation section, the average deviation's for all three). A scan is
// never judged: the lines carry no verdict; each line is measured when the
// statistic has a measured channel, else it shows the stop channel's state.
bool myTestItem::ShowSummary(const Param& p, void* meas, int section) {
    SubModuleLink& link = *m_pLink;
    const SummarySection& quantities =
        section == 1 ? kSummaryNominalPeak : section == 44 ? kSummaryFrequency : kSummaryDeviation;
    const bool deviations = section == 45;
    bool wrote = false;
    for (int i = 0; i < quantities.count; ++i) {
        const int f = quantities.first + i;
        const Quantity q = kScanOrder[f];
        const Quantity gate = deviations ? AvgFrequencyDeviation : q;
        if (StopFlag(p, meas, gate) == 0) {
            if (deviations) break;
            continue;
        }
        if (!Selected(p, q)) continue;
        const scancurves::GroupView g = Group(meas, q);
        const char* unit = TextsOf(q).unit;
        for (int s = 0; s < kStatistics; ++s) {
            if (!Included(p, s)) continue;
            const scancurves::Extremes e = scancurves::StoredExtremes(meas, ExtremesOffset(f, s));
            bool measured = false;
            for (uint32_t c = p.dwStartChannel; c <= p.dwStopChannel && !measured; ++c)
                measured = g.Executed(c, s) == scancurves::kMeasured;
            const BYTE state = measured ? scancurves::kMeasured : g.Executed(p.dwStopChannel, s);
            CString word = String(IDS_STATISTIC_FIRST + static_cast<UINT>(s));
            if (q == MaxDriftRate) {
                CString withUnit;
                withUnit.Format(String(IDS_SUMMARY_DRIFT_RATE), word.c_str());
                word = withUnit;
            }
            CString where;
            where.Format(String(IDS_SUMMARY_CHANNEL), static_cast<int>(e.maximumChannel), word.c_str());
            link.ShowTestName(m_hInstance, static_cast<int>(SummaryTextsOf(f).maximum), where, nullptr);
            link.ShowResult(false, false, e.maximum, unit, kNoVerdict, state);
            where.Format(String(IDS_SUMMARY_CHANNEL), static_cast<int>(e.minimumChannel), word.c_str());
            link.ShowTestName(m_hInstance, static_cast<int>(SummaryTextsOf(f).minimum), where, nullptr);
            link.ShowResult(false, false, e.minimum, unit, kNoVerdict, state);
            wrote = true;
        }
    }
    return wrote;
}

bool myTestItem::ShowSingleChannel(const Param& p, void* meas, int section) {
    const uint32_t c = p.dwChannelCount;
    if (c > kLastChannel) return false;   // no row of the result groups
    const Quantity* first = section == kFirstSingleSection ? kSinglePower : kSingleModulation;
    const int count = section == kFirstSingleSection ? 4 : 6;
    bool wrote = false;
    for (int i = 0; i < count; ++i) {
        const Quantity q = first[i];
        if (!Selected(p, q)) continue;
        const scancurves::GroupView g = Group(meas, q);
        const Bounds limits = LimitsOf(p, q);
        for (int s = 0; s < kStatistics; ++s) {
            if (!Included(p, s)) continue;
            m_pLink->ShowTestName(m_hInstance, static_cast<int>(TextsOf(q).label),
                                  String(IDS_STATISTIC_FIRST + static_cast<UINT>(s)), nullptr);
            m_pLink->ShowResult(limits.low, limits.high, g.Value(c, s), TextsOf(q).unit, g.Passed(c, s),
                                g.Executed(c, s));
            wrote = true;
        }
    }
    return wrote;
}

// Sections 2 to 43: two per quantity and statistic; a long scan is split
// at its middle channel.
void myTestItem::ShowDetails(const Param& p, void* meas, int section) {
    const int index = section - kFirstDetailSection;
    const Quantity q = kDetailOrder[index / 6];
    const int s = index % 6 / 2;
    const bool secondHalf = index % 2 != 0;
    const scancurves::GroupView g = Group(meas, q);
    const bool listed = p.bShowDetailedValues && ScanShowable(p) && Selected(p, q) && Included(p, s) &&
                        g.Executed(p.dwStopChannel, s) != 0;
    if (listed) ShowChannelRows(p, g, s, secondHalf, String(DetailTextId(q, s)), TextsOf(q).label, TextsOf(q).unit);
    m_pLink->ShowSingleLine();
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    const Param& p = ParamOf(pParam);
    ApplyLayout(p, pMeas);
    if (section < 0 || section > kLastSection) return false;
    const bool scan = p.bChannelScan != 0;
    const bool summary = scan && !p.bShowDetailedValues;

    if (section == 0) {
        ShowHeader(p);
    } else if (section == 1 || section == 44 || section == 45) {
        if (summary && ScanShowable(p) && ShowSummary(p, pMeas, section)) m_pLink->ShowSingleLine();
    } else if (section <= kLastDetailSection) {
        if (scan) ShowDetails(p, pMeas, section);
    } else if (!scan && ShowSingleChannel(p, pMeas, section)) {
        m_pLink->ShowSingleLine();
    }
    return section == kLastSection;
}
