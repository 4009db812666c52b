// The blocks of the differential phase encoding item. Both are stored raw in
// sequence and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "items/edr/EdrCommon/EdrPackets.h"
#include "kitbase/BlockLayout.h"

struct HighratePhaseCodingParam {
    uint8_t abSelected[edr::kPacketTypes];   // by packet index
    uint8_t bBerShown;                       // a BER line per measured packet type
    uint8_t bShareShown;                     // a line of the share of error-free packets
    int32_t nHoppingScheme;                  // 0 Europe/USA, 1 RX/TX on a single frequency
    uint32_t dwBursts;                       // bursts counted by one measurement
    char szDescription[40];
    uint32_t dwTxFrequency;                  // the DUT's TX test channel
    uint8_t reserved[4];
    double dTxLevel;                         // the tester's transmit level, dBm
    double dShareLimit;                      // lower limit in % of the packets without bit errors
};
static_assert(sizeof(HighratePhaseCodingParam) == 80);
static_assert(offsetof(HighratePhaseCodingParam, bBerShown) == 6);
static_assert(offsetof(HighratePhaseCodingParam, bShareShown) == 7);
static_assert(offsetof(HighratePhaseCodingParam, nHoppingScheme) == 8);
static_assert(offsetof(HighratePhaseCodingParam, dwBursts) == 12);
static_assert(offsetof(HighratePhaseCodingParam, szDescription) == 16);
static_assert(offsetof(HighratePhaseCodingParam, dwTxFrequency) == 56);
static_assert(offsetof(HighratePhaseCodingParam, dTxLevel) == 64);
static_assert(offsetof(HighratePhaseCodingParam, dShareLimit) == 72);

struct HighratePhaseCodingMeas {
    double adShare[edr::kPacketTypes];       // % of packets without bit errors
    uint8_t abExecuted[edr::kPacketTypes];   // 0 not measured, 1 measured, 0xFF "NAN"; also the BER's
    uint8_t abPassed[edr::kPacketTypes];
    uint8_t reserved[4];
    double adBer[edr::kPacketTypes];         // %, never judged
};
static_assert(sizeof(HighratePhaseCodingMeas) == 112);
static_assert(offsetof(HighratePhaseCodingMeas, abExecuted) == 48);
static_assert(offsetof(HighratePhaseCodingMeas, abPassed) == 54);
static_assert(offsetof(HighratePhaseCodingMeas, adBer) == 64);

struct HighratePhaseCodingLayout {
    using Param = HighratePhaseCodingParam;
    using Meas = HighratePhaseCodingMeas;
    using P = HighratePhaseCodingParam;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_EDR_PACKET_FLAG_FIELDS(P, abSelected),
        TV_BOOL_FIELD(P, bBerShown, "BER Selected"),
        TV_BOOL_FIELD(P, bShareShown, "Packets with 0 Bit Errors Selected"),
        TV_FIELD(P, nHoppingScheme, "Hopping Scheme"),
        TV_FIELD(P, dwBursts, "Bursts"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dwTxFrequency, "TX Frequency"),
        TV_FIELD(P, dTxLevel, "TX Level"),
        // A lower limit, under the key stored files know it by.
        TV_FIELD(P, dShareLimit, "Packet Error Upper Limit"),
    };
    using M = HighratePhaseCodingMeas;
    // The execution states stand under " Passed" and the verdicts under
    // " Executed", as stored reports hold them.
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_FIELD(M, adBer, "BER versus Packet Type"),
        TV_FIELD(M, adShare, "Packets with 0 Bit Errors versus Packet Type"),
        TV_FIELD(M, abExecuted, "Packets with 0 Bit Errors versus Packet Type Passed"),
        TV_BOOL_FIELD(M, abPassed, "Packets with 0 Bit Errors versus Packet Type Executed"),
    };
};
