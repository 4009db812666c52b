// The adjacent channel power item's bar graphics: one chart per transmit
// channel with the measured powers and the limit mask drawn over them.
#include "items/br/NeighbourLeak/NeighbourLeak.h"
#include "items/br/NeighbourLeak/NeighbourLeakChart.h"
#include "items/br/NeighbourLeak/NeighbourLeakResources.h"
#include "kitbase/LimitBarChart.h"

using namespace neighbourleak;

namespace {

constexpr int kLastGraphicSection = kTransmitChannels - 1;
// Below the value axis: no bar for a value that was not measured.
constexpr double kNoBar = -80.0;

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

    graphaxis channels = ChartChannelAxis(band);
    CStringArray names;
    ChartBarNames(band, names);
    CString subtitle;
    subtitle.Format(String(IDS_CHART_CHANNEL), static_cast<int>(p.adwTxFrequency[c]));
    // The operator's own description, when there is one, names the chart.
    const CString caption =
        CaptionWithDescription(IDS_CHART_CAPTION, p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    CRect plot;
    // Nothing is drawn in an export pass: then there is no plot for the mask either.
    if (!kitbase::ShowLimitBarChart(link, plot, chart, bars, &names, caption, subtitle)) return last;

    const Mask& mask = band ? kBandMasks[c] : kOffsetMask;
    const std::span<const kitbase::LimitCorner> lines[] = {mask.first, mask.second};
    kitbase::DrawLimitLines(link, plot, channels, lines, p.dLimitChannels3, p.dLimitChannels2);
    return last;
}
