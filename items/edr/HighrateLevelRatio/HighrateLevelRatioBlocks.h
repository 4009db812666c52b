// The blocks of the relative transmit power item. Both are stored raw in
// sequence and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "items/edr/EdrCommon/EdrPackets.h"
#include "kitbase/BlockLayout.h"

namespace levelratio {

// Up to three channels are measured; the second and third only with the
// single-frequency hopping scheme.
constexpr int kMeasuredChannels = 3;
// "Hopping Scheme" 1: one frequency, which allows the three channels.
constexpr int32_t kSingleFrequency = 1;
// Pass 0 at the DUT's normal power, pass 1 at its minimum power.
constexpr int kPasses = 2;

enum LevelRatioResult { kDifference, kGfsk, kDpsk, kResults };

}  // namespace levelratio

struct HighrateLevelRatioParam {
    uint8_t abSelected[edr::kPacketTypes];    // by packet index
    uint8_t reserved1[2];
    int32_t nHoppingScheme;                   // 0 Europe/USA, 1 RX/TX on a single frequency
    int32_t nScenario;                        // DUT test mode: 0 TX test, 1 loopback
    uint32_t dwBursts;                        // bursts per measurement
    char szDescription[40];
    uint8_t reserved2[4];
    double dLowLimit;                         // power difference DPSK - GFSK, dB
    double dHighLimit;
    uint32_t adwRxFrequency[levelratio::kMeasuredChannels];   // loopback only
    uint32_t adwTxFrequency[levelratio::kMeasuredChannels];
    double dTxLevel;                          // the tester's transmit level, dBm
    uint8_t bMinimumPower;                    // measure again with the DUT at its minimum power
    uint8_t reserved3[7];
    double dSavedMaxLevel;                    // run state: the tester's RF maximum level before the item
    double dTempMaxLevel;                     // run state: the maximum level while the DUT's power steps
    int32_t nStepDelay;                       // ms after every power step command
    uint8_t bMaxLevelControl;                 // the item reads, sets and restores the RF maximum level
    uint8_t reserved4[3];
    int32_t nMinimumPowerPass;                // run state: 0 normal power, 1 minimum power
    uint8_t bEnhancedWasAuto;                 // run state: enhanced power control read "AUT" at the start
    uint8_t reserved5[3];
};
static_assert(sizeof(HighrateLevelRatioParam) == 152);
static_assert(offsetof(HighrateLevelRatioParam, nHoppingScheme) == 8);
static_assert(offsetof(HighrateLevelRatioParam, dwBursts) == 16);
static_assert(offsetof(HighrateLevelRatioParam, szDescription) == 20);
static_assert(offsetof(HighrateLevelRatioParam, dLowLimit) == 64);
static_assert(offsetof(HighrateLevelRatioParam, adwRxFrequency) == 80);
static_assert(offsetof(HighrateLevelRatioParam, adwTxFrequency) == 92);
static_assert(offsetof(HighrateLevelRatioParam, dTxLevel) == 104);
static_assert(offsetof(HighrateLevelRatioParam, bMinimumPower) == 112);
static_assert(offsetof(HighrateLevelRatioParam, dSavedMaxLevel) == 120);
static_assert(offsetof(HighrateLevelRatioParam, dTempMaxLevel) == 128);
static_assert(offsetof(HighrateLevelRatioParam, nStepDelay) == 136);
static_assert(offsetof(HighrateLevelRatioParam, bMaxLevelControl) == 140);
static_assert(offsetof(HighrateLevelRatioParam, nMinimumPowerPass) == 144);
static_assert(offsetof(HighrateLevelRatioParam, bEnhancedWasAuto) == 148);

// One measured quantity at every channel, packet type and pass; the
// execution states read 0 not measured, 1 measured, 0xFF "NAN".
struct LevelRatioGroup {
    double adValue[levelratio::kMeasuredChannels][edr::kPacketTypes][levelratio::kPasses];
    uint8_t abExecuted[levelratio::kMeasuredChannels][edr::kPacketTypes][levelratio::kPasses];
    uint8_t abPassed[levelratio::kMeasuredChannels][edr::kPacketTypes][levelratio::kPasses];
};
static_assert(sizeof(LevelRatioGroup) == 360);
static_assert(offsetof(LevelRatioGroup, abExecuted) == 288);
static_assert(offsetof(LevelRatioGroup, abPassed) == 324);

struct HighrateLevelRatioMeas {
    LevelRatioGroup aGroup[levelratio::kResults];   // by LevelRatioResult
};
static_assert(sizeof(HighrateLevelRatioMeas) == 1080);
static_assert(offsetof(HighrateLevelRatioMeas, aGroup[levelratio::kDpsk].adValue[2][5][1]) == 1000);
static_assert(offsetof(HighrateLevelRatioMeas, aGroup[levelratio::kDpsk].abExecuted[2][5][1]) == 1043);
static_assert(offsetof(HighrateLevelRatioMeas, aGroup[levelratio::kDpsk].abPassed[2][5][1]) == 1079);

// The stored results key six packet types per group, channel and pass, while
// the block interleaves the passes: the keys are read and written through
// this gathered form, one row per value key in key order.
struct LevelRatioKeyRow {
    double adValue[edr::kPacketTypes];
    uint8_t abExecuted[edr::kPacketTypes];   // under " Passed", as stored reports hold them
    uint8_t abPassed[edr::kPacketTypes];     // under " Executed"
    uint8_t reserved[4];
};
static_assert(sizeof(LevelRatioKeyRow) == 64);

namespace levelratio {
constexpr int kKeyRows = kResults * kPasses * kMeasuredChannels;
// The key rows run difference, DPSK, GFSK; each group pass 0 before pass 1.
constexpr LevelRatioResult kKeyGroupOrder[kResults] = {kDifference, kDpsk, kGfsk};
}  // namespace levelratio

struct LevelRatioKeys {
    LevelRatioKeyRow aRow[levelratio::kKeyRows];
};

#define TV_HLR_ROW(row, name)                                                                                 \
    kitbase::MakeField<double[edr::kPacketTypes]>(name, offsetof(LevelRatioKeys, aRow[row].adValue)),        \
        kitbase::MakeField<uint8_t[edr::kPacketTypes]>(name " Passed",                                        \
                                                       offsetof(LevelRatioKeys, aRow[row].abExecuted)),       \
        kitbase::MakeBoolField<uint8_t[edr::kPacketTypes]>(name " Executed",                                  \
                                                           offsetof(LevelRatioKeys, aRow[row].abPassed))
#define TV_HLR_GROUP(first, name)                                                                               \
    TV_HLR_ROW(first, name " versus Packet Type Tx Frequency 1"),                                               \
        TV_HLR_ROW(first + 1, name " versus Packet Type Tx Frequency 2"),                                       \
        TV_HLR_ROW(first + 2, name " versus Packet Type Tx Frequency 3"),                                       \
        TV_HLR_ROW(first + 3, name " versus Packet Type Tx Frequency 1 (Min Power)"),                           \
        TV_HLR_ROW(first + 4, name " versus Packet Type Tx Frequency 2 (Min Power)"),                           \
        TV_HLR_ROW(first + 5, name " versus Packet Type Tx Frequency 3 (Min Power)")

struct HighrateLevelRatioLayout {
    using Param = HighrateLevelRatioParam;
    using Meas = HighrateLevelRatioMeas;
    using P = HighrateLevelRatioParam;
    // The run state and the max-level control flag have no key.
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_EDR_PACKET_FLAG_FIELDS(P, abSelected),
        TV_FIELD(P, nHoppingScheme, "Hopping Scheme"),
        TV_FIELD(P, nScenario, "Scenario"),
        TV_FIELD(P, dwBursts, "Bursts"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dLowLimit, "Power Difference DPSK - GFSK Lower Limit"),
        TV_FIELD(P, dHighLimit, "Power Difference DPSK - GFSK Upper Limit"),
        kitbase::MakeField<uint32_t>("RX Frequency 1", offsetof(P, adwRxFrequency[0])),
        kitbase::MakeField<uint32_t>("RX Frequency 2", offsetof(P, adwRxFrequency[1])),
        kitbase::MakeField<uint32_t>("RX Frequency 3", offsetof(P, adwRxFrequency[2])),
        kitbase::MakeField<uint32_t>("TX Frequency 1", offsetof(P, adwTxFrequency[0])),
        kitbase::MakeField<uint32_t>("TX Frequency 2", offsetof(P, adwTxFrequency[1])),
        kitbase::MakeField<uint32_t>("TX Frequency 3", offsetof(P, adwTxFrequency[2])),
        TV_FIELD(P, dTxLevel, "TX Level"),
        TV_BOOL_FIELD(P, bMinimumPower, "Measurement at Minimum Level"),
        TV_FIELD(P, nStepDelay, "Step Delay"),
    };
    // Not read by the frame: the item loads and saves its results through
    // LevelRatioKeys.
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_HLR_GROUP(0, "Power Difference"),
        TV_HLR_GROUP(6, "DPSK Power"),
        TV_HLR_GROUP(12, "GFSK Power"),
    };
};

#undef TV_HLR_GROUP
#undef TV_HLR_ROW
