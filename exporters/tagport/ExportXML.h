// ExportXML: the XML exporter. During an export pass it only collects: every
// line operation stores its texts in the line store under the report line
// index, and ExportEnd writes the whole file in one pass over the store (see
// ExportXML_Write.cpp for the file's layout). The target is
// ExportData::m_strFileName, or, when that is empty, a file the operator
// chooses. A failed write is reported to the main window
// (WM_TV_EXPORT_WRITE_ERROR); the old file stays as it was.
#pragma once

#include <string>

#include "kitbase/ResultExporter.h"
#include "platform/moduleversion.h"

class ExportXML : public ResultExporter {
public:
    // The version of this library, as the About box shows it.
    static platform::ModuleVersion LibraryVersion();

    // Bits of the export flags.
    static constexpr uint32_t EXPORT_ONLY_PF = 0x1;     // no values, limits or units
    static constexpr uint32_t EXPORT_NO_LIMITS = 0x2;   // no limits or units

    // What a line of the store becomes in the file.
    enum LineKind : uint16_t {
        LINE_NONE = 0,              // not written
        LINE_RESULT = 1,            // a test step with its name formed as an element name
        LINE_TEST_NAME = 2,         // a test step with its name as it stands
        LINE_TEST_SET_HEADER = 3,   // a line of a block
        LINE_HEADER_ENTRY = 4,      // an element of the header
    };

    void ExportStart(uint32_t flags) override;
    void ExportEnd() override;

    using ResultExporter::ShowResult;
    // A text-only result completes a test name on its line.
    void ShowResult(uint32_t line, const char* text, BYTE verdict, BYTE state) override;

    void ShowInvalid(uint32_t line) override;
    void ShowHeaderEntry(uint32_t line, const char* caption, const char* text) override;
    void ShowTestSetHeader(uint32_t line, const char* text) override;
    void ShowTestName(uint32_t line, const char* name, const char* specifier, const char* extra) override;
    // Keeps the report title on line 0, which is never written; the export
    // continues at line 2.
    int ShowReportHeader(const char* headerPicture) override;

    // The file ExportEnd writes, for what has been collected so far.
    std::string Document() const;

    // The line store: entry n of every array belongs to report line n.
    CStringArray m_saExtra;         // third text of a test name; never written
    CStringArray m_saDescription;   // test name, test-set header, header caption, report title
    CStringArray m_saSpecifier;     // second text of a test name (the condition)
    CStringArray m_saLowLimit;      // lower limit; the text of a header entry
    CStringArray m_saHighLimit;
    CStringArray m_saValue;         // measured value, or the text of a text-only result
    CStringArray m_saUnit;
    CStringArray m_saStatus;
    CWordArray m_waLineKind;        // LineKind

private:
    // Grows every array of the store to hold the line.
    void AdjustArrays(uint32_t line);
    void StoreResult(uint32_t line, const ResultField& lower, const ResultField& upper, const ResultField& value,
                     const char* unit, BYTE verdict, BYTE state) override;
};
