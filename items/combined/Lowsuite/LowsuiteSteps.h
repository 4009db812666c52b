// The step numbers of the low-energy test set. Steps 3 to 9 repeat for
// every channel of a scan: the evaluation of step 9 turns the step back to
// kMeasurementSetup, and the host's increment leads to kTransmitterTest.
#pragma once

namespace lowsuite::steps {

constexpr int kCheck = 0;
constexpr int kPacketSetup = 1;
constexpr int kMeasurementSetup = 2;
constexpr int kTransmitterTest = 3;
constexpr int kTune = 4;
constexpr int kPower = 5;
constexpr int kModulation = 6;
constexpr int kPowerTrace = 7;
constexpr int kModulationTrace = 8;
constexpr int kChannelEnd = 9;
constexpr int kAbortPower = 10;
constexpr int kAbortModulation = 11;

}  // namespace lowsuite::steps
