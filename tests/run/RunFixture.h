// What the run tests share: scripted test items (each step's commands, LE
// request, results and step protocol come from the test), a sequence of them
// loaded into an application model, and a headless run host.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/engine/app/TelvanoApp.h"
#include "kitbase/PluginExports.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/run/RunStateNames.h"
#include "tests/windowtest/LastProgress.h"
#include "tests/windowtest/RunPlace.h"

namespace runtest {

// One call into a scripted item, as the item saw it.
struct Call {
    std::string item;
    std::string what;   // "execute", "evaluate", "demo"
    int step;
};

class ScriptedItem;

// The calls of all items of a sequence, in order; safe to read while a run goes on.
class CallLog {
public:
    void Add(Call call) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(std::move(call));
    }
    std::vector<Call> Calls() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    // "B0 C0 D0 …": the executed steps, by item name and step, from the
    // call with the index given on.
    std::string ExecutedSince(size_t first) const {
        std::string text;
        const std::vector<Call> calls = Calls();
        for (size_t i = first; i < calls.size(); ++i)
            if (calls[i].what == "execute")
                text += (text.empty() ? "" : " ") + calls[i].item + std::to_string(calls[i].step);
        return text;
    }
    std::string Executed() const { return ExecutedSince(0); }
    size_t Size() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls.size();
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const Call& call : Calls()) n += call.what == what;
        return n;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Call> m_calls;
};

// A test item whose steps the test writes. Blocks: the parameter block holds
// one int32 (the item's number), the measurement block kMeasInts int32s; the
// default evaluation stores 100 + step in element step.
class ScriptedItem : public TestItems {
public:
    static constexpr int kMeasInts = 8;
    using StepFn = std::function<void(SubModuleLink&, int32_t* meas)>;

    ScriptedItem(std::string name, CallLog& log) : m_name(std::move(name)), m_log(log) {}

    // Called in ExecuteTest with the link (step in m_nStep); the default
    // queues nothing and finishes the item.
    StepFn execute;
    // Called in EvaluateResult and DemoResult.
    StepFn evaluate;
    // Called in DisplayResult with the section; the answer is whether it
    // was the last. The default shows nothing.
    std::function<bool(SubModuleLink&, int section)> display;

    LONG GetMeasDataSize(void*) override { return kMeasInts * sizeof(int32_t); }
    LONG GetInitParamSize() override { return sizeof(int32_t); }
    void GetName(char* buffer, int length) override {
        std::strncpy(buffer, m_name.c_str(), static_cast<size_t>(length));
    }
    bool ExecuteTest(void* link, void*) override {
        auto& l = *static_cast<SubModuleLink*>(link);
        m_log.Add({m_name, "execute", l.m_nStep});
        if (execute) execute(l, nullptr);
        return true;
    }
    bool EvaluateResult(void* link, void*, void* meas) override { return Evaluate("evaluate", link, meas); }
    bool DemoResult(void* link, void*, void* meas) override { return Evaluate("demo", link, meas); }
    bool DisplayResult(void* link, void*, void*, int section) override {
        return display ? display(*static_cast<SubModuleLink*>(link), section) : true;
    }

    const std::string& Name() const { return m_name; }

private:
    bool Evaluate(const char* what, void* link, void* meas) {
        auto& l = *static_cast<SubModuleLink*>(link);
        auto* values = static_cast<int32_t*>(meas);
        m_log.Add({m_name, what, l.m_nStep});
        if (evaluate)
            evaluate(l, values);
        else if (l.m_nStep >= 0 && l.m_nStep < kMeasInts)
            values[l.m_nStep] = 100 + l.m_nStep;
        return true;
    }

    std::string m_name;
    CallLog& m_log;
};

// An application model with a sequence of scripted items and a recording
// run host; demo mode unless the test says otherwise.
class RunTest : public ::testing::Test {
protected:
    RunTest() : m_scope(&host) {
        platform::SetAppInstance(TV_THIS_MODULE());
        platform::SetUiLanguage(platform::Language::English);
        app.m_pSettings->m_bDemo = 1;
        app.m_pSettings->m_GpibDevice[0].m_nTimeout = 5;
        app.m_pSettings->m_Remote.m_nTimeout = 5;
        host.onSend = [this](UINT msg, WPARAM wParam, LPARAM) -> LRESULT {
            if (msg == WM_TV_DEMO_COMMAND) {
                std::lock_guard<std::mutex> lock(m_demoMutex);
                m_demo.push_back(reinterpret_cast<const CString*>(wParam)->str());
            }
            return 0;
        };
    }
    ~RunTest() override { StopRun(); }

    // Registers a scripted item (not yet in the sequence).
    ScriptedItem& Item(const std::string& name) {
        m_items.push_back(std::make_unique<ScriptedItem>(name, log));
        app.m_Registry.m_TestItems.Add(m_items.back().get());
        app.m_Registry.m_TestItemNames.Add(CString(name));
        return *m_items.back();
    }
    // Appends an entry of the named item to the sequence.
    void Sequence(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            app.m_SequenceNames.Add(CString(name));
            auto* block = static_cast<int32_t*>(std::malloc(sizeof(int32_t)));
            *block = app.m_SequenceNames.GetSize() - 1;
            app.m_SequenceParams.Add(block);
        }
    }
    // Starts a run as the Start command does and waits for its end. A run
    // that does not end fails the test and is stopped instead of holding
    // it (WatchRun says when). The later runs of that test (the next cases
    // of its table) are not started: each would end the same way.
    // meanwhile, when given, is called over and over while the run goes
    // on, in place of the watch's pause (a window that replays the report).
    void RunToEnd(int status = RUN_RUNNING, const std::function<void()>& meanwhile = nullptr) {
        if (m_bRunHung) {
            ADD_FAILURE() << "not run: an earlier run of this test did not end";
            return;
        }
        app.m_nRunStatus = status;
        app.StartRun();
        if (!WatchRun([this] { return app.m_nRunStatus == RUN_IDLE; }, "its end", meanwhile)) {
            m_bRunHung = true;
            return;
        }
        app.WaitForRunEnd();
    }
    // Waits while the run goes on until done() holds; false, with a failure
    // of the test that names what it waited for and where the run stood,
    // when the run comes to rest elsewhere, stands still or goes round for
    // ever first: the run is then stopped (StopRun), so that nothing after
    // waits on it, such as the start of the next case's run. A run comes to
    // rest at its end or in a pause, which it leaves only when the test
    // moves it on (the boxes of either come before it): the wait ends there
    // at once, naming it, where the run stands and what the last box said.
    // Every bound counts from the run's last progress, never from the
    // wait's start (tests/windowtest/LastProgress.h), so that a busy machine
    // only makes a run slower: a run stands still (waiting for what never
    // comes) once nothing of it has moved for half a minute of real time:
    // not its status, its engine's state, its entry or step, the calls of
    // its items, nor the run's clock during a step delay. On a machine
    // loaded two and a half times over, the longest standstill of a run
    // here was a reply time-out of one second that the test means on the
    // system's clock (the fixture's own reply time-outs are five seconds),
    // every step well below it. A run that goes round for ever (a walk or
    // an end item that never lets go) is given up once the run's clock (the
    // test's virtual one where it has one) has moved two hours, far more
    // than any run here takes, or, going round without a delay, after a
    // hundred thousand calls of its items (a hundred times what the longest
    // run here makes): each call grows the log, which would fill the memory
    // first; or once it has gone round in one place (its engine's rounds at
    // one entry and step, no call of its items) for five minutes of real
    // time since it last began a step.
    bool WatchRun(const std::function<bool()>& done, const std::string& awaited,
                  const std::function<void()>& meanwhile = nullptr) {
        if (Watch(done, awaited, meanwhile)) return true;
        StopRun();
        return false;
    }
    // WatchRun's wait, which leaves the run as it is. elsewhere: where the
    // run's rest is not what the wait waits for (a wait for the end of a
    // thread goes on past the run's end, which comes first).
    bool Watch(const std::function<bool()>& done, const std::string& awaited,
               const std::function<void()>& meanwhile = nullptr, unsigned elsewhere = kEnded | kPaused) {
        const std::string failed = Await(done, awaited, meanwhile, elsewhere, std::chrono::seconds(30));
        if (failed.empty()) return true;
        ADD_FAILURE() << failed;
        return false;
    }
    // Waits for a run that is to end by itself (a few seconds at most, as
    // WaitForStatus). One still going then (paused, waiting for a reply or
    // the operator) is stopped and joined, and false says so: the test fails
    // by name where joining would have waited for ever.
    ::testing::AssertionResult RunEnded() {
        auto ended = WaitForStatus(RUN_IDLE);
        if (ended) app.WaitForRunEnd();
        return ended;
    }
    // Stops a run still going, as the Stop command does, and joins its
    // thread (the join waits on a thread of its own, so that the wait has a
    // bound). A run that does not end on the Stop (by the bounds of
    // WatchRun: an item closing before the Stop whose wait stands still)
    // fails the test by name and gets the operator's second Stop, which
    // ends it at once. One that does not end on that either ends the test
    // program: its thread can neither be joined nor outlive the
    // application it runs in.
    void StopRun() {
        const auto stop = [this] {
            for (int running = app.m_nRunStatus;
                 running != RUN_IDLE && !app.m_nRunStatus.compare_exchange_weak(running, RUN_STOP_REQUEST);) {
            }
        };
        stop();
        if (SequencerThread* thread = app.m_pSequencerThread.get()) {
            std::future<void> joined = std::async(std::launch::async, [thread] { thread->Join(); });
            const auto ended = [&] { return joined.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
            if (!Watch(ended, "its end after a Stop", nullptr, kPaused) &&
                (stop(), !Watch(ended, "its end after a second Stop", nullptr, kPaused))) {
                std::fflush(nullptr);
                std::_Exit(EXIT_FAILURE);
            }
        }
        app.WaitForRunEnd();
    }
    // Waits until met() holds, a state of the run (a few seconds at most:
    // the run standing still for 10 s, counted from its last progress, as
    // in WatchRun, and the same bounds of a run that goes round for ever);
    // ends at once, saying so, when the run has come to rest elsewhere (see
    // WatchRun): ended or paused where met() does not hold. The failure
    // names what the wait waited for, where the run stood and what the last
    // box said.
    ::testing::AssertionResult WaitUntil(const std::function<bool()>& met, const std::string& awaited = "the state awaited") {
        const std::string failed = Await(met, awaited, [] { std::this_thread::sleep_for(std::chrono::microseconds(100)); },
                                         kEnded | kPaused, std::chrono::seconds(10));
        if (failed.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << failed;
    }
    // Waits until the sequencer's engine is in the state given (as
    // WaitUntil). A run that does not get there is stopped (StopRun), so
    // that nothing after waits on it, such as the start of the next case's
    // run.
    ::testing::AssertionResult WaitForEngineState(int state) {
        auto reached = WaitUntil([&] { return app.m_nEngineState == state; }, "engine state " + EngineStateName(state));
        if (!reached) StopRun();
        return reached;
    }
    // Waits until the run status is the one given; the same.
    ::testing::AssertionResult WaitForStatus(int status) {
        auto reached = WaitUntil([&] { return app.m_nRunStatus == status; }, "run status " + StatusName(status));
        if (!reached) StopRun();
        return reached;
    }
    // The document as run start leaves it, without starting a run.
    void LoadDocument() {
        CTelvanoDoc& doc = app.m_Document;
        doc.DeleteContents();
        for (int i = 0; i < app.m_SequenceNames.GetSize(); ++i) {
            doc.AddItemName(app.m_SequenceNames[i]);
            doc.AddParamBlock(std::calloc(1, sizeof(int32_t)), sizeof(int32_t));
            doc.AddMeasBlock(std::calloc(ScriptedItem::kMeasInts, sizeof(int32_t)),
                             ScriptedItem::kMeasInts * sizeof(int32_t));
        }
    }
    std::vector<std::string> DemoCommands() {
        std::lock_guard<std::mutex> lock(m_demoMutex);
        return m_demo;
    }
    int32_t Meas(int entry, int index) {
        return static_cast<int32_t*>(app.m_Document.m_ItemMeasData[entry])[index];
    }
    // Stops a run still going and gives back the plug-ins a scan of a
    // start-up folder loaded: the program keeps them to its end. Scripted
    // items, which have no module, are the test's own.
    void ClosePlugins() {
        StopRun();
        for (int i = 0; i < app.m_Registry.m_TestItems.GetSize(); ++i) {
            auto* item = static_cast<TestItems*>(app.m_Registry.m_TestItems[i]);
            if (!item->m_hInstance) continue;
            auto close = reinterpret_cast<CloseTestItemProc>(item->m_hInstance->Symbol("CloseTestItem"));
            if (close) close(item);
        }
        app.m_Registry.m_TestItems.RemoveAll();
        app.m_Registry.m_TestItemNames.RemoveAll();
    }
    std::vector<UINT> MessageNumbers() {
        std::vector<UINT> numbers;
        for (const auto& m : host.Messages())
            if (m.msg != WM_TV_DEMO_COMMAND) numbers.push_back(m.msg);
        return numbers;
    }

    platform::RecordingRunHost host;
    CTelvanoApp app;
    CallLog log;

    // Where a run comes to rest, which it leaves only when the test moves
    // it on: what a wait for anything else ends at (RestingElsewhere).
    enum Rest : unsigned { kEnded = 1u, kPaused = 2u };

private:
    // The rest of the run among those given, in words with where it stands;
    // empty while it is at none of them.
    std::string RestingElsewhere(unsigned rests) {
        const int status = app.m_nRunStatus;
        const char* rest = (rests & kEnded) && status == RUN_IDLE     ? "it ended"
                           : (rests & kPaused) && status == RUN_PAUSED ? "it paused"
                                                                       : nullptr;
        return rest ? std::string(rest) + ": " + Standing() : std::string();
    }
    // Where the run stands, and what the last box said (the boxes of a pause
    // or an end come before it).
    std::string Standing() { return Said(windowtest::PlaceOf(app, {}, true)); }
    std::string Said(const windowtest::RunPlace& at) {
        const std::string text = windowtest::InWords(at, app);
        const std::vector<platform::RecordingRunHost::Box> boxes = host.Boxes();
        return boxes.empty() ? text + "; no box was shown" : text + "; the last box said \"" + boxes.back().text + "\"";
    }

    // Where a run stands: what the waits watch for a run that stands still.
    struct RunPosition {
        windowtest::RunPlace place;
        size_t calls = 0;
        DWORD delayClock = 0;  // the run's clock, while the engine waits out a step delay
        bool operator==(const RunPosition&) const = default;
        // What a step begun changes: the run's course, without the engine's
        // rounds within a step.
        RunPosition Course() const { return {{place.status, -1, place.entry, place.step}, calls, 0}; }
    };
    RunPosition Position(const RunPosition& last) {
        RunPosition here = last;
        here.place = windowtest::PlaceOf(app, last.place, true);
        here.calls = log.Size();
        here.delayClock = here.place.engineState == SEQ_DELAY ? platform::GetTickCount() : 0;
        return here;
    }

    // The wait of Watch and WaitUntil (see WatchRun): empty once done()
    // holds, else what the failure says. meanwhile runs between two looks
    // (a pause of 2 ms when not given); standsStill: how long nothing of
    // the run may move.
    std::string Await(const std::function<bool()>& done, const std::string& awaited,
                      const std::function<void()>& meanwhile, unsigned elsewhere,
                      std::chrono::seconds standsStill) {
        constexpr DWORD kRunClockBoundMs = 2 * 60 * 60 * 1000;
        constexpr auto kInPlace = std::chrono::minutes(5);
        constexpr size_t kCallBound = 100000;
        const DWORD started = platform::GetTickCount();
        const size_t callsBefore = log.Size();
        windowtest::LastProgress<RunPosition> moving(Position({}));
        windowtest::LastProgress<RunPosition> going(moving.Last().Course());
        while (!done()) {
            if (const std::string rest = RestingElsewhere(elsewhere); !rest.empty() && !done())
                return "the run did not reach " + awaited + ": " + rest;
            moving.Look(Position(moving.Last()));
            going.Look(moving.Last().Course());
            const DWORD ran = platform::GetTickCount() - started;
            const size_t calls = log.Size() - callsBefore;
            const bool still = moving.StillFor(standsStill);
            const bool inPlace = going.StillFor(kInPlace);
            if (still || inPlace || ran > kRunClockBoundMs || calls > kCallBound) {
                const std::string how =
                    still     ? ", standing still for " + std::to_string(standsStill.count()) + " s"
                    : inPlace ? ", going round at one entry and step for " +
                                    std::to_string(std::chrono::seconds(kInPlace).count()) + " s"
                              : std::string();
                return "the run did not reach " + awaited + ": given up after " + std::to_string(ran / 1000) +
                       " s on its clock and " + std::to_string(calls) + " calls of its items" + how + " with " +
                       Said(moving.Last().place);
            }
            if (meanwhile)
                meanwhile();
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return {};
    }

    platform::ScopedRunHost m_scope;
    bool m_bRunHung = false;
    std::vector<std::unique_ptr<ScriptedItem>> m_items;
    std::mutex m_demoMutex;
    std::vector<std::string> m_demo;
};

}  // namespace runtest
