// What the bar charts of the adjacent channel power items share: the names
// of their bars, the channel axis their limit lines are placed on, and the
// corners of those lines at the +-3 limit (strict) and the +-2 limit
// (relaxed), around a transmit channel (offsets -3 to +3) and across the
// band of the channel walk, fixed to the transmit channels 3, 39 and 75.
#pragma once

#include "kitbase/LimitBarChart.h"
#include "platform/mfc.h"

namespace neighbourleak {

constexpr int kMaskPoints = 4;
constexpr int kChartedChannels = 3;

// The limit mask: two lines of corners.
struct Mask {
    kitbase::LimitCorner first[kMaskPoints];
    kitbase::LimitCorner second[kMaskPoints];
};
// Around a transmit channel: at the +-3 limit over the offsets 3 and more,
// at the +-2 limit over the offsets 2, nothing over -1, 0 and +1.
inline constexpr Mask kOffsetMask = {{{-3, false}, {-2.2, false}, {-2.2, true}, {-1.2, true}},
                                     {{1.2, true}, {2.2, true}, {2.2, false}, {3, false}}};
// The walks' masks.
inline constexpr Mask kBandMasks[kChartedChannels] = {
    {{{0, false}, {1, false}, {1, true}, {2, true}}, {{5, true}, {6, true}, {6, false}, {78, false}}},
    {{{0, false}, {36, false}, {36, true}, {37, true}}, {{41, true}, {42, true}, {42, false}, {78, false}}},
    {{{0, false}, {72, false}, {72, true}, {73, true}}, {{76, true}, {77, true}, {77, false}, {78, false}}},
};

// The bars' names: the seven offsets, or for the band every tenth channel
// and the last, the others unnamed.
void ChartBarNames(bool band, CStringArray& names);
// The horizontal axis of the limit lines: -3 to 3, or the channels 0 to 78.
graphaxis ChartChannelAxis(bool band);

}  // namespace neighbourleak
