// The blocks of the low-energy in-band emissions item. Both are stored raw
// in sequence and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

constexpr int kLeakageChannels = 3;
// Positions of a channel record: the offsets -3 to +3 MHz around the
// channel (narrow mode), or every 1 MHz frequency from 2401 to 2481 MHz
// (full band, entry k for 2401 + k MHz).
constexpr int kLeakagePositions = 81;
constexpr int kNarrowPositions = 7;
constexpr int kLowestFrequencyMHz = 2401;

struct LowChannelLeakageParam {
    uint32_t adwTxFrequency[kLeakageChannels];   // low-energy channels 0..39
    uint8_t bAllChannels;                        // full band instead of the offsets +-1 to +-3 MHz
    uint8_t bDeviceType;                         // 0 peripheral and central, 1 broadcaster and observer
    uint8_t reserved1[2];
    uint32_t dwSweeps;                           // statistic count of the spectrum measurement
    uint8_t bGraphicsSelected;                   // bar graphics (and the block's bar values)
    uint8_t reserved2[3];
    double dLimitChannels2;                      // offsets of +-2 MHz and excepted positions, dBm
    double dLimitChannels3;                      // offsets of 3 MHz and more, dBm
    int32_t nLimitExceptions;                    // positions per channel allowed the +-2 limit
    uint32_t dwPayloadLength;                    // payload bytes of the test packets
    char szDescription[40];
    char szReminder[10];                         // "%d;%d;%d": the channels kept while full band is on
    uint8_t reserved3[2];
    int32_t nCounterCenter;                      // run state: centre of the band walk
    uint8_t bTcName;                             // the display name as a header entry of the report
    uint8_t bSkipTest;
    uint8_t reserved4[6];
    double dSavedMaxLevel;                       // run state: the tester's maximum level before the item
    double dTempMaxLevel;                        // run state: the DUT's highest output power, dBm
    int32_t nLevelCounter;                       // run state: channel of the level pre-measurement, 3 when complete
    uint8_t reserved5[4];
};
static_assert(sizeof(LowChannelLeakageParam) == 136);
static_assert(offsetof(LowChannelLeakageParam, bAllChannels) == 12);
static_assert(offsetof(LowChannelLeakageParam, bDeviceType) == 13);
static_assert(offsetof(LowChannelLeakageParam, dwSweeps) == 16);
static_assert(offsetof(LowChannelLeakageParam, bGraphicsSelected) == 20);
static_assert(offsetof(LowChannelLeakageParam, dLimitChannels2) == 24);
static_assert(offsetof(LowChannelLeakageParam, dLimitChannels3) == 32);
static_assert(offsetof(LowChannelLeakageParam, nLimitExceptions) == 40);
static_assert(offsetof(LowChannelLeakageParam, dwPayloadLength) == 44);
static_assert(offsetof(LowChannelLeakageParam, szDescription) == 48);
static_assert(offsetof(LowChannelLeakageParam, szReminder) == 88);
static_assert(offsetof(LowChannelLeakageParam, nCounterCenter) == 100);
static_assert(offsetof(LowChannelLeakageParam, bTcName) == 104);
static_assert(offsetof(LowChannelLeakageParam, bSkipTest) == 105);
static_assert(offsetof(LowChannelLeakageParam, dSavedMaxLevel) == 112);
static_assert(offsetof(LowChannelLeakageParam, dTempMaxLevel) == 120);
static_assert(offsetof(LowChannelLeakageParam, nLevelCounter) == 128);

// The results of one measured channel.
struct LowChannelLeakageRecord {
    double adPower[kLeakagePositions];           // dBm
    uint8_t abPassed[kLeakagePositions];
    uint8_t abExcepted[kLeakagePositions];       // passed only by the +-2 limit
    uint8_t abExecuted[kLeakagePositions];       // 0 not measured, 1 measured, 0xFF "NAN"
    uint8_t reserved;
    int32_t nExceptions;                         // exceptions taken so far
};
static_assert(sizeof(LowChannelLeakageRecord) == 896);
static_assert(offsetof(LowChannelLeakageRecord, abPassed) == 648);
static_assert(offsetof(LowChannelLeakageRecord, abExcepted) == 729);
static_assert(offsetof(LowChannelLeakageRecord, abExecuted) == 810);
static_assert(offsetof(LowChannelLeakageRecord, nExceptions) == 892);

struct LowChannelLeakageMeas {
    LowChannelLeakageRecord aRecord[kLeakageChannels];
    uint32_t adwChartReference[kLeakageChannels];   // pointer slots: always 0
    uint8_t reserved[4];
};
static_assert(sizeof(LowChannelLeakageMeas) == 2704);
static_assert(offsetof(LowChannelLeakageMeas, aRecord[1]) == 896);
static_assert(offsetof(LowChannelLeakageMeas, aRecord[2]) == 1792);
static_assert(offsetof(LowChannelLeakageMeas, adwChartReference) == 2688);

// The longer block of "Graphics Selected": the bar values of each chart.
struct LowChannelLeakageMeasWithGraph {
    LowChannelLeakageMeas meas;
    double adChart[kLeakageChannels][kLeakagePositions];
};
static_assert(sizeof(LowChannelLeakageMeasWithGraph) == 4648);
static_assert(offsetof(LowChannelLeakageMeasWithGraph, adChart[0]) == 2704);
static_assert(offsetof(LowChannelLeakageMeasWithGraph, adChart[1]) == 3352);
static_assert(offsetof(LowChannelLeakageMeasWithGraph, adChart[2]) == 4000);

#define TV_LEAKAGE_RECORD_FIELDS(n)                                                                                  \
    kitbase::MakeField<double[kLeakagePositions]>("IBE Channel " #n, offsetof(M, aRecord[n - 1].adPower)),            \
        kitbase::MakeBoolField<uint8_t[kLeakagePositions]>("IBE Channel " #n " Passed",                             \
                                                           offsetof(M, aRecord[n - 1].abPassed)),                    \
        kitbase::MakeBoolField<uint8_t[kLeakagePositions]>("IBE Channel " #n " Excepted",                           \
                                                           offsetof(M, aRecord[n - 1].abExcepted)),                  \
        kitbase::MakeField<uint8_t[kLeakagePositions]>("IBE Channel " #n " Executed",                               \
                                                       offsetof(M, aRecord[n - 1].abExecuted)),                      \
        kitbase::MakeField<int32_t>("Exceptions Channel " #n, offsetof(M, aRecord[n - 1].nExceptions))

struct LowChannelLeakageLayout {
    using Param = LowChannelLeakageParam;
    using Meas = LowChannelLeakageMeas;
    using P = LowChannelLeakageParam;
    static constexpr kitbase::BlockField kParamFields[] = {
        kitbase::MakeField<uint32_t>("TX Frequency 1", offsetof(P, adwTxFrequency[0])),
        kitbase::MakeField<uint32_t>("TX Frequency 2", offsetof(P, adwTxFrequency[1])),
        kitbase::MakeField<uint32_t>("TX Frequency 3", offsetof(P, adwTxFrequency[2])),
        TV_BOOL_FIELD(P, bAllChannels, "All Channels Selected"),
        TV_BOOL_FIELD(P, bDeviceType, "Device Type"),
        TV_FIELD(P, dwSweeps, "Sweeps"),
        TV_BOOL_FIELD(P, bGraphicsSelected, "Graphics Selected"),
        TV_FIELD(P, dLimitChannels2, "Limit Channels +-2"),
        TV_FIELD(P, dLimitChannels3, "Limit Channels +-3"),
        TV_FIELD(P, nLimitExceptions, "Limit Exceptions"),
        TV_FIELD(P, dwPayloadLength, "PayloadLength"),
        TV_BOOL_FIELD(P, bTcName, "TC Name"),
        TV_FIELD(P, nCounterCenter, "Counter Center"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, szReminder, "Reminder"),
        TV_BOOL_FIELD(P, bSkipTest, "Skip Test"),
        TV_FIELD(P, dTempMaxLevel, "temp MaxLevel"),
    };
    using M = LowChannelLeakageMeas;
    // Stored with 81 entries per array in full band, else with 7.
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_LEAKAGE_RECORD_FIELDS(1),
        TV_LEAKAGE_RECORD_FIELDS(2),
        TV_LEAKAGE_RECORD_FIELDS(3),
    };
};

#undef TV_LEAKAGE_RECORD_FIELDS
