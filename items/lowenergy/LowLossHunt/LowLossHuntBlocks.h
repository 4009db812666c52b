// The blocks of the low-energy PER search. Both are stored raw in sequence
// and report files: sizes and offsets are fixed. The parameter block holds
// the search's run state besides the settings; the measurement block holds
// per channel of the search (index 0 = the first channel searched) its
// results, and with a channel scan the curve array of the scanned channels
// follows it (see LowLossHuntScan.h for its size).
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

namespace lowlosshunt {
// The entries of the result arrays: one per low-energy channel.
constexpr int kChannels = 40;
constexpr uint32_t kHighestChannel = 39;
}  // namespace lowlosshunt

struct LowLossHuntParam {
    int32_t nPayloadPattern;             // 0 11110000, 1 10101010, 2 all 0, 3 all 1, else PRBS 9
    uint32_t dwPayloadLength;            // payload bytes of the test packets
    int32_t nDirtyTrans;                 // 0 off, 1 standard table, 2 single values
    uint32_t dwRxChannel;                // the channel searched without a scan
    uint8_t bChannelScan;                // search every channel from Start to Stop
    uint8_t reserved1[3];
    uint32_t dwChannelStart;
    uint32_t dwChannelStop;
    uint8_t bDetailedValues;             // report every channel of a scan, not only its extremes
    uint8_t reserved2[3];
    uint32_t dwBursts;                   // packets of a measurement; run state: 200 while searching
    uint8_t reserved3[4];
    double dRxLevel;                     // start level of the search, dBm at the DUT
    double dCurrentLevel;                // run state: the level being measured, dBm
    double dLimitPer;                    // percent
    double dThreshold;                   // half width of the window round the limit, percent
    uint8_t bShowTestcount;              // report the number of measurements
    uint8_t bShowGraphic;                // draw the scan's chart
    uint8_t bTcName;                     // the display name as a header entry of the report
    char szDescription[40];
    uint8_t bSkipTest;
    uint32_t dwTmpBursts;                // run state: the configured packets while Bursts is lowered
    int32_t nCurrentChannel;             // run state
    int32_t nChannelIndex;               // run state: index of the channel being searched
    int32_t nChannelCount;               // run state: the highest index of a scan, 1 without one
    int32_t nSearchStep;                 // run state: index into the search step table, 0..7
    uint8_t bCrossed;                    // run state: the PER has once been below the window
    uint8_t bConfirming;                 // run state: the next measurement confirms an in-window level
    uint8_t reserved4[2];
    int32_t nDtDriftSingle;              // single values: frequency drift 0 off, else on
    double dDtSymbolErrorSingle;         // ppm
    double dDtModulationIndexSingle;
    double dDtFrequencyOffsetSingle;     // kHz
};
static_assert(sizeof(LowLossHuntParam) == 168);
static_assert(offsetof(LowLossHuntParam, dwRxChannel) == 12);
static_assert(offsetof(LowLossHuntParam, bChannelScan) == 16);
static_assert(offsetof(LowLossHuntParam, dwChannelStart) == 20);
static_assert(offsetof(LowLossHuntParam, dwChannelStop) == 24);
static_assert(offsetof(LowLossHuntParam, bDetailedValues) == 28);
static_assert(offsetof(LowLossHuntParam, dwBursts) == 32);
static_assert(offsetof(LowLossHuntParam, dRxLevel) == 40);
static_assert(offsetof(LowLossHuntParam, dCurrentLevel) == 48);
static_assert(offsetof(LowLossHuntParam, dLimitPer) == 56);
static_assert(offsetof(LowLossHuntParam, dThreshold) == 64);
static_assert(offsetof(LowLossHuntParam, bShowTestcount) == 72);
static_assert(offsetof(LowLossHuntParam, bShowGraphic) == 73);
static_assert(offsetof(LowLossHuntParam, bTcName) == 74);
static_assert(offsetof(LowLossHuntParam, szDescription) == 75);
static_assert(offsetof(LowLossHuntParam, bSkipTest) == 115);
static_assert(offsetof(LowLossHuntParam, dwTmpBursts) == 116);
static_assert(offsetof(LowLossHuntParam, nCurrentChannel) == 120);
static_assert(offsetof(LowLossHuntParam, nChannelIndex) == 124);
static_assert(offsetof(LowLossHuntParam, nChannelCount) == 128);
static_assert(offsetof(LowLossHuntParam, nSearchStep) == 132);
static_assert(offsetof(LowLossHuntParam, bCrossed) == 136);
static_assert(offsetof(LowLossHuntParam, bConfirming) == 137);
static_assert(offsetof(LowLossHuntParam, nDtDriftSingle) == 140);
static_assert(offsetof(LowLossHuntParam, dDtSymbolErrorSingle) == 144);
static_assert(offsetof(LowLossHuntParam, dDtModulationIndexSingle) == 152);
static_assert(offsetof(LowLossHuntParam, dDtFrequencyOffsetSingle) == 160);

struct LowLossHuntMeas {
    int32_t anTestCount[lowlosshunt::kChannels];        // measurements the channel's search took
    double adPer[lowlosshunt::kChannels];               // PER at the level found, percent
    uint8_t abPerPassed[lowlosshunt::kChannels];        // 1: the search ended inside the window
    uint8_t abPerExecuted[lowlosshunt::kChannels];      // 0 not measured, 1 measured, 0xFF "NAN"
    double adRxLevel[lowlosshunt::kChannels];           // the level found, dBm
    uint8_t abRxLevelExecuted[lowlosshunt::kChannels];
    double dLowestLevel;                 // of a finished scan, dBm (the report writes it)
    int32_t nLowestChannel;
    uint8_t reserved1[4];
    double dHighestLevel;
    int32_t nHighestChannel;
    uint32_t dwCurveReference;           // offset of the curve array while the chart uses it, else 0
};
static_assert(sizeof(LowLossHuntMeas) == 952);
static_assert(offsetof(LowLossHuntMeas, adPer) == 160);
static_assert(offsetof(LowLossHuntMeas, abPerPassed) == 480);
static_assert(offsetof(LowLossHuntMeas, abPerExecuted) == 520);
static_assert(offsetof(LowLossHuntMeas, adRxLevel) == 560);
static_assert(offsetof(LowLossHuntMeas, abRxLevelExecuted) == 880);
static_assert(offsetof(LowLossHuntMeas, dLowestLevel) == 920);
static_assert(offsetof(LowLossHuntMeas, nLowestChannel) == 928);
static_assert(offsetof(LowLossHuntMeas, dHighestLevel) == 936);
static_assert(offsetof(LowLossHuntMeas, nHighestChannel) == 944);
static_assert(offsetof(LowLossHuntMeas, dwCurveReference) == 948);

struct LowLossHuntLayout {
    using Param = LowLossHuntParam;
    using Meas = LowLossHuntMeas;
    using P = LowLossHuntParam;
    // In stored order, which is not quite block order.
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_FIELD(P, nPayloadPattern, "Payload Pattern"),
        TV_FIELD(P, dwPayloadLength, "PayloadLength"),
        TV_FIELD(P, nDirtyTrans, "Dirty Trans"),
        TV_FIELD(P, dwRxChannel, "RX Channel"),
        TV_BOOL_FIELD(P, bChannelScan, "ChannelScan"),
        TV_FIELD(P, dwChannelStart, "ChannelStart"),
        TV_FIELD(P, dwChannelStop, "ChannelStop"),
        TV_FIELD(P, nChannelCount, "ChannelCount"),
        TV_FIELD(P, nChannelIndex, "ChannelIndex"),
        TV_BOOL_FIELD(P, bDetailedValues, "DetailedValues"),
        TV_FIELD(P, dwBursts, "Bursts"),
        TV_FIELD(P, dwTmpBursts, "tmpBursts"),
        TV_FIELD(P, dRxLevel, "RxLevel"),
        TV_FIELD(P, dLimitPer, "Limit PER"),
        TV_FIELD(P, dThreshold, "Threshold"),
        TV_BOOL_FIELD(P, bShowTestcount, "Show Testcount"),
        TV_BOOL_FIELD(P, bShowGraphic, "Show Graphic"),
        TV_BOOL_FIELD(P, bTcName, "TC Name"),
        TV_FIELD(P, szDescription, "Description"),
        TV_BOOL_FIELD(P, bSkipTest, "Skip Test"),
        TV_FIELD(P, nDtDriftSingle, "DT Drift Single"),
        TV_FIELD(P, dDtSymbolErrorSingle, "DT Symbol Error Single"),
        TV_FIELD(P, dDtModulationIndexSingle, "DT Modulation Index Single"),
        TV_FIELD(P, dDtFrequencyOffsetSingle, "DT Frequency Offset Single"),
    };
    // The measurement keys with all 40 entries; the item stores as many as
    // the parameter block says (LowLossHuntScan.h).
    using M = LowLossHuntMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_FIELD(M, anTestCount, "Test Count"),
        TV_FIELD(M, adRxLevel, "RX Level"),
        TV_FIELD(M, abRxLevelExecuted, "RX Level Executed"),
        TV_FIELD(M, adPer, "PER"),
        TV_BOOL_FIELD(M, abPerPassed, "PER Passed"),
        TV_FIELD(M, abPerExecuted, "PER Executed"),
    };
};
