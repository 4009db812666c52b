// What the basic-rate test set's report calls its quantities and settings:
// string ids and units. A setting outside the dialog's lists has no text
// (id 0).
#pragma once

#include <cstdint>

#include "items/combined/Basicsuite/BasicsuiteLayout.h"
#include "platform/wintypes.h"

namespace basicsuite {

struct QuantityTexts {
    UINT label;             // "Nominal Power:"
    const char* unit;
};
const QuantityTexts& TextsOf(Quantity q);

// The scan summary's labels of a scanned quantity.
struct SummaryTexts {
    UINT maximum;           // "Nominal Power Maximum:"
    UINT minimum;
};
const SummaryTexts& SummaryTextsOf(int scanIndex);

UINT PacketTextId(int32_t packetType);
// The row text of a per-channel list: "Average, Channel: %i"; the drift
// rate's says its unit.
UINT DetailTextId(Quantity q, int s);

}  // namespace basicsuite
