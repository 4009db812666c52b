// The gated adjacent channel power item's bar charts: one per measured
// channel with the measured powers and the limit lines drawn over them, the
// adjacent channel power item's chart with, around a transmit channel, the
// two neighbours' limit at Ptxref + "Limit 1".
#include <algorithm>
#include <span>

#include "items/br/NeighbourLeak/NeighbourLeakChart.h"
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbour.h"
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourResources.h"
#include "kitbase/LimitBarChart.h"

using namespace gatedneighbour;
using kitbase::LimitCorner;

namespace {

constexpr int kLastGraphicSection = kMeasuredChannels - 1;
// Over -1 and +1, with a gap over the transmit channel; both points lie at
// the one level of the neighbours' limit.
constexpr LimitCorner kNeighbourLeft[] = {{-1.2, false}, {-0.5, false}};
constexpr LimitCorner kNeighbourRight[] = {{0.5, false}, {1.2, false}};

}  // namespace

bool myTestItem::DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasWithPointers(pMeas);
    if (section < 0 || section > kLastGraphicSection) return false;
    const bool last = section == kLastGraphicSection;
    if (!p.bGraphics) return last;

    const int c = section;
    const bool band = p.bAllChannels != 0;
    const int bars = band ? kBandChannels : kOffsetPositions;
    const GatedNeighbourRecord& r = m.aRecord[c];
    // The graph copies lie behind the block's fixed part (the longer block);
    // a channel never measured keeps what its copy holds.
    double* graph = reinterpret_cast<HighrateGatedNeighbourMeasWithGraph&>(m).adGraph[c];
    if (r.bExecuted != 0) std::copy_n(r.adPower, bars, graph);

    graphaxis channels = neighbourleak::ChartChannelAxis(band);
    CStringArray names;
    neighbourleak::ChartBarNames(band, names);
    const Reference state = ReferenceOf(p, m, c);
    const bool reference = state == Reference::Measured;
    const int channel = static_cast<int>(p.adwTxFrequency[c]);
    CString subtitle;
    if (reference) subtitle.Format(String(IDS_CHART_CHANNEL), channel, r.dPtxref);
    else subtitle.Format(String(state == Reference::Nan ? IDS_CHART_CHANNEL_NAN : IDS_CHART_CHANNEL_UNMEASURED), channel);
    // The operator's own description, when there is one, names the chart.
    const CString caption =
        CaptionWithDescription(IDS_CHART_CAPTION, p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    CRect plot;
    // Nothing is drawn in an export pass: then there is no plot for the lines either.
    if (!kitbase::ShowLimitBarChart(link, plot, graph, bars, &names, caption, subtitle)) return last;

    const neighbourleak::Mask& mask = band ? neighbourleak::kBandMasks[c] : neighbourleak::kOffsetMask;
    const std::span<const LimitCorner> lines[] = {mask.first, mask.second};
    kitbase::DrawLimitLines(link, plot, channels, lines, p.dLimit3, p.dLimit2);
    // Without a reference power the neighbours have no limit to draw.
    if (!band && reference) {
        const double neighbourLimit = r.dPtxref + p.dLimit1;
        const std::span<const LimitCorner> neighbours[] = {kNeighbourLeft, kNeighbourRight};
        kitbase::DrawLimitLines(link, plot, channels, neighbours, neighbourLimit, neighbourLimit);
    }
    return last;
}
