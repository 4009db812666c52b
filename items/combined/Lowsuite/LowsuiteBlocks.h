// The blocks of the low-energy test set. Both are stored raw in sequence,
// settings and report files: sizes and offsets are fixed, gaps included.
//
// The measurement block is a fixed part of twelve result groups and a table
// of 32 array references, followed by a variable area: the power and
// modulation traces of a single channel with "Graphics", or the per-channel
// curves of a scan with "Graphics". A reference slot is 4 bytes and holds
// the array's offset from the block start, or 0, never an address; the
// layout rule (LowsuiteLayout.h) rewrites the slots before any use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "kitbase/BlockLayout.h"

namespace lowsuite {

constexpr int kChannels = 40;            // low-energy RF channels 0..39
constexpr uint32_t kLastChannel = 39;
constexpr int kStatistics = 3;           // Average, Minimum, Maximum
constexpr int kGroups = 12;
constexpr int kScanCurves = 30;
constexpr int kTracePoints = 2500;       // per trace
constexpr int kLastPacketType = 3;
constexpr uint32_t kMaxPayloadLength = 255;
constexpr size_t kSyncWordDigits = 8;
// Stored keys read the sync word back with at most 8 characters.
constexpr int32_t kSyncWordKeyWidth = 9;

}  // namespace lowsuite

struct LowsuiteParams {
    uint32_t dwBursts;                   // statistics count of both measurements
    uint8_t bAverage;                    // report and store the average values
    uint8_t bMaximum;
    uint8_t bMinimum;
    uint8_t bNominalPower;               // the quantities selected
    uint8_t bLeakagePower;
    uint8_t bPeakPower;
    uint8_t bPeakAvgDiff;
    uint8_t bFrequencyAccuracy;
    uint8_t bFrequencyOffset;
    uint8_t bFrequencyDrift;             // drift, initial drift, maximum drift rate
    uint8_t bFrequencyDeviation;         // average, minimum, maximum deviation
    uint8_t reserved1;
    uint32_t dwPayloadLength;            // bytes of the test packets' payload
    uint32_t dwTxChannel;                // the channel of a single-channel test
    uint8_t bChannelScan;
    uint8_t reserved2[3];
    uint32_t dwChannelStart;
    uint32_t dwChannelStop;              // inclusive
    uint8_t bDetailedValues;             // a scan reports every channel as well
    char szDescription[40];
    char szSyncWord[16];                 // access address, 8 hexadecimal digits
    uint8_t bGraphics;
    uint8_t bTcName;                     // the display name as a header entry of the report
    uint8_t reserved3;
    int32_t nPacketType;                 // 0 ADV_IND, 1 ADV_NONCONN_IND, 2 data, 3 RF_PHY_Test_Ref
    int32_t nPayloadPattern;             // 0 PRBS9, 1 11110000, 2 10101010
    int32_t nCurrentChannel;             // run state: the channel measured now (no key)
    int32_t nChannelIndex;               // run state: its position in the scan
    int32_t nChannelCount;               // run state: Stop - Start in a scan, 1 for a single channel
    uint8_t bMeasurePower;               // derived at every run's start
    uint8_t bMeasureModulation;
    uint8_t bPowerGraphFlag;             // run state: the trace of this run is stored
    uint8_t bModGraphFlag;
    double dAvgFreqLow, dAvgFreqUpp;     // kHz
    double dFreqAccLow, dFreqAccUpp;
    double dFreqOffLow, dFreqOffUpp;
    double dFreqDriftLow, dFreqDriftUpp;
    double dInitFreqDriftLow, dInitFreqDriftUpp;
    double dLeakPowLow, dLeakPowUpp;     // dBm
    double dMaxDriftLow, dMaxDriftUpp;   // kHz per 50 µs
    double dMaxFreqLow, dMaxFreqUpp;     // kHz
    double dMinFreqLow, dMinFreqUpp;
    double dNomPowLow, dNomPowUpp;       // dBm
    double dPeakPowLow, dPeakPowUpp;
    double dDiffUpp;                     // peak minus average power, dB
    double dStartPointMod;               // trace windows' start, bits
    double dStartPointPow;
    int32_t nLengthPow;                  // span index 0..7: 1/16, 1/8, 1/4, 1/2, 1, 2, 3, 4 slots
    int32_t nLengthMod;                  // span index 0..4: 1/16 .. 1 slot
    int32_t nPowerElements;              // points of the power trace in use
    int32_t nModElements;                // points of the modulation trace expected and in use
    uint8_t bSkipTest;
    uint8_t reserved4[7];
};
static_assert(sizeof(LowsuiteParams) == 344);
static_assert(offsetof(LowsuiteParams, bAverage) == 4);
static_assert(offsetof(LowsuiteParams, bMaximum) == 5);
static_assert(offsetof(LowsuiteParams, bMinimum) == 6);
static_assert(offsetof(LowsuiteParams, bNominalPower) == 7);
static_assert(offsetof(LowsuiteParams, bLeakagePower) == 8);
static_assert(offsetof(LowsuiteParams, bPeakPower) == 9);
static_assert(offsetof(LowsuiteParams, bPeakAvgDiff) == 10);
static_assert(offsetof(LowsuiteParams, bFrequencyAccuracy) == 11);
static_assert(offsetof(LowsuiteParams, bFrequencyOffset) == 12);
static_assert(offsetof(LowsuiteParams, bFrequencyDrift) == 13);
static_assert(offsetof(LowsuiteParams, bFrequencyDeviation) == 14);
static_assert(offsetof(LowsuiteParams, dwPayloadLength) == 16);
static_assert(offsetof(LowsuiteParams, dwTxChannel) == 20);
static_assert(offsetof(LowsuiteParams, bChannelScan) == 24);
static_assert(offsetof(LowsuiteParams, dwChannelStart) == 28);
static_assert(offsetof(LowsuiteParams, dwChannelStop) == 32);
static_assert(offsetof(LowsuiteParams, bDetailedValues) == 36);
static_assert(offsetof(LowsuiteParams, szDescription) == 37);
static_assert(offsetof(LowsuiteParams, szSyncWord) == 77);
static_assert(offsetof(LowsuiteParams, bGraphics) == 93);
static_assert(offsetof(LowsuiteParams, bTcName) == 94);
static_assert(offsetof(LowsuiteParams, nPacketType) == 96);
static_assert(offsetof(LowsuiteParams, nPayloadPattern) == 100);
static_assert(offsetof(LowsuiteParams, nCurrentChannel) == 104);
static_assert(offsetof(LowsuiteParams, nChannelIndex) == 108);
static_assert(offsetof(LowsuiteParams, nChannelCount) == 112);
static_assert(offsetof(LowsuiteParams, bMeasurePower) == 116);
static_assert(offsetof(LowsuiteParams, bMeasureModulation) == 117);
static_assert(offsetof(LowsuiteParams, bPowerGraphFlag) == 118);
static_assert(offsetof(LowsuiteParams, bModGraphFlag) == 119);
static_assert(offsetof(LowsuiteParams, dAvgFreqLow) == 120);
static_assert(offsetof(LowsuiteParams, dAvgFreqUpp) == 128);
static_assert(offsetof(LowsuiteParams, dFreqAccLow) == 136);
static_assert(offsetof(LowsuiteParams, dFreqAccUpp) == 144);
static_assert(offsetof(LowsuiteParams, dFreqOffLow) == 152);
static_assert(offsetof(LowsuiteParams, dFreqOffUpp) == 160);
static_assert(offsetof(LowsuiteParams, dFreqDriftLow) == 168);
static_assert(offsetof(LowsuiteParams, dFreqDriftUpp) == 176);
static_assert(offsetof(LowsuiteParams, dInitFreqDriftLow) == 184);
static_assert(offsetof(LowsuiteParams, dInitFreqDriftUpp) == 192);
static_assert(offsetof(LowsuiteParams, dLeakPowLow) == 200);
static_assert(offsetof(LowsuiteParams, dLeakPowUpp) == 208);
static_assert(offsetof(LowsuiteParams, dMaxDriftLow) == 216);
static_assert(offsetof(LowsuiteParams, dMaxDriftUpp) == 224);
static_assert(offsetof(LowsuiteParams, dMaxFreqLow) == 232);
static_assert(offsetof(LowsuiteParams, dMaxFreqUpp) == 240);
static_assert(offsetof(LowsuiteParams, dMinFreqLow) == 248);
static_assert(offsetof(LowsuiteParams, dMinFreqUpp) == 256);
static_assert(offsetof(LowsuiteParams, dNomPowLow) == 264);
static_assert(offsetof(LowsuiteParams, dNomPowUpp) == 272);
static_assert(offsetof(LowsuiteParams, dPeakPowLow) == 280);
static_assert(offsetof(LowsuiteParams, dPeakPowUpp) == 288);
static_assert(offsetof(LowsuiteParams, dDiffUpp) == 296);
static_assert(offsetof(LowsuiteParams, dStartPointMod) == 304);
static_assert(offsetof(LowsuiteParams, dStartPointPow) == 312);
static_assert(offsetof(LowsuiteParams, nLengthPow) == 320);
static_assert(offsetof(LowsuiteParams, nLengthMod) == 324);
static_assert(offsetof(LowsuiteParams, nPowerElements) == 328);
static_assert(offsetof(LowsuiteParams, nModElements) == 332);
static_assert(offsetof(LowsuiteParams, bSkipTest) == 336);

// One quantity's results, channel-major: value, Passed (1 passed, 0 failed
// or not judged) and Executed (0 not measured, 1 measured, 0xFF "NAN") of
// channel slot c, statistic k; then the extremes over a scan, which the
// report computes each time it shows a scan's overview.
struct LowsuiteResultGroup {
    double adValue[lowsuite::kChannels][lowsuite::kStatistics];
    uint8_t abPassed[lowsuite::kChannels][lowsuite::kStatistics];
    uint8_t abExecuted[lowsuite::kChannels][lowsuite::kStatistics];
    double adScanMinimum[lowsuite::kStatistics];
    int32_t anScanMinimumChannel[lowsuite::kStatistics];   // RF channel of that minimum
    uint8_t reserved1[4];
    double adScanMaximum[lowsuite::kStatistics];
    int32_t anScanMaximumChannel[lowsuite::kStatistics];
    uint8_t reserved2[4];                // in the last group: the first reference slot
};
static_assert(sizeof(LowsuiteResultGroup) == 1280);
static_assert(offsetof(LowsuiteResultGroup, abPassed) == 960);
static_assert(offsetof(LowsuiteResultGroup, abExecuted) == 1080);
static_assert(offsetof(LowsuiteResultGroup, adScanMinimum) == 1200);
static_assert(offsetof(LowsuiteResultGroup, anScanMinimumChannel) == 1224);
static_assert(offsetof(LowsuiteResultGroup, adScanMaximum) == 1240);
static_assert(offsetof(LowsuiteResultGroup, anScanMaximumChannel) == 1264);
static_assert(offsetof(LowsuiteResultGroup, reserved2) == 1276);

// The fixed part of the measurement block: eleven whole groups, the last
// group without its tail (the reference table follows at once), the 32
// reference slots and four reserved bytes. Groups are reached through
// lowsuite::GroupView, which treats all twelve alike.
struct LowsuiteResults {
    LowsuiteResultGroup aGroup[lowsuite::kGroups - 1];
    double adLastValue[lowsuite::kChannels][lowsuite::kStatistics];
    uint8_t abLastPassed[lowsuite::kChannels][lowsuite::kStatistics];
    uint8_t abLastExecuted[lowsuite::kChannels][lowsuite::kStatistics];
    double adLastScanMinimum[lowsuite::kStatistics];
    int32_t anLastScanMinimumChannel[lowsuite::kStatistics];
    uint8_t reserved1[4];
    double adLastScanMaximum[lowsuite::kStatistics];
    int32_t anLastScanMaximumChannel[lowsuite::kStatistics];
    uint32_t dwPowerGraphics;            // reference: the power trace, or 0
    uint32_t dwModulationGraphics;       // reference: the modulation trace, or 0
    uint32_t adwScanCurve[lowsuite::kScanCurves];   // references: a scan's curves, in kCurveOrder
    uint8_t reserved2[4];
};
static_assert(sizeof(LowsuiteResults) == 15488);
static_assert(offsetof(LowsuiteResults, aGroup[1]) == 1280);
static_assert(offsetof(LowsuiteResults, aGroup[10]) == 12800);
static_assert(offsetof(LowsuiteResults, adLastValue) == 14080);
static_assert(offsetof(LowsuiteResults, abLastPassed) == 14080 + 960);
static_assert(offsetof(LowsuiteResults, abLastExecuted) == 14080 + 1080);
static_assert(offsetof(LowsuiteResults, adLastScanMinimum) == 14080 + 1200);
static_assert(offsetof(LowsuiteResults, anLastScanMinimumChannel) == 14080 + 1224);
static_assert(offsetof(LowsuiteResults, adLastScanMaximum) == 14080 + 1240);
static_assert(offsetof(LowsuiteResults, anLastScanMaximumChannel) == 14080 + 1264);
static_assert(offsetof(LowsuiteResults, dwPowerGraphics) == 15356);
static_assert(offsetof(LowsuiteResults, dwModulationGraphics) == 15360);
static_assert(offsetof(LowsuiteResults, adwScanCurve) == 15364);
static_assert(offsetof(LowsuiteResults, adwScanCurve[3]) == 15376);
static_assert(offsetof(LowsuiteResults, adwScanCurve[29]) == 15480);
static_assert(offsetof(LowsuiteResults, reserved2) == 15484);

namespace lowsuite {

constexpr uint32_t kFixedSize = sizeof(LowsuiteResults);
constexpr uint32_t kGroupSize = sizeof(LowsuiteResultGroup);
constexpr uint32_t kTraceBytes = kTracePoints * sizeof(double);
constexpr uint32_t kPowerTraceOffset = kFixedSize;
constexpr uint32_t kModulationTraceOffset = kPowerTraceOffset + kTraceBytes;
constexpr uint32_t kGraphicsSize = kModulationTraceOffset + kTraceBytes;
static_assert(kModulationTraceOffset == 35488);
static_assert(kGraphicsSize == 55488);

}  // namespace lowsuite

#define TV_LOWSUITE_BOOL(member, key) TV_BOOL_FIELD(LowsuiteParams, member, key)
#define TV_LOWSUITE(member, key) TV_FIELD(LowsuiteParams, member, key)

// The parameter keys in their stored order (not the block order);
// `nCurrentChannel` has none.
struct LowsuiteParamFields {
    static constexpr kitbase::BlockField kFields[] = {
        TV_LOWSUITE(dwBursts, "Bursts"),
        TV_LOWSUITE_BOOL(bAverage, "Average"),
        TV_LOWSUITE_BOOL(bMaximum, "Maximum"),
        TV_LOWSUITE_BOOL(bMinimum, "Minimum"),
        TV_LOWSUITE_BOOL(bNominalPower, "NominalPower"),
        TV_LOWSUITE_BOOL(bLeakagePower, "LeakagePower"),
        TV_LOWSUITE_BOOL(bPeakPower, "PeakPower"),
        TV_LOWSUITE_BOOL(bPeakAvgDiff, "PeakAvgDiff"),
        TV_LOWSUITE_BOOL(bMeasurePower, "Measure Power"),
        TV_LOWSUITE_BOOL(bFrequencyAccuracy, "FrequencyAccuracy"),
        TV_LOWSUITE_BOOL(bFrequencyOffset, "FrequencyOffset"),
        TV_LOWSUITE_BOOL(bFrequencyDrift, "FrequencyDrift"),
        TV_LOWSUITE_BOOL(bFrequencyDeviation, "FrequencyDeviation"),
        TV_LOWSUITE_BOOL(bMeasureModulation, "Measure Modulation"),
        TV_LOWSUITE(nPacketType, "PacketType"),
        TV_LOWSUITE(nPayloadPattern, "PayloadPattern"),
        TV_LOWSUITE(dwPayloadLength, "PayloadLength"),
        TV_LOWSUITE(dwTxChannel, "TxChannel"),
        TV_LOWSUITE_BOOL(bChannelScan, "ChannelScan"),
        TV_LOWSUITE(dwChannelStart, "ChannelStart"),
        TV_LOWSUITE(dwChannelStop, "ChannelStop"),
        TV_LOWSUITE(nChannelCount, "ChannelCount"),
        TV_LOWSUITE(nChannelIndex, "ChannelIndex"),
        TV_LOWSUITE_BOOL(bDetailedValues, "DetailedValues"),
        TV_LOWSUITE_BOOL(bGraphics, "Graphics"),
        TV_LOWSUITE_BOOL(bTcName, "TC Name"),
        kitbase::BlockField{"SyncWord", offsetof(LowsuiteParams, szSyncWord), kitbase::FieldType::Text,
                            lowsuite::kSyncWordKeyWidth, false, 0.0},
        TV_LOWSUITE(szDescription, "Description"),
        TV_LOWSUITE_BOOL(bSkipTest, "Skip Test"),
        TV_LOWSUITE(dAvgFreqLow, "AvgFreqLow"),
        TV_LOWSUITE(dAvgFreqUpp, "AvgFreqUpp"),
        TV_LOWSUITE(dFreqAccLow, "FreqAccLow"),
        TV_LOWSUITE(dFreqAccUpp, "FreqAccUpp"),
        TV_LOWSUITE(dFreqOffLow, "FreqOffLow"),
        TV_LOWSUITE(dFreqOffUpp, "FreqOffUpp"),
        TV_LOWSUITE(dFreqDriftLow, "FreqDriftLow"),
        TV_LOWSUITE(dFreqDriftUpp, "FreqDriftUpp"),
        TV_LOWSUITE(dInitFreqDriftLow, "InitFreqDriftLow"),
        TV_LOWSUITE(dInitFreqDriftUpp, "InitFreqDriftUpp"),
        TV_LOWSUITE(dLeakPowLow, "LeakPowLow"),
        TV_LOWSUITE(dLeakPowUpp, "LeakPowUpp"),
        TV_LOWSUITE(dMaxDriftLow, "MaxDriftLow"),
        TV_LOWSUITE(dMaxDriftUpp, "MaxDriftUpp"),
        TV_LOWSUITE(dMaxFreqLow, "MaxFreqLow"),
        TV_LOWSUITE(dMaxFreqUpp, "MaxFreqUpp"),
        TV_LOWSUITE(dMinFreqLow, "MinFreqLow"),
        TV_LOWSUITE(dMinFreqUpp, "MinFreqUpp"),
        TV_LOWSUITE(dNomPowLow, "NomPowLow"),
        TV_LOWSUITE(dNomPowUpp, "NomPowUpp"),
        TV_LOWSUITE(dPeakPowLow, "PeakPowLow"),
        TV_LOWSUITE(dPeakPowUpp, "PeakPowUpp"),
        TV_LOWSUITE(dDiffUpp, "DiffUpp"),
        TV_LOWSUITE(dStartPointMod, "StartPointMod"),
        TV_LOWSUITE(dStartPointPow, "StartPointPow"),
        TV_LOWSUITE(nLengthMod, "LengthMod"),
        TV_LOWSUITE(nLengthPow, "LengthPow"),
        TV_LOWSUITE(nPowerElements, "PowerElements"),
        TV_LOWSUITE(nModElements, "ModElements"),
        TV_LOWSUITE_BOOL(bPowerGraphFlag, "PowerGraphFlag"),
        TV_LOWSUITE_BOOL(bModGraphFlag, "ModGraphFlag"),
    };
    static_assert(std::size(kFields) == 60);
};

#undef TV_LOWSUITE_BOOL
#undef TV_LOWSUITE
