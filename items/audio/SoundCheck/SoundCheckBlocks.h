// The blocks of the audio test item. Both are stored raw in sequence and
// report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

// "Connector Config": how the tester's audio connectors are wired.
constexpr int32_t kConnectorOther = 0;        // the tester reports "MONO", "AST" or "DST"
constexpr int32_t kConnectorEarphone = 1;     // earphone/speaker test, "STES"
constexpr int32_t kConnectorMicrophone = 2;   // microphone test, "MTES"
constexpr int32_t kConnectorAudioLink = 3;    // audio link test, "ALT"

// The six results of the measurement block, in block order.
enum SoundCheckResult { kAcPeak, kAcRms, kDc, kThdN, kSinad, kFrequencyCount, kSoundCheckResults };

struct SoundCheckParam {
    char szDescription[40];
    int32_t nAudioChannel;               // 0 channel 1 ("PRIM"), 1 channel 2 ("SEC")
    int32_t nConnectorConfig;            // kConnector...
    double dGeneratorLevelV;             // generator RMS level, V
    double dGeneratorLevelFs;            // generator RMS level, full scale
    double dGeneratorFrequency;          // Hz
    uint8_t bGeneratorActive;            // switch the generator on (else off)
    uint8_t bLeaveGenerator;             // leave its signal on after the item
    uint8_t reserved1[6];
    double dAnalyzerFrequency;           // the distortion meter's frequency, Hz
    int32_t nDelayCompensation;          // ms to wait after switching the generator
    uint8_t abSelected[kSoundCheckResults];   // results to judge, by SoundCheckResult
    uint8_t reserved2[2];
    uint32_t dwPathCoupling;             // 0 AC, any other value DC
    int32_t nFixedFilter;                // fixed band-pass, 0 to 18
    int32_t nWeighting;                  // 0 off, 1 CCITT, 2 C-message, 3 A
    uint8_t bVariableFilter;             // variable band-pass in use
    uint8_t reserved3[7];
    double dFilterCenter;                // variable band-pass centre, Hz
    double dFilterBandwidth;             // variable band-pass width, Hz
    // Voltage limits of the analog connections (V) and of the digital ones
    // (full scale): lower and upper of AC peak, AC RMS and DC.
    double adLimitsV[6];
    double adLimitsFs[6];
    // Run state: the set of the two above that the connection uses, copied
    // at the start of every run.
    double adActiveLimits[6];
    double dFrequencyCountLow;           // Hz
    double dFrequencyCountHigh;          // Hz
    double dDistortionHigh;              // THD + N, %
    double dSinadLow;                    // dB
};
static_assert(sizeof(SoundCheckParam) == 312);
static_assert(offsetof(SoundCheckParam, nAudioChannel) == 40);
static_assert(offsetof(SoundCheckParam, nConnectorConfig) == 44);
static_assert(offsetof(SoundCheckParam, dGeneratorLevelV) == 48);
static_assert(offsetof(SoundCheckParam, dGeneratorLevelFs) == 56);
static_assert(offsetof(SoundCheckParam, dGeneratorFrequency) == 64);
static_assert(offsetof(SoundCheckParam, bGeneratorActive) == 72);
static_assert(offsetof(SoundCheckParam, bLeaveGenerator) == 73);
static_assert(offsetof(SoundCheckParam, dAnalyzerFrequency) == 80);
static_assert(offsetof(SoundCheckParam, nDelayCompensation) == 88);
static_assert(offsetof(SoundCheckParam, abSelected) == 92);
static_assert(offsetof(SoundCheckParam, dwPathCoupling) == 100);
static_assert(offsetof(SoundCheckParam, nFixedFilter) == 104);
static_assert(offsetof(SoundCheckParam, nWeighting) == 108);
static_assert(offsetof(SoundCheckParam, bVariableFilter) == 112);
static_assert(offsetof(SoundCheckParam, dFilterCenter) == 120);
static_assert(offsetof(SoundCheckParam, dFilterBandwidth) == 128);
static_assert(offsetof(SoundCheckParam, adLimitsV) == 136);
static_assert(offsetof(SoundCheckParam, adLimitsFs) == 184);
static_assert(offsetof(SoundCheckParam, adActiveLimits) == 232);
static_assert(offsetof(SoundCheckParam, dFrequencyCountLow) == 280);
static_assert(offsetof(SoundCheckParam, dFrequencyCountHigh) == 288);
static_assert(offsetof(SoundCheckParam, dDistortionHigh) == 296);
static_assert(offsetof(SoundCheckParam, dSinadLow) == 304);

struct SoundCheckValue {
    double dValue;
    uint8_t bPassed;
    uint8_t bExecuted;                   // 0 not performed, 1 judged, 0xFF invalid
    uint8_t reserved[6];
};
static_assert(sizeof(SoundCheckValue) == 16);
static_assert(offsetof(SoundCheckValue, bPassed) == 8);
static_assert(offsetof(SoundCheckValue, bExecuted) == 9);

struct SoundCheckMeas {
    SoundCheckValue aResult[kSoundCheckResults];   // by SoundCheckResult
};
static_assert(sizeof(SoundCheckMeas) == 96);
static_assert(offsetof(SoundCheckMeas, aResult[kFrequencyCount]) == 80);

#define TV_SOUNDCHECK_RESULT(n, key)                                                                    \
    kitbase::MakeField<double>(key, offsetof(M, aResult[n].dValue)),                                   \
        kitbase::MakeBoolField<uint8_t>(key " Passed", offsetof(M, aResult[n].bPassed)),                \
        kitbase::MakeField<uint8_t>(key " Executed", offsetof(M, aResult[n].bExecuted))

struct SoundCheckLayout {
    using Param = SoundCheckParam;
    using Meas = SoundCheckMeas;
    using P = SoundCheckParam;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_FIELD(P, nAudioChannel, "Audio Channel"),
        TV_FIELD(P, nConnectorConfig, "Connector Config"),
        TV_FIELD(P, dGeneratorLevelV, "Generator Level_V"),
        TV_FIELD(P, dGeneratorLevelFs, "Generator Level_FS"),
        TV_FIELD(P, dGeneratorFrequency, "Generator Frequency"),
        TV_BOOL_FIELD(P, bGeneratorActive, "Generator Active"),
        TV_BOOL_FIELD(P, bLeaveGenerator, "Leave Generator"),
        TV_FIELD(P, dAnalyzerFrequency, "Analyzer Frequency"),
        TV_FIELD(P, nDelayCompensation, "Delay Compensation"),
        kitbase::MakeBoolField<uint8_t>("SelTests ACPeak", offsetof(P, abSelected[kAcPeak])),
        kitbase::MakeBoolField<uint8_t>("SelTests ACRms", offsetof(P, abSelected[kAcRms])),
        kitbase::MakeBoolField<uint8_t>("SelTests DC", offsetof(P, abSelected[kDc])),
        kitbase::MakeBoolField<uint8_t>("SelTests THDN", offsetof(P, abSelected[kThdN])),
        kitbase::MakeBoolField<uint8_t>("SelTests SINAD", offsetof(P, abSelected[kSinad])),
        kitbase::MakeBoolField<uint8_t>("SelTests FreqCounter", offsetof(P, abSelected[kFrequencyCount])),
        TV_FIELD(P, dwPathCoupling, "Path Coupling Mode"),
        TV_FIELD(P, nFixedFilter, "Fixed Filter Mode"),
        TV_FIELD(P, nWeighting, "Weighting Mode"),
        TV_BOOL_FIELD(P, bVariableFilter, "Variable Filter Active"),
        TV_FIELD(P, dFilterCenter, "Filter Center Frequency"),
        TV_FIELD(P, dFilterBandwidth, "Filter Bandwidth"),
        kitbase::MakeField<double>("ACPeak LL_V", offsetof(P, adLimitsV[0])),
        kitbase::MakeField<double>("ACPeak UL_V", offsetof(P, adLimitsV[1])),
        kitbase::MakeField<double>("ACRms LL_V", offsetof(P, adLimitsV[2])),
        kitbase::MakeField<double>("ACRms UL_V", offsetof(P, adLimitsV[3])),
        kitbase::MakeField<double>("DC LL_V", offsetof(P, adLimitsV[4])),
        kitbase::MakeField<double>("DC UL_V", offsetof(P, adLimitsV[5])),
        kitbase::MakeField<double>("ACPeak LL_FS", offsetof(P, adLimitsFs[0])),
        kitbase::MakeField<double>("ACPeak UL_FS", offsetof(P, adLimitsFs[1])),
        kitbase::MakeField<double>("ACRms LL_FS", offsetof(P, adLimitsFs[2])),
        kitbase::MakeField<double>("ACRms UL_FS", offsetof(P, adLimitsFs[3])),
        kitbase::MakeField<double>("DC LL_FS", offsetof(P, adLimitsFs[4])),
        kitbase::MakeField<double>("DC UL_FS", offsetof(P, adLimitsFs[5])),
        kitbase::MakeField<double>("ACPeak LL", offsetof(P, adActiveLimits[0])),
        kitbase::MakeField<double>("ACPeak UL", offsetof(P, adActiveLimits[1])),
        kitbase::MakeField<double>("ACRms LL", offsetof(P, adActiveLimits[2])),
        kitbase::MakeField<double>("ACRms UL", offsetof(P, adActiveLimits[3])),
        kitbase::MakeField<double>("DC LL", offsetof(P, adActiveLimits[4])),
        kitbase::MakeField<double>("DC UL", offsetof(P, adActiveLimits[5])),
        TV_FIELD(P, dFrequencyCountLow, "Frequency Count LL"),
        TV_FIELD(P, dFrequencyCountHigh, "Frequency Count UL"),
        TV_FIELD(P, dDistortionHigh, "Distortion UL"),
        TV_FIELD(P, dSinadLow, "SINAD LL"),
        TV_FIELD(P, szDescription, "Description"),
    };
    using M = SoundCheckMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_SOUNDCHECK_RESULT(kAcPeak, "AC Volt Peak"),
        TV_SOUNDCHECK_RESULT(kAcRms, "AC Volt RMS"),
        TV_SOUNDCHECK_RESULT(kDc, "DC Volt"),
        TV_SOUNDCHECK_RESULT(kThdN, "Distortion"),
        TV_SOUNDCHECK_RESULT(kSinad, "SINAD"),
        TV_SOUNDCHECK_RESULT(kFrequencyCount, "Frequency Count"),
    };
};

#undef TV_SOUNDCHECK_RESULT

// What the connector configuration decides: the generator level in full
// scale for earphone/speaker and audio link tests (else in volts); the
// analyser's voltages in full scale for microphone and audio link tests
// (else in volts); the frequency count only for the two analog outputs.
constexpr bool GeneratorInFullScale(int32_t connector) {
    return connector == kConnectorEarphone || connector == kConnectorAudioLink;
}
constexpr bool VoltagesInFullScale(int32_t connector) {
    return connector == kConnectorMicrophone || connector == kConnectorAudioLink;
}
constexpr bool CountsFrequency(int32_t connector) {
    return connector == kConnectorOther || connector == kConnectorEarphone;
}
// The second audio channel for "Audio Channel" 1, the first for any other value.
constexpr bool SecondChannel(const SoundCheckParam& p) { return p.nAudioChannel == 1; }
