// The blocks of the low-energy output power item. Both are stored raw in
// sequence and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

constexpr int kLeChannels = 3;

struct LowOutputLevelParam {
    uint32_t adwChannel[kLeChannels];    // low-energy channels 0..39
    uint32_t dwBursts;                   // bursts per power measurement
    double dLimitUpp;                    // average power, dBm
    double dLimitLow;                    // average power, dBm
    double dLimitDiffUpp;                // peak minus average power, dB
    uint32_t dwPayloadLength;            // payload bytes of the test packets
    uint8_t bTcName;                     // the display name as a header entry of the report
    char szDescription[40];
    uint8_t bSkipTest;
    uint8_t reserved[2];
};
static_assert(sizeof(LowOutputLevelParam) == 88);
static_assert(offsetof(LowOutputLevelParam, dwBursts) == 12);
static_assert(offsetof(LowOutputLevelParam, dLimitUpp) == 16);
static_assert(offsetof(LowOutputLevelParam, dLimitLow) == 24);
static_assert(offsetof(LowOutputLevelParam, dLimitDiffUpp) == 32);
static_assert(offsetof(LowOutputLevelParam, dwPayloadLength) == 40);
static_assert(offsetof(LowOutputLevelParam, bTcName) == 44);
static_assert(offsetof(LowOutputLevelParam, szDescription) == 45);
static_assert(offsetof(LowOutputLevelParam, bSkipTest) == 85);

struct LowOutputLevelMeas {
    double adPowerAverage[kLeChannels];            // dBm
    uint8_t abPowerAveragePassed[kLeChannels];
    uint8_t abPowerAverageExecuted[kLeChannels];   // 0 not measured, 1 measured, 0xFF "NAN"
    uint8_t reserved1[2];
    double adPowerDifference[kLeChannels];         // peak minus average, dB
    uint8_t abPowerDifferencePassed[kLeChannels];
    uint8_t abPowerDifferenceExecuted[kLeChannels];
    uint8_t reserved2[2];
};
static_assert(sizeof(LowOutputLevelMeas) == 64);
static_assert(offsetof(LowOutputLevelMeas, abPowerAveragePassed) == 24);
static_assert(offsetof(LowOutputLevelMeas, abPowerAverageExecuted) == 27);
static_assert(offsetof(LowOutputLevelMeas, adPowerDifference) == 32);
static_assert(offsetof(LowOutputLevelMeas, abPowerDifferencePassed) == 56);
static_assert(offsetof(LowOutputLevelMeas, abPowerDifferenceExecuted) == 59);

struct LowOutputLevelLayout {
    using Param = LowOutputLevelParam;
    using Meas = LowOutputLevelMeas;
    using P = LowOutputLevelParam;
    static constexpr kitbase::BlockField kParamFields[] = {
        kitbase::MakeField<uint32_t>("Channel 1", offsetof(P, adwChannel[0])),
        kitbase::MakeField<uint32_t>("Channel 2", offsetof(P, adwChannel[1])),
        kitbase::MakeField<uint32_t>("Channel 3", offsetof(P, adwChannel[2])),
        TV_FIELD(P, dwBursts, "Bursts"),
        TV_FIELD(P, dLimitLow, "Limit Low"),
        TV_FIELD(P, dLimitUpp, "Limit Upp"),
        TV_FIELD(P, dLimitDiffUpp, "Limit Diff Upp"),
        TV_FIELD(P, dwPayloadLength, "PayloadLength"),
        TV_BOOL_FIELD(P, bTcName, "TC Name"),
        TV_FIELD(P, szDescription, "Description"),
        TV_BOOL_FIELD(P, bSkipTest, "Skip Test"),
    };
    using M = LowOutputLevelMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_FIELD(M, adPowerAverage, "Power Average"),
        TV_BOOL_FIELD(M, abPowerAveragePassed, "Power Average Passed"),
        TV_FIELD(M, abPowerAverageExecuted, "Power Average Executed"),
        TV_FIELD(M, adPowerDifference, "Power Difference"),
        TV_BOOL_FIELD(M, abPowerDifferencePassed, "Power Difference Passed"),
        TV_FIELD(M, abPowerDifferenceExecuted, "Power Difference Executed"),
    };
};
