// How the report view copes with a report at production scale: a report of
// about 5,000 lines (output power with its power-control chart, power steps
// and adjacent-channel power with its bar charts, over and over), made of
// the blocks a demo run of the built plug-ins left, drawn by the real view
// onto a memory device context (under Xvfb in CI).
// - one screen in the middle of the report (goal: at most 16 ms);
// - the repaint after every step of a run, with automatic scrolling to the
//   running step, at about 100 and at about 5,000 lines: its cost must not
//   grow with the report already drawn (goal: a ratio near 1).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/report/AppReplay.h"
#include "app/shell/report/ReportLayout.h"
#include "app/shell/report/TelvanoView.h"
#include "items/br/NeighbourLeak/NeighbourLeakBlocks.h"
#include "items/br/OutputLevel/OutputLevelBlocks.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/strtable.h"
#include "tests/bench/BenchRun.h"
#include "tests/report/wx_display.h"

namespace {

using namespace benchrun;
using Clock = std::chrono::steady_clock;

constexpr int kViewWidth = 1000;
constexpr int kViewHeight = 800;
constexpr double kScreenGoalSeconds = 0.016;

// The steps of the demo run; the three middle ones are repeated.
const char* const kSequence[] = {"Basic Initializing",    "Bluetooth Call Setup",   "Bluetooth Power",
                                 "Bluetooth Power Step",  "Bluetooth Spectrum ACP", "Bluetooth Call Release",
                                 "Test End"};
constexpr int kFirstRepeated = 2;
constexpr int kRepeated = 3;

struct StepBlocks {
    CString name;
    std::vector<char> param;
    std::vector<char> meas;
};

void* CopyOf(const std::vector<char>& bytes) {
    void* block = std::malloc(bytes.empty() ? 1 : bytes.size());
    if (!bytes.empty()) std::memcpy(block, bytes.data(), bytes.size());
    return block;
}

// The application model with the built plug-ins, a demo run's blocks and
// the report view in a frame of its own.
class ViewBench {
public:
    bool Ready() const { return m_view != nullptr; }
    bool WxStarted() const { return m_wxStarted; }
    const std::string& Error() const { return m_error; }

    ViewBench() {
        platform::SetAppInstance(TV_THIS_MODULE());
        platform::SetUiLanguage(platform::Language::English);
        const char* bin = std::getenv("TELVANO_BIN_DIR");
        if (!bin) {
            m_error = "no start-up folder (TELVANO_BIN_DIR)";
            return;
        }
        m_wxStarted = testsupport::StartWx();
        if (!m_wxStarted) {
            m_error = "no display";
            return;
        }
        AppSettings& s = *m_app.m_pSettings;
        std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "%s", bin);
        s.m_bDemo = 1;
        s.m_bFlickerFree = 1;
        m_app.ScanTestItems();
        if (!DemoRun()) return;
        m_frame = new wxFrame(nullptr, wxID_ANY, "report view benchmark");
        m_view = new CTelvanoView(m_frame, m_app);
        m_view->SetSize(0, 0, kViewWidth, kViewHeight);
        m_bitmap = std::make_unique<wxBitmap>(kViewWidth, kViewHeight, 24);
        m_dc = std::make_unique<wxMemoryDC>(*m_bitmap);
    }

    // A report of the first and last steps with the middle ones repeated
    // until it has at least the lines given; its lines.
    int BuildReport(int lines) {
        int repeats = 1;
        int total = Build(repeats);
        const int once = total;
        const int perRepeat = Build(2) - once;
        if (perRepeat > 0 && total < lines) repeats = 1 + (lines - once + perRepeat - 1) / perRepeat;
        return Build(repeats);
    }

    // One paint of the view as the window does it.
    double Paint() {
        const auto start = Clock::now();
        m_view->Render(*m_dc);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    // A paint as during a run after a step: the running step's results
    // have come in (or, every other time, are still to come) and the view
    // scrolls to it.
    double PaintAfterAStep(bool measured) {
        const int running = m_app.m_Document.GetStepCount() - 3;
        {
            std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
            const std::vector<char>& filled = m_steps[kFirstRepeated + kRepeated - 1].meas;
            void* block = m_app.m_Document.m_ItemMeasData[running];
            if (measured)
                std::memcpy(block, filled.data(), filled.size());
            else
                std::memset(block, 0, filled.size());
            m_app.m_pLink->m_nItem = running;
        }
        m_app.m_nRunStatus = RUN_RUNNING;
        m_app.m_pSettings->m_bAutoscrollActive = 1;
        const double seconds = Paint();
        m_app.m_nRunStatus = RUN_IDLE;
        m_app.m_pSettings->m_bAutoscrollActive = 0;
        return seconds;
    }

    // The report's lines, counted by a replay of the whole report.
    int CountLines() {
        reportlayout::AppReplay replay(m_app);
        reportlayout::LayoutPass(m_app.m_pLink->m_Draw, replay);
        return m_app.m_pLink->m_Draw.m_nLine;
    }

    // The frame goes before the application model its view draws; the
    // plug-ins' items are closed as the program's end would.
    ~ViewBench() {
        delete m_frame;
        m_dc.reset();
        m_bitmap.reset();
        benchrun::CloseTestItems(m_app);
    }

    CTelvanoView& View() { return *m_view; }
    int Steps() { return m_app.m_Document.GetStepCount(); }

private:
    bool DemoRun() {
        for (const char* name : kSequence) {
            TestItems* item = m_app.FindTestItem(name);
            if (!item) {
                m_error = std::string("no \"") + name + "\" plug-in in the start-up folder";
                return false;
            }
            const LONG size = item->GetInitParamSize();
            void* block = std::calloc(1, size > 0 ? static_cast<size_t>(size) : 1);
            item->LoadDefaults(block);
            if (CString(name) == "Bluetooth Power" && static_cast<size_t>(size) >= sizeof(OutputLevelParam)) {
                auto* power = static_cast<OutputLevelParam*>(block);
                power->nMeasurement = MEASURE_POWER_CONTROL;
                power->bGraphicsSelected = 1;
            }
            if (CString(name) == "Bluetooth Spectrum ACP" && static_cast<size_t>(size) >= sizeof(NeighbourLeakParam))
                static_cast<NeighbourLeakParam*>(block)->bGraphicsSelected = 1;
            m_app.m_SequenceNames.Add(CString(name));
            m_app.m_SequenceParams.Add(block);
        }
        m_app.m_nRunStatus = RUN_RUNNING;
        m_app.StartRun();
        benchrun::JoinTheRun(m_app);
        CTelvanoDoc& doc = m_app.m_Document;
        if (doc.GetStepCount() != static_cast<int>(std::size(kSequence))) {
            m_error = "the demo run left no report";
            return false;
        }
        for (int i = 0; i < doc.GetStepCount(); ++i) {
            StepBlocks step{doc.ItemNames()[i], {}, {}};
            const char* param = static_cast<const char*>(doc.m_ItemParams[i]);
            const char* meas = static_cast<const char*>(doc.m_ItemMeasData[i]);
            step.param.assign(param, param + doc.ParamBlockSize(i));
            step.meas.assign(meas, meas + doc.MeasBlockSize(i));
            m_steps.push_back(std::move(step));
        }
        return true;
    }

    int Build(int repeats) {
        {
            std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
            CTelvanoDoc& doc = m_app.m_Document;
            doc.DeleteContents();
            auto add = [&doc](const StepBlocks& s) {
                doc.AddStep(s.name, CopyOf(s.param), s.param.size(), CopyOf(s.meas), s.meas.size());
            };
            for (int i = 0; i < kFirstRepeated; ++i) add(m_steps[i]);
            for (int r = 0; r < repeats; ++r)
                for (int i = kFirstRepeated; i < kFirstRepeated + kRepeated; ++i) add(m_steps[i]);
            for (size_t i = kFirstRepeated + kRepeated; i < m_steps.size(); ++i) add(m_steps[i]);
            m_app.m_pLink->m_nItemCount = doc.GetStepCount();
        }
        m_view->m_nVScroll = 0;
        Paint();
        return CountLines();
    }

    QuietHost m_host;
    platform::ScopedRunHost m_scope{&m_host};
    CTelvanoApp m_app;
    std::vector<StepBlocks> m_steps;
    wxFrame* m_frame = nullptr;
    CTelvanoView* m_view = nullptr;
    // Made once the toolkit has started.
    std::unique_ptr<wxBitmap> m_bitmap;
    std::unique_ptr<wxMemoryDC> m_dc;
    std::string m_error;
    bool m_wxStarted = false;
};

// Built once for all benchmarks, closed with the toolkit at the end.
std::unique_ptr<ViewBench>& BenchSlot() {
    static std::unique_ptr<ViewBench> bench;
    return bench;
}

ViewBench& Bench() {
    if (!BenchSlot()) BenchSlot() = std::make_unique<ViewBench>();
    return *BenchSlot();
}

void BM_ScreenOfALargeReport(benchmark::State& state) {
    ViewBench& bench = Bench();
    if (!bench.Ready()) {
        state.SkipWithError(bench.Error().c_str());
        return;
    }
    const int lines = bench.BuildReport(5000);
    bench.View().m_nVScroll = 50;
    bench.Paint();
    double seconds = 0;
    for (auto _ : state) seconds += bench.Paint();
    const double mean = seconds / static_cast<double>(state.iterations());
    bench.View().m_nVScroll = 0;
    state.counters["report_lines"] = lines;
    state.counters["steps"] = bench.Steps();
    state.counters["screen_ms"] = 1e3 * mean;
    state.counters["ratio_to_goal"] = mean / kScreenGoalSeconds;
}
BENCHMARK(BM_ScreenOfALargeReport)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The same number of repaints after a step at 100 and at 5,000 lines.
void BM_RepaintDuringARun(benchmark::State& state) {
    ViewBench& bench = Bench();
    if (!bench.Ready()) {
        state.SkipWithError(bench.Error().c_str());
        return;
    }
    constexpr int kPaints = 10;
    auto repaints = [&bench] {
        double seconds = 0;
        for (int i = 0; i < kPaints; ++i) seconds += bench.PaintAfterAStep(i % 2 == 0);
        return seconds / kPaints;
    };
    double small = 0, large = 0;
    int smallLines = 0, largeLines = 0;
    for (auto _ : state) {
        smallLines = bench.BuildReport(100);
        small += repaints();
        largeLines = bench.BuildReport(5000);
        large += repaints();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["small_report_lines"] = smallLines;
    state.counters["small_repaint_ms"] = 1e3 * small / n;
    state.counters["large_report_lines"] = largeLines;
    state.counters["large_repaint_ms"] = 1e3 * large / n;
    state.counters["ratio_large_to_small"] = small > 0 ? large / small : 0;
}
BENCHMARK(BM_RepaintDuringARun)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const bool started = BenchSlot() && BenchSlot()->WxStarted();
    BenchSlot().reset();
    if (started) wxEntryCleanup();
    return 0;
}
