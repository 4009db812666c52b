#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "kitbase/ReportDrawContext.h"
#include "tests/document/ReportFixture.h"
#include "tests/report/recording_exporter.h"

namespace {

class Replay : public ::testing::Test, public ReportFixture {
protected:
    void SetFilter(const char* filter) {
        std::strncpy(app.m_pLink->m_szReportFilter, filter, sizeof(app.m_pLink->m_szReportFilter) - 1);
    }
    // Lines of one section; -1 stands for a call that left the count alone.
    int Lines(int step, int section = 0, bool* last = nullptr) {
        int lines = -1;
        const bool done = app.DisplayItemResult(step, section, lines);
        if (last) *last = done;
        return lines;
    }
    // The calls an export pass of every step's sections hands the exporter.
    std::vector<std::string> Exported() {
        RecordingExporter exporter;
        SubModuleLink& link = *app.m_pLink;
        link.m_pExporter = &exporter;
        link.m_bExportText = 1;
        link.m_Draw.m_bExportPass = 1;
        link.m_Draw.m_nLine = 0;
        for (int step = 0; step < app.m_Document.GetStepCount(); ++step) {
            int lines = 0;
            for (int section = 0; section < 10 && !app.DisplayItemResult(step, section, lines); ++section) {
            }
        }
        link.m_pExporter = nullptr;
        link.m_bExportText = 0;
        return exporter.calls;
    }
    int GraphicLines(int step, bool* last = nullptr) {
        int lines = -1;
        const bool done = app.DisplayItemGraphic(step, 0, lines);
        if (last) *last = done;
        return lines;
    }
};

TEST_F(Replay, FilterSelectsStepsByNumber) {
    for (int i = 0; i < 12; ++i) AddStep(beta);
    struct Case {
        const char* filter;
        std::set<int> shown;   // step numbers from 1; empty set: none
        bool all;
    };
    const Case cases[] = {
        {"", {}, true},
        {"1-5,7", {1, 2, 3, 4, 5, 7}, false},
        {"-3", {1, 2, 3}, false},
        {"10-", {10, 11, 12}, false},
        {"5-7", {5, 6, 7}, false},
        {"x", {}, false},
        {"-", {}, true},
        {"3+5", {}, false},
        {"4+", {4}, false},
        {"+4", {4}, false},
        {"4+4", {4}, false},
        {"2;9", {2, 9}, false},
        {"1,,3", {1, 3}, false},
        {" 6, 8-8", {6, 8}, false},
        {"x-3", {1, 2, 3}, false},
        {"0", {}, false},
    };
    for (const Case& c : cases) {
        SetFilter(c.filter);
        for (int step = 0; step < 12; ++step) {
            const bool expected = c.all || c.shown.count(step + 1) > 0;
            EXPECT_EQ(app.IsItemShown(step), expected) << "filter \"" << c.filter << "\", step " << step + 1;
        }
    }
}

TEST_F(Replay, FilteredStepsGiveOneEmptySection) {
    AddStep(basicInit);
    AddStep(alpha);
    AddStep(beta);
    SetFilter("2");
    app.m_pLink->m_dwReportOptions = RPT_SHOW_BASIC_INIT;
    app.m_pLink->m_Draw.m_nLine = 10;

    bool last = false;
    EXPECT_EQ(Lines(0, 0, &last), 1);
    EXPECT_TRUE(last);
    EXPECT_EQ(Lines(1, 0, &last), 1);
    EXPECT_FALSE(last);
    EXPECT_EQ(Lines(1, 1, &last), 2);
    EXPECT_TRUE(last);
    EXPECT_EQ(Lines(2, 0, &last), 0);
    EXPECT_TRUE(last);
    EXPECT_EQ(beta.m_resultCalls, 0);
    EXPECT_EQ(app.m_pLink->m_Draw.m_nLine, 14);

    // Without the option the initialisation step is filtered too.
    app.m_pLink->m_dwReportOptions = 0;
    EXPECT_EQ(Lines(0), 0);
}

TEST_F(Replay, TestEndStepsPassTheFilterForResultsButNotForCharts) {
    AddStep(basicInit);
    AddStep(testEnd);
    AddStep(extendedTestEnd);
    SetFilter("1");
    app.m_pLink->m_dwReportOptions = RPT_SHOW_TEST_END;
    EXPECT_EQ(Lines(1), 1);
    EXPECT_EQ(Lines(2), 1);
    EXPECT_EQ(GraphicLines(1), 0);
    EXPECT_EQ(GraphicLines(0), 3);
    app.m_pLink->m_dwReportOptions = 0;
    EXPECT_EQ(Lines(1), 0);
}

TEST_F(Replay, XmlExportWritesTheFirstInitialisationStepOnly) {
    AddStep(basicInit);
    AddStep(alpha);
    AddStep(basicInit);
    app.m_pLink->m_bExportXml = 1;
    bool last = false;
    EXPECT_EQ(Lines(0), 1);
    EXPECT_EQ(Lines(2, 0, &last), 0);
    EXPECT_TRUE(last);
    EXPECT_EQ(basicInit.m_resultCalls, 1);
    app.m_pLink->m_bExportXml = 0;
    EXPECT_EQ(Lines(2), 1);
}

TEST_F(Replay, AnnexOptionsSuppressEveryChart) {
    AddStep(alpha);
    for (DWORD option : {RPT_ONLY_FAILED, RPT_ONLY_SUMMARY, RPT_NO_ANNEX, RPT_COMPRESSED, RPT_ONLY_PF, RPT_NO_LIMITS}) {
        app.m_pLink->m_dwReportOptions = option;
        bool last = false;
        EXPECT_EQ(GraphicLines(0, &last), 0) << option;
        EXPECT_TRUE(last);
    }
    app.m_pLink->m_dwReportOptions = RPT_SHOW_TEST_END | RPT_SHOW_BASIC_INIT | RPT_LIVE_UPDATE;
    EXPECT_EQ(GraphicLines(0), 3);
}

TEST_F(Replay, StepsOutsideTheDocumentOrWithoutTheirItemGiveNothing) {
    AddStep(alpha);
    app.m_Document.AddStep("Gone", std::calloc(1, 4), 4, std::calloc(1, 4), 4);
    // Past the end: the count is left alone.
    EXPECT_EQ(Lines(2), -1);
    EXPECT_EQ(Lines(-1), -1);
    bool last = false;
    EXPECT_EQ(GraphicLines(2, &last), 0);
    EXPECT_TRUE(last);
    // A step whose item is not registered: one section of no lines.
    EXPECT_EQ(Lines(1, 0, &last), 0);
    EXPECT_TRUE(last);
    EXPECT_EQ(GraphicLines(1), 0);
}

TEST_F(Replay, GlobalSectionsMapToTheirEntry) {
    CWordArray& sections = app.m_pLink->m_Draw.m_awEntrySections;
    for (uint16_t count : {2, 1, 3}) sections.Add(count);
    const struct {
        int global, entry, section;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 0}, {3, 2, 0}, {4, 2, 1}, {5, 2, 2}, {6, 3, 0}};
    for (const auto& c : cases) {
        int entry = -9;
        int section = -9;
        app.MapReportLine(c.global, entry, section);
        EXPECT_EQ(entry, c.entry) << c.global;
        EXPECT_EQ(section, c.section) << c.global;
    }
}

TEST_F(Replay, CommonSettingsReachTheStepsItemAsAWholeRecord) {
    AddStep(basicInit);
    AddStep(alpha);
    app.m_pLink->m_nItemCount = 2;
    app.ApplyCommonSettings(1, 3.5, -4.25);
    ASSERT_TRUE(alpha.m_commonCalled);
    CommonSettingsRecord received;
    std::memcpy(&received, alpha.m_common, sizeof(received));
    EXPECT_EQ(received.m_dInputAttenuation, 3.5);
    EXPECT_EQ(received.m_dOutputAttenuation, -4.25);
    EXPECT_EQ(received.m_nConnector, 0);
    EXPECT_EQ(received.m_dwApplyMask, 0x1u);
    EXPECT_EQ(received.m_nChannel, 0);

    // A step index at the running sequence's count, or beyond the
    // document's steps, does nothing.
    alpha.m_commonCalled = false;
    basicInit.m_commonCalled = false;
    app.ApplyCommonSettings(2, 1.0, 1.0);
    app.m_pLink->m_nItemCount = 5;
    app.ApplyCommonSettings(3, 1.0, 1.0);
    app.ApplyCommonSettings(-1, 1.0, 1.0);
    EXPECT_FALSE(alpha.m_commonCalled);
    EXPECT_FALSE(basicInit.m_commonCalled);
}

}  // namespace

namespace {

TEST_F(Replay, ReplayWaitsForTheRunsLockButNotForItsOwn) {
    AddStep(alpha);
    // Held by this thread (a caller that locked for a whole pass): no wait.
    {
        std::lock_guard<RunDataLock> held(app.m_RunLock);
        EXPECT_EQ(Lines(0), 1);
    }
    // Held by the sequencer: the replay waits until it lets go. A wait
    // that does not end (a lock never taken, or never let go) ends the
    // test program by name: the threads that wait can be neither joined
    // nor left behind.
    auto within = [](auto& future, const char* awaited) {
        if (future.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return;
        ADD_FAILURE() << awaited << " did not come within 10 s";
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    };
    std::promise<void> locked;
    std::promise<void> release;
    std::thread sequencer([&] {
        std::lock_guard<RunDataLock> held(app.m_RunLock);
        locked.set_value();
        release.get_future().wait();
    });
    std::future<void> lockTaken = locked.get_future();
    within(lockTaken, "the sequencer's hold of the lock");
    auto replay = std::async(std::launch::async, [&] { return Lines(0); });
    EXPECT_EQ(replay.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    release.set_value();
    within(replay, "the replay after the sequencer let the lock go");
    EXPECT_EQ(replay.get(), 1);
    sequencer.join();
}

// The note is a failed line after the item's last section, with the item's
// name; a step whose own lines are not shown (Test End without its option)
// still shows its note.
TEST_F(Replay, TheFailureNoteIsAFailedLineAfterTheItemsLines) {
    AddStep(basicInit);
    AddStep(alpha);
    AddStep(testEnd);
    app.m_Document.SetFailureNote(1, "the reason");
    app.m_Document.SetFailureNote(2, "why the end failed");
    std::strcpy(app.m_pLink->m_szReportFilter, "1-2");
    // Alpha's two sections take 1 and 2 lines (1 to 3), then its note.
    EXPECT_EQ(Exported(), (std::vector<std::string>{
                              "ShowTestName(4,Alpha:,the reason,(null))",
                              "ShowResult(4,false,false,false,,0,1)",
                              "ShowTestName(5,Test End:,why the end failed,(null))",
                              "ShowResult(5,false,false,false,,0,1)",
                          }));
    int lines = 0;
    app.m_pLink->m_Draw.m_nLine = 0;
    EXPECT_FALSE(app.DisplayItemResult(1, 0, lines));
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(app.DisplayItemResult(1, 1, lines));
    EXPECT_EQ(lines, 3);
}

// A note right under a row of the item's that reads Failed on its verdict
// alone (a call that never came up) is that row's reason: it follows the
// item's lines without a verdict of its own, and the failure reads Failed
// once, on the row. Under any other last line (a row with a value, a
// verdict that passed or was not performed, a line after the failed row)
// the note is a failure of its own: a failed line. The report works this
// out from the item's lines, in every pass and under every option, and the
// pass goes on where the item's lines ended. A step whose own lines the
// filter leaves out shows no such row, so its note is the failed line there.
TEST_F(Replay, ANoteUnderTheItemsBareFailedRowIsItsReason) {
    using Lines = std::function<void(SubModuleLink&)>;
    const Lines nothing = [](SubModuleLink&) {};
    const Lines header = [](SubModuleLink& link) { link.ShowTestSetHeader("Hopping Europe/USA", true); };
    const auto bare = [](BYTE verdict, BYTE state) {
        return Lines([verdict, state](SubModuleLink& link) {
            link.ShowTestName("Connection to Device:", nullptr, nullptr);
            link.ShowResult(false, false, false, "", verdict, state);
            link.ShowSingleLine();
        });
    };
    const Lines failedValue = [](SubModuleLink& link) {
        link.ShowTestName("Power:", nullptr, nullptr);
        link.ShowResult(false, false, 6.0, "dBm", BYTE{0}, BYTE{1});
    };
    const Lines failedText = [](SubModuleLink& link) {
        link.ShowTestName("Mode:", nullptr, nullptr);
        link.ShowResult("Sniff", BYTE{0}, BYTE{1});
    };
    const struct {
        const char* what;
        Lines first, last;     // Alpha's two sections
        const char* filter;
        DWORD options;
        const char* verdict;   // of the note's line: 2 none, 0 Failed
    } cases[] = {
        {"under a verdict alone that failed", header, bare(0, 1), "", 0, "2"},
        {"the same under only failed tests", header, bare(0, 1), "", RPT_ONLY_FAILED, "2"},
        {"the same, values shown as pass or fail only", header, bare(0, 1), "", RPT_ONLY_PF, "2"},
        {"the failed row in the first section, none after it", bare(0, 1), nothing, "", 0, "2"},
        {"the same with the step filtered out", header, bare(0, 1), "1", 0, "0"},
        {"under a failed row with a value", header, failedValue, "", 0, "0"},
        {"under a failed row with a text", header, failedText, "", 0, "0"},
        {"under a verdict alone that passed", header, bare(1, 1), "", 0, "0"},
        {"under a verdict alone not performed", header, bare(0, 0), "", 0, "0"},
        {"under a verdict alone of NAN", header, bare(0, 0xFF), "", 0, "0"},
        {"a line after the failed row", bare(0, 1), header, "", 0, "0"},
    };
    AddStep(basicInit);
    AddStep(alpha);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        alpha.m_resultLines = [&c](SubModuleLink& link, int section) { (section == 0 ? c.first : c.last)(link); };
        SetFilter(c.filter);
        app.m_pLink->m_dwReportOptions = c.options;
        app.m_Document.ClearFailureNote(1);
        const std::vector<std::string> without = Exported();
        const int end = app.m_pLink->m_Draw.m_nLine;
        app.m_Document.SetFailureNote(1, "not connected");
        const std::vector<std::string> calls = Exported();
        EXPECT_EQ(app.m_pLink->m_dwReportOptions, c.options);
        ASSERT_EQ(calls.size(), without.size() + 2);
        EXPECT_TRUE(std::equal(without.begin(), without.end(), calls.begin()));
        const std::string line = std::to_string(end);
        EXPECT_EQ(calls[without.size()], "ShowTestName(" + line + ",Alpha:,not connected,(null))");
        EXPECT_EQ(calls[without.size() + 1], "ShowResult(" + line + ",false,false,false,," + c.verdict + ",1)");
    }
    alpha.m_resultLines = nullptr;
}

}  // namespace
