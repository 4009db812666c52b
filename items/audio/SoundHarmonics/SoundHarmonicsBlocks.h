// The blocks of the audio THD item. Both are stored raw in sequence and
// report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

// d1 (the fundamental) and the harmonics d2 to d9.
constexpr int kThdOrders = 9;

// "Selected Tests" bits.
constexpr uint32_t kShowThdDb = 0x1;
constexpr uint32_t kShowThdPercent = 0x2;
constexpr uint32_t kShowBarGraphic = 0x4;

struct SoundHarmonicsParam {
    double dVoltage;                 // RMS level of the test tone, V
    double dFrequency;               // the fundamental, Hz
    uint32_t dwCoupling;             // analyser input: 0 AC, any other value DC
    char szDescription[40];
    uint8_t reserved[4];
    double dThdLimit;                // upper limit, percent
    uint32_t dwSelectedTests;        // kShowThdDb, kShowThdPercent, kShowBarGraphic
    uint32_t dwSelectedHarmonics;    // bit k-2: harmonic dk measured and counted
};
static_assert(sizeof(SoundHarmonicsParam) == 80);
static_assert(offsetof(SoundHarmonicsParam, dFrequency) == 8);
static_assert(offsetof(SoundHarmonicsParam, dwCoupling) == 16);
static_assert(offsetof(SoundHarmonicsParam, szDescription) == 20);
static_assert(offsetof(SoundHarmonicsParam, dThdLimit) == 64);
static_assert(offsetof(SoundHarmonicsParam, dwSelectedTests) == 72);
static_assert(offsetof(SoundHarmonicsParam, dwSelectedHarmonics) == 76);

struct SoundHarmonicsMeas {
    double adLevel[kThdOrders];      // d1 to d9 at index k-1, V
    double dThd;                     // percent
    uint8_t bPassed;
    uint8_t bExecuted;               // 1 computed, 0xFF not computable (no fundamental)
    uint8_t reserved[6];
};
static_assert(sizeof(SoundHarmonicsMeas) == 88);
static_assert(offsetof(SoundHarmonicsMeas, dThd) == 72);
static_assert(offsetof(SoundHarmonicsMeas, bPassed) == 80);
static_assert(offsetof(SoundHarmonicsMeas, bExecuted) == 81);

// Whether harmonic k (2 to 9) is selected in "Selected Harmonics".
constexpr bool HarmonicSelected(uint32_t selected, int k) { return (selected >> (k - 2)) & 1u; }

struct SoundHarmonicsLayout {
    using Param = SoundHarmonicsParam;
    using Meas = SoundHarmonicsMeas;
    using P = SoundHarmonicsParam;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_FIELD(P, dVoltage, "Generator Voltage"),
        TV_FIELD(P, dFrequency, "Generator Frequency"),
        TV_FIELD(P, dwCoupling, "Path Coupling Mode"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dThdLimit, "THD Upper Limit"),
        TV_FIELD(P, dwSelectedTests, "Selected Tests"),
        TV_FIELD(P, dwSelectedHarmonics, "Selected Harmonics"),
    };
    using M = SoundHarmonicsMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_FIELD(M, adLevel, "THD d Values"),
        TV_FIELD(M, dThd, "THD"),
        TV_FIELD(M, bExecuted, "THD Executed"),
        TV_BOOL_FIELD(M, bPassed, "THD Passed"),
    };
};
