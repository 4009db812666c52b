// Ids of the low-energy output power item's strings, dialog and controls.
#pragma once

#include "platform/wintypes.h"

namespace lowoutputlevel {

// The string ids select entries of kStrings, so a new id needs an entry there. The numbering has
// gaps and carries no order.
constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CHANNEL_HEADER = 10;
constexpr UINT IDS_PEAK_POWER = 11;
constexpr UINT IDS_AVERAGE_POWER = 12;
constexpr UINT IDS_DIFFERENCE = 13;
constexpr UINT IDS_FIRMWARE = 18;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
constexpr UINT IDS_HEADER = 24;

constexpr UINT IDD_CONFIGURATION = 9000;
// The three channel ids are consecutive and follow the rows of the dialog from top to bottom.
constexpr int IDC_CHANNEL_1 = 6004;
constexpr int IDC_CHANNEL_2 = 6005;
constexpr int IDC_CHANNEL_3 = 6006;
constexpr int IDC_LIMIT_LOW = 6007;
constexpr int IDC_LIMIT_UPP = 6008;
constexpr int IDC_LIMIT_DIFF_UPP = 6009;
constexpr int IDC_TC_NAME = 6010;
constexpr int IDC_PAYLOAD_LENGTH = 6011;
constexpr int IDC_SKIP_TEST = 6013;
constexpr int IDC_DESCRIPTION = 9019;
constexpr int IDC_BURSTS = 9043;

}  // namespace lowoutputlevel
