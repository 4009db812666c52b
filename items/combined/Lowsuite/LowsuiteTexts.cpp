#include "items/combined/Lowsuite/LowsuiteTexts.h"

#include <algorithm>

namespace lowsuite {
namespace {

// In the order of the result groups.
constexpr QuantityTexts kTexts[kGroups] = {
    {27, "dBm", "dBm", "%3.2f dBm"},            // Nominal Power
    {30, "dBm", "dBm", "%3.2f dBm"},            // Leakage Power
    {33, "dBm", "dBm", "%3.2f dBm"},            // Peak Power
    {36, "dB", "dB", "%3.2f dB"},               // Ppeak-Pavg
    {39, "kHz", "kHz", "%3.2f kHz"},            // Frequency Accuracy
    {42, "kHz", "kHz", "%3.2f kHz"},            // Frequency Offset
    {45, "kHz", "kHz", "%3.2f kHz"},            // Frequency Drift
    {51, "kHz", "kHz/50µs", "%3.2f kHz/50µs"},  // Maximum Drift Rate: the rate only in lists and charts
    {48, "kHz", "kHz", "%3.2f kHz"},            // Initial Frequency Drift
    {54, "kHz", "kHz", "%3.2f kHz"},            // Average Frequency Deviation
    {57, "kHz", "kHz", "%3.2f kHz"},            // Minimum Frequency Deviation
    {60, "kHz", "kHz", "%3.2f kHz"},            // Maximum Frequency Deviation
};

// By packet type: ADV_IND, ADV_NONCONN_IND, Data, RF_PHY_Test_Ref.
constexpr UINT kPacketTypeTexts[] = {15, 14, 16, 13};
// By payload pattern: PRBS 9, 11110000, 10101010.
constexpr UINT kPayloadPatternTexts[] = {17, 19, 18};

template <size_t N>
UINT InTable(const UINT (&table)[N], int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(N) ? table[index] : 0;
}

}  // namespace

const QuantityTexts& TextsOf(Quantity q) { return kTexts[q]; }
UINT PacketTypeTextId(int32_t packetType) { return InTable(kPacketTypeTexts, packetType); }
UINT PayloadPatternTextId(int32_t payloadPattern) { return InTable(kPayloadPatternTexts, payloadPattern); }

int LastShownSlot(const LowsuiteParams& p) {
    return std::min(p.nChannelCount, static_cast<int32_t>(ChannelSlots(p)) - 1);
}

}  // namespace lowsuite
