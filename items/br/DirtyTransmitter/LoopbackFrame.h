// What the two bit error rate items (the measurement at one level and the
// sensitivity search) do alike in their steps: their packet types, the start
// check, the packet and loopback commands with the measurement's own command
// prefix, and the walk to the next channel of a scan. A plug-in's myTestItem
// derives from kitbase::ItemFrame<Layout, dirtytx::LoopbackFrame>.
#pragma once

#include <optional>

#include "items/br/DirtyTransmitter/LoopbackCommands.h"
#include "kitbase/ItemFrame.h"

namespace dirtytx {

// The messages of the start check.
struct StartMessages {
    UINT state;           // the tester is not in the call
    UINT option;          // an EDR packet without the tester's EDR option
    UINT channelRange;    // channels the result arrays do not hold
};

// The report texts of the settings' first line.
struct PacketHeaderTexts {
    UINT hopping[3];                  // by "Hopping Scheme"
    UINT packets[kPacketTypes];       // by "Packet Type"
    UINT singleFrequency;             // hopping, packet, length, TX and RX channel
    UINT scan;                        // hopping, packet, length, TX channel
    UINT hopped;                      // hopping, packet, length
};

class LoopbackFrame : public kitbase::ItemFrameBase {
protected:
    // Step 0. The channel a result is stored under must have its place in
    // the result arrays; so must the last channel of a scan, which must not
    // lie below the first.
    template <class P>
    bool CheckLoopbackStart(P& p, const StartMessages& messages) {
        if (!CheckInstrumentState(m_pLink->m_nSignallingState, messages.state)) return false;
        if (IsEdrPacket(p.nPacketType) && !CheckOption("J83", messages.option)) return false;
        if (!ChannelsHeld(p.dwStartChannel, p.dwStopChannel, p.bScanEnable != 0, ScanRuns(p))) {
            Refuse(messages.channelRange);
            return false;
        }
        // A second pass in the same run (a loop back) scans from the start again.
        p.dwChannelCount = p.dwStartChannel;
        return true;
    }

    // Whether a step after step 0 queues commands: not past the last step
    // (lastStep, which ends the measurement and leaves the finished flag
    // set); every step before it clears the flag.
    bool BeginLoopbackStep(SubModuleLink& link, int lastStep);

    void QueueAll(const std::vector<std::string>& commands);
    // The packet type and payload length for the measurement and the DUT's
    // loopback; nothing for an unknown packet type.
    template <class P>
    void QueuePacketCommands(const char* measurementPrefix, const P& p) {
        const LoopbackPacket* packet = PacketOf(p.nPacketType);
        if (!packet) return;
        QueueAll(PacketCommands(measurementPrefix, packet->testerWord, packet->lengthWord, p.dwLength));
    }

    // After a channel's fetch: with the scan the next channel, and while it
    // lies up to the stop channel the steps from firstRepeatedStep again.
    template <class P>
    void NextScanChannel(P& p, int firstRepeatedStep) {
        if (!ScanRuns(p)) return;
        p.dwChannelCount += 1;
        if (p.dwChannelCount <= p.dwStopChannel) m_pLink->m_nStep = firstRepeatedStep - 1;
    }

    // The first line of the report's settings: the hopping scheme, the
    // packet type and its length, and on a single frequency pair the TX
    // channel, with the RX channel too when the scan is off.
    template <class P>
    CString PacketHeaderLine(const P& p, const PacketHeaderTexts& texts) const {
        return HeaderLine(p.nHoppingScheme, p.nPacketType, p.dwLength, p.dwTxFrequency,
                          p.bScanEnable ? std::nullopt : std::optional<uint32_t>(p.dwRxFrequency), texts);
    }

private:
    CString HeaderLine(int32_t hoppingScheme, int32_t packetType, uint32_t length, uint32_t txChannel,
                       std::optional<uint32_t> rxChannel, const PacketHeaderTexts& texts) const;
};

}  // namespace dirtytx
