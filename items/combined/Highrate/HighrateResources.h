// Ids of the EDR test set's strings.
#pragma once

#include "platform/wintypes.h"

namespace highrate {

constexpr UINT IDS_NAME = 1;
constexpr UINT IDS_STATE_REFUSED = 2;
constexpr UINT IDS_CONNECTION_LOST = 3;
constexpr UINT IDS_TOO_FEW_VALUES = 5;
constexpr UINT IDS_OPTION_MISSING = 6;
constexpr UINT IDS_DEFAULT_DESCRIPTION = 23;
constexpr UINT IDS_CHANNELS_REFUSED = 120;

}  // namespace highrate
