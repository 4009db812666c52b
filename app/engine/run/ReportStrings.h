// Ids of the program's string-table texts that the report document shows.
#pragma once

#include "platform/wintypes.h"

namespace docstr {

constexpr UINT IDS_REPORT_INCOMPLETE = 76;   // "Impossible to load the measurement report completly !"
// A file opened as a report whose first record cannot be read: no report
// file at all, or one damaged from its start (%s the file).
constexpr UINT IDS_REPORT_NOT_LOADED = 9820;

}  // namespace docstr
