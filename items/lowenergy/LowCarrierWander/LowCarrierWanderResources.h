// Ids of the low-energy frequency offset and drift item's strings, dialog
// and controls.
#pragma once

#include "platform/wintypes.h"

namespace lowcarrierwander {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CHANNEL_HEADER = 10;
constexpr UINT IDS_FIRMWARE = 18;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
constexpr UINT IDS_HEADER = 25;
// The report rows, one per result in block order.
constexpr UINT IDS_FIRST_RESULT = 43;

constexpr UINT IDD_CONFIGURATION = 15001;
constexpr int IDC_CHANNEL_1 = 15000;
constexpr int IDC_CHANNEL_2 = 7009;
constexpr int IDC_CHANNEL_3 = 7013;
constexpr int IDC_PAYLOAD_LENGTH = 7014;
constexpr int IDC_BURSTS = 9043;
constexpr int IDC_ACCURACY_LOW = 9036;
constexpr int IDC_ACCURACY_UPP = 9037;
constexpr int IDC_OFFSET_LOW = 9033;
constexpr int IDC_OFFSET_UPP = 15002;
constexpr int IDC_DRIFT_LOW = 9035;
constexpr int IDC_DRIFT_UPP = 15003;
constexpr int IDC_DRIFT_RATE_LOW = 9034;
constexpr int IDC_DRIFT_RATE_UPP = 15004;
constexpr int IDC_INITIAL_DRIFT_LOW = 15001;
constexpr int IDC_INITIAL_DRIFT_UPP = 15005;
constexpr int IDC_DESCRIPTION = 9019;
constexpr int IDC_TC_NAME = 6010;
constexpr int IDC_SKIP_TEST = 6011;

}  // namespace lowcarrierwander
