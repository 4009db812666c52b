// The BER sensitivity search's report: the settings, the impaired
// transmitter, the single measurement, or for a channel scan the highest
// and lowest level found or every channel in two halves; and the chart of
// the levels found over the scanned channels.
#include "items/br/BitErrorHunt/BitErrorHunt.h"
#include "items/br/BitErrorHunt/BitErrorHuntResources.h"
#include "items/br/BitErrorHunt/BitErrorHuntScan.h"
#include "items/br/DirtyTransmitter/DirtyTransmitterSettings.h"
#include "items/combined/ScanCurves/ScanCurves.h"

using namespace biterrorhunt;

namespace {

constexpr int kLastSection = 3;
constexpr int kChartLines = 21;
constexpr double kMicro = 1000000.0;
constexpr BYTE kNoVerdict = 0xFF;
// The detail list splits into two sections beyond this many channels.
constexpr int64_t kOneSectionSpan = 39;
// What the chart shows before any level is measured.
constexpr double kChartFloor = -100.0;
constexpr double kChartCeiling = 20.0;

const dirtytx::ReportTextIds kDirtyTxTexts = {
    IDS_DT_FIRST_LINE,         IDS_DT_DRIFT,           IDS_DT_BASIC_TABLE_HEADER,  IDS_DT_BASIC_TABLE_SET,
    IDS_DT_EDR_TABLE_HEADER,   IDS_DT_EDR_TABLE_SET,   IDS_DT_BASIC_SINGLE_HEADER, IDS_DT_BASIC_SINGLE_VALUES,
    IDS_DT_EDR_SINGLE_HEADER,  IDS_DT_EDR_SINGLE_VALUES,
};

// The execution state of the scan's last channel, which says whether the
// scan has come to its end (0 for a channel the arrays do not hold).
uint8_t StateAtStop(const BitErrorHuntMeas& m, const BitErrorHuntParam& p) {
    return p.dwStopChannel <= kLastChannel ? m.abResultExecuted[p.dwStopChannel] : 0;
}

// Whether the scan's levels are reported (and charted): selected, and the
// scan has come to its end.
bool ResultsToShow(const BitErrorHuntParam& p, const BitErrorHuntMeas& m) {
    return p.bSearchResultSelected && StateAtStop(m, p) != 0;
}

const dirtytx::PacketHeaderTexts kHeaderTexts = {
    {IDS_HOPPING_EUROPE, IDS_HOPPING_FRANCE, IDS_HOPPING_SINGLE},
    {IDS_DH1, IDS_DH3, IDS_DH5, IDS_2DH1, IDS_2DH3, IDS_2DH5, IDS_3DH1, IDS_3DH3, IDS_3DH5},
    IDS_HEADER_SINGLE,
    IDS_HEADER_SCAN,
    IDS_HEADER_HOPPING,
};

scancurves::Column ResultColumn(const BitErrorHuntMeas& m) { return {m.adResult, m.abResultExecuted}; }

}  // namespace

void myTestItem::ShowHeader(const Param& p) {
    SubModuleLink& link = *m_pLink;
    CString line = PacketHeaderLine(p, kHeaderTexts);
    link.ShowTestSetHeader(line, true);

    line.Format(String(IDS_HEADER_SEARCH), p.dLowerLevel, p.dUpperLevel, static_cast<int>(p.dwSearchCycles),
                p.dSearchValue2);
    link.ShowTestSetHeader(line, true);
    CString packets;
    packets.Format(String(IDS_PACKETS), static_cast<int>(p.dwPackets));
    const CString pattern = String(p.nPatternType == 1 ? IDS_DPRS : IDS_SPRS);
    line.Format(String(IDS_HEADER_PATTERN), pattern.c_str(), packets.c_str());
    link.ShowTestSetHeader(line, true);
    line.Format(String(IDS_HEADER_LOOPBACK), String(p.bLoopbackDelay ? IDS_ON : IDS_OFF).c_str(),
                String(p.bWhitening ? IDS_ON : IDS_OFF).c_str());
    link.ShowTestSetHeader(line, true);
    link.ShowSingleLine();
}

void myTestItem::ShowDirtyTransmitter(const Param& p) {
    const int32_t mode = p.nDirtyTxMode;
    const bool knownMode = mode >= dirtytx::kTesterTable && mode <= dirtytx::kSingleValues;
    const CString modeText = String(knownMode ? IDS_MODE_TESTER_TABLE + static_cast<UINT>(mode - 1) : IDS_MODE_OFF);
    const CString loopback = String(p.bLoopbackDelay ? IDS_ON : IDS_OFF);
    for (const CString& line : dirtytx::ReportLines(m_hInstance, kDirtyTxTexts, loopback, modeText, mode,
                                                    IsEdrPacket(p.nPacketType), p.basicRate, p.edr))
        m_pLink->ShowTestSetHeader(line, true);
}

void myTestItem::ShowSingleMeasurement(const Param& p, const Meas& m) {
    SubModuleLink& link = *m_pLink;
    const uint32_t ch = p.dwChannelCount;
    if (ch > kLastChannel) return;
    bool written = false;
    if (p.bBerSelected) {
        link.ShowTestName(m_hInstance, IDS_BER, "*1E-6", nullptr);
        link.ShowResult(false, false, m.adBer[ch] * kMicro, "", m.abBerPassed[ch] != 0, m.abBerExecuted[ch]);
        written = true;
    }
    if (p.bPerSelected) {
        link.ShowTestName(m_hInstance, IDS_PER, "", nullptr);
        link.ShowResult(false, false, m.adPer[ch], "%", m.abPerPassed[ch] != 0, m.abPerExecuted[ch]);
        written = true;
    }
    if (p.bSearchResultSelected) {
        link.ShowTestName(m_hInstance, IDS_SEARCH_RESULT, "", nullptr);
        link.ShowResult(false, false, m.adResult[ch], "dBm", m.abResultPassed[ch] != 0, m.abResultExecuted[ch]);
        written = true;
    }
    if (written) link.ShowSingleLine();
}

scancurves::Extremes myTestItem::UpdateExtremes(const Param& p, Meas& m) {
    const ChannelSpan span = ScannedChannels(p);
    if (span.count == 0) return {};
    const scancurves::Extremes e = scancurves::MeasuredExtremes(ResultColumn(m), span.first, span.last);
    if (!e.found) return e;
    m.dResultMax = e.maximum;
    m.dwResultMaxChannel = e.maximumChannel;
    m.dResultMin = e.minimum;
    m.dwResultMinChannel = e.minimumChannel;
    return e;
}

// Each line takes its state from the channel its level was found on; with
// no channel measured, from the stop channel, which says why.
void myTestItem::ShowExtremes(const Param& p, Meas& m) {
    SubModuleLink& link = *m_pLink;
    if (!ResultsToShow(p, m)) return;
    const scancurves::Extremes e = UpdateExtremes(p, m);
    const auto show = [&](UINT nameId, uint32_t channel, double value) {
        CString at;
        at.Format(String(IDS_AT_CHANNEL), static_cast<int>(channel));
        link.ShowTestName(m_hInstance, static_cast<int>(nameId), at, nullptr);
        const uint8_t state = e.found ? m.abResultExecuted[channel] : StateAtStop(m, p);
        link.ShowResult(false, false, value, "dBm", true, state);
    };
    show(IDS_RESULT_MAXIMUM, m.dwResultMaxChannel, m.dResultMax);
    show(IDS_RESULT_MINIMUM, m.dwResultMinChannel, m.dResultMin);
    link.ShowSingleLine();
}

// One half of the detail list (the first half holds every channel of a
// scan of up to 40 channels).
void myTestItem::ShowChannels(const Param& p, const Meas& m, bool secondHalf) {
    SubModuleLink& link = *m_pLink;
    const ChannelSpan span = ScannedChannels(p);
    if (!ScanRuns(p) || !p.bShowDetailedValues || !ResultsToShow(p, m) || span.count == 0) return;
    const int64_t n = static_cast<int64_t>(p.dwStopChannel) - p.dwStartChannel;
    int64_t first = p.dwStartChannel;
    int64_t last = p.dwStopChannel;
    if (n > kOneSectionSpan) {
        const int64_t half = p.dwStartChannel + n / 2;
        if (secondHalf) first = half + 1;
        else last = half;
    } else if (secondHalf) {
        return;
    }
    const CString format = String(IDS_CHANNEL);
    for (int64_t c = first; c <= last && c <= span.last; ++c) {
        CString second;
        second.Format(format, static_cast<int>(c));
        link.ShowTestName(m_hInstance, IDS_SEARCH_RESULT, second, nullptr);
        link.ShowResult(false, false, m.adResult[c], "dBm", kNoVerdict, m.abResultExecuted[c]);
    }
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    const Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    switch (section) {
    case 0: ShowHeader(p); break;
    case 1: ShowDirtyTransmitter(p); break;
    case 2:
        if (!ScanRuns(p)) ShowSingleMeasurement(p, m);
        else if (!p.bShowDetailedValues) ShowExtremes(p, m);
        else ShowChannels(p, m, false);
        break;
    case 3:
        if (!p.bScanEnable) break;
        ShowChannels(p, m, true);
        m_pLink->ShowSingleLine();
        break;
    default: break;
    }
    return section == kLastSection;
}

// ---- chart ----

void myTestItem::ShowChart(const Param& p, void* meas) {
    SubModuleLink& link = *m_pLink;
    Meas& m = MeasOf(meas);
    if (!ResultsToShow(p, m)) return;
    const ChannelSpan span = ScannedChannels(p);
    if (span.count == 0) return;
    // The chart's array is refilled from the channels' levels every time: a
    // file may hold anything there. A channel without a level is a gap, and
    // only measured levels set the axis.
    double* curve = ArrayAt(meas, ScanLayoutOf(p).offset);
    if (curve) scancurves::FillCurve(ResultColumn(m), span.first, span.last, 1.0, curve);
    const scancurves::Extremes e = UpdateExtremes(p, m);
    graphaxis x = scancurves::ChannelAxis(p.dwStartChannel, span.last, "%2.0f");
    graphaxis y =
        e.found ? scancurves::LevelAxis(e.minimum, e.maximum) : scancurves::LevelAxis(kChartFloor, kChartCeiling);
    CString channels;
    channels.Format(String(IDS_SCAN_CHANNELS), static_cast<int>(p.dwStartChannel), static_cast<int>(p.dwStopChannel));
    CRect plot;
    if (!link.ShowGraphicGrid(plot, kChartLines, &x, &y, String(IDS_SEARCH_RESULT), channels)) return;
    if (curve) link.ShowGraphicCurve(plot, curve, span.count, &y);
}

bool myTestItem::DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    const Param& p = ParamOf(pParam);
    SetScanReference(p, pMeas);
    if (p.bScanEnable && section == 0) ShowChart(p, pMeas);
    return section == 0;
}
