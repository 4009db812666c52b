// The packet count of a report integrity run with a random number of
// packets: an even number from 100 to 1496, drawn from Kitbase's 15-bit
// generator seeded with the calendar time in seconds, so two runs in the
// same second draw the same count. Reseeding the one generator also sets
// where the demo values of the run go on from.
#pragma once

#include <cstdint>
#include <ctime>

#include "kitbase/Random15.h"

namespace lowsoundness {

// The seed of a calendar time: its four bytes, least significant first,
// folded as seed × 257 + byte.
constexpr uint32_t PacketCountSeed(uint32_t seconds) {
    uint32_t seed = 0;
    for (int byte = 0; byte < 4; ++byte) seed = seed * 257u + ((seconds >> (8 * byte)) & 0xFFu);
    return seed;
}

inline int RandomPacketCount(uint32_t seconds) {
    constexpr int kFewest = 100;
    constexpr int kChoices = 699;
    kitbase::SeedRandom(PacketCountSeed(seconds));
    return kFewest + 2 * (kitbase::NextRandom() % kChoices);
}

inline int RandomPacketCount() { return RandomPacketCount(static_cast<uint32_t>(std::time(nullptr))); }

}  // namespace lowsoundness
