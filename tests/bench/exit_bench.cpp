// What closing the program costs: the program started in a copy of the
// sample start-up folder under the display (Xvfb in CI), its window closed
// as the window manager's close button closes it, and the time from that
// close to the end of the process (goal: at most 300 ms), with the
// settings it saves at exit checked for every key. Beside it, the same for
// a bare toolkit frame with a menu, a toolbar and a status bar.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "app/engine/settings/SettingsKeys.h"
#include "platform/profile.h"
#include "tests/settings/ChildStatus.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The top-level window of the process that takes the close request, or 0.
Window WindowOf(Display* display, pid_t pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const Atom deleteAtom = XInternAtom(display, "WM_DELETE_WINDOW", False);
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                               &after, &data) == Success &&
            data && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid) {
            Atom* protocols = nullptr;
            int n = 0;
            if (XGetWMProtocols(display, children[i], &protocols, &n)) {
                for (int p = 0; p < n; ++p)
                    if (protocols[p] == deleteAtom) found = children[i];
                XFree(protocols);
            }
        }
        if (data) XFree(data);
    }
    if (children) XFree(children);
    return found;
}

// The close request of the window manager's close button.
void RequestClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

struct Closing {
    double seconds = -1;  // from the close request to the end of the process
    bool exited = false;  // the process ended with status 0
};

// Starts the program in the folder, waits until its window shows and has
// settled, closes it and waits for the process to end.
Closing StartAndClose(Display* display, const fs::path& folder, const char* program) {
    Closing closing;
    const pid_t child = ::fork();
    if (child < 0) return closing;
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(127);
        ::execl(program, program, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    Window window = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!(window = WindowOf(display, child)) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!window) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return closing;
    }
    // What the start-up left to do (the first paints) is not part of the close.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto start = Clock::now();
    RequestClose(display, window);
    // A program that does not end on the close is killed: it has not exited.
    const std::optional<int> status = ChildStatus(child, 60000);
    closing.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    closing.exited = status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
    return closing;
}

// A copy of the sample start-up folder, the program with it, as delivered.
fs::path CopyOfTheSampleFolder(const char* bin) {
    char dirTemplate[] = "/tmp/telvano-exit-XXXXXX";
    if (!::mkdtemp(dirTemplate)) return {};
    const fs::path folder = dirTemplate;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(bin, ec))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / entry.path().filename(), ec);
    fs::remove(folder / "Telvano.cfg", ec);
    fs::remove(folder / "TestHistory.ini", ec);
    return folder;
}

// Every key the program saves is in the folder's Telvano.ini.
bool SettingsSavedCompletely(const fs::path& folder) {
    platform::ProfileFile file((folder / "Telvano.ini").string());
    if (!file.Load()) return false;
    for (const SettingKey& key : SettingsKeys())
        if (key.save && !file.Has(key.section, key.key)) return false;
    return true;
}

void BM_ClosingTheProgram(benchmark::State& state) {
    const char* bin = std::getenv("TELVANO_BIN_DIR");
    Display* display = XOpenDisplay(nullptr);
    if (!bin || !fs::exists(fs::path(bin) / "telvano") || !display) {
        if (display) XCloseDisplay(display);
        state.SkipWithError("no start-up folder with the program (TELVANO_BIN_DIR), or no display");
        return;
    }
    constexpr double kGoalSeconds = 0.300;
    double program = 0, bare = 0;
    bool saved = true, exited = true;
    for (auto _ : state) {
        const fs::path folder = CopyOfTheSampleFolder(bin);
        // The sample settings hold only a few keys: the program's save at
        // exit writes them all.
        const Closing p = StartAndClose(display, folder, "./telvano");
        const Closing b = StartAndClose(display, folder, BARE_FRAME);
        saved = saved && SettingsSavedCompletely(folder);
        std::error_code ec;
        fs::remove_all(folder, ec);
        if (p.seconds < 0 || b.seconds < 0) {
            state.SkipWithError("a window did not show");
            break;
        }
        exited = exited && p.exited && b.exited;
        program += p.seconds;
        bare += b.seconds;
    }
    XCloseDisplay(display);
    const double n = static_cast<double>(state.iterations());
    state.counters["close_to_end_ms"] = 1e3 * program / n;
    state.counters["ratio_to_goal"] = program / n / kGoalSeconds;
    state.counters["bare_frame_close_to_end_ms"] = 1e3 * bare / n;
    state.counters["settings_saved_completely"] = saved ? 1 : 0;
    state.counters["exited_normally"] = exited ? 1 : 0;
}
BENCHMARK(BM_ClosingTheProgram)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
