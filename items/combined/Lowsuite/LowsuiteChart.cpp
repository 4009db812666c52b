// The low-energy test set's charts: on a single channel the power and the
// modulation trace over the configured window; in a scan one chart per
// selected quantity over the channels, with its average, minimum and
// maximum curves.
#include <algorithm>
#include <iterator>

#include "items/combined/Lowsuite/Lowsuite.h"
#include "items/combined/Lowsuite/LowsuiteResources.h"
#include "items/combined/Lowsuite/LowsuiteTexts.h"
#include "items/combined/ScanCurves/ScanCurves.h"

using namespace lowsuite;

namespace {

constexpr int kLastChartSection = 11;
constexpr int kPowerSection = 0;
constexpr int kModulationSection = 1;
constexpr int kFirstScanSection = 2;
using scancurves::kChartLines;
// An empty caption: what the caption helper gives for it is the
// description suffix alone.
constexpr UINT kNoCaption = 0;

// The trace spans by index: the text, and the window in bits of the power
// and of the modulation chart (the modulation chart has no span above one
// slot, and counts 313 bits for half a slot).
struct Span {
    const char* text;
    int powerBits;
    int modulationBits;
};
constexpr Span kSpans[] = {{"1/16", 39, 39}, {"1/8", 78, 78}, {"1/4", 156, 156}, {"1/2", 312, 313},
                           {"1", 625, 625},  {"2", 1250, 0},  {"3", 1875, 0},    {"4", 2500, 0}};
constexpr int32_t kPowerSpanCount = 8;
constexpr int32_t kModulationSpanCount = 5;

// Where a scan chart's running lowest and highest value start: the power
// charts show at least -50..50 dBm, the modulation charts -500..500 kHz.
constexpr double kPowerBand = 50.0;
constexpr double kModulationBand = 500.0;

}  // namespace

CString myTestItem::DescriptionSuffix(Param& p) const {
    return CaptionWithDescription(kNoCaption, p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void myTestItem::ShowTraceChart(Param& p, void* meas, bool power) {
    if (!(power ? p.bPowerGraphFlag : p.bModGraphFlag)) return;
    const int32_t span = power ? p.nLengthPow : p.nLengthMod;
    if (span < 0 || span >= (power ? kPowerSpanCount : kModulationSpanCount)) return;   // no span the lists offer: no chart
    const int bits = power ? kSpans[span].powerBits : kSpans[span].modulationBits;
    const double startBit = power ? p.dStartPointPow : p.dStartPointMod;
    // A tenth of the window (whole bits) a step.
    graphaxis x{startBit, startBit + bits, static_cast<double>(bits / 10), "%2.0f"};
    graphaxis y = power ? graphaxis{-80.0, 10.0, 10.0, "%3.2f dB"} : graphaxis{-300.0, 300.0, 50.0, "%3.2f"};
    CString caption;
    caption.Format(String(power ? IDS_POWER_CHART : IDS_MODULATION_CHART), DescriptionSuffix(p).c_str());
    CString mode;
    mode.Format(String(IDS_CHART_MODE_SINGLE), static_cast<int>(p.dwTxChannel), startBit, kSpans[span].text);
    CRect plot;
    if (!m_pLink->ShowGraphicGrid(plot, kChartLines, &x, &y, caption, mode)) return;
    double* trace = power ? PowerTrace(meas) : ModulationTrace(meas);
    const uint32_t points = TracePoints(power ? p.nPowerElements : p.nModElements);
    if (trace) m_pLink->ShowGraphicCurve(plot, trace, static_cast<int>(points), &y);
}

// The chart's curves are refreshed from the result groups whenever the
// section is drawn, also while the scan still runs; the chart itself shows
// only once the scan has passed its last channel.
void myTestItem::ShowScanChart(Param& p, void* meas, int chart) {
    const Quantity q = kCurveOrder[chart];
    if (!p.bGraphics || !p.bChannelScan || !Enabled(p, q)) return;
    double* curves[kStatistics];
    for (int k = 0; k < kStatistics; ++k) curves[k] = ScanCurve(meas, chart * kStatistics + k);
    const GroupView g(meas, q);
    const bool power = q == NominalPower || q == PeakPower;
    scancurves::ValueRange range = scancurves::StartingRange(power ? kPowerBand : kModulationBand);
    const int last = LastShownSlot(p);
    for (int c = 0; c <= last; ++c) {
        const uint32_t slot = static_cast<uint32_t>(c);
        for (int k = 0; k < kStatistics; ++k)
            if (curves[k]) curves[k][slot] = g.Value(slot, k);
        range.bottom = std::min(range.bottom, g.Value(slot, Minimum));
        range.top = std::max(range.top, g.Value(slot, Maximum));
    }
    graphaxis x = scancurves::ChannelAxis(p.dwChannelStart, p.dwChannelStop, "%2.0f");
    graphaxis y = scancurves::ValueAxis(range, TextsOf(q).axisFormat);
    if (p.nChannelIndex <= p.nChannelCount) return;

    CString suffix;
    suffix.Format(String(IDS_SCAN_CHART), DescriptionSuffix(p).c_str());
    const CString caption = String(TextsOf(q).label) + suffix;
    CString mode;
    mode.Format(String(IDS_CHART_MODE_SCAN), static_cast<int>(p.dwChannelStart), static_cast<int>(p.dwChannelStop));
    const bool included[] = {p.bAverage != 0, p.bMinimum != 0, p.bMaximum != 0};
    scancurves::ShowScanChart(*m_pLink, x, y, caption, mode, curves, included, static_cast<int>(ChannelSlots(p)));
}

bool myTestItem::DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    Param& p = ParamOf(pParam);
    // The arrays are found anew also in a block copied or loaded from a file.
    ApplyLayout(p, pMeas);
    const bool last = section == kLastChartSection;
    if (!p.bGraphics) return last;
    if (section == kPowerSection || section == kModulationSection) {
        if (!p.bChannelScan) ShowTraceChart(p, pMeas, section == kPowerSection);
    } else if (section >= kFirstScanSection && section <= kLastChartSection) {
        ShowScanChart(p, pMeas, section - kFirstScanSection);
    }
    return last;
}
