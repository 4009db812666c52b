// The program's output in a copy of the sample start-up folder, under a real
// display: the demo run saves its report and its text export; the window
// exports the report it shows; the filter command runs its dialog.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/evtloop.h>
#include <wx/textctrl.h>

#include "app/engine/TelvanoApp.h"
#include "app/engine/ViewFilterDialog.h"
#include "app/shell/MainFrm.h"
#include "app/shell/ResourceIds.h"
#include "app/shell/Telvano.h"
#include "app/shell/TelvanoView.h"
#include "kitbase/SubModuleLink.h"
#include "platform/module.h"
#include "platform/strtable.h"

namespace fs = std::filesystem;

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libgtk-3.so\nleak:libgdk-3.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\n"
           "leak:libfontconfig.so\nleak:libpango\nleak:libcairo.so\nleak:libharfbuzz.so\n"
           "leak:libgio-2.0.so\nleak:libatk\nleak:libX11.so\nleak:libdbus\nleak:libwx_\n"
           // The plug-ins' objects live as long as the program.
           "leak:CTelvanoApp::LoadTestItem\n";
}

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A copy of the sample start-up folder in which the demo sequence has run.
class DemoFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const char* binDir = std::getenv("TELVANO_BIN_DIR");
        ASSERT_NE(binDir, nullptr);
        m_folder = fs::temp_directory_path() / ("telvano-output-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        for (const auto& entry : fs::directory_iterator(binDir))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), m_folder / entry.path().filename());
        fs::remove(m_folder / "Telvano.cfg");
        fs::remove(m_folder / "TestHistory.ini");
        const std::string command = "cd '" + m_folder.string() +
                                    "' && ASAN_OPTIONS=detect_leaks=0 timeout 60 ./telvano -o=Demo.SEQ -autostart";
        ASSERT_EQ(std::system(command.c_str()), 0);
        m_report = m_folder / "AUTOSAVE" / "P_00000001.MRP";
    }

    void TearDown() override {
        if (m_app) {
            if (m_app->m_pMainFrame) m_app->m_pMainFrame->Destroy();
            Pump(100);
            m_app->ExitInstance();
            wxEntryCleanup();
        }
        if (!m_previous.empty()) fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }

    // The window in the folder, showing the demo run's report.
    void OpenReport() {
        platform::SetAppInstance(TV_THIS_MODULE());
        m_previous = fs::current_path();
        fs::current_path(m_folder);
        m_app = new CTelvanoWinApp;
        wxApp::SetInstance(m_app);
        static char name[] = "telvano";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        ASSERT_TRUE(wxEntryStart(argc, argv));
        m_app->m_boxPresenter = [](const std::string&, const std::string&, UINT) { return IDOK; };
        ASSERT_TRUE(m_app->InitInstance());
        m_frame = m_app->m_pMainFrame;
        ASSERT_NE(m_frame, nullptr);
        Pump(2500);  // the start-up work of the frame's timer
        ASSERT_TRUE(App().m_Document.OnOpenDocument(m_report.string().c_str()));
        m_frame->m_pView->Refresh();
        m_frame->m_pView->Update();
        Pump(300);
    }

    CTelvanoApp& App() { return m_app->m_model; }

    void Pump(int milliseconds) {
        wxEventLoop loop;
        wxEventLoopActivator activate(&loop);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end) {
            while (loop.Pending()) loop.Dispatch();
            if (wxTheApp) wxTheApp->ProcessPendingEvents();
            wxMilliSleep(5);
        }
    }

    fs::path m_folder;
    fs::path m_previous;
    fs::path m_report;
    CTelvanoWinApp* m_app = nullptr;
    CMainFrame* m_frame = nullptr;
};

}  // namespace

TEST_F(DemoFolder, TheDemoRunSavesItsReportAndItsTextExport) {
    ASSERT_TRUE(fs::exists(m_report));
    const std::string text = Read(m_folder / "AUTOSAVE" / "P_00000001.TXT");
    EXPECT_EQ(text.rfind("Measurement Report\n", 0), 0u) << text;
    EXPECT_NE(text.find("Test Name and Condition\tLower Limit\tUpper Limit\tMeasured Value\tUnit\tP/F\n"),
              std::string::npos);
    EXPECT_NE(text.find("\nPower at Maximum\t"), std::string::npos) << text;
    const std::string history = Read(m_folder / "TestHistory.ini");
    EXPECT_NE(history.find("AUTOSAVE\\P_00000001.MRP"), std::string::npos) << history;
    EXPECT_NE(history.find("No.0 Passed=1"), std::string::npos);
}

TEST_F(DemoFolder, TheWindowExportsTheReportItShows) {
    OpenReport();
    CTelvanoView& view = *m_frame->m_pView;
    App().m_strExportFile = (m_folder / "manual.TXT").string().c_str();
    ASSERT_TRUE(view.ExportTo(ExportTarget::Text));
    EXPECT_EQ(Read(m_folder / "manual.TXT"), Read(m_folder / "AUTOSAVE" / "P_00000001.TXT"));
    EXPECT_TRUE(App().m_strExportFile.IsEmpty());

    // Only the output power step has a chart: its copy is a BMP picture, a
    // copy of any other step writes nothing.
    const fs::path picture = m_folder / "chart.BMP";
    for (int step = 0; step < App().m_Document.GetStepCount(); ++step) {
        SCOPED_TRACE(step);
        fs::remove(picture);
        view.CopyGraphicSection(step, 0, picture.string());
        const bool chart = App().m_Document.m_ItemNames[step] == "Bluetooth Power";
        EXPECT_EQ(fs::exists(picture), chart);
        if (chart) EXPECT_EQ(Read(picture).substr(0, 2), "BM");
    }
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
