// The step numbers of the audio test item: the connector check, the
// analyser and generator set-up, the generator switched on or off (passed
// over when it already is as wanted), the wait, the measurement, and the
// release of the analyser and of the generator.
#pragma once

namespace soundcheck::steps {

constexpr int kLimits = 0;            // no audio option refuses; the active limits are copied
constexpr int kConnector = 1;
constexpr int kAnalyser = 2;
constexpr int kGenerator = 3;
constexpr int kGeneratorState = 4;
constexpr int kGeneratorSwitch = 5;
constexpr int kDelay = 6;
constexpr int kMeasurement = 7;
constexpr int kAnalyserRelease = 8;
constexpr int kGeneratorRelease = 9;  // the item ends after it

}  // namespace soundcheck::steps
