// What the steps and the report share: the intermodulation distance and the
// interferer frequencies of a measurement.
#pragma once

#include <cstdint>

#include "items/br/MixproductResilience/MixproductResilienceBlocks.h"

namespace mixproductresilience {

// n in MHz: the distance index + 3 (a stored block may hold any index).
constexpr int64_t Distance(const MixproductResilienceParam& p) { return static_cast<int64_t>(p.nDistance) + 3; }

// The RX channel's frequency of pair k (0 to 2), MHz.
constexpr int64_t RxMhz(const MixproductResilienceParam& p, int pair) {
    return 2402 + static_cast<int64_t>(p.adwRxFrequency[pair]);
}

struct Interferers {
    int64_t modulated;   // generator 1, MHz
    int64_t cw;          // MHz
};
// Below the RX channel: 2n and n under it; above: 2n and n over it.
constexpr Interferers InterferersOf(const MixproductResilienceParam& p, int pair, bool up) {
    const int64_t f = RxMhz(p, pair);
    const int64_t n = Distance(p);
    return up ? Interferers{f + 2 * n, f + n} : Interferers{f - 2 * n, f - n};
}

}  // namespace mixproductresilience
