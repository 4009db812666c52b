// ExportFile: the text-file exporter. It gathers the report lines of an
// export pass by their line index and, at the end, writes them as text (see
// TextLayout.h) as Flatport.INI asks: delimited or monospaced, replacing the
// file or appending to it. The target is ExportData::m_strFileName, or, when
// that is empty, a file the operator chooses. A failed write is reported to
// the main window with the file and the reason (WM_TV_EXPORT_WRITE_ERROR);
// the old file stays as it was.
#pragma once

#include <map>
#include <string>

#include "exporters/flatport/FlatportSettings.h"
#include "exporters/flatport/TextLayout.h"
#include "kitbase/ResultExporter.h"
#include "platform/moduleversion.h"

class ExportFile : public ResultExporter {
public:
    // The version of this library, as the About box shows it.
    static platform::ModuleVersion LibraryVersion();

    // Reads Flatport.INI of the start-up folder.
    ExportFile();
    // With the settings given (tests).
    explicit ExportFile(const FlatportSettings& settings);

    void ExportStart(uint32_t flags) override;
    void ExportEnd() override;

    using ResultExporter::ShowResult;
    void ShowResult(uint32_t line, const char* text, BYTE verdict, BYTE state) override;

    void ShowInvalid(uint32_t line) override;
    void ShowHeaderEntry(uint32_t line, const char* caption, const char* text) override;
    void ShowTestSetHeader(uint32_t line, const char* text) override;
    void ShowTestName(uint32_t line, const char* first, const char* second, const char* third) override;
    // The title takes line 0; the export continues at line 1.
    int ShowReportHeader(const char* headerPicture) override;
    void ShowRowHeader(uint32_t line) override;

    // The text written by ExportEnd, for what has been gathered so far.
    std::string Text() const;

private:
    void Result(uint32_t line, std::string lower, std::string upper, std::string value, const char* unit,
                BYTE verdict, BYTE state);
    void StoreResult(uint32_t line, const ResultField& lower, const ResultField& upper, const ResultField& value,
                     const char* unit, BYTE verdict, BYTE state) override;
    bool ChooseFile(std::string& path) const;
    // False with the reason when the file was not written.
    bool Write(const std::string& path, const std::string& text, std::string& reason) const;

    FlatportSettings m_settings;
    std::map<uint32_t, TextRow> m_rows;
};
