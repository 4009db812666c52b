/*
 * Derives from the settings alone whether a channel scan has a chart array behind the measurement
 * block, and where. ScanLayoutOf decides; SetScanReference stores its offset in the block and
 * MeasFields turns it into a field, so reference and key list agree as long as the settings stay
 * the same between the calls.
 */
#include "items/br/BitErrorHunt/BitErrorHuntScan.h"

#include <algorithm>

#include "items/br/BitErrorHunt/BitErrorHuntResources.h"

namespace biterrorhunt {

ScanLayout ScanLayoutOf(const BitErrorHuntParam& p) {
    ScanLayout layout;
    if (!p.bScanEnable || !p.bSearchResultSelected) return layout;
    // Signed 64-bit, as a stop below the start would wrap around in unsigned arithmetic: 10 to 5
    // gives -4, clamped to 0, and 0 to 78 gives 79.
    const int64_t n = static_cast<int64_t>(p.dwStopChannel) - static_cast<int64_t>(p.dwStartChannel) + 1;
    layout.length = static_cast<uint32_t>(std::clamp<int64_t>(n, 0, kChannels));
    layout.offset = sizeof(BitErrorHuntMeas);
    layout.size = sizeof(BitErrorHuntMeas) + layout.length * sizeof(double);
    return layout;
}

ScanLayout SetScanReference(const BitErrorHuntParam& p, void* meas) {
    const ScanLayout layout = ScanLayoutOf(p);
    // With the search result deselected this writes 0, which clears an older reference.
    if (p.bScanEnable && meas) static_cast<BitErrorHuntMeas*>(meas)->dwScanReference = layout.offset;
    return layout;
}

std::vector<kitbase::BlockField> MeasFields(const BitErrorHuntParam& p) {
    const ScanLayout layout = ScanLayoutOf(p);
    std::vector<kitbase::BlockField> fields(std::begin(BitErrorHuntLayout::kMeasFields),
                                            std::end(BitErrorHuntLayout::kMeasFields));
    if (layout.offset)
        fields.push_back(kitbase::BlockField{"Graphical Result", layout.offset, kitbase::FieldType::Double,
                                             static_cast<int32_t>(layout.length), true, 0.0});
    fields.insert(fields.end(), std::begin(BitErrorHuntLayout::kMeasResultFields),
                  std::end(BitErrorHuntLayout::kMeasResultFields));
    return fields;
}

}  // namespace biterrorhunt
