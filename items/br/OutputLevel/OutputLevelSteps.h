// The step numbers of the output power item. Steps 0 to 6 configure the
// tester, 7 to 11 read the output power on the three channels, 12 to 35
// walk the power control: eight steps per channel, the last of which ends
// the channel (step 35 also ends the item).
#pragma once

namespace outputlevel::steps {

constexpr int kCheck = 0;
constexpr int kConnection = 1;
constexpr int kPacketSetup = 2;
constexpr int kHopping = 3;
constexpr int kTestMode = 4;
constexpr int kMeasurementSetup = 5;
constexpr int kFirstOutputReading = 7;
constexpr int kFirstPowerControl = 12;
constexpr int kStepsPerChannel = 8;
constexpr int kLast = 35;

// Output power: readings at 7, 9, 11; the moves to channels 2 and 3 at 8, 10.
constexpr bool IsOutputReading(int step) { return (step - kFirstOutputReading) % 2 == 0; }
constexpr int OutputChannelRead(int step) { return (step - kFirstOutputReading) / 2; }
constexpr int OutputChannelMovedTo(int step) { return (step - kFirstOutputReading + 1) / 2; }

enum class Phase {
    Reference,     // reading at the channel's maximum
    StepDown,      // one power-control step down
    DownState,     // has the DUT reached its minimum?
    DownReading,
    StepUp,
    UpState,       // has the DUT reached its maximum?
    UpReading,
    EndOfChannel,
};

constexpr int PowerControlChannel(int step) { return (step - kFirstPowerControl) / kStepsPerChannel; }
constexpr Phase PowerControlPhase(int step) {
    return static_cast<Phase>((step - kFirstPowerControl) % kStepsPerChannel);
}
constexpr int StepOf(int channel, Phase phase) {
    return kFirstPowerControl + channel * kStepsPerChannel + static_cast<int>(phase);
}
static_assert(StepOf(2, Phase::EndOfChannel) == kLast);

}  // namespace outputlevel::steps
