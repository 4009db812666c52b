// The start-up folder stays the program's working directory: a file chosen
// in another folder through the toolkit's file dialog leaves it alone, and
// the restart after a language change starts the new instance there, with
// its settings, plug-ins and sequences. On a screen with a window manager
// (Xvfb in CI), through the operator's hand; the new instance is the real
// program of a copy of the sample start-up folder.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/frame/Restart.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/report/TelvanoView.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ManagedWindows.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

std::string WorkingDirectoryOf(int pid) {
    char target[PATH_MAX] = {};
    const ssize_t n = ::readlink(("/proc/" + std::to_string(pid) + "/cwd").c_str(), target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

class RestartTest : public windowtest::ProgramWindowTest {
protected:
    RestartTest() : ProgramWindowTest("telvano-restart") {}

    void TearDown() override {
        // A new instance the test could not close ends with it.
        if (m_restarted > 0 && ::waitpid(m_restarted, nullptr, WNOHANG) == 0) {
            ::kill(m_restarted, SIGKILL);
            ::waitpid(m_restarted, nullptr, 0);
        }
        fs::remove_all(m_exportFolder);
        ProgramWindowTest::TearDown();
    }

    // The command chosen from its menu while the operator names the file
    // in the toolkit's save dialog and presses Enter once the dialog has
    // the keyboard (pressing it again should a key have gone astray); true
    // when the dialog was answered.
    bool ChooseFile(int command, const fs::path& file) {
        // The toolkit's own file dialog is no top-level window of the
        // toolkit's list: the hand learns of it as it is shown.
        struct FileDialogWatch : wxModalDialogHook {
            wxFileDialog* open = nullptr;
            int Enter(wxDialog* dialog) override {
                if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) open = files;
                return wxID_NONE;
            }
            void Exit(wxDialog* dialog) override {
                if (dialog == open) open = nullptr;
            }
        } watch;
        watch.Register();
        int ticks = 0;
        bool answered = false;
        const auto hung = std::chrono::steady_clock::now() + std::chrono::milliseconds(windowtest::kHungMs);
        wxTimer hand;
        hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxFileDialog* dialog = watch.open;
            if (!dialog) return;
            ++ticks;
            if (ticks == 10) dialog->SetPath(file.string());
            if (ticks >= 10 && ticks % 10 == 0) {
                // The keys go to the dialog once it has the keyboard, which
                // the operator's click gives it should the window manager
                // not have (or be slow to). The toolkit keeps no note of a
                // native dialog's activation: the X server's focus tells.
                // Its title bar shows the dialog's message.
                const std::string title = dialog->GetMessage().utf8_string();
                if (windowtest::HasKeyboardFocus(windowtest::ManagedWindowTitled(::getpid(), title.c_str()))) {
                    operatorhand::PressKey(WXK_RETURN);
                    answered = true;
                } else {
                    windowtest::AskToActivate(title);
                }
            }
            if (std::chrono::steady_clock::now() > hung) {
                answered = false;
                dialog->EndModal(wxID_CANCEL);
            }
        });
        hand.Start(100);
        ChooseCommand(command);
        hand.Stop();
        watch.Unregister();
        return answered;
    }

    fs::path m_exportFolder;
    int m_restarted = 0;
};

TEST_F(RestartTest, AfterAnExportElsewhereTheLanguageRestartRunsInTheStartUpFolder) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
    // A copy of the sample start-up folder in which the demo sequence has
    // run, its report shown.
    ASSERT_TRUE(RunDemoProgram());
    m_exportFolder = fs::temp_directory_path() / ("telvano-restart-export-" + std::to_string(::getpid()));
    fs::remove_all(m_exportFolder);
    fs::create_directories(m_exportFolder);
    Start();
    // The new instance is the program of the copied start-up folder.
    m_app->m_restartProgram = (m_folder / "telvano").string();
    ASSERT_TRUE(PumpUntilActive(*m_frame));
    ASSERT_TRUE(PumpUntilStartupWorkDone());  // the start-up work of the frame's timer
    ASSERT_TRUE(App().m_Document.OnOpenDocument((m_folder / "AUTOSAVE" / "P_00000001.MRP").string().c_str()));
    m_frame->m_pView->Refresh();
    Pump(500);

    // The report exported as text into the other folder.
    const fs::path exported = m_exportFolder / "report.TXT";
    ASSERT_TRUE(ChooseFile(ID_EXPORT_TEXT, exported));
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(exported); }, windowtest::kHungMs));
    EXPECT_EQ(fs::current_path(), m_folder) << "the file dialog changed the working directory";

    // Help > About: the language list shown by a double click on the icon,
    // German chosen; the question to restart is answered Yes.
    Work(ID_APP_ABOUT, {[&](wxDialog& open) {
             operatorhand::ChooseEntry(open, IDC_LANGUAGE_COMBO, 2);
             open.EndModal(wxID_OK);
             return true;
         }});
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].find("restart"), std::string::npos) << m_boxes[0];
    m_restarted = restart::RestartedProcess();
    ASSERT_GT(m_restarted, 0) << "no new instance was started";
    EXPECT_EQ(WorkingDirectoryOf(m_restarted), m_folder.string());

    // This instance ends as the closed window ends it, writing its settings
    // and its configuration; only then does the new one read them. The
    // configuration is left in place (the new instance may read it at any
    // moment from now on) but dated back, so that the one the new instance
    // writes as it ends is told from it.
    Pump(200);
    m_app->m_pMainFrame = nullptr;
    m_app->ExitInstance();
    EXPECT_NE(windowtest::ReadFile(m_folder / "Telvano.ini").find("Language=2"), std::string::npos);
    const fs::path config = m_folder / "Telvano.cfg";
    ASSERT_GT(fs::file_size(config), 100u);
    const fs::file_time_type left = fs::last_write_time(config) - std::chrono::hours(1);
    fs::last_write_time(config, left);

    ASSERT_TRUE(PumpUntil([&] { return windowtest::HasManagedWindow(m_restarted); }, 60000))
        << "the new instance shows no window";
    windowtest::CloseManagedWindows(m_restarted);
    int status = 0;
    ASSERT_TRUE(PumpUntil([&] { return ::waitpid(m_restarted, &status, WNOHANG) == m_restarted; }, 60000))
        << "the new instance did not end when its window was closed";
    m_restarted = 0;

    // It ran in the start-up folder: it found the settings and the sequence
    // there and left its configuration there; the export folder holds the
    // export alone.
    ASSERT_TRUE(fs::exists(config));
    EXPECT_GT(fs::last_write_time(config), left) << "the new instance wrote no configuration in the start-up folder";
    EXPECT_GT(fs::file_size(config), 100u);
    EXPECT_NE(windowtest::ReadFile(m_folder / "Telvano.ini").find("Language=2"), std::string::npos);
    EXPECT_EQ(FilesIn(m_exportFolder), std::vector<std::string>{"report.TXT"});
}

}  // namespace
