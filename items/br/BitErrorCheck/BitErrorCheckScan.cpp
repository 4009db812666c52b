/*
 * Works out how long the chart arrays of a channel scan are, where they lie behind the fixed
 * measurement block, and which keys describe the whole. ScanLayoutOf makes the one calculation;
 * SetScanReferences copies its offsets into a block and MeasFields turns them into list entries.
 * Size, references and keys therefore agree only while they come from the same parameters.
 */
#include "items/br/BitErrorCheck/BitErrorCheckScan.h"

#include <algorithm>

#include "items/br/BitErrorCheck/BitErrorCheckResources.h"

namespace biterrorcheck {

uint32_t ScanLength(const BitErrorCheckParam& p) {
    // Widening to signed 64 bits lets a Stop below Start come out negative instead of wrapping: 10
    // to 5 gives -4, clamped to 0.
    const int64_t n = static_cast<int64_t>(p.dwStopChannel) - static_cast<int64_t>(p.dwStartChannel) + 1;
    return static_cast<uint32_t>(std::clamp<int64_t>(n, 0, kChannels));
}

ScanLayout ScanLayoutOf(const BitErrorCheckParam& p) {
    ScanLayout layout;
    if (!p.bScanEnable) return layout;
    layout.length = ScanLength(p);
    const uint32_t bytes = layout.length * sizeof(double);
    // The arrays are packed in the order BER, PER: for 10 channels with both selected, PER starts
    // 80 bytes after BER. PER alone takes the first place.
    uint32_t next = sizeof(BitErrorCheckMeas);
    if (p.bBerSelected) {
        layout.ber = next;
        next += bytes;
    }
    if (p.bPerSelected) {
        layout.per = next;
        next += bytes;
    }
    layout.size = next;
    return layout;
}

ScanLayout SetScanReferences(const BitErrorCheckParam& p, void* meas) {
    const ScanLayout layout = ScanLayoutOf(p);
    if (p.bScanEnable && meas) {
        auto& m = *static_cast<BitErrorCheckMeas*>(meas);
        m.dwBerScanReference = layout.ber;
        m.dwPerScanReference = layout.per;
    }
    return layout;
}

std::vector<kitbase::BlockField> MeasFields(const BitErrorCheckParam& p) {
    using M = BitErrorCheckMeas;
    const ScanLayout layout = ScanLayoutOf(p);
    const auto chart = [&layout](uint32_t offset) {
        return kitbase::BlockField{"Graphical BER", offset, kitbase::FieldType::Double,
                                   static_cast<int32_t>(layout.length), true, 0.0};
    };
    std::vector<kitbase::BlockField> fields(std::begin(BitErrorCheckLayout::kMeasFields),
                                            std::end(BitErrorCheckLayout::kMeasFields));
    // An offset of 0 means no array, yet both executed flags are listed either way.
    if (layout.ber) fields.push_back(chart(layout.ber));
    fields.push_back(TV_BOOL_FIELD(M, bGraphBerExecuted, "Graph BER Executed"));
    if (layout.per) fields.push_back(chart(layout.per));
    fields.push_back(TV_BOOL_FIELD(M, bGraphPerExecuted, "Graph PER Executed"));
    fields.insert(fields.end(), std::begin(BitErrorCheckLayout::kMeasResultFields),
                  std::end(BitErrorCheckLayout::kMeasResultFields));
    return fields;
}

}  // namespace biterrorcheck
