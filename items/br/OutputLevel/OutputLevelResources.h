// Ids of the output power item's strings, dialog and controls.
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
// A walk that ran out of readings: the end it waited for on a channel
// (%i, its TX Frequency), and the readings it took.
constexpr UINT IDS_WALK_MINIMUM = 51;
constexpr UINT IDS_WALK_MAXIMUM = 52;
constexpr UINT IDS_WALK_READINGS = 53;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_TEST_MODE = 7001;
constexpr int IDC_HOPPING_SCHEME = 7002;
constexpr int IDC_PACKET_TYPE = 7003;
constexpr int IDC_TX_FREQUENCY_1 = 7007;
constexpr int IDC_RX_FREQUENCY_1 = 7008;
constexpr int IDC_TX_FREQUENCY_2 = 7009;
constexpr int IDC_RX_FREQUENCY_2 = 7010;
constexpr int IDC_TX_LEVEL = 7011;
constexpr int IDC_TX_FREQUENCY_3 = 7013;
constexpr int IDC_RX_FREQUENCY_3 = 7014;
constexpr int IDC_OUTPUT_POWER = 1008;        // first of the two measurement radios
constexpr int IDC_POWER_CONTROL = 1009;
constexpr int IDC_CLASS_1 = 1010;             // first of the three power-class radios
constexpr int IDC_CLASS_2 = 1011;
constexpr int IDC_CLASS_3 = 1012;
constexpr int IDC_GRAPHICS = 6000;
constexpr int IDC_LEVEL_CONTROL = 6001;
constexpr int IDC_DESCRIPTION = 9019;
constexpr int IDC_CLASS_1_LOW = 9036;
constexpr int IDC_CLASS_1_UPP = 9037;
constexpr int IDC_CONTROL_AVERAGE = 9038;
constexpr int IDC_CLASS_2_LOW = 9042;
constexpr int IDC_BURSTS = 9043;
constexpr int IDC_CLASS_2_UPP = 9044;
constexpr int IDC_CLASS_3_UPP = 9046;
constexpr int IDC_STEP_LOW = 9047;
constexpr int IDC_STEP_UPP = 9048;
constexpr int IDC_STEP_DELAY = 9049;
constexpr int IDC_PEAK_UPP = 9050;

}  // namespace outputlevel
