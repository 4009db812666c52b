// The program's window in a test: the application object started in a
// temporary start-up folder of the test's own, under a real display (Xvfb
// in CI), and closed again after the test. Each test runs in a process of
// its own (one application per process).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "app/shell/frame/MainFrm.h"
#include "tests/windowtest/LastProgress.h"
#include "tests/windowtest/RunPlace.h"

class wxDialog;
class wxEventLoop;
class wxPreviewFrame;
class wxTopLevelWindow;
#include "app/shell/frame/Telvano.h"

namespace windowtest {

namespace fs = std::filesystem;

// How long the program may show no progress while a window test waits for
// what it expects (a window, the keyboard, a dialog, a run's end): every
// wait counts it from the program's last sign of progress, never from the
// wait's start (Await), so that a busy machine only makes a test slower and
// only a hang, never a machine's pace, ends a wait. Far above the longest
// a loaded machine takes for one step of a run or for a window to come up.
constexpr int kHungMs = 120000;

std::string ReadFile(const fs::path& path);

// Moves this test process onto an X server of its own, so that no other
// test's window lies over its windows or takes their keyboard (the tests
// share one display when run in parallel). With a window manager, windows
// are activated and given the keyboard as on an operator's screen. The
// screen is 1280x1024 unless given (a small station's screen is 1024x768).
// The server and the manager end with the test process.
bool UsePrivateDisplay(bool withWindowManager = false, wxSize screen = wxSize(1280, 1024));

// What the process writes to its error output while the object lives, into
// a file (the toolkit's warnings go there).
class ErrorOutputToFile {
public:
    explicit ErrorOutputToFile(const fs::path& file);
    ~ErrorOutputToFile();
    ErrorOutputToFile(const ErrorOutputToFile&) = delete;
    ErrorOutputToFile& operator=(const ErrorOutputToFile&) = delete;

private:
    int m_saved;
};

// The screen as the operator sees it, shot into a picture file of the
// folder (a BMP picture: the test adds no picture handler of the toolkit
// that the program lacks).
wxImage Screen(const fs::path& folder);

// The print preview shown on the screen, or null.
wxPreviewFrame* ShownPrintPreview();

class ProgramWindowTest : public ::testing::Test {
protected:
    // The folder is "<temp>/<folderPrefix>-<pid>".
    explicit ProgramWindowTest(std::string folderPrefix) : m_folderPrefix(std::move(folderPrefix)) {}

    // A fresh, empty start-up folder, made the current folder.
    void SetUp() override;
    // Closes the program (when started) and removes the folder.
    void TearDown() override;

    // A file of the start-up folder, with the folders on its way.
    void WriteFile(const std::string& name, const std::string& content);
    // The built plug-ins and the pass and fail pictures linked into the
    // folder, and a copy of the demo sequence "Demo.SEQ".
    void InstallPluginsAndDemoSequence();
    // The folder made a copy of the sample start-up folder (build/bin), in
    // which the program itself runs the demo sequence by "autostart" and
    // ends, as RunProgram. prepare, when given, changes the copied folder
    // before the program starts (its settings, say).
    ::testing::AssertionResult RunDemoProgram(const std::function<void()>& prepare = {});
    // The folder made a copy of the sample start-up folder, as it is
    // delivered: no Telvano.cfg, no report history; false without it.
    bool CopySampleFolder();
    // The program itself in the folder with the arguments (as a shell reads
    // them), until it ends: a success when it ends with status 0. One that
    // shows a box waits for an operator no test has: the wait ends as soon
    // as its debug output names the box, the program is ended, and the
    // failure names every box it showed. A whole run takes as long as the
    // machine's pace makes it: what the test sees of the program from
    // outside is its progress (its debug output growing, which has a line
    // for every step it judges while reports are updated on the fly, as the
    // sample's settings have them, and its windows opening and closing), and
    // only a program that shows none for kHungMs is ended, the failure
    // naming its windows and the last line of its output. Its error output
    // reaches the test's once it has ended.
    ::testing::AssertionResult RunProgram(const std::string& arguments);
    // A folder of the test's own beside the start-up folder (outside it),
    // made on first use and removed with the start-up folder.
    fs::path OtherFolder();

    // Starts the application object with the arguments. Message boxes are
    // recorded in m_boxes and answered Yes or OK; files offered to the
    // desktop are recorded in m_openedFiles, and nothing is started.
    void Start(std::vector<std::string> args = {});
    // The same for a start that may fail: false when the program's start-up
    // gave up (it has no frame then).
    bool TryStart(std::vector<std::string> args = {});
    // Run by Start once the toolkit is up, before the program's start-up:
    // where the operator's hand is to answer a dialog that start-up shows.
    std::function<void()> m_atToolkitStart;
    // Run by every message box of Start's, before it is answered: what goes
    // on behind a box while the operator reads it.
    std::function<void()> m_whileBoxShown;

    // Closes the program as the operator closes it (the settings are
    // written at exit) and gives the Telvano.ini it left.
    std::string CloseAndReadSettings();
    // Closes the program as its frame goes (it keeps the sequence it held
    // in Telvano.cfg) and loads that file with the program's own loader
    // into reader, the plug-ins of the folder scanned; false without it.
    bool CloseAndLoadLastConfiguration(CTelvanoApp& reader);

    // Lets the window work for a while: timers, paints, calls from threads.
    void Pump(int milliseconds);

    // The window tests' wait: lets the window work until done() holds. Its
    // bound, kHungMs, counts from the program's last sign of progress (its
    // run's status, entry or step, a result counted, a window or dialog
    // opened or closed, a box shown; the wait's own start, after the test's
    // act, counts too), never from the wait's start: however long a run
    // goes on at a busy machine's pace, the wait fails only once the program
    // has stood still for the bound, naming what was awaited and where the
    // program stood (a run held for ever, a dialog no one answers). It also
    // fails at once on an outcome of otherwise (the run idle, a box shown, a
    // write failed): each gives what it saw, in words, or nothing while it
    // does not show.
    //
    //     ASSERT_TRUE(Await("the run's pause", [&] { return App().m_nRunStatus == RUN_PAUSED; }));
    using Outcome = std::function<std::string()>;
    ::testing::AssertionResult Await(const std::string& awaited, const std::function<bool()>& done,
                                     const std::vector<Outcome>& otherwise = {});
    // The same (the name the tests used first).
    ::testing::AssertionResult PumpUntilOr(const std::string& awaited, const std::function<bool()>& done,
                                           const std::vector<Outcome>& otherwise) {
        return Await(awaited, done, otherwise);
    }
    // For the operator's hand on a timer of its own, which ends a dialog it
    // cannot answer so that the test ends: whether the program has stood
    // still for kHungMs since its last progress (the hand's own steps
    // count, with Moved); Standing() then says where it stood.
    bool StandsStill();
    std::string Standing();
    // Progress the program's signs do not show (the hand took a step).
    void Moved() { m_progress.Moved(); }
    // Lets the window work until done() holds; false once the program has
    // stood still for milliseconds (counted as Await counts kHungMs). For
    // a wait whose failure the caller names; Await names it itself.
    bool PumpUntil(const std::function<bool()>& done, int milliseconds = kHungMs);
    // Lets the window work until the application's run has ended (Await);
    // a run that stands still is stopped as the operator stops it.
    ::testing::AssertionResult PumpUntilRunEnds();
    // A run begun with Step, stopped by the operator's Stop while it waits
    // after its first step, and ended; the panes then as the timer's next
    // run shows them.
    ::testing::AssertionResult RunStoppedAfterItsFirstStep();
    // The loaded sequence with the item named put in before its last item
    // (the end item), its parameters the item's defaults; false when no
    // plug-in gives the item.
    bool InsertBeforeLastItem(const char* item);
    // Lets the window work until window is the active window, which has the
    // keyboard, asking the window manager for it as the operator's click on
    // its task bar button does (a window manager may leave a new window
    // without the keyboard, or give it late on a busy machine); false after
    // kHungMs.
    bool PumpUntilActive(wxTopLevelWindow& window);
    // Lets the window work until window has settled on the screen
    // (Settled.h), so that its places and sizes are what the operator sees;
    // fails after kHungMs naming what it still waited for.
    ::testing::AssertionResult PumpUntilSettled(wxTopLevelWindow& window);
    // The operator moves the pointer to the screen point: back once the
    // display has it there (the window hears of it as its events come).
    void MovePointer(const wxPoint& to);
    // The operator clicks the frame's menu bar at the screen point: true
    // once the menu has opened.
    bool OpenMenuAt(const wxPoint& at);
    // Lets the window work until the frame's start-up work (ten ticks of its
    // timer: the last sequence loaded, the autostart) is done; a loaded
    // machine may take longer than the two seconds those ticks are meant to.
    bool PumpUntilStartupWorkDone();

    // Chooses the command from the frame's menu as the operator does; a
    // dialog it opens runs until it ends.
    void ChooseCommand(int command);

    // The operator chooses the command and takes the file at path in the
    // file chooser it opens; false when the chooser never took the name
    // (it is then cancelled once the program has stood still for kHungMs).
    bool ChooseFileWith(int command, const std::string& path);

    // A save as the operator makes it: the command chosen, the name typed
    // into its file dialog and taken; a question that follows is answered as
    // a Return answers it (the box's default button), and the file dialog
    // shown again is cancelled.
    struct SaveAttempt {
        int shown = 0;                   // how often the file dialog showed
        std::vector<std::string> asked;  // the questions
        std::vector<UINT> styles;        // their box styles
    };
    SaveAttempt TypeNameAndReturn(int command, const fs::path& typed);
    // The same for a save that the operator starts otherwise (save: until
    // the file dialog has been dealt with).
    SaveAttempt TypeNameAndReturn(const std::function<void()>& save, const fs::path& typed);

    // Chooses the command from its menu while the operator's hand works
    // the dialogs it opens through the stages, looking every 80 ms; a stage
    // returns true when it is done, and the next one takes the next look.
    // A stage still waiting once the program has stood still for kHungMs
    // (a stage done is progress) closes the dialogs and fails, naming what
    // it waited for (WaitingFor) and where the program stood.
    void Work(int command, std::vector<std::function<bool(wxDialog&)>> stages);
    // What a stage of Work waits for, kept to name it should the wait run
    // out; false, for the stage to return.
    bool WaitingFor(std::string what);
    // For a stage of Work: true once the window has settled on the screen
    // (Settled.h), else it waits for that.
    bool HasSettled(wxTopLevelWindow& window);
    // The operator adds the named item to an empty sequence in the sequence
    // editor, opens its configuration from there, works the item's dialog
    // through the stages (each takes a look only while that dialog is on
    // top) and closes the editor with OK.
    void ConfigureNewItemInEditor(const char* name, std::vector<std::function<bool(wxDialog&)>> itemStages);


    CTelvanoApp& App() { return m_app->m_model; }

    fs::path m_folder;
    fs::path m_previous;
    CTelvanoWinApp* m_app = nullptr;
    CMainFrame* m_frame = nullptr;
    std::vector<std::string> m_boxes;
    std::vector<std::string> m_openedFiles;

private:
    // The program's error output while RunProgram runs it, beside the folder.
    fs::path ProgramOutput() const;

    // What a wait sees of the program: its signs of progress (LastProgress.h).
    struct Signs {
        RunPlace run;  // without the engine's state: a held run's rounds are no progress
        std::vector<std::string> windows;  // the titles of the windows shown
        size_t boxes = 0;                  // the boxes shown
        bool operator==(const Signs&) const = default;
    };
    // Looks at the program now, which notes any progress.
    void Look();
    // The event loop's work for a moment.
    static void Dispatch(wxEventLoop& loop);
    LastProgress<Signs> m_progress;

    std::string m_folderPrefix;
    std::string m_waitingFor;  // what the stage of Work waits for
};

}  // namespace windowtest
