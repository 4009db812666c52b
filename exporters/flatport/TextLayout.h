// The text of an export: one text line per report line index, either cells
// joined by the delimiter or columns filled with blanks for a monospaced
// view. Report lines that carry nothing become empty text lines, so the text
// keeps the report's spacing.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "kitbase/ExportData.h"

enum TextColumn { COL_NAME, COL_LOWER, COL_UPPER, COL_VALUE, COL_UNIT, COL_VERDICT, COL_COUNT };

struct TextRow {
    // A table row (results, the column header) fills the columns; any other
    // row (title, header entries, test-set headings) is plain cells in order.
    bool table = false;
    std::array<std::string, COL_COUNT> cells;
};

struct TextLayout {
    char delimiter = '\t';
    bool monospaced = false;
    int charsPerLine = 92;
    uint32_t flags = 0;         // export flags
};

std::string FormatRows(const std::map<uint32_t, TextRow>& rows, const TextLayout& layout);
