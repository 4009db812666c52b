// The blocks of the initial carrier tolerance item. Both are stored raw in
// sequence and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

constexpr int kToleranceChannels = 3;

struct InitialCarrierTolParam {
    int32_t nFilter;                                  // carried and stored only
    int32_t nHoppingScheme;                           // 0 Europe/USA (simultaneous), 1 RX/TX single frequency
    int32_t nScenario;                                // DUT test mode: 0 TX test, 1 loopback
    uint32_t dwBursts;                                // bursts per measurement
    char szDescription[40];
    double dLimitLow;                                 // kHz
    double dLimitUpp;
    uint32_t adwRxFrequency[kToleranceChannels];      // the DUT's receive channels, loopback only
    uint32_t adwTxFrequency[kToleranceChannels];      // the DUT's transmit channels measured
    double dTxLevel;                                  // the tester's transmit level, dBm
    int32_t nPacketType;                              // 0 DH1, 1 DH3, 2 DH5
    int32_t nDeviationAlgorithm;                      // carried and stored only
    uint8_t bHopping;                                 // run state: 1 simultaneous measurement
    uint8_t reserved[7];
};
static_assert(sizeof(InitialCarrierTolParam) == 120);
static_assert(offsetof(InitialCarrierTolParam, dwBursts) == 12);
static_assert(offsetof(InitialCarrierTolParam, szDescription) == 16);
static_assert(offsetof(InitialCarrierTolParam, dLimitLow) == 56);
static_assert(offsetof(InitialCarrierTolParam, dLimitUpp) == 64);
static_assert(offsetof(InitialCarrierTolParam, adwRxFrequency) == 72);
static_assert(offsetof(InitialCarrierTolParam, adwTxFrequency) == 84);
static_assert(offsetof(InitialCarrierTolParam, dTxLevel) == 96);
static_assert(offsetof(InitialCarrierTolParam, nPacketType) == 104);
static_assert(offsetof(InitialCarrierTolParam, nDeviationAlgorithm) == 108);
static_assert(offsetof(InitialCarrierTolParam, bHopping) == 112);

// One channel's result; the verdict comes before the execution state here.
struct ToleranceRecord {
    double dValue;       // kHz
    uint8_t bPassed;
    uint8_t bExecuted;   // 0 not performed, 1 measured, 0xFF "NAN"
    uint8_t reserved[6];
};
static_assert(sizeof(ToleranceRecord) == 16);
static_assert(offsetof(ToleranceRecord, bPassed) == 8);
static_assert(offsetof(ToleranceRecord, bExecuted) == 9);

struct InitialCarrierTolMeas {
    ToleranceRecord aChannel[kToleranceChannels];
};
static_assert(sizeof(InitialCarrierTolMeas) == 48);

#define TV_TOLERANCE_RECORD(c, key)                                                                          \
    ::kitbase::MakeField<double>(key, offsetof(InitialCarrierTolMeas, aChannel[c].dValue)),                  \
        ::kitbase::MakeBoolField<uint8_t>(key " Passed", offsetof(InitialCarrierTolMeas, aChannel[c].bPassed)), \
        ::kitbase::MakeField<uint8_t>(key " Executed", offsetof(InitialCarrierTolMeas, aChannel[c].bExecuted))

struct InitialCarrierTolLayout {
    using Param = InitialCarrierTolParam;
    using Meas = InitialCarrierTolMeas;
    using P = InitialCarrierTolParam;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_FIELD(P, nFilter, "Filter"),
        TV_FIELD(P, nHoppingScheme, "Hopping Scheme"),
        TV_FIELD(P, nScenario, "Scenario"),
        TV_FIELD(P, dwBursts, "Bursts"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dLimitLow, "Limit low"),
        TV_FIELD(P, dLimitUpp, "Limit upp"),
        kitbase::MakeField<uint32_t>("RX Frequency 1", offsetof(P, adwRxFrequency[0])),
        kitbase::MakeField<uint32_t>("RX Frequency 2", offsetof(P, adwRxFrequency[1])),
        kitbase::MakeField<uint32_t>("RX Frequency 3", offsetof(P, adwRxFrequency[2])),
        kitbase::MakeField<uint32_t>("TX Frequency 1", offsetof(P, adwTxFrequency[0])),
        kitbase::MakeField<uint32_t>("TX Frequency 2", offsetof(P, adwTxFrequency[1])),
        kitbase::MakeField<uint32_t>("TX Frequency 3", offsetof(P, adwTxFrequency[2])),
        TV_FIELD(P, dTxLevel, "TX Level"),
        TV_FIELD(P, nPacketType, "Packet Type"),
        TV_FIELD(P, nDeviationAlgorithm, "Deviation Algorithmus"),
    };
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_TOLERANCE_RECORD(0, "Max Frequency Tolerance Channel 1"),
        TV_TOLERANCE_RECORD(1, "Max Frequency Tolerance Channel 2"),
        TV_TOLERANCE_RECORD(2, "Max Frequency Tolerance Channel 3"),
    };
};

#undef TV_TOLERANCE_RECORD
