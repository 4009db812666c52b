// The step numbers that the low-energy items measuring three channels
// share. Step 0 checks the state, step 1 sets up the test packets, step 2
// the tester's measurement (and ends whatever test the DUT still ran); then
// each channel takes four steps: the DUT's test starts (transmitter or
// receiver), the tester tunes to the channel, measures and fetches, the
// DUT's test ends. Step 15 stops the measurement and ends.
#pragma once

namespace lowenergy::steps {

constexpr int kCheck = 0;
constexpr int kPacketSetup = 1;
constexpr int kMeasurementSetup = 2;
constexpr int kFirstChannel = 3;
constexpr int kStepsPerChannel = 4;
constexpr int kEnd = 15;

enum class Phase { DutTest, Tune, Measure, TestEnd };

constexpr bool IsChannelStep(int step) { return step >= kFirstChannel && step < kEnd; }
constexpr int ChannelOf(int step) { return (step - kFirstChannel) / kStepsPerChannel; }
constexpr Phase PhaseOf(int step) { return static_cast<Phase>((step - kFirstChannel) % kStepsPerChannel); }
static_assert(ChannelOf(13) == 2 && PhaseOf(13) == Phase::Measure);
static_assert(ChannelOf(6) == 0 && PhaseOf(6) == Phase::TestEnd);
static_assert(kFirstChannel + 3 * kStepsPerChannel == kEnd);

}  // namespace lowenergy::steps
