#include "items/br/BitErrorCheck/BitErrorCheckScan.h"

#include <algorithm>

#include "items/br/BitErrorCheck/BitErrorCheckResources.h"

namespace biterrorcheck {
namespace {

constexpr PacketType kPackets[kPacketTypes] = {
    {"DH1", "DH1P", IDS_DH1, 27},     {"DH3", "DH3P", IDS_DH3, 183},    {"DH5", "DH5P", IDS_DH5, 339},
    {"E21P", "E21P", IDS_2DH1, 54},   {"E23P", "E23P", IDS_2DH3, 367},  {"E25P", "E25P", IDS_2DH5, 679},
    {"E31P", "E31P", IDS_3DH1, 83},   {"E33P", "E33P", IDS_3DH3, 552},  {"E35P", "E35P", IDS_3DH5, 1021},
};

}  // namespace

const PacketType* PacketOf(int32_t packetType) {
    return packetType >= 0 && packetType < kPacketTypes ? &kPackets[packetType] : nullptr;
}

uint32_t ScanLength(const BitErrorCheckParam& p) {
    const int64_t n = static_cast<int64_t>(p.dwStopChannel) - static_cast<int64_t>(p.dwStartChannel) + 1;
    return static_cast<uint32_t>(std::clamp<int64_t>(n, 0, kChannels));
}

ScanLayout ScanLayoutOf(const BitErrorCheckParam& p) {
    ScanLayout layout;
    if (!p.bScanEnable) return layout;
    layout.length = ScanLength(p);
    const uint32_t bytes = layout.length * sizeof(double);
    uint32_t next = sizeof(BitErrorCheckMeas);
    if (p.bBerSelected) {
        layout.ber = next;
        next += bytes;
    }
    if (p.bPerSelected) {
        layout.per = next;
        next += bytes;
    }
    layout.size = next;
    return layout;
}

ScanLayout SetScanReferences(const BitErrorCheckParam& p, void* meas) {
    const ScanLayout layout = ScanLayoutOf(p);
    if (p.bScanEnable && meas) {
        auto& m = *static_cast<BitErrorCheckMeas*>(meas);
        m.dwBerScanReference = layout.ber;
        m.dwPerScanReference = layout.per;
    }
    return layout;
}

std::vector<kitbase::BlockField> MeasFields(const BitErrorCheckParam& p) {
    using M = BitErrorCheckMeas;
    const ScanLayout layout = ScanLayoutOf(p);
    const auto chart = [&layout](uint32_t offset) {
        return kitbase::BlockField{"Graphical BER", offset, kitbase::FieldType::Double,
                                   static_cast<int32_t>(layout.length), true, 0.0};
    };
    std::vector<kitbase::BlockField> fields(std::begin(BitErrorCheckLayout::kMeasFields),
                                            std::end(BitErrorCheckLayout::kMeasFields));
    if (layout.ber) fields.push_back(chart(layout.ber));
    fields.push_back(TV_BOOL_FIELD(M, bGraphBerExecuted, "Graph BER Executed"));
    if (layout.per) fields.push_back(chart(layout.per));
    fields.push_back(TV_BOOL_FIELD(M, bGraphPerExecuted, "Graph PER Executed"));
    fields.insert(fields.end(), std::begin(BitErrorCheckLayout::kMeasResultFields),
                  std::end(BitErrorCheckLayout::kMeasResultFields));
    return fields;
}

}  // namespace biterrorcheck
