// The blocks of the 20 dB bandwidth item. Both are stored raw in sequence
// and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

constexpr int kOccupiedWidthChannels = 3;
// Points of one spectrum trace: the long trace of newer tester firmware, or
// the short one of older firmware.
constexpr int kLongTracePoints = 794;
constexpr int kShortTracePoints = 564;

struct OccupiedWidthParam {
    int32_t nHoppingScheme;              // 0 Europe/USA, 1 RX/TX on a single frequency
    int32_t nPacketType;                 // 0 DH1, 1 DH3, 2 DH5
    int32_t nScenario;                   // DUT test mode: 0 TX test, 1 loopback
    uint32_t dwBursts;                   // sweeps of the bandwidth measurement
    char szDescription[40];
    double dLimitWidth;                  // kHz, for an emission peak >= 0 dBm
    uint32_t adwRxFrequency[kOccupiedWidthChannels];
    uint32_t adwTxFrequency[kOccupiedWidthChannels];
    double dDetectionLevel;              // dB
    double dTxLevel;                     // the tester's transmit level, dBm
    uint8_t bGraphicsSelected;           // fetch and draw the traces (and the block's trace area)
    uint8_t reserved1[3];
    uint32_t dwPayloadLength;            // written by the report header
    uint8_t bOnlyFirstChannel;
    uint8_t reserved2[7];
    double dLimitWidth2;                 // kHz, for an emission peak < 0 dBm
    uint8_t bLongTrace;                  // the tester gives the long trace; cleared for older firmware
    uint8_t reserved3[7];
};
static_assert(sizeof(OccupiedWidthParam) == 136);
static_assert(offsetof(OccupiedWidthParam, dwBursts) == 12);
static_assert(offsetof(OccupiedWidthParam, szDescription) == 16);
static_assert(offsetof(OccupiedWidthParam, dLimitWidth) == 56);
static_assert(offsetof(OccupiedWidthParam, adwRxFrequency) == 64);
static_assert(offsetof(OccupiedWidthParam, adwTxFrequency) == 76);
static_assert(offsetof(OccupiedWidthParam, dDetectionLevel) == 88);
static_assert(offsetof(OccupiedWidthParam, dTxLevel) == 96);
static_assert(offsetof(OccupiedWidthParam, bGraphicsSelected) == 104);
static_assert(offsetof(OccupiedWidthParam, dwPayloadLength) == 108);
static_assert(offsetof(OccupiedWidthParam, bOnlyFirstChannel) == 112);
static_assert(offsetof(OccupiedWidthParam, dLimitWidth2) == 120);
static_assert(offsetof(OccupiedWidthParam, bLongTrace) == 128);

// The results of one channel.
struct OccupiedWidthChannel {
    double dHigh;                        // f(H), kHz
    uint8_t bHighPassed;
    uint8_t bHighExecuted;
    uint8_t reserved1[6];
    double dLow;                         // f(L), kHz
    uint8_t bLowPassed;
    uint8_t bLowExecuted;
    uint8_t reserved2[6];
    double dWidth;                       // f(H) - f(L), kHz
    uint8_t bWidthPassed;
    uint8_t bWidthExecuted;
    uint8_t reserved3[6];
    double dPeak;                        // emission peak, dBm
};
static_assert(sizeof(OccupiedWidthChannel) == 56);
static_assert(offsetof(OccupiedWidthChannel, dLow) == 16);
static_assert(offsetof(OccupiedWidthChannel, bLowExecuted) == 25);
static_assert(offsetof(OccupiedWidthChannel, dWidth) == 32);
static_assert(offsetof(OccupiedWidthChannel, bWidthExecuted) == 41);
static_assert(offsetof(OccupiedWidthChannel, dPeak) == 48);

// With graphics the three traces follow the block, packed with the stride of
// the block's trace length.
struct OccupiedWidthMeas {
    OccupiedWidthChannel aChannel[kOccupiedWidthChannels];
    uint32_t adwTraceReference[kOccupiedWidthChannels];   // pointers' slots: always 0
    uint8_t reserved[4];
};
static_assert(sizeof(OccupiedWidthMeas) == 184);
static_assert(offsetof(OccupiedWidthMeas, adwTraceReference) == 168);

// The longer block of "Graphics Selected": room for three long traces.
constexpr size_t kOccupiedWidthMeasWithTraces =
    sizeof(OccupiedWidthMeas) + kOccupiedWidthChannels * kLongTracePoints * sizeof(double);
static_assert(kOccupiedWidthMeasWithTraces == 19240);

#define TV_OCCUPIED_WIDTH_CHANNEL(c, n)                                                                 \
    kitbase::MakeField<double>("fH Channel " #n, offsetof(M, aChannel[c].dHigh)),                     \
        kitbase::MakeBoolField<uint8_t>("fH Channel " #n " Passed", offsetof(M, aChannel[c].bHighPassed)), \
        kitbase::MakeField<uint8_t>("fH Channel " #n " Executed", offsetof(M, aChannel[c].bHighExecuted)), \
        kitbase::MakeField<double>("fL Channel " #n, offsetof(M, aChannel[c].dLow)),                  \
        kitbase::MakeBoolField<uint8_t>("fL Channel " #n " Passed", offsetof(M, aChannel[c].bLowPassed)), \
        kitbase::MakeField<uint8_t>("fL Channel " #n " Executed", offsetof(M, aChannel[c].bLowExecuted)), \
        kitbase::MakeField<double>("fH - fL Channel " #n, offsetof(M, aChannel[c].dWidth)),           \
        kitbase::MakeBoolField<uint8_t>("fH - fL Channel " #n " Passed", offsetof(M, aChannel[c].bWidthPassed)), \
        kitbase::MakeField<uint8_t>("fH - fL Channel " #n " Executed", offsetof(M, aChannel[c].bWidthExecuted)), \
        kitbase::MakeField<double>("Emission Peak Channel " #n, offsetof(M, aChannel[c].dPeak))

struct OccupiedWidthLayout {
    using Param = OccupiedWidthParam;
    using Meas = OccupiedWidthMeas;
    using P = OccupiedWidthParam;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_FIELD(P, nHoppingScheme, "Hopping Scheme"),
        TV_FIELD(P, nPacketType, "Packet Type"),
        TV_FIELD(P, nScenario, "Scenario"),
        TV_FIELD(P, dwBursts, "Bursts"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dLimitWidth, "Limit fH - fL"),
        kitbase::MakeField<uint32_t>("RX Frequency 1", offsetof(P, adwRxFrequency[0])),
        kitbase::MakeField<uint32_t>("RX Frequency 2", offsetof(P, adwRxFrequency[1])),
        kitbase::MakeField<uint32_t>("RX Frequency 3", offsetof(P, adwRxFrequency[2])),
        kitbase::MakeField<uint32_t>("TX Frequency 1", offsetof(P, adwTxFrequency[0])),
        kitbase::MakeField<uint32_t>("TX Frequency 2", offsetof(P, adwTxFrequency[1])),
        kitbase::MakeField<uint32_t>("TX Frequency 3", offsetof(P, adwTxFrequency[2])),
        TV_FIELD(P, dDetectionLevel, "Detection Level"),
        TV_FIELD(P, dTxLevel, "TX Level"),
        TV_BOOL_FIELD(P, bGraphicsSelected, "Graphics Selected"),
        TV_FIELD(P, dwPayloadLength, "Length of Testsequence"),
        TV_BOOL_FIELD(P, bOnlyFirstChannel, "OnlyFirstChannel"),
        TV_FIELD(P, dLimitWidth2, "Limit fH - fL 2"),
        TV_BOOL_FIELD(P, bLongTrace, "Is Upper v5.40"),
    };
    using M = OccupiedWidthMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_OCCUPIED_WIDTH_CHANNEL(0, 1),
        TV_OCCUPIED_WIDTH_CHANNEL(1, 2),
        TV_OCCUPIED_WIDTH_CHANNEL(2, 3),
    };
};

#undef TV_OCCUPIED_WIDTH_CHANNEL
