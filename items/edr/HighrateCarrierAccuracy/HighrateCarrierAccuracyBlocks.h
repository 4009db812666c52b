// The blocks of the carrier frequency stability and modulation accuracy
// item. Both are stored raw in sequence and report files: sizes and offsets
// are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "items/edr/EdrCommon/EdrPackets.h"
#include "kitbase/BlockLayout.h"

// Up to three channels are measured; the second and third only with the
// single-frequency hopping scheme.
constexpr int kMeasuredChannels = 3;
// "Hopping Scheme" 1: one frequency, which allows the three channels.
constexpr int32_t kSingleFrequency = 1;

// The DEVM limits of one modulation (all fractions but the threshold).
struct DevmLimits {
    double d99Devm;        // DEVM below which the symbols of the 99 % count lie
    double dPeak;          // upper limit of the peak DEVM
    double dRms;           // upper limit of the RMS DEVM
    double d99Threshold;   // share of symbols in % that must lie below d99Devm
};
static_assert(sizeof(DevmLimits) == 32);

// Slot of each packet type's payload length in adwLength: the 2-DH5 length
// stands last, after the three 8DPSK lengths.
constexpr int kLengthSlot[edr::kPacketTypes] = {0, 1, 5, 2, 3, 4};

struct HighrateCarrierAccuracyParam {
    uint8_t abSelected[edr::kPacketTypes];    // by packet index
    uint8_t reserved1[2];
    int32_t nHoppingScheme;                   // 0 Europe/USA, 1 RX/TX on a single frequency
    int32_t nScenario;                        // DUT test mode: 0 TX test, 1 loopback
    uint32_t dwBursts;                        // bursts per measurement
    char szDescription[40];
    uint8_t reserved2[4];
    double dOmegaILow, dOmegaIHigh;           // kHz
    double dOmegaIOLow, dOmegaIOHigh;         // omega i + omega o, kHz
    double dOmegaOLow, dOmegaOHigh;           // kHz
    DevmLimits dqpsk;                         // Pi/4-DQPSK packets
    uint32_t adwRxFrequency[kMeasuredChannels];   // loopback with the single frequency only
    uint32_t adwTxFrequency[kMeasuredChannels];
    double dTxLevel;                          // the tester's transmit level, dBm
    DevmLimits eightDpsk;                     // 8DPSK packets
    uint32_t adwLength[edr::kPacketTypes];    // payload lengths in bytes, by kLengthSlot
};
static_assert(sizeof(HighrateCarrierAccuracyParam) == 232);
static_assert(offsetof(HighrateCarrierAccuracyParam, nHoppingScheme) == 8);
static_assert(offsetof(HighrateCarrierAccuracyParam, nScenario) == 12);
static_assert(offsetof(HighrateCarrierAccuracyParam, dwBursts) == 16);
static_assert(offsetof(HighrateCarrierAccuracyParam, szDescription) == 20);
static_assert(offsetof(HighrateCarrierAccuracyParam, dOmegaILow) == 64);
static_assert(offsetof(HighrateCarrierAccuracyParam, dOmegaIOLow) == 80);
static_assert(offsetof(HighrateCarrierAccuracyParam, dOmegaOLow) == 96);
static_assert(offsetof(HighrateCarrierAccuracyParam, dqpsk) == 112);
static_assert(offsetof(HighrateCarrierAccuracyParam, adwRxFrequency) == 144);
static_assert(offsetof(HighrateCarrierAccuracyParam, adwTxFrequency) == 156);
static_assert(offsetof(HighrateCarrierAccuracyParam, dTxLevel) == 168);
static_assert(offsetof(HighrateCarrierAccuracyParam, eightDpsk) == 176);
static_assert(offsetof(HighrateCarrierAccuracyParam, adwLength) == 208);
static_assert(offsetof(HighrateCarrierAccuracyParam, adwLength[kLengthSlot[2]]) == 228);

// One measured quantity at every measured channel and packet type.
struct CarrierAccuracyGroup {
    double adValue[kMeasuredChannels][edr::kPacketTypes];
    uint8_t abExecuted[kMeasuredChannels][edr::kPacketTypes];   // 0 not measured, 1 measured, 0xFF "NAN"
    uint8_t abPassed[kMeasuredChannels][edr::kPacketTypes];
    uint8_t reserved[4];
};
static_assert(sizeof(CarrierAccuracyGroup) == 184);
static_assert(offsetof(CarrierAccuracyGroup, abExecuted) == 144);
static_assert(offsetof(CarrierAccuracyGroup, abPassed) == 162);

enum CarrierAccuracyResult { kOmegaI, kOmegaO, kOmegaIO, kDevmPeak, kDevmRms, kDevm99, kResults };

struct HighrateCarrierAccuracyMeas {
    CarrierAccuracyGroup aGroup[kResults];   // by CarrierAccuracyResult
};
static_assert(sizeof(HighrateCarrierAccuracyMeas) == 1104);
static_assert(offsetof(HighrateCarrierAccuracyMeas, aGroup[kDevmPeak]) == 552);
static_assert(offsetof(HighrateCarrierAccuracyMeas, aGroup[kDevm99]) == 920);

// A result group at one measured channel: the six values, then the
// execution states under " Passed" and the verdicts under " Executed", as
// stored reports hold them.
#define TV_CFS_CHANNEL_FIELDS(group, name, n)                                                                  \
    kitbase::MakeField<double[edr::kPacketTypes]>(name " versus Packet Type Tx Frequency " #n,                 \
                                                  offsetof(M, aGroup[group].adValue[n - 1])),                  \
        kitbase::MakeField<uint8_t[edr::kPacketTypes]>(name " versus Packet Type Tx Frequency " #n " Passed",  \
                                                       offsetof(M, aGroup[group].abExecuted[n - 1])),          \
        kitbase::MakeBoolField<uint8_t[edr::kPacketTypes]>(                                                    \
            name " versus Packet Type Tx Frequency " #n " Executed", offsetof(M, aGroup[group].abPassed[n - 1]))
#define TV_CFS_GROUP_FIELDS(group, name) \
    TV_CFS_CHANNEL_FIELDS(group, name, 1), TV_CFS_CHANNEL_FIELDS(group, name, 2), TV_CFS_CHANNEL_FIELDS(group, name, 3)

struct HighrateCarrierAccuracyLayout {
    using Param = HighrateCarrierAccuracyParam;
    using Meas = HighrateCarrierAccuracyMeas;
    using P = HighrateCarrierAccuracyParam;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_EDR_PACKET_FLAG_FIELDS(P, abSelected),
        TV_FIELD(P, nHoppingScheme, "Hopping Scheme"),
        TV_FIELD(P, nScenario, "Scenario"),
        TV_FIELD(P, dwBursts, "Bursts"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dOmegaILow, "CFS omega i Lower Limit"),
        TV_FIELD(P, dOmegaIHigh, "CFS omega i Upper Limit"),
        TV_FIELD(P, dOmegaIOLow, "CFS omega i + omega o Lower Limit"),
        TV_FIELD(P, dOmegaIOHigh, "CFS omega i + omega o Upper Limit"),
        TV_FIELD(P, dOmegaOLow, "CFS omega o Lower Limit"),
        TV_FIELD(P, dOmegaOHigh, "CFS omega o Upper Limit"),
        TV_FIELD(P, dqpsk.d99Devm, "Pi/4 DQPSK 99% DEVM Upper Limit"),
        TV_FIELD(P, dqpsk.dPeak, "Pi/4 DQPSK Peak DEVM Upper Limit"),
        TV_FIELD(P, dqpsk.dRms, "Pi/4 DQPSK RMS DEVM Upper Limit"),
        TV_FIELD(P, dqpsk.d99Threshold, "Pi/4 DQPSK 99% Threshold"),
        TV_EDR_CHANNEL_PAIR_FIELDS(P, adwRxFrequency, adwTxFrequency),
        TV_FIELD(P, dTxLevel, "TX Level"),
        TV_FIELD(P, eightDpsk.d99Devm, "8DPSK 99% DEVM Upper Limit"),
        TV_FIELD(P, eightDpsk.dPeak, "8DPSK Peak DEVM Upper Limit"),
        TV_FIELD(P, eightDpsk.dRms, "8DPSK RMS DEVM Upper Limit"),
        TV_FIELD(P, eightDpsk.d99Threshold, "8DPSK 99% Threshold"),
        // The lengths in packet order, whatever their place in the block.
        kitbase::MakeField<uint32_t>("Sequence Lenght Packet Type P2 DH1", offsetof(P, adwLength[kLengthSlot[0]])),
        kitbase::MakeField<uint32_t>("Sequence Lenght Packet Type P2 DH3", offsetof(P, adwLength[kLengthSlot[1]])),
        kitbase::MakeField<uint32_t>("Sequence Lenght Packet Type P2 DH5", offsetof(P, adwLength[kLengthSlot[2]])),
        kitbase::MakeField<uint32_t>("Sequence Lenght Packet Type P3 DH1", offsetof(P, adwLength[kLengthSlot[3]])),
        kitbase::MakeField<uint32_t>("Sequence Lenght Packet Type P3 DH3", offsetof(P, adwLength[kLengthSlot[4]])),
        kitbase::MakeField<uint32_t>("Sequence Lenght Packet Type P3 DH5", offsetof(P, adwLength[kLengthSlot[5]])),
    };
    using M = HighrateCarrierAccuracyMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_CFS_GROUP_FIELDS(kOmegaI, "Omega i"),
        TV_CFS_GROUP_FIELDS(kOmegaO, "Omega o"),
        TV_CFS_GROUP_FIELDS(kOmegaIO, "Omega i + omega o"),
        TV_CFS_GROUP_FIELDS(kDevmPeak, "DEVM Peak"),
        TV_CFS_GROUP_FIELDS(kDevmRms, "DEVM RMS"),
        TV_CFS_GROUP_FIELDS(kDevm99, "DEVM 99%"),
    };
};

#undef TV_CFS_GROUP_FIELDS
#undef TV_CFS_CHANNEL_FIELDS
