// Ids of the program's string-table texts that exporters load for a
// report's title and column titles, in the user-interface language.
#pragma once

#include "platform/wintypes.h"

namespace exportstr {

constexpr UINT IDS_COLUMN_TEST = 31;    // "Test Name and Condition"
constexpr UINT IDS_COLUMN_LOWER = 32;   // "Lower Limit"
constexpr UINT IDS_COLUMN_UPPER = 33;   // "Upper Limit"
constexpr UINT IDS_COLUMN_VALUE = 34;   // "Measured Value"
constexpr UINT IDS_COLUMN_PF = 35;      // "P/F"
constexpr UINT IDS_REPORT_TITLE = 36;   // "Measurement Report"
constexpr UINT IDS_COLUMN_UNIT = 40;    // "Unit"

}  // namespace exportstr
