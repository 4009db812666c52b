// The blocks of the BER sensitivity search. Both are stored raw in sequence
// and report files: sizes and offsets are fixed. The measurement block holds
// BER, PER and the TX level found per RX channel 0..78; with a channel scan
// and the search result selected, the chart array of the scanned channels
// follows it (its size is the parameter block's, see BitErrorHuntScan.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "items/br/DirtyTransmitter/DirtyTransmitterBlocks.h"
#include "kitbase/BlockLayout.h"

namespace biterrorhunt {
constexpr int kChannels = 79;
constexpr uint32_t kLastChannel = 78;
}  // namespace biterrorhunt

struct BitErrorHuntParam {
    uint8_t bBerSelected;                // the report shows the BER of the search result
    uint8_t bPerSelected;                // the report shows its PER
    uint8_t bSearchResultSelected;       // the report shows the level found; with a scan the chart array exists
    uint8_t reserved1;
    int32_t nHoppingScheme;              // 0 Europe/USA, 1 France, 2 RX/TX on a single frequency
    int32_t nPacketType;                 // 0..2 DH1, DH3, DH5; 3..8 2-DH1 .. 3-DH5
    int32_t nScenario;                   // kept only
    uint32_t dwPackets;                  // packets per search cycle
    char szDescription[40];
    uint32_t dwLength;                   // payload bytes of a test packet
    uint32_t dwRxFrequency;              // channel, single frequency without scan
    uint32_t dwSearchCycles;
    double dSearchValue;                 // the BER the search aims at, %
    uint32_t dwTxFrequency;              // channel, single frequency
    uint8_t reserved2[4];
    double dLowerLevel;                  // dBm, lower end of the searched range
    double dUpperLevel;                  // dBm, upper end
    uint32_t dwSelectedTests;            // bit 0 BER, bit 1 PER, bit 2 search result counted
    uint32_t dwStartChannel;
    uint32_t dwStopChannel;
    uint32_t dwChannelCount;             // run state: the RX channel being measured
    uint8_t bScanEnable;
    uint8_t bLoopbackDelay;
    uint8_t reserved3[2];
    int32_t nDirtyTransmitter;           // kept only
    double dDtIndex;                     // kept only
    double dDtOffset;                    // kept only
    uint8_t bWhitening;
    uint8_t reserved4[3];
    int32_t nPatternType;                // 0 SPRS, 1 DPRS
    double dSearchValue2;                // the search value in units of 1E-6
    uint8_t bShowDetailedValues;
    uint8_t reserved5[3];
    int32_t nDirtyTxMode;                // dirtytx::Mode
    double dNumberOfBit;                 // kept only
    dirtytx::BasicRateGroup basicRate;
    dirtytx::EdrGroup edr;
};
static_assert(sizeof(BitErrorHuntParam) == 576);
static_assert(offsetof(BitErrorHuntParam, bSearchResultSelected) == 2);
static_assert(offsetof(BitErrorHuntParam, nHoppingScheme) == 4);
static_assert(offsetof(BitErrorHuntParam, nPacketType) == 8);
static_assert(offsetof(BitErrorHuntParam, nScenario) == 12);
static_assert(offsetof(BitErrorHuntParam, dwPackets) == 16);
static_assert(offsetof(BitErrorHuntParam, szDescription) == 20);
static_assert(offsetof(BitErrorHuntParam, dwLength) == 60);
static_assert(offsetof(BitErrorHuntParam, dwRxFrequency) == 64);
static_assert(offsetof(BitErrorHuntParam, dwSearchCycles) == 68);
static_assert(offsetof(BitErrorHuntParam, dSearchValue) == 72);
static_assert(offsetof(BitErrorHuntParam, dwTxFrequency) == 80);
static_assert(offsetof(BitErrorHuntParam, dLowerLevel) == 88);
static_assert(offsetof(BitErrorHuntParam, dUpperLevel) == 96);
static_assert(offsetof(BitErrorHuntParam, dwSelectedTests) == 104);
static_assert(offsetof(BitErrorHuntParam, dwStartChannel) == 108);
static_assert(offsetof(BitErrorHuntParam, dwStopChannel) == 112);
static_assert(offsetof(BitErrorHuntParam, dwChannelCount) == 116);
static_assert(offsetof(BitErrorHuntParam, bScanEnable) == 120);
static_assert(offsetof(BitErrorHuntParam, bLoopbackDelay) == 121);
static_assert(offsetof(BitErrorHuntParam, nDirtyTransmitter) == 124);
static_assert(offsetof(BitErrorHuntParam, dDtIndex) == 128);
static_assert(offsetof(BitErrorHuntParam, dDtOffset) == 136);
static_assert(offsetof(BitErrorHuntParam, bWhitening) == 144);
static_assert(offsetof(BitErrorHuntParam, nPatternType) == 148);
static_assert(offsetof(BitErrorHuntParam, dSearchValue2) == 152);
static_assert(offsetof(BitErrorHuntParam, bShowDetailedValues) == 160);
static_assert(offsetof(BitErrorHuntParam, nDirtyTxMode) == 164);
static_assert(offsetof(BitErrorHuntParam, dNumberOfBit) == 168);
static_assert(offsetof(BitErrorHuntParam, basicRate) == 176);
static_assert(offsetof(BitErrorHuntParam, edr) == 480);

// Selected Tests.
namespace biterrorhunt {
constexpr uint32_t kBerTest = 1;
constexpr uint32_t kPerTest = 2;
constexpr uint32_t kSearchResultTest = 4;
}  // namespace biterrorhunt

// A value is counted when Selected Tests asks for it and the report shows
// it: a result counted without its line would decide the DUT unseen.
inline bool CountsResult(const BitErrorHuntParam& p, uint32_t test) {
    const uint8_t shown = test == biterrorhunt::kBerTest   ? p.bBerSelected
                          : test == biterrorhunt::kPerTest ? p.bPerSelected
                                                           : p.bSearchResultSelected;
    return (p.dwSelectedTests & test) != 0 && shown != 0;
}

struct BitErrorHuntMeas {
    double adBer[biterrorhunt::kChannels];          // fraction (the tester's % / 100)
    uint8_t abBerPassed[biterrorhunt::kChannels];
    uint8_t abBerExecuted[biterrorhunt::kChannels]; // 0 not measured, 1 measured, 0xFF "NAN"
    uint8_t reserved1[2];
    double adPer[biterrorhunt::kChannels];          // %
    uint8_t abPerPassed[biterrorhunt::kChannels];
    uint8_t abPerExecuted[biterrorhunt::kChannels];
    uint8_t reserved2[2];
    double adResult[biterrorhunt::kChannels];       // dBm, the TX level the search found
    uint8_t abResultPassed[biterrorhunt::kChannels];
    uint8_t abResultExecuted[biterrorhunt::kChannels];
    uint8_t reserved3[2];
    uint32_t dwScanReference;            // block offset of the chart array, 0 none
    uint8_t bGraphResultExecuted;        // reserved
    uint8_t reserved4[3];
    double dResultMax;                   // dBm, highest search result of the scan
    uint32_t dwResultMaxChannel;
    uint8_t reserved5[4];
    double dResultMin;                   // dBm, lowest
    uint32_t dwResultMinChannel;
    uint8_t reserved6[4];
};
static_assert(sizeof(BitErrorHuntMeas) == 2416);
static_assert(offsetof(BitErrorHuntMeas, abBerPassed) == 632);
static_assert(offsetof(BitErrorHuntMeas, abBerExecuted) == 711);
static_assert(offsetof(BitErrorHuntMeas, adPer) == 792);
static_assert(offsetof(BitErrorHuntMeas, abPerPassed) == 1424);
static_assert(offsetof(BitErrorHuntMeas, abPerExecuted) == 1503);
static_assert(offsetof(BitErrorHuntMeas, adResult) == 1584);
static_assert(offsetof(BitErrorHuntMeas, abResultPassed) == 2216);
static_assert(offsetof(BitErrorHuntMeas, abResultExecuted) == 2295);
static_assert(offsetof(BitErrorHuntMeas, dwScanReference) == 2376);
static_assert(offsetof(BitErrorHuntMeas, bGraphResultExecuted) == 2380);
static_assert(offsetof(BitErrorHuntMeas, dResultMax) == 2384);
static_assert(offsetof(BitErrorHuntMeas, dwResultMaxChannel) == 2392);
static_assert(offsetof(BitErrorHuntMeas, dResultMin) == 2400);
static_assert(offsetof(BitErrorHuntMeas, dwResultMinChannel) == 2408);

struct BitErrorHuntLayout {
    using Param = BitErrorHuntParam;
    using Meas = BitErrorHuntMeas;
    using P = BitErrorHuntParam;
    using BR = dirtytx::BasicRateGroup;
    static constexpr size_t kBr = offsetof(P, basicRate);
    static constexpr size_t kEdr = offsetof(P, edr);
    // The search value in units of 1E-6 and the detail flag are stored under
    // two keys each, as stored files know them; the last two entries are the
    // second keys, which decide on loading where a file has them.
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_BOOL_FIELD(P, bBerSelected, "BER Selected"),
        TV_BOOL_FIELD(P, bPerSelected, "PER Selected"),
        TV_BOOL_FIELD(P, bSearchResultSelected, "Search Result Selected"),
        TV_FIELD(P, nHoppingScheme, "Hopping Scheme"),
        TV_FIELD(P, nPacketType, "Packet Type"),
        TV_FIELD(P, nScenario, "Scenario"),
        TV_FIELD(P, dwPackets, "Packets"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dwLength, "Length of Testsequence"),
        TV_FIELD(P, dwRxFrequency, "RX Frequency"),
        TV_FIELD(P, dwSearchCycles, "Search Cycles"),
        TV_FIELD(P, dSearchValue, "Search Value"),
        TV_FIELD(P, dwTxFrequency, "TX Frequency"),
        TV_FIELD(P, dLowerLevel, "Lower TX Search Level"),
        TV_FIELD(P, dUpperLevel, "Upper TX Search Level"),
        TV_FIELD(P, dwSelectedTests, "Selected Tests"),
        TV_FIELD(P, dwStartChannel, "Start Channel"),
        TV_FIELD(P, dwStopChannel, "Stop Channel"),
        TV_FIELD(P, dwChannelCount, "Channel Count"),
        TV_BOOL_FIELD(P, bScanEnable, "Scan Enable"),
        TV_BOOL_FIELD(P, bLoopbackDelay, "Loopback Delay Enable"),
        TV_FIELD(P, nDirtyTransmitter, "Dirty Transmitter"),
        TV_FIELD(P, dDtIndex, "DT Index"),
        TV_FIELD(P, dDtOffset, "DT Offset"),
        TV_BOOL_FIELD(P, bWhitening, "Whitening Enable"),
        TV_FIELD(P, nPatternType, "Pattern Type"),
        TV_FIELD(P, dSearchValue2, "Search Value 2"),
        TV_BOOL_FIELD(P, bShowDetailedValues, "Scan Table Enabled"),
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
        TV_DIRTYTX_EDR_FIELDS(kEdr, "EDR "),
        TV_BOOL_FIELD(P, bShowDetailedValues, "Show Detailed Values"),
        TV_FIELD(P, dSearchValue2, "BER Limit 2"),
    };
    static constexpr size_t kSecondKeys = 2;

    // The measurement keys before and after the chart array, which
    // BitErrorHuntScan.h places between them.
    using M = BitErrorHuntMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_FIELD(M, adBer, "BER"),
        TV_BOOL_FIELD(M, abBerPassed, "BER Passed"),
        TV_FIELD(M, abBerExecuted, "BER Executed"),
        TV_FIELD(M, adPer, "PER"),
        TV_BOOL_FIELD(M, abPerPassed, "PER Passed"),
        TV_FIELD(M, abPerExecuted, "PER Executed"),
        TV_FIELD(M, adResult, "Search Result"),
        TV_BOOL_FIELD(M, abResultPassed, "Search Result Passed"),
        TV_FIELD(M, abResultExecuted, "Search Result Executed"),
    };
    static constexpr kitbase::BlockField kMeasResultFields[] = {
        TV_BOOL_FIELD(M, bGraphResultExecuted, "Graph Result Executed"),
        TV_FIELD(M, dResultMax, "Result Max"),
        TV_FIELD(M, dwResultMaxChannel, "Result Max Channel"),
        TV_FIELD(M, dResultMin, "Result Min"),
        TV_FIELD(M, dwResultMinChannel, "Result Min Channel"),
    };
};
