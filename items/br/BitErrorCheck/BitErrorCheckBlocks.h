// The blocks of the loopback bit error rate item. Both are stored raw in
// sequence and report files: sizes and offsets are fixed. The measurement
// block holds BER and PER per RX channel 0..78; with a channel scan the
// chart arrays of the scanned channels follow it (their size is the
// parameter block's, see BitErrorCheckScan.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "items/br/DirtyTransmitter/DirtyTransmitterBlocks.h"
#include "kitbase/BlockLayout.h"

// Sizes the per-channel arrays of the measurement block, so another value would move the members
// behind them and break the stored format. kLastChannel has to stay one less, as the highest valid
// index.
constexpr int kChannels = 79;
constexpr uint32_t kLastChannel = 78;

// The reserved members spell out the gaps that alignment would otherwise leave, so each offset can
// be read from the declaration. For example, dwTxFrequency ends at 68 and reserved2 carries the
// block on to 72, where the double dTxLevel can start.
struct BitErrorCheckParam {
    uint8_t bBerSelected;                // with a scan: BER chart array and the BER lines of the scan
    uint8_t bPerSelected;                // the same for PER
    uint8_t reserved1[2];
    // The code for a single frequency is 2 here but 1 in BandEdgesParam, so the two values cannot
    // be exchanged between the items.
    int32_t nHoppingScheme;              // 0 Europe/USA, 1 France, 2 RX/TX on a single frequency
    int32_t nPacketType;                 // 0..2 DH1, DH3, DH5; 3..8 2-DH1 .. 3-DH5
    int32_t nScenario;                   // kept only
    char szDescription[40];
    uint32_t dwLength;                   // payload bytes of a test packet
    uint32_t dwRxFrequency;              // channel, single frequency without scan
    uint32_t dwTxFrequency;              // channel, single frequency
    uint8_t reserved2[4];
    double dTxLevel;                     // dBm
    uint32_t dwPackets;
    uint8_t reserved3[4];
    // Kept beside dBerLimit2, which holds the same limit in another unit; a change to one has to
    // be carried over to the other.
    double dBerLimit;                    // %
    double dPerLimit;                    // %
    // A bit mask, separate from bBerSelected and bPerSelected above: the value 3 selects both
    // tests.
    uint32_t dwSelectedTests;            // bit 0 BER, bit 1 PER judged and reported
    uint32_t dwStartChannel;
    // Inclusive: a scan from 0 to 78 covers 79 channels.
    uint32_t dwStopChannel;
    // Changes while a scan runs, although it lies in the parameter block, and is stored under a
    // key of its own. After the last channel of a demo scan it is one past dwStopChannel, so it
    // must be checked against kLastChannel before it is used as an index.
    uint32_t dwChannelCount;             // run state: the RX channel being measured
    uint8_t bScanEnable;
    uint8_t bLoopbackDelay;
    uint8_t reserved4[2];
    int32_t nDirtyTransmitter;           // kept only
    double dDtIndex;                     // kept only
    double dDtOffset;                    // kept only
    int32_t nDirtyTxMode;                // dirtytx::Mode
    uint8_t reserved5[4];
    double dNumberOfBit;                 // kept only
    // Occupies 304 bytes, from 160 up to bWhitening at 464. A change to the group's size would
    // move the members after it.
    dirtytx::BasicRateGroup basicRate;
    uint8_t bWhitening;
    uint8_t reserved6[3];
    int32_t nPatternType;                // 0 SPRS, 1 DPRS
    // Occupies the 96 bytes from 472 to 568.
    dirtytx::EdrGroup edr;
    uint8_t bShowDetailedValues;
    uint8_t reserved7[7];
    // A limit of 0.1 % is 1000 here. Divided by 1000000 it gives 0.001, the fraction in which
    // adBer is held.
    double dBerLimit2;                   // the BER limit in units of 1E-6
};
// The checks stop the build when a member moves or changes size, since blocks already stored could
// then no longer be read correctly. The last member starts at 576 and takes 8 bytes, which gives
// 584.
static_assert(sizeof(BitErrorCheckParam) == 584);
static_assert(offsetof(BitErrorCheckParam, nHoppingScheme) == 4);
static_assert(offsetof(BitErrorCheckParam, nPacketType) == 8);
static_assert(offsetof(BitErrorCheckParam, nScenario) == 12);
static_assert(offsetof(BitErrorCheckParam, szDescription) == 16);
static_assert(offsetof(BitErrorCheckParam, dwLength) == 56);
static_assert(offsetof(BitErrorCheckParam, dwRxFrequency) == 60);
static_assert(offsetof(BitErrorCheckParam, dwTxFrequency) == 64);
static_assert(offsetof(BitErrorCheckParam, dTxLevel) == 72);
static_assert(offsetof(BitErrorCheckParam, dwPackets) == 80);
static_assert(offsetof(BitErrorCheckParam, dBerLimit) == 88);
static_assert(offsetof(BitErrorCheckParam, dPerLimit) == 96);
static_assert(offsetof(BitErrorCheckParam, dwSelectedTests) == 104);
static_assert(offsetof(BitErrorCheckParam, dwStartChannel) == 108);
static_assert(offsetof(BitErrorCheckParam, dwStopChannel) == 112);
static_assert(offsetof(BitErrorCheckParam, dwChannelCount) == 116);
static_assert(offsetof(BitErrorCheckParam, bScanEnable) == 120);
static_assert(offsetof(BitErrorCheckParam, bLoopbackDelay) == 121);
static_assert(offsetof(BitErrorCheckParam, nDirtyTransmitter) == 124);
static_assert(offsetof(BitErrorCheckParam, dDtIndex) == 128);
static_assert(offsetof(BitErrorCheckParam, dDtOffset) == 136);
static_assert(offsetof(BitErrorCheckParam, nDirtyTxMode) == 144);
static_assert(offsetof(BitErrorCheckParam, dNumberOfBit) == 152);
static_assert(offsetof(BitErrorCheckParam, basicRate) == 160);
static_assert(offsetof(BitErrorCheckParam, bWhitening) == 464);
static_assert(offsetof(BitErrorCheckParam, nPatternType) == 468);
static_assert(offsetof(BitErrorCheckParam, edr) == 472);
static_assert(offsetof(BitErrorCheckParam, bShowDetailedValues) == 568);
static_assert(offsetof(BitErrorCheckParam, dBerLimit2) == 576);

// Selected Tests.
constexpr uint32_t kBerTest = 1;
// Each test has a bit of its own, so the two can be combined with a bitwise or.
constexpr uint32_t kPerTest = 2;

// The per-channel arrays are indexed by the RX channel itself, not by the position within a scan:
// a scan that starts at channel 10 writes its first result to element 10. The executed flags tell
// which elements hold a measurement.
struct BitErrorCheckMeas {
    // A BER of 0.1 % is stored as 0.001. The extremes further down use units of 1E-6, where the
    // same value is 1000.
    double adBer[kChannels];             // fraction (the tester's % / 100)
    uint8_t abBerPassed[kChannels];
    uint8_t abBerExecuted[kChannels];    // 0 not measured, 1 measured, 0xFF "NAN"
    // Two arrays of 79 flags end at 790; two more bytes bring adPer to 792, a multiple of 8.
    uint8_t reserved1[2];
    // In percent, unlike adBer, so the two arrays need different scaling before they are compared
    // with limits or shown.
    double adPer[kChannels];             // %
    uint8_t abPerPassed[kChannels];
    uint8_t abPerExecuted[kChannels];
    uint8_t reserved2[2];
    // This value and its two flags still have keys in kMeasFields, so they remain part of the
    // stored form.
    double dPackets;                     // reserved
    uint8_t bPacketsPassed;              // reserved
    uint8_t bPacketsExecuted;            // reserved
    uint8_t reserved3[2];
    // An offset from the start of the block rather than a pointer, so it fits 32 bits and stays
    // valid when the block is copied. The chart arrays follow the fixed part, so no real offset is
    // below 1680 and 0 is free to mean none. It has no key in the field lists below.
    uint32_t dwBerScanReference;         // block offset of the BER chart array, 0 none
    uint8_t bGraphBerExecuted;           // reserved
    uint8_t reserved4[3];
    uint32_t dwPerScanReference;         // block offset of the PER chart array, 0 none
    uint8_t bGraphPerExecuted;           // reserved
    uint8_t reserved5[7];
    // The extremes are kept beside the channel on which each was found. BER has to be multiplied
    // by 1000000 on its way here from adBer; PER keeps its unit.
    double dResultBerMax;                // 1E-6
    uint32_t dwResultBerMaxChannel;
    uint8_t reserved6[4];
    double dResultBerMin;                // 1E-6
    uint32_t dwResultBerMinChannel;
    uint8_t reserved7[4];
    double dResultPerMax;                // %
    uint32_t dwResultPerMaxChannel;
    uint8_t reserved8[4];
    double dResultPerMin;                // %
    uint32_t dwResultPerMinChannel;
    uint8_t reserved9[4];
};
// The size of the fixed part, which is also where the chart arrays of a scan can begin. It is a
// multiple of 8, so arrays of doubles placed there stay aligned.
static_assert(sizeof(BitErrorCheckMeas) == 1680);
static_assert(offsetof(BitErrorCheckMeas, abBerPassed) == 632);
static_assert(offsetof(BitErrorCheckMeas, abBerExecuted) == 711);
static_assert(offsetof(BitErrorCheckMeas, adPer) == 792);
static_assert(offsetof(BitErrorCheckMeas, abPerPassed) == 1424);
static_assert(offsetof(BitErrorCheckMeas, abPerExecuted) == 1503);
static_assert(offsetof(BitErrorCheckMeas, dPackets) == 1584);
static_assert(offsetof(BitErrorCheckMeas, bPacketsPassed) == 1592);
static_assert(offsetof(BitErrorCheckMeas, bPacketsExecuted) == 1593);
static_assert(offsetof(BitErrorCheckMeas, dwBerScanReference) == 1596);
static_assert(offsetof(BitErrorCheckMeas, bGraphBerExecuted) == 1600);
static_assert(offsetof(BitErrorCheckMeas, dwPerScanReference) == 1604);
static_assert(offsetof(BitErrorCheckMeas, bGraphPerExecuted) == 1608);
static_assert(offsetof(BitErrorCheckMeas, dResultBerMax) == 1616);
static_assert(offsetof(BitErrorCheckMeas, dwResultBerMaxChannel) == 1624);
static_assert(offsetof(BitErrorCheckMeas, dResultBerMin) == 1632);
static_assert(offsetof(BitErrorCheckMeas, dwResultBerMinChannel) == 1640);
static_assert(offsetof(BitErrorCheckMeas, dResultPerMax) == 1648);
static_assert(offsetof(BitErrorCheckMeas, dwResultPerMaxChannel) == 1656);
static_assert(offsetof(BitErrorCheckMeas, dResultPerMin) == 1664);
static_assert(offsetof(BitErrorCheckMeas, dwResultPerMinChannel) == 1672);

// Links the two raw blocks with the keys under which their members are stored one by one. The text
// of a key is part of the stored format: a member may be renamed freely, but a changed key would
// no longer match existing data.
struct BitErrorCheckLayout {
    using Param = BitErrorCheckParam;
    using Meas = BitErrorCheckMeas;
    using P = BitErrorCheckParam;
    using BR = dirtytx::BasicRateGroup;
    // The nested groups start at 160 and 472. A key for a member of a group adds the member's
    // offset within the group to this base, as the block fields count from the start of the whole
    // block.
    static constexpr size_t kBr = offsetof(P, basicRate);
    static constexpr size_t kEdr = offsetof(P, edr);
    // The reserved bytes have no keys. Members marked as kept only do have them, so their values
    // survive loading and saving although the item makes no other use of them.
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_BOOL_FIELD(P, bBerSelected, "BER Selected"),
        TV_BOOL_FIELD(P, bPerSelected, "PER Selected"),
        TV_FIELD(P, nHoppingScheme, "Hopping Scheme"),
        TV_FIELD(P, nPacketType, "Packet Type"),
        TV_FIELD(P, nScenario, "Scenario"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dwLength, "Length of Testsequence"),
        TV_FIELD(P, dwRxFrequency, "RX Frequency"),
        TV_FIELD(P, dwTxFrequency, "TX Frequency"),
        TV_FIELD(P, dTxLevel, "TX Level"),
        TV_FIELD(P, dwPackets, "Packets"),
        TV_FIELD(P, dBerLimit, "BER Limit"),
        TV_FIELD(P, dPerLimit, "PER Limit"),
        TV_FIELD(P, dwSelectedTests, "Selected Tests"),
        TV_FIELD(P, dwStartChannel, "Start Channel"),
        TV_FIELD(P, dwStopChannel, "Stop Channel"),
        TV_FIELD(P, dwChannelCount, "Channel Count"),
        TV_BOOL_FIELD(P, bScanEnable, "Scan Enable"),
        TV_BOOL_FIELD(P, bLoopbackDelay, "Loopback Delay Enable"),
        TV_FIELD(P, nDirtyTransmitter, "Dirty Transmitter"),
        TV_FIELD(P, dDtIndex, "DT Index"),
        TV_FIELD(P, dDtOffset, "DT Offset"),
        TV_FIELD(P, nDirtyTxMode, "Dirty Transmitter (Mestor)"),
        TV_FIELD(P, dNumberOfBit, "Number of Bit"),
        kitbase::MakeField<int32_t>("DT Drift Single", kBr + offsetof(BR, nSingleDrift)),
        kitbase::MakeField<double>("DT Frequency Offset Single", kBr + offsetof(BR, dSingleFrequencyOffset)),
        kitbase::MakeField<double>("DT Modulation Index Single", kBr + offsetof(BR, dSingleModulationIndex)),
        kitbase::MakeField<double>("DT Symbol Error Single", kBr + offsetof(BR, dSingleSymbolError)),
        kitbase::MakeField<int32_t>("DT Drift Table", kBr + offsetof(BR, nTableDrift)),
        kitbase::MakeField<decltype(BR::adTableFrequencyOffset)>("DT Frequency Offset Table",
                                                                 kBr + offsetof(BR, adTableFrequencyOffset)),
        kitbase::MakeField<decltype(BR::adTableModulationIndex)>("DT Modulation Index Table",
                                                                 kBr + offsetof(BR, adTableModulationIndex)),
        kitbase::MakeField<decltype(BR::adTableSymbolError)>("DT Symbol Error Table",
                                                             kBr + offsetof(BR, adTableSymbolError)),
        TV_BOOL_FIELD(P, bWhitening, "Whitening Enable"),
        TV_FIELD(P, nPatternType, "Pattern Type"),
        TV_DIRTYTX_EDR_FIELDS(kEdr, "EDR "),
        TV_BOOL_FIELD(P, bShowDetailedValues, "Show Detailed Values"),
        TV_FIELD(P, dBerLimit2, "BER Limit 2"),
    };
    // The measurement keys before and after the chart arrays, which
    // BitErrorCheckScan.h places between them.
    using M = BitErrorCheckMeas;
    // The passed flags are listed as booleans, the executed flags as plain bytes, because 0xFF
    // must stay distinct from 1. The scan references are left out, as they follow from the
    // parameters and are set again before loading and saving.
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_FIELD(M, adBer, "BER"),
        TV_BOOL_FIELD(M, abBerPassed, "BER Passed"),
        TV_FIELD(M, abBerExecuted, "BER Executed"),
        TV_FIELD(M, adPer, "PER"),
        TV_BOOL_FIELD(M, abPerPassed, "PER Passed"),
        TV_FIELD(M, abPerExecuted, "PER Executed"),
        TV_FIELD(M, dPackets, "Packets"),
        TV_BOOL_FIELD(M, bPacketsPassed, "Packets Passed"),
        TV_FIELD(M, bPacketsExecuted, "Packets Executed"),
    };
    // A separate list because the keys of the chart arrays, present only with a scan, go between
    // these and kMeasFields. Merging the two lists would change the stored order.
    static constexpr kitbase::BlockField kMeasResultFields[] = {
        TV_FIELD(M, dResultBerMax, "Result BER Max"),
        TV_FIELD(M, dwResultBerMaxChannel, "Result BER Max Channel"),
        TV_FIELD(M, dResultBerMin, "Result BER Min"),
        TV_FIELD(M, dwResultBerMinChannel, "Result BER Min Channel"),
        TV_FIELD(M, dResultPerMax, "Result PER Max"),
        TV_FIELD(M, dwResultPerMaxChannel, "Result PER Max Channel"),
        TV_FIELD(M, dResultPerMin, "Result PER Min"),
        TV_FIELD(M, dwResultPerMinChannel, "Result PER Min Channel"),
    };
};
