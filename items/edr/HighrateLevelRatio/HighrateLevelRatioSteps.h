// The step numbers of the relative transmit power item. Steps 0 to 4 check
// the call and set the tester up; every measured channel then takes a
// channel step and two steps per packet type (the DUT's test packet, then
// the measurement). Steps 44 to 50 step the DUT down to its minimum power
// (and the measurements run again from step 5), then back up; step 51
// restores the tester and ends the item.
#pragma once

#include "items/edr/HighrateLevelRatio/HighrateLevelRatioBlocks.h"

namespace levelratio::steps {

constexpr int kCheck = 0;
constexpr int kConnection = 1;
constexpr int kMeasurementSetup = 2;
constexpr int kHopping = 3;
constexpr int kTestMode = 4;
constexpr int kFirstChannel = 5;
constexpr int kStepsPerChannel = 1 + 2 * edr::kPacketTypes;
constexpr int kChannelsEnd = kFirstChannel + kMeasuredChannels * kStepsPerChannel;
// Stepping down: the level reading for the maximum level, the power step,
// the power-control state, then on to the minimum-power pass.
constexpr int kDownLevel = kChannelsEnd;
constexpr int kDownStep = 45;
constexpr int kDownState = 46;
constexpr int kMinimumPass = 47;
// Stepping up again after the minimum-power pass.
constexpr int kUpLevel = 48;
constexpr int kUpStep = 49;
constexpr int kUpState = 50;
constexpr int kRestore = 51;

// The power-control state is asked this long after a power step's delay.
constexpr DWORD kStateQueryDelayMs = 10;

constexpr bool IsChannelPart(int step) { return step >= kFirstChannel && step < kChannelsEnd; }
// Measured channel (0..2) of a step of the channel part.
constexpr int ChannelOf(int step) { return (step - kFirstChannel) / kStepsPerChannel; }
// Position within the channel's steps: 0 the channel step, then per packet
// type its set-up and its measurement.
constexpr int OffsetOf(int step) { return (step - kFirstChannel) % kStepsPerChannel; }
constexpr bool IsPacketSetup(int step) { return OffsetOf(step) % 2 == 1; }
constexpr bool IsMeasurement(int step) { return OffsetOf(step) != 0 && OffsetOf(step) % 2 == 0; }
constexpr int PacketOf(int step) { return (OffsetOf(step) - 1) / 2; }
constexpr int MeasurementStep(int f, int packet) { return kFirstChannel + f * kStepsPerChannel + 2 + 2 * packet; }

static_assert(kChannelsEnd == 44 && kRestore == 51);
static_assert(MeasurementStep(0, 0) == 7 && MeasurementStep(1, 5) == 30 && MeasurementStep(2, 5) == 43);
static_assert(IsPacketSetup(16) && PacketOf(16) == 5 && IsMeasurement(20) && ChannelOf(20) == 1);

}  // namespace levelratio::steps
