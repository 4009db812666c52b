#include "items/combined/Basicsuite/BasicsuiteTexts.h"

#include "items/combined/Basicsuite/BasicsuiteResources.h"

namespace basicsuite {
namespace {

// In the order of the result groups.
constexpr QuantityTexts kTexts[kQuantities] = {
    {56, "dBm"},   // Nominal Power
    {57, "dBm"},   // Leakage Power
    {59, "dBm"},   // Peak Power
    {58, "us"},    // Packet Alignment
    {60, "kHz"},   // Frequency Accuracy
    {61, "kHz"},   // Frequency Drift
    {62, "kHz"},   // Maximum Drift Rate
    {63, "kHz"},   // Average Frequency Deviation
    {64, "kHz"},   // Minimum Frequency Deviation
    {65, "kHz"},   // Maximum Frequency Deviation
};

// In the order of the scanned quantities.
constexpr SummaryTexts kSummaryTexts[kScanQuantities] = {
    {76, 77}, {78, 79}, {80, 81}, {82, 83}, {85, 84}, {87, 86}, {89, 88}, {91, 90},
};

UINT InList(int32_t index, int32_t count, UINT first) {
    return index >= 0 && index < count ? first + static_cast<UINT>(index) : 0;
}

}  // namespace

const QuantityTexts& TextsOf(Quantity q) { return kTexts[q]; }

const SummaryTexts& SummaryTextsOf(int scanIndex) { return kSummaryTexts[scanIndex]; }

UINT PacketTextId(int32_t packetType) { return InList(packetType, 3, IDS_PACKET_FIRST); }

UINT DetailTextId(Quantity q, int s) {
    static constexpr UINT kDriftRate[kStatistics] = {IDS_DRIFT_RATE_DETAIL_AVERAGE, IDS_DRIFT_RATE_DETAIL_MINIMUM,
                                                     IDS_DRIFT_RATE_DETAIL_MAXIMUM};
    return q == MaxDriftRate ? kDriftRate[s] : IDS_DETAIL_FIRST + static_cast<UINT>(s);
}

}  // namespace basicsuite
