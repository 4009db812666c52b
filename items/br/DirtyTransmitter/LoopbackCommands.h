// The loopback test set-up both bit error rate items send alike, each with
// its own measurement's command prefix: the packet type and payload length
// for the measurement and for the DUT's loopback, the hopping scheme and the
// loopback settings. Their packet types and when their scan runs.
// The channel pair of a single frequency. And the RX channels of a block that
// the result arrays hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dirtytx {

// The four packet commands: type and length, each for the measurement
// (measurementPrefix) and for the DUT's loopback test mode.
std::vector<std::string> PacketCommands(const char* measurementPrefix, const char* testerWord, const char* lengthWord,
                                        uint32_t length);

// The packet type by its list index (0 DH1, 1 DH3, 2 DH5) with its
// payload length, for the measurement and then for the DUT's loopback test
// mode, each type before its length (the blocking and intermodulation
// items); nothing for any other index.
std::vector<std::string> PacketTypeCommands(const char* measurementPrefix, int32_t packetType);

// The hopping scheme (0 Europe/USA, 1 France, 2 RX/TX on a single
// frequency) for the signalling and for the measurement, awaiting the
// measurement's completion; nothing for any other value.
std::vector<std::string> HoppingCommands(const char* measurementPrefix, int32_t scheme);

// A single frequency's channel pair, TX channel first: for the DUT's loopback,
// then for the measurement (awaiting its completion).
std::vector<std::string> ChannelPairCommands(const char* measurementPrefix, int txChannel, int rxChannel);

// Whether the result arrays (RX channels 0..78) hold the channels a block
// names: the start channel always; the stop channel when the scan runs; and
// with the scan switched on the stop must not lie below the start.
bool ChannelsHeld(uint32_t startChannel, uint32_t stopChannel, bool scanEnabled, bool scanRuns);

// The channels of a scan that the result arrays hold: the start channel up
// to the stop channel, never past channel 78; none when the stop lies below
// the start or the start past 78.
struct ChannelSpan {
    uint32_t first = 0;
    uint32_t last = 0;
    int count = 0;
};
ChannelSpan HeldChannels(uint32_t startChannel, uint32_t stopChannel);

// "Packet Type": 0..2 DH1, DH3, DH5; 3..8 2-DH1 .. 3-DH5.
struct LoopbackPacket {
    const char* testerWord;    // the tester's packet type
    const char* lengthWord;    // the tester's word of its payload length
    uint32_t maxLength;        // payload bytes
};
constexpr int kPacketTypes = 9;
constexpr int32_t kFirstEdrPacket = 3;
// The packet type of "Packet Type", or null outside 0..8.
const LoopbackPacket* PacketOf(int32_t packetType);
constexpr bool IsEdrPacket(int32_t packetType) { return packetType >= kFirstEdrPacket && packetType < kPacketTypes; }

// "Hopping Scheme" of a single frequency pair; the scan runs only there.
constexpr int32_t kSingleFrequency = 2;
template <class P>
bool ScanRuns(const P& p) {
    return p.bScanEnable && p.nHoppingScheme == kSingleFrequency;
}

// The loopback settings for the measurement (measurementPrefix) and the
// DUT: loopback delay and whitening of the measurement, the whitening of
// the DUT's loopback where dutWhitening, then the pattern ("Pattern Type" 1
// DPRS, else SPRS) of both.
std::vector<std::string> LoopbackSettingCommands(const char* measurementPrefix, bool loopbackDelay, bool whitening,
                                                 int32_t patternType, bool dutWhitening);

}  // namespace dirtytx
