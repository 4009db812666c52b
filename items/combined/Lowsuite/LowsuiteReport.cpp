// The low-energy test set's report lines: the settings as two header
// lines; on a single channel its results with their limits and verdicts;
// in a scan either the lowest and highest value over the channels or the
// value of every channel, neither of them judged.
#include <iterator>

#include "items/combined/Lowsuite/Lowsuite.h"
#include "items/combined/Lowsuite/LowsuiteResources.h"
#include "items/combined/Lowsuite/LowsuiteTexts.h"
#include "items/combined/ScanCurves/ScanCurves.h"
#include "kitbase/ItemFrame.h"

using namespace lowsuite;

namespace {

constexpr int kLastSection = 42;
constexpr int kFirstChannelSection = 7;
// A scan judges nothing: its rows carry no verdict.
constexpr BYTE kNoVerdict = 0xFF;
constexpr BYTE kNotPerformed = 0;

// The overview sections 3 to 6 and the results each shows.
struct Results {
    const Quantity* first;
    int count;
};
constexpr Quantity kOverviewFrequency[] = {FrequencyAccuracy, FrequencyOffset};
constexpr Quantity kOverviewDrift[] = {FrequencyDrift, InitialFrequencyDrift, MaximumDriftRate};
constexpr Quantity kOverviewDeviation[] = {AverageDeviation, MinimumDeviation, MaximumDeviation};
constexpr Results kOverviewSections[] = {
    {kPowerQuantities, static_cast<int>(std::size(kPowerQuantities))},
    {kOverviewFrequency, 2},
    {kOverviewDrift, 3},
    {kOverviewDeviation, 3},
};

// The report order: the power results, then the modulation results (the
// per-channel sections 7 + 3 r + k follow it).
constexpr int kPowerRows = static_cast<int>(std::size(kPowerQuantities));
Quantity ReportRow(int r) { return r < kPowerRows ? kPowerQuantities[r] : kModulationQuantities[r - kPowerRows]; }

// The overview's start for the lowest and highest value, beyond which no
// power (dBm) or modulation (kHz) value is expected.
constexpr double kPowerBound = 1000.0;
constexpr double kModulationBound = 1500.0;

}  // namespace

CString myTestItem::TextOf(UINT id) const { return id ? String(id) : CString(); }

bool myTestItem::ShowHeader(const Param& p) {
    CString testSet;
    testSet.Format(String(IDS_HEADER_TEST_SET), static_cast<int>(p.dwBursts),
                   TextOf(PacketTypeTextId(p.nPacketType)).c_str(), TextOf(PayloadPatternTextId(p.nPayloadPattern)).c_str(),
                   static_cast<int>(p.dwPayloadLength), kitbase::FieldText(p.szSyncWord, sizeof p.szSyncWord).c_str());
    if (ShowHeaderSection(p.bSkipTest != 0, p.bTcName != 0, testSet)) return true;
    CString channels;
    if (p.bChannelScan)
        channels.Format(String(IDS_HEADER_SCAN), static_cast<int>(p.dwChannelStart), static_cast<int>(p.dwChannelStop),
                        String(p.bDetailedValues ? IDS_SUFFIX_DETAILED : IDS_SUFFIX_OVERVIEW).c_str());
    else
        channels.Format(String(IDS_HEADER_SINGLE), static_cast<int>(p.dwTxChannel));
    m_pLink->ShowTestSetHeader(channels, true);
    m_pLink->ShowSingleLine();
    return false;
}

// One channel: slot 0 of each selected result, with its limits and verdict.
void myTestItem::ShowSingleChannel(const Param& p, void* meas, const Quantity* results, int count) {
    SubModuleLink& link = *m_pLink;
    bool wrote = false;
    for (int i = 0; i < count; ++i) {
        const Quantity q = results[i];
        if (!Enabled(p, q)) continue;
        const GroupView g(meas, q);
        const QuantityLimits limits = LimitsOf(p, q);
        for (int k = 0; k < kStatistics; ++k) {
            if (!Included(p, k)) continue;
            link.ShowTestName(m_hInstance, static_cast<int>(TextsOf(q).label),
                              String(IDS_STATISTIC_FIRST + static_cast<UINT>(k)), nullptr);
            if (limits.hasLow)
                link.ShowResult(limits.low, limits.high, g.Value(0, k), TextsOf(q).unit, g.Passed(0, k), g.Executed(0, k));
            else
                link.ShowResult(false, limits.high, g.Value(0, k), TextsOf(q).unit, g.Passed(0, k), g.Executed(0, k));
            wrote = true;
        }
    }
    if (wrote) link.ShowSingleLine();
}

// The lowest and highest value of one statistic over the measured channels
// of the scan, each with its channel. A channel answered "NAN" or not
// measured has no value to offer; the first measured channel starts both.
// The extremes go into the block, where the report keeps them.
void myTestItem::ShowExtremes(const Param& p, const GroupView& g, Quantity q, int k, double bound) {
    SubModuleLink& link = *m_pLink;
    const int last = LastShownSlot(p);
    scancurves::Extremes e;
    if (last >= 0) {
        const scancurves::Column column{&g.Value(0, k), &g.Executed(0, k), kStatistics};
        e = scancurves::MeasuredExtremes(column, 0, static_cast<uint32_t>(last));
    }
    const int32_t start = static_cast<int32_t>(p.dwChannelStart);
    if (e.found) {
        g.ScanMinimum(k) = e.minimum;
        g.ScanMinimumChannel(k) = start + static_cast<int32_t>(e.minimumChannel);
        g.ScanMaximum(k) = e.maximum;
        g.ScanMaximumChannel(k) = start + static_cast<int32_t>(e.maximumChannel);
    } else {
        g.ScanMinimum(k) = bound;
        g.ScanMaximum(k) = -bound;
    }
    const BYTE state = e.found ? scancurves::kMeasured : kNotPerformed;
    const CString statistic = String(IDS_STATISTIC_FIRST + static_cast<UINT>(k));
    const QuantityTexts& texts = TextsOf(q);
    CString where;
    where.Format(String(IDS_EXTREME_AT), g.ScanMinimumChannel(k), statistic.c_str());
    link.ShowTestName(m_hInstance, static_cast<int>(texts.label + 1), where, nullptr);
    link.ShowResult(false, false, g.ScanMinimum(k), texts.unit, kNoVerdict, state);
    where.Format(String(IDS_EXTREME_AT), g.ScanMaximumChannel(k), statistic.c_str());
    link.ShowTestName(m_hInstance, static_cast<int>(texts.label + 2), where, nullptr);
    link.ShowResult(false, false, g.ScanMaximum(k), texts.unit, kNoVerdict, state);
}

void myTestItem::ShowOverview(const Param& p, void* meas, int section) {
    const bool power = section == 3;
    if (!(power ? p.bMeasurePower : p.bMeasureModulation)) return;
    const Results& results = kOverviewSections[section - 3];
    for (int i = 0; i < results.count; ++i) {
        const Quantity q = results.first[i];
        if (!Enabled(p, q)) continue;
        const GroupView g(meas, q);
        for (int k = 0; k < kStatistics; ++k)
            if (Included(p, k)) ShowExtremes(p, g, q, k, power ? kPowerBound : kModulationBound);
        m_pLink->ShowSingleLine();
    }
}

// Section 7 + 3 r + k: statistic k of report row r, channel by channel.
void myTestItem::ShowChannels(const Param& p, void* meas, int section) {
    const int r = (section - kFirstChannelSection) / kStatistics;
    const int k = (section - kFirstChannelSection) % kStatistics;
    const Quantity q = ReportRow(r);
    if (!(r < kPowerRows ? p.bMeasurePower : p.bMeasureModulation) || !Enabled(p, q) || !Included(p, k)) return;
    SubModuleLink& link = *m_pLink;
    const GroupView g(meas, q);
    const CString statistic = String(IDS_STATISTIC_FIRST + static_cast<UINT>(k));
    const int last = LastShownSlot(p);
    for (int c = 0; c <= last; ++c) {
        CString text;
        text.Format(String(IDS_CHANNEL_ROW), statistic.c_str(), static_cast<int>(p.dwChannelStart) + c);
        link.ShowTestName(m_hInstance, static_cast<int>(TextsOf(q).label), text, nullptr);
        link.ShowResult(false, false, g.Value(static_cast<uint32_t>(c), k), TextsOf(q).channelUnit, kNoVerdict,
                        g.Executed(static_cast<uint32_t>(c), k));
    }
    link.ShowSingleLine();
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    const Param& p = ParamOf(pParam);
    if (section < 0 || section > kLastSection) return false;
    const bool scan = p.bChannelScan != 0;
    if (section == 0) return ShowHeader(p);
    if (section == 1) {
        if (!scan && p.bMeasurePower) ShowSingleChannel(p, pMeas, kPowerQuantities, kPowerRows);
    } else if (section == 2) {
        if (!scan && p.bMeasureModulation)
            ShowSingleChannel(p, pMeas, kModulationQuantities, static_cast<int>(std::size(kModulationQuantities)));
    } else if (section < kFirstChannelSection) {
        if (scan && !p.bDetailedValues) ShowOverview(p, pMeas, section);
    } else if (scan && p.bDetailedValues) {
        ShowChannels(p, pMeas, section);
    }
    return section == kLastSection;
}
