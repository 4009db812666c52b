// Ids of the power step item's strings, dialog and controls.
#pragma once

#include "platform/wintypes.h"

namespace levelstepping {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
constexpr UINT IDS_NO_POWER_CONTROL = 4;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 5;
constexpr UINT IDS_TITLE = 6;                 // "Power Step %s with EPC Mode %s"
constexpr UINT IDS_ACTION_FIRST = 7;          // actions 0 to 3
constexpr UINT IDS_MODE_AUTO = 11;
constexpr UINT IDS_MODE_AUTO_ON = 12;
constexpr UINT IDS_MODE_AUTO_OFF = 13;
constexpr UINT IDS_MODE_OFF = 14;
constexpr UINT IDS_RESPONSE_ONE = 15;         // "DUT response: %s"
constexpr UINT IDS_RESPONSE_THREE = 16;       // "DUT response: %s, %s, %s"
// What the walks to a power limit wait for, as the message of one that ran
// out names it: the legacy state, and the enhanced state of every modulation.
constexpr UINT IDS_WALK_MAXIMUM = 900;
constexpr UINT IDS_WALK_MINIMUM = 901;
constexpr UINT IDS_WALK_MAXIMUM_ENHANCED = 902;
constexpr UINT IDS_WALK_MINIMUM_ENHANCED = 903;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_EPC_MODE = 1001;
constexpr int IDC_TO_MAXIMUM = 1002;          // first of the four action radios
constexpr int IDC_TO_MINIMUM = 1003;
constexpr int IDC_STEP_UP = 1004;
constexpr int IDC_STEP_DOWN = 1005;
constexpr int IDC_DESCRIPTION = 1006;

}  // namespace levelstepping
