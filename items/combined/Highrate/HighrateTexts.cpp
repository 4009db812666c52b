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

UINT PacketTextId(int32_t packetType) { return InList(packetType, 6, IDS_PACKET_FIRST); }

}  // namespace highrate
