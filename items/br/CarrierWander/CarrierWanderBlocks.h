// The blocks of the carrier drift item. Both are stored raw in sequence and
// report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

// Array size of the channel dimension; index 0 is the channel shown as 1. A change here moves
// every offset behind the first array it sizes, and the asserts below then stop the build.
constexpr int kDriftChannels = 3;
constexpr int kDriftPacketTypes = 3;   // DH1, DH3, DH5

// The low limit has to stay first: LoadDefaults and ConfigureTest fill pairs by position, as in
// {-25.0, 25.0}.
struct DriftLimitPair {
    double dLow;
    double dUpp;
};

struct CarrierWanderParam {
    // Any nonzero byte counts as selected; ConfigureTest writes back only 0 or 1.
    uint8_t abPacketSelected[kDriftPacketTypes];   // DH1, DH3, DH5 measured
    // Fills the fourth byte after the three selections, so that nFilter starts at offset 4.
    uint8_t reserved1;
    int32_t nFilter;                               // carried and stored only
    int32_t nHoppingScheme;                        // 0 Europe/USA (simultaneous), 1 RX/TX single frequency
    int32_t nScenario;                             // DUT test mode: 0 TX test, 1 loopback
    uint32_t dwBursts;                             // bursts per measurement
    char szDescription[40];
    // The description ends at 20 + 40 = 60. These four bytes bring the limits to 64, a multiple of
    // 8 as their doubles need, without hidden padding.
    uint8_t reserved2[4];
    DriftLimitPair aDriftLimit[kDriftPacketTypes]; // kHz, by packet type
    DriftLimitPair rateLimit;                      // kHz per 50 us, every packet type
    // Three 4-byte entries here and three in the next array run from 128 to 152, again a multiple
    // of 8, so dTxLevel follows with no gap.
    uint32_t adwRxFrequency[kDriftChannels];       // the DUT's receive channels, loopback only
    uint32_t adwTxFrequency[kDriftChannels];       // the DUT's transmit channels measured
    double dTxLevel;                               // the tester's transmit level, dBm
    int32_t nDeviationAlgorithm;                   // carried and stored only
    // Has no entry in kParamFields, unlike the settings. With the three reserved bytes after it
    // the block ends at 168.
    uint8_t bHopping;                              // run state: 1 simultaneous measurement
    uint8_t reserved3[3];
};
// These asserts tie the struct to the stored format. If one fails, the member layout has moved,
// and blocks already stored would be read at the wrong offsets.
static_assert(sizeof(CarrierWanderParam) == 168);
static_assert(offsetof(CarrierWanderParam, nFilter) == 4);
static_assert(offsetof(CarrierWanderParam, nHoppingScheme) == 8);
static_assert(offsetof(CarrierWanderParam, nScenario) == 12);
static_assert(offsetof(CarrierWanderParam, dwBursts) == 16);
static_assert(offsetof(CarrierWanderParam, szDescription) == 20);
static_assert(offsetof(CarrierWanderParam, aDriftLimit) == 64);
// Checks the stride inside the array as well: 64 + 2 * 16 for the DH5 pair, + 8 for its upper
// limit, gives 104.
static_assert(offsetof(CarrierWanderParam, aDriftLimit[2].dUpp) == 104);
static_assert(offsetof(CarrierWanderParam, rateLimit) == 112);
static_assert(offsetof(CarrierWanderParam, adwRxFrequency) == 128);
static_assert(offsetof(CarrierWanderParam, adwTxFrequency) == 140);
static_assert(offsetof(CarrierWanderParam, dTxLevel) == 152);
static_assert(offsetof(CarrierWanderParam, nDeviationAlgorithm) == 160);
static_assert(offsetof(CarrierWanderParam, bHopping) == 164);

// One judged result.
struct DriftRecord {
    double dValue;       // kHz, or kHz per 50 us for a drift rate
    // Has three states, so a plain nonzero test would take 0xFF for a measured value.
    uint8_t bExecuted;   // 0 not performed, 1 measured, 0xFF "NAN"
    uint8_t bPassed;
    // Fills the record up to 16 bytes (8 + 1 + 1 + 6), so records in an array stand end to end
    // with no hidden padding.
    uint8_t reserved[6];
};
static_assert(sizeof(DriftRecord) == 16);
static_assert(offsetof(DriftRecord, bExecuted) == 8);
static_assert(offsetof(DriftRecord, bPassed) == 9);

struct CarrierWanderMeas {
    // [channel][packet type]
    DriftRecord aDrift[kDriftChannels][kDriftPacketTypes];
    // Starts at 9 * 16 = 144, right after the drift records. Record [c][k] lies (c * 3 + k) * 16
    // bytes into its array, so aRate[2][2] is at 144 + 128 = 272.
    DriftRecord aRate[kDriftChannels][kDriftPacketTypes];
};
static_assert(sizeof(CarrierWanderMeas) == 288);
// Proves that the channel is the outer index: one channel's three packet types take 3 * 16 = 48
// bytes.
static_assert(offsetof(CarrierWanderMeas, aDrift[1][0]) == 48);
static_assert(offsetof(CarrierWanderMeas, aRate) == 144);
static_assert(offsetof(CarrierWanderMeas, aRate[2][2]) == 272);

// Expands to three list entries for one record, without a trailing comma. The key must be a string
// literal, because the suffixes are joined to it at compile time. For aDrift[1][2] the record
// starts at 80, so the entries point to 80, 88 and 89. bExecuted is not a bool field because it
// can hold 0xFF.
#define TV_DRIFT_RECORD(member, key)                                                               \
    ::kitbase::MakeField<double>(key, offsetof(CarrierWanderMeas, member.dValue)),                 \
        ::kitbase::MakeField<uint8_t>(key " Executed", offsetof(CarrierWanderMeas, member.bExecuted)), \
        ::kitbase::MakeBoolField<uint8_t>(key " Passed", offsetof(CarrierWanderMeas, member.bPassed))

struct CarrierWanderLayout {
    using Param = CarrierWanderParam;
    using Meas = CarrierWanderMeas;
    using P = CarrierWanderParam;
    // Pairs each setting's text key with its offset. Single array elements are listed one by one
    // under their own keys; the reserved bytes are left out.
    static constexpr kitbase::BlockField kParamFields[] = {
        kitbase::MakeBoolField<uint8_t>("DH1 Selected", offsetof(P, abPacketSelected[0])),
        kitbase::MakeBoolField<uint8_t>("DH3 Selected", offsetof(P, abPacketSelected[1])),
        kitbase::MakeBoolField<uint8_t>("DH5 Selected", offsetof(P, abPacketSelected[2])),
        TV_FIELD(P, nFilter, "Filter"),
        TV_FIELD(P, nHoppingScheme, "Hopping Scheme"),
        TV_FIELD(P, nScenario, "Scenario"),
        TV_FIELD(P, dwBursts, "Bursts"),
        TV_FIELD(P, szDescription, "Description"),
        kitbase::MakeField<double>("Limit DH1 Low", offsetof(P, aDriftLimit[0].dLow)),
        kitbase::MakeField<double>("Limit DH1 Upp", offsetof(P, aDriftLimit[0].dUpp)),
        kitbase::MakeField<double>("Limit DH3 Low", offsetof(P, aDriftLimit[1].dLow)),
        kitbase::MakeField<double>("Limit DH3 Upp", offsetof(P, aDriftLimit[1].dUpp)),
        kitbase::MakeField<double>("Limit DH5 Low", offsetof(P, aDriftLimit[2].dLow)),
        kitbase::MakeField<double>("Limit DH5 Upp", offsetof(P, aDriftLimit[2].dUpp)),
        kitbase::MakeField<double>("Limit Rate Low", offsetof(P, rateLimit.dLow)),
        kitbase::MakeField<double>("Limit Rate Upp", offsetof(P, rateLimit.dUpp)),
        kitbase::MakeField<uint32_t>("RX Frequency 1", offsetof(P, adwRxFrequency[0])),
        kitbase::MakeField<uint32_t>("RX Frequency 2", offsetof(P, adwRxFrequency[1])),
        kitbase::MakeField<uint32_t>("RX Frequency 3", offsetof(P, adwRxFrequency[2])),
        kitbase::MakeField<uint32_t>("TX Frequency 1", offsetof(P, adwTxFrequency[0])),
        kitbase::MakeField<uint32_t>("TX Frequency 2", offsetof(P, adwTxFrequency[1])),
        kitbase::MakeField<uint32_t>("TX Frequency 3", offsetof(P, adwTxFrequency[2])),
        TV_FIELD(P, dTxLevel, "TX Level"),
        TV_FIELD(P, nDeviationAlgorithm, "Deviation Algorithmus"),
    };
    // Indices count from 0 but the keys count channels from 1, so aDrift[1][2] is "DH5 Channel 2".
    // A swapped pair would still compile and would put a result under the wrong name.
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_DRIFT_RECORD(aDrift[0][0], "Max Drift DH1 Channel 1"),
        TV_DRIFT_RECORD(aDrift[0][1], "Max Drift DH3 Channel 1"),
        TV_DRIFT_RECORD(aDrift[0][2], "Max Drift DH5 Channel 1"),
        TV_DRIFT_RECORD(aDrift[1][0], "Max Drift DH1 Channel 2"),
        TV_DRIFT_RECORD(aDrift[1][1], "Max Drift DH3 Channel 2"),
        TV_DRIFT_RECORD(aDrift[1][2], "Max Drift DH5 Channel 2"),
        TV_DRIFT_RECORD(aDrift[2][0], "Max Drift DH1 Channel 3"),
        TV_DRIFT_RECORD(aDrift[2][1], "Max Drift DH3 Channel 3"),
        TV_DRIFT_RECORD(aDrift[2][2], "Max Drift DH5 Channel 3"),
        TV_DRIFT_RECORD(aRate[0][0], "Max Drift Rate DH1 Channel 1"),
        TV_DRIFT_RECORD(aRate[0][1], "Max Drift Rate DH3 Channel 1"),
        TV_DRIFT_RECORD(aRate[0][2], "Max Drift Rate DH5 Channel 1"),
        TV_DRIFT_RECORD(aRate[1][0], "Max Drift Rate DH1 Channel 2"),
        TV_DRIFT_RECORD(aRate[1][1], "Max Drift Rate DH3 Channel 2"),
        TV_DRIFT_RECORD(aRate[1][2], "Max Drift Rate DH5 Channel 2"),
        TV_DRIFT_RECORD(aRate[2][0], "Max Drift Rate DH1 Channel 3"),
        TV_DRIFT_RECORD(aRate[2][1], "Max Drift Rate DH3 Channel 3"),
        TV_DRIFT_RECORD(aRate[2][2], "Max Drift Rate DH5 Channel 3"),
    };
};

#undef TV_DRIFT_RECORD
