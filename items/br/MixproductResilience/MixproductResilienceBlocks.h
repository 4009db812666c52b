// The blocks of the intermodulation test item. Both are stored raw in
// sequence and report files: sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

constexpr int kMixproductPairs = 3;

struct MixproductResilienceParam {
    uint8_t bEnableDevice2;              // the CW comes from the second auxiliary device
    uint8_t bLoopbackDelay;
    uint8_t bWhitening;
    uint8_t reserved1;
    int32_t nDistance;                   // n = index + 3
    int32_t nPacketType;                 // 0 DH1, 1 DH3, 2 DH5
    int32_t nPatternType;                // 0 static PRBS, 1 dynamic PRBS
    char szDeviceName1[10];              // the host's name of generator 1
    char szDeviceName2[10];              // the host's name of the second auxiliary device
    uint8_t reserved2[4];
    double dBerLimit;                    // %
    uint32_t dwBits;                     // shown only
    char szDescription[40];
    uint32_t dwPackets;
    double dPathloss1;                   // dB added to the modulated interferer's level
    double dPathloss2;                   // dB added to the CW level
    double dRefSensitivity;              // dBm; the wanted signal is 6 dB above it
    uint32_t adwRxFrequency[kMixproductPairs];   // channel
    uint32_t adwTxFrequency[kMixproductPairs];   // channel
    double dGeneratorLevel1;             // dBm of the modulated interferer
    double dGeneratorLevel2;             // dBm of the CW interferer
    uint8_t bExternalSync;
    uint8_t reserved3[7];
};
static_assert(sizeof(MixproductResilienceParam) == 168);
static_assert(offsetof(MixproductResilienceParam, bLoopbackDelay) == 1);
static_assert(offsetof(MixproductResilienceParam, bWhitening) == 2);
static_assert(offsetof(MixproductResilienceParam, nDistance) == 4);
static_assert(offsetof(MixproductResilienceParam, nPacketType) == 8);
static_assert(offsetof(MixproductResilienceParam, nPatternType) == 12);
static_assert(offsetof(MixproductResilienceParam, szDeviceName1) == 16);
static_assert(offsetof(MixproductResilienceParam, szDeviceName2) == 26);
static_assert(offsetof(MixproductResilienceParam, dBerLimit) == 40);
static_assert(offsetof(MixproductResilienceParam, dwBits) == 48);
static_assert(offsetof(MixproductResilienceParam, szDescription) == 52);
static_assert(offsetof(MixproductResilienceParam, dwPackets) == 92);
static_assert(offsetof(MixproductResilienceParam, dPathloss1) == 96);
static_assert(offsetof(MixproductResilienceParam, dPathloss2) == 104);
static_assert(offsetof(MixproductResilienceParam, dRefSensitivity) == 112);
static_assert(offsetof(MixproductResilienceParam, adwRxFrequency) == 120);
static_assert(offsetof(MixproductResilienceParam, adwTxFrequency) == 132);
static_assert(offsetof(MixproductResilienceParam, dGeneratorLevel1) == 144);
static_assert(offsetof(MixproductResilienceParam, dGeneratorLevel2) == 152);
static_assert(offsetof(MixproductResilienceParam, bExternalSync) == 160);

// One BER measurement with the interferers on one side of the RX channel.
struct MixproductBer {
    double dBer;                         // %
    uint8_t bPassed;
    uint8_t bExecuted;                   // 0 not measured, 1 measured, 0xFF "NAN"
    uint8_t reserved[6];
};
static_assert(sizeof(MixproductBer) == 16);
static_assert(offsetof(MixproductBer, bPassed) == 8);
static_assert(offsetof(MixproductBer, bExecuted) == 9);

// One channel pair: interferers below ("low") and above ("up") its RX channel.
struct MixproductPair {
    MixproductBer low;
    MixproductBer up;
};
static_assert(sizeof(MixproductPair) == 32);
static_assert(offsetof(MixproductPair, up) == 16);

struct MixproductResilienceMeas {
    MixproductPair aPair[kMixproductPairs];
};
static_assert(sizeof(MixproductResilienceMeas) == 96);
static_assert(offsetof(MixproductResilienceMeas, aPair[1]) == 32);
static_assert(offsetof(MixproductResilienceMeas, aPair[2]) == 64);

#define TV_MIXPRODUCT_SIDE_FIELDS(k, side)                                                                     \
    TV_FIELD(M, aPair[k - 1].side.dBer, "BER Channel " #k " " #side),                                         \
        TV_BOOL_FIELD(M, aPair[k - 1].side.bPassed, "BER Channel " #k " " #side " passed"),                   \
        TV_FIELD(M, aPair[k - 1].side.bExecuted, "BER Channel " #k " " #side " executed")
#define TV_MIXPRODUCT_PAIR_FIELDS(k) TV_MIXPRODUCT_SIDE_FIELDS(k, low), TV_MIXPRODUCT_SIDE_FIELDS(k, up)

struct MixproductResilienceLayout {
    using Param = MixproductResilienceParam;
    using Meas = MixproductResilienceMeas;
    using P = MixproductResilienceParam;
    using M = MixproductResilienceMeas;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_BOOL_FIELD(P, bEnableDevice2, "Enable Device 2"),
        TV_BOOL_FIELD(P, bLoopbackDelay, "Enable Loopback Delay"),
        TV_BOOL_FIELD(P, bWhitening, "Enable Whitening"),
        TV_FIELD(P, nDistance, "Distance N"),
        TV_FIELD(P, nPacketType, "Packet Type"),
        TV_FIELD(P, nPatternType, "PatternType"),
        TV_FIELD(P, szDeviceName1, "Device Name 1"),
        TV_FIELD(P, szDeviceName2, "Device Name 2"),
        TV_FIELD(P, dBerLimit, "BER Limit"),
        TV_FIELD(P, dwBits, "Number of Bit"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dwPackets, "Packets"),
        TV_FIELD(P, dPathloss1, "Pathloss 1"),
        TV_FIELD(P, dPathloss2, "Pathloss 2"),
        TV_FIELD(P, dRefSensitivity, "Reference Sensitivity Level"),
        kitbase::MakeField<uint32_t>("RX Frequency 1", offsetof(P, adwRxFrequency[0])),
        kitbase::MakeField<uint32_t>("RX Frequency 2", offsetof(P, adwRxFrequency[1])),
        kitbase::MakeField<uint32_t>("RX Frequency 3", offsetof(P, adwRxFrequency[2])),
        kitbase::MakeField<uint32_t>("TX Frequency 1", offsetof(P, adwTxFrequency[0])),
        kitbase::MakeField<uint32_t>("TX Frequency 2", offsetof(P, adwTxFrequency[1])),
        kitbase::MakeField<uint32_t>("TX Frequency 3", offsetof(P, adwTxFrequency[2])),
        TV_FIELD(P, dGeneratorLevel1, "Generator Level 1"),
        TV_FIELD(P, dGeneratorLevel2, "Generator Level 2"),
        TV_BOOL_FIELD(P, bExternalSync, "External Sync"),
    };
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_MIXPRODUCT_PAIR_FIELDS(1),
        TV_MIXPRODUCT_PAIR_FIELDS(2),
        TV_MIXPRODUCT_PAIR_FIELDS(3),
    };
};

#undef TV_MIXPRODUCT_PAIR_FIELDS
#undef TV_MIXPRODUCT_SIDE_FIELDS
