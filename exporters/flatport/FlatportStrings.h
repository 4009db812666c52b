// Flatport's own texts (its string table, English and German).
#pragma once

#include "platform/wintypes.h"

namespace flatportstr {

constexpr UINT IDS_TITLE = 1;          // "Measurement Report"
constexpr UINT IDS_COLUMN_TEST = 2;    // "Test Name and Condition"
constexpr UINT IDS_COLUMN_LOWER = 3;   // "Lower Limit"
constexpr UINT IDS_COLUMN_UPPER = 4;   // "Upper Limit"
constexpr UINT IDS_COLUMN_VALUE = 5;   // "Measured Value"
constexpr UINT IDS_COLUMN_UNIT = 6;    // "Unit"
constexpr UINT IDS_COLUMN_PF = 7;      // "P/F"
constexpr UINT IDS_FILTER = 8;         // "Export Text Files (*.%s)|*.%s||"
constexpr UINT IDS_SAVE_TITLE = 9;     // "Export Text File", the file dialog's title

}  // namespace flatportstr
