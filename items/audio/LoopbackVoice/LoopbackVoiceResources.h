// Ids of the echo test item's strings, dialogs and controls.
#pragma once

#include "platform/wintypes.h"

namespace loopbackvoice {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_NO_OPTION = 3;
constexpr UINT IDS_NO_CALL = 4;
constexpr UINT IDS_LEAVE_FAILED = 5;
constexpr UINT IDS_ENTER_FAILED = 6;
constexpr UINT IDS_HEADER = 7;
constexpr UINT IDS_RESULT_LABEL = 8;
constexpr UINT IDS_AUTO_CLOSED = 9;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 10;

// The configuration dialog.
constexpr UINT IDD_CONFIGURATION = 9000;
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_SUB_MODE = 7001;
constexpr int IDC_ECHO_DELAY = 4000;
constexpr int IDC_AUTO_CLOSE = 4001;
constexpr int IDC_AUTO_CLOSE_DELAY = 4002;
constexpr int IDC_AUTO_CLOSE_LABEL = 4003;
constexpr int IDC_DESCRIPTION = 9003;
constexpr int IDC_PROFILE_END_LABEL = 4005;
constexpr int IDC_PROFILE_END_DELAY = 4006;

// The operator's question during the run.
constexpr UINT IDD_INTERACT = 9201;
constexpr int IDC_QUESTION = 4007;
constexpr int IDC_COUNTDOWN = 4004;

}  // namespace loopbackvoice
