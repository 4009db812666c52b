// Ids of the basic-rate test set's strings.
#pragma once

#include "platform/wintypes.h"

namespace basicsuite {

constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
constexpr UINT IDS_TOO_FEW_VALUES = 4;
constexpr UINT IDS_NAME = 22;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
constexpr UINT IDS_CHANNELS_REFUSED = 120;

}  // namespace basicsuite
