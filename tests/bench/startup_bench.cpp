// What start-up costs before the window opens: the scan of the start-up
// folder with every built plug-in in it, then loading the demo sequence
// (goal: at most 100 ms). Each measurement runs in a child process of its
// own, so every plug-in is loaded afresh as at a real start, not found
// already loaded by an earlier round; the libraries the program links
// (the toolkit, the exporters, the picture library) are loaded already, as
// they are when the program scans.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/engine/app/TelvanoApp.h"
#include "tests/bench/BenchRun.h"
#include "tests/settings/ChildStatus.h"

namespace {

using namespace benchrun;

struct StartupFigures {
    double seconds = 0;
    int32_t libraries = 0;   // shared libraries the scan looked at
    int32_t plugins = 0;     // test items it registered
    int32_t sequenceSteps = 0;
};

// The scan and the sequence load in this process; what they took.
StartupFigures ScanAndLoad(const std::string& folder) {
    QuietHost host;
    platform::ScopedRunHost scope(&host);
    CTelvanoApp app;
    std::snprintf(app.m_pSettings->m_szAppDirectory, sizeof app.m_pSettings->m_szAppDirectory, "%s", folder.c_str());
    StartupFigures figures;
    const auto start = std::chrono::steady_clock::now();
    app.ScanTestItems();
    app.LoadSequence((folder + "/Demo.SEQ").c_str(), 0);
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.plugins = app.m_Registry.m_TestItems.GetSize();
    figures.sequenceSteps = app.m_SequenceNames.GetSize();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        figures.libraries += entry.path().extension() == ".so";
    return figures;
}

// The same in a child process; false when the child failed.
bool ScanAndLoadInAChild(const std::string& folder, StartupFigures& figures) {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::close(fds[0]);
        const StartupFigures f = ScanAndLoad(folder);
        const bool written = ::write(fds[1], &f, sizeof f) == static_cast<ssize_t>(sizeof f);
        // Without the exit handlers: the plug-ins stay loaded to the end.
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    // A scan takes a fraction of a second; one that hangs fails the child.
    pollfd ready{fds[0], POLLIN, 0};
    const bool read = ::poll(&ready, 1, 60000) == 1 &&
                      ::read(fds[0], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
    ::close(fds[0]);
    const std::optional<int> status = ChildStatus(child, read ? 60000 : 0);
    return read && status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

void BM_StartupScan(benchmark::State& state) {
    const char* bin = std::getenv("TELVANO_BIN_DIR");
    if (!bin || !std::filesystem::exists(std::string(bin) + "/Demo.SEQ")) {
        state.SkipWithError("no start-up folder (TELVANO_BIN_DIR)");
        return;
    }
    constexpr double kGoalSeconds = 0.100;
    StartupFigures figures;
    double seconds = 0;
    for (auto _ : state) {
        if (!ScanAndLoadInAChild(bin, figures)) {
            state.SkipWithError("the scan's child process failed");
            return;
        }
        seconds += figures.seconds;
    }
    const double mean = seconds / static_cast<double>(state.iterations());
    state.counters["scan_and_load_ms"] = 1e3 * mean;
    state.counters["ratio_to_goal"] = mean / kGoalSeconds;
    state.counters["libraries_scanned"] = figures.libraries;
    state.counters["plugins_registered"] = figures.plugins;
    state.counters["sequence_steps"] = figures.sequenceSteps;
}
BENCHMARK(BM_StartupScan)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
