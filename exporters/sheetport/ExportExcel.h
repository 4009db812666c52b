// ExportExcel: the spreadsheet exporter. Every line operation writes its
// cells into the first sheet of a new workbook at once: report line n in row
// n + 1, the columns A (names and captions), B and C (limits; the text of a
// header entry in B), D (measured value), E (unit) and F (status). Numbers
// stay numbers, texts are strings, a bool limit or value is never written.
// ExportEnd saves the workbook as an .xlsx file: ExportData::m_strFileName,
// or, when that is empty, a file the operator chooses. The file is replaced
// as a whole; a failed write is reported to the main window
// (WM_TV_EXPORT_WRITE_ERROR) and leaves an older file as it was. A written
// file is offered to the desktop's application for it.
#pragma once

#include <cstdint>
#include <string>

#include "kitbase/ResultExporter.h"
#include "platform/moduleversion.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

class ExportExcel : public ResultExporter {
public:
    // The version of this library, as the About box shows it.
    static platform::ModuleVersion LibraryVersion();

    ExportExcel() = default;
    // Drops a workbook that was never saved, with its scratch folder.
    ~ExportExcel() override;

    void ExportStart(uint32_t flags) override;
    void ExportEnd() override;

    using ResultExporter::ShowResult;
    void ShowResult(uint32_t line, const char* text, BYTE verdict, BYTE state) override;
    void ShowInvalid(uint32_t line) override;
    void ShowHeaderEntry(uint32_t line, const char* caption, const char* text) override;
    void ShowTestSetHeader(uint32_t line, const char* text) override;
    void ShowTestName(uint32_t line, const char* name, const char* specifier, const char* extra) override;
    // Writes the report title into A1; the export continues at line 0.
    int ShowReportHeader(const char* headerPicture) override;
    void ShowRowHeader(uint32_t line) override;

    // The columns of a line.
    enum Column : uint16_t { COL_NAME = 0, COL_LOWER, COL_UPPER, COL_VALUE, COL_UNIT, COL_STATUS };

protected:
    void StoreResult(uint32_t line, const ResultField& lower, const ResultField& upper, const ResultField& value,
                     const char* unit, BYTE verdict, BYTE state) override;

private:
    // The workbook of this export, made on first use; null when it could
    // not be made (nothing is written then, and ExportEnd reports it).
    lxw_worksheet* Sheet();
    void CloseWorkbook();
    // Cells of a line; a line beyond the sheet's last row is not written.
    void WriteText(uint32_t line, Column column, const char* text, lxw_format* format = nullptr);
    void WriteField(uint32_t line, Column column, const ResultField& field, lxw_format* format = nullptr);
    void WriteOutcome(uint32_t line, const ResultField& value, BYTE verdict, BYTE state, lxw_format* format);

    lxw_workbook* m_pWorkbook = nullptr;
    lxw_worksheet* m_pSheet = nullptr;
    lxw_format* m_pTitleFormat = nullptr;       // bold, 20 pt
    lxw_format* m_pSetHeaderFormat = nullptr;   // italic, 8 pt
    lxw_format* m_pNumberFormat = nullptr;      // "###0.00"
    bool m_bWorkbookFailed = false;
    // libxlsxwriter saves to a named file: the workbook is saved in a
    // private scratch folder first and copied over the target when complete.
    std::string m_strScratchFolder;
};
