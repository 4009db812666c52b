// Ids of the call release item's strings, dialog and controls.
#pragma once

#include "platform/wintypes.h"

namespace linkteardown {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 37;
constexpr UINT IDS_DETACH_LABEL = 39;
constexpr UINT IDS_HEADER_FORMAT = 40;
// The reason of the failed release line: the maximum time (%.1f s), the
// tester's last state (%s).
constexpr UINT IDS_NOT_RELEASED = 900;

constexpr UINT IDD_CONFIGURATION = 9002;
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_FREE_RESOURCES = 6002;

}  // namespace linkteardown
