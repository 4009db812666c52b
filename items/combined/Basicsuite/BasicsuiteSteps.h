// The step numbers of the basic-rate test set. Steps 6 and 7 repeat for
// every channel of a scan; 9 to 13 fetch the traces once after the last
// channel.
#pragma once

namespace basicsuite::steps {

constexpr int kCheck = 0;
constexpr int kConnection = 1;
constexpr int kPacketSetup = 2;
constexpr int kHopping = 3;
constexpr int kTestMode = 4;
constexpr int kMeasurementSetup = 5;
constexpr int kChannel = 6;
constexpr int kMeasure = 7;
constexpr int kAbortMeasurement = 8;
constexpr int kPowerTrace = 9;
constexpr int kAbortPower = 10;
constexpr int kModulationSetup = 11;
constexpr int kModulationTrace = 12;
constexpr int kAbortModulation = 13;

}  // namespace basicsuite::steps
