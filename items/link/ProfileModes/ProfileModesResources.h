// Ids of the sub mode item's strings. The item carries English texts only.
#pragma once

#include "platform/wintypes.h"

namespace profilemodes {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_NO_OPTION = 3;
constexpr UINT IDS_NO_CALL = 4;
constexpr UINT IDS_LEAVE_FAILED = 5;
constexpr UINT IDS_ENTER_FAILED = 6;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 7;
constexpr UINT IDS_RESULT_LABEL = 8;
// Report header lines by sub mode.
constexpr UINT IDS_HEADER_VOICE = 9;            // handsfree and headset pages
constexpr UINT IDS_HEADER_A2DP = 10;
constexpr UINT IDS_HEADER_A2DP_BITPOOL = 11;
constexpr UINT IDS_HEADER_AUDIO = 12;
constexpr UINT IDS_HEADER_AUDIO_STREAM = 13;
constexpr UINT IDS_HEADER_SNIFF = 14;
constexpr UINT IDS_HEADER_PARK = 15;
constexpr UINT IDS_HEADER_HOLD = 16;
constexpr UINT IDS_CALL_ACTIVE_ON = 17;
constexpr UINT IDS_CALL_ACTIVE_OFF = 18;

}  // namespace profilemodes
