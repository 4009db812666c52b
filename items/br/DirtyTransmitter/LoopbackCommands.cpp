/*
 * Turns packet, hopping, channel and loopback settings into lists of tester command strings;
 * nothing is sent here, so the caller must queue each list in the order given. Packet and pattern
 * settings go out twice, under the caller's measurement prefix and under the loopback prefix, so
 * that both sides agree. The channel and packet lookups keep indexes inside fixed ranges. No
 * function keeps state between calls.
 */
#include "items/br/DirtyTransmitter/LoopbackCommands.h"

#include <algorithm>

#include "platform/cstring.h"

namespace dirtytx {
namespace {

constexpr const char* kLoopbackPrefix = "PROC:SSIG:TMOD:LBT";
// The last valid channel, not a count: 0 to 78 makes 79 channels, so the checks below compare with
// <= and >.
constexpr uint32_t kLastChannel = 78;

// The packet type is the index, so the order matters: rows from kFirstEdrPacket (3) on must stay
// the EDR ones.
constexpr LoopbackPacket kLoopbackPackets[kPacketTypes] = {
    {"DH1", "DH1P", 27},   {"DH3", "DH3P", 183},  {"DH5", "DH5P", 339},  {"E21P", "E21P", 54},  {"E23P", "E23P", 367},
    {"E25P", "E25P", 679}, {"E31P", "E31P", 83},  {"E33P", "E33P", 552}, {"E35P", "E35P", 1021},
};

const char* OnOff(bool flag) { return flag ? "ON" : "OFF"; }

// The arguments reach a printf-style Format, so pass const char* for %s and int for %i, not a
// std::string.
std::string Formatted(const char* format, auto... args) {
    CString text;
    text.Format(format, args...);
    return text.str();
}

}  // namespace

std::vector<std::string> PacketCommands(const char* measurementPrefix, const char* testerWord, const char* lengthWord,
                                        uint32_t length) {
    const int bytes = static_cast<int>(length);
    return {
        Formatted("%s:PTYP %s", measurementPrefix, testerWord),
        Formatted("%s:PTYP %s", kLoopbackPrefix, testerWord),
        Formatted("%s:LOTS:%s %i", measurementPrefix, lengthWord, bytes),
        Formatted("%s:LOTS:%s %i", kLoopbackPrefix, lengthWord, bytes),
    };
}

std::vector<std::string> PacketTypeCommands(const char* measurementPrefix, int32_t packetType) {
    struct Packet {
        const char* type;
        int bytes;
    };
    static constexpr Packet kPackets[] = {{"DH1", 27}, {"DH3", 183}, {"DH5", 339}};
    // Checked before the lookup because the value indexes kPackets directly; 3 and above, valid
    // for PacketOf, yield an empty list here.
    if (packetType < 0 || packetType > 2) return {};
    const Packet& packet = kPackets[packetType];
    std::vector<std::string> commands;
    for (const char* prefix : {measurementPrefix, kLoopbackPrefix}) {
        commands.push_back(Formatted("%s:PTYP %s", prefix, packet.type));
        // The length word is the type with a P added: index 1 gives "PTYP DH3" and then "LOTS:DH3P
        // 183".
        commands.push_back(Formatted("%s:LOTS:%sP %i", prefix, packet.type, packet.bytes));
    }
    return commands;
}

std::vector<std::string> HoppingCommands(const char* measurementPrefix, int32_t scheme) {
    static constexpr const char* kWords[] = {"EUSA", "FRA", "RXTX"};
    if (scheme < 0 || scheme > 2) return {};
    return {Formatted("PROC:SIGN:HSCH %s", kWords[scheme]),
            Formatted("%s:HSCH %s;*OPC?", measurementPrefix, kWords[scheme])};
}

std::vector<std::string> ChannelPairCommands(const char* measurementPrefix, int txChannel, int rxChannel) {
    return {Formatted("PROC:SSIG:LBT:FREQ %i,%i", txChannel, rxChannel),
            Formatted("%s:FREQ %iCH,%iCH;*OPC?", measurementPrefix, txChannel, rxChannel)};
}

bool ChannelsHeld(uint32_t startChannel, uint32_t stopChannel, bool scanEnabled, bool scanRuns) {
    // The stop channel's upper bound counts only when the scan runs, its order as soon as the scan
    // is enabled. Start 10 and stop 90 pass with the scan not running, while 10 and 5 fail
    // whenever it is enabled.
    const bool stopOutside = scanRuns && stopChannel > kLastChannel;
    const bool stopBelowStart = scanEnabled && stopChannel < startChannel;
    return startChannel <= kLastChannel && !stopOutside && !stopBelowStart;
}

ChannelSpan HeldChannels(uint32_t startChannel, uint32_t stopChannel) {
    ChannelSpan span;
    // Clipping first lets one comparison catch both empty cases and keeps the unsigned subtraction
    // from wrapping: 70 to 90 gives last 78 and count 9, while 80 to 90 gives 80 > 78 and an empty
    // span.
    const uint32_t last = std::min(stopChannel, kLastChannel);
    if (startChannel > last) return span;
    span.first = startChannel;
    span.last = last;
    span.count = static_cast<int>(last - startChannel + 1);
    return span;
}

const LoopbackPacket* PacketOf(int32_t packetType) {
    return packetType >= 0 && packetType < kPacketTypes ? &kLoopbackPackets[packetType] : nullptr;
}

std::vector<std::string> LoopbackSettingCommands(const char* measurementPrefix, bool loopbackDelay, bool whitening,
                                                 int32_t patternType, bool dutWhitening) {
    std::vector<std::string> commands = {Formatted("%s:DEL %s", measurementPrefix, OnOff(loopbackDelay)),
                                         Formatted("%s:WHIT %s", measurementPrefix, OnOff(whitening))};
    // dutWhitening decides only whether the DUT is told; the value sent is the measurement's own.
    if (dutWhitening) commands.push_back(Formatted("%s:WHIT %s", kLoopbackPrefix, OnOff(whitening)));
    const char* pattern = patternType == 1 ? "DPRS" : "SPRS";
    commands.push_back(Formatted("%s:PATT %s", measurementPrefix, pattern));
    commands.push_back(Formatted("%s:PATT %s", kLoopbackPrefix, pattern));
    return commands;
}

}  // namespace dirtytx
