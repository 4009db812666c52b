// Which measuring method reaches which harmonic, the THD in dB and the bars
// of the THD graphic: the rules the steps, the report and the dialog share.
#pragma once

#include <cmath>

#include "items/audio/SoundHarmonics/SoundHarmonicsBlocks.h"

namespace soundharmonics {

// The multitone analysis measures tones below 16000 Hz and runs only for a
// fundamental below 8000 Hz; the analyser's band-pass reaches up to below
// 20000 Hz. Nothing at or above that is measured.
constexpr double kMultitoneTop = 16000.0;
constexpr double kMultitoneFundamentalTop = 8000.0;
constexpr double kAnalyserTop = 20000.0;
// What the dB form of a THD or limit of 0 or below shows.
constexpr double kNoDbValue = -9999.99;

// The frequency from which harmonic k lies at or above the multitone's top.
inline double Threshold(int k) { return kMultitoneTop / k; }
inline bool MultitoneRuns(double f) { return f < kMultitoneFundamentalTop; }
inline bool ByMultitone(double f, int k) { return MultitoneRuns(f) && f < Threshold(k); }
inline bool ByAnalyser(double f, int k) { return f >= Threshold(k) && k * f < kAnalyserTop; }
// A harmonic outside both methods keeps no value and is left out of the THD.
inline bool Measured(double f, int k) { return ByMultitone(f, k) || ByAnalyser(f, k); }

// The highest selected harmonic, 0 with none.
inline int HighestSelected(uint32_t selected) {
    for (int k = kThdOrders; k >= 2; --k)
        if (HarmonicSelected(selected, k)) return k;
    return 0;
}

inline double DbOfPercent(double percent) { return percent > 0.0 ? 20.0 * std::log10(percent / 100.0) : kNoDbValue; }

// The THD graphic: four bars an order, the first carrying dk relative to
// d1 in dB, the other three gaps; an empty bar lies at the axis minimum.
constexpr int kBarsPerOrder = 4;
constexpr int kBars = kThdOrders * kBarsPerOrder;
constexpr double kAxisMin = -160.0;
constexpr double kAxisMax = 20.0;
constexpr double kAxisStep = 20.0;

// Without a computed THD, or without a fundamental to relate the harmonics
// to, every bar stays empty; so does a harmonic not selected or measured as 0.
inline void ThdBars(const SoundHarmonicsParam& p, const SoundHarmonicsMeas& m, double (&bars)[kBars]) {
    for (double& bar : bars) bar = kAxisMin;
    const double d1 = m.adLevel[0];
    if (m.bExecuted != 1 || d1 == 0.0) return;
    bars[0] = 0.0;
    for (int k = 2; k <= kThdOrders; ++k) {
        const double dk = m.adLevel[k - 1];
        if (HarmonicSelected(p.dwSelectedHarmonics, k) && dk != 0.0)
            bars[kBarsPerOrder * (k - 1)] = 20.0 * std::log10(dk / d1);
    }
}

}  // namespace soundharmonics
