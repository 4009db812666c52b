// The step numbers of the EDR receiver sensitivity item. Steps 0 to 6 check
// the call and set the tester and the DUT up; each channel pair then takes
// seven steps: its channels, the early-exit pass (start, status poll,
// fetch) and the full pass (start, status poll, fetch). Step 28 ends the
// measurement. With a hopping scheme only the first pair is measured and
// step 18 ends the item.
#pragma once

#include "items/edr/HighrateThreshold/HighrateThresholdBlocks.h"

namespace highratethreshold::steps {

constexpr int kCheck = 0;
constexpr int kConnection = 1;
constexpr int kHopping = 2;
constexpr int kLoopback = 3;
constexpr int kPacket = 4;
constexpr int kDirtyTransmitter = 5;
constexpr int kTestSet = 6;
constexpr int kFirstPair = 7;
constexpr int kStepsPerPair = 7;
constexpr int kEnd = kFirstPair + kPairs * kStepsPerPair;
// Without the single frequency the item ends at the second pair's full pass.
constexpr int kHoppingEnd = kFirstPair + kStepsPerPair + 4;

// Position within a pair's steps.
enum PairStep { kChannels, kEarlyStart, kEarlyPoll, kEarlyFetch, kFullStart, kFullPoll, kFullFetch };

constexpr bool IsPairPart(int step) { return step >= kFirstPair && step < kEnd; }
constexpr int PairOf(int step) { return (step - kFirstPair) / kStepsPerPair; }
constexpr PairStep PositionOf(int step) { return static_cast<PairStep>((step - kFirstPair) % kStepsPerPair); }
constexpr int StepOf(int pair, PairStep position) { return kFirstPair + pair * kStepsPerPair + position; }

static_assert(kEnd == 28 && kHoppingEnd == 18);
static_assert(StepOf(0, kEarlyFetch) == 10 && StepOf(1, kEarlyFetch) == 17 && StepOf(2, kEarlyFetch) == 24);
static_assert(StepOf(0, kFullFetch) == 13 && StepOf(1, kFullFetch) == 20 && StepOf(2, kFullFetch) == 27);
static_assert(PairOf(21) == 2 && PositionOf(21) == kChannels && PositionOf(26) == kFullPoll);

}  // namespace highratethreshold::steps
