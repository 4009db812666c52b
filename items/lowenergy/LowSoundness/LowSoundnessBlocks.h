// The blocks of the low-energy report integrity item. Both are stored raw
// in sequence and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

// "Burst Type": a fixed number of packets, or a random one every run.
constexpr int32_t kFixedBursts = 0;
constexpr int32_t kRandomBursts = 1;

struct LowSoundnessParam {
    uint32_t dwChannel;          // low-energy channel 0..39
    int32_t nPayloadPattern;     // 0 11110000, 1 10101010, 2 all 0, 3 all 1, else PRBS 9
    uint32_t dwPayloadLength;    // payload bytes of the test packets
    uint8_t reserved1[4];
    double dTxLevel;             // generator level at the DUT, dBm
    int32_t nBurstType;          // 0 a fixed number of packets, 1 a random one every run
    uint32_t dwBursts;           // packets of the PER measurement
    double dLimitPerLow;         // percent
    double dLimitPerUpp;         // percent
    uint8_t bTcName;             // the display name as a header entry of the report
    char szDescription[40];
    uint8_t bSkipTest;
    uint8_t reserved2[6];
};
static_assert(sizeof(LowSoundnessParam) == 96);
static_assert(offsetof(LowSoundnessParam, nPayloadPattern) == 4);
static_assert(offsetof(LowSoundnessParam, dwPayloadLength) == 8);
static_assert(offsetof(LowSoundnessParam, dTxLevel) == 16);
static_assert(offsetof(LowSoundnessParam, nBurstType) == 24);
static_assert(offsetof(LowSoundnessParam, dwBursts) == 28);
static_assert(offsetof(LowSoundnessParam, dLimitPerLow) == 32);
static_assert(offsetof(LowSoundnessParam, dLimitPerUpp) == 40);
static_assert(offsetof(LowSoundnessParam, bTcName) == 48);
static_assert(offsetof(LowSoundnessParam, szDescription) == 49);
static_assert(offsetof(LowSoundnessParam, bSkipTest) == 89);

struct LowSoundnessMeas {
    double dPer;                 // percent
    uint8_t bPerPassed;
    uint8_t bPerExecuted;        // 0 not measured, 1 measured, 0xFF "NAN"
    uint8_t reserved[6];
};
static_assert(sizeof(LowSoundnessMeas) == 16);
static_assert(offsetof(LowSoundnessMeas, bPerPassed) == 8);
static_assert(offsetof(LowSoundnessMeas, bPerExecuted) == 9);

struct LowSoundnessLayout {
    using Param = LowSoundnessParam;
    using Meas = LowSoundnessMeas;
    using P = LowSoundnessParam;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_FIELD(P, dwChannel, "Channel 1"),
        TV_FIELD(P, nPayloadPattern, "Payload Pattern"),
        TV_FIELD(P, dwPayloadLength, "PayloadLength"),
        TV_FIELD(P, dTxLevel, "TxLevel"),
        TV_FIELD(P, nBurstType, "Burst Type"),
        TV_FIELD(P, dwBursts, "Bursts"),
        TV_FIELD(P, dLimitPerLow, "Limit PER Low"),
        TV_FIELD(P, dLimitPerUpp, "Limit PER Upp"),
        TV_BOOL_FIELD(P, bTcName, "TC Name"),
        TV_FIELD(P, szDescription, "Description"),
        TV_BOOL_FIELD(P, bSkipTest, "Skip Test"),
    };
    using M = LowSoundnessMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_FIELD(M, dPer, "PER"),
        TV_BOOL_FIELD(M, bPerPassed, "PER Passed"),
        TV_FIELD(M, bPerExecuted, "PER Executed"),
    };
};
