// The step numbers of the carrier frequency stability and modulation accuracy
// item. Steps 0 to 4 check the call and set the tester up; every measured
// channel then takes a channel step and two steps per packet type (the DUT's
// test packet, then the DPSK measurement). The first channel's step also
// sets the tester's frequency unit. Step 44 ends the item.
#pragma once

#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracyBlocks.h"

namespace carrieraccuracy::steps {

constexpr int kCheck = 0;
constexpr int kConnection = 1;
constexpr int kMeasurementSetup = 2;
constexpr int kHopping = 3;
constexpr int kTestMode = 4;
constexpr int kFirstChannel = 5;
constexpr int kStepsPerChannel = 1 + 2 * edr::kPacketTypes;
constexpr int kEnd = kFirstChannel + kMeasuredChannels * kStepsPerChannel;

constexpr int ChannelStep(int f) { return kFirstChannel + f * kStepsPerChannel; }
constexpr bool IsChannelPart(int step) { return step >= kFirstChannel && step < kEnd; }
// Measured channel (0..2) of a step of the channel part.
constexpr int ChannelOf(int step) { return (step - kFirstChannel) / kStepsPerChannel; }
// Position within the channel's steps: 0 the channel step, then per packet
// type its set-up and its measurement.
constexpr int OffsetOf(int step) { return (step - kFirstChannel) % kStepsPerChannel; }
constexpr bool IsPacketSetup(int step) { return OffsetOf(step) % 2 == 1; }
constexpr bool IsMeasurement(int step) { return OffsetOf(step) != 0 && OffsetOf(step) % 2 == 0; }
constexpr int PacketOf(int step) { return (OffsetOf(step) - 1) / 2; }
constexpr int MeasurementStep(int f, int packet) { return ChannelStep(f) + 2 + 2 * packet; }

static_assert(kEnd == 44);
static_assert(ChannelStep(1) == 18 && ChannelStep(2) == 31);
static_assert(MeasurementStep(0, 0) == 7 && MeasurementStep(1, 5) == 30 && MeasurementStep(2, 2) == 37);
static_assert(IsPacketSetup(16) && PacketOf(16) == 5 && IsMeasurement(43) && PacketOf(43) == 5);

}  // namespace carrieraccuracy::steps
