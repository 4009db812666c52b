// The step numbers of the low-energy output power item. Step 1 sets up the
// tester for LE test packets, step 2 its power measurement; then each
// channel takes four steps: the DUT transmits, the tester tunes, measures
// and fetches, the DUT stops. Step 15 stops the measurement and ends.
#pragma once

namespace lowoutputlevel::steps {

constexpr int kCheck = 0;
constexpr int kPacketSetup = 1;
constexpr int kMeasurementSetup = 2;
constexpr int kFirstChannel = 3;
constexpr int kStepsPerChannel = 4;
constexpr int kEnd = 15;

enum class Phase { Transmit, Tune, Measure, Stop };

constexpr bool IsChannelStep(int step) { return step >= kFirstChannel && step < kEnd; }
constexpr int ChannelOf(int step) { return (step - kFirstChannel) / kStepsPerChannel; }
constexpr Phase PhaseOf(int step) { return static_cast<Phase>((step - kFirstChannel) % kStepsPerChannel); }
static_assert(ChannelOf(13) == 2 && PhaseOf(13) == Phase::Measure);
static_assert(ChannelOf(5) == 0 && PhaseOf(5) == Phase::Measure);
static_assert(kFirstChannel + 3 * kStepsPerChannel == kEnd);

}  // namespace lowoutputlevel::steps
