// The output power item's report: the settings as two header lines, then a
// section per channel for the measurement that ran, and the bar chart of the
// power-control readings.
#include <algorithm>
#include <cmath>
#include <optional>

#include "items/br/OutputLevel/OutputLevel.h"
#include "items/br/OutputLevel/OutputLevelResources.h"

using namespace outputlevel;

namespace {

constexpr int kLastHeaderSection = 0;
constexpr int kFirstPowerControlSection = 4;
constexpr int kLastSection = 6;
constexpr int kChartLines = 21;

// A reading index from the blocks (which may come from a file) that is
// safe to index the 100-reading arrays with.
int Slot(int32_t index) { return std::clamp<int32_t>(index, 0, kPowerControlSlots - 1); }

// The readings of one channel: first (its reference reading), the index of
// its minimum and its last reading. A channel whose walk the run left
// (the tester gone, the walk out of readings, the run stopped) has its
// readings up to the latest one, `latest`, but no end; it has none at all
// before its reference reading.
struct ChannelSpan {
    int first;
    int down;
    int last;
    std::optional<int> latest;   // the walk was left at this reading
};

ChannelSpan SpanOf(const OutputLevelParam& p, const OutputLevelMeas& m, int c) {
    const int first = c == 0 ? 0 : Slot(p.aChannel[c - 1].nCounter) + 1;
    ChannelSpan span{std::min(first, kPowerControlSlots - 1), Slot(p.aChannel[c].nDownCounter),
                     Slot(p.aChannel[c].nCounter), std::nullopt};
    // The walk in hand: the channels before it done and its reference
    // reading taken (a step counter from a damaged file past the arrays
    // shows none).
    const bool reached = c == 0 || p.abChannelDone[c - 1];
    const uint32_t latest = p.dwStepCounter;
    if (reached && !p.abChannelDone[c] && first < kPowerControlSlots && latest < kPowerControlSlots &&
        latest >= static_cast<uint32_t>(first) && m.abPowerControlExecuted[first] != 0)
        span.latest = static_cast<int>(latest);
    return span;
}

}  // namespace

void myTestItem::ShowOutputPowerSection(const Param& p, const Meas& m, int c) {
    SubModuleLink& link = *m_pLink;
    CString line;
    line.Format(String(IDS_CHANNEL_HEADER), static_cast<int>(p.adwTxFrequency[c]));
    link.ShowTestSetHeader(line, true);
    link.ShowSingleLine();
    link.ShowTestName(m_hInstance, IDS_AVERAGE_POWER, "", nullptr);
    const double average = m.adPowerAverage[c];
    const BYTE verdict = m.abPowerAveragePassed[c];
    const BYTE state = m.abPowerAverageExecuted[c];
    if (p.nPowerClass == 0)
        link.ShowResult(p.dLimitClass1Low, p.dLimitClass1Upp, average, "dBm", verdict, state);
    else if (p.nPowerClass == 1)
        link.ShowResult(p.dLimitClass2Low, p.dLimitClass2Upp, average, "dBm", verdict, state);
    else if (p.nPowerClass == 2)
        link.ShowResult(false, p.dLimitClass3Upp, average, "dBm", verdict, state);
    link.ShowTestName(m_hInstance, IDS_PEAK_POWER, "", nullptr);
    link.ShowResult(false, p.dLimitPeakUpp, m.adPowerPeak[c], "dBm", m.abPowerPeakPassed[c],
                    m.abPowerPeakExecuted[c]);
    link.ShowSingleLine();
}

void myTestItem::ShowPowerControlSection(const Param& p, const Meas& m, int c) {
    SubModuleLink& link = *m_pLink;
    CString line;
    line.Format(String(IDS_CHANNEL_HEADER), static_cast<int>(p.adwTxFrequency[c]));
    link.ShowTestSetHeader(line, true);
    link.ShowSingleLine();
    const ChannelSpan span = SpanOf(p, m, c);
    const CString down = String(IDS_STEP_DOWN);
    const CString up = String(IDS_STEP_UP);
    auto stepLine = [&](int i, const CString& direction) {
        link.ShowTestName(m_hInstance, IDS_POWER_STEP, direction, nullptr);
        link.ShowResult(p.dLimitStepLow, p.dLimitStepUpp, m.adPowerStep[i], "dB", m.abPowerStepPassed[i],
                        m.abPowerStepExecuted[i]);
    };
    auto maximumLine = [&](int i) {
        link.ShowTestName(m_hInstance, IDS_POWER_AT_MAXIMUM, "", nullptr);
        link.ShowResult(false, false, m.adPowerControl[i], "dBm", BYTE{1}, m.abPowerControlExecuted[i]);
    };
    // A walk the run left shows the readings it took, up to the latest, and
    // no end it did not reach.
    if (p.abChannelDownDone[c]) {
        maximumLine(span.first);
        for (int i = span.first + 1; i <= span.down; ++i) stepLine(i, down);
        // The minimum is judged on its upper limit for every class: the
        // limit stands beside its verdict.
        link.ShowTestName(m_hInstance, IDS_POWER_AT_MINIMUM, "", nullptr);
        link.ShowResult(false, p.dLimitControlAverage, m.adPowerMin[c], "dBm", m.abPowerMinPassed[c],
                        m.abPowerMinExecuted[c]);
    } else if (span.latest) {
        maximumLine(span.first);
        for (int i = span.first + 1; i <= *span.latest; ++i) stepLine(i, down);
    }
    if (p.abChannelDone[c]) {
        for (int i = span.down + 1; i <= span.last; ++i) stepLine(i, up);
        maximumLine(span.last);
    } else if (p.abChannelDownDone[c] && span.latest) {
        for (int i = span.down + 1; i <= *span.latest; ++i) stepLine(i, up);
    }
    link.ShowSingleLine();
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    auto text = [&](UINT first, int32_t index, int32_t count) {
        return index >= 0 && index < count ? String(first + static_cast<UINT>(index)) : CString();
    };
    if (section == kLastHeaderSection) {
        const CString mode = p.nScenario == 0 ? String(IDS_TX_TEST) : p.nScenario == 1 ? String(IDS_LOOPBACK)
                                                                                         : CString();
        CString line;
        line.Format(String(IDS_HEADER_SETTINGS), text(IDS_HOPPING_FIRST, p.nHoppingScheme, 2).c_str(),
                    mode.c_str(), p.dTxLevel);
        link.ShowTestSetHeader(line, true);
        line.Format(String(IDS_HEADER_PACKETS), static_cast<int>(p.dwBursts),
                    text(IDS_PACKET_TYPE_FIRST, p.nPacketType, 9).c_str(),
                    text(IDS_POWER_CLASS_FIRST, p.nPowerClass, 3).c_str(),
                    String(p.bLevelControl ? IDS_ON : IDS_OFF).c_str());
        link.ShowTestSetHeader(line, true);
        return false;
    }
    if (section < kFirstPowerControlSection) {
        if (p.nMeasurement == MEASURE_OUTPUT_POWER) ShowOutputPowerSection(p, m, section - 1);
        return false;
    }
    if (section > kLastSection) return false;
    if (p.nMeasurement == MEASURE_POWER_CONTROL) ShowPowerControlSection(p, m, section - kFirstPowerControlSection);
    return section == kLastSection;
}

bool myTestItem::DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    Meas& m = MeasWithReference(pMeas);
    if (section != 0) return false;
    if (!p.bGraphicsSelected || p.nMeasurement != MEASURE_POWER_CONTROL || !p.abChannelDone[2]) return true;

    // The graph area lies behind the block's fixed part (the longer block).
    double* graph = reinterpret_cast<OutputLevelMeasWithGraph*>(&m)->adPowerGraph;
    const int bars = Slot(p.aChannel[2].nCounter) + 1;
    std::copy(m.adPowerControl, m.adPowerControl + bars, graph);

    CStringArray names;
    double smallest = 47.0;
    double largest = 0.0;
    for (int i = 0; i < bars; ++i) {
        const char* name = i <= p.aChannel[0].nCounter ? "1" : i <= p.aChannel[1].nCounter ? "2" : "3";
        names.Add(CString(name));
        smallest = std::min(smallest, graph[i]);
        largest = std::max(largest, graph[i]);
    }
    graphaxis axis;
    axis.min = std::ceil((smallest - 0.1) * 10.0) / 10.0;
    axis.max = std::ceil((largest + 0.1) * 10.0) / 10.0;
    axis.step = 5.0;
    axis.format = "%3.2f dB";

    CString channels;
    channels.Format(String(IDS_CHART_CHANNELS), static_cast<int>(p.adwTxFrequency[0]),
                    static_cast<int>(p.adwTxFrequency[1]), static_cast<int>(p.adwTxFrequency[2]));
    CRect plot;
    link.ShowBarGraphic(plot, kChartLines, &axis, graph, bars, &names, String(IDS_CHART_CAPTION), channels);
    return true;
}
