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

UINT HoppingTextId(int32_t hoppingScheme) {
    static constexpr UINT kIds[] = {IDS_HOPPING_EUROPE, IDS_HOPPING_FRANCE, IDS_HOPPING_REDUCED, IDS_HOPPING_SINGLE};
    return hoppingScheme >= 0 && hoppingScheme < 4 ? kIds[hoppingScheme] : 0;
}

UINT PacketTextId(int32_t packetType) { return InList(packetType, 3, IDS_PACKET_FIRST); }

// Whatever is not loopback is the TX test, as the steps treat it.
UINT TestModeTextId(int32_t testModeType) { return testModeType == 0 ? IDS_LOOPBACK : IDS_TX_TEST; }

UINT PatternTextId(int32_t dataPatternType) { return InList(dataPatternType, 6, IDS_PATTERN_FIRST); }

UINT MeasureModeTextId(int32_t measureMode) { return InList(measureMode, 2, IDS_MODE_ALL); }

UINT DetailTextId(Quantity q, int s) {
    static constexpr UINT kDriftRate[kStatistics] = {IDS_DRIFT_RATE_DETAIL_AVERAGE, IDS_DRIFT_RATE_DETAIL_MINIMUM,
                                                     IDS_DRIFT_RATE_DETAIL_MAXIMUM};
    return q == MaxDriftRate ? kDriftRate[s] : IDS_DETAIL_FIRST + static_cast<UINT>(s);
}

}  // namespace basicsuite
