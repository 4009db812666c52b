#include "items/lowenergy/LowInterferer/LowInterfererTable.h"

namespace {

struct Entry {
    int32_t ci;
    uint8_t relaxed;
};

// Distances in MHz; a stored channel or offset may be any number, so the
// sums are taken in 64 bits.
Entry EntryAt(int64_t i, int64_t wanted, int64_t image) {
    const int64_t d = i - wanted;
    if (d == 0) return {21, 0};
    if (d == 1 || d == -1) return {15, 0};
    if (i == image) return {-9, 0};
    if (i == image + 1 || i == image - 1) return {-15, 0};
    if (d == 2 || d == -2) return {-17, 1};
    return {-27, 1};
}

}  // namespace

void BuildInterfererTable(int32_t channel, int32_t imageOffset,
                          std::span<int32_t, lowinterferer::kInterferers> carrierToInterference,
                          std::span<uint8_t, lowinterferer::kInterferers> relaxation) {
    // Channel k lies at 2402 + 2k MHz, index 2k + 2.
    const int64_t wanted = 2 * static_cast<int64_t>(channel) + 2;
    const int64_t image = wanted + imageOffset;
    for (int i = 0; i < lowinterferer::kInterferers; ++i) {
        const Entry e = EntryAt(i, wanted, image);
        carrierToInterference[static_cast<size_t>(i)] = e.ci;
        relaxation[static_cast<size_t>(i)] = e.relaxed;
    }
}
