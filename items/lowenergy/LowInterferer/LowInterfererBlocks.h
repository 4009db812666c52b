// The blocks of the low-energy C/I performance item. Both are stored raw in
// sequence and report files: sizes and offsets are fixed. The parameter
// block carries the settings and, behind them, the state the run keeps:
// the counters, the spurious lists' closing counts, the 2. Shot lists and
// the interferer tables of the three channels.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "kitbase/BlockLayout.h"

namespace lowinterferer {

constexpr int kChannels = 3;
// Interferer frequencies 2400 to 2483 MHz, index 0 to 83.
constexpr int kInterferers = 84;
constexpr int kLowestInterfererMhz = 2400;
// Spurious frequencies a channel may excuse: each is measured once more in
// the 2. Shot.
constexpr int kSecondShots = 5;
// The C/I at which they are measured once more, dB.
constexpr int kSecondShotCi = -17;

// A stored count as the number of entries of an array of `capacity`
// entries: a loaded block may hold any number there.
constexpr int EntryCount(int32_t count, int capacity) { return std::clamp<int32_t>(count, 0, capacity); }
// A stored entry as an index of an array of `capacity` entries.
constexpr bool IsIndex(int32_t index, int capacity) { return index >= 0 && index < capacity; }

}  // namespace lowinterferer

struct LowInterfererParam {
    // ---- settings ----
    uint8_t bShowDetails;                // report every interferer frequency
    uint8_t bEarlyExit;                  // give a channel up once it can only fail
    uint8_t bExternalSync;               // the generator takes the external 10 MHz reference
    uint8_t bTcName;
    uint8_t bSkipTest;
    uint8_t reserved1[3];
    int32_t nPayload;                    // 0 11110000, 1 10101010, 2 all 0, 3 all 1, else PRBS 9
    char szDeviceName[10];               // the program's name of the auxiliary generator
    uint8_t reserved2[2];
    double dLimitPer;                    // upper PER limit, %
    char szDescription[40];
    uint32_t dwPackets;                  // packets of one PER measurement
    uint8_t reserved3[4];
    double dPathLoss;                    // dB added to every generator level
    double dSensitivityLevel;            // the wanted signal at the DUT, dBm
    int32_t anRxFrequency[lowinterferer::kChannels];     // LE channels 0..39
    int32_t anImageFrequency[lowinterferer::kChannels];  // image offset from the channel, MHz
    // ---- run state ----
    int32_t nChannelCounter;             // interferer index being measured
    int32_t anSpurCounter[lowinterferer::kChannels];     // entries of the spurious list
    int32_t nChannelCounter2;            // position in the 2. Shot list
    int32_t anClosingCount[lowinterferer::kChannels];    // spurious frequencies when the channel closed
    uint8_t abChannelFlag[lowinterferer::kChannels];     // the channel waits for its 2. Shot
    uint8_t reserved4;
    int32_t anMeasChannel[lowinterferer::kChannels][lowinterferer::kInterferers];     // 2. Shot list
    int32_t anLevelOffset[lowinterferer::kChannels][lowinterferer::kInterferers];     // C/I, dB
    uint8_t abAllowSpurious[lowinterferer::kChannels][lowinterferer::kInterferers];   // relaxation allowed
    uint8_t abLastChannelExecuted[lowinterferer::kChannels];  // the channel is closed
    uint8_t abShot2Done[lowinterferer::kChannels];            // its 2. Shot is complete
    uint8_t reserved5[2];
    // ---- settings ----
    uint32_t dwPayloadLength;
    uint8_t reserved6[4];
};
static_assert(sizeof(LowInterfererParam) == 2440);
static_assert(offsetof(LowInterfererParam, nPayload) == 8);
static_assert(offsetof(LowInterfererParam, szDeviceName) == 12);
static_assert(offsetof(LowInterfererParam, dLimitPer) == 24);
static_assert(offsetof(LowInterfererParam, szDescription) == 32);
static_assert(offsetof(LowInterfererParam, dwPackets) == 72);
static_assert(offsetof(LowInterfererParam, dPathLoss) == 80);
static_assert(offsetof(LowInterfererParam, dSensitivityLevel) == 88);
static_assert(offsetof(LowInterfererParam, anRxFrequency) == 96);
static_assert(offsetof(LowInterfererParam, anImageFrequency) == 108);
static_assert(offsetof(LowInterfererParam, nChannelCounter) == 120);
static_assert(offsetof(LowInterfererParam, anSpurCounter) == 124);
static_assert(offsetof(LowInterfererParam, nChannelCounter2) == 136);
static_assert(offsetof(LowInterfererParam, anClosingCount) == 140);
static_assert(offsetof(LowInterfererParam, abChannelFlag) == 152);
static_assert(offsetof(LowInterfererParam, anMeasChannel) == 156);
static_assert(offsetof(LowInterfererParam, anLevelOffset) == 1164);
static_assert(offsetof(LowInterfererParam, abAllowSpurious) == 2172);
static_assert(offsetof(LowInterfererParam, abLastChannelExecuted) == 2424);
static_assert(offsetof(LowInterfererParam, abShot2Done) == 2427);
static_assert(offsetof(LowInterfererParam, dwPayloadLength) == 2432);

// Passed and executed flags of one channel's interferer frequencies.
struct LowInterfererSweepFlags {
    uint8_t abPassed[lowinterferer::kInterferers];
    uint8_t abExecuted[lowinterferer::kInterferers];   // 0 not measured, 1 measured, 0xFF "NAN"
};
static_assert(sizeof(LowInterfererSweepFlags) == 168);

// Passed and executed flags of one channel's 2. Shot.
struct LowInterfererShotFlags {
    uint8_t abPassed[lowinterferer::kSecondShots];
    uint8_t abExecuted[lowinterferer::kSecondShots];
};
static_assert(sizeof(LowInterfererShotFlags) == 10);

struct LowInterfererMeas {
    double adPer[lowinterferer::kChannels][lowinterferer::kInterferers];     // %, by interferer index
    LowInterfererSweepFlags aSweep[lowinterferer::kChannels];
    int32_t anSpurious[lowinterferer::kChannels][lowinterferer::kInterferers];   // interferer indexes, as found
    double adPer2[lowinterferer::kChannels][lowinterferer::kSecondShots];    // %, by 2. Shot position
    LowInterfererShotFlags aShot[lowinterferer::kChannels];
    uint8_t abShot1Failed[lowinterferer::kChannels];   // the sweep failed the channel
    uint8_t abShot2Failed[lowinterferer::kChannels];   // a 2. Shot measurement exceeded the limit
    uint8_t reserved[4];
};
static_assert(sizeof(LowInterfererMeas) == 3688);
static_assert(offsetof(LowInterfererMeas, aSweep) == 2016);
static_assert(offsetof(LowInterfererMeas, aSweep[1].abExecuted) == 2268);
static_assert(offsetof(LowInterfererMeas, anSpurious) == 2520);
static_assert(offsetof(LowInterfererMeas, adPer2) == 3528);
static_assert(offsetof(LowInterfererMeas, aShot) == 3648);
static_assert(offsetof(LowInterfererMeas, aShot[2].abExecuted) == 3673);
static_assert(offsetof(LowInterfererMeas, abShot1Failed) == 3678);
static_assert(offsetof(LowInterfererMeas, abShot2Failed) == 3681);

struct LowInterfererLayout {
    using Param = LowInterfererParam;
    using Meas = LowInterfererMeas;
    using P = LowInterfererParam;
    using M = LowInterfererMeas;
    // What sizes a counted list when it is stored.
    enum class Count { Fixed, ClosingCount, SpuriousList };
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_BOOL_FIELD(P, bShowDetails, "Show Details"),
        TV_BOOL_FIELD(P, bEarlyExit, "Early Exit"),
        TV_BOOL_FIELD(P, bExternalSync, "External Sync"),
        TV_BOOL_FIELD(P, bTcName, "TC Name"),
        TV_BOOL_FIELD(P, bSkipTest, "Skip Test"),
        TV_FIELD(P, nPayload, "Payload"),
        TV_FIELD(P, szDeviceName, "Device Name"),
        TV_FIELD(P, dLimitPer, "Limit PER"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dwPackets, "Packets"),
        TV_FIELD(P, dPathLoss, "Path loss Tavx"),
        TV_FIELD(P, dSensitivityLevel, "Sensitivity Level"),
        kitbase::MakeField<int32_t>("RX Frequency 1", offsetof(P, anRxFrequency[0])),
        kitbase::MakeField<int32_t>("RX Frequency 2", offsetof(P, anRxFrequency[1])),
        kitbase::MakeField<int32_t>("RX Frequency 3", offsetof(P, anRxFrequency[2])),
        kitbase::MakeField<int32_t>("Image Frequency1", offsetof(P, anImageFrequency[0])),
        kitbase::MakeField<int32_t>("Image Frequency2", offsetof(P, anImageFrequency[1])),
        kitbase::MakeField<int32_t>("Image Frequency3", offsetof(P, anImageFrequency[2])),
        TV_FIELD(P, nChannelCounter, "Channel Counter"),
        kitbase::MakeField<int32_t>("Spur Counter 1", offsetof(P, anSpurCounter[0])),
        kitbase::MakeField<int32_t>("Spur Counter 2", offsetof(P, anSpurCounter[1])),
        kitbase::MakeField<int32_t>("Spur Counter 3", offsetof(P, anSpurCounter[2])),
        TV_FIELD(P, nChannelCounter2, "Channel Counter 2"),
        kitbase::MakeField<int32_t>("Spur Counter 12", offsetof(P, anClosingCount[0])),
        kitbase::MakeField<int32_t>("Spur Counter 22", offsetof(P, anClosingCount[1])),
        kitbase::MakeField<int32_t>("Spur Counter 32", offsetof(P, anClosingCount[2])),
        kitbase::MakeBoolField<uint8_t>("Channel Flag 1", offsetof(P, abChannelFlag[0])),
        kitbase::MakeBoolField<uint8_t>("Channel Flag 2", offsetof(P, abChannelFlag[1])),
        kitbase::MakeBoolField<uint8_t>("Channel Flag 3", offsetof(P, abChannelFlag[2])),
        kitbase::MakeField<int32_t[lowinterferer::kInterferers]>("Meas Channel 1", offsetof(P, anMeasChannel[0])),
        kitbase::MakeField<int32_t[lowinterferer::kInterferers]>("Meas Channel 2", offsetof(P, anMeasChannel[1])),
        kitbase::MakeField<int32_t[lowinterferer::kInterferers]>("Meas Channel 3", offsetof(P, anMeasChannel[2])),
        kitbase::MakeField<int32_t[lowinterferer::kInterferers]>("Tavx Level Offset 1", offsetof(P, anLevelOffset[0])),
        kitbase::MakeField<int32_t[lowinterferer::kInterferers]>("Tavx Level Offset 2", offsetof(P, anLevelOffset[1])),
        kitbase::MakeField<int32_t[lowinterferer::kInterferers]>("Tavx Level Offset 3", offsetof(P, anLevelOffset[2])),
        kitbase::MakeBoolField<uint8_t[lowinterferer::kInterferers]>("allow Spurious 1", offsetof(P, abAllowSpurious[0])),
        kitbase::MakeBoolField<uint8_t[lowinterferer::kInterferers]>("allow Spurious 2", offsetof(P, abAllowSpurious[1])),
        kitbase::MakeBoolField<uint8_t[lowinterferer::kInterferers]>("allow Spurious 3", offsetof(P, abAllowSpurious[2])),
        kitbase::MakeBoolField<uint8_t>("Last Channel Executed 1", offsetof(P, abLastChannelExecuted[0])),
        kitbase::MakeBoolField<uint8_t>("Last Channel Executed 2", offsetof(P, abLastChannelExecuted[1])),
        kitbase::MakeBoolField<uint8_t>("Last Channel Executed 3", offsetof(P, abLastChannelExecuted[2])),
        kitbase::MakeBoolField<uint8_t>("Flag Channel 1 2.Shot Done", offsetof(P, abShot2Done[0])),
        kitbase::MakeBoolField<uint8_t>("Flag Channel 2 2.Shot Done", offsetof(P, abShot2Done[1])),
        kitbase::MakeBoolField<uint8_t>("Flag Channel 3 2.Shot Done", offsetof(P, abShot2Done[2])),
        TV_FIELD(P, dwPayloadLength, "PayloadLength"),
    };
    // The 2. Shot lists are stored with the closing count's entries.
    static constexpr int kFirstMeasChannelField = 29;
    static_assert(std::size(kParamFields) == 45);

    static constexpr kitbase::BlockField kMeasFields[] = {
        kitbase::MakeField<double[lowinterferer::kInterferers]>("PER Ch1", offsetof(M, adPer[0])),
        kitbase::MakeField<double[lowinterferer::kInterferers]>("PER Ch2", offsetof(M, adPer[1])),
        kitbase::MakeField<double[lowinterferer::kInterferers]>("PER Ch3", offsetof(M, adPer[2])),
        TV_BOOL_FIELD(M, aSweep[0].abPassed, "PER Ch1 Passed"),
        TV_FIELD(M, aSweep[0].abExecuted, "PER Ch1 Executed"),
        TV_BOOL_FIELD(M, aSweep[1].abPassed, "PER Ch2 Passed"),
        TV_FIELD(M, aSweep[1].abExecuted, "PER Ch2 Executed"),
        TV_BOOL_FIELD(M, aSweep[2].abPassed, "PER Ch3 Passed"),
        TV_FIELD(M, aSweep[2].abExecuted, "PER Ch3 Executed"),
        kitbase::MakeField<int32_t[lowinterferer::kInterferers]>("Spurious 1", offsetof(M, anSpurious[0])),
        kitbase::MakeField<int32_t[lowinterferer::kInterferers]>("Spurious 2", offsetof(M, anSpurious[1])),
        kitbase::MakeField<int32_t[lowinterferer::kInterferers]>("Spurious 3", offsetof(M, anSpurious[2])),
        kitbase::MakeField<double[lowinterferer::kSecondShots]>("PER Ch1 2.Shot", offsetof(M, adPer2[0])),
        kitbase::MakeField<double[lowinterferer::kSecondShots]>("PER Ch2 2.Shot", offsetof(M, adPer2[1])),
        kitbase::MakeField<double[lowinterferer::kSecondShots]>("PER Ch3 2.Shot", offsetof(M, adPer2[2])),
        TV_BOOL_FIELD(M, aShot[0].abPassed, "PER Ch1 2.Shot Passed"),
        TV_FIELD(M, aShot[0].abExecuted, "PER Ch1 2.Shot Executed"),
        TV_BOOL_FIELD(M, aShot[1].abPassed, "PER Ch2 2.Shot Passed"),
        TV_FIELD(M, aShot[1].abExecuted, "PER Ch2 2.Shot Executed"),
        TV_BOOL_FIELD(M, aShot[2].abPassed, "PER Ch3 2.Shot Passed"),
        TV_FIELD(M, aShot[2].abExecuted, "PER Ch3 2.Shot Executed"),
        kitbase::MakeBoolField<uint8_t>("Shot1 Failed 1", offsetof(M, abShot1Failed[0])),
        kitbase::MakeBoolField<uint8_t>("Shot1 Failed 2", offsetof(M, abShot1Failed[1])),
        kitbase::MakeBoolField<uint8_t>("Shot1 Failed 3", offsetof(M, abShot1Failed[2])),
        kitbase::MakeBoolField<uint8_t>("Shot2 Failed 1", offsetof(M, abShot2Failed[0])),
        kitbase::MakeBoolField<uint8_t>("Shot2 Failed 2", offsetof(M, abShot2Failed[1])),
        kitbase::MakeBoolField<uint8_t>("Shot2 Failed 3", offsetof(M, abShot2Failed[2])),
    };
    // The spurious lists are stored with as many entries as their channel
    // found.
    static constexpr int kFirstSpuriousField = 9;
    static_assert(std::size(kMeasFields) == 27);
};

namespace lowinterferer {

// Entries the spurious list of channel c holds: after an early exit that
// gave up a channel at its sixth excusable frequency the closing count is
// one more than the spur counter, and the list keeps that frequency too.
inline int SpuriousEntries(const LowInterfererParam& p, int c) {
    return EntryCount(std::max(p.anSpurCounter[c], p.anClosingCount[c]), kInterferers);
}
// Entries of the closing count of channel c, and of its 2. Shot.
inline int ClosingEntries(const LowInterfererParam& p, int c) { return EntryCount(p.anClosingCount[c], kInterferers); }
inline int SecondShotEntries(const LowInterfererParam& p, int c) {
    return EntryCount(p.anClosingCount[c], kSecondShots);
}
// A frequency of channel c's 2. Shot that has no reading ("NAN", and no
// packet count of the DUT in its place): the 2. Shot cannot pass the channel.
inline bool SecondShotUnmeasured(const LowInterfererParam& p, const LowInterfererMeas& m, int c) {
    for (int j = 0; j < SecondShotEntries(p, c); ++j)
        if (m.aShot[c].abExecuted[j] == 0xFF) return true;
    return false;
}

}  // namespace lowinterferer
