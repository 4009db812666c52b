/*
 * Runs the program under test in two ways: inside the test process, where a test drives its
 * windows, and as a child process, watched through its output and its windows. In the first way
 * SetUp makes a folder of the test's own the working directory, Start or TryStart brings up
 * toolkit and application, and TearDown or one of the two closing methods takes them down; a null
 * m_app marks that as done. A command that opens a modal dialog does not return until the dialog
 * closes, so a timer started beforehand plays the operator. Waits compare successive looks at run,
 * windows and boxes and give up when nothing has changed for a time, not after a fixed total.
 * UsePrivateDisplay belongs before all of this, since the toolkit reads DISPLAY when it starts.
 */
#include "tests/windowtest/ProgramWindowTest.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <utility>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/run/RunStatus.h"
#include "app/shell/run/FrameRunHost.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/module.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ManagedWindows.h"
#include "tests/windowtest/Settled.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

// The toolkit's libraries keep caches for the life of the process, and the
// plug-ins' item objects live as long as the program by design.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker drops a leak when a function, source file or library in its allocation
    // stack matches one of these lines. A partial name matches too, so "libpango" also covers
    // libraries whose names go on after it.
    return "leak:PluginRegistry::Load\nleak:libgtk-3.so\nleak:libgdk-3.so\nleak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\nleak:libfontconfig.so\nleak:libpango\nleak:libcairo.so\nleak:libharfbuzz.so\n"
           "leak:libgio-2.0.so\nleak:libatk\nleak:libX11.so\nleak:libdbus\nleak:libwx_\n";
}

namespace windowtest {

// A file that cannot be opened gives an empty string, the same as an empty file; a caller that
// must tell them apart has to check for the file itself.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

namespace {

// Starts the program with its arguments in a child that ends with this
// process; false when it could not be started.
bool StartCompanion(const std::vector<const char*>& argv, int stdoutFd) {
    // True means no more than that the fork worked. A program that cannot be executed ends its
    // child with 127, which the caller notices by the missing effect: no display number in the
    // pipe, or no ready file.
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The death signal is sent for a parent that ends after prctl. If it ended between fork
        // and prctl, the child already has another parent and would outlive the test, so it leaves
        // here.
        if (::getppid() != parent) ::_exit(1);
        if (stdoutFd >= 0) ::dup2(stdoutFd, STDOUT_FILENO);
        std::vector<char*> args;
        // execvp wants an array of non-const pointers closed by a null one; the strings themselves
        // are not copied.
        for (const char* a : argv) args.push_back(const_cast<char*>(a));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    return true;
}

}  // namespace

// Sets DISPLAY for this process and for the children it starts later. False can also come after
// DISPLAY has been changed, when the server runs but the window manager does not.
bool UsePrivateDisplay(bool withWindowManager, wxSize screen) {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    // Width, height and colour depth in the form the server's -screen option takes: 1280 by 1024
    // becomes "1280x1024x24".
    const std::string size = std::to_string(screen.x) + "x" + std::to_string(screen.y) + "x24";
    const bool started =
        StartCompanion({"Xvfb", "-displayfd", "1", "-screen", "0", size.c_str(), "-nolisten", "tcp"}, fds[1]);
    ::close(fds[1]);
    // The server writes the number and its line end apart; it gives up when
    // the pipe is closed before both are read.
    std::string number;
    char c;
    ssize_t got;
    // One byte at a time, up to the line end: "99" and a newline become display ":99". A read
    // broken off by a signal is repeated. If the server ends without writing, the read returns 0,
    // which it can do because this process has closed its own writing end above; otherwise the
    // loop would wait for ever.
    while (started && ((got = ::read(fds[0], &c, 1)) > 0 || (got < 0 && errno == EINTR)))
        if (got > 0) {
            if (c == '\n') break;
            number += c;
        }
    ::close(fds[0]);
    // Covers both a failed fork, where the loop did not run at all, and a server that ended before
    // it wrote a number.
    if (number.empty()) return false;
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    if (!withWindowManager) return true;
    // The manager tells when it has taken the screen by running its start-up
    // command.
    const fs::path ready = fs::temp_directory_path() / ("telvano-wm-" + std::to_string(::getpid()));
    // A file left by an earlier process of the same number would look like the manager's sign
    // before the manager has started.
    fs::remove(ready);
    const std::string startup = "touch '" + ready.string() + "'";
    if (!StartCompanion({"openbox", "--sm-disable", "--startup", startup.c_str()}, -1)) return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(ready) && std::chrono::steady_clock::now() < end) ::usleep(20000);
    // Looked at once more after the loop, so a file that appears just at the deadline still
    // counts.
    const bool managed = fs::exists(ready);
    fs::remove(ready);
    return managed;
}

// Switches descriptor 2 itself, not just the C stream, so text that libraries write straight to
// the descriptor and the output of child processes land in the file too. The flush comes first so
// that text buffered earlier still goes to the old place.
ErrorOutputToFile::ErrorOutputToFile(const fs::path& file) : m_saved(::dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
}

// Flushed before switching back, so what was written during this object's life ends in the file;
// dup2 then closes the file's descriptor 2 and puts the saved one in its place.
ErrorOutputToFile::~ErrorOutputToFile() {
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
}

// The picture is taken by ImageMagick's import, a process of its own, so it shows the whole root
// window with frames and overlapping windows. A failure is recorded without ending the test, and
// the returned image is then not valid.
wxImage Screen(const fs::path& folder) {
    const fs::path shot = folder / "screen.bmp";
    EXPECT_EQ(std::system(("import -window root 'BMP3:" + shot.string() + "'").c_str()), 0);
    wxImage screen;
    EXPECT_TRUE(screen.LoadFile(shot.string(), wxBITMAP_TYPE_BMP));
    return screen;
}

// Goes through the toolkit's list of top-level windows and passes over previews that exist but are
// hidden; null when none is shown.
wxPreviewFrame* ShownPrintPreview() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* preview = dynamic_cast<wxPreviewFrame*>(window); preview && preview->IsShown()) return preview;
    return nullptr;
}

void ProgramWindowTest::SetUp() {
    platform::SetAppInstance(TV_THIS_MODULE());
    HoldDisplay();
    // The process number keeps test processes that run side by side apart: with the prefix "frame"
    // and process 4711 the folders are "frame-4711" and "frame-4711-other".
    m_folder = fs::temp_directory_path() / (m_folderPrefix + "-" + std::to_string(::getpid()));
    // A process of the same number that ended without its tear-down (one
    // killed at its time-out) may have left both folders.
    fs::remove_all(m_folder);
    fs::remove_all(m_folder.string() + "-other");
    fs::remove(ProgramOutput());
    fs::create_directories(m_folder);
    // Kept before the change of directory, because TearDown has to leave the folder before it
    // removes it.
    m_previous = fs::current_path();
    fs::current_path(m_folder);
}

void ProgramWindowTest::TearDown() {
    if (m_app) {
        // A test that gave up on a run (a failed wait) leaves it stopped as
        // the operator stops it, so that the program's end does not wait on it.
        if (App().m_nRunStatus != RUN_IDLE) App().m_nRunStatus = RUN_STOP_REQUEST;
        // Destroy merely schedules the frame's deletion; the pumping after it lets the toolkit
        // carry that out while the application object still exists. wxEntryCleanup then deletes
        // that object, so the pointer is cleared.
        if (m_app->m_pMainFrame) m_app->m_pMainFrame->Destroy();
        Pump(100);
        m_app->ExitInstance();
        wxEntryCleanup();
        m_app = nullptr;
    }
    fs::current_path(m_previous);
    fs::remove_all(m_folder);
    // With an error code these removals report a failure instead of throwing, so a leftover file
    // does not break off the tear-down.
    std::error_code ec;
    fs::remove_all(m_folder.string() + "-other", ec);
    fs::remove(ProgramOutput(), ec);
}

fs::path ProgramWindowTest::OtherFolder() {
    // Beside the test's folder, not in it, and made on first use; calling this again returns the
    // same folder with its content.
    const fs::path other = m_folder.string() + "-other";
    fs::create_directories(other);
    return other;
}

std::string ProgramWindowTest::CloseAndReadSettings() {
    // Close sends the close event as the title bar's button does, so the frame's own closing code
    // runs, where Destroy would pass it by.
    m_frame->Close();
    Pump(100);
    m_app->m_pMainFrame = nullptr;
    m_app->ExitInstance();
    // Read after ExitInstance, so that what the program writes on its way out is included. An
    // empty result means the file is missing or empty.
    const std::string text = ReadFile(m_folder / "Telvano.ini");
    wxEntryCleanup();
    m_app = nullptr;
    return text;
}

// The reader is the caller's own application object, so what it holds afterwards was read from the
// file and not left in memory by the program just closed. False when the program wrote no
// configuration; the program is closed in that case too.
bool ProgramWindowTest::CloseAndLoadLastConfiguration(CTelvanoApp& reader) {
    m_frame->Destroy();
    Pump(100);
    m_app->ExitInstance();
    wxEntryCleanup();
    m_app = nullptr;
    if (!fs::exists(m_folder / "Telvano.cfg")) return false;
    std::snprintf(reader.m_pSettings->m_szAppDirectory, sizeof reader.m_pSettings->m_szAppDirectory, "%s",
                  m_folder.c_str());
    reader.ScanTestItems();
    reader.LoadSequence((m_folder / "Telvano.cfg").c_str(), 0);
    return true;
}

void ProgramWindowTest::WriteFile(const std::string& name, const std::string& content) {
    // The name may hold folders, as in "sub/a.txt". The stream is a temporary that closes at the
    // end of its statement, so the content is written out before the method returns.
    fs::create_directories((m_folder / name).parent_path());
    std::ofstream(m_folder / name, std::ios::binary) << content;
}

void ProgramWindowTest::InstallPluginsAndDemoSequence() {
    const char* bin = std::getenv("TELVANO_BIN_DIR");
    // A failed ASSERT leaves this method but not the test that called it; the caller has to check
    // for a fatal failure if it must not go on.
    ASSERT_NE(bin, nullptr);
    for (const auto& entry : fs::directory_iterator(bin)) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 matches at the beginning of the name alone: "Scan.so" is taken for
        // a plug-in, "libscan.so" is not.
        const bool plugin = entry.path().extension() == ".so" && name.rfind("lib", 0) != 0;
        if (plugin || entry.path().extension() == ".png") fs::create_symlink(entry.path(), m_folder / name);
    }
    ASSERT_TRUE(fs::exists(fs::path(bin) / "Demo.SEQ"));
    // Copied where the others are linked, so a test that saves over the sequence changes its own
    // copy and not the one in the program's folder.
    fs::copy_file(fs::path(bin) / "Demo.SEQ", m_folder / "Demo.SEQ");
}

::testing::AssertionResult ProgramWindowTest::RunDemoProgram(const std::function<void()>& prepare) {
    if (!CopySampleFolder()) return ::testing::AssertionFailure() << "no sample start-up folder (TELVANO_BIN_DIR)";
    // Runs after the copying, so the test can replace or remove files of its copy before the
    // program reads them.
    if (prepare) prepare();
    return RunProgram("-o=Demo.SEQ -autostart");
}

bool ProgramWindowTest::CopySampleFolder() {
    const char* bin = std::getenv("TELVANO_BIN_DIR");
    if (!bin) return false;
    for (const auto& entry : fs::directory_iterator(bin))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), m_folder / entry.path().filename(), fs::copy_options::overwrite_existing);
    // State from an earlier run in the program's folder would otherwise come along with the copy
    // and change how the program starts.
    fs::remove(m_folder / "Telvano.cfg");
    fs::remove(m_folder / "TestHistory.ini");
    return true;
}

namespace {

// The boxes the program's debug output names (FrameRunHost.h), each as
// "caption: text".
std::vector<std::string> ShownBoxes(const std::string& output) {
    std::vector<std::string> boxes;
    // The note is searched together with the newline before it, so it counts at the beginning of a
    // line and not inside one; the added newline makes the very first line match as well. The
    // search goes on from at + 1, which leaves the newline that ends one box's line free to begin
    // the next match.
    const std::string text = "\n" + output;
    const std::string note = std::string("\n") + kBoxShownNote;
    for (size_t at = text.find(note); at != std::string::npos; at = text.find(note, at + 1)) {
        const size_t from = at + note.size();
        const size_t end = text.find('\n', from);
        if (end == std::string::npos) break;  // the line is still being written
        boxes.push_back(text.substr(from, end - from));
    }
    return boxes;
}

}  // namespace

::testing::AssertionResult ProgramWindowTest::RunProgram(const std::string& arguments) {
    // Succeeds when the program ends by itself with status 0. The arguments go to the shell
    // unquoted, so "-o=Demo.SEQ -autostart" arrives as two. The shell's exec puts the program in
    // the shell's place under the same process number, so the window look-up and the kill below
    // reach the program itself.
    const fs::path output = ProgramOutput();
    // Everything the child needs is made before the fork: the child of a
    // process with threads calls only what is safe there.
    const std::string command = "cd '" + m_folder.string() +
                                "' && ASAN_OPTIONS=detect_leaks=0 TELVANO_DEBUG_OUTPUT=1 exec ./telvano " + arguments +
                                " 2>'" + output.string() + "'";
    // Emptied here and not left to the child's redirection: the first look may come before the
    // shell has opened the file, and would then find the boxes of an earlier run.
    std::ofstream(output).close();
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) return ::testing::AssertionFailure() << "the program could not be started: " << std::strerror(errno);
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(126);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The program ends by itself, or waits behind a box for an operator who
    // never comes; a hang without a box stands still: neither its output
    // grows nor do its windows open or close (looked at twice a second:
    // each look asks the X server).
    struct Outside {
        size_t written = 0;
        std::vector<std::string> windows;
        bool operator==(const Outside&) const = default;
    };
    LastProgress<Outside> progress;
    int status = 0;
    std::vector<std::string> boxes;
    std::string written;
    bool ended = false;
    for (int look = 0;; ++look) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        // waitpid gives 0 while the program still runs, so the loop goes on to look at its output
        // and windows.
        if (done == child) {
            ended = true;
            break;
        }
        if (done < 0 && errno != EINTR) break;
        written = ReadFile(output);
        boxes = ShownBoxes(written);
        if (!boxes.empty()) break;
        // A look comes about every 20 ms, so 25 of them make the half second between questions to
        // the X server. In between, the last known titles are handed in again and do not count as
        // a change.
        progress.Look({written.size(), look % 25 == 0 ? ShownWindowsOf(child) : progress.Last().windows});
        if (progress.StillFor(std::chrono::milliseconds(kHungMs))) break;
        ::usleep(20000);
    }
    if (!ended) {
        ::kill(child, SIGKILL);
        // The killed child is collected so that it does not stay behind as a zombie. The status
        // now tells of this kill, which is why the result below asks for ended first.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    // Where a program that stood still stood: its windows, and the last
    // line of its output.
    std::string stood = "its windows:";
    for (const std::string& title : progress.Last().windows) stood += " \"" + title + "\"";
    if (progress.Last().windows.empty()) stood += " none";
    if (const size_t end = written.find_last_not_of('\n'); end == std::string::npos) {
        stood += "; no output";
    } else {
        // For "a", newline, "b", newline, the last character that is no newline is at 2 and the
        // newline before it at 1, so the line begins at 2 and is "b". Without an earlier newline
        // it begins at 0.
        const size_t before = written.rfind('\n', end);
        const size_t begin = before == std::string::npos ? 0 : before + 1;
        stood += "; the last line of its output \"" + written.substr(begin, end + 1 - begin) + "\"";
    }
    // What the program wrote to its error output (a sanitizer's report
    // among it) reaches the test's own.
    written = ReadFile(output);
    std::fputs(written.c_str(), stderr);
    // Searched again, since the program may have written more between the last look and its end.
    boxes = ShownBoxes(written);
    std::string named;
    for (const std::string& box : boxes) named += "\n  box \"" + box + "\"";
    if (!ended)
        return ::testing::AssertionFailure()
               << (boxes.empty() ? "the program stood still for " + std::to_string(kHungMs / 1000) +
                                       " s and showed no box: " + stood
                                 : "the program stayed open behind the box it showed:" + named);
    // The exit status may be read only when WIFEXITED holds; a program that crashed has a signal
    // number instead and is reported as "by signal 11", for example.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the program ended "
           << (WIFEXITED(status) ? "with status " + std::to_string(WEXITSTATUS(status))
                                 : "by signal " + std::to_string(WTERMSIG(status)))
           << (boxes.empty() ? std::string() : " after the boxes:" + named);
}

// Lies beside the program's folder, so the program does not find a foreign file among its own;
// SetUp and TearDown therefore remove it separately.
fs::path ProgramWindowTest::ProgramOutput() const { return m_folder.string() + "-output.txt"; }

// A test goes no further without its window: the exception ends it with
// a failure that says so, where its next step would use a window not there.
void ProgramWindowTest::Start(std::vector<std::string> args) {
    if (!TryStart(std::move(args))) throw std::runtime_error("the program did not start");
    if (!m_frame) throw std::runtime_error("the program started without its window");
}

// Three outcomes: an exception when the toolkit does not start, false when InitInstance refuses,
// and true otherwise. m_frame is set in the last two cases and may be null.
bool ProgramWindowTest::TryStart(std::vector<std::string> args) {
    m_app = new CTelvanoWinApp;
    wxApp::SetInstance(m_app);
    // Static, because the toolkit keeps the argument pointers beyond this call. It gets just the
    // name; the test's own arguments reach the program through m_args.
    static char name[] = "telvano";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    if (!wxEntryStart(argc, argv)) {
        // The toolkit has deleted the application object it was given.
        m_app = nullptr;
        const char* display = std::getenv("DISPLAY");
        throw std::runtime_error("the toolkit did not start on display " + std::string(display ? display : "(none)") +
                                 (DisplayTakesAClient() ? ", which takes a client" : ", which takes no client"));
    }
    m_app->m_args = std::move(args);
    if (m_atToolkitStart) m_atToolkitStart();
    // Answers in the operator's place: Yes to a box with Yes and No, OK to the others. The text is
    // recorded before the hook is called, so the hook already finds it in m_boxes.
    m_app->m_boxPresenter = [this](const std::string& text, const std::string&, UINT style) {
        m_boxes.push_back(text);
        if (m_whileBoxShown) m_whileBoxShown();
        return (style & platform::MB_TYPEMASK) == platform::MB_YESNO ? IDYES : IDOK;
    };
    // No application of the desktop is started from a test.
    m_app->m_fileOpener = [this](const std::string& path) { m_openedFiles.push_back(path); };
    const bool started = m_app->InitInstance();
    m_frame = m_app->m_pMainFrame;
    return started;
}

// Each stage is one act of the operator on the modal dialog then open. It returns false to be
// called again at the next tick, 80 ms later, and true to hand over to the next stage. The command
// returns when its dialogs have closed, so the last stage has to close what is still open.
void ProgramWindowTest::Work(int command, std::vector<std::function<bool(wxDialog&)>> stages) {
    size_t stage = 0;
    std::string overdue;  // where the program stood when the hand gave up
    m_waitingFor.clear();
    Moved();
    wxTimer hand;
    hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* open = operatorhand::OpenModalDialog();
        if (!open || !open->IsShownOnScreen()) return;
        // A stage that never comes: the dialogs are closed so the test ends.
        if (!overdue.empty() || StandsStill()) {
            // Worded once, before the first dialog is closed, since closing changes what there is
            // to report. With the text set, later ticks cancel the remaining dialogs one after
            // another.
            if (overdue.empty()) overdue = Standing();
            open->EndModal(IDCANCEL);
            return;
        }
        // All acts are done, but a dialog may still be on its way out; it is left alone unless it
        // stands still.
        if (stage >= stages.size()) return;
        if (!stages[stage](*open)) return;
        ++stage;
        m_waitingFor.clear();
        Moved();
    });
    hand.Start(80);
    ChooseCommand(command);
    hand.Stop();
    EXPECT_TRUE(overdue.empty()) << "stage " << stage << " was still waiting"
                                 << (m_waitingFor.empty() ? "" : " for " + m_waitingFor) << " when " << overdue;
    EXPECT_EQ(stage, stages.size()) << "not every operator stage was done";
}

// Returns false so that a stage can name what it lacks and ask for another call in one statement:
// return WaitingFor("the list"). Work puts the last such name into its failure message.
bool ProgramWindowTest::WaitingFor(std::string what) {
    m_waitingFor = std::move(what);
    return false;
}

bool ProgramWindowTest::HasSettled(wxTopLevelWindow& window) {
    const std::string waiting = Unsettled(window);
    return waiting.empty() || WaitingFor("\"" + window.GetTitle().utf8_string() + "\" to settle: " + waiting);
}

void ProgramWindowTest::ConfigureNewItemInEditor(const char* name,
                                                 std::vector<std::function<bool(wxDialog&)>> itemStages) {
    // With the sequence emptied, the item added below is the sole one, so it is found in row 0 of
    // the selected items.
    App().FreeSequence();
    App().m_TestItemFilter.RemoveAll();
    wxDialog* editor = nullptr;
    std::vector<std::function<bool(wxDialog&)>> stages;
    stages.push_back([&](wxDialog& open) {
        editor = &open;
        const int row = operatorhand::FindRow(open, dlgids::IDC_AVAILABLE_ITEMS, name);
        EXPECT_GE(row, 0) << name;
        operatorhand::ClickRow(open, dlgids::IDC_AVAILABLE_ITEMS, row);
        operatorhand::ClickButton(open, dlgids::IDC_ADD_ITEM);
        operatorhand::ClickRow(open, dlgids::IDC_SELECTED_ITEMS, 0);
        // Properties opens the item's dialog over the editor: clicked after
        // this stage, so the hand's timer goes on meanwhile.
        open.CallAfter([&open] { operatorhand::ClickButton(open, dlgids::IDC_PROPERTIES); });
        return true;
    });
    for (auto& stage : itemStages)
        stages.push_back([&editor, stage](wxDialog& open) { return &open != editor && stage(open); });
    stages.push_back([&](wxDialog& open) {
        // The item's dialog may still be closing; OK is clicked when the editor is the open dialog
        // again.
        if (&open != editor) return false;
        operatorhand::ClickButton(open, dlgids::IDC_EDITOR_OK);
        return true;
    });
    Work(ID_CONFIG_TESTS, std::move(stages));
}

void ProgramWindowTest::ChooseCommand(int command) {
    // Handled straight away by the frame, without the menu: whether the menu item is enabled is
    // not asked, and the call returns when the command's handler does.
    wxCommandEvent choose(wxEVT_MENU, MenuId(command));
    choose.SetEventObject(m_frame);
    m_frame->GetEventHandler()->ProcessEvent(choose);
}

bool ProgramWindowTest::ChooseFileWith(int command, const std::string& path) {
    operatorhand::FileDialogWatch watch;
    bool chosen = false;
    Moved();
    wxTimer hand;
    hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxFileDialog* files = watch.Open();
        if (!files) return;
        // A chooser that never takes the name is closed, so the test ends.
        if (StandsStill()) {
            files->EndModal(wxID_CANCEL);
            return;
        }
        files->SetPath(wxString::FromUTF8(path));
        // The paths are compared as text, so the path must be given in the form the chooser hands
        // back, or the name is never accepted and the chooser is cancelled in the end.
        if (files->GetPath().utf8_string() != path) return;  // the chooser takes a name in its own time
        chosen = true;
        files->EndModal(wxID_OK);
    });
    hand.Start(80);
    ChooseCommand(command);
    hand.Stop();
    // False when no file dialog came up as well as when the chooser had to be closed.
    return chosen;
}

ProgramWindowTest::SaveAttempt ProgramWindowTest::TypeNameAndReturn(int command, const fs::path& typed) {
    return TypeNameAndReturn([&] { ChooseCommand(command); }, typed);
}

ProgramWindowTest::SaveAttempt ProgramWindowTest::TypeNameAndReturn(const std::function<void()>& save,
                                                                    const fs::path& typed) {
    SaveAttempt attempt;
    // Chooses each box's default button, as the Return key would: No where the second button is
    // the default, Yes otherwise. It writes into a local variable, so the usual presenter has to
    // be back in place before the method returns.
    m_app->m_pHost->SetBoxPresenter([&](const std::string& text, const std::string&, UINT style) {
        attempt.asked.push_back(text);
        attempt.styles.push_back(style);
        return (style & platform::MB_DEFMASK) == platform::MB_DEFBUTTON2 ? IDNO : IDYES;
    });
    operatorhand::FileDialogWatch watch;
    // When the program asks about the name and the answer sends it back to the file dialog, the
    // dialog is counted a second time and cancelled: shown is 2. When the name is accepted at
    // once, no dialog follows and shown stays 1.
    enum { kFirst, kNameGiven, kTaken, kDone } stage = kFirst;
    int ticks = 0;
    wxTimer hand;
    hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxFileDialog* files = watch.Open();
        if (!files) return;
        switch (stage) {
            case kFirst:
                ++attempt.shown;
                files->SetPath(typed.string());
                stage = kNameGiven;
                break;
            case kNameGiven:
                // The chooser takes a name in its own time.
                if (files->GetPath().empty() && ++ticks < 200) return;
                files->EndModal(wxID_OK);
                stage = kTaken;
                break;
            case kTaken:
                if (attempt.asked.empty()) return;  // the dialog is still closing
                ++attempt.shown;
                files->EndModal(wxID_CANCEL);
                stage = kDone;
                break;
            default: break;
        }
    });
    hand.Start(80);
    save();
    hand.Stop();
    m_app->m_pHost->SetBoxPresenter(m_app->m_boxPresenter);
    return attempt;
}

void ProgramWindowTest::Pump(int milliseconds) {
    // No loop runs between a test's steps, so one is made active for this time. It pumps for the
    // full time, also when there is nothing to do.
    wxEventLoop loop;
    wxEventLoopActivator activate(&loop);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) Dispatch(loop);
}

void ProgramWindowTest::Dispatch(wxEventLoop& loop) {
    while (loop.Pending()) loop.Dispatch();
    // Covers what is queued inside the application and not at the display: calls put off with
    // CallAfter and windows scheduled for deletion. The short sleep after it keeps the waiting
    // loops from taking a whole processor.
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
    wxMilliSleep(5);
}

void ProgramWindowTest::Look() {
    Signs now;
    if (m_app) now.run = PlaceOf(App(), m_progress.Last().run, false);
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* top = dynamic_cast<wxTopLevelWindow*>(window); top && top->IsShown())
            now.windows.push_back(top->GetTitle().utf8_string());
    // Boxes are answered without a window, so their number is what shows them as a change.
    now.boxes = m_boxes.size();
    m_progress.Look(now);
}

bool ProgramWindowTest::StandsStill() {
    Look();
    return m_progress.StillFor(std::chrono::milliseconds(kHungMs));
}

std::string ProgramWindowTest::Standing() {
    // Takes the last look as it is and no new one, so the words describe the state that was judged
    // to stand still.
    const Signs& at = m_progress.Last();
    std::string words = "the program had stood still for " + std::to_string(kHungMs / 1000) + " s";
    if (m_app) words += " with " + InWords(at.run, App());
    words += "; windows shown:";
    for (const std::string& title : at.windows) words += " \"" + title + "\"";
    if (at.windows.empty()) words += " none";
    return words + "; boxes shown: " + std::to_string(at.boxes) +
           (m_boxes.empty() ? std::string() : ", the last said \"" + m_boxes.back() + "\"");
}

// The time limit counts from the last change, not from the call: with 60000, a window that opens
// after 50 seconds gives the wait another 60. The condition is tested before the first dispatch,
// so one that already holds returns at once.
bool ProgramWindowTest::PumpUntil(const std::function<bool()>& done, int milliseconds) {
    wxEventLoop loop;
    wxEventLoopActivator activate(&loop);
    Moved();
    while (!done()) {
        Look();
        if (m_progress.StillFor(std::chrono::milliseconds(milliseconds))) return false;
        Dispatch(loop);
    }
    return true;
}

::testing::AssertionResult ProgramWindowTest::Await(const std::string& awaited, const std::function<bool()>& done,
                                                   const std::vector<Outcome>& otherwise) {
    std::string seen;
    const bool ended = PumpUntil([&] {
        // The awaited thing goes first: if it and one of the other outcomes hold in the same look,
        // the wait has succeeded. An outcome gives an empty string as long as it has not come
        // about.
        if (done()) return true;
        for (const Outcome& outcome : otherwise)
            if (seen = outcome(); !seen.empty()) return true;
        return false;
    });
    if (ended && seen.empty()) return ::testing::AssertionSuccess();
    if (!seen.empty()) return ::testing::AssertionFailure() << "waiting for " << awaited << ", saw " << seen;
    return ::testing::AssertionFailure() << awaited << " did not come: " << Standing();
}

::testing::AssertionResult ProgramWindowTest::PumpUntilRunEnds() {
    CTelvanoApp& model = App();
    ::testing::AssertionResult ended = Await("the run's end", [&] { return model.m_nRunStatus == RUN_IDLE; });
    // Stopped as the operator stops it, a run that stands still does not
    // hold up the test's end.
    if (!ended) model.m_nRunStatus = RUN_STOP_REQUEST;
    return ended;
}

::testing::AssertionResult ProgramWindowTest::RunStoppedAfterItsFirstStep() {
    CTelvanoApp& model = App();
    ChooseCommand(ID_RUN_STEP);
    // The stop is chosen once the run is seen paused; chosen sooner, it could reach the run before
    // its first step was done.
    if (auto paused = Await("the run's wait after its first step", [&] { return model.m_nRunStatus == RUN_PAUSED; });
        !paused)
        return paused;
    ChooseCommand(ID_RUN_STOP);
    if (::testing::AssertionResult ended = PumpUntilRunEnds(); !ended) return ended;
    model.WaitForRunEnd();
    // Called by hand, so the tick's work is done when this method returns and not whenever the
    // timer next fires.
    m_frame->OnTimerTick(0);
    return ::testing::AssertionSuccess();
}

bool ProgramWindowTest::InsertBeforeLastItem(const char* item) {
    CTelvanoApp& model = App();
    TestItems* found = model.FindTestItem(item);
    // Names and parameter blocks are two lists that belong together by index, so both get their
    // entry at the same place: A, B, C has last = 2 and becomes A, B, new, C. An empty sequence
    // gives -1 and is refused, as is an unknown item, before anything is changed.
    const int last = model.m_SequenceNames.GetSize() - 1;
    if (!found || last < 0) return false;
    // Zeroed, so bytes that LoadDefaults leaves alone have a fixed value. The block is not freed
    // here; the sequence's list holds it from now on.
    void* block = std::calloc(1, static_cast<size_t>(found->GetInitParamSize()));
    if (!block) return false;
    found->LoadDefaults(block);
    model.m_SequenceNames.InsertAt(last, CString(item));
    model.m_SequenceParams.InsertAt(last, block);
    return true;
}

bool ProgramWindowTest::PumpUntilStartupWorkDone() {
    return PumpUntil([this] { return App().m_bStartupPending == 0; }, 60000);
}

bool ProgramWindowTest::PumpUntilActive(wxTopLevelWindow& window) {
    // The clock's zero point lies far back, so the first request goes out at once; later ones
    // follow at least 500 ms apart, to give the manager time to act. The window is asked for by
    // its title, so the title should be unlike those of the process's other windows.
    auto asked = std::chrono::steady_clock::time_point();
    return PumpUntil(
        [&] {
            if (window.IsActive()) return true;
            if (std::chrono::steady_clock::now() - asked > std::chrono::milliseconds(500)) {
                AskToActivate(window.GetTitle().utf8_string());
                asked = std::chrono::steady_clock::now();
            }
            return false;
        },
        kHungMs);
}

::testing::AssertionResult ProgramWindowTest::PumpUntilSettled(wxTopLevelWindow& window) {
    if (PumpUntil([&] { return Settled(window); }, kHungMs)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << window.GetTitle().utf8_string() << "\" did not settle within "
                                         << kHungMs / 1000 << " s: still waiting for " << Unsettled(window);
}

void ProgramWindowTest::MovePointer(const wxPoint& to) {
    wxUIActionSimulator pointer;
    pointer.MouseMove(to);
    // The move goes through the X server and takes effect later; a click sent before that would
    // land at the old place. A point outside the screen is never reached and fails after the wait.
    EXPECT_TRUE(PumpUntil([&] { return wxGetMousePosition() == to; }, kHungMs)) << "the pointer never got there";
}

bool ProgramWindowTest::OpenMenuAt(const wxPoint& at) {
    bool opened = false;
    auto onOpen = [&](wxMenuEvent& event) {
        opened = true;
        // Passed on, so the frame's own handling of the opening menu still takes place.
        event.Skip();
    };
    m_frame->Bind(wxEVT_MENU_OPEN, onOpen);
    MovePointer(at);
    wxUIActionSimulator().MouseClick();
    const bool done = PumpUntil([&] { return opened; }, kHungMs);
    // The handler refers to a local variable and must be gone before the return, also when the
    // menu did not open. Unbind finds it by the same function object that was bound, which is why
    // it has a name.
    m_frame->Unbind(wxEVT_MENU_OPEN, onOpen);
    return done;
}

}  // namespace windowtest
