// The loopback bit error rate item's report: the settings, the impaired
// transmitter, the single measurement, or for a channel scan the maxima and
// minima or every channel in two halves, for BER and for PER; and the two
// charts over the scanned channels.
#include <cmath>

#include "items/br/BitErrorCheck/BitErrorCheck.h"
#include "items/br/BitErrorCheck/BitErrorCheckResources.h"
#include "items/br/BitErrorCheck/BitErrorCheckScan.h"
#include "items/br/DirtyTransmitter/DirtyTransmitterSettings.h"
#include "items/combined/ScanCurves/ScanCurves.h"

using namespace biterrorcheck;

namespace {

constexpr int kLastSection = 7;
constexpr int kLastChartSection = 1;
constexpr int kChartLines = 21;
constexpr double kMicro = 1000000.0;
constexpr BYTE kNoVerdict = 0xFF;
// The detail lists split into two sections beyond this many channels.
constexpr int64_t kOneSectionSpan = 39;

const dirtytx::ReportTextIds kDirtyTxTexts = {
    IDS_DT_FIRST_LINE,         IDS_DT_DRIFT,           IDS_DT_BASIC_TABLE_HEADER,  IDS_DT_BASIC_TABLE_SET,
    IDS_DT_EDR_TABLE_HEADER,   IDS_DT_EDR_TABLE_SET,   IDS_DT_BASIC_SINGLE_HEADER, IDS_DT_BASIC_SINGLE_VALUES,
    IDS_DT_EDR_SINGLE_HEADER,  IDS_DT_EDR_SINGLE_VALUES,
};

// The execution state of the scan's last channel, which says whether the
// scan has come to its end (0 for a channel the arrays do not hold).
uint8_t StateAtStop(const uint8_t* executed, const BitErrorCheckParam& p) {
    return p.dwStopChannel <= kLastChannel ? executed[p.dwStopChannel] : 0;
}

const dirtytx::PacketHeaderTexts kHeaderTexts = {
    {IDS_HOPPING_EUROPE, IDS_HOPPING_FRANCE, IDS_HOPPING_SINGLE},
    {IDS_DH1, IDS_DH3, IDS_DH5, IDS_2DH1, IDS_2DH3, IDS_2DH5, IDS_3DH1, IDS_3DH3, IDS_3DH5},
    IDS_HEADER_SINGLE,
    IDS_HEADER_SCAN,
    IDS_HEADER_HOPPING,
};

// The value axis of a chart from 0 over the highest value, a tenth of room
// above it; the steps follow the height.
graphaxis ValueAxis(double top, bool per) {
    graphaxis y;
    y.min = 0.0;
    y.max = std::ceil((top + 0.1) * 10.0) / 10.0;
    const double span = y.max - y.min;
    if (span < 0.5) y.step = 0.02;
    else if (span < 1.0) y.step = 0.05;
    else if (span < 10.0) y.step = 0.5;
    else if (span < 20.0) y.step = 1.0;
    else if (per) y.step = 5.0;
    else y.step = span < 100.0 ? 5.0 : span < 1000.0 ? 50.0 : 1000.0;
    y.format = per ? "%3.1f %%" : "%6.3f *1E-6";
    return y;
}

}  // namespace

void myTestItem::ShowHeader(const Param& p) {
    SubModuleLink& link = *m_pLink;
    CString line = PacketHeaderLine(p, kHeaderTexts);
    link.ShowTestSetHeader(line, true);

    CString packets;
    packets.Format(String(IDS_PACKETS), static_cast<int>(p.dwPackets));
    const CString pattern = p.nPatternType == 0 ? String(IDS_SPRS) : p.nPatternType == 1 ? String(IDS_DPRS) : CString();
    line.Format(String(IDS_HEADER_LEVEL), p.dTxLevel, packets.c_str(), pattern.c_str(),
                String(p.bWhitening ? IDS_ON : IDS_OFF).c_str());
    link.ShowTestSetHeader(line, true);
    link.ShowSingleLine();
}

void myTestItem::ShowDirtyTransmitter(const Param& p) {
    const bool knownMode = p.nDirtyTxMode >= dirtytx::kOff && p.nDirtyTxMode <= dirtytx::kSingleValues;
    const CString mode = knownMode ? String(IDS_MODE_OFF + static_cast<UINT>(p.nDirtyTxMode)) : CString();
    const CString loopback = String(p.bLoopbackDelay ? IDS_ON : IDS_OFF);
    for (const CString& line : dirtytx::ReportLines(m_hInstance, kDirtyTxTexts, loopback, mode, p.nDirtyTxMode,
                                                    IsEdrPacket(p.nPacketType), p.basicRate, p.edr))
        m_pLink->ShowTestSetHeader(line, true);
}

void myTestItem::ShowSingleMeasurement(const Param& p, const Meas& m) {
    SubModuleLink& link = *m_pLink;
    const uint32_t ch = p.dwChannelCount;
    if (ch > kLastChannel) return;
    bool written = false;
    if (p.dwSelectedTests & kBerTest) {
        link.ShowTestName(m_hInstance, IDS_BER, "*1E-6", nullptr);
        link.ShowResult(false, p.dBerLimit2, m.adBer[ch] * kMicro, "", m.abBerPassed[ch] != 0, m.abBerExecuted[ch]);
        written = true;
    }
    if (p.dwSelectedTests & kPerTest) {
        link.ShowTestName(m_hInstance, IDS_PER, " ", nullptr);
        link.ShowResult(false, p.dPerLimit, m.adPer[ch], "%", m.abPerPassed[ch] != 0, m.abPerExecuted[ch]);
        written = true;
    }
    if (written) link.ShowSingleLine();
}

scancurves::Extremes myTestItem::UpdateExtremes(const Param& p, Meas& m, bool per) {
    const ChannelSpan span = ScannedChannels(p);
    if (span.count == 0) return {};
    const scancurves::Column column = per ? scancurves::Column{m.adPer, m.abPerExecuted}
                                          : scancurves::Column{m.adBer, m.abBerExecuted};
    const scancurves::Extremes e = scancurves::MeasuredExtremes(column, span.first, span.last, per ? 1.0 : kMicro);
    if (!e.found) return e;
    (per ? m.dResultPerMax : m.dResultBerMax) = e.maximum;
    (per ? m.dwResultPerMaxChannel : m.dwResultBerMaxChannel) = e.maximumChannel;
    (per ? m.dResultPerMin : m.dResultBerMin) = e.minimum;
    (per ? m.dwResultPerMinChannel : m.dwResultBerMinChannel) = e.minimumChannel;
    return e;
}

// Each line takes its state from the channel its value was found on; with
// no channel measured, from the stop channel, which says why.
void myTestItem::ShowExtremes(const Param& p, Meas& m) {
    SubModuleLink& link = *m_pLink;
    bool written = false;
    const auto show = [&](UINT nameId, UINT atId, uint32_t channel, double value, const char* unit, uint8_t state) {
        CString at;
        at.Format(String(atId), static_cast<int>(channel));
        link.ShowTestName(m_hInstance, static_cast<int>(nameId), at, nullptr);
        link.ShowResult(false, false, value, unit, true, state);
    };
    const auto stateAt = [&](const uint8_t* executed, const scancurves::Extremes& e, uint32_t channel) {
        return e.found ? executed[channel] : StateAtStop(executed, p);
    };
    if (p.bBerSelected && StateAtStop(m.abBerExecuted, p)) {
        const scancurves::Extremes e = UpdateExtremes(p, m, false);
        show(IDS_BER_MAXIMUM, IDS_BER_AT_CHANNEL, m.dwResultBerMaxChannel, m.dResultBerMax, "",
             stateAt(m.abBerExecuted, e, m.dwResultBerMaxChannel));
        show(IDS_BER_MINIMUM, IDS_BER_AT_CHANNEL, m.dwResultBerMinChannel, m.dResultBerMin, "",
             stateAt(m.abBerExecuted, e, m.dwResultBerMinChannel));
        written = true;
    }
    if (p.bPerSelected && StateAtStop(m.abPerExecuted, p)) {
        const scancurves::Extremes e = UpdateExtremes(p, m, true);
        show(IDS_PER_MAXIMUM, IDS_PER_AT_CHANNEL, m.dwResultPerMaxChannel, m.dResultPerMax, "%",
             stateAt(m.abPerExecuted, e, m.dwResultPerMaxChannel));
        show(IDS_PER_MINIMUM, IDS_PER_AT_CHANNEL, m.dwResultPerMinChannel, m.dResultPerMin, "%",
             stateAt(m.abPerExecuted, e, m.dwResultPerMinChannel));
        written = true;
    }
    if (written) link.ShowSingleLine();
}

// One half of a detail list (the first half holds every channel of a scan
// of up to 40 channels); always closed by a separator.
void myTestItem::ShowChannels(const Param& p, const Meas& m, bool per, bool secondHalf) {
    SubModuleLink& link = *m_pLink;
    const uint8_t* executed = per ? m.abPerExecuted : m.abBerExecuted;
    const bool selected = per ? p.bPerSelected : p.bBerSelected;
    const ChannelSpan span = ScannedChannels(p);
    if (ScanRuns(p) && p.bShowDetailedValues && selected && StateAtStop(executed, p) && span.count > 0) {
        const int64_t n = static_cast<int64_t>(p.dwStopChannel) - p.dwStartChannel;
        int64_t first = p.dwStartChannel;
        int64_t last = p.dwStopChannel;
        if (n > kOneSectionSpan) {
            const int64_t half = p.dwStartChannel + n / 2;
            if (secondHalf) first = half + 1;
            else last = half;
        } else if (secondHalf) {
            last = first - 1;
        }
        const CString format = String(per ? IDS_PER_CHANNEL : IDS_BER_CHANNEL);
        for (int64_t c = first; c <= last && c <= span.last; ++c) {
            CString second;
            second.Format(format, static_cast<int>(c));
            link.ShowTestName(m_hInstance, per ? IDS_PER : IDS_BER, second, nullptr);
            const double value = per ? m.adPer[c] : m.adBer[c] * kMicro;
            link.ShowResult(false, false, value, per ? "%" : "", kNoVerdict, executed[c]);
        }
    }
    link.ShowSingleLine();
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    const Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    switch (section) {
    case 0: ShowHeader(p); break;
    case 1: ShowDirtyTransmitter(p); break;
    case 2:
        // A stored Scan Enable with a hopping scheme measures once: that
        // measurement is counted, so it is reported too.
        if (!ScanRuns(p)) ShowSingleMeasurement(p, m);
        break;
    case 3:
        if (ScanRuns(p) && !p.bShowDetailedValues) ShowExtremes(p, m);
        break;
    case 4: ShowChannels(p, m, false, false); break;
    case 5: ShowChannels(p, m, false, true); break;
    case 6: ShowChannels(p, m, true, false); break;
    case 7: ShowChannels(p, m, true, true); break;
    default: break;
    }
    return section == kLastSection;
}

// ---- charts ----

void myTestItem::ShowChart(const Param& p, void* meas, bool per) {
    SubModuleLink& link = *m_pLink;
    Meas& m = MeasOf(meas);
    if (!(per ? p.bPerSelected : p.bBerSelected)) return;
    if (!StateAtStop(per ? m.abPerExecuted : m.abBerExecuted, p)) return;
    const ChannelSpan span = ScannedChannels(p);
    if (span.count == 0) return;
    // The chart's array is refilled from the channels' values every time:
    // a file may hold anything there. A channel without a value is a gap,
    // and only measured values raise the axis.
    const ScanLayout layout = ScanLayoutOf(p);
    double* curve = ArrayAt(meas, per ? layout.per : layout.ber);
    const scancurves::Column column = per ? scancurves::Column{m.adPer, m.abPerExecuted}
                                          : scancurves::Column{m.adBer, m.abBerExecuted};
    if (curve) scancurves::FillCurve(column, span.first, span.last, per ? 1.0 : kMicro, curve);
    const scancurves::Extremes e = UpdateExtremes(p, m, per);
    const double top = e.found && e.maximum > -50.0 ? e.maximum : -50.0;

    graphaxis x = scancurves::ChannelAxis(p.dwStartChannel, p.dwStopChannel, "%2.0f");
    graphaxis y = ValueAxis(top, per);
    CString channels;
    channels.Format(String(IDS_SCAN_CHANNELS), static_cast<int>(p.dwStartChannel), static_cast<int>(p.dwStopChannel));
    CRect plot;
    if (!link.ShowGraphicGrid(plot, kChartLines, &x, &y, String(per ? IDS_PER : IDS_BER), channels)) return;
    if (curve) link.ShowGraphicCurve(plot, curve, span.count, &y);
}

bool myTestItem::DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    const Param& p = ParamOf(pParam);
    SetScanReferences(p, pMeas);
    if (p.bScanEnable && (section == 0 || section == 1)) ShowChart(p, pMeas, section == 1);
    return section == kLastChartSection;
}
