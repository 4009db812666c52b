// The line operations of the spreadsheet exporter: each writes its cells at
// once.
#include "exporters/sheetport/ExportExcel.h"

#include <string>

#include <xlsxwriter.h>

#include "kitbase/ExportStringIds.h"
#include "kitbase/ReportText.h"
#include "platform/strtable.h"

namespace {

CString AppText(UINT id) { return platform::LoadString(platform::AppInstance(), id); }

// Row of a report line (rows count from 0 here); the line 0xFFFFFFFF, one
// before line 0, shares the first row with it.
uint32_t RowOf(uint32_t line) { return line == 0xFFFFFFFFu ? 0 : line; }

}  // namespace

void ExportExcel::ExportStart(uint32_t flags) {
    m_dwFlags = flags;
    Sheet();
}

void ExportExcel::WriteText(uint32_t line, Column column, const char* text, lxw_format* format) {
    lxw_worksheet* sheet = Sheet();
    if (!sheet || !text || RowOf(line) >= LXW_ROW_MAX) return;
    // The sheet holds Unicode: every report text in its UTF-8 form, with
    // the characters a workbook cannot hold as blanks.
    const std::string cell = kitbase::XmlAllowedCharacters(kitbase::ReportTextUtf8(text));
    worksheet_write_string(sheet, RowOf(line), column, cell.c_str(), format);
}

void ExportExcel::WriteField(uint32_t line, Column column, const ResultField& field, lxw_format* format) {
    lxw_worksheet* sheet = Sheet();
    if (!sheet || RowOf(line) >= LXW_ROW_MAX) return;
    if (const int* number = std::get_if<int>(&field))
        worksheet_write_number(sheet, RowOf(line), column, *number, format);
    else if (const double* real = std::get_if<double>(&field))
        // A real number shows the report's two decimals in every result
        // form, the full value staying in the cell.
        worksheet_write_number(sheet, RowOf(line), column, *real, format ? format : m_pNumberFormat);
    else if (const char* const* text = std::get_if<const char*>(&field))
        WriteText(line, column, *text, format);
}

void ExportExcel::WriteOutcome(uint32_t line, const ResultField& value, BYTE verdict, BYTE state,
                               lxw_format* format) {
    const Outcome outcome = OutcomeOf(verdict, state);
    if (outcome.showValue) WriteField(line, COL_VALUE, value, format);
    if (outcome.status) WriteText(line, COL_STATUS, outcome.status->c_str());
}

void ExportExcel::StoreResult(uint32_t line, const ResultField& lower, const ResultField& upper,
                              const ResultField& value, const char* unit, BYTE verdict, BYTE state) {
    if (!(m_dwFlags & (EXPORT_ONLY_PF | EXPORT_NO_LIMITS))) {
        WriteField(line, COL_LOWER, lower);
        WriteField(line, COL_UPPER, upper);
        WriteText(line, COL_UNIT, unit);
    }
    WriteOutcome(line, value, verdict, state, nullptr);
}

void ExportExcel::ShowResult(uint32_t line, const char* text, BYTE verdict, BYTE state) {
    WriteOutcome(line, ResultField(text), verdict, state, nullptr);
}

void ExportExcel::ShowInvalid(uint32_t line) { WriteText(line, COL_STATUS, m_strInvalid.c_str()); }

void ExportExcel::ShowHeaderEntry(uint32_t line, const char* caption, const char* text) {
    WriteText(line, COL_NAME, caption);
    WriteText(line, COL_LOWER, text);
}

void ExportExcel::ShowTestSetHeader(uint32_t line, const char* text) {
    Sheet();
    WriteText(line, COL_NAME, text, m_pSetHeaderFormat);
}

// The condition follows the name after one blank.
void ExportExcel::ShowTestName(uint32_t line, const char* name, const char* specifier, const char*) {
    std::string cell = name ? name : "";
    if (specifier) cell += std::string(" ") + specifier;
    WriteText(line, COL_NAME, cell.c_str());
}

int ExportExcel::ShowReportHeader(const char*) {
    Sheet();
    WriteText(0, COL_NAME, AppText(exportstr::IDS_REPORT_TITLE).c_str(), m_pTitleFormat);
    return 0;
}

// The titles of the columns the flags leave; the unit's title stays without
// limits.
void ExportExcel::ShowRowHeader(uint32_t line) {
    WriteText(line, COL_NAME, AppText(exportstr::IDS_COLUMN_TEST).c_str());
    if (!(m_dwFlags & (EXPORT_ONLY_PF | EXPORT_NO_LIMITS))) {
        WriteText(line, COL_LOWER, AppText(exportstr::IDS_COLUMN_LOWER).c_str());
        WriteText(line, COL_UPPER, AppText(exportstr::IDS_COLUMN_UPPER).c_str());
    }
    if (!(m_dwFlags & EXPORT_ONLY_PF)) {
        WriteText(line, COL_VALUE, AppText(exportstr::IDS_COLUMN_VALUE).c_str());
        WriteText(line, COL_UNIT, AppText(exportstr::IDS_COLUMN_UNIT).c_str());
    }
    WriteText(line, COL_STATUS, AppText(exportstr::IDS_COLUMN_PF).c_str());
}

platform::ModuleVersion ExportExcel::LibraryVersion() { return {3, 0, 0, 1}; }
