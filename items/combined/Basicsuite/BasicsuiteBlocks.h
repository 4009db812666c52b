// The blocks of the basic-rate test set. Both are stored raw in sequence,
// settings and report files: sizes and offsets are fixed, padding included.
//
// The measurement block is a fixed part followed by a variable part: the
// power and modulation traces (with "Including Graphics"; the reserve is
// twice what the two traces use) and the channel-scan curves (with "Channel
// Scan Enabled"). Its array references are 4-byte words that hold the
// array's offset from the block start, or 0; the layout rule
// (BasicsuiteLayout.h) rewrites them before any use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "items/combined/ScanCurves/ResultGroup.h"
#include "kitbase/BlockLayout.h"

namespace basicsuite {

using scancurves::kChannels;
using scancurves::kLastChannel;
using scancurves::kStatistics;
constexpr int kQuantities = 10;
constexpr int kScanQuantities = 8;       // Leakage Power and Packet Timing have no scan curves

// "Hopping Scheme Index" 3: TX and RX on one frequency each, the channel fields' own.
constexpr int32_t kSingleFrequencyHopping = 3;
// "Selected Tests": one bit per quantity, Nominal Power first.
constexpr uint32_t kAllTests = 0x3FF;

constexpr int kTracePoints = 2500;
// The value a trace point without a value holds: a gap in the chart.
constexpr double kTraceGap = -99999.99999;

}  // namespace basicsuite

struct BasicsuiteParams {
    uint8_t bAvgFrequencyDeviationEnabled;   // the ten measurement switches: set by
    uint8_t bFrequencyAccuracyEnabled;       // the defaults, edited by no dialog; eight
    uint8_t bFrequencyDriftEnabled;          // of them decide which scan curves the
    uint8_t bLeakagePowerEnabled;            // measurement block carries
    uint8_t bMaxDriftRateEnabled;
    uint8_t bMaxFrequencyDeviationEnabled;
    uint8_t bMinFrequencyDeviationEnabled;
    uint8_t bNominalPowerEnabled;
    uint8_t bPacketAlignmentEnabled;
    uint8_t bPeakPowerEnabled;
    uint8_t reserved1[2];
    int32_t nHoppingScheme;              // 0 Europe/USA, 1 France, 2 reduced hopping, 3 RX/TX single frequency
    int32_t nPacketType;                 // 0 DH1, 1 DH3, 2 DH5
    int32_t nTestmodeTypeIndex;          // kept for the report header; edited by no dialog
    char szDescription[40];
    uint32_t dwDisplayChannel;           // the channel measured in single-channel mode
    uint32_t dwSequenceTestLength;       // payload bytes of the DUT's test packets
    uint32_t dwRxFrequency;              // channels of the single-frequency hopping scheme
    uint32_t dwTxFrequency;
    double dTxLevel;                     // the tester's transmit level, dBm
    int32_t nMeasureMode;                // 0 all channels, 1 single channel
    uint32_t dwSelectedTests;            // bit k: quantity k is judged
    uint8_t bIncludingGraphics;
    uint8_t reserved2[7];
    double dAvgFrequencyDeviationLow, dAvgFrequencyDeviationHigh;   // kHz
    double dFrequencyAccuracyLow, dFrequencyAccuracyHigh;           // kHz
    double dFrequencyDriftLow, dFrequencyDriftHigh;                 // kHz
    double dLeakagePowerLow, dLeakagePowerHigh;                     // dBm
    double dMaxDriftRateLow, dMaxDriftRateHigh;                     // kHz per 50 us
    double dMaxFrequencyDeviationLow, dMaxFrequencyDeviationHigh;   // kHz
    double dMinFrequencyDeviationLow, dMinFrequencyDeviationHigh;   // kHz
    uint32_t dwAveraging;                // bursts per statistic
    uint8_t reserved3[4];
    double dNominalPowerLow, dNominalPowerHigh;                     // dBm
    double dPeakPowerLow, dPeakPowerHigh;                           // dBm
    double dTimingErrorLow, dTimingErrorHigh;                       // us, the packet alignment
    uint8_t bAverageIncluded;            // statistics evaluated and reported
    uint8_t bMaximumIncluded;
    uint8_t bMinimumIncluded;
    uint8_t reserved4[1];
    int32_t nStartPoint;                 // kept settings no operation reads
    uint32_t dwArrayLength;
    uint8_t bChannelScan;                // measure every channel from Start to Stop
    uint8_t reserved5[3];
    uint32_t dwStartChannel;             // also the result row without the scan
    uint32_t dwStopChannel;
    uint32_t dwChannelCount;             // run state: the channel being measured
    int32_t nFilterType;                 // kept settings no operation reads
    int32_t nFrequencyDeviationAlgorithm;
    int32_t nDataPatternType;            // 0 all 0, 1 all 1, 2 1010, 3 11110000, 4 static PRBS, 5 dynamic PRBS
    int32_t nTestModeType;               // 0 loopback, otherwise TX test
    int32_t nSpanModulation;             // span index 0..4: 1/16, 1/8, 1/4, 1/2, 1 slot
    int32_t nSpanPower;                  // span index 0..6: 1/16, 1/8, 1/4, 1/2, 1, 3, 5 slots
    uint8_t reserved6[4];
    double dStartPointModulation;        // bits
    double dStartPointPower;
    uint8_t bPowerGraphicsFlag;          // run state: the power trace of this run is stored
    uint8_t bModulationGraphicsFlag;
    uint8_t bShowDetailedValues;
    uint8_t reserved7[5];
};
static_assert(sizeof(BasicsuiteParams) == 352);
static_assert(offsetof(BasicsuiteParams, bPeakPowerEnabled) == 9);
static_assert(offsetof(BasicsuiteParams, nHoppingScheme) == 12);
static_assert(offsetof(BasicsuiteParams, nPacketType) == 16);
static_assert(offsetof(BasicsuiteParams, nTestmodeTypeIndex) == 20);
static_assert(offsetof(BasicsuiteParams, szDescription) == 24);
static_assert(offsetof(BasicsuiteParams, dwDisplayChannel) == 64);
static_assert(offsetof(BasicsuiteParams, dwSequenceTestLength) == 68);
static_assert(offsetof(BasicsuiteParams, dwRxFrequency) == 72);
static_assert(offsetof(BasicsuiteParams, dwTxFrequency) == 76);
static_assert(offsetof(BasicsuiteParams, dTxLevel) == 80);
static_assert(offsetof(BasicsuiteParams, nMeasureMode) == 88);
static_assert(offsetof(BasicsuiteParams, dwSelectedTests) == 92);
static_assert(offsetof(BasicsuiteParams, bIncludingGraphics) == 96);
static_assert(offsetof(BasicsuiteParams, dAvgFrequencyDeviationLow) == 104);
static_assert(offsetof(BasicsuiteParams, dFrequencyAccuracyLow) == 120);
static_assert(offsetof(BasicsuiteParams, dFrequencyDriftLow) == 136);
static_assert(offsetof(BasicsuiteParams, dLeakagePowerLow) == 152);
static_assert(offsetof(BasicsuiteParams, dMaxDriftRateLow) == 168);
static_assert(offsetof(BasicsuiteParams, dMaxFrequencyDeviationLow) == 184);
static_assert(offsetof(BasicsuiteParams, dMinFrequencyDeviationHigh) == 208);
static_assert(offsetof(BasicsuiteParams, dwAveraging) == 216);
static_assert(offsetof(BasicsuiteParams, dNominalPowerLow) == 224);
static_assert(offsetof(BasicsuiteParams, dPeakPowerLow) == 240);
static_assert(offsetof(BasicsuiteParams, dTimingErrorHigh) == 264);
static_assert(offsetof(BasicsuiteParams, bAverageIncluded) == 272);
static_assert(offsetof(BasicsuiteParams, bMinimumIncluded) == 274);
static_assert(offsetof(BasicsuiteParams, nStartPoint) == 276);
static_assert(offsetof(BasicsuiteParams, dwArrayLength) == 280);
static_assert(offsetof(BasicsuiteParams, bChannelScan) == 284);
static_assert(offsetof(BasicsuiteParams, dwStartChannel) == 288);
static_assert(offsetof(BasicsuiteParams, dwStopChannel) == 292);
static_assert(offsetof(BasicsuiteParams, dwChannelCount) == 296);
static_assert(offsetof(BasicsuiteParams, nFilterType) == 300);
static_assert(offsetof(BasicsuiteParams, nFrequencyDeviationAlgorithm) == 304);
static_assert(offsetof(BasicsuiteParams, nDataPatternType) == 308);
static_assert(offsetof(BasicsuiteParams, nTestModeType) == 312);
static_assert(offsetof(BasicsuiteParams, nSpanModulation) == 316);
static_assert(offsetof(BasicsuiteParams, nSpanPower) == 320);
static_assert(offsetof(BasicsuiteParams, dStartPointModulation) == 328);
static_assert(offsetof(BasicsuiteParams, dStartPointPower) == 336);
static_assert(offsetof(BasicsuiteParams, bPowerGraphicsFlag) == 344);
static_assert(offsetof(BasicsuiteParams, bModulationGraphicsFlag) == 345);
static_assert(offsetof(BasicsuiteParams, bShowDetailedValues) == 346);

// The fixed part of the measurement block: the ten result groups in the
// order of the quantities (BasicsuiteLayout.h), the bursts out of
// tolerance, the two trace references, the scan-curve references and the
// curve extremes of the eight scanned quantities.
struct BasicsuiteResults {
    scancurves::ResultGroup aGroup[basicsuite::kQuantities];
    double dBurstsPower;                 // bursts out of tolerance
    double dBurstsTiming;
    double dBurstsModulation;
    scancurves::ArrayReference powerGraphic;
    scancurves::ArrayReference modulationGraphic;
    scancurves::ArrayReference aScanCurve[basicsuite::kScanQuantities][basicsuite::kStatistics];
    scancurves::ExtremesRecord aExtremes[basicsuite::kScanQuantities][basicsuite::kStatistics];
};
static_assert(sizeof(BasicsuiteResults) == 24760);
static_assert(offsetof(BasicsuiteResults, aGroup[1]) == 2376);
static_assert(offsetof(BasicsuiteResults, aGroup[9]) == 21384);
static_assert(offsetof(BasicsuiteResults, dBurstsPower) == 23760);
static_assert(offsetof(BasicsuiteResults, dBurstsTiming) == 23768);
static_assert(offsetof(BasicsuiteResults, dBurstsModulation) == 23776);
static_assert(offsetof(BasicsuiteResults, powerGraphic) == 23784);
static_assert(offsetof(BasicsuiteResults, powerGraphic.bExecuted) == 23788);
static_assert(offsetof(BasicsuiteResults, modulationGraphic) == 23792);
static_assert(offsetof(BasicsuiteResults, aScanCurve) == 23800);
static_assert(offsetof(BasicsuiteResults, aScanCurve[7][2]) == 23984);
static_assert(offsetof(BasicsuiteResults, aExtremes) == 23992);
static_assert(offsetof(BasicsuiteResults, aExtremes[7][2]) == 24728);

namespace basicsuite {

// Behind the fixed part: the traces' reserve, then the scan curves.
constexpr uint32_t kFixedSize = sizeof(BasicsuiteResults);
constexpr uint32_t kGraphicsReserve = 80000;
constexpr uint32_t kPowerTraceOffset = kFixedSize;
constexpr uint32_t kModulationTraceOffset = kPowerTraceOffset + kTracePoints * sizeof(double);
constexpr uint32_t kScanAfterTraces = kModulationTraceOffset + kTracePoints * sizeof(double);
static_assert(kModulationTraceOffset == 44760);
static_assert(kScanAfterTraces == 64760);

}  // namespace basicsuite

#define TV_BASICSUITE_BOOL(member, key) TV_BOOL_FIELD(BasicsuiteParams, member, key)
#define TV_BASICSUITE(member, key) TV_FIELD(BasicsuiteParams, member, key)

// The parameter keys in their stored order (not the block order; the drift
// rate limits' keys are spelled as the stored files have them).
struct BasicsuiteParamFields {
    static constexpr kitbase::BlockField kFields[] = {
        TV_BASICSUITE_BOOL(bFrequencyAccuracyEnabled, "Frequency Accuracy Enabled"),
        TV_BASICSUITE_BOOL(bFrequencyDriftEnabled, "Frequency Drift Enabled"),
        TV_BASICSUITE_BOOL(bLeakagePowerEnabled, "Leakage Power Enabled"),
        TV_BASICSUITE_BOOL(bMaxDriftRateEnabled, "Maximum Drift Rate Enabled"),
        TV_BASICSUITE_BOOL(bMaxFrequencyDeviationEnabled, "Maximum Frequency Deviation Enabled"),
        TV_BASICSUITE_BOOL(bMinFrequencyDeviationEnabled, "Minimum Frequency Deviation Enabled"),
        TV_BASICSUITE_BOOL(bAvgFrequencyDeviationEnabled, "Average Frequency Deviation Enabled"),
        TV_BASICSUITE_BOOL(bNominalPowerEnabled, "Nominal Power Enabled"),
        TV_BASICSUITE_BOOL(bPacketAlignmentEnabled, "Packet Alignment Enabled"),
        TV_BASICSUITE_BOOL(bPeakPowerEnabled, "Peak Power Enabled"),
        TV_BASICSUITE(nHoppingScheme, "Hopping Scheme Index"),
        TV_BASICSUITE(nPacketType, "Packet Type Index"),
        TV_BASICSUITE(nTestmodeTypeIndex, "Testmode Type Index"),
        TV_BASICSUITE(szDescription, "Description"),
        TV_BASICSUITE(dwDisplayChannel, "Display Channel"),
        TV_BASICSUITE(dwSequenceTestLength, "Sequence Test Length"),
        TV_BASICSUITE(dwRxFrequency, "RX Frequency (Channel)"),
        TV_BASICSUITE(dwTxFrequency, "TX Frequency (Channel)"),
        TV_BASICSUITE(dTxLevel, "TX Level"),
        TV_BASICSUITE(nMeasureMode, "Measure Mode"),
        TV_BASICSUITE(dwSelectedTests, "Selected Tests"),
        TV_BASICSUITE_BOOL(bIncludingGraphics, "Including Graphics"),
        TV_BASICSUITE(dFrequencyAccuracyLow, "Frequency Accuracy Lower Limit"),
        TV_BASICSUITE(dFrequencyAccuracyHigh, "Frequency Accuracy Upper Limit"),
        TV_BASICSUITE(dFrequencyDriftLow, "Frequency Drift Lower Limit"),
        TV_BASICSUITE(dFrequencyDriftHigh, "Frequency Drift Upper Limit"),
        TV_BASICSUITE(dLeakagePowerLow, "Leakage Power Lower Limit"),
        TV_BASICSUITE(dLeakagePowerHigh, "Leakage Power Upper Limit"),
        TV_BASICSUITE(dMaxDriftRateLow, "Maximum Dift Rate Lower Limit"),
        TV_BASICSUITE(dMaxDriftRateHigh, "Maximum Dift Rate Upper Limit"),
        TV_BASICSUITE(dAvgFrequencyDeviationLow, "Average Frequency Deviation Lower Limit"),
        TV_BASICSUITE(dAvgFrequencyDeviationHigh, "Average Frequency Deviation Upper Limit"),
        TV_BASICSUITE(dMaxFrequencyDeviationLow, "Maximum Frequency Deviation Lower Limit"),
        TV_BASICSUITE(dMaxFrequencyDeviationHigh, "Maximum Frequency Deviation Upper Limit"),
        TV_BASICSUITE(dMinFrequencyDeviationLow, "Minimum Frequency Deviation Lower Limit"),
        TV_BASICSUITE(dMinFrequencyDeviationHigh, "Minimum Frequency Deviation Upper Limit"),
        TV_BASICSUITE(dwAveraging, "Averaging"),
        TV_BASICSUITE(dNominalPowerLow, "Nominal Power Lower Limit"),
        TV_BASICSUITE(dNominalPowerHigh, "Nominal Power Upper Limit"),
        TV_BASICSUITE(dPeakPowerLow, "Peak Power Lower Limit"),
        TV_BASICSUITE(dPeakPowerHigh, "Peak Power Upper Limit"),
        TV_BASICSUITE(dTimingErrorLow, "Timing Error Lower Limit"),
        TV_BASICSUITE(dTimingErrorHigh, "Timing Error Upper Limit"),
        TV_BASICSUITE_BOOL(bAverageIncluded, "Average Values Included"),
        TV_BASICSUITE_BOOL(bMaximumIncluded, "Maximum Values Included"),
        TV_BASICSUITE_BOOL(bMinimumIncluded, "Minimum Values Included"),
        TV_BASICSUITE(nStartPoint, "Start Point"),
        TV_BASICSUITE(dwArrayLength, "Array Length"),
        TV_BASICSUITE_BOOL(bChannelScan, "Channel Scan Enabled"),
        TV_BASICSUITE(dwStartChannel, "Start Channel"),
        TV_BASICSUITE(dwStopChannel, "Stop Channel"),
        TV_BASICSUITE(dwChannelCount, "Channel Count"),
        TV_BASICSUITE(nFilterType, "Filter Type"),
        TV_BASICSUITE(nFrequencyDeviationAlgorithm, "Frequency Deviation Algorithm"),
        TV_BASICSUITE(nDataPatternType, "Data Pattern Type"),
        TV_BASICSUITE(nTestModeType, "Test Mode Type"),
        TV_BASICSUITE(nSpanModulation, "Span Modulation (Slots)"),
        TV_BASICSUITE(nSpanPower, "Span Power (Slots)"),
        TV_BASICSUITE(dStartPointModulation, "Start Point Modulation Graphic (Bit)"),
        TV_BASICSUITE(dStartPointPower, "Start Point Power Graphic (Bit)"),
        TV_BASICSUITE_BOOL(bPowerGraphicsFlag, "Power Graphics Flag"),
        TV_BASICSUITE_BOOL(bModulationGraphicsFlag, "Modulation Graphics Flag"),
        TV_BASICSUITE_BOOL(bShowDetailedValues, "Show Detailed Values"),
    };
    static_assert(std::size(kFields) == 63);
};

#undef TV_BASICSUITE_BOOL
#undef TV_BASICSUITE
