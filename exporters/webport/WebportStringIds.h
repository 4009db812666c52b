// Ids of the texts that the HTML exporter loads from the program's string
// table: the page title, the column titles and the file dialog's filter.
#pragma once

#include "platform/wintypes.h"

namespace webportstr {

constexpr UINT IDS_COLUMN_TEST = 31;    // "Test Name and Condition"
constexpr UINT IDS_COLUMN_LOWER = 32;   // "Lower Limit"
constexpr UINT IDS_COLUMN_UPPER = 33;   // "Upper Limit"
constexpr UINT IDS_COLUMN_VALUE = 34;   // "Measured Value"
constexpr UINT IDS_COLUMN_PF = 35;      // "P/F"
constexpr UINT IDS_REPORT_TITLE = 36;   // "Measurement Report"
constexpr UINT IDS_COLUMN_UNIT = 40;    // "Unit"
constexpr UINT IDS_FILTER_HTM = 67;     // "Export HTML Files (*.htm)||"
constexpr UINT IDS_SAVE_TITLE = 9802;   // "Export HTML File", the file dialog's title

}  // namespace webportstr
