// The low-energy in-band emissions item's bar graphics: one chart per
// channel with the measured powers and the limits drawn over them; in full
// band every tenth frequency is marked.
#include <iterator>

#include "items/lowenergy/LowChannelLeakage/LowChannelLeakage.h"
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageResources.h"
#include "kitbase/LimitBarChart.h"
#include "platform/dc.h"
#include "platform/gdiobjects.h"

using namespace lowchannelleakage;
using kitbase::LimitCorner;

namespace {

constexpr int kLastLeakageChart = kLeakageChannels - 1;
// Just below the value axis: no bar for a position without a value.
constexpr double kUnmeasuredBar = -70.2;
constexpr int kMarkEvery = 10;
constexpr COLORREF kMarkColour = RGB(117, 117, 117);
constexpr COLORREF kTickColour = RGB(1, 0, 0);
constexpr int kPixelsPerWidthUnit = 90;
constexpr int kLimitCorners = 4;

// Around a channel: at the strict limit over 3 MHz and more, at the relaxed
// one over +-2 MHz, nothing over -1 to +1 MHz.
constexpr LimitCorner kNarrowBelow[kLimitCorners] = {{-3, false}, {-2.2, false}, {-2.2, true}, {-1.2, true}};
constexpr LimitCorner kNarrowAbove[kLimitCorners] = {{1.2, true}, {2.2, true}, {2.2, false}, {3, false}};

// The full band's limit steps below and above the channel's own entry m,
// in entries from m; their offsets line the steps up with the bars, whose
// centres lie at (k + 0.5) / 81 of the width while the axis maps k to k / 80.
struct BandSteps {
    double below;   // the step to the relaxed limit below m
    double above;   // the step back to the strict limit above m
};
constexpr BandSteps kBandSteps[kLeakageChannels] = {{-2, 3}, {-2.4, 2.5}, {-3, 2}};

}  // namespace

bool myTestItem::DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    for (uint32_t& reference : m.adwChartReference) reference = 0;
    if (section < 0 || section > kLastLeakageChart) return false;
    const bool last = section == kLastLeakageChart;
    if (!p.bGraphicsSelected) return last;

    const int c = section;
    const bool band = p.bAllChannels != 0;
    const int bars = band ? kLeakagePositions : kNarrowPositions;
    const int channel = static_cast<int>(MeasuredChannel(p, c));
    const LowChannelLeakageRecord& r = m.aRecord[c];
    // The bar values lie behind the block's fixed part (the longer block).
    double* values = reinterpret_cast<LowChannelLeakageMeasWithGraph*>(&m)->adChart[c];
    CStringArray names;
    for (int i = 0; i < bars; ++i) {
        values[i] = r.abExecuted[i] == 1 ? r.adPower[i] : kUnmeasuredBar;
        CString name;
        if (band) {
            if (i % kMarkEvery == 0) name.Format("%i", kLowestFrequencyMHz + i);
        } else if (i == 3) {
            name.Format("%i MHz", 2402 + 2 * channel);
        } else {
            name.Format("%+i MHz", i - 3);
        }
        names.Add(name);
    }
    const CString caption =
        CaptionWithDescription(IDS_CHART_CAPTION, p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    CString subtitle;
    subtitle.Format(String(IDS_CHART_SUBTITLE), 2402 + 2 * channel, channel, static_cast<int>(r.nExceptions),
                    band ? String(IDS_ALL_FREQUENCIES).c_str() : "");
    CRect plot;
    // Nothing is drawn in an export pass: then there is no plot to draw over.
    if (!kitbase::ShowLimitBarChart(link, plot, values, bars, &names, caption, subtitle)) return last;

    graphaxis horizontal;
    horizontal.min = band ? 0.0 : -3.0;
    horizontal.max = band ? kLeakagePositions - 1 : 3.0;
    horizontal.step = band ? kMarkEvery : 1.0;
    if (!band) {
        const std::span<const LimitCorner> lines[] = {kNarrowBelow, kNarrowAbove};
        kitbase::DrawLimitLines(link, plot, horizontal, lines, p.dLimitChannels3, p.dLimitChannels2);
        return last;
    }

    // Every tenth bar: a grey line from above its top to the plot's top, and
    // a tick across the plot's bottom edge.
    CDC& dc = *link.m_Draw.m_pDC;
    const int unit = link.m_Draw.m_nLogPixelsX / kPixelsPerWidthUnit;
    CPen markPen(PS_SOLID, unit, kMarkColour);
    CPen tickPen(PS_SOLID, unit + 1, kTickColour);
    graphaxis level = kitbase::LimitChartLevelAxis();
    const int tick = link.m_Draw.m_nRuleOffset;
    CPen* previous = dc.SelectObject(&markPen);
    for (int k = 0; k < kLeakagePositions; k += kMarkEvery) {
        const int x = plot.left + static_cast<int>(plot.Width() * (k + 0.5) / kLeakagePositions);
        int px = 0;
        int top = 0;
        link.GetCoordinate(plot, k, values[k], px, top, &horizontal, &level);
        dc.SelectObject(&markPen);
        dc.MoveTo(x, static_cast<int>(top - 1.1));
        dc.LineTo(x, plot.top);
        dc.SelectObject(&tickPen);
        dc.MoveTo(x, plot.bottom - tick);
        dc.LineTo(x, plot.bottom + tick + tick / 2);
    }
    dc.SelectObject(previous);

    const bool type1 = p.bDeviceType != 0;
    const double own = 2 * channel + 1;
    const BandSteps& steps = kBandSteps[c];
    const LimitCorner below[kLimitCorners] = {
        {0, false}, {own + steps.below, false}, {own + steps.below, true}, {own + steps.below + 1, true}};
    const LimitCorner above[kLimitCorners] = {
        {own + steps.above - 1, true},
        {own + steps.above, true},
        {own + steps.above, false},
        {kLeakagePositions - 1, false}};
    // Channel 0 has no relaxed positions below it in the band, channel 39
    // none above.
    std::span<const LimitCorner> lines[2];
    int count = 0;
    if (!(type1 && c == 0)) lines[count++] = below;
    if (!(type1 && c == 2)) lines[count++] = above;
    kitbase::DrawLimitLines(link, plot, horizontal, std::span(lines, count), p.dLimitChannels3, p.dLimitChannels2);
    return last;
}
