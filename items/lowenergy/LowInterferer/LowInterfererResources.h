// Ids of the low-energy C/I performance item's strings, dialog and
// controls.
#pragma once

#include "platform/wintypes.h"

namespace lowinterferer {

// String ids run from 1 to 23 without a gap, and each has one row in kStrings. A new text needs
// both an id here and a row there, in both languages.
constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_HEADER = 3;
constexpr UINT IDS_GENERATOR_HEADER = 4;
constexpr UINT IDS_STOPPED_NAN = 5;
constexpr UINT IDS_GENERATOR_ERROR = 6;
constexpr UINT IDS_INTERFERER_ROW = 7;
constexpr UINT IDS_CHANNEL_HEADER = 8;
constexpr UINT IDS_SECOND_RUN_HEADER = 9;
constexpr UINT IDS_PART_1 = 10;
constexpr UINT IDS_PART_2 = 11;
constexpr UINT IDS_RUNNING_AT = 12;
constexpr UINT IDS_REFER_SECOND_RUN = 13;
constexpr UINT IDS_PER = 14;
constexpr UINT IDS_NO_SPURIOUS = 15;
constexpr UINT IDS_ONE_SPURIOUS = 16;
constexpr UINT IDS_SPURIOUS_COUNT = 17;
constexpr UINT IDS_MORE_THAN_FIVE = 18;
constexpr UINT IDS_MORE_THAN_ONE = 19;
constexpr UINT IDS_NOT_RELAXED = 20;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 21;
constexpr UINT IDS_FIRMWARE = 22;
// Shown when the 2. Shot ended with no failed frequency but at least one without a reading, so
// that such a run is not reported with IDS_NO_SPURIOUS.
constexpr UINT IDS_SECOND_RUN_UNMEASURED = 23;

constexpr UINT IDD_CONFIGURATION = 9000;
// Control ids are neither contiguous nor in the order of the dialog; they only have to differ from
// each other. Each one belongs to a single entry of kControls.
constexpr int IDC_IMAGE_1 = 2000;
constexpr int IDC_IMAGE_2 = 2001;
constexpr int IDC_IMAGE_3 = 2002;
constexpr int IDC_EARLY_EXIT = 2003;
constexpr int IDC_LIMIT_PER = 3000;
constexpr int IDC_PATH_LOSS = 3001;
constexpr int IDC_PACKETS = 3002;
constexpr int IDC_SHOW_DETAILS = 3006;
constexpr int IDC_EXTERNAL_SYNC = 3008;
constexpr int IDC_PAYLOAD = 6003;
constexpr int IDC_TC_NAME = 6010;
constexpr int IDC_SKIP_TEST = 6011;
constexpr int IDC_CHANNEL_1 = 7001;
constexpr int IDC_CHANNEL_2 = 7002;
constexpr int IDC_CHANNEL_3 = 7003;
constexpr int IDC_SENSITIVITY = 7004;
constexpr int IDC_DEVICE_NAME = 7005;
constexpr int IDC_PAYLOAD_LENGTH = 7006;
constexpr int IDC_DESCRIPTION = 9019;

}  // namespace lowinterferer
