// The adjacent channel power item's bar graphics: one chart per transmit
// channel with the measured powers and the limit mask drawn over them.
#include <iterator>

#include "items/br/NeighbourLeak/NeighbourLeak.h"
#include "items/br/NeighbourLeak/NeighbourLeakResources.h"
#include "kitbase/LimitBarChart.h"

using namespace neighbourleak;

namespace {

constexpr int kLastGraphicSection = kTransmitChannels - 1;
// Below the value axis: no bar for a value that was not measured.
constexpr double kNoBar = -80.0;
constexpr int kMaskPoints = 4;

// The limit mask: two lines of corners, false at the +-3 limit, true at the
// +-2 limit.
using kitbase::LimitCorner;
struct Mask {
    LimitCorner first[kMaskPoints];
    LimitCorner second[kMaskPoints];
};
// Around a transmit channel: at the +-3 limit over the offsets 3 and more,
// at the +-2 limit over the offsets 2, nothing over -1, 0 and +1.
constexpr Mask kOffsetMask = {{{-3, false}, {-2.2, false}, {-2.2, true}, {-1.2, true}},
                              {{1.2, true}, {2.2, true}, {2.2, false}, {3, false}}};
// The walks' masks, fixed to the transmit channels 3, 39 and 75.
constexpr Mask kBandMasks[kTransmitChannels] = {
    {{{0, false}, {1, false}, {1, true}, {2, true}}, {{5, true}, {6, true}, {6, false}, {78, false}}},
    {{{0, false}, {36, false}, {36, true}, {37, true}}, {{41, true}, {42, true}, {42, false}, {78, false}}},
    {{{0, false}, {72, false}, {72, true}, {73, true}}, {{76, true}, {77, true}, {77, false}, {78, false}}},
};

constexpr const char* kOffsetNames[kOffsetSlots] = {"-3", "-2", "-1", "C", "+1", "+2", "+3"};

}  // namespace

bool myTestItem::DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasWithReferences(pMeas);
    if (section < 0 || section > kLastGraphicSection) return false;
    const bool last = section == kLastGraphicSection;
    if (!p.bGraphicsSelected) return last;

    const int c = section;
    const bool band = p.bAllChannels != 0;
    const int bars = band ? kBandChannels : kOffsetSlots;
    const NeighbourLeakRecord& r = m.aRecord[c];
    // The chart arrays lie behind the block's fixed part (the longer block).
    double* chart = reinterpret_cast<NeighbourLeakMeasWithGraph*>(&m)->adChart[c];
    for (int i = 0; i < bars; ++i) chart[i] = r.abExecuted[i] == 1 ? r.adPower[i] : kNoBar;

    graphaxis channels;
    channels.min = band ? 0.0 : -3.0;
    channels.max = band ? 78.0 : 3.0;
    channels.step = band ? 10.0 : 1.0;

    CStringArray names;
    for (int i = 0; i < bars; ++i) {
        CString name;
        if (!band) name = kOffsetNames[i];
        else if (i % 10 == 0 || i == kBandChannels - 1) name.Format("%i", i);
        names.Add(name);
    }
    CString subtitle;
    subtitle.Format(String(IDS_CHART_CHANNEL), static_cast<int>(p.adwTxFrequency[c]));
    // The operator's own description, when there is one, names the chart.
    const CString caption =
        CaptionWithDescription(IDS_CHART_CAPTION, p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    CRect plot;
    // Nothing is drawn in an export pass: then there is no plot for the mask either.
    if (!kitbase::ShowLimitBarChart(link, plot, chart, bars, &names, caption, subtitle)) return last;

    const Mask& mask = band ? kBandMasks[c] : kOffsetMask;
    const std::span<const LimitCorner> lines[] = {mask.first, mask.second};
    kitbase::DrawLimitLines(link, plot, channels, lines, p.dLimitChannels3, p.dLimitChannels2);
    return last;
}
