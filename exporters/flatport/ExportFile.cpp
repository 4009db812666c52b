/*
 * Gathers the cells of an export in m_rows by line index and turns them into one text at the end.
 * ExportStart must come first, as it empties the rows and keeps the flags. The Show methods and
 * StoreResult then fill m_rows[line], which creates a missing row, so a name and a result given
 * for the same line meet in one table row. ExportEnd settles the path, lets Text lay out the rows
 * and passes both to Write.
 */
#include "exporters/flatport/ExportFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "exporters/flatport/FlatportStrings.h"
#include "kitbase/ExportTargetFile.h"
#include "kitbase/ReportText.h"
#include "platform/atomicfile.h"
#include "platform/filedialog.h"
#include "platform/module.h"
#include "platform/paths.h"
#include "platform/strtable.h"

namespace {

// The ids are small numbers local to this library's string table, so the lookup names this module.
std::string Own(UINT id) { return static_cast<const char*>(platform::LoadString(TV_THIS_MODULE(), id)); }

// Report texts may carry bytes from older reports or a device that are not
// UTF-8; the file is always UTF-8.
std::string Cell(const char* text) { return text ? kitbase::ReportTextUtf8(text) : ""; }
// A limit or value: a bool (no limit, or a status-only result) leaves the
// cell empty; numbers in the report's own forms.
std::string Cell(const ResultField& field) {
    // Text goes through the overload above, so a null pointer gives an empty cell here too.
    if (const char* const* text = std::get_if<const char*>(&field)) return Cell(*text);
    return ResultFieldText(field, 1).value_or("");
}

// Replaces every occurrence of what, which must not be empty or the loop would not end. The search
// resumes behind the inserted text, so a replacement that contains what is not expanded again.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

// The INI file is read once, here; a later change to it reaches only objects created afterwards.
ExportFile::ExportFile() : ExportFile(ReadFlatportSettings(FlatportIniPath())) {}

ExportFile::ExportFile(const FlatportSettings& settings) : m_settings(settings) {}

void ExportFile::ExportStart(uint32_t flags) {
    m_dwFlags = flags;
    // Cleared here and not in ExportEnd, so Text still gives the last export's content after it
    // was written.
    m_rows.clear();
}

// Rows hold the cells whatever the flags say; columns are dropped only here. With EXPORT_ONLY_PF,
// for example, a table row shows just its name and verdict.
std::string ExportFile::Text() const {
    TextLayout layout;
    layout.delimiter = m_settings.delimiter;
    layout.monospaced = m_settings.monospaced;
    layout.charsPerLine = m_settings.charsPerLine;
    layout.flags = m_dwFlags;
    return FormatRows(m_rows, layout);
}

void ExportFile::ExportEnd() {
    std::string path = static_cast<const char*>(m_strFileName);
    // A file name set beforehand skips the dialog. If the dialog returns false, the export ends
    // with nothing written and no error reported.
    if (path.empty() && !ChooseFile(path)) return;
    std::string reason;
    if (!Write(path, Text(), reason)) kitbase::ReportExportWriteError(path, reason);
}

bool ExportFile::ChooseFile(std::string& path) const {
    platform::FileDialogRequest request;
    request.title = Own(flatportstr::IDS_SAVE_TITLE);
    request.defaultExtension = m_settings.extension;
    request.fileName = "*." + m_settings.extension;
    // With the extension "TXT" the English filter becomes "Export Text Files (*.TXT)|*.TXT||".
    request.filter = Replace(Own(flatportstr::IDS_FILTER), "%s", m_settings.extension);
    // Appending adds to the chosen file, so there is nothing to warn about.
    request.flags = platform::OFN_HIDEREADONLY | platform::OFN_PATHMUSTEXIST |
                    (m_settings.append ? 0 : platform::OFN_OVERWRITEPROMPT);
    return platform::AskFileName(request, path);
}

// Appending writes the old content and the new one as a new file, so the old
// content is never lost to a half-finished write.
bool ExportFile::Write(const std::string& path, const std::string& text, std::string& reason) const {
    const std::string native = platform::ResolvePath(path);
    std::string content;
    struct stat st {};
    // When the target does not exist yet, append mode writes just the new text.
    if (m_settings.append && ::stat(native.c_str(), &st) == 0) {
        // Cleared so that a failure below does not report the error of some earlier call; if it
        // stays 0, the reason is left empty.
        errno = 0;
        std::ifstream in(native, std::ios::binary);
        std::ostringstream old;
        old << in.rdbuf();
        if (!in || in.bad()) {
            reason = errno ? std::strerror(errno) : "";
            return false;
        }
        content = old.str();
        // Keeps the first new line from joining an unfinished last one: old "A" and new "B" give
        // two lines. An empty old file gets no leading blank line.
        if (!content.empty() && content.back() != '\n') content += '\n';
    }
    content += text;
    return platform::WriteFileAtomic(path, content, &reason);
}

void ExportFile::Result(uint32_t line, std::string lower, std::string upper, std::string value, const char* unit,
                        BYTE verdict, BYTE state) {
    // COL_NAME is left alone, so a name stored earlier by ShowTestName for this line survives.
    TextRow& row = m_rows[line];
    row.table = true;
    row.cells[COL_LOWER] = std::move(lower);
    row.cells[COL_UPPER] = std::move(upper);
    row.cells[COL_UNIT] = Cell(unit);
    // State 0 still shows limits and unit, but returns before a verdict could be filled in.
    if (state == 0) {
        row.cells[COL_VALUE] = Cell(static_cast<const char*>(m_strNotExecuted));
        return;
    }
    // An invalid answer has no verdict, whatever the verdict byte kept.
    if (state == 0xFF) {
        row.cells[COL_VALUE] = Cell(static_cast<const char*>(m_strNan));
        return;
    }
    // The verdict cell is set only if OutcomeOf supplies a status; otherwise the value stands
    // without one.
    row.cells[COL_VALUE] = std::move(value);
    if (const CString* status = OutcomeOf(verdict, state).status)
        row.cells[COL_VERDICT] = Cell(static_cast<const char*>(*status));
}

// Passes empty limits and a null unit, so those cells of the line are blanked.
void ExportFile::ShowResult(uint32_t line, const char* text, BYTE verdict, BYTE state) {
    Result(line, {}, {}, Cell(text), nullptr, verdict, state);
}
void ExportFile::StoreResult(uint32_t line, const ResultField& lower, const ResultField& upper,
                             const ResultField& value, const char* unit, BYTE verdict, BYTE state) {
    Result(line, Cell(lower), Cell(upper), Cell(value), unit, verdict, state);
}

// Sets the value cell alone; name, limits, unit and verdict stay as they were.
void ExportFile::ShowInvalid(uint32_t line) {
    TextRow& row = m_rows[line];
    row.table = true;
    row.cells[COL_VALUE] = Cell(static_cast<const char*>(m_strInvalid));
}

// Leaves row.table false, so FormatRows prints the cells in order and the flags hide none of them.
void ExportFile::ShowHeaderEntry(uint32_t line, const char* caption, const char* text) {
    TextRow& row = m_rows[line];
    row.cells[0] = Cell(caption);
    row.cells[1] = Cell(text);
}

void ExportFile::ShowTestSetHeader(uint32_t line, const char* text) { m_rows[line].cells[0] = Cell(text); }

// The name and its specifier and extra text in the name column.
void ExportFile::ShowTestName(uint32_t line, const char* first, const char* second, const char* third) {
    // Null or empty parts add no blank: "Ripple", "" and "50 Hz" give "Ripple 50 Hz".
    std::string name = Cell(first);
    for (const char* more : {second, third})
        if (more && *more) name += std::string(" ") + more;
    TextRow& row = m_rows[line];
    row.table = true;
    row.cells[COL_NAME] = name;
}

int ExportFile::ShowReportHeader(const char*) {
    m_rows[0].cells[0] = Own(flatportstr::IDS_TITLE);
    return 1;
}

void ExportFile::ShowRowHeader(uint32_t line) {
    TextRow& row = m_rows[line];
    row.table = true;
    // Assigns all cells at once, so the texts must stand in the order of TextColumn.
    row.cells = {Own(flatportstr::IDS_COLUMN_TEST), Own(flatportstr::IDS_COLUMN_LOWER),
                 Own(flatportstr::IDS_COLUMN_UPPER), Own(flatportstr::IDS_COLUMN_VALUE),
                 Own(flatportstr::IDS_COLUMN_UNIT),  Own(flatportstr::IDS_COLUMN_PF)};
}

platform::ModuleVersion ExportFile::LibraryVersion() { return {3, 0, 0, 1}; }
