// The blocks of the EDR test set. Both are stored raw in sequence, settings
// and report files: sizes and offsets are fixed, padding included.
//
// The measurement block is a fixed part followed by two variable areas: the
// power and modulation graphic arrays (with "Including Graphics") and the
// channel-scan curves (with "Channel Scan Enabled"). Its array references
// are 4-byte slots that hold the array's offset from the block start, or 0;
// they are rewritten by the layout rule (HighrateLayout.h) before any use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "items/combined/ScanCurves/ResultGroup.h"
#include "kitbase/BlockLayout.h"

namespace highrate {

constexpr int kChannels = 79;            // Bluetooth RF channels 0..78
constexpr uint32_t kLastChannel = 78;
constexpr int kStatistics = 3;           // Average, Minimum, Maximum
constexpr int kQuantities = 9;
// "Hopping Scheme" 3: TX and RX on one frequency each, the channel fields' own.
constexpr int32_t kSingleFrequencyHopping = 3;
// "Test Mode Type" 1: the DUT's transmitter test mode (0 is loopback).
constexpr int32_t kTxTest = 1;

constexpr int kPowerGraphicPoints = 2500;
constexpr int kModulationGraphicPoints = 3125;

}  // namespace highrate

struct HighrateParams {
    uint8_t bAverageIncluded;            // statistic Average evaluated and reported
    uint8_t bPeakDevmEnabled;
    uint8_t bRmsDevmEnabled;
    uint8_t bDpskPowerEnabled;
    uint8_t bGfskPowerEnabled;
    uint8_t bMaximumIncluded;
    uint8_t bMinimumIncluded;
    uint8_t bCfsOmegaIEnabled;
    uint8_t bCfsOmegaIOEnabled;          // omega i + omega o
    uint8_t bCfsOmegaOEnabled;
    uint8_t bRelativePowerEnabled;       // DPSK power minus GFSK power
    uint8_t bChannelScan;                // measure every channel from Start to Stop
    int32_t nHoppingScheme;              // 0 Europe/USA, 1 France, 2 reduced hopping, 3 RX/TX single frequency
    int32_t nPacketType;                 // 0..2 2-DH1/3/5 (pi/4-DQPSK), 3..5 3-DH1/3/5 (8DPSK)
    int32_t nDataPatternType;            // 0 all 0, 1 all 1, 2 1010, 3 11110000, 4 static PRBS, 5 dynamic PRBS
    int32_t nTestModeType;               // 0 loopback, 1 TX test
    uint32_t dwAveraging;                // bursts per measurement
    uint32_t dwStartChannel;             // also the result row without the scan
    uint32_t dwStopChannel;
    char szDescription[40];
    uint32_t dwDisplayChannel;           // the channel measured in single-channel mode
    uint32_t dwRxFrequency;              // channels of the single-frequency hopping scheme
    uint32_t dwTxFrequency;
    uint8_t reserved1[4];
    double dTxLevel;                     // the tester's transmit level, dBm
    uint8_t bIncludingGraphics;
    uint8_t reserved2[3];
    int32_t nMeasureMode;                // 0 all channels, 1 single channel
    uint8_t bShowDetailedValues;
    uint8_t reserved3[3];
    uint32_t dwChannelCount;             // run state: the channel being measured
    int32_t nSpanModulation;             // span index 0..6: 1/16, 1/8, 1/4, 1/2, 1, 3, 5 slots
    int32_t nSpanPower;
    double dStartPointModulation;        // bits
    double dStartPointPower;
    uint8_t bPowerGraphicsFlag;          // run state: the power graphic array is filled
    uint8_t bModulationGraphicsFlag;
    uint8_t reserved4[6];
    double dCfsOmegaILow, dCfsOmegaIHigh;       // kHz
    double dCfsOmegaIOLow, dCfsOmegaIOHigh;
    double dCfsOmegaOLow, dCfsOmegaOHigh;
    double dRelativePowerLow, dRelativePowerHigh;   // dB
    double dPi4PeakDevmHigh, dPi4RmsDevmHigh;       // percent
    double d8PeakDevmHigh, d8RmsDevmHigh;
    uint32_t dwSequenceTestLength;       // payload bytes of the DUT's test packets
    uint8_t bGuardTimeEnabled;
    uint8_t reserved5[3];
    double dGuardTimeHigh;               // microseconds; kept, never judged
    double dGuardTimeLow;
};
static_assert(sizeof(HighrateParams) == 272);
static_assert(offsetof(HighrateParams, bChannelScan) == 11);
static_assert(offsetof(HighrateParams, nHoppingScheme) == 12);
static_assert(offsetof(HighrateParams, nPacketType) == 16);
static_assert(offsetof(HighrateParams, nDataPatternType) == 20);
static_assert(offsetof(HighrateParams, nTestModeType) == 24);
static_assert(offsetof(HighrateParams, dwAveraging) == 28);
static_assert(offsetof(HighrateParams, dwStartChannel) == 32);
static_assert(offsetof(HighrateParams, dwStopChannel) == 36);
static_assert(offsetof(HighrateParams, szDescription) == 40);
static_assert(offsetof(HighrateParams, dwDisplayChannel) == 80);
static_assert(offsetof(HighrateParams, dwRxFrequency) == 84);
static_assert(offsetof(HighrateParams, dwTxFrequency) == 88);
static_assert(offsetof(HighrateParams, dTxLevel) == 96);
static_assert(offsetof(HighrateParams, bIncludingGraphics) == 104);
static_assert(offsetof(HighrateParams, nMeasureMode) == 108);
static_assert(offsetof(HighrateParams, bShowDetailedValues) == 112);
static_assert(offsetof(HighrateParams, dwChannelCount) == 116);
static_assert(offsetof(HighrateParams, nSpanModulation) == 120);
static_assert(offsetof(HighrateParams, nSpanPower) == 124);
static_assert(offsetof(HighrateParams, dStartPointModulation) == 128);
static_assert(offsetof(HighrateParams, dStartPointPower) == 136);
static_assert(offsetof(HighrateParams, bPowerGraphicsFlag) == 144);
static_assert(offsetof(HighrateParams, bModulationGraphicsFlag) == 145);
static_assert(offsetof(HighrateParams, dCfsOmegaILow) == 152);
static_assert(offsetof(HighrateParams, dCfsOmegaOHigh) == 192);
static_assert(offsetof(HighrateParams, dRelativePowerLow) == 200);
static_assert(offsetof(HighrateParams, dPi4PeakDevmHigh) == 216);
static_assert(offsetof(HighrateParams, d8RmsDevmHigh) == 240);
static_assert(offsetof(HighrateParams, dwSequenceTestLength) == 248);
static_assert(offsetof(HighrateParams, bGuardTimeEnabled) == 252);
static_assert(offsetof(HighrateParams, dGuardTimeHigh) == 256);
static_assert(offsetof(HighrateParams, dGuardTimeLow) == 264);

// One quantity's results, channel-major: value, Passed (1/0) and Executed
// (0 not measured, 1 measured, 0xFF "NAN") of channel c, statistic s; the
// array references and curve extremes; as the combined test sets share them.
using HighrateResultGroup = scancurves::ResultGroup;
using HighrateArrayReference = scancurves::ArrayReference;
using HighrateCurveExtremes = scancurves::ExtremesRecord;

// The fixed part of the measurement block. The result groups stand in the
// order Relative Power, GFSK Power, DPSK Power, CFS omega i, CFS omega i +
// omega o, CFS omega o, DEVM RMS, DEVM Peak (the last without its tail
// padding: the graphic references follow at once), and Guard Time after the
// curve records; scan references and curve extremes stand in the order
// Relative Power, DPSK Power, GFSK Power, CFS omega i, CFS omega i + omega o,
// CFS omega o, DEVM RMS, DEVM Peak, and Guard Time's apart.
struct HighrateResults {
    HighrateResultGroup aGroup[7];
    double adDevmPeakValue[highrate::kChannels][highrate::kStatistics];
    uint8_t abDevmPeakPassed[highrate::kChannels][highrate::kStatistics];
    uint8_t abDevmPeakExecuted[highrate::kChannels][highrate::kStatistics];
    uint8_t reserved1[2];
    HighrateArrayReference powerGraphic;
    HighrateArrayReference modulationGraphic;
    HighrateArrayReference aScanCurve[8][highrate::kStatistics];
    HighrateCurveExtremes aExtremes[8][highrate::kStatistics];
    HighrateResultGroup guardTime;
    HighrateCurveExtremes aGuardTimeExtremes[2];   // Average, Minimum
    // Maximum, whose record ends at its last channel field.
    double dGuardTimeMaximumCurveMaximum;
    uint32_t dwGuardTimeMaximumCurveMaximumChannel;
    uint8_t reserved2[4];
    double dGuardTimeMaximumCurveMinimum;
    uint32_t dwGuardTimeMaximumCurveMinimumChannel;
    HighrateArrayReference aGuardTimeScanCurve[highrate::kStatistics];
};
static_assert(sizeof(HighrateResults) == 22480);
static_assert(offsetof(HighrateResults, aGroup[1]) == 2376);
static_assert(offsetof(HighrateResults, aGroup[6]) == 14256);
static_assert(offsetof(HighrateResults, adDevmPeakValue) == 16632);
static_assert(offsetof(HighrateResults, abDevmPeakPassed) == 16632 + 1896);
static_assert(offsetof(HighrateResults, abDevmPeakExecuted) == 16632 + 2133);
static_assert(offsetof(HighrateResults, powerGraphic) == 19004);
static_assert(offsetof(HighrateResults, powerGraphic.bExecuted) == 19008);
static_assert(offsetof(HighrateResults, modulationGraphic) == 19012);
static_assert(offsetof(HighrateResults, modulationGraphic.bExecuted) == 19016);
static_assert(offsetof(HighrateResults, aScanCurve) == 19020);
static_assert(offsetof(HighrateResults, aScanCurve[1][0]) == 19044);
static_assert(offsetof(HighrateResults, aScanCurve[7][2]) == 19204);
static_assert(offsetof(HighrateResults, aExtremes) == 19216);
static_assert(offsetof(HighrateResults, aExtremes[1][0]) == 19312);
static_assert(offsetof(HighrateResults, aExtremes[7][0]) == 19888);
static_assert(offsetof(HighrateResults, guardTime) == 19984);
static_assert(offsetof(HighrateResults, aGuardTimeExtremes) == 22360);
static_assert(offsetof(HighrateResults, dGuardTimeMaximumCurveMaximum) == 22424);
static_assert(offsetof(HighrateResults, dwGuardTimeMaximumCurveMinimumChannel) == 22448);
static_assert(offsetof(HighrateResults, aGuardTimeScanCurve) == 22452);

namespace highrate {

// Behind the fixed part: the graphics area, whose reserve is larger than
// the two arrays; the scan area follows the modulation array directly.
constexpr uint32_t kFixedSize = sizeof(HighrateResults);
constexpr uint32_t kGraphicsReserve = 90000;
constexpr uint32_t kPowerGraphicOffset = kFixedSize;
constexpr uint32_t kModulationGraphicOffset = kPowerGraphicOffset + kPowerGraphicPoints * sizeof(double);
constexpr uint32_t kScanAfterGraphics = kModulationGraphicOffset + kModulationGraphicPoints * sizeof(double);
static_assert(kModulationGraphicOffset == 42480);
static_assert(kScanAfterGraphics == 67480);

}  // namespace highrate

#define TV_HIGHRATE_BOOL(member, key) TV_BOOL_FIELD(HighrateParams, member, key)
#define TV_HIGHRATE(member, key) TV_FIELD(HighrateParams, member, key)

// The parameter keys in their stored order (not the block order).
struct HighrateParamFields {
    static constexpr kitbase::BlockField kFields[] = {
        TV_HIGHRATE_BOOL(bAverageIncluded, "Average Values Included"),
        TV_HIGHRATE_BOOL(bMaximumIncluded, "Maximum Values Included"),
        TV_HIGHRATE_BOOL(bMinimumIncluded, "Minimum Values Included"),
        TV_HIGHRATE_BOOL(bPeakDevmEnabled, "Peak DEVM Enabled"),
        TV_HIGHRATE_BOOL(bRmsDevmEnabled, "RMS DEVM Enabled"),
        TV_HIGHRATE_BOOL(bDpskPowerEnabled, "DPSK Power Enabled"),
        TV_HIGHRATE_BOOL(bGfskPowerEnabled, "GFSK Power Enabled"),
        TV_HIGHRATE_BOOL(bCfsOmegaIEnabled, "CFS omega i Enabled"),
        TV_HIGHRATE_BOOL(bCfsOmegaIOEnabled, "CFS omega i + omega o Enabled"),
        TV_HIGHRATE_BOOL(bCfsOmegaOEnabled, "CFS omega o Enabled"),
        TV_HIGHRATE_BOOL(bRelativePowerEnabled, "Relative Power Enabled"),
        TV_HIGHRATE_BOOL(bChannelScan, "Channel Scan Enabled"),
        TV_HIGHRATE(nHoppingScheme, "Hopping Scheme"),
        TV_HIGHRATE(nPacketType, "Packet Type"),
        TV_HIGHRATE(nDataPatternType, "Data Pattern Type"),
        TV_HIGHRATE(nTestModeType, "Test Mode Type"),
        TV_HIGHRATE(dwAveraging, "Averaging"),
        TV_HIGHRATE(dwStartChannel, "Start Channel"),
        TV_HIGHRATE(dwStopChannel, "Stop Channel"),
        TV_HIGHRATE(szDescription, "Description"),
        TV_HIGHRATE(dwDisplayChannel, "Display Channel"),
        TV_HIGHRATE(dwRxFrequency, "RX Frequency (Channel)"),
        TV_HIGHRATE(dwTxFrequency, "TX Frequency (Channel)"),
        TV_HIGHRATE(dTxLevel, "TX Level"),
        TV_HIGHRATE_BOOL(bIncludingGraphics, "Including Graphics"),
        TV_HIGHRATE(nMeasureMode, "Measure Mode"),
        TV_HIGHRATE_BOOL(bShowDetailedValues, "Show Detailed Values"),
        TV_HIGHRATE(dwChannelCount, "Channel Count"),
        TV_HIGHRATE(nSpanModulation, "Span Modulation (Slots)"),
        TV_HIGHRATE(nSpanPower, "Span Power (Slots)"),
        TV_HIGHRATE(dStartPointModulation, "Start Point Modulation Graphic (Bit)"),
        TV_HIGHRATE(dStartPointPower, "Start Point Power Graphic (Bit)"),
        TV_HIGHRATE_BOOL(bPowerGraphicsFlag, "Power Graphics Flag"),
        TV_HIGHRATE_BOOL(bModulationGraphicsFlag, "Modulation Graphics Flag"),
        TV_HIGHRATE(dCfsOmegaILow, "CFS omega i Lower Limit"),
        TV_HIGHRATE(dCfsOmegaIHigh, "CFS omega i Upper Limit"),
        TV_HIGHRATE(dCfsOmegaIOLow, "CFS omega i + omega o Lower Limit"),
        TV_HIGHRATE(dCfsOmegaIOHigh, "CFS omega i + omega o Upper Limit"),
        TV_HIGHRATE(dCfsOmegaOLow, "CFS omega o Lower Limit"),
        TV_HIGHRATE(dCfsOmegaOHigh, "CFS omega o Upper Limit"),
        TV_HIGHRATE(dRelativePowerLow, "Power Difference DPSK - GFSK Lower Limit"),
        TV_HIGHRATE(dRelativePowerHigh, "Power Difference DPSK - GFSK Upper Limit"),
        TV_HIGHRATE(dPi4PeakDevmHigh, "Pi/4 DQPSK Peak DEVM Upper Limit"),
        TV_HIGHRATE(dPi4RmsDevmHigh, "Pi/4 DQPSK RMS DEVM Upper Limit"),
        TV_HIGHRATE(d8PeakDevmHigh, "8DPSK Peak DEVM Upper Limit"),
        TV_HIGHRATE(d8RmsDevmHigh, "8DPSK RMS DEVM Upper Limit"),
        TV_HIGHRATE(dwSequenceTestLength, "Sequence Test Length"),
        TV_HIGHRATE_BOOL(bGuardTimeEnabled, "Guard Time Enabled"),
        TV_HIGHRATE(dGuardTimeHigh, "Guard Time Upper Limit"),
        TV_HIGHRATE(dGuardTimeLow, "Guard Time Lower Limit"),
    };
    static_assert(std::size(kFields) == 50);
};

#undef TV_HIGHRATE_BOOL
#undef TV_HIGHRATE
