// ExportWord: the word-processor exporter. During an export pass it only
// collects: every line operation stores its texts in the line store under
// the report line index. ExportEnd writes the whole report as a .docx
// document: one paragraph per report line, the texts of a row separated by
// tabs on five left tab stops, in 8 pt, the title bold in 20 pt. The target
// is ExportData::m_strFileName, or, when that is empty, a file the operator
// chooses. The file is replaced as a whole; a failed write is reported to
// the main window (WM_TV_EXPORT_WRITE_ERROR) and leaves an older file as it
// was. A written file is offered to the desktop's application for it.
#pragma once

#include <cstdint>
#include <string>

#include "kitbase/ResultExporter.h"
#include "platform/moduleversion.h"

class ExportWord : public ResultExporter {
public:
    // The version of this library, as the About box shows it.
    static platform::ModuleVersion LibraryVersion();

    // What a line of the store becomes in the document.
    enum LineKind : uint16_t {
        DOC_LINE_ROW = 0,              // the description and the five result texts, tab-separated
        DOC_LINE_HEADER_ENTRY = 2,     // caption, tab, text
        DOC_LINE_TEST_SET_HEADER = 3,  // the text in italics
        DOC_LINE_CONDITION_ROW = 4,    // a row with the condition in italics after the name
        DOC_LINE_TITLE = 5,            // the title, bold and large
    };

    void ExportStart(uint32_t flags) override;
    void ExportEnd() override;

    using ResultExporter::ShowResult;
    void ShowResult(uint32_t line, const char* text, BYTE verdict, BYTE state) override;
    void ShowInvalid(uint32_t line) override;
    void ShowHeaderEntry(uint32_t line, const char* caption, const char* text) override;
    void ShowTestSetHeader(uint32_t line, const char* text) override;
    void ShowTestName(uint32_t line, const char* name, const char* specifier, const char* extra) override;
    // Keeps the report title on line 0; the export continues at line 2.
    int ShowReportHeader(const char* headerPicture) override;
    void ShowRowHeader(uint32_t line) override;

    // The document's main part (word/document.xml) for what has been
    // collected so far.
    std::string DocumentXml() const;

    // The line store: entry n of every array belongs to report line n.
    CStringArray m_saDescription;   // test name, test-set header, header caption, title, first column title
    CStringArray m_saSpecifier;     // the condition of a test name
    CStringArray m_saLowLimit;      // lower limit; the text of a header entry
    CStringArray m_saHighLimit;
    CStringArray m_saValue;         // measured value, or the text of a text-only result
    CStringArray m_saUnit;
    CStringArray m_saStatus;
    CWordArray m_waLineKind;        // LineKind

protected:
    void StoreResult(uint32_t line, const ResultField& lower, const ResultField& upper, const ResultField& value,
                     const char* unit, BYTE verdict, BYTE state) override;

private:
    // Grows every array of the store to hold the line; false for a line
    // index the store cannot address.
    bool AdjustArrays(uint32_t line);
    void StoreOutcome(int line, const CString& value, BYTE verdict, BYTE state);
};
