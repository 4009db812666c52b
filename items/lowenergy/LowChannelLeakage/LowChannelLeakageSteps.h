// The step numbers of the low-energy in-band emissions item and the channel
// sets of full-band mode. Step 0 checks the state, 1 sets up the test
// packets, 2 to 6 find the DUT's highest power under automatic ranging, 7
// sets up the spectrum measurement; then each channel has its block of
// steps: the DUT transmits, the tester measures -3 to +3 MHz around the
// channel (tune, poll, fetch) and, in full band, walks the rest of the band
// (configure, poll, fetch, repeated), the DUT's test ends. Step 44 stops
// the measurement and restores the level, 45 ends.
#pragma once

#include <cstdint>

namespace lowchannelleakage {

namespace steps {
constexpr int kCheck = 0;
constexpr int kPacketSetup = 1;
constexpr int kLevelQuery = 2;
constexpr int kLevelTune = 3;
constexpr int kLevelMeasure = 4;
constexpr int kLevelTestEnd = 5;
constexpr int kLevelSet = 6;
constexpr int kAcpSetup = 7;
// Channel 1.
constexpr int kDutTest1 = 8;
constexpr int kTune1 = 9;
constexpr int kPoll1 = 10;
constexpr int kCentre1 = 11;
constexpr int kEdgeSetup1 = 12;
constexpr int kEdgePoll1 = 13;
constexpr int kEdge1 = 14;
constexpr int kWalkSetup1 = 15;
constexpr int kWalkPoll1 = 16;
constexpr int kWalk1 = 17;
constexpr int kTestEnd1 = 18;
// Channel 2.
constexpr int kDutTest2 = 19;
constexpr int kTune2 = 20;
constexpr int kPoll2 = 21;
constexpr int kCentre2 = 22;
constexpr int kWalkSetup2 = 23;
constexpr int kWalkPoll2 = 24;
constexpr int kWalk2 = 25;
constexpr int kUpperSetup2 = 26;   // device type 1: the walk above the symmetric one
constexpr int kUpperPoll2 = 27;
constexpr int kUpper2 = 28;
constexpr int kEdgeSetup2 = 29;
constexpr int kEdgePoll2 = 30;
constexpr int kEdge2 = 31;
constexpr int kTestEnd2 = 32;
// Channel 3.
constexpr int kDutTest3 = 33;
constexpr int kTune3 = 34;
constexpr int kPoll3 = 35;
constexpr int kCentre3 = 36;
constexpr int kEdgeSetup3 = 37;
constexpr int kEdgePoll3 = 38;
constexpr int kEdge3 = 39;
constexpr int kWalkSetup3 = 40;
constexpr int kWalkPoll3 = 41;
constexpr int kWalk3 = 42;
constexpr int kTestEnd3 = 43;
constexpr int kAbort = 44;
constexpr int kEnd = 45;
// A walk's fetch goes back this many steps to repeat its configure step.
constexpr int kWalkRewind = 3;

// Which channel (0..2) a step is of, among three steps that do the same
// for the first, second and third channel.
constexpr int ChannelAmong(int step, int first, int second) { return step == first ? 0 : step == second ? 1 : 2; }
static_assert(ChannelAmong(kCentre2, kCentre1, kCentre2) == 1);
}  // namespace steps

// Full band measures the device type's channels, which the band walk's
// fixed moves and ranges are made for, whatever channels the block holds.
constexpr uint32_t kBandChannels[2][3] = {{2, 19, 37}, {0, 12, 39}};
constexpr uint32_t kDefaultChannels[3] = {2, 19, 37};

// "Counter Center" at the start of each walk and where it ends.
constexpr int32_t kWalkStart1 = 11;
constexpr int32_t kWalkStart2 = 4;
constexpr int32_t kUpperWalkStart2 = 52;
constexpr int32_t kWalkStart3 = 68;

// The level pre-measurement: its bursts, the first level before any
// power is read, the margin above the highest power.
constexpr int kLevelBursts = 5;
constexpr double kNoLevelYet = -100.0;
constexpr double kLevelMargin = 2.0;
constexpr int kLevelChannels = 3;

// The tester firmware below which the measurement does not exist.
constexpr int kLeakageFirmware = 550;

}  // namespace lowchannelleakage
