/*
 * Gathers the texts of a report in parallel arrays, one element per report line, and has them
 * written as a page when the export ends. Calls for names, results and headings address a line by
 * its index and fill the cells they know, so a test's name and its outcome can arrive separately
 * for the same line. The flags passed to ExportStart decide which cells get filled and must
 * therefore be set before the first line. ExportEnd settles the target path and leaves building
 * and writing the page to writeReportFile.
 */
#include "exporters/webport/ExportHTML.h"

#include <string>

#include "exporters/webport/WebportStringIds.h"
#include "kitbase/ExportTargetFile.h"
#include "platform/filedialog.h"
#include "platform/strtable.h"

namespace {

CString AppString(UINT id) { return platform::LoadString(platform::AppInstance(), id); }

CString Text(const char* text) { return text ? CString(text) : CString(); }

// A limit: its text, or nothing for a bool (a side without a limit).
std::optional<CString> Limit(const ResultField& field) {
    const std::optional<std::string> text = ResultFieldText(field, 3);
    if (!text) return std::nullopt;
    return CString(*text);
}

}  // namespace

void ExportHTML::AdjustArrays(uint32_t line) {
    const int size = static_cast<int>(line) + 1;
    for (CStringArray* texts : {&m_saDescription, &m_saSpecifier, &m_saLowLimit, &m_saHighLimit, &m_saValue,
                                &m_saUnit, &m_saStatus})
        if (texts->GetSize() < size) texts->SetSize(size);
    if (m_waLineKind.GetSize() < size) m_waLineKind.SetSize(size);
}

void ExportHTML::ExportStart(uint32_t flags) { m_dwFlags = flags; }

void ExportHTML::ExportEnd() {
    if (m_strFileName.IsEmpty()) {
        platform::FileDialogRequest request;
        request.title = static_cast<const char*>(AppString(webportstr::IDS_SAVE_TITLE));
        platform::UsePageEndings(request, platform::PageEnding::Htm);
        // Must follow UsePageEndings, since the pattern is built from the default extension set
        // there.
        request.fileName = "*." + request.defaultExtension;
        request.filter = static_cast<const char*>(AppString(webportstr::IDS_FILTER_HTM));
        // The export replaces the file it names: the operator is asked first.
        request.flags = platform::OFN_HIDEREADONLY | platform::OFN_NOCHANGEDIR | platform::OFN_PATHMUSTEXIST |
                        platform::OFN_FILEMUSTEXIST | platform::OFN_OVERWRITEPROMPT;
        std::string path;
        // A cancelled dialog ends the export with no page written and the file name still empty.
        if (!platform::AskFileName(request, path)) return;
        m_strFileName = path.c_str();
    }
    // A copy, because writeReportFile empties m_strFileName and the error report still needs the
    // path.
    const CString path = m_strFileName;
    if (!writeReportFile(path, CString(), CString())) kitbase::ReportExportWriteError(path.str(), m_strWriteError);
    m_strFileName.Empty();
}

void ExportHTML::Result(uint32_t line, const std::optional<CString>& lower, const std::optional<CString>& upper,
                        const CString& value, const char* unit, BYTE verdict, BYTE state) {
    AdjustArrays(line);
    const int at = static_cast<int>(line);
    // Either flag suppresses both limits and the unit. A cell that is skipped here keeps its
    // content, and PageText prints an empty one as "---".
    if (!(m_dwFlags & (EXPORT_ONLY_PF | EXPORT_NO_LIMITS))) {
        if (lower) m_saLowLimit[at] = *lower;
        if (upper) m_saHighLimit[at] = *upper;
        if (unit) m_saUnit[at] = unit;
    }
    PutOutcome(m_saValue[at], m_saStatus[at], value, verdict, state);
}

// A bool measured value is a status-only result and shows nothing.
void ExportHTML::StoreResult(uint32_t line, const ResultField& lower, const ResultField& upper,
                             const ResultField& value, const char* unit, BYTE verdict, BYTE state) {
    // An absent limit stays nullopt and leaves its cell alone, while an absent value becomes an
    // empty text that is passed on.
    Result(line, Limit(lower), Limit(upper), Limit(value).value_or(CString()), unit, verdict, state);
}

void ExportHTML::ShowResult(uint32_t line, const char* text, BYTE verdict, BYTE state) {
    Result(line, std::nullopt, std::nullopt, Text(text), nullptr, verdict, state);
}

void ExportHTML::ShowInvalid(uint32_t line) {
    AdjustArrays(line);
    m_saStatus[static_cast<int>(line)] = m_strInvalid;
}

// The text is kept in the low-limit array, where PageText looks for it on a line of this kind. A
// null caption is stored as an empty description, and PageText passes over such a line.
void ExportHTML::ShowHeaderEntry(uint32_t line, const char* caption, const char* text) {
    AdjustArrays(line);
    const int at = static_cast<int>(line);
    m_saDescription[at] = Text(caption);
    m_saLowLimit[at] = Text(text);
    m_waLineKind[at] = HTML_LINE_HEADER_ENTRY;
}

void ExportHTML::ShowTestSetHeader(uint32_t line, const char* text) {
    AdjustArrays(line);
    const int at = static_cast<int>(line);
    m_saDescription[at] = Text(text);
    m_waLineKind[at] = HTML_LINE_TEST_SET_HEADER;
}

void ExportHTML::ShowTestName(uint32_t line, const char* name, const char* specifier, const char*) {
    AdjustArrays(line);
    const int at = static_cast<int>(line);
    // Without a specifier the line kind is left alone, so a fresh line stays a plain table row.
    if (specifier) {
        m_saSpecifier[at] = specifier;
        m_waLineKind[at] = HTML_LINE_CONDITION_ROW;
    }
    m_saDescription[at] = Text(name);
}

int ExportHTML::ShowReportHeader(const char*) {
    AdjustArrays(0);
    m_saDescription[0] = AppString(webportstr::IDS_REPORT_TITLE);
    m_waLineKind[0] = HTML_LINE_TITLE;
    return 2;
}

// The column captions are stored as an ordinary table row, so they appear as the first row of a
// table when a heading precedes them.
void ExportHTML::ShowRowHeader(uint32_t line) {
    AdjustArrays(line);
    const int at = static_cast<int>(line);
    m_saDescription[at] = AppString(webportstr::IDS_COLUMN_TEST);
    if (!(m_dwFlags & (EXPORT_ONLY_PF | EXPORT_NO_LIMITS))) {
        m_saLowLimit[at] = AppString(webportstr::IDS_COLUMN_LOWER);
        m_saHighLimit[at] = AppString(webportstr::IDS_COLUMN_UPPER);
    }
    if (!(m_dwFlags & EXPORT_ONLY_PF)) {
        m_saValue[at] = AppString(webportstr::IDS_COLUMN_VALUE);
        m_saUnit[at] = AppString(webportstr::IDS_COLUMN_UNIT);
    }
    m_saStatus[at] = AppString(webportstr::IDS_COLUMN_PF);
}

platform::ModuleVersion ExportHTML::LibraryVersion() { return {3, 0, 0, 1}; }
