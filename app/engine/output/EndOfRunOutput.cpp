#include "app/engine/output/EndOfRunOutput.h"

#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/engine/output/OutputStrings.h"
#include "app/engine/output/ReportHistory.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/engine/settings/AutoSaveNames.h"
#include "app/engine/settings/PathField.h"
#include "kitbase/SubModuleLink.h"
#include "platform/filedialog.h"
#include "platform/paths.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

constexpr DWORD kPrintViewBits = RPT_ONLY_FAILED | RPT_ONLY_SUMMARY | RPT_NO_ANNEX;

CString AppText(UINT id) { return platform::LoadString(platform::AppInstance(), id); }

bool DutPassedForPrint(const SubModuleLink& link) {
    return link.m_nFailedCount == 0 && link.m_nPassedCount > 0 &&
           !(link.m_nInvalidCount > 0 && link.m_bNanCountsAsFailed);
}

void Print(CTelvanoApp& app, EndOfRunOutput& output, bool failed) {
    AppSettings& s = *app.m_pSettings;
    SubModuleLink& link = *app.m_pLink;
    const DWORD setting = s.m_dwReportSetting;
    if (s.m_nAutostartState == 1) s.m_nAutostartState = 2;

    const DWORD kept = link.m_dwReportOptions;
    DWORD options = kept & ~kPrintViewBits;
    if (setting & REPORT_PRINT_SUMMARY)
        options |= RPT_ONLY_SUMMARY;
    else if (setting & REPORT_PRINT_FAILED_TESTS)
        options |= RPT_ONLY_FAILED;
    else if (setting & REPORT_PRINT_NO_ANNEX)
        options |= RPT_NO_ANNEX;
    link.m_dwReportOptions = options;

    bool print;
    if ((setting & REPORT_PRINT_FAILED_TESTS) && link.m_nFailedCount == 0)
        print = false;
    else if (setting & REPORT_PRINT_IF_FAILED)
        print = failed;
    else if (setting & REPORT_PRINT_IF_PASSED)
        print = DutPassedForPrint(link);
    else
        print = true;
    if (print) output.PrintReport();

    link.m_dwReportOptions = kept;
}

// The DUT's name or address as part of a file name: nothing but letters,
// digits, blank, "_", "." and "-", and no leading dot.
CString FileNameSafe(const CString& text) {
    std::string out = static_cast<const char*>(text);
    for (char& c : out) {
        const unsigned char u = static_cast<unsigned char>(c);
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                             c == ' ' || c == '_' || c == '.' || c == '-';
        if (!allowed) c = '_';
    }
    for (char& c : out) {
        if (c != '.') break;
        c = '_';
    }
    return out.c_str();
}

// Whether file lies directly in folder (both as the program spells them).
bool DirectlyInside(const CString& folder, const CString& file) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(platform::NativePath(static_cast<const char*>(folder)) + "/").lexically_normal();
    const fs::path name = fs::path(platform::NativePath(static_cast<const char*>(file))).lexically_normal();
    return (name.parent_path() / "").lexically_normal() == dir;
}

void CreateFolder(const CString& folder) {
    std::error_code ec;
    std::filesystem::create_directories(platform::ResolvePath(static_cast<const char*>(folder)), ec);
}

CString Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    CString day;
    day.Format("%04i%02i%02i", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return day;
}

struct OutputNames {
    ExportTarget target = ExportTarget::None;   // None: report file only
    CString primary;
    CString report;
};

CString TextExtension(const AppSettings& s) {
    const CString ext = BoundedText(s.m_szExportFileExtension);
    return ext.IsEmpty() ? CString("TXT") : ext;
}

CString PrimaryExtension(const AppSettings& s, ExportTarget target) {
    switch (target) {
        case ExportTarget::Text: return TextExtension(s);
        case ExportTarget::Xml: return "XML";
        case ExportTarget::Html: return platform::PageExtension(platform::PageEnding::Html).c_str();
        default: return "MRP";
    }
}

ExportTarget OutputType(DWORD setting) {
    if (setting & REPORT_SAVE_AS_TEXT) return ExportTarget::Text;
    if (setting & REPORT_SAVE_AS_XML) return ExportTarget::Xml;
    if (setting & REPORT_SAVE_AS_HTML) return ExportTarget::Html;
    return ExportTarget::None;
}

void Name(OutputNames& names, const AppSettings& s, const CString& stem, const CString& base, int repeat) {
    const CString ext = PrimaryExtension(s, names.target);
    if (repeat == 0) {
        names.primary.Format("%s%s.%s", static_cast<const char*>(stem), static_cast<const char*>(base),
                             static_cast<const char*>(ext));
        names.report.Format("%s%s.MRP", static_cast<const char*>(stem), static_cast<const char*>(base));
    } else {
        names.primary.Format("%s%s-%03i.%s", static_cast<const char*>(stem), static_cast<const char*>(base), repeat,
                             static_cast<const char*>(ext));
        names.report.Format("%s%s-%03i.MRP", static_cast<const char*>(stem), static_cast<const char*>(base), repeat);
    }
}

// The file dialog's title says what is saved.
UINT SaveTitle(ExportTarget target) {
    switch (target) {
        case ExportTarget::Text: return outputstr::IDS_TITLE_EXPORT_TEXT;
        case ExportTarget::Xml: return outputstr::IDS_TITLE_EXPORT_XML;
        case ExportTarget::Html: return outputstr::IDS_TITLE_EXPORT_HTML;
        default: return outputstr::IDS_TITLE_SAVE_REPORT;
    }
}

// The operator names the file when the run gave no name.
bool AskNames(OutputNames& names, const AppSettings& s) {
    platform::FileDialogRequest request;
    request.title = AppText(SaveTitle(names.target)).str();
    request.defaultExtension = static_cast<const char*>(PrimaryExtension(s, names.target));
    if (names.target == ExportTarget::Html) platform::UsePageEndings(request, platform::PageEnding::Html);
    request.fileName = "*." + request.defaultExtension;
    CString filter;
    switch (names.target) {
        case ExportTarget::Text:
            filter.Format(AppText(outputstr::IDS_FILTER_TEXT), static_cast<const char*>(TextExtension(s)));
            break;
        case ExportTarget::Xml: filter = AppText(outputstr::IDS_FILTER_XML); break;
        case ExportTarget::Html: filter = AppText(outputstr::IDS_FILTER_HTML); break;
        default: filter = AppText(outputstr::IDS_FILTER_REPORT); break;
    }
    request.filter = static_cast<const char*>(filter);
    request.flags = platform::OFN_OVERWRITEPROMPT | platform::OFN_HIDEREADONLY | platform::OFN_PATHMUSTEXIST;
    std::string chosen;
    if (!platform::AskFileName(request, chosen)) return false;
    names.primary = chosen.c_str();
    names.report = names.primary;
    if (names.target != ExportTarget::None) {
        const int dot = names.report.ReverseFind('.');
        if (dot >= 0) names.report = names.report.Left(dot);
        names.report += ".MRP";
    }
    return true;
}

void AddHistory(CTelvanoApp& app, EndOfRunOutput& output, const CString& path, bool passed, BYTE fileNotFound) {
    AddReportHistoryEntry(*app.m_pSettings, path, passed ? 1 : 0, fileNotFound);
    output.ReportHistoryChanged();
}

// The files of the output that were not written, each a line of the one
// message the operator gets at the end.
class Unwritten {
public:
    void Add(UINT id, const CString& file, const std::string& reason = {}) {
        CString line;
        line.Format(AppText(id), static_cast<const char*>(file));
        if (!reason.empty()) line += (": " + reason).c_str();
        m_lines.push_back(line);
    }
    // Tells the operator, and an autostarted program is not closed after
    // the run. A report of which nothing was written stays open to be
    // kept, and the box says how; when only an export failed, the report
    // file that was written (savedReport) is named instead.
    void Tell(AppSettings& s, const CString& savedReport) const {
        if (m_lines.empty()) return;
        CString text;
        for (const CString& line : m_lines) text += line + "\n\n";
        if (savedReport.IsEmpty()) {
            text += AppText(outputstr::IDS_REPORT_KEPT);
        } else {
            CString saved;
            saved.Format(AppText(outputstr::IDS_REPORT_SAVED_BESIDE), static_cast<const char*>(savedReport));
            text += saved;
        }
        platform::MessageBox(static_cast<const char*>(text), "Telvano", platform::MB_ICONEXCLAMATION);
        s.m_nAutostartState = 0;
    }

private:
    std::vector<CString> m_lines;
};

// What the output kept of the report.
enum class Kept {
    Nothing,       // neither the report file nor the export that was to keep it
    Export,        // the export, which was all that was to be kept
    ReportFile,    // the report file (an export beside it may have failed)
    NoDocument,    // there was no report to keep
};

Kept Save(CTelvanoApp& app, EndOfRunOutput& output, const OutputNames& names, bool failed, Unwritten& unwritten) {
    const DWORD setting = app.m_pSettings->m_dwReportSetting;
    if (names.target != ExportTarget::None) {
        app.m_strExportFile = names.primary;
        std::string reason;
        const EndOfRunOutput::ExportResult exported = output.ExportReport(names.target, reason);
        app.m_strExportFile.Empty();
        if (exported == EndOfRunOutput::ExportResult::Skipped)
            unwritten.Add(outputstr::IDS_EXPORT_SKIPPED, names.primary);
        else if (exported == EndOfRunOutput::ExportResult::Failed)
            unwritten.Add(outputstr::IDS_EXPORT_NOT_WRITTEN, names.primary, reason);
        if (!(setting & REPORT_ALSO_SAVE_REPORT)) {
            if (setting & REPORT_HISTORY_WITHOUT_FILE) AddHistory(app, output, names.report, !failed, 1);
            return exported == EndOfRunOutput::ExportResult::Exported ? Kept::Export : Kept::Nothing;
        }
    }

    std::string reason;
    switch (output.SaveReport(names.report, reason)) {
        case EndOfRunOutput::SaveResult::NoDocument:
            return Kept::NoDocument;
        case EndOfRunOutput::SaveResult::Saved:
            output.AddToRecentFiles(names.report);
            AddHistory(app, output, names.report, !failed, 0);
            return Kept::ReportFile;
        case EndOfRunOutput::SaveResult::Failed:
            unwritten.Add(outputstr::IDS_REPORT_NOT_SAVED, names.report, reason);
            // The run's verdict, but no file: the name may be another
            // report's later.
            AddHistory(app, output, "", !failed, 1);
            break;
    }
    return Kept::Nothing;
}

}  // namespace

bool DutFailed(const CTelvanoApp& app) {
    const SubModuleLink& link = *app.m_pLink;
    return link.m_nFailedCount > 0 || (link.m_nInvalidCount > 0 && link.m_bNanCountsAsFailed);
}

void RunEndOfRunOutput(CTelvanoApp& app, EndOfRunOutput& output) {
    AppSettings& s = *app.m_pSettings;
    SubModuleLink& link = *app.m_pLink;
    const DWORD setting = s.m_dwReportSetting;
    const bool failed = DutFailed(app);

    if (setting & REPORT_AUTOPRINT) Print(app, output, failed);
    if (!(setting & REPORT_AUTOSAVE)) return;

    if (s.m_nAutostartState == 1) s.m_nAutostartState = 2;
    CString folder = autosave::Folder(autosave::NamingOf(s)).c_str();
    if (s.m_dwOptions & OPT_DAILY_AUTOSAVE_FOLDER) folder += Today() + "/";
    CreateFolder(folder);

    const CString stem = folder + BoundedText(failed ? s.m_szAutosaveFailedPrefix : s.m_szAutosavePassedPrefix);
    CString base;
    if (setting & (REPORT_USE_DUT_NAME | REPORT_USE_DUT_ADDRESS)) {
        base = (setting & REPORT_USE_DUT_NAME) ? link.m_strDutName : link.m_strDutSerial;
        if (s.m_nSerialNoFormat == 1) base.Remove('-');
        base = FileNameSafe(base);
    } else {
        s.m_nCurrentAutoSaveFile = static_cast<int32_t>(static_cast<uint32_t>(s.m_nCurrentAutoSaveFile) + 1u);
        base.Format("%08li", static_cast<long>(s.m_nCurrentAutoSaveFile));
    }

    OutputNames names;
    names.target = OutputType(setting);
    Unwritten unwritten;
    if (base.IsEmpty()) {
        if (!AskNames(names, s)) return;
    } else {
        Name(names, s, stem, base, 0);
        if (!DirectlyInside(folder, names.primary)) {
            unwritten.Add(outputstr::IDS_NAME_OUTSIDE, names.primary);
            // Nothing was written: the report is the only record of the DUT.
            app.m_Document.MarkUnwritten(names.report);
            unwritten.Tell(s, CString());
            return;
        }
        if (s.m_nAutosaveSuffixType == 0)
            for (int n = 1; ReportFileExists(names.primary) || ReportFileExists(names.report); ++n)
                Name(names, s, stem, base, n);
    }
    // The report file's path is kept in the history and the recent files:
    // one longer than they keep whole is not saved (the run's start refused
    // a folder too long for its names; a device's name or a file the
    // operator chose can still make one).
    if (autosave::NamingOf(s).reportPathKept && !pathfield::Keeps(names.report.str())) {
        unwritten.Add(outputstr::IDS_REPORT_PATH_TOO_LONG, names.report);
        app.m_Document.MarkUnwritten(names.report);
        unwritten.Tell(s, CString());
        return;
    }
    const Kept kept = Save(app, output, names, failed, unwritten);
    if (kept == Kept::Nothing) app.m_Document.MarkUnwritten(names.report);
    unwritten.Tell(s, kept == Kept::ReportFile ? names.report : CString());
}
