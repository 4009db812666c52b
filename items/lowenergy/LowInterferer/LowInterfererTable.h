// The interferer table of one channel: for every interferer frequency 2400
// to 2483 MHz the C/I ratio the DUT's receiver has to cope with there, and
// whether a spurious response there may be excused.
#pragma once

#include <cstdint>
#include <span>

#include "items/lowenergy/LowInterferer/LowInterfererBlocks.h"

// channel: the LE channel (0..39); imageOffset: the receiver's image
// frequency in MHz from the channel's frequency. The first matching rule
// gives each entry: co-channel 21 dB, adjacent 15 dB, image -9 dB, next to
// the image -15 dB (none of them excusable), two away -17 dB, any other
// -27 dB (both excusable).
void BuildInterfererTable(int32_t channel, int32_t imageOffset,
                          std::span<int32_t, lowinterferer::kInterferers> carrierToInterference,
                          std::span<uint8_t, lowinterferer::kInterferers> relaxation);
