// The step numbers of the audio THD item. Every step up to the THD runs,
// whatever the frequency; the frequency only decides which of them send
// commands: the multitone analysis (set-up, tones, measurement) for a
// fundamental below 8000 Hz, the analyser for the harmonics from 16000 Hz up.
// A generator the analyser needed is switched off after the THD.
#pragma once

namespace soundharmonics::steps {

constexpr int kCheck = 0;
constexpr int kMultitoneSetup = 1;
constexpr int kAnalyserSetup = 2;
constexpr int kTones = 3;
constexpr int kMultitoneMeasurement = 4;
constexpr int kGenerator = 5;
constexpr int kFirstHarmonic = 6;   // harmonic d2 by the analyser; d3 to d9 follow
constexpr int kLastHarmonic = 13;
constexpr int kThd = 14;
// Only after the generator was switched on: it is switched off again. Also
// the closing step.
constexpr int kGeneratorOff = 15;

// The harmonic the analyser measures at a harmonic step.
constexpr int HarmonicOf(int step) { return step - kFirstHarmonic + 2; }
static_assert(HarmonicOf(kLastHarmonic) == 9);

}  // namespace soundharmonics::steps
