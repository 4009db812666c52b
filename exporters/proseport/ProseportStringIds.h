// The program's own texts for the word-processor exporter's file dialog; the
// title and column titles are in kitbase/ExportStringIds.h.
#pragma once

#include "platform/wintypes.h"

namespace proseportstr {

constexpr UINT IDS_FILTER_DOCX = 9921;  // "Export Document Files (*.docx)||"
constexpr UINT IDS_SAVE_TITLE = 9806;   // "Export Document", the file dialog's title

}  // namespace proseportstr
