// The power and modulation graphics of the EDR test set: how many bits a
// span index covers and how many samples the tester gives for it. The
// power graphic takes four samples a bit for one-slot packets, two for
// three-slot and one for five-slot packets, and one more, at most 2500;
// the modulation graphic one a bit.
#pragma once

#include <cstdint>

namespace highrate {

// 0 for a packet type or span index outside the dialog's lists: such a
// graphic is neither stored nor drawn.
int PowerPoints(int32_t packetType, int32_t span);
int PowerSpanBits(int32_t span);
int ModulationPoints(int32_t span);
int ModulationSpanBits(int32_t span);

}  // namespace highrate
