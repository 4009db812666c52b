// What the spectrum items (frequency range, 20 dB bandwidth) share beyond
// the item frame: the step that gives the DUT its basic-rate packets, and
// the report's two settings lines with the strings they are made of.
#pragma once

#include <cstdint>

#include "kitbase/ItemFrame.h"
#include "platform/wintypes.h"

namespace spectrum {

// The ids both items' string tables give the settings lines.
namespace ids {
constexpr UINT IDS_TX_TEST = 9;
constexpr UINT IDS_HEADER_SETTINGS = 24;
constexpr UINT IDS_HEADER_MEASUREMENT = 25;
constexpr UINT IDS_EUROPE_USA = 26;
constexpr UINT IDS_RXTX_SINGLE = 31;
constexpr UINT IDS_PACKET_TYPE_FIRST = 32;    // DH1, DH3, DH5
constexpr UINT IDS_LOOPBACK = 41;
}  // namespace ids

class SpectrumFrame : public kitbase::ItemFrameBase {
protected:
    // The TX level, then for "Scenario" 0 (TX test) or 1 (loopback) the
    // packet type of "Packet Type" (0 DH1, 1 DH3, 2 DH5) with its longest
    // payload, then the hopping scheme: the test's own set-up, which every
    // item sets as it needs, so no closing step puts it back.
    void QueuePacketStep(double txLevel, int32_t scenario, int32_t packetType, int32_t hoppingScheme);

    // Every report pass writes the packet type's payload length back into
    // the block (nothing for a type outside the list).
    static void FollowPacketType(int32_t packetType, uint32_t& payloadLength);
    // The settings line (hopping scheme, packet type, payload, test mode;
    // values outside the lists have no text) and the measurement line.
    void ShowSettingsHeader(int32_t hoppingScheme, int32_t packetType, uint32_t payloadLength, int32_t scenario,
                            uint32_t bursts, double detectionLevel, double txLevel);
};

}  // namespace spectrum
