// What the low-energy test set's report lines and charts call its results
// and settings: string ids, units, axis labels. A setting outside the
// dialog's lists has no text (id 0).
#pragma once

#include <cstdint>

#include "items/combined/Lowsuite/LowsuiteLayout.h"
#include "platform/wintypes.h"

namespace lowsuite {

constexpr UINT IDS_HEADER_SINGLE = 10;      // "single Channel: %02d"
constexpr UINT IDS_HEADER_SCAN = 11;        // "Channelscan: from Ch. %02d to Ch. %02d%s"
constexpr UINT IDS_HEADER_TEST_SET = 12;    // bursts, packet type, payload, length, sync word
constexpr UINT IDS_SUFFIX_OVERVIEW = 20;
constexpr UINT IDS_SUFFIX_DETAILED = 21;
constexpr UINT IDS_STATISTIC_FIRST = 22;    // "Average", "Minimum", "Maximum"
constexpr UINT IDS_EXTREME_AT = 25;         // "@ Ch. %02i, %s"
constexpr UINT IDS_CHANNEL_ROW = 26;        // "%s, Channel %02d"
constexpr UINT IDS_POWER_CHART = 63;        // "Power Graphic%s"
constexpr UINT IDS_MODULATION_CHART = 64;
constexpr UINT IDS_SCAN_CHART = 65;         // " Graphic%s", behind the quantity's name
constexpr UINT IDS_CHART_MODE_SINGLE = 66;
constexpr UINT IDS_CHART_MODE_SCAN = 67;

struct QuantityTexts {
    UINT label;               // "Nominal Power"; + 1 its scan minimum row, + 2 its maximum row
    const char* unit;         // of the single-channel and overview rows
    const char* channelUnit;  // of the per-channel rows
    const char* axisFormat;   // the value labels of its scan chart
};
const QuantityTexts& TextsOf(Quantity q);

UINT PacketTypeTextId(int32_t packetType);
UINT PayloadPatternTextId(int32_t payloadPattern);

// The last channel slot a scan's report lines and charts read: the run's
// "ChannelCount", never a slot beyond the block's (-1: none).
int LastShownSlot(const LowsuiteParams& p);

}  // namespace lowsuite
