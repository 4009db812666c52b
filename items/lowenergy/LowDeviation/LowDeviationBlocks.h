// The blocks of the low-energy modulation characteristics item. Both are
// stored raw in sequence and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "items/lowenergy/LeCommon/ChannelResults.h"
#include "kitbase/BlockLayout.h"

struct LowDeviationParam {
    uint32_t dwBursts;                                // bursts per measurement
    uint8_t reserved1[4];
    double dDeltaLimit;                               // lower limit of delta f2 avg / delta f1 avg
    char szDescription[40];
    double dLimitF1Low;                               // delta f1 avg, kHz
    double dLimitF1Upp;
    double dLimitF2;                                  // deviation threshold of the bits above it, kHz
    uint32_t adwTxFrequency[lowenergy::kChannels];   // low-energy channels 0..39
    uint8_t reserved2[4];
    double dThreshold;                                // lower limit of the bits above the threshold, %
    uint32_t dwPayloadLength;                         // payload bytes of the test packets
    uint8_t bTcName;                                  // the display name as a header entry of the report
    uint8_t bSkipTest;
    uint8_t reserved3[2];
};
static_assert(sizeof(LowDeviationParam) == 112);
static_assert(offsetof(LowDeviationParam, dDeltaLimit) == 8);
static_assert(offsetof(LowDeviationParam, szDescription) == 16);
static_assert(offsetof(LowDeviationParam, dLimitF1Low) == 56);
static_assert(offsetof(LowDeviationParam, dLimitF2) == 72);
static_assert(offsetof(LowDeviationParam, adwTxFrequency) == 80);
static_assert(offsetof(LowDeviationParam, dThreshold) == 96);
static_assert(offsetof(LowDeviationParam, dwPayloadLength) == 104);
static_assert(offsetof(LowDeviationParam, bTcName) == 108);
static_assert(offsetof(LowDeviationParam, bSkipTest) == 109);

struct LowDeviationMeas {
    lowenergy::ChannelResults f1Average;      // delta f1 avg, kHz
    lowenergy::ChannelResults f2Average;      // delta f2 avg, kHz; the verdict is the ratio's
    lowenergy::ChannelResults bitsAbove;      // bits above the threshold, %
};
static_assert(sizeof(LowDeviationMeas) == 96);
static_assert(offsetof(LowDeviationMeas, f2Average) == 32);
static_assert(offsetof(LowDeviationMeas, bitsAbove) == 64);

struct LowDeviationLayout {
    using Param = LowDeviationParam;
    using Meas = LowDeviationMeas;
    using P = LowDeviationParam;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_FIELD(P, dwBursts, "Bursts"),
        TV_FIELD(P, dDeltaLimit, "Delta Limit"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dLimitF1Low, "Limit F1 Low"),
        TV_FIELD(P, dLimitF1Upp, "Limit F1 Upp"),
        TV_FIELD(P, dLimitF2, "Limit F2"),
        kitbase::MakeField<uint32_t>("TX Frequency 1", offsetof(P, adwTxFrequency[0])),
        kitbase::MakeField<uint32_t>("TX Frequency 2", offsetof(P, adwTxFrequency[1])),
        kitbase::MakeField<uint32_t>("TX Frequency 3", offsetof(P, adwTxFrequency[2])),
        TV_FIELD(P, dThreshold, "Threshold"),
        TV_FIELD(P, dwPayloadLength, "PayloadLength"),
        TV_BOOL_FIELD(P, bTcName, "TC Name"),
        TV_BOOL_FIELD(P, bSkipTest, "Skip Test"),
    };
    using M = LowDeviationMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_CHANNEL_RESULTS_FIELDS(M, f1Average, "Delta F1 Average"),
        TV_CHANNEL_RESULTS_FIELDS(M, f2Average, "Delta F2 Average"),
        TV_CHANNEL_RESULTS_FIELDS(M, bitsAbove, "Delta F2 Max"),
    };
};
