// The spreadsheet exporter's workbook and its file: made on first use in a
// private scratch folder, saved there by ExportEnd and copied over the
// chosen file as a whole.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <xlsxwriter.h>

#include "exporters/sheetport/ExportExcel.h"
#include "exporters/sheetport/SheetportStringIds.h"
#include "kitbase/ExportTargetFile.h"
#include "platform/filedialog.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

constexpr const char* kScratchName = "report.xlsx";

// Sets ok to false when the file could not be opened and also when it holds no bytes, since a
// saved workbook is never empty.
std::string ReadWhole(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ok = in.good() || in.eof();
    ok = ok && !content.empty();
    return content;
}

}  // namespace

// Frees an unsaved workbook first, because CloseWorkbook only drops the pointers.
ExportExcel::~ExportExcel() {
    if (m_pWorkbook) lxw_workbook_free(m_pWorkbook);
    CloseWorkbook();
}

// Later calls return the same sheet. After a failure they return null without trying again, as
// long as m_bWorkbookFailed is set.
lxw_worksheet* ExportExcel::Sheet() {
    if (m_pSheet || m_bWorkbookFailed) return m_pSheet;
    std::error_code error;
    // mkdtemp replaces the six X in place, so the pattern must be a writable string; afterwards it
    // holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path(error) / "telvano-sheet-XXXXXX").string();
    if (!error && mkdtemp(pattern.data())) {
        m_strScratchFolder = pattern;
        m_pWorkbook = workbook_new((m_strScratchFolder + "/" + kScratchName).c_str());
    }
    if (m_pWorkbook) m_pSheet = workbook_add_worksheet(m_pWorkbook, nullptr);
    if (!m_pSheet) {
        m_bWorkbookFailed = true;
        return nullptr;
    }
    // The formats belong to the workbook and are freed with it.
    m_pTitleFormat = workbook_add_format(m_pWorkbook);
    format_set_bold(m_pTitleFormat);
    format_set_font_size(m_pTitleFormat, 20);
    m_pSetHeaderFormat = workbook_add_format(m_pWorkbook);
    format_set_italic(m_pSetHeaderFormat);
    format_set_font_size(m_pSetHeaderFormat, 8);
    m_pNumberFormat = workbook_add_format(m_pWorkbook);
    // WriteField uses this for real numbers without a format of their own: 3.14159 shows as 3.14
    // and 0.5 as 0.50.
    format_set_num_format(m_pNumberFormat, "###0.00");
    return m_pSheet;
}

// Forgets the workbook (freed or saved by the caller) and its scratch folder.
void ExportExcel::CloseWorkbook() {
    m_pWorkbook = nullptr;
    m_pSheet = nullptr;
    m_pTitleFormat = m_pSetHeaderFormat = m_pNumberFormat = nullptr;
    if (!m_strScratchFolder.empty()) {
        // With an error code a failed removal does not throw, which matters because the destructor
        // comes through here.
        std::error_code error;
        std::filesystem::remove_all(m_strScratchFolder, error);
        m_strScratchFolder.clear();
    }
}

// A cancelled dialog writes nothing and shows nothing. The file name
// belongs to this export only.
void ExportExcel::ExportEnd() {
    platform::FileDialogRequest request;
    request.title = platform::LoadString(platform::AppInstance(), sheetportstr::IDS_SAVE_TITLE).str();
    request.defaultExtension = "xlsx";
    request.fileName = "*.xlsx";
    request.filter =
        platform::LoadString(platform::AppInstance(), sheetportstr::IDS_FILTER_XLSX).str();
    request.flags = platform::OFN_HIDEREADONLY | platform::OFN_NOCHANGEDIR | platform::OFN_PATHMUSTEXIST |
                    platform::OFN_OVERWRITEPROMPT;
    std::string path;
    if (!kitbase::ChooseExportFile(m_strFileName, request, path)) {
        if (m_pWorkbook) lxw_workbook_free(m_pWorkbook);
        CloseWorkbook();
        return;
    }
    m_strFileName.Empty();

    // Makes the workbook if nothing has done so yet; otherwise this changes nothing.
    Sheet();
    bool saved = false;
    std::string content;
    std::string reason;
    if (m_pWorkbook) {
        const std::string scratch = m_strScratchFolder + "/" + kScratchName;
        // Closing saves the workbook and frees it.
        const lxw_error closed = workbook_close(m_pWorkbook);
        saved = closed == LXW_NO_ERROR;
        if (!saved) reason = lxw_strerror(closed);
        // workbook_close frees the workbook even when saving fails, so the pointer must not be
        // used or freed again.
        m_pWorkbook = nullptr;
        // The scratch file has to be read before CloseWorkbook deletes its folder. An unreadable
        // file turns saved back to false and leaves the reason empty.
        if (saved) content = ReadWhole(scratch, saved);
    }
    CloseWorkbook();
    // Lets the next export try to make a workbook again.
    m_bWorkbookFailed = false;
    if (!saved) {
        kitbase::ReportExportWriteError(path, reason);
        return;
    }
    if (kitbase::WriteExportFile(path, content)) platform::OpenWithDefaultApplication(path);
}
