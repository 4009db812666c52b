// The steps of the low-energy modulation characteristics item. Steps 0 to
// 2 are those of the other low-energy items (state check, test packets,
// the tester's measurement); then each channel takes eight: the DUT sends
// 11110000, the tester tunes and takes that pattern, measures, the DUT's
// test ends; the DUT sends 10101010, the tester takes that pattern,
// measures, fetches the bits above the threshold while the DUT's test ends.
// Step 27 stops the measurement and ends.
#pragma once

namespace lowdeviation::steps {

constexpr int kFirstChannel = 3;
constexpr int kStepsPerChannel = 8;
constexpr int kEnd = 27;

enum class Phase { F1Test, F1Tune, F1Measure, F1TestEnd, F2Test, F2Pattern, F2Measure, BitsAndTestEnd };

constexpr bool IsChannelStep(int step) { return step >= kFirstChannel && step < kEnd; }
constexpr int ChannelOf(int step) { return (step - kFirstChannel) / kStepsPerChannel; }
constexpr Phase PhaseOf(int step) { return static_cast<Phase>((step - kFirstChannel) % kStepsPerChannel); }
static_assert(ChannelOf(13) == 1 && PhaseOf(13) == Phase::F1Measure);
static_assert(ChannelOf(25) == 2 && PhaseOf(25) == Phase::F2Measure);
static_assert(ChannelOf(10) == 0 && PhaseOf(10) == Phase::BitsAndTestEnd);
static_assert(kFirstChannel + 3 * kStepsPerChannel == kEnd);

}  // namespace lowdeviation::steps
