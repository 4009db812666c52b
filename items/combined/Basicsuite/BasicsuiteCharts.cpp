// The basic-rate test set's charts: the power and the frequency deviation
// of the last measurement over time, and one chart per scanned quantity
// over the scanned channels with its average, minimum and maximum curves.
#include "items/combined/Basicsuite/Basicsuite.h"
#include "items/combined/Basicsuite/BasicsuiteResources.h"
#include "items/combined/Basicsuite/BasicsuiteScan.h"
#include "items/combined/Basicsuite/BasicsuiteTexts.h"
#include "items/combined/Basicsuite/BasicsuiteTraces.h"
#include "items/combined/ScanCurves/ResultGroup.h"

using namespace basicsuite;

namespace {

constexpr int kLastChartSection = 9;
constexpr int kPowerSection = 0;
constexpr int kModulationSection = 1;
constexpr int kFirstScanSection = 2;
using scancurves::kChartLines;

// By scan index: the value labels of the scan chart and the band its value
// axis starts from.
struct ScanChartLook {
    const char* format;
    double band;
};
constexpr ScanChartLook kScanLooks[kScanQuantities] = {
    {"%3.2f dBm", 50.0},        {"%3.2f dBm", 50.0},  {"%3.2f kHz", 200.0}, {"%3.2f kHz", 200.0},
    {"%3.2f kHz/50us", 100.0}, {"%3.2f kHz", 200.0}, {"%3.2f kHz", 200.0}, {"%3.2f kHz", 200.0},
};

graphaxis Axis(double min, double max, double step, const char* format) {
    graphaxis a;
    a.min = min;
    a.max = max;
    a.step = step;
    a.format = format;
    return a;
}

}  // namespace

// Drawn once the scan reached its stop channel; every pass refreshes the
// curves and their stored extremes first, a pass that only counts lines
// too.
void myTestItem::ShowScanChart(Param& p, void* meas, int f) {
    const Quantity q = kScanOrder[f];
    if (!HasScanCurves(p, f) || StopFlag(p, meas, q) == 0) return;
    SubModuleLink& link = *m_pLink;
    scancurves::Extremes extremes[kStatistics];
    RefreshScan(p, meas, f, extremes);
    scancurves::ValueRange range = scancurves::StartingRange(kScanLooks[f].band);
    for (const scancurves::Extremes& e : extremes) scancurves::Widen(range, e);

    graphaxis x = scancurves::ChannelAxis(p.dwStartChannel, p.dwStopChannel, "%2.0f");
    graphaxis y = scancurves::ValueAxis(range, kScanLooks[f].format);
    CString channels;
    channels.Format(String(IDS_SCAN_CHANNELS), static_cast<int>(p.dwStartChannel), static_cast<int>(p.dwStopChannel));
    double* const curves[] = {scancurves::ArrayAt(meas, ScanReferenceOffset(f, Average)),
                              scancurves::ArrayAt(meas, ScanReferenceOffset(f, Minimum)),
                              scancurves::ArrayAt(meas, ScanReferenceOffset(f, Maximum))};
    const bool included[] = {p.bAverageIncluded != 0, p.bMinimumIncluded != 0, p.bMaximumIncluded != 0};
    scancurves::ShowScanChart(link, x, y, ChartCaption(p, TextsOf(q).label), channels, curves, included,
                              static_cast<int>(ScanLength(p)));
}

void myTestItem::ShowTraceChart(Param& p, void* meas, bool power) {
    const int spanBits = power ? PowerSpanBits(p.nSpanPower) : ModulationSpanBits(p.nSpanModulation);
    const int samples = power ? PowerTracePoints(p.nPacketType, p.nSpanPower) : ModulationTracePoints(p.nSpanModulation);
    if (spanBits == 0 || samples == 0) return;   // settings no dialog offers: no chart
    // From the start point over the span, a tenth of the span (whole bits)
    // a step.
    const double start = power ? p.dStartPointPower : p.dStartPointModulation;
    graphaxis x = Axis(start, start + spanBits, spanBits / 10, "%2.0f");
    graphaxis y = power ? Axis(-80.0, 10.0, 10.0, "%3.2f dB") : Axis(-300.0, 300.0, 50.0, "%3.2f");
    CRect plot;
    const CString caption = ChartCaption(p, power ? IDS_POWER_CHART : IDS_MODULATION_CHART);
    if (!m_pLink->ShowGraphicGrid(plot, kChartLines, &x, &y, caption, ChartMode(p))) return;
    double* trace = scancurves::ArrayAt(meas, power ? offsetof(BasicsuiteResults, powerGraphic)
                                                    : offsetof(BasicsuiteResults, modulationGraphic));
    if (trace) m_pLink->ShowGraphicCurve(plot, trace, samples, &y);
}

bool myTestItem::DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    Param& p = ParamOf(pParam);
    // The arrays are found also in a block copied or loaded from a file.
    ApplyLayout(p, pMeas);
    if (section < 0 || section > kLastChartSection) return false;
    const bool last = section == kLastChartSection;
    if (!p.bIncludingGraphics && !p.bChannelScan) return last;

    if (section == kPowerSection) {
        if (p.bIncludingGraphics && p.bPowerGraphicsFlag) ShowTraceChart(p, pMeas, true);
    } else if (section == kModulationSection) {
        if (p.bIncludingGraphics && p.bModulationGraphicsFlag) ShowTraceChart(p, pMeas, false);
    } else if (p.bChannelScan) {
        ShowScanChart(p, pMeas, section - kFirstScanSection);
    }
    return last;
}
