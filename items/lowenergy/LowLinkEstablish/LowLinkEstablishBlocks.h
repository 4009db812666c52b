// The blocks of the low-energy connection setup. Both are stored raw in
// sequence and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

struct LowLinkEstablishParam {
    double dInputAttenuation;      // dB
    double dOutputAttenuation;     // dB
    uint8_t bAutoRanging;          // the tester sets its maximum level itself
    uint8_t reserved1[3];
    // Run state, not stored under a key: this entry's connection check in
    // the run, ms from its start to its end (0: none ended; a block written
    // before it was kept holds 0 here).
    uint32_t dwCheckDurationMs;
    double dMaxLevel;              // dBm, without AutoRanging
    uint8_t bTcName;               // the display name as a header entry of the report
    uint8_t bConnectionCheck;      // the DUT transmits on channel 0 until the tester is ready
    uint8_t reserved2[6];
};
static_assert(sizeof(LowLinkEstablishParam) == 40);
static_assert(offsetof(LowLinkEstablishParam, dOutputAttenuation) == 8);
static_assert(offsetof(LowLinkEstablishParam, bAutoRanging) == 16);
static_assert(offsetof(LowLinkEstablishParam, dwCheckDurationMs) == 20);
static_assert(offsetof(LowLinkEstablishParam, dMaxLevel) == 24);
static_assert(offsetof(LowLinkEstablishParam, bTcName) == 32);
static_assert(offsetof(LowLinkEstablishParam, bConnectionCheck) == 33);

struct LowLinkEstablishMeas {
    uint8_t bSetupExecuted;        // 1 once the setup was judged
    uint8_t bSetupPassed;
};
static_assert(sizeof(LowLinkEstablishMeas) == 2);
static_assert(offsetof(LowLinkEstablishMeas, bSetupPassed) == 1);

struct LowLinkEstablishLayout {
    using Param = LowLinkEstablishParam;
    using Meas = LowLinkEstablishMeas;
    using P = LowLinkEstablishParam;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_FIELD(P, dInputAttenuation, "InpuAttenuation"),
        TV_FIELD(P, dOutputAttenuation, "OutputAttenuation"),
        TV_BOOL_FIELD(P, bAutoRanging, "AutoRanging"),
        TV_FIELD(P, dMaxLevel, "MaxLev"),
        TV_BOOL_FIELD(P, bConnectionCheck, "Connection Check"),
        TV_BOOL_FIELD(P, bTcName, "TC Name"),
    };
    using M = LowLinkEstablishMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_FIELD(M, bSetupExecuted, "Setup Executed"),
        TV_BOOL_FIELD(M, bSetupPassed, "Setup Passed"),
    };
};
