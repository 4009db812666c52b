// Ids of the texts that the spreadsheet exporter loads from the program's
// string table, in the user-interface language.
#pragma once

#include "platform/wintypes.h"

namespace sheetportstr {

constexpr UINT IDS_COLUMN_TEST = 31;    // "Test Name and Condition"
constexpr UINT IDS_COLUMN_LOWER = 32;   // "Lower Limit"
constexpr UINT IDS_COLUMN_UPPER = 33;   // "Upper Limit"
constexpr UINT IDS_COLUMN_VALUE = 34;   // "Measured Value"
constexpr UINT IDS_COLUMN_PF = 35;      // "P/F"
constexpr UINT IDS_REPORT_TITLE = 36;   // "Measurement Report"
constexpr UINT IDS_COLUMN_UNIT = 40;    // "Unit"
// The program's own text: the file dialog's filter.
constexpr UINT IDS_FILTER_XLSX = 9920;  // "Export Spreadsheet Files (*.xlsx)||"

}  // namespace sheetportstr
