// The step numbers of the low-energy receiver sensitivity item. Step 0 asks
// for the tester's output attenuation, step 1 sets up the generator's test
// packets, step 2 the PER measurement and the dirty transmitter and ends
// whatever test the DUT still ran; then each channel takes four steps: the
// DUT's receiver test starts, the generator tunes, the tester measures and
// fetches, the DUT's test ends (its packet count may stand in for a "NAN"
// fetch). Step 15 stops the measurement and ends.
#pragma once

namespace lowthreshold::steps {

constexpr int kCheck = 0;
constexpr int kPacketSetup = 1;
constexpr int kMeasurementSetup = 2;
constexpr int kFirstChannel = 3;
constexpr int kStepsPerChannel = 4;
constexpr int kEnd = 15;

enum class Phase { Receive, Tune, Measure, TestEnd };

constexpr bool IsChannelStep(int step) { return step >= kFirstChannel && step < kEnd; }
constexpr int ChannelOf(int step) { return (step - kFirstChannel) / kStepsPerChannel; }
constexpr Phase PhaseOf(int step) { return static_cast<Phase>((step - kFirstChannel) % kStepsPerChannel); }
static_assert(ChannelOf(13) == 2 && PhaseOf(13) == Phase::Measure);
static_assert(ChannelOf(6) == 0 && PhaseOf(6) == Phase::TestEnd);
static_assert(kFirstChannel + 3 * kStepsPerChannel == kEnd);

}  // namespace lowthreshold::steps
