// The program's output in a copy of the sample start-up folder, under a real
// display: the demo run saves its report and its text or HTML export; the
// window exports the report it shows, as text and by its HTML command; the
// filter command runs its dialog.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/engine/output/ViewFilterDialog.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/report/GraphicsCopyDialog.h"
#include "app/shell/report/TelvanoView.h"
#include "kitbase/SubModuleLink.h"
#include "platform/module.h"
#include "platform/strtable.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

using windowtest::ReadFile;

// A copy of the sample start-up folder in which the demo sequence has run.
class DemoFolder : public windowtest::ProgramWindowTest {
protected:
    DemoFolder() : ProgramWindowTest("telvano-output") {}

    void SetUp() override {
        ProgramWindowTest::SetUp();
        ASSERT_TRUE(RunDemoProgram());
        m_report = m_folder / "AUTOSAVE" / "P_00000001.MRP";
    }

    // The window in the folder, showing the demo run's report.
    void OpenReport() {
        Start();
        ASSERT_TRUE(PumpUntilStartupWorkDone());  // the start-up work of the frame's timer
        ASSERT_TRUE(App().m_Document.OnOpenDocument(m_report.string().c_str()));
        m_frame->m_pView->Refresh();
        m_frame->m_pView->Update();
        Pump(300);
    }

    fs::path m_report;
};

}  // namespace

TEST_F(DemoFolder, TheDemoRunSavesItsReportAndItsTextExport) {
    ASSERT_TRUE(fs::exists(m_report));
    const std::string text = ReadFile(m_folder / "AUTOSAVE" / "P_00000001.TXT");
    EXPECT_EQ(text.rfind("Measurement Report\n", 0), 0u) << text;
    EXPECT_NE(text.find("Test Name and Condition\tLower Limit\tUpper Limit\tMeasured Value\tUnit\tP/F\n"),
              std::string::npos);
    EXPECT_NE(text.find("\nPower at Maximum\t"), std::string::npos) << text;
    const std::string history = ReadFile(m_folder / "TestHistory.ini");
    // The history names the report with "/" only, so a file dialog opens in
    // its folder.
    EXPECT_NE(history.find((m_folder / "AUTOSAVE" / "P_00000001.MRP").string()), std::string::npos) << history;
    EXPECT_EQ(history.find('\\'), std::string::npos) << history;
    const std::string ini = ReadFile(m_folder / "Telvano.ini");
    EXPECT_NE(ini.find("Last Report Directory=" + (m_folder / "AUTOSAVE").string() + "\n"), std::string::npos) << ini;
    EXPECT_NE(history.find("No.0 Passed=1"), std::string::npos);
}

TEST_F(DemoFolder, TheWindowExportsTheReportItShows) {
    OpenReport();
    CTelvanoView& view = *m_frame->m_pView;
    App().m_strExportFile = (m_folder / "manual.TXT").string().c_str();
    ASSERT_TRUE(view.ExportTo(ExportTarget::Text));
    EXPECT_EQ(ReadFile(m_folder / "manual.TXT"), ReadFile(m_folder / "AUTOSAVE" / "P_00000001.TXT"));
    EXPECT_TRUE(App().m_strExportFile.IsEmpty());

    // Only the output power step has a chart: its copy is a BMP picture, a
    // copy of any other step writes nothing.
    const fs::path picture = m_folder / "chart.BMP";
    for (int step = 0; step < App().m_Document.GetStepCount(); ++step) {
        SCOPED_TRACE(step);
        fs::remove(picture);
        view.CopyGraphicSection(step, 0, picture.string());
        const bool chart = App().m_Document.ItemNames()[step] == "Bluetooth Power";
        EXPECT_EQ(fs::exists(picture), chart);
        if (chart) {
            EXPECT_EQ(ReadFile(picture).substr(0, 2), "BM");
        }
    }
}

// The HTML page of the demo report: the page's head, the title, the column
// titles and a result row of the demo run.
void ExpectDemoPage(const std::string& page) {
    EXPECT_EQ(page.rfind("<!DOCTYPE HTML PUBLIC>\r\n<html>\r\n", 0), 0u) << page;
    EXPECT_NE(page.find("<h2>\r\nMeasurement Report</h2>\r\n"), std::string::npos);
    EXPECT_NE(page.find("<td>Test Name and Condition</td>\r\n  <td>Lower Limit</td>\r\n  <td>Upper Limit</td>\r\n"
                        "  <td>Measured Value</td>\r\n  <td>Unit</td>\r\n  <td>P/F</td>\r\n</tr>\r\n"),
              std::string::npos)
            << page;
    EXPECT_NE(page.find("<tr>\r\n  <td>Power at Maximum"), std::string::npos) << page;
    const std::string end = "</body>\r\n</html>\r\n";
    EXPECT_EQ(page.substr(page.size() < end.size() ? 0 : page.size() - end.size()), end);
}

TEST_F(DemoFolder, TheHtmlCommandExportsTheReportItShows) {
    OpenReport();
    wxUpdateUIEvent update(MenuId(ID_EXPORT_HTML));
    m_frame->GetEventHandler()->ProcessEvent(update);
    EXPECT_TRUE(update.GetSetEnabled() && update.GetEnabled());

    App().m_strExportFile = (m_folder / "manual.htm").string().c_str();
    wxCommandEvent command(wxEVT_MENU, MenuId(ID_EXPORT_HTML));
    m_frame->GetEventHandler()->ProcessEvent(command);
    ExpectDemoPage(ReadFile(m_folder / "manual.htm"));
    EXPECT_TRUE(App().m_strExportFile.IsEmpty());
}

// With the HTML output chosen in the settings, the end of the run writes the
// page beside the report.
TEST_F(DemoFolder, TheEndOfARunWritesTheHtmlPage) {
    const fs::path ini = m_folder / "Telvano.ini";
    const std::string settings = ReadFile(ini);
    const std::regex setting("(\\[Measurement Report\\][^\\[]*\nSetting=)[0-9]+");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(settings, found, setting)) << settings;
    // Autosave with the report file, as HTML instead of text.
    std::ofstream(ini, std::ios::binary) << found.prefix().str() + found[1].str() + "18465" + found.suffix().str();
    const std::string command = "cd '" + m_folder.string() +
                                "' && ASAN_OPTIONS=detect_leaks=0 timeout 240 ./telvano -o=Demo.SEQ -autostart";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::vector<fs::path> pages;
    for (const auto& entry : fs::recursive_directory_iterator(m_folder / "AUTOSAVE"))
        if (entry.path().extension() == ".HTML") pages.push_back(entry.path());
    ASSERT_EQ(pages.size(), 1u);
    ExpectDemoPage(ReadFile(pages[0]));
}

TEST_F(DemoFolder, TheFilterCommandShowsItsDialogAndSetsTheFilter) {
    OpenReport();
    SubModuleLink& link = *App().m_pLink;
    link.m_dwReportOptions = RPT_SHOW_TEST_END;
    // The operator types a filter, ticks "Basic Initializing", clears
    // "Test End" and presses OK.
    bool operated = false;
    wxTheApp->CallAfter([&] {
        auto* text = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(IDC_FILTER_TEXT));
        auto* init = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowById(IDC_SHOW_BASIC_INIT));
        auto* end = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowById(IDC_SHOW_TEST_END));
        auto* ok = dynamic_cast<wxButton*>(wxWindow::FindWindowById(IDOK, text ? text->GetParent() : nullptr));
        ASSERT_TRUE(text && init && end && ok);
        EXPECT_TRUE(end->GetValue());
        text->SetValue("2;4");
        for (wxCheckBox* box : {init, end}) {
            box->SetValue(!box->GetValue());
            wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
            click.SetEventObject(box);
            box->GetEventHandler()->ProcessEvent(click);
        }
        wxCommandEvent press(wxEVT_BUTTON, IDOK);
        press.SetEventObject(ok);
        ok->GetEventHandler()->ProcessEvent(press);
        operated = true;
    });
    wxCommandEvent command(wxEVT_MENU, MenuId(ID_VIEW_FILTER));
    m_frame->GetEventHandler()->ProcessEvent(command);
    EXPECT_TRUE(operated);
    EXPECT_STREQ(link.m_szReportFilter, "2;4");
    EXPECT_EQ(link.m_dwReportOptions, DWORD{RPT_SHOW_BASIC_INIT});
}

// The file dialogs of the exports and of a chart's picture say what they
// save, as the operator sees them; the operator cancels each.
TEST_F(DemoFolder, TheExportAndPictureChoosersSayWhatTheySave) {
    OpenReport();
    operatorhand::FileDialogWatch watch;
    std::string title;
    bool chartChooser = false;
    wxTimer hand;
    hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (wxFileDialog* files = watch.Open()) {
            title = files->GetMessage().utf8_string();
            files->EndModal(wxID_CANCEL);
        } else if (auto* copy = dynamic_cast<GraphicsCopyDialog*>(operatorhand::OpenModalDialog());
                   copy && !chartChooser) {
            chartChooser = true;  // one click: the pop-up ends on it
            copy->CallAfter([copy] { operatorhand::ClickButton(*copy, IDC_COPY_FILE); });
        }
    });
    hand.Start(80);
    struct Case {
        int command;
        const char* title;
    };
    const Case cases[] = {
        {ID_EXPORT_TEXT, "Export Text File"},     {ID_EXPORT_XML, "Export XML File"},
        {ID_EXPORT_HTML, "Export HTML File"},     {ID_EXPORT_EXCEL, "Export Spreadsheet"},
        {ID_EXPORT_WORD, "Export Document"},
    };
    for (const Case& c : cases) {
        title.clear();
        App().m_strExportFile.Empty();
        wxCommandEvent command(wxEVT_MENU, MenuId(c.command));
        m_frame->GetEventHandler()->ProcessEvent(command);
        EXPECT_EQ(title, c.title) << c.command;
    }
    // The chart of the annex, right-clicked where it lies (the report's
    // points from the top, until one is over the chart).
    title.clear();
    CTelvanoView& view = *m_frame->m_pView;
    for (int y = 0; y < 40000 && !chartChooser; y += 8) {
        wxMouseEvent click(wxEVT_RIGHT_DOWN);
        click.SetPosition(wxPoint(120, y));
        click.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(click);
    }
    hand.Stop();
    EXPECT_TRUE(chartChooser) << "no chart found in the report";
    EXPECT_EQ(title, "Save Chart as Picture");
}
