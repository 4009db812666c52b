// What the EDR test set's report and charts call its quantities and
// settings: string ids and units. A setting outside the dialog's lists has
// no text (id 0).
#pragma once

#include <cstdint>

#include "items/combined/Highrate/HighrateLayout.h"
#include "platform/wintypes.h"

namespace highrate {

struct QuantityTexts {
    UINT label;             // "Relative Power:"
    const char* unit;
    UINT summaryMaximum;    // "Relative Power Maximum:"
    UINT summaryMinimum;
    const char* axisFormat; // the value labels of its scan chart
};
const QuantityTexts& TextsOf(Quantity q);

UINT PacketTextId(int32_t packetType);

}  // namespace highrate
