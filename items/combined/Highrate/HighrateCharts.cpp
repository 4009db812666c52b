// The EDR test set's charts: one per quantity over the scanned channels,
// with the average, minimum and maximum curves, and the power and the
// modulation of the last measurement over time.
#include "items/combined/Highrate/Highrate.h"
#include "items/combined/Highrate/HighrateGraphics.h"
#include "items/combined/Highrate/HighrateResources.h"
#include "items/combined/Highrate/HighrateScan.h"
#include "items/combined/Highrate/HighrateTexts.h"

using namespace highrate;

namespace {

constexpr int kLastChartSection = 10;
constexpr int kPowerSection = 9;
constexpr int kModulationSection = 10;
using scancurves::kChartLines;

graphaxis Axis(double min, double max, double step, const char* format) {
    graphaxis a;
    a.min = min;
    a.max = max;
    a.step = step;
    a.format = format;
    return a;
}

// The time charts' x axis: from the start point over the span, a tenth of
// the span (whole bits) a step.
graphaxis BitAxis(double start, int spanBits) { return Axis(start, start + spanBits, spanBits / 10, "%2.0f"); }

}  // namespace

void myTestItem::ShowScanChart(Param& p, void* meas, Quantity q, bool lastChart) {
    if (!ScanFinished(p, meas, q)) return;
    SubModuleLink& link = *m_pLink;
    const scancurves::ValueRange range = RefreshScan(p, meas, q);

    // The last chart's channel labels keep a blank behind the number.
    graphaxis x = scancurves::ChannelAxis(p.dwStartChannel, p.dwStopChannel, lastChart ? "%2.0f " : "%2.0f");
    graphaxis y = scancurves::ValueAxis(range, TextsOf(q).axisFormat);
    CString channels;
    channels.Format(String(IDS_SCAN_CHANNELS), static_cast<int>(p.dwStartChannel), static_cast<int>(p.dwStopChannel));
    double* const curves[] = {ArrayAt(meas, ScanReferenceOffset(q, Average)),
                              ArrayAt(meas, ScanReferenceOffset(q, Minimum)),
                              ArrayAt(meas, ScanReferenceOffset(q, Maximum))};
    const bool included[] = {p.bAverageIncluded != 0, p.bMinimumIncluded != 0, p.bMaximumIncluded != 0};
    scancurves::ShowScanChart(link, x, y, ChartCaption(p, TextsOf(q).label), channels, curves, included,
                              static_cast<int>(ScanLength(p)));
}

void myTestItem::ShowTimeChart(Param& p, void* meas, bool power) {
    const int spanBits = power ? PowerSpanBits(p.nSpanPower) : ModulationSpanBits(p.nSpanModulation);
    const int samples = power ? PowerPoints(p.nPacketType, p.nSpanPower) : ModulationPoints(p.nSpanModulation);
    if (spanBits == 0 || samples == 0) return;   // settings no dialog offers: no chart
    graphaxis x = BitAxis(power ? p.dStartPointPower : p.dStartPointModulation, spanBits);
    graphaxis y = power ? Axis(-80.0, 10.0, 10.0, "%3.2f dB") : Axis(0.0, 0.4, 0.05, "%3.2f");
    CRect plot;
    const CString caption = ChartCaption(p, power ? IDS_POWER_CHART : IDS_MODULATION_CHART);
    if (!m_pLink->ShowGraphicGrid(plot, kChartLines, &x, &y, caption, ChartMode(p))) return;
    double* graphic = ArrayAt(meas, power ? offsetof(HighrateResults, powerGraphic)
                                          : offsetof(HighrateResults, modulationGraphic));
    if (graphic) m_pLink->ShowGraphicCurve(plot, graphic, samples, &y);
}

bool myTestItem::DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    Param& p = ParamOf(pParam);
    // The arrays are found also in a block copied or loaded from a file.
    ApplyLayout(p, pMeas);
    if (section < 0 || section > kLastChartSection) return false;
    const bool last = section == kLastChartSection;
    if (!p.bIncludingGraphics && !p.bChannelScan) return last;

    if (section < kPowerSection) {
        if (p.bChannelScan) ShowScanChart(p, pMeas, kScanAreaOrder[section], section == kPowerSection - 1);
    } else if (section == kPowerSection) {
        if (p.bIncludingGraphics && p.bPowerGraphicsFlag) ShowTimeChart(p, pMeas, true);
    } else if (section == kModulationSection) {
        if (p.bIncludingGraphics && p.bModulationGraphicsFlag) ShowTimeChart(p, pMeas, false);
    }
    return last;
}
