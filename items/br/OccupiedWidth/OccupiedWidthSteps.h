// The step numbers of the 20 dB bandwidth item. Steps 0 to 4 set the tester
// and the DUT up; each channel then has a move to its frequency (channel 1:
// within the measurement set-up), a bandwidth reading and a trace reading.
#pragma once

namespace occupiedwidth::steps {

constexpr int kCheck = 0;
constexpr int kConnection = 1;
constexpr int kPacketSetup = 2;
constexpr int kTestMode = 3;
constexpr int kFirstFrequency = 4;
constexpr int kFirstBandwidth = 5;     // configures the measurement and reads channel 1
constexpr int kFirstTrace = 6;
constexpr int kLastMeasurement = 12;
// Aborts the measurement; also the closing step after a fault or a stop.
constexpr int kAbort = 13;
constexpr int kStepsPerChannel = 3;

// Steps 7 to 12: move, bandwidth and trace of channels 2 and 3.
enum class Phase { Move, Bandwidth, Trace };
constexpr int ChannelOf(int step) { return (step - kFirstFrequency) / kStepsPerChannel; }
constexpr Phase PhaseOf(int step) { return static_cast<Phase>((step - kFirstFrequency) % kStepsPerChannel); }
static_assert(ChannelOf(kFirstTrace) == 0 && PhaseOf(kFirstTrace) == Phase::Trace);
static_assert(ChannelOf(kLastMeasurement) == 2 && PhaseOf(kLastMeasurement) == Phase::Trace);

}  // namespace occupiedwidth::steps
