// Ids of the texts that the XML exporter loads from the program's string
// table, in the user-interface language.
#pragma once

#include "platform/wintypes.h"

namespace tagportstr {

constexpr UINT IDS_REPORT_TITLE = 36;   // "Measurement Report"
constexpr UINT IDS_FILTER_XML = 68;     // "Export XML Files (*.xml)||"
constexpr UINT IDS_SAVE_TITLE = 9801;  // "Export XML File", the file dialog's title

}  // namespace tagportstr
