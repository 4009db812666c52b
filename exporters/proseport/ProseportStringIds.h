// The program's own text for the word-processor exporter's file dialog; the
// title and column titles are in kitbase/ExportStringIds.h.
#pragma once

#include "platform/wintypes.h"

namespace proseportstr {

constexpr UINT IDS_FILTER_DOCX = 9921;  // "Export Document Files (*.docx)||"

}  // namespace proseportstr
