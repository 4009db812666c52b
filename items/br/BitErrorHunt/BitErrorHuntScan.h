// What the steps, the report, the chart and the dialog share: the packet
// types, the channels a stored block lets the result arrays hold, and where
// the chart array of a channel scan lies behind the measurement block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "items/br/BitErrorHunt/BitErrorHuntBlocks.h"
#include "items/br/DirtyTransmitter/LoopbackCommands.h"
#include "kitbase/BlockLayout.h"
#include "platform/wintypes.h"

namespace biterrorhunt {

// The packet types and when the scan runs: the bit error rate items' own.
using PacketType = dirtytx::LoopbackPacket;
using dirtytx::IsEdrPacket;
using dirtytx::kSingleFrequency;
using dirtytx::PacketOf;
using dirtytx::ScanRuns;

// The channels of the scan that the result arrays hold.
using dirtytx::ChannelSpan;
inline ChannelSpan ScannedChannels(const BitErrorHuntParam& p) {
    return dirtytx::HeldChannels(p.dwStartChannel, p.dwStopChannel);
}

// Where the chart array lies in the measurement block (byte offset, 0 when
// the block has none), its length (Stop - Start + 1, never below 0 nor
// above 79) and the block's size.
struct ScanLayout {
    uint32_t offset = 0;
    uint32_t length = 0;
    size_t size = sizeof(BitErrorHuntMeas);
};
ScanLayout ScanLayoutOf(const BitErrorHuntParam& p);
// With the scan on, writes the reference into the block; gives the layout
// either way.
ScanLayout SetScanReference(const BitErrorHuntParam& p, void* meas);
inline double* ArrayAt(void* meas, uint32_t offset) {
    return offset ? reinterpret_cast<double*>(static_cast<uint8_t*>(meas) + offset) : nullptr;
}

// The measurement keys in stored order, the chart array among them.
std::vector<kitbase::BlockField> MeasFields(const BitErrorHuntParam& p);

}  // namespace biterrorhunt
