// The blocks of the low-energy frequency offset and drift item. Both are
// stored raw in sequence and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "items/lowenergy/LeCommon/ChannelResults.h"
#include "kitbase/BlockLayout.h"

// A result's limits, kHz.
struct LowCarrierWanderLimits {
    // Both bounds belong to the result whose index the entry has in aLimit, and the report passes
    // them on as a pair with the measured value.
    double dLow;
    double dUpp;
};
// Two doubles leave no padding, so entry r of aLimit starts exactly 16 * r bytes after the first.
static_assert(sizeof(LowCarrierWanderLimits) == 16);

// The five results, in the order of the measurement block.
enum LowCarrierWanderResult : int {
    // These numbers index aLimit, aResult, the dialog's edit tables and the report's row strings.
    // Reordering them would give stored values another meaning: RESULT_DRIFT = 2 stands for the
    // limits at offset 16 + 2 * 16 = 48 and the results at 2 * 32 = 64.
    RESULT_ACCURACY = 0,
    RESULT_OFFSET = 1,
    RESULT_DRIFT = 2,
    RESULT_DRIFT_RATE = 3,
    RESULT_INITIAL_DRIFT = 4,
    // Sizes the arrays of both blocks, so one more result would lengthen them and stop the build
    // at the size checks.
    RESULT_COUNT = 5,
};

struct LowCarrierWanderParam {
    uint32_t adwTxFrequency[lowenergy::kChannels];   // low-energy channels 0..39
    uint32_t dwBursts;                                // bursts per measurement
    // Starts at 16, a multiple of 8, so the doubles follow dwBursts without hidden padding.
    LowCarrierWanderLimits aLimit[RESULT_COUNT];      // per result, in block order
    uint8_t bTcName;                                  // the display name as a header entry of the report
    char szDescription[40];
    // The description ends at 97 + 40 = 137; these three bytes bring the payload length to 140, a
    // multiple of 4.
    uint8_t reserved1[3];
    uint32_t dwPayloadLength;                         // payload bytes of the test packets
    uint8_t bSkipTest;
    // Fills 145 to 151, so that the size is a multiple of 8, as the doubles' alignment demands,
    // with no unnamed tail.
    uint8_t reserved2[7];
};
static_assert(sizeof(LowCarrierWanderParam) == 152);
static_assert(offsetof(LowCarrierWanderParam, dwBursts) == 12);
static_assert(offsetof(LowCarrierWanderParam, aLimit) == 16);
// 16 for the start, 4 * 16 for the four results before and 8 for dLow make 88.
static_assert(offsetof(LowCarrierWanderParam, aLimit[RESULT_INITIAL_DRIFT].dUpp) == 88);
static_assert(offsetof(LowCarrierWanderParam, bTcName) == 96);
static_assert(offsetof(LowCarrierWanderParam, szDescription) == 97);
static_assert(offsetof(LowCarrierWanderParam, dwPayloadLength) == 140);
static_assert(offsetof(LowCarrierWanderParam, bSkipTest) == 144);

struct LowCarrierWanderMeas {
    lowenergy::ChannelResults aResult[RESULT_COUNT];   // per result, in block order
};
static_assert(sizeof(LowCarrierWanderMeas) == 160);
static_assert(offsetof(LowCarrierWanderMeas, aResult[RESULT_OFFSET]) == 32);
// The last record starts at 4 * 32 = 128, so its executed flags lie 27 bytes into it, after three
// doubles and three passed flags.
static_assert(offsetof(LowCarrierWanderMeas, aResult[RESULT_INITIAL_DRIFT].abExecuted) == 155);

struct LowCarrierWanderLayout {
    using Param = LowCarrierWanderParam;
    using Meas = LowCarrierWanderMeas;
    using P = LowCarrierWanderParam;
    // The limit names count from 1 but the array from 0: "Limit 4 Low" is aLimit[3], the maximum
    // drift rate.
    static constexpr kitbase::BlockField kParamFields[] = {
        kitbase::MakeField<uint32_t>("TX Frequency 1", offsetof(P, adwTxFrequency[0])),
        kitbase::MakeField<uint32_t>("TX Frequency 2", offsetof(P, adwTxFrequency[1])),
        kitbase::MakeField<uint32_t>("TX Frequency 3", offsetof(P, adwTxFrequency[2])),
        TV_FIELD(P, dwBursts, "Bursts"),
        kitbase::MakeField<double>("Limit 1 Low", offsetof(P, aLimit[0].dLow)),
        kitbase::MakeField<double>("Limit 1 Upp", offsetof(P, aLimit[0].dUpp)),
        kitbase::MakeField<double>("Limit 2 Low", offsetof(P, aLimit[1].dLow)),
        kitbase::MakeField<double>("Limit 2 Upp", offsetof(P, aLimit[1].dUpp)),
        kitbase::MakeField<double>("Limit 3 Low", offsetof(P, aLimit[2].dLow)),
        kitbase::MakeField<double>("Limit 3 Upp", offsetof(P, aLimit[2].dUpp)),
        kitbase::MakeField<double>("Limit 4 Low", offsetof(P, aLimit[3].dLow)),
        kitbase::MakeField<double>("Limit 4 Upp", offsetof(P, aLimit[3].dUpp)),
        kitbase::MakeField<double>("Limit 5 Low", offsetof(P, aLimit[4].dLow)),
        kitbase::MakeField<double>("Limit 5 Upp", offsetof(P, aLimit[4].dUpp)),
        TV_BOOL_FIELD(P, bTcName, "TC Name"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dwPayloadLength, "PayloadLength"),
        TV_BOOL_FIELD(P, bSkipTest, "Skip Test"),
    };
    using M = LowCarrierWanderMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_CHANNEL_RESULTS_FIELDS(M, aResult[RESULT_ACCURACY], "Frequency Accuracy"),
        TV_CHANNEL_RESULTS_FIELDS(M, aResult[RESULT_OFFSET], "Frequency Offset"),
        TV_CHANNEL_RESULTS_FIELDS(M, aResult[RESULT_DRIFT], "Frequency Drift"),
        TV_CHANNEL_RESULTS_FIELDS(M, aResult[RESULT_DRIFT_RATE], "Maximum Drift Rate"),
        TV_CHANNEL_RESULTS_FIELDS(M, aResult[RESULT_INITIAL_DRIFT], "Initial Frequency Drift"),
    };
};
