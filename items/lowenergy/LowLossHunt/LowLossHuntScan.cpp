/*
 * Turns the stored parameter block into the counts, sizes and extremes that the item's other code
 * works with. CurveLength is the base: ChannelsSearched raises it to at least one channel, Rows
 * and Completed clamp the block's own count and index to that, and no state is kept between calls.
 */
#include "items/lowenergy/LowLossHunt/LowLossHuntScan.h"

#include <algorithm>

namespace lowlosshunt {

int CurveLength(const LowLossHuntParam& p) {
    if (!p.bChannelScan) return 0;
    // The 64-bit difference keeps an unsigned wrap out: Start 10 and Stop 5 give -4, which the
    // clamp turns into 0, while 0 to 39 gives 40.
    const int64_t n = static_cast<int64_t>(p.dwChannelStop) - static_cast<int64_t>(p.dwChannelStart) + 1;
    return static_cast<int>(std::clamp<int64_t>(n, 0, kChannels));
}

int ChannelsSearched(const LowLossHuntParam& p) { return p.bChannelScan ? std::max(CurveLength(p), 1) : 1; }

int Rows(const LowLossHuntParam& p) {
    const int most = p.bChannelScan ? ChannelsSearched(p) : kSingleChannelCount + 1;
    // Widened before the + 1, so the largest 32-bit count cannot overflow; a stored count of -5
    // gives no rows.
    return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(p.nChannelCount) + 1, 0, most));
}

int Completed(const LowLossHuntParam& p) { return std::clamp<int32_t>(p.nChannelIndex, 0, ChannelsSearched(p)); }

size_t MeasSize(const LowLossHuntParam& p) {
    return sizeof(LowLossHuntMeas) + static_cast<size_t>(CurveLength(p)) * sizeof(double);
}

uint32_t CurveOffset(const LowLossHuntParam& p) { return CurveLength(p) > 0 ? sizeof(LowLossHuntMeas) : 0; }

void StoreExtremes(const LowLossHuntParam& p, LowLossHuntMeas& m) {
    // With no rows these start values go into the block as they are, each with channel 0.
    double lowest = 500.0;
    double highest = -500.0;
    int32_t lowestChannel = 0;
    int32_t highestChannel = 0;
    const int rows = Rows(p);
    for (int c = 0; c < rows; ++c) {
        const int32_t channel = ChannelAt(p, c);
        if (m.adRxLevel[c] < lowest) {
            lowest = m.adRxLevel[c];
            lowestChannel = channel;
        }
        if (m.adRxLevel[c] > highest) {
            highest = m.adRxLevel[c];
            highestChannel = channel;
        }
    }
    m.dLowestLevel = lowest;
    m.nLowestChannel = lowestChannel;
    m.dHighestLevel = highest;
    m.nHighestChannel = highestChannel;
}

std::vector<kitbase::BlockField> MeasFields(const LowLossHuntParam& p) {
    // A scan without a completed channel gives every key 0 entries.
    const int32_t entries = p.bChannelScan ? Completed(p) : 1;
    std::vector<kitbase::BlockField> fields(std::begin(LowLossHuntLayout::kMeasFields),
                                            std::end(LowLossHuntLayout::kMeasFields));
    for (kitbase::BlockField& f : fields) f.count = entries;
    return fields;
}

}  // namespace lowlosshunt
