// The spreadsheet and word-processor exports in the program, under a real
// display: both commands are enabled for the demo run's report, ask for a
// file in the Save As dialog, write it, and offer it to the desktop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <wx/menu.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/report/TelvanoView.h"
#include "platform/filedialog.h"
#include "tests/exports/OfficeReader.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

// Runs the demo program so that it saves a report, opens that report in the real frame, and sends
// both export menu commands to it. Each command takes its path from a recording dialog host, and
// the written file is read back before the next command runs. The report must exist and the
// start-up work must be done before the document is opened. At the end the dialog requests and
// opened files are compared for both exports.
class OfficeDemoFolder : public windowtest::ProgramWindowTest {
protected:
    OfficeDemoFolder() : ProgramWindowTest("telvano-office") {}
};

}  // namespace

TEST_F(OfficeDemoFolder, BothCommandsWriteTheReportShown) {
    ASSERT_TRUE(RunDemoProgram());
    const fs::path report = m_folder / "AUTOSAVE" / "P_00000001.MRP";
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());  // the start-up work of the frame's timer
    ASSERT_TRUE(App().m_Document.OnOpenDocument(report.string().c_str()));
    m_frame->m_pView->Refresh();
    m_frame->m_pView->Update();
    Pump(300);

    platform::RecordingFileDialogHost dialogs;
    platform::ScopedFileDialogHost scopedDialogs(&dialogs);
    const struct {
        int command;
        const char* kind;
    } exports[] = {{ID_EXPORT_EXCEL, "xlsx"}, {ID_EXPORT_WORD, "docx"}};
    std::vector<std::string> written;
    for (const auto& x : exports) {
        SCOPED_TRACE(x.kind);
        wxMenu* menu = nullptr;
        // FindItem also fills in the menu that owns the item, which the UpdateUI call below needs.
        wxMenuItem* item = m_frame->GetMenuBar()->FindItem(MenuId(x.command), &menu);
        ASSERT_NE(item, nullptr);
        // Runs the update handlers now; without this the item could still show the state from
        // before the report was opened.
        menu->UpdateUI(m_frame);
        EXPECT_TRUE(item->IsEnabled());

        const std::string path = (m_folder / (std::string("manual.") + x.kind)).string();
        // The answer has to be queued first, because ProcessEvent runs the command to its end
        // before it returns.
        dialogs.QueueAnswer(path);
        wxCommandEvent command(wxEVT_MENU, MenuId(x.command));
        m_frame->GetEventHandler()->ProcessEvent(command);
        written.push_back(path);

        const officereader::Reading r = officereader::Read(x.kind, path);
        ASSERT_TRUE(r.ok) << r.output;
        if (std::string(x.kind) == "xlsx") {
            EXPECT_EQ(r.cells.at("A1").value, "Measurement Report");
            std::string row;
            // Cell A12 gives row "12", so F12 and D12 are checked next.
            for (const auto& [name, cell] : r.cells)
                if (name[0] == 'A' && cell.value.rfind("Power at Maximum", 0) == 0) row = name.substr(1);
            ASSERT_FALSE(row.empty()) << r.output;
            EXPECT_EQ(r.cells.at("F" + row).value, "Passed");
            // Type "n" marks a numeric cell, so a number written as text would fail here.
            EXPECT_EQ(r.cells.at("D" + row).type, "n");
        } else {
            ASSERT_FALSE(r.paragraphs.empty());
            EXPECT_EQ(r.paragraphs[0].text, "Measurement Report");
            bool found = false;
            for (const auto& p : r.paragraphs)
                if (p.text.rfind("Power at Maximum", 0) == 0) {
                    found = true;
                    // "\tPassed" is 7 characters long, and the prefix matched above is longer, so
                    // the subtraction cannot wrap.
                    EXPECT_EQ(p.text.substr(p.text.size() - 7), "\tPassed") << p.text;
                }
            EXPECT_TRUE(found) << r.output;
        }
    }
    const auto requests = dialogs.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].defaultExtension, "xlsx");
    EXPECT_EQ(requests[1].defaultExtension, "docx");
    EXPECT_EQ(m_openedFiles, written);
    EXPECT_TRUE(m_boxes.empty());
}
