/*
 * Queues the tester commands that set up a spectrum test's packets and writes the two settings
 * lines of its report. Both jobs look things up by packet type, and Listed guards each look-up: a
 * type outside 0 to 2 sends no packet command, leaves the payload length alone and shows as empty
 * text. The payload lengths stand both in the commands and in kPayloadLength, and the two must
 * agree.
 */
#include "items/br/SpectrumFrame/SpectrumFrame.h"

#include <iterator>

namespace spectrum {

using namespace ids;

namespace {

struct PacketCommands {
    const char* type;
    const char* length;
};
// By "Packet Type"; %s is the test-mode word ("TXT" or "LBT").
constexpr PacketCommands kPacketCommands[] = {
    {"PROC:SSIG:TMOD:%s:PTYP DH1", "PROC:SSIG:TMOD:%s:LOTS:DH1P 27"},
    {"PROC:SSIG:TMOD:%s:PTYP DH3", "PROC:SSIG:TMOD:%s:LOTS:DH3P 183"},
    {"PROC:SSIG:TMOD:%s:PTYP DH5", "PROC:SSIG:TMOD:%s:LOTS:DH5P 339"},
};

// The payload of each packet type, which the header shows and writes into
// the block.
constexpr uint32_t kPayloadLength[] = {27, 183, 339};

// The bound is the size of kPayloadLength, but it also guards kPacketCommands and the packet type
// strings, so all three need the same entries in the same order.
bool Listed(int32_t packetType) {
    return packetType >= 0 && packetType < static_cast<int32_t>(std::size(kPayloadLength));
}

}  // namespace

void SpectrumFrame::QueuePacketStep(double txLevel, int32_t scenario, int32_t packetType, int32_t hoppingScheme) {
    QueueTesterF("CONF:MSIG:TXL %3.1f", txLevel);
    // Scenario 1 with type 1 sends PTYP DH3 and then DH3P 183, both under LBT. Any other scenario
    // skips the pair, but the level and the hopping scheme are still queued.
    if ((scenario == 0 || scenario == 1) && Listed(packetType)) {
        const char* mode = scenario == 0 ? "TXT" : "LBT";
        QueueTesterF(kPacketCommands[packetType].type, mode);
        QueueTesterF(kPacketCommands[packetType].length, mode);
    }
    QueueHoppingScheme(hoppingScheme);
}

void SpectrumFrame::FollowPacketType(int32_t packetType, uint32_t& payloadLength) {
    if (Listed(packetType)) payloadLength = kPayloadLength[packetType];
}

void SpectrumFrame::ShowSettingsHeader(int32_t hoppingScheme, int32_t packetType, uint32_t payloadLength,
                                       int32_t scenario, uint32_t bursts, double detectionLevel, double txLevel) {
    const CString hopping = hoppingScheme == 0   ? String(IDS_EUROPE_USA)
                            : hoppingScheme == 1 ? String(IDS_RXTX_SINGLE)
                                                 : CString();
    const CString packet = Listed(packetType) ? String(IDS_PACKET_TYPE_FIRST + static_cast<UINT>(packetType)) : CString();
    const CString mode = scenario == 0 ? String(IDS_TX_TEST) : scenario == 1 ? String(IDS_LOOPBACK) : CString();
    CString line;
    // The length shown is the caller's value, not the table's, so it matches the packet type only
    // if FollowPacketType has updated it first.
    line.Format(String(IDS_HEADER_SETTINGS), hopping.c_str(), packet.c_str(), static_cast<int>(payloadLength),
                mode.c_str());
    m_pLink->ShowTestSetHeader(line, true);
    line.Format(String(IDS_HEADER_MEASUREMENT), static_cast<int>(bursts), detectionLevel, txLevel);
    m_pLink->ShowTestSetHeader(line, true);
}

}  // namespace spectrum
