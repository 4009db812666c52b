// Ids of the program's string-table texts that the report document shows.
#pragma once

#include "platform/wintypes.h"

namespace docstr {

constexpr UINT IDS_REPORT_INCOMPLETE = 76;   // "Impossible to load the measurement report completly !"

}  // namespace docstr
