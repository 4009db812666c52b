// What the run benchmarks share: an item of one-query steps, a host that
// keeps nothing, a tester on the main serial port, closing the plug-ins,
// and the processor time of the process and of the run while it waits.
#pragma once

#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "app/engine/app/TelvanoApp.h"
#include "kitbase/PluginExports.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/module.h"
#include "platform/profile.h"
#include "platform/runhost.h"
#include "tests/bench/ThreadClocks.h"
#include "tests/windowtest/LastProgress.h"
#include "tests/windowtest/RunPlace.h"

namespace benchrun {

// How long a run may stand still before a benchmark gives it up.
constexpr int kStandsStillS = 30;

// An initialisation item with the number of steps given, one query each.
// It notes the thread that calls it: the run's.
class StepsItem : public TestItems {
public:
    explicit StepsItem(int steps, const char* command = "0;POW?") : m_steps(steps), m_command(command) {}
    LONG GetMeasDataSize(void*) override { return 64; }
    LONG GetInitParamSize() override { return 4; }
    void GetName(char* buffer, int length) override { std::strncpy(buffer, "Basic Initializing", length); }
    bool ExecuteTest(void* pLink, void*) override {
        NoteRunThread();
        auto& link = *static_cast<SubModuleLink*>(pLink);
        link.m_saTesterCommands.Add(m_command);
        link.m_bFinished = link.m_nStep + 1 >= m_steps;
        return true;
    }
    bool DemoResult(void* pLink, void*, void* meas) override {
        static_cast<int32_t*>(meas)[static_cast<SubModuleLink*>(pLink)->m_nStep % 16] += 1;
        return true;
    }
    // The id of the thread that last prepared a step (0 before the first).
    long RunThread() const { return m_runThread; }

protected:
    // For every ExecuteTest of a class derived.
    void NoteRunThread() { m_runThread = static_cast<long>(::gettid()); }

private:
    int m_steps;
    const char* m_command;
    std::atomic<long> m_runThread{0};
};

// A benchmark fails by nothing but a crash: a wait that does not end is one,
// with what it waited for and where the run stood, where waiting on would
// hold the benchmark until its CTest time-out.
[[noreturn]] inline void Hung(const std::string& awaited, const std::string& where) {
    std::fprintf(stderr, "the run did not reach %s: it stood still for %d s with %s\n", awaited.c_str(),
                 kStandsStillS, where.c_str());
    std::fflush(nullptr);
    std::abort();
}

// Waits until done() holds while the run goes on. A run that stands still
// first (its status, engine state, entry and step unmoved for half a minute
// since they last moved, where its longest wait is a reply time-out of some
// seconds) ends the program (Hung).
inline void WaitWhileTheRunMoves(CTelvanoApp& app, const std::function<bool()>& done, const std::string& awaited) {
    windowtest::LastProgress<windowtest::RunPlace> progress(windowtest::PlaceOf(app, {}, true));
    while (!done()) {
        progress.Look(windowtest::PlaceOf(app, progress.Last(), true));
        if (progress.StillFor(std::chrono::seconds(kStandsStillS)))
            Hung(awaited, windowtest::InWords(progress.Last(), app));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Waits for the end of the run (WaitWhileTheRunMoves) and joins its thread.
inline void JoinTheRun(CTelvanoApp& app) {
    WaitWhileTheRunMoves(app, [&app] { return app.m_nRunStatus == RUN_IDLE; }, "its end");
    app.WaitForRunEnd();
}

// Stops a run still going, as the Stop command does, and joins its thread.
inline void StopTheRun(CTelvanoApp& app) {
    for (int running = app.m_nRunStatus;
         running != RUN_IDLE && !app.m_nRunStatus.compare_exchange_weak(running, RUN_STOP_REQUEST);) {
    }
    JoinTheRun(app);
}

// A host that answers everything and keeps nothing.
class QuietHost : public platform::RunHost {
public:
    LRESULT Send(UINT, WPARAM, LPARAM) override { return 0; }
    void Post(UINT, WPARAM, LPARAM) override {}
    int MessageBox(const std::string&, const std::string&, UINT) override { return IDOK; }
    void Refresh() override {}
};

// Makes folder the app's start-up folder, maps COM3 to device in its
// Telvano.ini and puts the tester on the main serial port (COM3, line-feed
// termination, 10 s timeout), GPIB off and demo mode off.
inline void UseTesterOnCom3(CTelvanoApp& app, const std::string& folder, const std::string& device) {
    platform::ProfileFile ini(folder + "/Telvano.ini");
    ini.Load();
    if (!device.empty()) ini.Set("Serial Port Devices", "COM3", device);
    ini.Save();
    AppSettings& s = *app.m_pSettings;
    std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "%s", folder.c_str());
    s.m_bDemo = 0;
    s.m_bIeee488Active = 0;
    SerialPortConfig& port = s.m_Remote;
    port.m_bEnable = 1;
    port.m_nPort = 3;
    port.m_nTermination = 10;
    port.m_nBaudrate = 19200;
    port.m_nDataBits = 8;
    port.m_nStopBits = 1;
    port.m_nTimeout = 10;
}

// A start-up folder of its own for a run: the libraries and sequences of
// the build's start-up folder (TELVANO_BIN_DIR) linked in, nothing the run
// may write to. Empty when there is none.
inline std::filesystem::path LinkedStartupFolder() {
    const char* bin = std::getenv("TELVANO_BIN_DIR");
    if (!bin) return {};
    char dirTemplate[] = "/tmp/telvano-bench-XXXXXX";
    if (!::mkdtemp(dirTemplate)) return {};
    const std::filesystem::path folder = dirTemplate;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(bin, ec)) {
        const std::filesystem::path ext = entry.path().extension();
        if (ext == ".so" || ext == ".SEQ") std::filesystem::create_symlink(entry.path(), folder / entry.path().filename(), ec);
    }
    return folder;
}

// Closes the plug-ins' items as the end of the program would.
inline void CloseTestItems(CTelvanoApp& app) {
    for (int i = 0; i < app.m_Registry.m_TestItems.GetSize(); ++i) {
        auto* item = static_cast<TestItems*>(app.m_Registry.m_TestItems[i]);
        auto close = reinterpret_cast<CloseTestItemProc>(item->m_hInstance->Symbol("CloseTestItem"));
        if (close) close(item);
    }
    app.m_Registry.m_TestItems.RemoveAll();
    app.m_Registry.m_TestItemNames.RemoveAll();
}

inline void LoadSequence(CTelvanoApp& app, StepsItem& item) {
    app.m_Registry.m_TestItems.Add(&item);
    app.m_Registry.m_TestItemNames.Add("Basic Initializing");
    app.m_SequenceNames.Add("Basic Initializing");
    app.m_SequenceParams.Add(std::calloc(1, 4));
}

// Runs the loaded sequence to its end; seconds it took.
inline double SecondsOfARun(CTelvanoApp& app) {
    const auto start = std::chrono::steady_clock::now();
    app.m_nRunStatus = RUN_RUNNING;
    app.StartRun();
    JoinTheRun(app);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// The processor time of the calling thread, in nanoseconds.
inline int64_t OwnThreadNanoseconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

// The processor time of the run's threads while a reply is awaited.
struct CpuWhileWaiting {
    double percent = 0;    // of a core, over the span measured
    std::string fault;     // why there is no figure, naming the thread or the wait; empty when there is one
    std::string measured;  // the run's thread, named, among those the figure is of
};

// How long the wait is measured: the reply comes a second after its query.
constexpr auto kWaitMeasured = std::chrono::milliseconds(900);

// Starts a run whose step of that number waits about a second for its reply
// and gives the processor time of the run's own threads (those new since
// the start; the simulated instrument's are not counted) over 0.9 s of that
// wait, from when the wait is seen, in percent of a core. Each thread is
// read at both ends of the span (ThreadClocks); a thread that came or went
// within it, a run that left the wait before its end, or one that never
// reached it, is the fault of the reading, named, and gives no figure. So is
// a reading that does not hold the run's own thread (the one that called
// `item`, the item of the run's sequence, for the step): a sum of no thread
// reads 0 as one of a thread that slept does. The run's thread is named
// with the figure.
inline CpuWhileWaiting CpuPercentWhileWaiting(CTelvanoApp& app, const StepsItem& item, int step = 0) {
    using Clock = std::chrono::steady_clock;
    const std::string wait = "the wait for the reply of step " + std::to_string(step);
    auto waiting = [&app, step] { return app.m_nEngineState == SEQ_POLL && app.m_pLink->m_nStep == step; };
    const std::set<ThreadId> before = Threads();
    app.m_nRunStatus = RUN_RUNNING;
    app.StartRun();
    WaitWhileTheRunMoves(app, [&app, &waiting] { return waiting() || app.m_nRunStatus == RUN_IDLE; }, wait);
    CpuWhileWaiting result;
    if (!waiting()) {
        result.fault = "the run ended before " + wait;
    } else {
        const long tid = item.RunThread();
        const ThreadId runThread{tid, tid ? ThreadStart(tid) : 0};
        result.measured = Named(runThread);
        const std::set<ThreadId> measured = Without(Threads(), before);
        if (!measured.count(runThread)) result.fault = "the run's " + result.measured + " is not among the threads read";
        const auto start = Clock::now();
        ThreadClocks run(measured);
        // Looked at while the span lasts, so that a thread that came and
        // went within it is seen unless it lasted less than a look.
        while (waiting() && result.fault.empty() && Clock::now() - start < kWaitMeasured) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            run.NoteCame(Threads(), before);
        }
        const ThreadClocks::Reading used = run.Read();
        const auto end = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        if (!result.fault.empty())
            result.fault += " in " + wait;
        else if (!waiting())
            result.fault = wait + " ended " + std::to_string(static_cast<int>(ms)) + " ms into the " +
                           std::to_string(kWaitMeasured.count()) + " ms measured";
        else if (!used.fault.empty())
            result.fault = used.fault + " in " + wait;
        else if (!used.read.count(runThread))
            result.fault = "the run's " + result.measured + " was not read at both ends of " + wait;
        else
            result.percent = 100.0 * static_cast<double>(used.nanoseconds) / (1e6 * ms);
    }
    JoinTheRun(app);
    return result;
}

}  // namespace benchrun
