// The step numbers of the initial carrier tolerance item: steps 0 to 5 set
// up the tester and the DUT, then a measurement on each channel, with the
// move to channels 2 and 3 before theirs.
#pragma once

namespace initialcarriertol::steps {

constexpr int kCheck = 0;
constexpr int kConnection = 1;
constexpr int kMeasurementSetup = 2;
constexpr int kHopping = 3;
constexpr int kTestMode = 4;
constexpr int kFirstChannel = 5;
constexpr int kMeasureChannel1 = 6;
// Aborts the measurement; also the closing step after a fault or a stop.
constexpr int kAbort = 11;

// Channels 2 and 3 (1, 2): the move at 7 and 9, the measurement at 8 and 10.
constexpr bool IsMove(int step) { return step == 7 || step == 9; }
constexpr bool IsLaterMeasurement(int step) { return step == 8 || step == 10; }
constexpr int ChannelOf(int step) { return (step - kMeasureChannel1 + 1) / 2; }

// The step whose measurement gives channel c (0..2).
constexpr int MeasurementStep(int channel) { return kMeasureChannel1 + 2 * channel; }
static_assert(ChannelOf(7) == 1 && ChannelOf(8) == 1 && ChannelOf(10) == 2 && MeasurementStep(2) == 10);

}  // namespace initialcarriertol::steps
