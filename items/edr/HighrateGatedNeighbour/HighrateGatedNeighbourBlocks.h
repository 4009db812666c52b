// The blocks of the gated adjacent channel power item. Both are stored raw in
// sequence and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

namespace gatedneighbour {

constexpr int kMeasuredChannels = 3;
// Positions of a measured channel's arrays: the seven offsets -3 to +3, or
// the channels 0 to 78 of the all-channel sweep.
constexpr int kPositions = 100;
constexpr int kOffsetPositions = 7;
// The transmit channel's own offset, whose power is the reference Ptxref.
constexpr int kCarrierPosition = 3;
constexpr int kBandChannels = 79;

}  // namespace gatedneighbour

struct HighrateGatedNeighbourParam {
    uint8_t bAllChannels;                 // sweep every channel 0 to 78
    uint8_t reserved1[3];
    int32_t nHoppingScheme;               // 0 Europe/USA, 1 RX/TX on a single frequency
    int32_t nPacketType;                  // EDR packet index 0..5
    int32_t nScenario;                    // DUT test mode: 0 TX test, 1 loopback
    uint32_t dwBursts;                    // statistic count of every ACP measurement
    char szDescription[40];
    uint8_t reserved2[4];
    double dLimit1;                       // |M-N| = 1, dB relative to Ptxref
    double dLimit2;                       // |M-N| = 2 and excepted channels, dBm
    double dLimit3;                       // |M-N| >= 3, dBm
    uint32_t adwRxFrequency[gatedneighbour::kMeasuredChannels];   // loopback only
    uint32_t adwTxFrequency[gatedneighbour::kMeasuredChannels];
    double dTxLevel;                      // the tester's transmit level, dBm
    uint8_t bGraphics;                    // bar charts (and the block's graph copies)
    uint8_t reserved3[3];
    uint32_t dwTestSequenceLength;        // payload length of the packet type, written by the report
    uint32_t dwCounterCenter;             // run state: the group counter of the sweep
    int32_t nLimitExceptions;             // |M-N| >= 3 channels per measured channel allowed above "Limit 3"
    int32_t nReserved;                    // written 0, no key
    uint8_t reserved4[4];
};
static_assert(sizeof(HighrateGatedNeighbourParam) == 144);
static_assert(offsetof(HighrateGatedNeighbourParam, nHoppingScheme) == 4);
static_assert(offsetof(HighrateGatedNeighbourParam, nPacketType) == 8);
static_assert(offsetof(HighrateGatedNeighbourParam, dwBursts) == 16);
static_assert(offsetof(HighrateGatedNeighbourParam, szDescription) == 20);
static_assert(offsetof(HighrateGatedNeighbourParam, dLimit1) == 64);
static_assert(offsetof(HighrateGatedNeighbourParam, dLimit3) == 80);
static_assert(offsetof(HighrateGatedNeighbourParam, adwRxFrequency) == 88);
static_assert(offsetof(HighrateGatedNeighbourParam, adwTxFrequency) == 100);
static_assert(offsetof(HighrateGatedNeighbourParam, dTxLevel) == 112);
static_assert(offsetof(HighrateGatedNeighbourParam, bGraphics) == 120);
static_assert(offsetof(HighrateGatedNeighbourParam, dwTestSequenceLength) == 124);
static_assert(offsetof(HighrateGatedNeighbourParam, dwCounterCenter) == 128);
static_assert(offsetof(HighrateGatedNeighbourParam, nLimitExceptions) == 132);
static_assert(offsetof(HighrateGatedNeighbourParam, nReserved) == 136);

// The results of one measured channel.
struct GatedNeighbourRecord {
    double adPower[gatedneighbour::kPositions];      // dBm
    uint8_t abPassed[gatedneighbour::kPositions];
    uint8_t abExcepted[gatedneighbour::kPositions];  // passed only as an exception
    uint8_t bExecuted;                               // the measurement around the channel: 1, 0xFF "NAN", 0
    uint8_t reserved1[7];
    double dPtxref;                                  // reference power, dBm
    int32_t nExceptions;                             // exceptions used so far
    uint32_t dwReserved;                             // in the last record: the first graph pointer word (0)
};
static_assert(sizeof(GatedNeighbourRecord) == 1024);
static_assert(offsetof(GatedNeighbourRecord, abPassed) == 800);
static_assert(offsetof(GatedNeighbourRecord, abExcepted) == 900);
static_assert(offsetof(GatedNeighbourRecord, bExecuted) == 1000);
static_assert(offsetof(GatedNeighbourRecord, dPtxref) == 1008);
static_assert(offsetof(GatedNeighbourRecord, nExceptions) == 1016);

struct HighrateGatedNeighbourMeas {
    GatedNeighbourRecord aRecord[gatedneighbour::kMeasuredChannels];
    uint32_t adwGraphPointer[2];   // the second and third graph pointer words: always 0
    // Per position of the sweep: 1 measured, 0xFF "NAN", 0 not measured.
    uint8_t abSweepExecuted[gatedneighbour::kMeasuredChannels][gatedneighbour::kPositions];
    uint8_t reserved[4];
};
static_assert(sizeof(HighrateGatedNeighbourMeas) == 3384);
static_assert(offsetof(HighrateGatedNeighbourMeas, aRecord[2].dwReserved) == 3068);
static_assert(offsetof(HighrateGatedNeighbourMeas, adwGraphPointer) == 3072);
static_assert(offsetof(HighrateGatedNeighbourMeas, abSweepExecuted) == 3080);

// The longer block of "Enable Graphics": the bar heights of each chart.
struct HighrateGatedNeighbourMeasWithGraph {
    HighrateGatedNeighbourMeas meas;
    double adGraph[gatedneighbour::kMeasuredChannels][gatedneighbour::kPositions];
};
static_assert(sizeof(HighrateGatedNeighbourMeasWithGraph) == 5784);
static_assert(offsetof(HighrateGatedNeighbourMeasWithGraph, adGraph[1]) == 4184);

#define TV_GATED_RECORD_FIELDS(n)                                                                                \
    kitbase::MakeField<double[gatedneighbour::kPositions]>("ACP Channel " #n, offsetof(M, aRecord[n - 1].adPower)), \
        kitbase::MakeBoolField<uint8_t[gatedneighbour::kPositions]>("ACP Channel " #n " Passed",                  \
                                                                    offsetof(M, aRecord[n - 1].abPassed)),       \
        kitbase::MakeBoolField<uint8_t[gatedneighbour::kPositions]>("ACP Channel " #n " Excepted",                \
                                                                    offsetof(M, aRecord[n - 1].abExcepted)),     \
        kitbase::MakeField<uint8_t[gatedneighbour::kPositions]>("ACPSChannel " #n " Executed",                    \
                                                                offsetof(M, abSweepExecuted[n - 1])),            \
        kitbase::MakeField<uint8_t>("ACP Channel " #n " Executed", offsetof(M, aRecord[n - 1].bExecuted)),       \
        kitbase::MakeField<double>("Ptxref Channel " #n, offsetof(M, aRecord[n - 1].dPtxref)),                   \
        kitbase::MakeField<int32_t>("Exceptions Channel " #n, offsetof(M, aRecord[n - 1].nExceptions))

struct HighrateGatedNeighbourLayout {
    using Param = HighrateGatedNeighbourParam;
    using Meas = HighrateGatedNeighbourMeas;
    using P = HighrateGatedNeighbourParam;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_BOOL_FIELD(P, bAllChannels, "Enable All Channels"),
        TV_FIELD(P, nHoppingScheme, "Hopping Scheme"),
        TV_FIELD(P, nPacketType, "Packet Type"),
        TV_FIELD(P, nScenario, "Scenario"),
        TV_FIELD(P, dwBursts, "Bursts"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dLimit1, "Limit 1"),
        TV_FIELD(P, dLimit2, "Limit 2"),
        TV_FIELD(P, dLimit3, "Limit 3"),
        TV_FIELD(P, nLimitExceptions, "Limit Exceptions"),
        kitbase::MakeField<uint32_t>("RX Frequency 1", offsetof(P, adwRxFrequency[0])),
        kitbase::MakeField<uint32_t>("RX Frequency 2", offsetof(P, adwRxFrequency[1])),
        kitbase::MakeField<uint32_t>("RX Frequency 3", offsetof(P, adwRxFrequency[2])),
        kitbase::MakeField<uint32_t>("TX Frequency 1", offsetof(P, adwTxFrequency[0])),
        kitbase::MakeField<uint32_t>("TX Frequency 2", offsetof(P, adwTxFrequency[1])),
        kitbase::MakeField<uint32_t>("TX Frequency 3", offsetof(P, adwTxFrequency[2])),
        TV_FIELD(P, dTxLevel, "TX Level"),
        TV_BOOL_FIELD(P, bGraphics, "Enable Graphics"),
        TV_FIELD(P, dwTestSequenceLength, "Length of Testsequence"),
        TV_FIELD(P, dwCounterCenter, "Counter: Center"),
    };
    using M = HighrateGatedNeighbourMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_GATED_RECORD_FIELDS(1),
        TV_GATED_RECORD_FIELDS(2),
        TV_GATED_RECORD_FIELDS(3),
    };
};

#undef TV_GATED_RECORD_FIELDS
