// The blocks of the EDR C/I item. Both are stored raw in sequence and
// report files: sizes and offsets are fixed. The parameter block carries
// the settings and, behind them, the state the steps keep during a run (the
// interferer channel, the spurious counts and the second-shot lists).
#pragma once

#include <cstddef>
#include <cstdint>

#include "items/edr/EdrCommon/EdrPackets.h"
#include "kitbase/BlockLayout.h"

namespace highrateinterferer {

// The three measured channels.
constexpr int kMeasured = 3;
// Interferer channels 0..78, in arrays of 100.
constexpr int kInterfererChannels = 79;
// Channels are numbered from 0, so a full sweep ends at 78 and not at 79.
constexpr int kLastInterferer = kInterfererChannels - 1;
// This length is part of the stored format. Changing it would move every measurement field behind
// the first channel's error rates.
constexpr int kSweepEntries = 100;
// Entries of a measured channel's second-shot list.
constexpr int kShotEntries = 5;

}  // namespace highrateinterferer

// The reserved bytes fill each gap that alignment would otherwise create, so the layout has no
// hidden padding and can be stored byte for byte. A field may be renamed, but inserting, resizing
// or reordering one moves those behind it.
struct HighrateInterfererParam {
    // ---- settings ----
    uint8_t bLoopbackDelay;
    uint8_t bWhitening;
    // Fills bytes 2 and 3, so that the packet type starts at 4.
    uint8_t reserved1[2];
    int32_t nPacketType;                 // 0..5 as edr::kPacket
    int32_t nPatternType;                // 0 static PRBS, 1 dynamic PRBS
    char szDeviceName[40];               // the host's name of the generator
    // The device name ends at byte 52. These four bytes bring the BER limit to 56, a multiple of
    // eight as a double needs.
    uint8_t reserved2[4];
    double dBerLimit;                    // %, inclusive
    uint32_t dwNumberOfBits;             // shown only
    char szDescription[40];
    uint32_t dwPackets;
    double dPathloss;                    // dB between generator and DUT
    double dRefSensitivity;              // dBm
    // Receive and transmit channels are paired by index: element n of both arrays belongs to
    // measured channel n, as do the counters and lists below.
    uint32_t adwRxFrequency[highrateinterferer::kMeasured];   // wanted channels
    uint32_t adwTxFrequency[highrateinterferer::kMeasured];
    // ---- run state ----
    int32_t nChannelCounter;             // interferer channel of the sweep
    // Counts the spurious channels at any distance, unlike anShotCount, which leaves out those
    // next to the wanted channel.
    uint32_t adwSpuriousCounter[highrateinterferer::kMeasured];
    int32_t nChannelCounter2;            // index into the second-shot list
    // With wanted channel 39, a failure on 40 is not counted here, but one on 41 is.
    int32_t anShotCount[highrateinterferer::kMeasured];       // spurious channels two or more away
    // Set per measured channel, since one channel may qualify with one to five distant failures
    // while another has none or too many.
    uint8_t abShot2[highrateinterferer::kMeasured];           // the measured channel gets a second shot
    uint8_t reserved3[1];
    // Holds interferer channel numbers. Five entries for each of three channels take 60 bytes,
    // from 188 to 248.
    uint32_t adwShotList[highrateinterferer::kMeasured][highrateinterferer::kShotEntries];
    int32_t nFlagChannel;                // measured channel whose reading was "NAN"
    uint8_t bShowDetails;                // setting: report every interferer channel
    // Together with the flag before them these bytes fill four, so that the start time falls on
    // 256.
    uint8_t reserved4[3];
    double dCallStartTime;               // tick count (ms) of the test mode's re-activation
    int32_t nImageFrequency;             // setting: image offset, channels
    uint8_t bExternalSync;               // setting without a key: the generator's 10 MHz reference
    // Rounds the block up from 269 to 272 bytes, the multiple of eight that its doubles demand.
    uint8_t reserved5[3];
};
// These checks stop the build when a change moves a field. Without them such a change would
// compile, and blocks stored earlier would be read from the wrong places.
static_assert(sizeof(HighrateInterfererParam) == 272);
static_assert(offsetof(HighrateInterfererParam, bWhitening) == 1);
static_assert(offsetof(HighrateInterfererParam, nPacketType) == 4);
static_assert(offsetof(HighrateInterfererParam, nPatternType) == 8);
static_assert(offsetof(HighrateInterfererParam, szDeviceName) == 12);
static_assert(offsetof(HighrateInterfererParam, dBerLimit) == 56);
static_assert(offsetof(HighrateInterfererParam, dwNumberOfBits) == 64);
static_assert(offsetof(HighrateInterfererParam, szDescription) == 68);
static_assert(offsetof(HighrateInterfererParam, dwPackets) == 108);
static_assert(offsetof(HighrateInterfererParam, dPathloss) == 112);
static_assert(offsetof(HighrateInterfererParam, dRefSensitivity) == 120);
static_assert(offsetof(HighrateInterfererParam, adwRxFrequency) == 128);
static_assert(offsetof(HighrateInterfererParam, adwTxFrequency) == 140);
static_assert(offsetof(HighrateInterfererParam, nChannelCounter) == 152);
static_assert(offsetof(HighrateInterfererParam, adwSpuriousCounter) == 156);
static_assert(offsetof(HighrateInterfererParam, nChannelCounter2) == 168);
static_assert(offsetof(HighrateInterfererParam, anShotCount) == 172);
static_assert(offsetof(HighrateInterfererParam, abShot2) == 184);
static_assert(offsetof(HighrateInterfererParam, adwShotList) == 188);
// The rows of the list are 20 bytes apart, five entries of four bytes each: 188, 208, 228.
static_assert(offsetof(HighrateInterfererParam, adwShotList[1]) == 208);
static_assert(offsetof(HighrateInterfererParam, adwShotList[2]) == 228);
static_assert(offsetof(HighrateInterfererParam, nFlagChannel) == 248);
static_assert(offsetof(HighrateInterfererParam, bShowDetails) == 252);
static_assert(offsetof(HighrateInterfererParam, dCallStartTime) == 256);
static_assert(offsetof(HighrateInterfererParam, nImageFrequency) == 264);
// Checked although the field has no key, because binary files find it by its position alone.
static_assert(offsetof(HighrateInterfererParam, bExternalSync) == 268);

// The verdict and execution state of one measured channel's sweep (0 not
// measured, 1 measured, 0xFF the reading was "NAN"), and likewise of its
// second shot.
struct InterfererSweepStates {
    // Indexed by interferer channel. A zero here means a failure only where abExecuted says the
    // channel was measured.
    uint8_t abPassed[highrateinterferer::kSweepEntries];
    // Holds three states, so it must not be reduced to a boolean: 0xFF would then look like an
    // ordinary measurement.
    uint8_t abExecuted[highrateinterferer::kSweepEntries];
};
// Two byte arrays of 100 need no padding, so the three sweeps fill exactly the 600 bytes from 2400
// to 3000.
static_assert(sizeof(InterfererSweepStates) == 200);
struct InterfererShotStates {
    uint8_t abPassed[highrateinterferer::kShotEntries];
    uint8_t abExecuted[highrateinterferer::kShotEntries];
};
// Ten bytes per measured channel. Having only byte members, the structure can follow its neighbour
// at any offset.
static_assert(sizeof(InterfererShotStates) == 10);

// The results of a run, with the measured channel as the first index throughout. Sweep arrays are
// then indexed by interferer channel, while the second-shot arrays go by the place in the shot
// list.
struct HighrateInterfererMeas {
    double adBer[highrateinterferer::kMeasured][highrateinterferer::kSweepEntries];   // % by interferer channel
    InterfererSweepStates aSweep[highrateinterferer::kMeasured];
    double dSupervisionTimeout;          // ms
    // Unlike the other sweep arrays, this one is a list whose values are channel numbers. If
    // channels 12 and 50 fail in that order, its first two entries are 12 and 50.
    uint32_t adwSpurious[highrateinterferer::kMeasured][highrateinterferer::kSweepEntries];   // failing channels, in order found
    // Entry k belongs to the channel in entry k of the parameter block's shot list, so these
    // results cannot be read without that list.
    double adBerShot[highrateinterferer::kMeasured][highrateinterferer::kShotEntries];
    InterfererShotStates aShot[highrateinterferer::kMeasured];
    uint8_t abShotDone[highrateinterferer::kMeasured];
    // Such a channel, at distance 0 or 1, does not qualify for a second shot.
    uint8_t abWrongSpurious[highrateinterferer::kMeasured];   // a spurious channel closer than two to the wanted one
    // Takes the block from 4364 to 4368 bytes, a multiple of eight, so the tail is explicit as
    // well.
    uint8_t reserved[4];
};
// The sum of the parts: 2400 bytes of error rates, 600 of sweep states, 8 for the timeout, 1200 of
// spurious channels, 120 of second-shot rates, 30 of their states and 10 of flags and reserve.
static_assert(sizeof(HighrateInterfererMeas) == 4368);
static_assert(offsetof(HighrateInterfererMeas, adBer[1]) == 800);
static_assert(offsetof(HighrateInterfererMeas, adBer[2]) == 1600);
static_assert(offsetof(HighrateInterfererMeas, aSweep[0].abPassed) == 2400);
static_assert(offsetof(HighrateInterfererMeas, aSweep[0].abExecuted) == 2500);
static_assert(offsetof(HighrateInterfererMeas, aSweep[1].abPassed) == 2600);
// Two sweeps of 200 bytes and one array of 100 lie between the start of the states at 2400 and
// this one.
static_assert(offsetof(HighrateInterfererMeas, aSweep[2].abExecuted) == 2900);
static_assert(offsetof(HighrateInterfererMeas, dSupervisionTimeout) == 3000);
static_assert(offsetof(HighrateInterfererMeas, adwSpurious) == 3008);
static_assert(offsetof(HighrateInterfererMeas, adwSpurious[1]) == 3408);
// Each list takes 400 bytes, which puts the third at 3008 + 800.
static_assert(offsetof(HighrateInterfererMeas, adwSpurious[2]) == 3808);
static_assert(offsetof(HighrateInterfererMeas, adBerShot) == 4208);
static_assert(offsetof(HighrateInterfererMeas, adBerShot[1]) == 4248);
static_assert(offsetof(HighrateInterfererMeas, adBerShot[2]) == 4288);
static_assert(offsetof(HighrateInterfererMeas, aShot[0].abPassed) == 4328);
static_assert(offsetof(HighrateInterfererMeas, aShot[0].abExecuted) == 4333);
static_assert(offsetof(HighrateInterfererMeas, aShot[1].abPassed) == 4338);
// Found as 4328 + 2 * 10 + 5.
static_assert(offsetof(HighrateInterfererMeas, aShot[2].abExecuted) == 4353);
static_assert(offsetof(HighrateInterfererMeas, abShotDone) == 4358);
static_assert(offsetof(HighrateInterfererMeas, abWrongSpurious) == 4361);

// Expands to three fields for one member, with the key's number one higher than the array index.
// The key must be a string literal, since the number is joined to it during compilation. P is
// taken from the place of use, and the comma after the last field is left to the caller.
#define TV_INTERFERER_PER_CHANNEL(Type, key, member)                                            \
    ::kitbase::MakeField<Type>(key " 1", offsetof(P, member[0])),                               \
        ::kitbase::MakeField<Type>(key " 2", offsetof(P, member[1])),                           \
        ::kitbase::MakeField<Type>(key " 3", offsetof(P, member[2]))
// The same for byte flags that hold only true or false, so the type is fixed and not a parameter.
#define TV_INTERFERER_PER_CHANNEL_FLAG(key, member)                                             \
    ::kitbase::MakeBoolField<uint8_t>(key " 1", offsetof(P, member[0])),                        \
        ::kitbase::MakeBoolField<uint8_t>(key " 2", offsetof(P, member[1])),                    \
        ::kitbase::MakeBoolField<uint8_t>(key " 3", offsetof(P, member[2]))

// Tells the item frame which blocks the item uses and under which key each field is stored. The
// keys are part of the file format just as the offsets are, so rewording one would cut existing
// files off from that value. The array aliases let a single field describe a whole array, and P
// and M are short names for the two blocks in the offset expressions.
struct HighrateInterfererLayout {
    using Param = HighrateInterfererParam;
    using Meas = HighrateInterfererMeas;
    using P = HighrateInterfererParam;
    using ShotList = uint32_t[highrateinterferer::kShotEntries];
    // The external-sync flag has no key: it travels in binary files only.
    static constexpr kitbase::BlockField kParamFields[] = {
        TV_BOOL_FIELD(P, bLoopbackDelay, "Enable Loopback Delay"),
        TV_BOOL_FIELD(P, bWhitening, "Enable Whitening"),
        TV_FIELD(P, nPacketType, "Packet Type"),
        TV_FIELD(P, nPatternType, "PatternType"),
        TV_FIELD(P, szDeviceName, "DeviceName"),
        TV_FIELD(P, dwNumberOfBits, "Number of Bit"),
        TV_FIELD(P, szDescription, "Description"),
        TV_FIELD(P, dwPackets, "Packets"),
        TV_FIELD(P, dRefSensitivity, "Reference Sensitivity Level"),
        TV_EDR_CHANNEL_PAIR_FIELDS(P, adwRxFrequency, adwTxFrequency),
        TV_FIELD(P, nChannelCounter, "Channel Counter"),
        TV_FIELD(P, dPathloss, "Pathloss Tavx"),
        TV_FIELD(P, dBerLimit, "BER Limit"),
        TV_FIELD(P, nFlagChannel, "Flag: Channel"),
        TV_BOOL_FIELD(P, bShowDetails, "Enable Show Details"),
        TV_INTERFERER_PER_CHANNEL(uint32_t, "Spurious Counter", adwSpuriousCounter),
        TV_FIELD(P, nChannelCounter2, "Channel Counter 2"),
        ::kitbase::MakeField<int32_t>("Spurious Counter 1_2", offsetof(P, anShotCount[0])),
        ::kitbase::MakeField<int32_t>("Spurious Counter 2_2", offsetof(P, anShotCount[1])),
        ::kitbase::MakeField<int32_t>("Spurious Counter 3_2", offsetof(P, anShotCount[2])),
        TV_INTERFERER_PER_CHANNEL_FLAG("Flag Shot 2 Channel", abShot2),
        TV_INTERFERER_PER_CHANNEL(ShotList, "Meas Channel", adwShotList),
        TV_FIELD(P, dCallStartTime, "Call Start Time"),
        TV_FIELD(P, nImageFrequency, "Image Freqeuncy"),
    };
    using M = HighrateInterfererMeas;
    using Sweep = double[highrateinterferer::kSweepEntries];
    using SweepFlags = uint8_t[highrateinterferer::kSweepEntries];
    using SweepChannels = uint32_t[highrateinterferer::kSweepEntries];
    using Shot = double[highrateinterferer::kShotEntries];
    using ShotFlags = uint8_t[highrateinterferer::kShotEntries];
    // Passed arrays are boolean fields, but executed arrays are stored as plain numbers so that
    // 0xFF survives. Keys count the measured channels from 1 and the arrays from 0, so "BER
    // Channel 1" belongs to adBer[0]. The fields are located by offset, and their order here need
    // not follow the block.
    static constexpr kitbase::BlockField kMeasFields[] = {
        ::kitbase::MakeField<Sweep>("BER Channel 1", offsetof(M, adBer[0])),
        ::kitbase::MakeField<Sweep>("BER Channel 2", offsetof(M, adBer[1])),
        ::kitbase::MakeField<Sweep>("BER Channel 3", offsetof(M, adBer[2])),
        ::kitbase::MakeBoolField<SweepFlags>("BER Channel 1 Passed", offsetof(M, aSweep[0].abPassed)),
        ::kitbase::MakeField<SweepFlags>("BER Channel 1 Executed", offsetof(M, aSweep[0].abExecuted)),
        ::kitbase::MakeBoolField<SweepFlags>("BER Channel 2 Passed", offsetof(M, aSweep[1].abPassed)),
        ::kitbase::MakeField<SweepFlags>("BER Channel 2 Executed", offsetof(M, aSweep[1].abExecuted)),
        ::kitbase::MakeBoolField<SweepFlags>("BER Channel 3 Passed", offsetof(M, aSweep[2].abPassed)),
        ::kitbase::MakeField<SweepFlags>("BER Channel 3 Executed", offsetof(M, aSweep[2].abExecuted)),
        TV_FIELD(M, dSupervisionTimeout, "Supervision Timeout"),
        ::kitbase::MakeField<SweepChannels>("Spurious 1", offsetof(M, adwSpurious[0])),
        ::kitbase::MakeField<SweepChannels>("Spurious 2", offsetof(M, adwSpurious[1])),
        ::kitbase::MakeField<SweepChannels>("Spurious 3", offsetof(M, adwSpurious[2])),
        ::kitbase::MakeField<Shot>("BER Channel 1 2.Shot", offsetof(M, adBerShot[0])),
        ::kitbase::MakeField<Shot>("BER Channel 2 2.Shot", offsetof(M, adBerShot[1])),
        ::kitbase::MakeField<Shot>("BER Channel 3 2.Shot", offsetof(M, adBerShot[2])),
        ::kitbase::MakeBoolField<ShotFlags>("BER Channel 1 2.Shot Passed", offsetof(M, aShot[0].abPassed)),
        ::kitbase::MakeField<ShotFlags>("BER Channel 1 2.Shot Executed", offsetof(M, aShot[0].abExecuted)),
        ::kitbase::MakeBoolField<ShotFlags>("BER Channel 2 2.Shot Passed", offsetof(M, aShot[1].abPassed)),
        ::kitbase::MakeField<ShotFlags>("BER Channel 2 2.Shot Executed", offsetof(M, aShot[1].abExecuted)),
        ::kitbase::MakeBoolField<ShotFlags>("BER Channel 3 2.Shot Passed", offsetof(M, aShot[2].abPassed)),
        ::kitbase::MakeField<ShotFlags>("BER Channel 3 2.Shot Executed", offsetof(M, aShot[2].abExecuted)),
        ::kitbase::MakeBoolField<uint8_t>("Flag Channel 1 2.Shot Done", offsetof(M, abShotDone[0])),
        ::kitbase::MakeBoolField<uint8_t>("Flag Channel 2 2.Shot Done", offsetof(M, abShotDone[1])),
        ::kitbase::MakeBoolField<uint8_t>("Flag Channel 3 2.Shot Done", offsetof(M, abShotDone[2])),
        ::kitbase::MakeBoolField<uint8_t>("Wrong Spurious 1", offsetof(M, abWrongSpurious[0])),
        ::kitbase::MakeBoolField<uint8_t>("Wrong Spurious 2", offsetof(M, abWrongSpurious[1])),
        ::kitbase::MakeBoolField<uint8_t>("Wrong Spurious 3", offsetof(M, abWrongSpurious[2])),
    };
};

#undef TV_INTERFERER_PER_CHANNEL
#undef TV_INTERFERER_PER_CHANNEL_FLAG
