// The blocks of the low-energy receiver sensitivity item. Both are stored
// raw in sequence and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

constexpr int kLeRxChannels = 3;

struct LowThresholdParam {
    uint32_t adwChannel[kLeRxChannels];  // low-energy channels 0..39
    int32_t nPayloadPattern;             // 0 11110000, 1 10101010, 2 all 0, 3 all 1, else PRBS 9
    uint32_t dwPayloadLength;            // payload bytes of the test packets
    uint8_t reserved1[4];
    double dTxLevel;                     // generator level at the DUT, dBm
    uint32_t dwBursts;                   // packets of one PER measurement
    uint8_t reserved2[4];
    double dLimitPer;                    // upper PER limit, percent
    int32_t nDirtyTrans;                 // 0 off, 1 standard table, 2 single values
    uint8_t bTcName;                     // the display name as a header entry of the report
    char szDescription[40];
    uint8_t reserved3[3];
    int32_t nDtDriftSingle;              // single values: frequency drift 0 off, else on
    uint8_t reserved4[4];
    double dDtSymbolErrorSingle;         // ppm
    double dDtModulationIndexSingle;
    double dDtFrequencyOffsetSingle;     // kHz
    uint8_t bSkipTest;
    uint8_t reserved5[7];
};
static_assert(sizeof(LowThresholdParam) == 136);
static_assert(offsetof(LowThresholdParam, nPayloadPattern) == 12);
static_assert(offsetof(LowThresholdParam, dwPayloadLength) == 16);
static_assert(offsetof(LowThresholdParam, dTxLevel) == 24);
static_assert(offsetof(LowThresholdParam, dwBursts) == 32);
static_assert(offsetof(LowThresholdParam, dLimitPer) == 40);
static_assert(offsetof(LowThresholdParam, nDirtyTrans) == 48);
static_assert(offsetof(LowThresholdParam, bTcName) == 52);
static_assert(offsetof(LowThresholdParam, szDescription) == 53);
static_assert(offsetof(LowThresholdParam, nDtDriftSingle) == 96);
static_assert(offsetof(LowThresholdParam, dDtSymbolErrorSingle) == 104);
static_assert(offsetof(LowThresholdParam, dDtModulationIndexSingle) == 112);
static_assert(offsetof(LowThresholdParam, dDtFrequencyOffsetSingle) == 120);
static_assert(offsetof(LowThresholdParam, bSkipTest) == 128);

struct LowThresholdMeas {
    double adCorrectPackets[kLeRxChannels];
    uint8_t abCorrectPacketsPassed[kLeRxChannels];     // the channel's verdict, as the PER's
    uint8_t abCorrectPacketsExecuted[kLeRxChannels];   // 0 not measured, 1 measured, 0xFF "NAN"
    uint8_t reserved1[2];
    double adPer[kLeRxChannels];                       // percent
    uint8_t abPerPassed[kLeRxChannels];
    uint8_t abPerExecuted[kLeRxChannels];
    uint8_t reserved2[2];
};
static_assert(sizeof(LowThresholdMeas) == 64);
static_assert(offsetof(LowThresholdMeas, abCorrectPacketsPassed) == 24);
static_assert(offsetof(LowThresholdMeas, abCorrectPacketsExecuted) == 27);
static_assert(offsetof(LowThresholdMeas, adPer) == 32);
static_assert(offsetof(LowThresholdMeas, abPerPassed) == 56);
static_assert(offsetof(LowThresholdMeas, abPerExecuted) == 59);

struct LowThresholdLayout {
    using Param = LowThresholdParam;
    using Meas = LowThresholdMeas;
    using P = LowThresholdParam;
    static constexpr kitbase::BlockField kParamFields[] = {
        kitbase::MakeField<uint32_t>("Channel 1", offsetof(P, adwChannel[0])),
        kitbase::MakeField<uint32_t>("Channel 2", offsetof(P, adwChannel[1])),
        kitbase::MakeField<uint32_t>("Channel 3", offsetof(P, adwChannel[2])),
        TV_FIELD(P, nPayloadPattern, "Payload Pattern"),
        TV_FIELD(P, dwPayloadLength, "PayloadLength"),
        TV_FIELD(P, dTxLevel, "TxLevel"),
        TV_FIELD(P, dwBursts, "Bursts"),
        TV_FIELD(P, dLimitPer, "Limit PER"),
        TV_FIELD(P, nDirtyTrans, "Dirty Trans"),
        TV_BOOL_FIELD(P, bTcName, "TC Name"),
        TV_FIELD(P, szDescription, "Description"),
        TV_BOOL_FIELD(P, bSkipTest, "Skip Test"),
        TV_FIELD(P, nDtDriftSingle, "DT Drift Single"),
        TV_FIELD(P, dDtSymbolErrorSingle, "DT Symbol Error Single"),
        TV_FIELD(P, dDtModulationIndexSingle, "DT Modulation Index Single"),
        TV_FIELD(P, dDtFrequencyOffsetSingle, "DT Frequency Offset Single"),
    };
    using M = LowThresholdMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_FIELD(M, adCorrectPackets, "Correct Packets"),
        TV_BOOL_FIELD(M, abCorrectPacketsPassed, "Correct Packets Passed"),
        TV_FIELD(M, abCorrectPacketsExecuted, "Correct Packets Executed"),
        TV_FIELD(M, adPer, "PER"),
        TV_BOOL_FIELD(M, abPerPassed, "PER Passed"),
        TV_FIELD(M, abPerExecuted, "PER Executed"),
    };
};
