// The blocks of the blocking test item. Both are stored raw in sequence and
// report files: sizes and offsets are fixed. The parameter block carries the
// settings and, behind them, the state the steps keep during a run (the
// frequency lists of the second and third runs among it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "kitbase/BlockLayout.h"

constexpr int kRanges = 4;
// Entries of the first and second runs: the four ranges together hold at
// most 12624 interferer frequencies.
constexpr int kFirstRunEntries = 13000;
// Entries of the third run: bounded by the allowed exceptions of the second.
constexpr int kThirdRunEntries = 1500;
constexpr int kMaxExceptions = 1500;
// Spurious Counter: [0..3] per range, then the totals of the three runs.
constexpr int kSpuriousCounters = 7;
constexpr int kFirstRunTotal = 4;
constexpr int kSecondRunFailures = 5;
constexpr int kThirdRunFailures = 6;
// Finished Range: [0..3] per range, [4] second run, [5] third run.
constexpr int kFinishedFlags = 6;
constexpr int kSecondRunDone = 4;
constexpr int kThirdRunDone = 5;

// One interferer frequency range.
struct JammerRange {
    uint8_t bEnabled;                    // measured in the first run
    uint8_t reserved1[3];
    uint32_t dwStart;                    // MHz
    uint32_t dwStop;                     // MHz, inclusive
    uint8_t reserved2[4];
    double dLevel1;                      // generator level of the first run, dBm
    double dLevel2;                      // generator level of the second run, dBm
    double dPathloss;                    // dB added to every level sent for a frequency of the range
};
static_assert(sizeof(JammerRange) == 40);
static_assert(offsetof(JammerRange, dwStart) == 4);
static_assert(offsetof(JammerRange, dwStop) == 8);
static_assert(offsetof(JammerRange, dLevel1) == 16);
static_assert(offsetof(JammerRange, dLevel2) == 24);
static_assert(offsetof(JammerRange, dPathloss) == 32);

struct JammerResilienceParam {
    // ---- settings ----
    uint8_t bLoopbackDelay;
    uint8_t bWhitening;
    uint8_t reserved1[2];
    int32_t nPacketType;                 // 0 DH1, 1 DH3, 2 DH5
    int32_t nPatternType;                // 0 static PRBS, 1 dynamic PRBS
    char szDeviceName[40];               // the host's name of the generator
    uint8_t reserved2[4];
    double dBerLimit;                    // %
    char szDescription[40];
    uint32_t dwPackets1st;
    uint32_t dwBits1st;                  // shown only
    uint32_t dwPackets2nd;
    uint32_t dwBits2nd;                  // shown only
    double dRefSensitivity;              // dBm; the wanted signal is 3 dB above it
    uint32_t dwTxFrequency;              // channel
    uint32_t dwRxFrequency;              // channel
    uint8_t bExternalSync;
    uint8_t bEarlyExit;
    uint8_t reserved3[2];
    int32_t nExceptions2nd;
    int32_t nExceptions3rd;
    uint8_t reserved4[4];
    double dLevel3rd;                    // generator level of the third run, dBm
    JammerRange aRange[kRanges];
    // ---- run state ----
    int32_t nChannelCounter;
    int32_t anSpuriousCounter[kSpuriousCounters];
    uint8_t abFinishedRange[kFinishedFlags];
    uint8_t bFinishedAll;
    uint8_t bDo2ndRun;
    uint8_t bDo3rdRun;
    uint8_t reserved5[3];
    uint32_t adwSecondRunList[kFirstRunEntries];
    uint32_t adwThirdRunList[kThirdRunEntries];
    uint8_t reserved6[4];
    double dReconnectStart;              // tick count (ms) of the test mode's re-activation
    int32_t nResumeStep;
    uint8_t bInvalidReply;               // the last reading was "NAN" or the link was lost
    uint8_t reserved7[3];
    double dSupervisionTime;             // ms
    uint8_t bWaitDue;                    // one supervision time is still to be waited
    uint8_t reserved8[7];
};
static_assert(sizeof(JammerResilienceParam) == 58400);
static_assert(offsetof(JammerResilienceParam, nPacketType) == 4);
static_assert(offsetof(JammerResilienceParam, nPatternType) == 8);
static_assert(offsetof(JammerResilienceParam, szDeviceName) == 12);
static_assert(offsetof(JammerResilienceParam, dBerLimit) == 56);
static_assert(offsetof(JammerResilienceParam, szDescription) == 64);
static_assert(offsetof(JammerResilienceParam, dwPackets1st) == 104);
static_assert(offsetof(JammerResilienceParam, dwBits1st) == 108);
static_assert(offsetof(JammerResilienceParam, dwPackets2nd) == 112);
static_assert(offsetof(JammerResilienceParam, dwBits2nd) == 116);
static_assert(offsetof(JammerResilienceParam, dRefSensitivity) == 120);
static_assert(offsetof(JammerResilienceParam, dwTxFrequency) == 128);
static_assert(offsetof(JammerResilienceParam, dwRxFrequency) == 132);
static_assert(offsetof(JammerResilienceParam, bExternalSync) == 136);
static_assert(offsetof(JammerResilienceParam, bEarlyExit) == 137);
static_assert(offsetof(JammerResilienceParam, nExceptions2nd) == 140);
static_assert(offsetof(JammerResilienceParam, nExceptions3rd) == 144);
static_assert(offsetof(JammerResilienceParam, dLevel3rd) == 152);
static_assert(offsetof(JammerResilienceParam, aRange) == 160);
static_assert(offsetof(JammerResilienceParam, nChannelCounter) == 320);
static_assert(offsetof(JammerResilienceParam, anSpuriousCounter) == 324);
static_assert(offsetof(JammerResilienceParam, abFinishedRange) == 352);
static_assert(offsetof(JammerResilienceParam, bFinishedAll) == 358);
static_assert(offsetof(JammerResilienceParam, bDo2ndRun) == 359);
static_assert(offsetof(JammerResilienceParam, bDo3rdRun) == 360);
static_assert(offsetof(JammerResilienceParam, adwSecondRunList) == 364);
static_assert(offsetof(JammerResilienceParam, adwThirdRunList) == 52364);
static_assert(offsetof(JammerResilienceParam, dReconnectStart) == 58368);
static_assert(offsetof(JammerResilienceParam, nResumeStep) == 58376);
static_assert(offsetof(JammerResilienceParam, bInvalidReply) == 58380);
static_assert(offsetof(JammerResilienceParam, dSupervisionTime) == 58384);
static_assert(offsetof(JammerResilienceParam, bWaitDue) == 58392);

struct JammerResilienceMeas {
    double adBer1st[kFirstRunEntries];            // %; -255.0: connection lost
    double adBer2nd[kFirstRunEntries];
    double adBer3rd[kThirdRunEntries];
    uint8_t abPassed2nd[kFirstRunEntries];
    uint8_t abPassed3rd[kThirdRunEntries];
    uint8_t abExecuted1st[kFirstRunEntries];      // 1 measured, 0xFF invalid or lost
    uint8_t abExecuted2nd[kFirstRunEntries];
    uint8_t abExecuted3rd[kThirdRunEntries];
    uint32_t adwSpurious1st[kFirstRunEntries];    // interferer frequency of each first-run entry, MHz
    uint32_t adwSpurious2nd[kFirstRunEntries];    // the failing frequencies of the second run
};
static_assert(sizeof(JammerResilienceMeas) == 366000);
static_assert(offsetof(JammerResilienceMeas, adBer2nd) == 104000);
static_assert(offsetof(JammerResilienceMeas, adBer3rd) == 208000);
static_assert(offsetof(JammerResilienceMeas, abPassed2nd) == 220000);
static_assert(offsetof(JammerResilienceMeas, abPassed3rd) == 233000);
static_assert(offsetof(JammerResilienceMeas, abExecuted1st) == 234500);
static_assert(offsetof(JammerResilienceMeas, abExecuted2nd) == 247500);
static_assert(offsetof(JammerResilienceMeas, abExecuted3rd) == 260500);
static_assert(offsetof(JammerResilienceMeas, adwSpurious1st) == 262000);
static_assert(offsetof(JammerResilienceMeas, adwSpurious2nd) == 314000);

// The BER of an entry whose measurement went with the connection.
constexpr double kLostBer = -255.0;

#define TV_JAMMER_RANGE_FIELDS(n)                                                                                  \
    kitbase::MakeBoolField<uint8_t>("Range" #n, offsetof(P, aRange[n - 1].bEnabled)),                               \
        kitbase::MakeField<uint32_t>("Start Frequency" #n, offsetof(P, aRange[n - 1].dwStart)),                    \
        kitbase::MakeField<uint32_t>("Stop Frequency" #n, offsetof(P, aRange[n - 1].dwStop)),                      \
        kitbase::MakeField<double>("Generator Level" #n "_1", offsetof(P, aRange[n - 1].dLevel1)),                 \
        kitbase::MakeField<double>("Generator Level" #n "_2", offsetof(P, aRange[n - 1].dLevel2)),                 \
        kitbase::MakeField<double>("Pathloss" #n, offsetof(P, aRange[n - 1].dPathloss))

struct JammerResilienceLayout {
    using Param = JammerResilienceParam;
    using Meas = JammerResilienceMeas;
    using P = JammerResilienceParam;
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_BOOL_FIELD(P, bLoopbackDelay, "Enable Loopback Delay"),
        TV_BOOL_FIELD(P, bWhitening, "Enable Whitening"),
        TV_FIELD(P, nPacketType, "Packet Type"),
        TV_FIELD(P, nPatternType, "PatternType"),
        TV_FIELD(P, szDeviceName, "DeviceName"),
        TV_FIELD(P, dBerLimit, "BER Limit"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dwPackets1st, "Packets 1st"),
        TV_FIELD(P, dwBits1st, "Number of Bits 1st"),
        TV_FIELD(P, dwPackets2nd, "Packets 2nd"),
        TV_FIELD(P, dwBits2nd, "Number of Bits 2nd"),
        TV_FIELD(P, dRefSensitivity, "Reference Sensitivity Level"),
        TV_FIELD(P, dwTxFrequency, "TX Frequency"),
        TV_FIELD(P, dwRxFrequency, "RX Frequency"),
        TV_BOOL_FIELD(P, bExternalSync, "External Sync"),
        TV_BOOL_FIELD(P, bEarlyExit, "Early Exit"),
        TV_FIELD(P, nExceptions2nd, "Exceptions 2nd"),
        TV_FIELD(P, nExceptions3rd, "Exceptions 3rd"),
        TV_FIELD(P, dLevel3rd, "Generator Level 3rd"),
        TV_JAMMER_RANGE_FIELDS(1),
        TV_JAMMER_RANGE_FIELDS(2),
        TV_JAMMER_RANGE_FIELDS(3),
        TV_JAMMER_RANGE_FIELDS(4),
        TV_FIELD(P, nChannelCounter, "Channel Counter"),
        TV_FIELD(P, anSpuriousCounter, "Spurious Counter"),
        TV_BOOL_FIELD(P, abFinishedRange, "Finished Range"),
        TV_BOOL_FIELD(P, bFinishedAll, "Finished All"),
        TV_BOOL_FIELD(P, bDo2ndRun, "do 2nd Run"),
        TV_BOOL_FIELD(P, bDo3rdRun, "do 3rd Run"),
    };
    // The result arrays at their full size; stored files hold only as many
    // entries as the run found.
    using M = JammerResilienceMeas;
    static constexpr kitbase::BlockField kMeasFields[] = {
        TV_FIELD(M, adBer1st, "BER 1st Run"),
        TV_FIELD(M, adBer2nd, "BER 2nd Run"),
        TV_FIELD(M, adBer3rd, "BER 3rd Run"),
        TV_BOOL_FIELD(M, abPassed2nd, "BER Passed 2nd Run"),
        TV_BOOL_FIELD(M, abPassed3rd, "BER Passed 3rd Run"),
        TV_FIELD(M, abExecuted1st, "BER Executed 1st Run"),
        TV_FIELD(M, abExecuted2nd, "BER Executed 2nd Run"),
        TV_FIELD(M, abExecuted3rd, "BER Executed 3rd Run"),
        TV_FIELD(M, adwSpurious1st, "Spurious 1st Run"),
        TV_FIELD(M, adwSpurious2nd, "Spurious 2nd Run"),
    };
    // Which total of the parameter block counts each result array's entries.
    static constexpr int kMeasCounter[] = {kFirstRunTotal,     kFirstRunTotal,     kSecondRunFailures, kFirstRunTotal,
                                           kSecondRunFailures, kFirstRunTotal,     kFirstRunTotal,     kSecondRunFailures,
                                           kFirstRunTotal,     kSecondRunFailures};
    static_assert(std::size(kMeasCounter) == std::size(kMeasFields));
};

#undef TV_JAMMER_RANGE_FIELDS
