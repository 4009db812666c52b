// What the steps, the report, the charts and the dialog share: the packet
// types, the channels a stored block lets the result arrays hold, and where
// the chart arrays of a channel scan lie behind the measurement block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "items/br/BitErrorCheck/BitErrorCheckBlocks.h"
#include "items/br/DirtyTransmitter/LoopbackCommands.h"
#include "kitbase/BlockLayout.h"
#include "platform/wintypes.h"

namespace biterrorcheck {

// The packet types and when the scan runs: the bit error rate items' own.
using PacketType = dirtytx::LoopbackPacket;
using dirtytx::IsEdrPacket;
using dirtytx::kSingleFrequency;
using dirtytx::PacketOf;
using dirtytx::ScanRuns;

// The channels of the scan that the result arrays hold.
using dirtytx::ChannelSpan;
inline ChannelSpan ScannedChannels(const BitErrorCheckParam& p) {
    return dirtytx::HeldChannels(p.dwStartChannel, p.dwStopChannel);
}

// A chart array's length: Stop - Start + 1, never below 0 nor above 79.
uint32_t ScanLength(const BitErrorCheckParam& p);

// Where the chart arrays lie in the measurement block (byte offsets, 0 for
// an array the block has not) and the block's size.
struct ScanLayout {
    uint32_t ber = 0;
    uint32_t per = 0;
    uint32_t length = 0;
    size_t size = sizeof(BitErrorCheckMeas);
};
ScanLayout ScanLayoutOf(const BitErrorCheckParam& p);
// With the scan on, writes the two references into the block; gives the
// layout either way.
ScanLayout SetScanReferences(const BitErrorCheckParam& p, void* meas);
inline double* ArrayAt(void* meas, uint32_t offset) {
    return offset ? reinterpret_cast<double*>(static_cast<uint8_t*>(meas) + offset) : nullptr;
}

// The measurement keys in stored order, the chart arrays among them (both
// under "Graphical BER", as stored files hold them).
std::vector<kitbase::BlockField> MeasFields(const BitErrorCheckParam& p);

}  // namespace biterrorcheck
