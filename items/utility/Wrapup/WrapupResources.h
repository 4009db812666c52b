// Ids of the end-of-sequence item's strings, dialogs and controls.
#pragma once

#include "platform/wintypes.h"

namespace wrapup {

constexpr UINT IDS_RESULT_CAPTION = 1;
constexpr UINT IDS_RESULT = 2;
constexpr UINT IDS_SERIAL_LINE = 3;
constexpr UINT IDS_EXECUTION_SECONDS = 4;  // in the table, not used
constexpr UINT IDS_SERIAL_CAPTION = 5;
constexpr UINT IDS_PASSED_CAPTION = 6;
constexpr UINT IDS_FAILED_CAPTION = 7;
constexpr UINT IDS_NAN_CAPTION = 8;
constexpr UINT IDS_RESULT_WITH_NAN = 9;
constexpr UINT IDS_EXECUTION_CAPTION = 10;
constexpr UINT IDS_EXECUTION_TIME = 11;
constexpr UINT IDS_SECONDS_RANGE = 12;
// What the walk out of test mode waits for, as the message of one that ran
// out names it.
constexpr UINT IDS_WALK_TEST_MODE_LEFT = 900;

constexpr UINT IDD_CONFIGURATION = 30000;
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_AUTOSAVE = 30003;
constexpr int IDC_NAN_AS_FAILED = 30010;
constexpr int IDC_AUTO_CLOSE = 30008;
constexpr int IDC_AFTER_LABEL = 30011;
constexpr int IDC_SECONDS = 30009;

constexpr UINT IDD_INFORMATION = 9001;
constexpr int IDC_PASSED = 7008;
constexpr int IDC_FAILED = 7009;
constexpr int IDC_NAN = 7010;

}  // namespace wrapup
