// Ids of the low-energy in-band emissions item's strings, dialog and controls.
#pragma once

#include "platform/wintypes.h"

namespace lowchannelleakage {

// A string is found by its number alone, so each value has to match its entry in the module's
// string table. The numbers have gaps: 4, 5 and 19 are not assigned here, so the ids cannot be
// walked as a range.
constexpr UINT IDS_NAME = 1;
// ExecuteTest hands this id to AcceptStepZero in step kCheck, before a later step queues its
// commands.
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_FIRMWARE_TOO_OLD = 3;
constexpr UINT IDS_HEADER = 6;
constexpr UINT IDS_ALL_FREQUENCIES = 7;
constexpr UINT IDS_LEVEL_HINT = 8;
constexpr UINT IDS_CHANNEL_HEADER = 9;
constexpr UINT IDS_FREQUENCY_ROW = 10;
constexpr UINT IDS_CENTRE_ROW = 11;
constexpr UINT IDS_EXCEPTION_ROW = 12;
constexpr UINT IDS_FIRST_PART = 13;
constexpr UINT IDS_SECOND_PART = 14;
constexpr UINT IDS_ROW_CAPTION = 15;
constexpr UINT IDS_CHART_CAPTION = 16;
constexpr UINT IDS_CHART_SUBTITLE = 17;
constexpr UINT IDS_FIRMWARE = 18;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 20;

constexpr UINT IDD_CONFIGURATION = 9000;
// Control ids have to match the dialog template and be distinct within that dialog.
constexpr int IDC_GRAPHICS = 1003;
constexpr int IDC_ALL_CHANNELS = 1004;
constexpr int IDC_TC_NAME = 6010;
constexpr int IDC_SKIP_TEST = 6011;
constexpr int IDC_CHANNEL_1 = 7001;
constexpr int IDC_CHANNEL_2 = 7002;
constexpr int IDC_CHANNEL_3 = 7003;
constexpr int IDC_LIMIT_2 = 7004;
constexpr int IDC_LIMIT_3 = 7005;
constexpr int IDC_LIMIT_EXCEPTIONS = 7006;
constexpr int IDC_PAYLOAD_LENGTH = 7007;
constexpr int IDC_DESCRIPTION = 9019;
constexpr int IDC_SWEEPS = 9043;
constexpr int IDC_DEVICE_TYPE_0 = 14002;
constexpr int IDC_DEVICE_TYPE_1 = 14003;
constexpr int IDC_SWEEPS_HINT = 14004;
constexpr int IDC_REMINDER = 14005;

}  // namespace lowchannelleakage
