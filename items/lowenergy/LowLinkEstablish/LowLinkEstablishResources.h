// Ids of the low-energy connection setup's strings, dialog and controls.
#pragma once

#include "platform/wintypes.h"

namespace lowlinkestablish {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_HEADER = 2;
constexpr UINT IDS_CONNECTION = 3;
constexpr UINT IDS_STATE_REFUSED = 4;
constexpr UINT IDS_OPTION_MISSING = 5;
constexpr UINT IDS_LE_NOT_ENABLED = 7;
constexpr UINT IDS_LE_NOT_ACTIVATED = 8;
constexpr UINT IDS_INITIATED = 9;
constexpr UINT IDS_CHECK_FAILED = 10;
constexpr UINT IDS_CHECK_DURATION = 11;
constexpr UINT IDS_RELEASE_CALL_FIRST = 12;
// The failed line of a connection check: the tester reported off, or never
// ready within the check's time.
constexpr UINT IDS_NOTE_CHECK_OFF = 13;
constexpr UINT IDS_NOTE_CHECK_NOT_READY = 14;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr int IDC_CONNECTION_CHECK = 1001;
constexpr int IDC_INPUT_ATTENUATION = 1002;
constexpr int IDC_OUTPUT_ATTENUATION = 1003;
constexpr int IDC_AUTORANGING = 1004;
constexpr int IDC_MAX_LEVEL = 1005;
constexpr int IDC_TC_NAME = 1006;

}  // namespace lowlinkestablish
