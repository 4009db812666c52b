// Ids of the remark item's strings, dialogs and controls.
#pragma once

#include "platform/wintypes.h"

namespace remarks {

constexpr UINT IDS_DEFAULT_DESCRIPTION = 1;
constexpr UINT IDS_NAME = 22;
constexpr UINT IDS_REMARK_CAPTION = 23;

constexpr UINT IDD_CONFIGURATION = 9000;
constexpr int IDC_PICTURE = 9002;
constexpr int IDC_DESCRIPTION = 7017;
constexpr int IDC_MODE_ASK = 18001;
constexpr int IDC_MODE_HEADER = 18002;
constexpr int IDC_MODE_REMARK = 18003;

constexpr UINT IDD_OPERATOR = 9201;
constexpr int IDC_PROMPT = 18000;
constexpr int IDC_REMARK = 7016;

// Characters the dialogs take: the Description field and the remark field
// less their terminators.
constexpr int kDescriptionChars = 79;
constexpr int kRemarkChars = 254;

}  // namespace remarks
