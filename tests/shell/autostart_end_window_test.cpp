// The end of a session started with -autostart, with the program in a
// process of its own under a real display (Xvfb in CI), in a copy of the
// sample start-up folder whose last session ran Demo. However the run began
// (Start, the barcode's code that names the sequence, or names it through
// Sequence.ini, the short list), and whatever dialog the operator left open
// over the window when it ended (the About box, Save Report As, the
// Measurement Report settings), the program ends by itself with status 0
// once that dialog is closed, never under it; it asks for no next DUT; and
// what the session leaves is written before: the report history names the
// report while the dialog still stands, and Telvano.ini and Telvano.cfg name
// and hold the sequence that ran.
//
// The process runs the program's own application object from the toolkit's
// entry to its exit, as the program's main() does, and the operator's hand
// beside it: the hand answers the program's prompts, opens the dialog while
// the run stands at the "Run Hold" item, lets the run go and closes the
// dialog once the program has taken the end. It writes what it does and
// sees, line by line, to a log beside the start-up folder, which tells the
// test how far the program has come.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/engine/run/RunStatus.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "kitbase/SubModuleLink.h"
#include "platform/runhost.h"
#include "tests/casenames/CaseName.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/runhold/RunHold.h"
#include "tests/windowtest/LastProgress.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

// How the run of the session begins.
enum class Way { Start, Barcode, BarcodeThroughSequenceIni, ShortList };

struct WayCase {
    const char* name;
    Way way;
};

// What the operator has left open over the window when the run ends: the
// command that opens it, 0 for nothing.
struct LeftCase {
    const char* name;
    int command;
};

// The report the session's run saves, below the start-up folder.
constexpr char kReport[] = "AUTOSAVE/P_00000001.MRP";

// The hand's log: a line for each thing it does or sees, written at once.
class HandLog {
public:
    explicit HandLog(fs::path file) : m_file(std::move(file)) {}
    void Line(const std::string& text) const { std::ofstream(m_file, std::ios::app) << text << '\n' << std::flush; }

private:
    fs::path m_file;
};

// The operator at the station while the session goes on (in the program's
// process, on the user-interface thread).
class SessionHand : public wxModalDialogHook {
public:
    SessionHand(CTelvanoWinApp& app, Way way, LeftCase left, const HandLog& log, const fs::path& folder)
        : m_app(app),
          m_way(way),
          m_left(left),
          m_log(log),
          m_history(folder / "TestHistory.ini"),
          m_reportLine("Entry No.0 Filename=" + (folder / kReport).string() + "\n") {
        Register();
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTick(); });
        m_timer.Start(50);
    }
    ~SessionHand() override {
        m_timer.Stop();
        Unregister();
    }

protected:
    // Every modal dialog, the toolkit's file chooser too, as it opens and
    // closes; the first one to open after the operator's command is the
    // operator's dialog.
    int Enter(wxDialog* dialog) override {
        m_open.push_back(dialog);
        if (m_choosing && !m_leftOpen && !m_leftClosed) m_leftOpen = dialog;
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override {
        const auto at = std::find(m_open.rbegin(), m_open.rend(), dialog);
        if (at != m_open.rend()) m_open.erase(std::next(at).base());
        if (dialog == m_leftOpen && std::find(m_open.begin(), m_open.end(), dialog) == m_open.end()) {
            m_leftOpen = nullptr;
            m_leftClosed = true;
        }
    }

private:
    void OnTick() {
        CTelvanoApp& model = m_app.m_model;
        NoteRun(model);
        wxDialog* top = m_open.empty() ? nullptr : m_open.back();
        if (top) {
            if (!top->IsShown()) return;
            if (top == m_leftOpen) return OnOperatorsDialog(model, *top);
            if (top->FindWindow(dlgids::IDC_SCANNER_CODE)) return OnPrompt(*top, true);
            if (top->FindWindow(dlgids::IDC_KEYPAD_ENTRIES)) return OnPrompt(*top, false);
            // The run's own information (Test End's): confirmed.
            m_log.Line("confirmed: " + top->GetTitle().utf8_string());
            if (!operatorhand::ClickButton(*top, IDOK)) top->EndModal(wxID_OK);
            return;
        }
        if (m_released || !runhold::Held(model)) return;
        if (m_left.command == 0) {
            runhold::Release(model);
            m_released = true;
            m_log.Line("the run let go");
        } else if (!m_choosing) {
            // Chosen from the window's event queue, not from this tick: the
            // hand goes on ticking while the dialog is open.
            m_choosing = true;
            m_log.Line(std::string("the operator chooses ") + m_left.name);
            const int command = m_left.command;
            m_app.CallAfter([this, command] {
                if (!m_app.m_pMainFrame) return;
                wxCommandEvent choose(wxEVT_MENU, MenuId(command));
                choose.SetEventObject(m_app.m_pMainFrame);
                m_app.m_pMainFrame->GetEventHandler()->ProcessEvent(choose);
            });
        }
    }

    // The run's place, on the log as it moves: the program's progress.
    void NoteRun(CTelvanoApp& model) {
        int item = -1;
        int step = -1;
        if (model.m_nRunStatus != RUN_IDLE) {
            std::lock_guard<RunDataLock> lock(model.m_RunLock);
            item = model.m_pLink->m_nItem;
            step = model.m_pLink->m_nStep;
        }
        if (item == m_item && step == m_step) return;
        m_item = item;
        m_step = step;
        m_log.Line(item < 0 ? "no run" : "run at entry " + std::to_string(item) + ", step " + std::to_string(step));
    }

    // The prompt of a Start: the DUT's code, or the short list's line, for
    // the session's DUT; one for another DUT is left with Escape (the
    // prompts have no Cancel button).
    void OnPrompt(wxDialog& prompt, bool scanner) {
        if (m_prompts++ > 0) {
            m_log.Line("a prompt for another DUT: " + prompt.GetTitle().utf8_string());
            operatorhand::PressKeyInDialog(prompt, WXK_ESCAPE, false);
            return;
        }
        if (scanner) {
            const char* code = m_way == Way::BarcodeThroughSequenceIni ? "A7" : "Audio";
            operatorhand::Type(prompt, dlgids::IDC_SCANNER_CODE, code);
            operatorhand::ClickButton(prompt, IDOK);
            m_log.Line(std::string("scanned ") + code);
        } else {
            const int row = operatorhand::FindRow(prompt, dlgids::IDC_KEYPAD_ENTRIES, "AUDIO");
            operatorhand::ChooseEntry(prompt, dlgids::IDC_KEYPAD_ENTRIES, row);
            operatorhand::ClickButton(prompt, dlgids::IDC_KEYPAD_OK);
            m_log.Line("chose line " + std::to_string(row) + " of the short list");
        }
    }

    // The operator's dialog, open over the window: the run is let go; once
    // the report history names the run's report the program has taken the
    // end, and the operator closes the dialog as one who does not want it
    // any more.
    void OnOperatorsDialog(CTelvanoApp& model, wxDialog& dialog) {
        const std::string title = dialog.GetTitle().utf8_string();
        if (!m_released) {
            runhold::Release(model);
            m_released = true;
            m_log.Line("the run let go with \"" + title + "\" open");
            return;
        }
        if (model.m_nRunStatus != RUN_IDLE || !HistoryNamesReport()) return;
        m_log.Line("the report history names the report with \"" + title + "\" open");
        if (dynamic_cast<wxFileDialog*>(&dialog)) {
            dialog.EndModal(wxID_CANCEL);  // Escape in the toolkit's file chooser
        } else if (!operatorhand::ClickButton(dialog, IDCANCEL) && !operatorhand::ClickButton(dialog, wxID_CANCEL) &&
                   !operatorhand::ClickButton(dialog, wxID_OK)) {
            dialog.EndModal(wxID_CANCEL);
        }
        m_log.Line("closed \"" + title + "\"");
    }

    bool HistoryNamesReport() const {
        return windowtest::ReadFile(m_history).find(m_reportLine) != std::string::npos;
    }

    CTelvanoWinApp& m_app;
    Way m_way;
    LeftCase m_left;
    const HandLog& m_log;
    fs::path m_history;
    std::string m_reportLine;
    wxTimer m_timer;
    std::vector<wxDialog*> m_open;
    wxDialog* m_leftOpen = nullptr;
    bool m_leftClosed = false;
    bool m_choosing = false;
    bool m_released = false;
    int m_prompts = 0;
    int m_item = -2;
    int m_step = -2;
};

// The program's application object with the hand beside it.
class SessionApp : public CTelvanoWinApp {
public:
    SessionApp(Way way, LeftCase left, fs::path log, fs::path folder)
        : m_way(way), m_left(left), m_log(std::move(log)), m_folder(std::move(folder)) {
        // A box would wait for an operator: it is named on the log, and
        // answered as its default button answers it.
        m_boxPresenter = [this](const std::string& text, const std::string&, UINT style) {
            m_log.Line("box: " + text);
            return platform::DefaultAnswer(style);
        };
    }
    bool OnInit() override {
        if (!CTelvanoWinApp::OnInit()) return false;
        m_hand = std::make_unique<SessionHand>(*this, m_way, m_left, m_log, m_folder);
        m_log.Line("started");
        return true;
    }
    int OnExit() override {
        m_log.Line("the program ends");
        m_hand.reset();
        return CTelvanoWinApp::OnExit();
    }

private:
    Way m_way;
    LeftCase m_left;
    HandLog m_log;
    fs::path m_folder;
    std::unique_ptr<SessionHand> m_hand;
};

// The one wait of these tests: for the program's end. A session's length is
// the machine's pace, so it is given up only when the program has made no
// progress (no new line on the hand's log) for kHungMs, and the failure
// names the last thing it did.
::testing::AssertionResult WaitForProgramEnd(pid_t program, const fs::path& log, int& status) {
    windowtest::LastProgress<uintmax_t> logged;
    for (;;) {
        const pid_t ended = ::waitpid(program, &status, WNOHANG);
        if (ended == program) return ::testing::AssertionSuccess();
        if (ended < 0 && errno != EINTR)
            return ::testing::AssertionFailure() << "the program could not be waited for: " << std::strerror(errno);
        std::error_code error;
        const uintmax_t size = fs::file_size(log, error);
        if (!error) logged.Look(size);
        if (logged.StillFor(std::chrono::milliseconds(windowtest::kHungMs))) {
            ::kill(program, SIGKILL);
            while (::waitpid(program, &status, 0) < 0 && errno == EINTR) {
            }
            return ::testing::AssertionFailure() << "the program made no progress for " << windowtest::kHungMs / 1000
                                                 << " s; its hand's log:\n"
                                                 << windowtest::ReadFile(log);
        }
        ::usleep(20000);
    }
}

std::string Ended(int status) {
    if (WIFEXITED(status)) return "with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "by signal " + std::to_string(WTERMSIG(status));
    return "in an unknown way";
}

class AutostartEndTest : public windowtest::ProgramWindowTest,
                         public ::testing::WithParamInterface<std::tuple<WayCase, LeftCase>> {
protected:
    AutostartEndTest() : ProgramWindowTest("telvano-autostart-end") {}

    // The sample folder as a session that ran Demo left it, with the hold
    // in Audio.SEQ after its first item and the settings of the way.
    void PrepareFolder(Way way) {
        ASSERT_TRUE(CopySampleFolder());
        runhold::InstallInto(m_folder);
        fs::copy_file(m_folder / "Demo.SEQ", m_folder / "Telvano.cfg");
        {
            CTelvanoApp writer;
            std::snprintf(writer.m_pSettings->m_szAppDirectory, sizeof writer.m_pSettings->m_szAppDirectory, "%s",
                          m_folder.c_str());
            writer.ScanTestItems();
            const std::string audio = (m_folder / "Audio.SEQ").string();
            ASSERT_TRUE(writer.LoadSequence(audio.c_str(), 0));
            ASSERT_TRUE(runhold::InsertInto(writer, 1));
            ASSERT_TRUE(writer.SaveSequence(audio.c_str(), nullptr));
        }
        std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
        ASSERT_NE(ini.find("Last Sequence Loaded=Demo\n"), std::string::npos) << ini;
        const std::string section = "[Application Settings]\n";
        switch (way) {
            case Way::Start: break;
            case Way::Barcode: ini += "\n[Barcode Reader]\nOptions=1\n"; break;
            case Way::BarcodeThroughSequenceIni:
                ini += "\n[Barcode Reader]\nOptions=9\n";
                WriteFile("Sequence.ini", "[PHONELIST1]\nA7=Audio\n");
                break;
            case Way::ShortList: ini.insert(ini.find(section) + section.size(), "Options=64\n"); break;
        }
        WriteFile("Telvano.ini", ini);
    }

    // The program in a process of its own (a child of the test's, so that
    // a program that crashes ends only itself), until it has ended.
    ::testing::AssertionResult RunSession(Way way, LeftCase left, const fs::path& log, int& status) {
        std::vector<std::string> args{"telvano"};
        if (way == Way::Start) args.push_back("-o=Audio.SEQ");
        args.push_back("-autostart");
        std::fflush(nullptr);
        const pid_t parent = ::getpid();
        const pid_t program = ::fork();
        if (program < 0)
            return ::testing::AssertionFailure() << "the program could not be started: " << std::strerror(errno);
        if (program == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(126);
            auto* app = new SessionApp(way, left, log, m_folder);
            wxApp::SetInstance(app);
            std::vector<char*> argv;
            for (std::string& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            int argc = static_cast<int>(args.size());
            // As the program's main() ends: with what the toolkit's entry
            // gives back, after its clean-up.
            ::_exit(wxEntry(argc, argv.data()));
        }
        return WaitForProgramEnd(program, log, status);
    }
};

TEST_P(AutostartEndTest, EndsWholeOnceTheOperatorsDialogIsClosed) {
    const auto& [way, left] = GetParam();
    ASSERT_NO_FATAL_FAILURE(PrepareFolder(way.way));
    const std::string ranSequence = windowtest::ReadFile(m_folder / "Audio.SEQ");
    const fs::path log = m_folder.string() + "-hand.txt";
    int status = -1;
    ASSERT_TRUE(RunSession(way.way, left, log, status));
    const std::string hand = windowtest::ReadFile(log);
    fs::remove(log);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program ended " << Ended(status) << "\n" << hand;
    EXPECT_NE(hand.find("\nthe program ends\n"), std::string::npos) << hand;
    EXPECT_EQ(hand.find("box: "), std::string::npos) << hand;
    EXPECT_EQ(hand.find("a prompt for another DUT"), std::string::npos) << hand;
    if (left.command != 0) {
        // The program took the end, wrote the history and waited with the
        // dialog open until the operator closed it.
        EXPECT_NE(hand.find("the report history names the report with "), std::string::npos) << hand;
        EXPECT_NE(hand.find("\nclosed "), std::string::npos) << hand;
    }

    const std::string history = windowtest::ReadFile(m_folder / "TestHistory.ini");
    EXPECT_NE(history.find("Entry No.0 Filename=" + (m_folder / kReport).string() + "\n"), std::string::npos)
        << history;
    EXPECT_TRUE(fs::exists(m_folder / kReport));
    const std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
    EXPECT_NE(ini.find("Last Sequence Loaded=Audio\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Last Sequence Directory=\n"), std::string::npos) << ini;
    EXPECT_TRUE(windowtest::ReadFile(m_folder / "Telvano.cfg") == ranSequence)
        << "Telvano.cfg does not hold the sequence that ran";
}

const WayCase kWays[] = {
    {"Start", Way::Start},
    {"Barcode", Way::Barcode},
    {"BarcodeThroughSequenceIni", Way::BarcodeThroughSequenceIni},
    {"ShortList", Way::ShortList},
};

const LeftCase kLeft[] = {
    {"Nothing", 0},
    {"About", ID_APP_ABOUT},
    {"SaveReportAs", ID_FILE_SAVE_AS},
    {"MeasurementReportSettings", ID_CONFIG_REPORT},
};

INSTANTIATE_TEST_SUITE_P(Sessions, AutostartEndTest,
                         ::testing::Combine(::testing::ValuesIn(kWays), ::testing::ValuesIn(kLeft)),
                         [](const ::testing::TestParamInfo<std::tuple<WayCase, LeftCase>>& info) {
                             return casenames::FromLabel(std::get<0>(info.param).name) + "With" +
                                    casenames::FromLabel(std::get<1>(info.param).name) + "Open";
                         });

}  // namespace
