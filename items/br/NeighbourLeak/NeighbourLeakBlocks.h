// The blocks of the adjacent channel power item. Both are stored raw in
// sequence and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

constexpr int kTransmitChannels = 3;
// Slots of a transmit channel's arrays: the seven offsets -3 to +3, or the
// channels 0 to 78 of the channel walk.
constexpr int kAcpSlots = 100;
constexpr int kOffsetSlots = 7;
constexpr int kBandChannels = 79;

struct NeighbourLeakParam {
    uint8_t bAllChannels;                // walk every channel 0 to 78
    uint8_t reserved1[3];
    int32_t nHoppingScheme;              // 0 Europe/USA, 1 RX/TX on a single frequency
    int32_t nPacketType;                 // 0 DH1, 1 DH3, 2 DH5
    int32_t nScenario;                   // DUT test mode: 0 TX test, 1 loopback
    uint32_t dwBursts;                   // sweeps the tester averages over
    char szDescription[40];
    uint8_t reserved2[4];
    double dLimitChannels2;              // upper limit at |M-N| = 2 and for excepted values, dBm
    double dLimitChannels3;              // upper limit at |M-N| >= 3, dBm
    uint32_t adwRxFrequency[kTransmitChannels];   // loopback only
    uint32_t adwTxFrequency[kTransmitChannels];
    double dTxLevel;                     // the tester's transmit level, dBm
    uint8_t bGraphicsSelected;           // bar graphics (and the block's chart arrays)
    uint8_t reserved3[3];
    uint32_t dwTestSequenceLength;       // payload length of the packet type, written by the report
    uint32_t dwCounterCenter;            // run state: centre of the channel walk
    int32_t nLimitExceptions;            // |M-N| >= 3 values per transmit channel allowed above the +-3 limit
    int32_t nReserved;
    uint32_t dwSweepTime;                // ms
};
static_assert(sizeof(NeighbourLeakParam) == 136);
static_assert(offsetof(NeighbourLeakParam, nHoppingScheme) == 4);
static_assert(offsetof(NeighbourLeakParam, dwBursts) == 16);
static_assert(offsetof(NeighbourLeakParam, szDescription) == 20);
static_assert(offsetof(NeighbourLeakParam, dLimitChannels2) == 64);
static_assert(offsetof(NeighbourLeakParam, dLimitChannels3) == 72);
static_assert(offsetof(NeighbourLeakParam, adwRxFrequency) == 80);
static_assert(offsetof(NeighbourLeakParam, adwTxFrequency) == 92);
static_assert(offsetof(NeighbourLeakParam, dTxLevel) == 104);
static_assert(offsetof(NeighbourLeakParam, bGraphicsSelected) == 112);
static_assert(offsetof(NeighbourLeakParam, dwTestSequenceLength) == 116);
static_assert(offsetof(NeighbourLeakParam, dwCounterCenter) == 120);
static_assert(offsetof(NeighbourLeakParam, nLimitExceptions) == 124);
static_assert(offsetof(NeighbourLeakParam, nReserved) == 128);
static_assert(offsetof(NeighbourLeakParam, dwSweepTime) == 132);

// The results of one transmit channel.
struct NeighbourLeakRecord {
    double adPower[kAcpSlots];           // dBm
    uint8_t abPassed[kAcpSlots];
    uint8_t abExcepted[kAcpSlots];       // passed only as an exception
    uint8_t abExecuted[kAcpSlots];
    int32_t nExceptions;                 // exceptions granted so far
};
static_assert(sizeof(NeighbourLeakRecord) == 1104);
static_assert(offsetof(NeighbourLeakRecord, abPassed) == 800);
static_assert(offsetof(NeighbourLeakRecord, abExcepted) == 900);
static_assert(offsetof(NeighbourLeakRecord, abExecuted) == 1000);
static_assert(offsetof(NeighbourLeakRecord, nExceptions) == 1100);

struct NeighbourLeakMeas {
    NeighbourLeakRecord aRecord[kTransmitChannels];
    uint32_t adwChartReference[kTransmitChannels];   // pointer slots: always 0
    uint8_t reserved[4];
};
static_assert(sizeof(NeighbourLeakMeas) == 3328);
static_assert(offsetof(NeighbourLeakMeas, aRecord[1]) == 1104);
static_assert(offsetof(NeighbourLeakMeas, aRecord[2]) == 2208);
static_assert(offsetof(NeighbourLeakMeas, adwChartReference) == 3312);

// The longer block of "Graphics Selected": the bar heights of each chart.
struct NeighbourLeakMeasWithGraph {
    NeighbourLeakMeas meas;
    double adChart[kTransmitChannels][kAcpSlots];
};
static_assert(sizeof(NeighbourLeakMeasWithGraph) == 5728);
static_assert(offsetof(NeighbourLeakMeasWithGraph, adChart[1]) == 4128);
static_assert(offsetof(NeighbourLeakMeasWithGraph, adChart[2]) == 4928);

#define TV_NEIGHBOUR_RECORD_FIELDS(n)                                                                              \
    kitbase::MakeField<double[kAcpSlots]>("ACP Channel " #n, offsetof(M, aRecord[n - 1].adPower)),                 \
        kitbase::MakeBoolField<uint8_t[kAcpSlots]>("ACP Channel " #n " Passed", offsetof(M, aRecord[n - 1].abPassed)), \
        kitbase::MakeBoolField<uint8_t[kAcpSlots]>("ACP Channel " #n " Excepted",                                \
                                                   offsetof(M, aRecord[n - 1].abExcepted)),                      \
        kitbase::MakeField<uint8_t[kAcpSlots]>("ACP Channel " #n " Executed", offsetof(M, aRecord[n - 1].abExecuted)), \
        kitbase::MakeField<int32_t>("Exceptions Channel " #n, offsetof(M, aRecord[n - 1].nExceptions))

struct NeighbourLeakLayout {
    using Param = NeighbourLeakParam;
    using Meas = NeighbourLeakMeas;
    using P = NeighbourLeakParam;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_BOOL_FIELD(P, bAllChannels, "All Channels Selected"),
        TV_FIELD(P, nHoppingScheme, "Hopping Scheme"),
        TV_FIELD(P, nPacketType, "Packet Type"),
        TV_FIELD(P, nScenario, "Scenario"),
        TV_FIELD(P, dwBursts, "Bursts"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dLimitChannels2, "Limit Channels +-2"),
        TV_FIELD(P, dLimitChannels3, "Limit Channels +-3"),
        kitbase::MakeField<uint32_t>("RX Frequency 1", offsetof(P, adwRxFrequency[0])),
        kitbase::MakeField<uint32_t>("RX Frequency 2", offsetof(P, adwRxFrequency[1])),
        kitbase::MakeField<uint32_t>("RX Frequency 3", offsetof(P, adwRxFrequency[2])),
        kitbase::MakeField<uint32_t>("TX Frequency 1", offsetof(P, adwTxFrequency[0])),
        kitbase::MakeField<uint32_t>("TX Frequency 2", offsetof(P, adwTxFrequency[1])),
        kitbase::MakeField<uint32_t>("TX Frequency 3", offsetof(P, adwTxFrequency[2])),
        TV_FIELD(P, dTxLevel, "TX Level"),
        TV_BOOL_FIELD(P, bGraphicsSelected, "Graphics Selected"),
        TV_FIELD(P, dwTestSequenceLength, "Length of Testsequence"),
        TV_FIELD(P, dwCounterCenter, "Counter Center"),
        TV_FIELD(P, nLimitExceptions, "Limit Exceptions"),
        TV_FIELD(P, dwSweepTime, "SweepTime"),
    };
    using M = NeighbourLeakMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_NEIGHBOUR_RECORD_FIELDS(1),
        TV_NEIGHBOUR_RECORD_FIELDS(2),
        TV_NEIGHBOUR_RECORD_FIELDS(3),
    };
};

#undef TV_NEIGHBOUR_RECORD_FIELDS
