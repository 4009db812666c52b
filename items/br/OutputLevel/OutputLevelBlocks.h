// The blocks of the output power item. Both are stored raw in sequence and
// report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

// Fixes the byte layout of the item's settings and results and describes both by name and offset.
// The parameter block carries the configuration and the run state of the power-control walk, the
// measurement block its readings, steps and verdicts. The three channels share one array of 100
// readings, one walk behind the other, so a channel's readings can be found only through the
// counters in the parameter block: the two blocks belong together. OutputLevelLayout hands the
// types and field tables to the item's frame.
constexpr int kOutputLevelChannels = 3;
// Power-control readings of all three channels together.
constexpr int kPowerControlSlots = 100;

// Run state of one measurement channel's power-control walk.
struct OutputLevelChannelRun {
    // Both are positions in the shared arrays, not counts within the channel, and the next channel
    // begins at nCounter + 1. In the demo walk the second channel starts at 7, has its minimum at
    // 10 and ends at 13.
    int32_t nCounter;        // reading index of the channel's last reading
    int32_t nDownCounter;    // reading index at which it reached its minimum
};

// The reserved arrays spell out every gap, so no byte is left to the compiler's padding. A new
// setting has to take reserved bytes, or the offsets behind it move and stored files are misread.
struct OutputLevelParam {
    int32_t nHoppingScheme;              // 0 Europe/USA, 1 RX/TX on a single frequency
    int32_t nPacketType;                 // 0..8: DH1, DH3, DH5, 2-DH1 … 3-DH5
    int32_t nScenario;                   // DUT test mode: 0 TX test, 1 loopback
    uint32_t dwBursts;                   // bursts per reading
    char szDescription[40];
    double dLimitClass1Upp;
    double dLimitClass1Low;
    double dLimitClass2Low;
    double dLimitClass2Upp;
    double dLimitClass3Upp;
    // The minimum is judged against this in every power class, while the dialog opens it for
    // editing under class 1 only.
    double dLimitControlAverage;         // upper limit of the power at the minimum
    double dLimitPeakUpp;
    // Step sizes are held as positive numbers in both directions, so one pair of limits serves the
    // way down and the way up.
    double dLimitStepLow;
    double dLimitStepUpp;
    uint32_t adwRxFrequency[kOutputLevelChannels];
    uint32_t adwTxFrequency[kOutputLevelChannels];
    double dTxLevel;                     // the tester's transmit level, dBm
    int32_t nPowerClass;                 // 0 class 1, 1 class 2, 2 class 3
    int32_t nMeasurement;                // Measurement
    uint8_t bGraphicsSelected;           // power-control bar chart (and the block's graph area)
    uint8_t reserved1[3];
    // Counts across all channels. For a walk left midway the report shows the unfinished channel
    // up to this index: with the first channel ended at 6 and a 9 here, the second has readings 7
    // to 9.
    uint32_t dwStepCounter;              // run state: index of the latest power-control reading
    OutputLevelChannelRun aChannel[kOutputLevelChannels];   // run state
    uint8_t abChannelDone[kOutputLevelChannels];            // run state: stepped up to the maximum
    uint8_t abChannelDownDone[kOutputLevelChannels];        // run state: reached the minimum
    uint8_t reserved2[2];
    // The value may come from a stored block, so it does not prove that the level was read in this
    // run; the item's m_bMaxLevelRead decides whether it is put back.
    double dSavedMaxLevel;               // the tester's maximum input level read at step 2
    double dSteppingMaxLevel;            // maximum input level before the next power-control step
    uint8_t bLevelControl;               // the item sets the tester's maximum input level itself
    // Seven bytes, where alignment alone would need three: they hold nStepDelay at 232.
    uint8_t reserved3[7];
    int32_t nStepDelay;                  // ms after every power-control step command
    uint8_t bEnhancedWasAuto;            // the tester's enhanced power control was "AUT"
    uint8_t reserved4[3];
};
static_assert(sizeof(OutputLevelParam) == 240);
static_assert(offsetof(OutputLevelParam, dwBursts) == 12);
static_assert(offsetof(OutputLevelParam, szDescription) == 16);
static_assert(offsetof(OutputLevelParam, dLimitClass1Upp) == 56);
static_assert(offsetof(OutputLevelParam, dLimitClass2Low) == 72);
static_assert(offsetof(OutputLevelParam, dLimitClass3Upp) == 88);
static_assert(offsetof(OutputLevelParam, dLimitControlAverage) == 96);
static_assert(offsetof(OutputLevelParam, dLimitPeakUpp) == 104);
static_assert(offsetof(OutputLevelParam, dLimitStepLow) == 112);
static_assert(offsetof(OutputLevelParam, dLimitStepUpp) == 120);
static_assert(offsetof(OutputLevelParam, adwRxFrequency) == 128);
static_assert(offsetof(OutputLevelParam, adwTxFrequency) == 140);
static_assert(offsetof(OutputLevelParam, dTxLevel) == 152);
static_assert(offsetof(OutputLevelParam, nPowerClass) == 160);
static_assert(offsetof(OutputLevelParam, nMeasurement) == 164);
static_assert(offsetof(OutputLevelParam, bGraphicsSelected) == 168);
static_assert(offsetof(OutputLevelParam, dwStepCounter) == 172);
static_assert(offsetof(OutputLevelParam, aChannel) == 176);
// 176 + 2 * 8 + 4 = 196, which also pins the size and field order of OutputLevelChannelRun.
static_assert(offsetof(OutputLevelParam, aChannel[2].nDownCounter) == 196);
static_assert(offsetof(OutputLevelParam, abChannelDone) == 200);
static_assert(offsetof(OutputLevelParam, abChannelDownDone) == 203);
static_assert(offsetof(OutputLevelParam, dSavedMaxLevel) == 208);
static_assert(offsetof(OutputLevelParam, dSteppingMaxLevel) == 216);
static_assert(offsetof(OutputLevelParam, bLevelControl) == 224);
static_assert(offsetof(OutputLevelParam, nStepDelay) == 232);
static_assert(offsetof(OutputLevelParam, bEnhancedWasAuto) == 236);

// The numbers are stored in nMeasurement and must not change. With any other value from a file the
// report shows its header lines but no channel section.
enum Measurement : int32_t {
    MEASURE_OUTPUT_POWER = 0,
    MEASURE_POWER_CONTROL = 1,
};

// Two kinds of index are in use: arrays of three go by channel, arrays of 100 by the reading index
// that all channels share.
struct OutputLevelMeas {
    double adPowerAverage[kOutputLevelChannels];
    uint8_t abPowerAveragePassed[kOutputLevelChannels];
    uint8_t abPowerAverageExecuted[kOutputLevelChannels];
    uint8_t reserved1[2];
    double adPowerPeak[kOutputLevelChannels];
    uint8_t abPowerPeakPassed[kOutputLevelChannels];
    uint8_t abPowerPeakExecuted[kOutputLevelChannels];
    uint8_t reserved2[2];
    // The channels lie back to back: a demo run fills 0 to 6, 7 to 13 and 14 to 20. The first
    // reading of each is its reference at maximum power.
    double adPowerControl[kPowerControlSlots];
    uint8_t abPowerControlExecuted[kPowerControlSlots];
    uint8_t reserved3[4];
    double adPowerMin[kOutputLevelChannels];            // power at the minimum
    uint8_t abPowerMinPassed[kOutputLevelChannels];
    uint8_t abPowerMinExecuted[kOutputLevelChannels];
    uint8_t reserved4[2];
    // Compares reading i with reading i - 1: 4.0 followed by 0.5 on the way down gives 3.5. A
    // channel's reference reading has no step before it, so its slot (0, 7 and 14 in the demo) is
    // skipped by the report.
    double adPowerStep[kPowerControlSlots];             // size of the step that led to reading i
    uint8_t abPowerStepPassed[kPowerControlSlots];
    uint8_t abPowerStepExecuted[kPowerControlSlots];
    // Four bytes whatever the width of a pointer, so the block has the same size in 32-bit and
    // 64-bit builds.
    uint32_t dwGraphReference;                          // a pointer's slot: always 0
    uint8_t bPowerGraphExecuted;                        // stored; nothing in a run sets it
    uint8_t reserved5[3];
};
static_assert(sizeof(OutputLevelMeas) == 2008);
static_assert(offsetof(OutputLevelMeas, abPowerAveragePassed) == 24);
static_assert(offsetof(OutputLevelMeas, abPowerAverageExecuted) == 27);
static_assert(offsetof(OutputLevelMeas, adPowerPeak) == 32);
static_assert(offsetof(OutputLevelMeas, abPowerPeakPassed) == 56);
static_assert(offsetof(OutputLevelMeas, abPowerPeakExecuted) == 59);
static_assert(offsetof(OutputLevelMeas, adPowerControl) == 64);
static_assert(offsetof(OutputLevelMeas, abPowerControlExecuted) == 864);
static_assert(offsetof(OutputLevelMeas, adPowerMin) == 968);
static_assert(offsetof(OutputLevelMeas, abPowerMinPassed) == 992);
static_assert(offsetof(OutputLevelMeas, abPowerMinExecuted) == 995);
static_assert(offsetof(OutputLevelMeas, adPowerStep) == 1000);
static_assert(offsetof(OutputLevelMeas, abPowerStepPassed) == 1800);
static_assert(offsetof(OutputLevelMeas, abPowerStepExecuted) == 1900);
static_assert(offsetof(OutputLevelMeas, dwGraphReference) == 2000);
static_assert(offsetof(OutputLevelMeas, bPowerGraphExecuted) == 2004);

// The longer block of "Graphics Selected": the readings copied for the chart.
struct OutputLevelMeasWithGraph {
    // Has to stay first: DisplayGraphic casts the address of the short block to this type, which
    // needs both to start at the same place. It does so only with bGraphicsSelected set, and the
    // caller's block must then have all 2808 bytes.
    OutputLevelMeas meas;
    double adPowerGraph[kPowerControlSlots];
};
static_assert(sizeof(OutputLevelMeasWithGraph) == 2808);
static_assert(offsetof(OutputLevelMeasWithGraph, adPowerGraph) == 2008);

// The compiler works out the offsets in these tables, but a new field appears in them only when it
// is entered by hand.
struct OutputLevelLayout {
    using Param = OutputLevelParam;
    using Meas = OutputLevelMeas;
    using P = OutputLevelParam;
    // The small arrays are entered element by element, so each channel has its own name, counted
    // from 1 where the code counts from 0.
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_FIELD(P, nHoppingScheme, "Hopping Scheme"),
        TV_FIELD(P, nPacketType, "Packet Type"),
        TV_FIELD(P, nScenario, "Scenario"),
        TV_FIELD(P, dwBursts, "Bursts"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dLimitClass1Upp, "Limit Class 1 Upp"),
        TV_FIELD(P, dLimitClass1Low, "Limit Class 1 Low"),
        TV_FIELD(P, dLimitClass2Low, "Limit Class 2 Low"),
        TV_FIELD(P, dLimitClass2Upp, "Limit Class 2 Upp"),
        TV_FIELD(P, dLimitClass3Upp, "Limit Class 3 Upp"),
        TV_FIELD(P, dLimitControlAverage, "Limit Control Average"),
        TV_FIELD(P, dLimitPeakUpp, "Limit Peak Upp"),
        TV_FIELD(P, dLimitStepLow, "Limit Step Low"),
        TV_FIELD(P, dLimitStepUpp, "Limit Step Upp"),
        kitbase::MakeField<uint32_t>("RX Frequency 1", offsetof(P, adwRxFrequency[0])),
        kitbase::MakeField<uint32_t>("RX Frequency 2", offsetof(P, adwRxFrequency[1])),
        kitbase::MakeField<uint32_t>("RX Frequency 3", offsetof(P, adwRxFrequency[2])),
        kitbase::MakeField<uint32_t>("TX Frequency 1", offsetof(P, adwTxFrequency[0])),
        kitbase::MakeField<uint32_t>("TX Frequency 2", offsetof(P, adwTxFrequency[1])),
        kitbase::MakeField<uint32_t>("TX Frequency 3", offsetof(P, adwTxFrequency[2])),
        TV_FIELD(P, dTxLevel, "TX Level"),
        TV_FIELD(P, nPowerClass, "Power Class"),
        TV_FIELD(P, nMeasurement, "Output Power / Control"),
        TV_BOOL_FIELD(P, bGraphicsSelected, "Graphics Selected"),
        TV_FIELD(P, dwStepCounter, "Step Counter"),
        kitbase::MakeField<int32_t>("Channel 1 Counter", offsetof(P, aChannel[0].nCounter)),
        kitbase::MakeField<int32_t>("Channel 1 Down Counter", offsetof(P, aChannel[0].nDownCounter)),
        kitbase::MakeField<int32_t>("Channel 2 Counter", offsetof(P, aChannel[1].nCounter)),
        kitbase::MakeField<int32_t>("Channel 2 Down Counter", offsetof(P, aChannel[1].nDownCounter)),
        kitbase::MakeField<int32_t>("Channel 3 Counter", offsetof(P, aChannel[2].nCounter)),
        kitbase::MakeField<int32_t>("Channel 3 Down Counter", offsetof(P, aChannel[2].nDownCounter)),
        kitbase::MakeBoolField<uint8_t>("Channel 1 Done", offsetof(P, abChannelDone[0])),
        kitbase::MakeBoolField<uint8_t>("Channel 2 Done", offsetof(P, abChannelDone[1])),
        kitbase::MakeBoolField<uint8_t>("Channel 3 Done", offsetof(P, abChannelDone[2])),
        kitbase::MakeBoolField<uint8_t>("Channel 1 Down Done", offsetof(P, abChannelDownDone[0])),
        kitbase::MakeBoolField<uint8_t>("Channel 2 Down Done", offsetof(P, abChannelDownDone[1])),
        kitbase::MakeBoolField<uint8_t>("Channel 3 Down Done", offsetof(P, abChannelDownDone[2])),
        TV_FIELD(P, nStepDelay, "Step Delay"),
    };
    using M = OutputLevelMeas;
    // Unlike the channel entries above, one entry here covers a whole array. The label of
    // adPowerMin names class 1, but the minimum is judged in every class.
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_FIELD(M, adPowerAverage, "Power Average"),
        TV_BOOL_FIELD(M, abPowerAveragePassed, "Power Average Passed"),
        TV_FIELD(M, abPowerAverageExecuted, "Power Average Executed"),
        TV_FIELD(M, adPowerPeak, "Power Peak"),
        TV_BOOL_FIELD(M, abPowerPeakPassed, "Power Peak Passed"),
        TV_FIELD(M, abPowerPeakExecuted, "Power Peak Executed"),
        TV_FIELD(M, adPowerControl, "Power Control"),
        TV_FIELD(M, abPowerControlExecuted, "Power Control Executed"),
        TV_FIELD(M, adPowerMin, "Power Min Step Class 1"),
        TV_BOOL_FIELD(M, abPowerMinPassed, "Power Min Step Class 1 Passed"),
        TV_FIELD(M, abPowerMinExecuted, "Power Min Step Class 1 Executed"),
        TV_FIELD(M, adPowerStep, "Power Step"),
        TV_BOOL_FIELD(M, abPowerStepPassed, "Power Step Passed"),
        TV_FIELD(M, abPowerStepExecuted, "Power Step Executed"),
        TV_BOOL_FIELD(M, bPowerGraphExecuted, "Power Graph Executed"),
    };
    // Kept apart from kMeasFields because this field starts at 2008, where the short block ends:
    // the table fits only a block of the longer type.
    static constexpr kitbase::BlockField kGraphFields[] = {
        TV_FIELD(OutputLevelMeasWithGraph, adPowerGraph, "Power Graph"),
    };
};
