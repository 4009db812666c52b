// ExportHTML: the HTML exporter. During an export pass it keeps the texts of
// every report line by the line's index; at the end it writes them as one
// HTML page: the report title as the heading, header entries and test-set
// headings as lines of text, result rows in tables. The target is
// ExportData::m_strFileName, or, when that is empty, a file the operator
// chooses. A failed write is reported to the main window
// (WM_TV_EXPORT_WRITE_ERROR); the old file stays as it was.
//
// The class also writes the pages of a report split over a frame set (a
// frame page, a heading page, a table of contents, an annex picture page)
// and the numbered anchor heading of an item on such a report page.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "kitbase/ResultExporter.h"
#include "platform/moduleversion.h"

// What a report line is written as.
enum HtmlLineKind : WORD {
    HTML_LINE_ROW = 0,               // a table row (also a line nothing touched)
    HTML_LINE_HEADER_ENTRY = 2,      // caption, tab, text
    HTML_LINE_TEST_SET_HEADER = 3,   // the text in italics
    HTML_LINE_CONDITION_ROW = 4,     // a table row whose name cell adds the condition
    HTML_LINE_TITLE = 5,             // the page heading (line 0)
};

class ExportHTML : public ResultExporter {
public:
    // The version of this library, as the About box shows it.
    static platform::ModuleVersion LibraryVersion();

    ExportHTML() = default;

    void ExportStart(uint32_t flags) override;
    void ExportEnd() override;

    using ResultExporter::ShowResult;
    void ShowResult(uint32_t line, const char* text, BYTE verdict, BYTE state) override;

    void ShowInvalid(uint32_t line) override;
    void ShowHeaderEntry(uint32_t line, const char* caption, const char* text) override;
    void ShowTestSetHeader(uint32_t line, const char* text) override;
    // A specifier (even an empty one) is the row's condition; the third text
    // is not used.
    void ShowTestName(uint32_t line, const char* name, const char* specifier, const char* extra) override;
    // The title takes line 0; the export continues at line 2.
    int ShowReportHeader(const char* headerPicture) override;
    void ShowRowHeader(uint32_t line) override;

    // The page of the lines gathered so far, with "\n" line ends.
    std::string PageText() const;
    // Writes the page to path (folder and name are not used) and empties
    // the file name; false when it could not be written, the reason kept in
    // WriteError.
    bool writeReportFile(CString path, CString folder, CString name);
    const std::string& WriteError() const { return m_strWriteError; }

    // The frame-set pages. Each writes one page to path and returns false
    // when it could not be written.
    // The frame page: its frames load folder\name_toc.htm and folder\name_rep.htm.
    bool writeFrameFile(CString path, CString folder, CString name);
    // The heading page with the two pictures; folder and name are not used.
    bool writeHeaderFile(CString path, CString folder, CString name);
    // The table of contents (an empty list); folder and name are not used.
    bool writeContentFile(CString path, CString folder, CString name);
    // The page that shows the picture named in its address; also empties the
    // file name. Folder and name are not used.
    bool writeShowAnnexFile(CString path, CString folder, CString name);
    // The anchor "RTI_<n>" and the heading "<n + 1>. <text>" of item n; a
    // null stream is left alone.
    void writeRTIAnker(std::ostream* stream, int n, CString text);

private:
    // Grows every array of the store so that it holds the line.
    void AdjustArrays(uint32_t line);
    // A limit of nullopt is a side without a limit; the text-only form has
    // no unit (null).
    void Result(uint32_t line, const std::optional<CString>& lower, const std::optional<CString>& upper,
                const CString& value, const char* unit, BYTE verdict, BYTE state);
    void StoreResult(uint32_t line, const ResultField& lower, const ResultField& upper, const ResultField& value,
                     const char* unit, BYTE verdict, BYTE state) override;

    CStringArray m_saDescription;
    CStringArray m_saSpecifier;
    CStringArray m_saLowLimit;
    CStringArray m_saHighLimit;
    CStringArray m_saValue;
    CStringArray m_saUnit;
    CStringArray m_saStatus;
    CWordArray m_waLineKind;
    std::string m_strWriteError;
};
