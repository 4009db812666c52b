// Ids of the output power item's strings.
#pragma once

#include "platform/wintypes.h"

namespace outputlevel {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
constexpr UINT IDS_NO_POWER_CONTROL = 4;
constexpr UINT IDS_EDR_OPTION_MISSING = 5;
constexpr UINT IDS_TX_TEST = 9;
constexpr UINT IDS_CHANNEL_HEADER = 10;
constexpr UINT IDS_PEAK_POWER = 11;
constexpr UINT IDS_AVERAGE_POWER = 12;
constexpr UINT IDS_POWER_STEP = 13;
constexpr UINT IDS_POWER_AT_MINIMUM = 14;
constexpr UINT IDS_POWER_AT_MAXIMUM = 15;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
constexpr UINT IDS_HEADER_SETTINGS = 24;
constexpr UINT IDS_HEADER_PACKETS = 25;
constexpr UINT IDS_HOPPING_FIRST = 30;        // hopping schemes 0 and 1
constexpr UINT IDS_PACKET_TYPE_FIRST = 32;    // packet types 0 to 8
constexpr UINT IDS_LOOPBACK = 41;
constexpr UINT IDS_POWER_CLASS_FIRST = 42;    // power classes 0 to 2
constexpr UINT IDS_CHART_CAPTION = 45;
constexpr UINT IDS_CHART_CHANNELS = 46;
constexpr UINT IDS_STEP_DOWN = 47;
constexpr UINT IDS_STEP_UP = 48;
constexpr UINT IDS_ON = 49;
constexpr UINT IDS_OFF = 50;

}  // namespace outputlevel
