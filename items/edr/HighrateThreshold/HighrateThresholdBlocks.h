// The blocks of the EDR receiver sensitivity item. Both are stored raw in
// sequence and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "items/br/DirtyTransmitter/DirtyTransmitterBlocks.h"
#include "items/edr/EdrCommon/EdrPackets.h"
#include "kitbase/BlockLayout.h"

namespace highratethreshold {

// Up to three channel pairs are measured; the second and third only with
// the single-frequency hopping scheme.
constexpr int kPairs = 3;
// "Hopping Scheme" 2: RX/TX on a single frequency, which allows the pairs.
constexpr int32_t kSingleFrequency = 2;

// "Measurement Mode".
enum MeasurementMode : int32_t { kSensitivity = 0, kFloorPerformance = 1, kMaximumInput = 2, kModes = 3 };

// The bits one packet of a type carries (its whole payload), or 0 for an
// index outside the list.
constexpr uint32_t BitsPerPacket(int32_t packet) {
    return packet >= 0 && packet < edr::kPacketTypes ? edr::kPacket[packet].maxPayload * 8u : 0u;
}

}  // namespace highratethreshold

struct HighrateThresholdParam {
    uint8_t bBerSelected;
    uint8_t bLoopbackDelay;
    uint8_t bPerSelected;
    uint8_t bWhitening;
    int32_t nDirtyTransmitter;          // dirtytx::Mode
    int32_t nHoppingScheme;             // 0 Europe/USA, 1 France, 2 RX/TX on a single frequency
    int32_t nPacketType;                // edr::kPacket index
    int32_t nPatternType;               // 0 static PRBS, 1 dynamic PRBS
    uint8_t reserved1[4];
    // The limits in % as the dialog shows them; never judged.
    double dFloorLimit;
    double dFloorEarlyLimit;
    double dMaxInputLimit;
    double dSensitivityLimit;
    double dSensitivityEarlyLimit;
    double dCurrentLimit;               // run state: the limit of the judgement in progress, a fraction
    char szDescription[40];
    uint32_t dwPackets;                 // packets of a pair's whole measurement
    uint32_t dwEarlyExitPackets;
    uint32_t dwActualPackets;           // run state: packets of the next full pass
    uint32_t adwRxFrequency[highratethreshold::kPairs];
    uint32_t adwTxFrequency[highratethreshold::kPairs];
    uint8_t reserved2[4];
    double dTxLevel;                    // the tester's transmit level, dBm
    int32_t nMeasurementMode;           // highratethreshold::MeasurementMode
    uint8_t reserved3[4];
    double dEarlyExitTarget;            // bits the early-exit pass aims at
    double dTotalTarget;                // bits the whole measurement aims at
    uint8_t abEarlyExit[highratethreshold::kPairs];   // run state: 1 while the pair's early exit is final
    uint8_t reserved4;
    int32_t nLoopCount;                 // run state: full passes still to come after the current one
    uint32_t dwNumberOfBits;
    uint32_t dwEarlyExitBits;
    dirtytx::EdrGroup edr;
    uint8_t reserved5[8];
    // The limits in units of 10^-6: these are judged and reported.
    double dFloorLimit2;
    double dFloorEarlyLimit2;
    double dMaxInputLimit2;
    double dSensitivityLimit2;
    double dSensitivityEarlyLimit2;
    uint8_t reserved6[8];
};
static_assert(sizeof(HighrateThresholdParam) == 352);
static_assert(offsetof(HighrateThresholdParam, bLoopbackDelay) == 1);
static_assert(offsetof(HighrateThresholdParam, bPerSelected) == 2);
static_assert(offsetof(HighrateThresholdParam, bWhitening) == 3);
static_assert(offsetof(HighrateThresholdParam, nDirtyTransmitter) == 4);
static_assert(offsetof(HighrateThresholdParam, nHoppingScheme) == 8);
static_assert(offsetof(HighrateThresholdParam, nPacketType) == 12);
static_assert(offsetof(HighrateThresholdParam, nPatternType) == 16);
static_assert(offsetof(HighrateThresholdParam, dFloorLimit) == 24);
static_assert(offsetof(HighrateThresholdParam, dFloorEarlyLimit) == 32);
static_assert(offsetof(HighrateThresholdParam, dMaxInputLimit) == 40);
static_assert(offsetof(HighrateThresholdParam, dSensitivityLimit) == 48);
static_assert(offsetof(HighrateThresholdParam, dSensitivityEarlyLimit) == 56);
static_assert(offsetof(HighrateThresholdParam, dCurrentLimit) == 64);
static_assert(offsetof(HighrateThresholdParam, szDescription) == 72);
static_assert(offsetof(HighrateThresholdParam, dwPackets) == 112);
static_assert(offsetof(HighrateThresholdParam, dwEarlyExitPackets) == 116);
static_assert(offsetof(HighrateThresholdParam, dwActualPackets) == 120);
static_assert(offsetof(HighrateThresholdParam, adwRxFrequency) == 124);
static_assert(offsetof(HighrateThresholdParam, adwTxFrequency) == 136);
static_assert(offsetof(HighrateThresholdParam, dTxLevel) == 152);
static_assert(offsetof(HighrateThresholdParam, nMeasurementMode) == 160);
static_assert(offsetof(HighrateThresholdParam, dEarlyExitTarget) == 168);
static_assert(offsetof(HighrateThresholdParam, dTotalTarget) == 176);
static_assert(offsetof(HighrateThresholdParam, abEarlyExit) == 184);
static_assert(offsetof(HighrateThresholdParam, nLoopCount) == 188);
static_assert(offsetof(HighrateThresholdParam, dwNumberOfBits) == 192);
static_assert(offsetof(HighrateThresholdParam, dwEarlyExitBits) == 196);
static_assert(offsetof(HighrateThresholdParam, edr) == 200);
static_assert(offsetof(HighrateThresholdParam, edr.dSingleFrequencyOffset) == 208);
static_assert(offsetof(HighrateThresholdParam, edr.dSingleSymbolError) == 216);
static_assert(offsetof(HighrateThresholdParam, edr.nTableDrift) == 224);
static_assert(offsetof(HighrateThresholdParam, edr.adTableFrequencyOffset) == 232);
static_assert(offsetof(HighrateThresholdParam, edr.adTableSymbolError) == 264);
static_assert(offsetof(HighrateThresholdParam, dFloorLimit2) == 304);
static_assert(offsetof(HighrateThresholdParam, dFloorEarlyLimit2) == 312);
static_assert(offsetof(HighrateThresholdParam, dMaxInputLimit2) == 320);
static_assert(offsetof(HighrateThresholdParam, dSensitivityLimit2) == 328);
static_assert(offsetof(HighrateThresholdParam, dSensitivityEarlyLimit2) == 336);

// Index j belongs to channel pair j + 1.
struct HighrateThresholdMeas {
    double adBer[highratethreshold::kPairs];            // fraction: bit errors per bit
    uint8_t abBerPassed[highratethreshold::kPairs];
    uint8_t abBerExecuted[highratethreshold::kPairs];   // 0 not measured, 1 measured, 0xFF "NAN"
    uint8_t reserved1[2];
    double dBitErrors;                                  // accumulated bit errors of the pair in progress
    double dPacketErrors;                               // accumulated packet errors of the pair in progress
    double adPer[highratethreshold::kPairs];            // %
    uint8_t abPerPassed[highratethreshold::kPairs];
    uint8_t abPerExecuted[highratethreshold::kPairs];
    uint8_t reserved2[2];
};
static_assert(sizeof(HighrateThresholdMeas) == 80);
static_assert(offsetof(HighrateThresholdMeas, abBerPassed) == 24);
static_assert(offsetof(HighrateThresholdMeas, abBerExecuted) == 27);
static_assert(offsetof(HighrateThresholdMeas, dBitErrors) == 32);
static_assert(offsetof(HighrateThresholdMeas, dPacketErrors) == 40);
static_assert(offsetof(HighrateThresholdMeas, adPer) == 48);
static_assert(offsetof(HighrateThresholdMeas, abPerPassed) == 72);
static_assert(offsetof(HighrateThresholdMeas, abPerExecuted) == 75);

struct HighrateThresholdLayout {
    using Param = HighrateThresholdParam;
    using Meas = HighrateThresholdMeas;
    using P = HighrateThresholdParam;
    static constexpr size_t kEdr = offsetof(P, edr);
    // Block order, but for "Dirty Transmitter", which stored files hold
    // after "Packet Type".
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_BOOL_FIELD(P, bBerSelected, "BER Selected"),
        TV_BOOL_FIELD(P, bLoopbackDelay, "Loopback Delay Ebnable"),
        TV_BOOL_FIELD(P, bPerSelected, "PER Selected"),
        TV_BOOL_FIELD(P, bWhitening, "Whitening Enabled"),
        TV_FIELD(P, nHoppingScheme, "Hopping Scheme"),
        TV_FIELD(P, nPacketType, "Packet Type"),
        TV_FIELD(P, nDirtyTransmitter, "Dirty Transmitter"),
        TV_FIELD(P, nPatternType, "Pattern Type"),
        TV_FIELD(P, dFloorLimit, "BER Floor Performance Upper Limit"),
        TV_FIELD(P, dFloorEarlyLimit, "BER Floor Performance Early Exit Upper Limit"),
        TV_FIELD(P, dMaxInputLimit, "BER Maximum Input Level Upper Limit"),
        TV_FIELD(P, dSensitivityLimit, "BER Sensitivity Upper Limit"),
        TV_FIELD(P, dSensitivityEarlyLimit, "BER Sensitivity Early Exit Upper Limit"),
        TV_FIELD(P, dCurrentLimit, "Currently Used BER Limit"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dwPackets, "Packets"),
        TV_FIELD(P, dwEarlyExitPackets, "Number of Packets for Early Exit"),
        TV_FIELD(P, dwActualPackets, "Actual Number of Packets"),
        TV_EDR_CHANNEL_PAIR_FIELDS(P, adwRxFrequency, adwTxFrequency),
        TV_FIELD(P, dTxLevel, "TX Level"),
        TV_FIELD(P, nMeasurementMode, "Measurement Mode"),
        TV_FIELD(P, dEarlyExitTarget, "Temporary Variable 1"),
        TV_FIELD(P, dTotalTarget, "Temporary Variable 2"),
        TV_BOOL_FIELD(P, abEarlyExit, "Early Exit Flags"),
        TV_FIELD(P, nLoopCount, "Loop Count"),
        TV_FIELD(P, dwNumberOfBits, "Number of Bits"),
        TV_FIELD(P, dwEarlyExitBits, "Number of Bits for Early Exit"),
        TV_DIRTYTX_EDR_FIELDS(kEdr, ""),
        TV_FIELD(P, dFloorLimit2, "BER Floor Performance Upper Limit 2"),
        TV_FIELD(P, dFloorEarlyLimit2, "BER Floor Performance Early Exit Upper Limit 2"),
        TV_FIELD(P, dMaxInputLimit2, "BER Maximum Input Level Upper Limit 2"),
        TV_FIELD(P, dSensitivityLimit2, "BER Sensitivity Upper Limit 2"),
        TV_FIELD(P, dSensitivityEarlyLimit2, "BER Sensitivity Early Exit Upper Limit 2"),
    };
    using M = HighrateThresholdMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_FIELD(M, adBer, "BER versus Frequency"),
        TV_BOOL_FIELD(M, abBerPassed, "BER versus Frequency Passed"),
        TV_FIELD(M, abBerExecuted, "BER versus Frequency Executed"),
        TV_FIELD(M, adPer, "PER versus Frequency"),
        TV_BOOL_FIELD(M, abPerPassed, "PER versus Frequency Passed"),
        TV_FIELD(M, abPerExecuted, "PER versus Frequency Executed"),
        TV_FIELD(M, dBitErrors, "Temporary BER Result"),
        TV_FIELD(M, dPacketErrors, "Temporary PER Result"),
    };
};
