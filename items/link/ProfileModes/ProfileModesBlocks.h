// The blocks of the sub mode item. Both are stored raw in sequence and
// report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

namespace profilemodes {

// The sub modes by "SubMode": the list entries of the configuration
// dialog, in this order.
enum SubMode : int32_t {
    SUBMODE_HANDSFREE = 0,
    SUBMODE_HEADSET = 1,
    SUBMODE_HANDSFREE_GATEWAY = 2,
    SUBMODE_HEADSET_GATEWAY = 3,
    SUBMODE_A2DP_SINK = 4,
    SUBMODE_AUDIO = 5,
    SUBMODE_TEST = 6,
    SUBMODE_SNIFF = 7,
    SUBMODE_PARK = 8,
    SUBMODE_HOLD = 9,
    SUBMODE_EXIT_PREVIOUS = 10,   // only leaves the sub mode the call is in
};
constexpr int kSubModes = 11;

// Entries of the pages' index fields.
constexpr int kConnectorConfigurations = 6;   // ...ACC
constexpr int kBitStreams = 5;                // ...Bit
constexpr int kBitStreamEcho = 2;             // the one that sends the echo delay
constexpr int kPacketTypes = 3;               // ...Pak: HV1, HV2, HV3
constexpr int kChannelModes = 4;              // A2ChM
constexpr int kBlockLengths = 4;              // A2BlL: 16, 12, 8, 4 blocks
constexpr int kSubBandCounts = 2;             // A2SuB: 8, 4
constexpr int kAllocationMethods = 2;         // A2AlM
constexpr int kAirCodings = 3;                // AuAir

// The width of the command word that leaves a sub mode (four letters and
// the terminator, rounded up).
constexpr size_t kExitCommandWidth = 6;

}  // namespace profilemodes

struct ProfileModesParam {
    int32_t nSubMode;                    // SubMode, 0 to 10
    uint32_t dwProfEndDelay;             // ms to wait after the previous sub mode was left
    char szDescription[40];
    // Run state, never stored under a key (offsets 48 to 59):
    char szExitCommand[profilemodes::kExitCommandWidth];   // leaves the sub mode found at the start
    uint8_t bExitPending;                // that sub mode has to be left
    uint8_t reserved1;
    uint32_t dwCommandTick;              // tick count (ms) of the item's last sub-mode command
    uint32_t dwSVT;                      // the tester's supervision timeout in slots (sniff, park, hold);
                                         // kSupervisionNotRead until read in the run
    // Handsfree page (sub modes 0 and 2).
    int32_t nHaACC;                      // audio connector configuration, 0 to 5
    int32_t nHaBit;                      // bit stream, 0 to 4
    uint32_t dwHaEch;                    // echo delay, ms, 0 to 2000
    int32_t nHaPak;                      // packet type, 0 to 2
    int32_t nHaCal;                      // call active at start-up
    // Headset page (sub modes 1 and 3).
    int32_t nHeACC;
    int32_t nHeBit;
    uint32_t dwHeEch;
    int32_t nHePak;
    int32_t nHeCal;
    // A2DP page (sub mode 4).
    int32_t nA2ACC;
    int32_t nA2ChM;                      // channel mode: Joint Stereo, Stereo, Dual, Mono
    int32_t nA2BlL;                      // block length: 16, 12, 8, 4
    int32_t nA2SuB;                      // sub bands: 8, 4
    int32_t nA2AlM;                      // allocation method: Loudness, SNR
    uint32_t dwA2MiB;                    // minimum bitpool
    uint32_t dwA2MaB;                    // maximum bitpool
    // Audio page (sub mode 5).
    int32_t nAuACC;
    int32_t nAuAir;                      // air coding: CVSD, u-law, A-law
    int32_t nAuBit;
    uint32_t dwAuEch;
    int32_t nAuPak;
    // Sniff, park and hold pages (sub modes 7, 8, 9), in slots.
    uint32_t dwSniffInterval;            // even
    uint32_t dwSniffAttempt;
    uint32_t dwSniffTimeout;
    uint32_t dwBeakon;                   // park beacon interval
    uint32_t dwHoldSlots;
};
static_assert(sizeof(ProfileModesParam) == 172);
static_assert(offsetof(ProfileModesParam, dwProfEndDelay) == 4);
static_assert(offsetof(ProfileModesParam, szDescription) == 8);
static_assert(offsetof(ProfileModesParam, szExitCommand) == 48);
static_assert(offsetof(ProfileModesParam, bExitPending) == 54);
static_assert(offsetof(ProfileModesParam, reserved1) == 55);
static_assert(offsetof(ProfileModesParam, dwCommandTick) == 56);
static_assert(offsetof(ProfileModesParam, dwSVT) == 60);
static_assert(offsetof(ProfileModesParam, nHaACC) == 64);
static_assert(offsetof(ProfileModesParam, nHaBit) == 68);
static_assert(offsetof(ProfileModesParam, dwHaEch) == 72);
static_assert(offsetof(ProfileModesParam, nHaPak) == 76);
static_assert(offsetof(ProfileModesParam, nHaCal) == 80);
static_assert(offsetof(ProfileModesParam, nHeACC) == 84);
static_assert(offsetof(ProfileModesParam, nHeBit) == 88);
static_assert(offsetof(ProfileModesParam, dwHeEch) == 92);
static_assert(offsetof(ProfileModesParam, nHePak) == 96);
static_assert(offsetof(ProfileModesParam, nHeCal) == 100);
static_assert(offsetof(ProfileModesParam, nA2ACC) == 104);
static_assert(offsetof(ProfileModesParam, nA2ChM) == 108);
static_assert(offsetof(ProfileModesParam, nA2BlL) == 112);
static_assert(offsetof(ProfileModesParam, nA2SuB) == 116);
static_assert(offsetof(ProfileModesParam, nA2AlM) == 120);
static_assert(offsetof(ProfileModesParam, dwA2MiB) == 124);
static_assert(offsetof(ProfileModesParam, dwA2MaB) == 128);
static_assert(offsetof(ProfileModesParam, nAuACC) == 132);
static_assert(offsetof(ProfileModesParam, nAuAir) == 136);
static_assert(offsetof(ProfileModesParam, nAuBit) == 140);
static_assert(offsetof(ProfileModesParam, dwAuEch) == 144);
static_assert(offsetof(ProfileModesParam, nAuPak) == 148);
static_assert(offsetof(ProfileModesParam, dwSniffInterval) == 152);
static_assert(offsetof(ProfileModesParam, dwSniffAttempt) == 156);
static_assert(offsetof(ProfileModesParam, dwSniffTimeout) == 160);
static_assert(offsetof(ProfileModesParam, dwBeakon) == 164);
static_assert(offsetof(ProfileModesParam, dwHoldSlots) == 168);

struct ProfileModesMeas {
    uint8_t bPassed;      // verdict of the sub mode
    uint8_t bExecuted;    // 0 not performed, 1 performed
};
static_assert(sizeof(ProfileModesMeas) == 2);
static_assert(offsetof(ProfileModesMeas, bExecuted) == 1);

struct ProfileModesLayout {
    using Param = ProfileModesParam;
    using Meas = ProfileModesMeas;
    using P = ProfileModesParam;
    // The Description comes first, then the keyed fields in block order.
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, nSubMode, "SubMode"),
        TV_FIELD(P, dwProfEndDelay, "ProfEndDelay"),
        TV_FIELD(P, dwSVT, "SVT"),
        TV_FIELD(P, nHaACC, "HaACC"),
        TV_FIELD(P, nHaBit, "HaBit"),
        TV_FIELD(P, dwHaEch, "HaEch"),
        TV_FIELD(P, nHaPak, "HaPak"),
        TV_FIELD(P, nHaCal, "HaCal"),
        TV_FIELD(P, nHeACC, "HeACC"),
        TV_FIELD(P, nHeBit, "HeBit"),
        TV_FIELD(P, dwHeEch, "HeEch"),
        TV_FIELD(P, nHePak, "HePak"),
        TV_FIELD(P, nHeCal, "HeCal"),
        TV_FIELD(P, nA2ACC, "A2ACC"),
        TV_FIELD(P, nA2ChM, "A2ChM"),
        TV_FIELD(P, nA2BlL, "A2BlL"),
        TV_FIELD(P, nA2SuB, "A2SuB"),
        TV_FIELD(P, nA2AlM, "A2AlM"),
        TV_FIELD(P, dwA2MiB, "A2MiB"),
        TV_FIELD(P, dwA2MaB, "A2MaB"),
        TV_FIELD(P, nAuACC, "AuACC"),
        TV_FIELD(P, nAuAir, "AuAir"),
        TV_FIELD(P, nAuBit, "AuBit"),
        TV_FIELD(P, dwAuEch, "AuEch"),
        TV_FIELD(P, nAuPak, "AuPak"),
        TV_FIELD(P, dwSniffInterval, "SniffInterval"),
        TV_FIELD(P, dwSniffAttempt, "SniffAttempt"),
        TV_FIELD(P, dwSniffTimeout, "SniffTimeout"),
        TV_FIELD(P, dwBeakon, "Beakon"),
        TV_FIELD(P, dwHoldSlots, "HoldSlots"),
    };
    using M = ProfileModesMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_BOOL_FIELD(M, bPassed, "Submode Passed"),
        TV_BOOL_FIELD(M, bExecuted, "Submode Executed"),
    };
};
