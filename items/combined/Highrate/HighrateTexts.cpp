#include "items/combined/Highrate/HighrateTexts.h"

#include "items/combined/Highrate/HighrateResources.h"

namespace highrate {
namespace {

// In the order of the result groups.
constexpr QuantityTexts kTexts[kQuantities] = {
    {56, "dB", 76, 77, "%3.2f dB"},      // Relative Power
    {57, "dBm", 80, 81, "%3.2f dB"},     // GFSK Power
    {58, "dBm", 78, 79, "%3.2f dB"},     // DPSK Power
    {59, "kHz", 82, 83, "%3.2f kHz"},    // CFS omega i
    {60, "kHz", 84, 85, "%3.2f kHz"},    // CFS omega i + omega o
    {61, "kHz", 86, 87, "%3.2f kHz"},    // CFS omega o
    {62, "%", 88, 89, "%3.2f %%"},       // DEVM RMS
    {63, "%", 90, 91, "%3.2f %%"},       // DEVM Peak
    {64, "us", 93, 94, "%3.2f us"},      // Guard Time
};

UINT InList(int32_t index, int32_t count, UINT first) {
    return index >= 0 && index < count ? first + static_cast<UINT>(index) : 0;
}

}  // namespace

const QuantityTexts& TextsOf(Quantity q) { return kTexts[q]; }

UINT HoppingTextId(int32_t hoppingScheme) {
    static constexpr UINT kIds[] = {IDS_HOPPING_EUROPE, IDS_HOPPING_FRANCE, IDS_HOPPING_REDUCED, IDS_HOPPING_SINGLE};
    return hoppingScheme >= 0 && hoppingScheme < 4 ? kIds[hoppingScheme] : 0;
}

UINT PacketTextId(int32_t packetType) { return InList(packetType, 6, IDS_PACKET_FIRST); }

// Whatever is not loopback is the TX test, as the steps treat it.
UINT TestModeTextId(int32_t testModeType) { return testModeType == 0 ? IDS_LOOPBACK : IDS_TX_TEST; }

UINT PatternTextId(int32_t dataPatternType) { return InList(dataPatternType, 6, IDS_PATTERN_FIRST); }

UINT MeasureModeTextId(int32_t measureMode) {
    return measureMode == 0 ? IDS_MODE_ALL : measureMode == 1 ? IDS_MODE_SINGLE : 0;
}

}  // namespace highrate
