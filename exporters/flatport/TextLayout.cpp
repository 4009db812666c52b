#include "exporters/flatport/TextLayout.h"

#include <algorithm>
#include <vector>

namespace {

// Monospaced widths of the columns after the name; the name takes the rest of
// the line. Each width includes the blank that separates it from the next.
constexpr int kColumnWidth[COL_COUNT] = {0, 12, 12, 14, 8, 8};
constexpr int kMinNameWidth = 12;

std::vector<int> ShownColumns(uint32_t flags) {
    if (flags & EXPORT_ONLY_PF) return {COL_NAME, COL_VERDICT};
    if (flags & EXPORT_NO_LIMITS) return {COL_NAME, COL_VALUE, COL_UNIT, COL_VERDICT};
    return {COL_NAME, COL_LOWER, COL_UPPER, COL_VALUE, COL_UNIT, COL_VERDICT};
}

// A cell never breaks the layout: line breaks (and, delimited, the delimiter)
// become blanks.
std::string Clean(std::string cell, char delimiter) {
    for (char& c : cell)
        if (c == '\r' || c == '\n' || c == delimiter) c = ' ';
    return cell;
}

void TrimRight(std::string& text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
}

// Texts are UTF-8: widths count characters, and a cut never splits one.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

size_t Characters(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// The text cut after its first count characters.
void CutToCharacters(std::string& text, int count) {
    int seen = 0;
    for (size_t at = 0; at < text.size(); ++at)
        if (StartsCharacter(text[at]) && seen++ == count) {
            text.resize(at);
            return;
        }
}

// The text filled with blanks to count characters.
void PadToCharacters(std::string& text, int count) {
    const size_t have = Characters(text);
    if (have < static_cast<size_t>(count)) text.append(static_cast<size_t>(count) - have, ' ');
}

// The cell cut to width - 1 characters and filled with blanks to width.
std::string Fit(std::string text, int width) {
    CutToCharacters(text, std::max(width - 1, 0));
    PadToCharacters(text, width);
    return text;
}

std::string Delimited(const TextRow& row, const std::vector<int>& columns, char delimiter) {
    std::string line;
    if (row.table) {
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i) line += delimiter;
            line += Clean(row.cells[columns[i]], delimiter);
        }
        return line;
    }
    size_t used = row.cells.size();
    while (used > 0 && row.cells[used - 1].empty()) --used;
    for (size_t i = 0; i < used; ++i) {
        if (i) line += delimiter;
        line += Clean(row.cells[i], delimiter);
    }
    return line;
}

std::string Monospaced(const TextRow& row, const std::vector<int>& columns, int charsPerLine) {
    int others = 0;
    for (int c : columns) others += kColumnWidth[c];
    const int nameWidth = std::max(kMinNameWidth, charsPerLine - others);
    std::string line;
    if (row.table) {
        for (int c : columns) line += Fit(Clean(row.cells[c], '\n'), c == COL_NAME ? nameWidth : kColumnWidth[c]);
    } else {
        // A plain row's first text runs on past the name column when longer.
        line = Clean(row.cells[0], '\n') + ' ';
        PadToCharacters(line, nameWidth);
        for (size_t i = 1; i < row.cells.size(); ++i)
            if (!row.cells[i].empty()) line += Clean(row.cells[i], '\n') + ' ';
    }
    CutToCharacters(line, charsPerLine);
    TrimRight(line);
    return line;
}

}  // namespace

std::string FormatRows(const std::map<uint32_t, TextRow>& rows, const TextLayout& layout) {
    const std::vector<int> columns = ShownColumns(layout.flags);
    std::string text;
    uint32_t next = 0;
    for (const auto& [line, row] : rows) {
        for (; next < line; ++next) text += '\n';
        text += layout.monospaced ? Monospaced(row, columns, layout.charsPerLine)
                                  : Delimited(row, columns, layout.delimiter);
        text += '\n';
        next = line + 1;
    }
    return text;
}
