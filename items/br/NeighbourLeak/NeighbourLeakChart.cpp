/*
 * Labels the bars and scales the channel axis, for the offsets around a transmit channel or for
 * the whole band.
 */
#include "items/br/NeighbourLeak/NeighbourLeakChart.h"

namespace neighbourleak {

namespace {

constexpr int kOffsetBars = 7;
constexpr int kBandBars = 79;
constexpr const char* kOffsetNames[kOffsetBars] = {"-3", "-2", "-1", "C", "+1", "+2", "+3"};

}  // namespace

void ChartBarNames(bool band, CStringArray& names) {
    const int bars = band ? kBandBars : kOffsetBars;
    for (int i = 0; i < bars; ++i) {
        CString name;
        if (!band) name = kOffsetNames[i];
        else if (i % 10 == 0 || i == kBandBars - 1) name.Format("%i", i);
        // Unnamed bars add an empty string, so that name i stays with bar i.
        names.Add(name);
    }
}

graphaxis ChartChannelAxis(bool band) {
    graphaxis channels;
    channels.min = band ? 0.0 : -3.0;
    channels.max = band ? 78.0 : 3.0;
    channels.step = band ? 10.0 : 1.0;
    return channels;
}

}  // namespace neighbourleak
