// The blocks of the frequency range item. Both are stored raw in sequence
// and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

// Points of the spectrum around the lower and around the upper band edge.
constexpr int kLowerSpectrumPoints = 70;
constexpr int kUpperSpectrumPoints = 110;

struct BandEdgesParam {
    int32_t nHoppingScheme;              // 0 Europe/USA, 1 RX/TX on a single frequency
    int32_t nPacketType;                 // 0 DH1, 1 DH3, 2 DH5
    int32_t nScenario;                   // DUT test mode: 0 TX test, 1 loopback
    uint32_t dwBursts;                   // statistic count of the measurement
    char szDescription[40];
    double dLimitHigh;                   // f(H) passes when at most this, MHz
    double dLimitLow;                    // f(L) passes when at least this, MHz
    double dDetLevel;                    // threshold of the measurement, dBm
    double dTxLevel;                     // the tester's transmit level, dBm
    uint8_t bGraphicsSelected;           // fetch and draw the spectra (and the block's spectrum area)
    uint8_t reserved1[3];
    uint32_t dwPayloadLength;            // written by the report header; stored in the raw block only
    uint32_t adwRxFrequency[2];          // low edge, high edge (loopback only)
    uint32_t adwTxFrequency[2];
};
static_assert(sizeof(BandEdgesParam) == 112);
static_assert(offsetof(BandEdgesParam, dwBursts) == 12);
static_assert(offsetof(BandEdgesParam, szDescription) == 16);
static_assert(offsetof(BandEdgesParam, dLimitHigh) == 56);
static_assert(offsetof(BandEdgesParam, dLimitLow) == 64);
static_assert(offsetof(BandEdgesParam, dDetLevel) == 72);
static_assert(offsetof(BandEdgesParam, dTxLevel) == 80);
static_assert(offsetof(BandEdgesParam, bGraphicsSelected) == 88);
static_assert(offsetof(BandEdgesParam, dwPayloadLength) == 92);
static_assert(offsetof(BandEdgesParam, adwRxFrequency) == 96);
static_assert(offsetof(BandEdgesParam, adwTxFrequency) == 104);

struct BandEdgesMeas {
    double dLow;                         // f(L), MHz
    uint8_t bLowPassed;
    uint8_t bLowExecuted;
    uint8_t reserved1[6];
    double dHigh;                        // f(H), MHz
    uint8_t bHighPassed;
    uint8_t bHighExecuted;
    uint8_t reserved2[2];
    uint32_t adwSpectrumReference[2];    // pointers' slots: always 0
    uint8_t reserved3[4];
};
static_assert(sizeof(BandEdgesMeas) == 40);
static_assert(offsetof(BandEdgesMeas, bLowExecuted) == 9);
static_assert(offsetof(BandEdgesMeas, dHigh) == 16);
static_assert(offsetof(BandEdgesMeas, bHighExecuted) == 25);
static_assert(offsetof(BandEdgesMeas, adwSpectrumReference) == 28);

// The longer block of "Graphics Selected": the two spectra after the results.
struct BandEdgesMeasWithSpectra {
    BandEdgesMeas meas;
    double adLowerSpectrum[kLowerSpectrumPoints];
    double adUpperSpectrum[kUpperSpectrumPoints];
};
static_assert(sizeof(BandEdgesMeasWithSpectra) == 1480);
static_assert(offsetof(BandEdgesMeasWithSpectra, adLowerSpectrum) == 40);
static_assert(offsetof(BandEdgesMeasWithSpectra, adUpperSpectrum) == 600);

struct BandEdgesLayout {
    using Param = BandEdgesParam;
    using Meas = BandEdgesMeas;
    using P = BandEdgesParam;
    // The stored order is not the byte order; the payload length has no key.
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_FIELD(P, nHoppingScheme, "Hopping Scheme"),
        TV_FIELD(P, nPacketType, "Packet Type"),
        TV_FIELD(P, nScenario, "Scenario"),
        TV_FIELD(P, dwBursts, "Bursts"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dLimitLow, "LimitFL"),
        TV_FIELD(P, dLimitHigh, "LimitFH"),
        TV_FIELD(P, dDetLevel, "DetLevel"),
        TV_BOOL_FIELD(P, bGraphicsSelected, "Graphics Selected"),
        TV_FIELD(P, dTxLevel, "TX Level"),
        kitbase::MakeField<uint32_t>("RX Frequency 1", offsetof(P, adwRxFrequency[0])),
        kitbase::MakeField<uint32_t>("RX Frequency 2", offsetof(P, adwRxFrequency[1])),
        kitbase::MakeField<uint32_t>("TX Frequency 1", offsetof(P, adwTxFrequency[0])),
        kitbase::MakeField<uint32_t>("TX Frequency 2", offsetof(P, adwTxFrequency[1])),
    };
    using M = BandEdgesMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_FIELD(M, dLow, "Low Frequency"),
        TV_BOOL_FIELD(M, bLowPassed, "Low Frequency Passed"),
        TV_FIELD(M, bLowExecuted, "Low Frequency Executed"),
        TV_FIELD(M, dHigh, "High Frequency"),
        TV_BOOL_FIELD(M, bHighPassed, "High Frequency Passed"),
        TV_FIELD(M, bHighExecuted, "High Frequency Executed"),
    };
    static constexpr kitbase::BlockField kSpectrumFields[] = {
        TV_FIELD(BandEdgesMeasWithSpectra, adLowerSpectrum, "Graphical Spectrum 1"),
        TV_FIELD(BandEdgesMeasWithSpectra, adUpperSpectrum, "Graphical Spectrum 2"),
    };
};
