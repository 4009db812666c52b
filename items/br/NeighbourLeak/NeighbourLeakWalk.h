// The channel walk: with "All Channels Selected" each transmit channel's
// measurement moves across the band six channels at a time, so that with
// the measurement around the transmit channel every channel 0 to 78 is
// measured once. The walks assume the transmit channels 3, 39 and 75.
#pragma once

#include <cstdint>
#include <string>

namespace neighbourleak {

constexpr uint32_t kDefaultTxChannels[] = {3, 39, 75};
constexpr uint32_t kDefaultRxChannels[] = {78, 0, 0};
// "Counter Center" at the start of each transmit channel's walk.
constexpr uint32_t kWalkStart[] = {10, 4, 68};
// Where the seven values around each transmit channel lie in the walk's
// channel-indexed arrays.
constexpr int kCentreSlotInBand[] = {0, 36, 72};

// One sweep of a walk at the counter C.
struct SweepPlan {
    std::string offsets;      // the six offsets of "CONF:SPEC:ACP:MCH:REL", in reply order
    int centreChannel;        // the channel they are relative to
    int64_t slots[6];         // the array index of each of the six reply values
    int judgingOrder[6];      // the order in which the six are judged (indices into slots)
};

SweepPlan SweepPlanAt(int channel, uint32_t counter);

// Moves the counter on after a sweep; true while the walk has sweeps left.
bool AdvanceWalk(int channel, uint32_t& counter);

}  // namespace neighbourleak
