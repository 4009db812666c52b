// The enhanced-data-rate packet types as the EDR items number them (0..2 the
// Pi/4-DQPSK types 2-DH1, 2-DH3, 2-DH5, 3..5 the 8DPSK types 3-DH1, 3-DH3,
// 3-DH5), the keys of their selection flags, and the tester commands that
// put the DUT into a test mode with one of them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"
#include "platform/cstring.h"

namespace edr {

constexpr int kPacketTypes = 6;
constexpr int kFirstEightDpsk = 3;

struct PacketType {
    const char* name;         // as the report shows it
    const char* testerWord;   // as the tester names it
    uint32_t maxPayload;      // bytes
};
inline constexpr PacketType kPacket[kPacketTypes] = {
    {"2-DH1", "E21P", 54},  {"2-DH3", "E23P", 367}, {"2-DH5", "E25P", 679},
    {"3-DH1", "E31P", 83},  {"3-DH3", "E33P", 552}, {"3-DH5", "E35P", 1021},
};

constexpr bool IsEightDpsk(int packet) { return packet >= kFirstEightDpsk; }

// The tester's word for a DUT test mode ("Scenario" 0 TX test, 1 loopback),
// or null for any other value.
const char* TestModeWord(int32_t scenario);
// The two commands that give the DUT its test packet in a test mode: the
// packet type, then its payload length (awaiting completion unless told not to).
CString PacketTypeCommand(const char* modeWord, int packet);
CString PacketLengthCommand(const char* modeWord, int packet, uint32_t length, bool awaitCompletion = true);

}  // namespace edr

// The six selection flags at the start of an EDR item's parameter block, in
// packet order, under the keys stored files hold (the 3-DH3 key reads DH2).
#define TV_EDR_PACKET_FLAG_FIELDS(Block, member)                                                          \
    ::kitbase::MakeBoolField<uint8_t>("Packet Type P2 DH1 Selected", offsetof(Block, member[0])),        \
        ::kitbase::MakeBoolField<uint8_t>("Packet Type P2 DH3 Selected", offsetof(Block, member[1])),    \
        ::kitbase::MakeBoolField<uint8_t>("Packet Type P2 DH5 Selected", offsetof(Block, member[2])),    \
        ::kitbase::MakeBoolField<uint8_t>("Packet Type P3 DH1 Selected", offsetof(Block, member[3])),    \
        ::kitbase::MakeBoolField<uint8_t>("Packet Type P3 DH2 Selected", offsetof(Block, member[4])),    \
        ::kitbase::MakeBoolField<uint8_t>("Packet Type P3 DH5 Selected", offsetof(Block, member[5]))

// The channels of the three measured channel pairs (RX, then TX, each in
// pair order), as the EDR items that measure on a single frequency keep them.
#define TV_EDR_CHANNEL_PAIR_FIELDS(Block, rx, tx)                                     \
    ::kitbase::MakeField<uint32_t>("RX Frequency 1", offsetof(Block, rx[0])),         \
        ::kitbase::MakeField<uint32_t>("RX Frequency 2", offsetof(Block, rx[1])),     \
        ::kitbase::MakeField<uint32_t>("RX Frequency 3", offsetof(Block, rx[2])),     \
        ::kitbase::MakeField<uint32_t>("TX Frequency 1", offsetof(Block, tx[0])),     \
        ::kitbase::MakeField<uint32_t>("TX Frequency 2", offsetof(Block, tx[1])),     \
        ::kitbase::MakeField<uint32_t>("TX Frequency 3", offsetof(Block, tx[2]))
