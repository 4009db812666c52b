// The program's own texts for the spreadsheet exporter's file dialog; the
// title and column titles are in kitbase/ExportStringIds.h.
#pragma once

#include "platform/wintypes.h"

namespace sheetportstr {

constexpr UINT IDS_FILTER_XLSX = 9920;  // "Export Spreadsheet Files (*.xlsx)||"
constexpr UINT IDS_SAVE_TITLE = 9805;   // "Export Spreadsheet", the file dialog's title

}  // namespace sheetportstr
