// The ids of the strings and controls that the combined test sets' string
// tables and dialog templates have alike, for the code they share.
#pragma once

#include "platform/wintypes.h"

namespace combined {
namespace testsetids {

// The configuration dialogs' controls.
constexpr int IDC_TEST_MODE = 2003;
constexpr int IDC_HOPPING = 7002;
constexpr int IDC_PACKET_TYPE = 7003;
constexpr int IDC_PATTERN = 7005;
constexpr int IDC_SEQUENCE_LENGTH = 7006;
constexpr int IDC_TX_FREQUENCY = 7007;
constexpr int IDC_RX_FREQUENCY = 7008;
constexpr int IDC_TX_LEVEL = 7011;
constexpr int IDC_CHANNEL_SCAN = 9009;
constexpr int IDC_START_CHANNEL = 7009;
constexpr int IDC_STOP_CHANNEL = 7010;
constexpr int IDC_DETAILED_VALUES = 1004;
constexpr int IDC_BURSTS = 9043;
constexpr int IDC_AVERAGE = 2000;
constexpr int IDC_MINIMUM = 2001;
constexpr int IDC_MAXIMUM = 2002;
constexpr int IDC_MEASURE_MODE = 7004;
constexpr int IDC_DISPLAY_CHANNEL = 7012;
constexpr int IDC_GRAPHICS = 1003;
constexpr int IDC_DESCRIPTION = 9019;
constexpr int IDC_LIMITS = 3;

// The strings of the dialogs' channel checks.
constexpr UINT IDS_CHANNEL_RANGE = 121;      // "%s ... 0 and 78"
constexpr UINT IDS_STOP_BELOW_START = 122;
constexpr UINT IDS_FIELD_TX_FREQUENCY = 123;
constexpr UINT IDS_FIELD_RX_FREQUENCY = 124;
constexpr UINT IDS_FIELD_START_CHANNEL = 125;
constexpr UINT IDS_FIELD_STOP_CHANNEL = 126;
constexpr UINT IDS_FIELD_DISPLAY_CHANNEL = 127;


// The texts of the settings, the header's level and test-mode lines and the
// trace charts' mode line.
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
constexpr UINT IDS_HOPPING_EUROPE = 26;
constexpr UINT IDS_LOOPBACK = 27;
constexpr UINT IDS_HOPPING_FRANCE = 28;
constexpr UINT IDS_TX_TEST = 29;
constexpr UINT IDS_HOPPING_REDUCED = 30;
constexpr UINT IDS_HOPPING_SINGLE = 31;
constexpr UINT IDS_BURSTS = 42;
constexpr UINT IDS_CHART_MODE = 47;
constexpr UINT IDS_HEADER_TEST_MODE = 55;
constexpr UINT IDS_MODE_ALL = 66;
constexpr UINT IDS_MODE_SINGLE = 67;
constexpr UINT IDS_HEADER_LEVEL_CHANNEL = 71;  // single channel
constexpr UINT IDS_CHART_MODE_CHANNEL = 72;
constexpr UINT IDS_PATTERN_FIRST = 99;         // 00000000 .. DPRS

}  // namespace testsetids

}  // namespace combined
