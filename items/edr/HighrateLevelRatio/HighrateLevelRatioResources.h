// Ids of the relative transmit power item's strings, dialog and controls.
#pragma once

#include "platform/wintypes.h"

namespace levelratio {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
constexpr UINT IDS_OPTION_MISSING = 4;
constexpr UINT IDS_AUTORANGING_SUFFIX = 5;
constexpr UINT IDS_AUTORANGING_HINT = 6;
constexpr UINT IDS_TX_TEST = 9;
constexpr UINT IDS_CHANNEL_HEADER = 10;
constexpr UINT IDS_CHANNEL_MINIMUM_HEADER = 11;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
constexpr UINT IDS_HEADER_SETTINGS = 24;
constexpr UINT IDS_HEADER_BURSTS = 25;
constexpr UINT IDS_HOPPING_EUROPE = 26;
constexpr UINT IDS_HOPPING_SINGLE = 31;
constexpr UINT IDS_LOOPBACK = 41;
constexpr UINT IDS_DIFFERENCE = 60;
constexpr UINT IDS_GFSK_POWER = 61;
constexpr UINT IDS_DPSK_POWER = 62;
constexpr UINT IDS_MINIMUM_HEADER = 63;
// What the power walks wait for, as the message of one that ran out names it.
constexpr UINT IDS_WALK_MINIMUM = 900;
constexpr UINT IDS_WALK_MAXIMUM = 901;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_SCENARIO = 7001;
constexpr int IDC_HOPPING = 7002;
// Packet-type check boxes by packet index.
constexpr int IDC_SELECTED[6] = {4003, 4002, 4000, 4005, 4004, 4001};
constexpr int IDC_TX_FREQUENCY[3] = {7007, 7009, 7013};
constexpr int IDC_RX_FREQUENCY[3] = {7008, 7010, 7014};
constexpr int IDC_TX_LEVEL = 7011;
constexpr int IDC_BURSTS = 9043;
constexpr int IDC_LOW_LIMIT = 9036;
constexpr int IDC_HIGH_LIMIT = 9037;
constexpr int IDC_MINIMUM_POWER = 6001;
constexpr int IDC_STEP_DELAY = 9049;
constexpr int IDC_DESCRIPTION = 9019;
constexpr int IDC_MAX_LEVEL_CONTROL = 16001;

// The dialog's range of the delay after a power step, ms.
constexpr int kLongestStepDelay = 10000;

}  // namespace levelratio
