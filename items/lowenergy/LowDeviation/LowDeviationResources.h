// Ids of the low-energy modulation characteristics item's strings, dialog
// and controls.
#pragma once

#include "platform/wintypes.h"

namespace lowdeviation {

// String ids have gaps and need not be consecutive, but each must be unique and have its entry in
// the string table.
constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CHANNEL_HEADER = 10;
constexpr UINT IDS_FIRMWARE = 18;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
constexpr UINT IDS_HEADER = 25;
constexpr UINT IDS_BITS_ABOVE = 43;
constexpr UINT IDS_RATIO = 44;
constexpr UINT IDS_F1_AVERAGE = 56;
constexpr UINT IDS_THRESHOLD = 57;

constexpr UINT IDD_CONFIGURATION = 15001;
// The channel ids are not evenly spaced, so the second and third cannot be computed from the
// first.
constexpr int IDC_CHANNEL_1 = 7007;
constexpr int IDC_CHANNEL_2 = 7009;
constexpr int IDC_CHANNEL_3 = 7013;
constexpr int IDC_PAYLOAD_LENGTH = 7015;
constexpr int IDC_BURSTS = 9043;
constexpr int IDC_F1_LOW = 9036;
constexpr int IDC_F1_UPP = 9037;
constexpr int IDC_LIMIT_F2 = 9033;
// Holds a percentage, the share of bits above the threshold, whereas the text IDS_THRESHOLD prints
// kHz.
constexpr int IDC_THRESHOLD = 9035;
constexpr int IDC_DELTA_LIMIT = 9034;
constexpr int IDC_DESCRIPTION = 9019;
constexpr int IDC_TC_NAME = 6010;
constexpr int IDC_SKIP_TEST = 6013;

}  // namespace lowdeviation
