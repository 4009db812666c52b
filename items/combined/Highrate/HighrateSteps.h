// The step numbers of the EDR test set. Steps 6 and 7 repeat for every
// channel of a scan; 9 to 13 fetch the graphics once after the last channel.
#pragma once

namespace highrate::steps {

constexpr int kCheck = 0;
constexpr int kConnection = 1;
constexpr int kPacketSetup = 2;
constexpr int kHopping = 3;
constexpr int kTestMode = 4;
constexpr int kMeasurementSetup = 5;
constexpr int kChannel = 6;
constexpr int kMeasure = 7;
constexpr int kAbortMeasurement = 8;
constexpr int kPowerGraphic = 9;
constexpr int kAbortPower = 10;
constexpr int kModulationSetup = 11;
constexpr int kModulationGraphic = 12;
constexpr int kAbortModulation = 13;

}  // namespace highrate::steps
