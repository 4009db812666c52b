// The five exports of stored reports, byte for byte: a report of the demo
// sequence, one of every plug-in, the demo's with two failure notes (a
// reply that never came, a refusal whose text needs escaping in XML and
// HTML), and one written before the run noted why an item failed, of a call
// that never came up, whose connection line reads Failed
// (tests/exports/reports/*.MRP), opened in
// the window of the sample start-up folder and exported by the five export
// commands, give the files kept beside them. The text, XML and HTML files
// are compared as they are; the workbook and the document by what a user's
// tools read from them (office_check.py), since their packages carry the
// time they were written.
//
// An export changed on purpose is taken over by running this test with
// TELVANO_EXPORTS_OUT=<folder>: the files written are copied there, to be
// compared and moved into tests/exports/reports.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <wx/menu.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/report/TelvanoView.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "platform/filedialog.h"
#include "tests/exports/OfficeReader.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

using windowtest::ReadFile;

struct Export {
    int command;
    const char* extension;   // of the written file; the kept one's name ends so
    const char* officeKind;  // null: compared byte for byte
};

const Export kExports[] = {
        {ID_EXPORT_TEXT, "TXT", nullptr}, {ID_EXPORT_XML, "XML", nullptr},   {ID_EXPORT_HTML, "HTM", nullptr},
        {ID_EXPORT_EXCEL, "xlsx", "xlsx"}, {ID_EXPORT_WORD, "docx", "docx"},
};

const char* const kReports[] = {"demo", "all-items", "failure", "failed-call"};

// What the checker reads from an office file, without the line of an office
// suite's own conversion, which only some machines have.
std::string OfficeReading(const char* kind, const fs::path& path) {
    const officereader::Reading reading = officereader::Read(kind, path.string());
    EXPECT_TRUE(reading.ok) << reading.output;
    std::string kept;
    size_t from = 0;
    while (from < reading.output.size()) {
        size_t end = reading.output.find('\n', from);
        end = end == std::string::npos ? reading.output.size() : end + 1;
        if (reading.output.compare(from, 2, "O\t") != 0) kept += reading.output.substr(from, end - from);
        from = end;
    }
    return kept;
}

// Empty when the two are the same; else where they part, with some text of
// each from there (a whole report would bury the difference).
std::string Difference(const std::string& got, const std::string& expected) {
    if (got == expected) return {};
    size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
    return "sizes " + std::to_string(got.size()) + " and " + std::to_string(expected.size()) +
           ", first difference at byte " + std::to_string(at) + ":\n written: \"" + got.substr(at, 120) +
           "\"\n kept:    \"" + expected.substr(at, 120) + "\"";
}

void Keep(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

class StoredExports : public windowtest::ProgramWindowTest {
protected:
    StoredExports() : ProgramWindowTest("telvano-stored-exports") {}
};

}  // namespace

TEST_F(StoredExports, EveryExportOfAStoredReportIsTheFileKeptForIt) {
    ASSERT_TRUE(CopySampleFolder());
    const fs::path kept = fs::path(EXPORTS_REPORTS_DIR);
    const char* out = std::getenv("TELVANO_EXPORTS_OUT");
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    // The workbook and the document are always written where the operator
    // says in the Save As dialog.
    platform::RecordingFileDialogHost dialogs;
    platform::ScopedFileDialogHost scopedDialogs(&dialogs);
    for (const char* name : kReports) {
        SCOPED_TRACE(name);
        const fs::path report = m_folder / (std::string(name) + ".MRP");
        fs::copy_file(kept / (std::string(name) + ".MRP"), report);
        ASSERT_TRUE(App().m_Document.OnOpenDocument(report.string().c_str()));
        m_frame->m_pView->Refresh();
        m_frame->m_pView->Update();
        Pump(300);
        for (const Export& x : kExports) {
            SCOPED_TRACE(x.extension);
            const std::string file = std::string(name) + "." + x.extension;
            const fs::path written = m_folder / file;
            if (x.officeKind) dialogs.QueueAnswer(written.string());
            else App().m_strExportFile = written.string().c_str();
            wxCommandEvent command(wxEVT_MENU, MenuId(x.command));
            m_frame->GetEventHandler()->ProcessEvent(command);
            ASSERT_TRUE(fs::exists(written));
            if (out) fs::copy_file(written, fs::path(out) / file, fs::copy_options::overwrite_existing);
            if (x.officeKind) {
                const std::string reading = OfficeReading(x.officeKind, written);
                EXPECT_EQ(Difference(reading, ReadFile(kept / (file + ".txt"))), "");
                if (out) Keep(fs::path(out) / (file + ".txt"), reading);
            } else {
                EXPECT_EQ(Difference(ReadFile(written), ReadFile(kept / file)), "");
            }
        }
    }
    EXPECT_TRUE(m_boxes.empty());
}
