// The closing step of an item that something ends early, through the
// sequencer in demo mode: an item that has named its closing step goes on
// there after a refusal, the stop at the first failed result or a Stop, with
// "Jump To Wrapup" on, and then on to the end item (or, after a Stop, the
// run ends); a refusal inside the closing only ends it. The first cause is
// the one counted and reported. Without "Jump To Wrapup" nothing more is
// sent.
#include <algorithm>

#include "kitbase/Refusal.h"
#include "tests/run/RunFixture.h"

using namespace runtest;

namespace {

constexpr int kClosing = 3;
constexpr DWORD kStopOnFailure = 0x8;   // bit of the report setting
constexpr char kRefused[] = "The tester refused the measurement.";
constexpr char kRefusedInClosing[] = "The tester refused the abort.";

// "Output Power" names its closing step 3 with its first change (step 0),
// measures at steps 1 and 2 and closes at 3 (and, with a second closing
// step, at 4), each step sending "STEP<n>"; what it does in a step's
// evaluation is the test's.
class ClosingRunTest : public RunTest {
protected:
    ClosingRunTest() {
        app.m_pSettings->m_bJumpToWrapup = 1;
        m_init = &Item("Basic Initializing");
        ScriptedItem& power = Item("Output Power");
        power.execute = [this](SubModuleLink& link, int32_t*) {
            const int step = link.m_nStep;
            if (step == kClosing) m_statusInClosing.push_back(app.m_nRunStatus);
            if (step == 0) link.m_nClosingStep = kClosing;
            link.m_saTesterCommands.Add(("STEP" + std::to_string(step)).c_str());
            link.m_bFinished = step == m_lastStep ? 1 : 0;
            if (step == kClosing && onClosing) onClosing(link);
        };
        power.evaluate = [this](SubModuleLink& link, int32_t*) {
            if (onEvaluate) onEvaluate(link, link.m_nStep);
        };
        Item("Carrier Drift");
        // The end item asks for the end-of-run output: the DUT is recorded.
        Item("Test End").evaluate = [](SubModuleLink& link, int32_t*) { link.m_bUpdateRequest = 1; };
        Sequence({"Basic Initializing", "Output Power", "Carrier Drift", "Test End"});
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }

    std::function<void(SubModuleLink&, int step)> onEvaluate;
    std::function<void(SubModuleLink&)> onClosing;
    int m_lastStep = kClosing;
    std::vector<int> m_statusInClosing;
    ScriptedItem* m_init = nullptr;
};

}  // namespace

TEST_F(ClosingRunTest, WhatEndsTheItemEarlyGoesOnAtItsClosingStepAndThenAtTheEndItem) {
    struct Case {
        const char* name;
        bool jumpToWrapup, stopOnFailure;
        std::function<void(SubModuleLink&, int)> evaluate;
        std::string executed;
        int failed;
        std::vector<std::string> boxes;
        std::string note;
    };
    const auto refuseAt = [](int at, const char* text) {
        return [at, text](SubModuleLink& link, int step) {
            if (step == at) kitbase::RefuseRun(link, text);
        };
    };
    const auto refuseTwice = [](SubModuleLink& link, int step) {
        if (step == 1) kitbase::RefuseRun(link, kRefused);
        if (step == kClosing) kitbase::RefuseRun(link, kRefusedInClosing);
    };
    const auto failAt1 = [](SubModuleLink& link, int step) {
        if (step == 1) ++link.m_nFailedCount;
    };
    const std::string untilClosing = "Basic Initializing0 Output Power0 Output Power1 Output Power3 Test End0";
    const Case cases[] = {
        {"a refusal", true, false, refuseAt(1, kRefused), untilClosing, 1, {kRefused}, kRefused},
        // The closing ends there, and the first cause is the one reported.
        {"a refusal, and another in the closing", true, false, refuseTwice, untilClosing, 1, {kRefused}, kRefused},
        {"the stop at the first failed result", true, true, failAt1, untilClosing, 1, {}, ""},
        // The item in its closing in its own course: a refusal there ends it.
        {"a refusal in the closing of the item's own course", true, false, refuseAt(kClosing, kRefusedInClosing),
         "Basic Initializing0 Output Power0 Output Power1 Output Power2 Output Power3 Test End0", 1,
         {kRefusedInClosing}, kRefusedInClosing},
        // Without "Jump To Wrapup" a refusal ends the run at once.
        {"a refusal without Jump To Wrapup", false, false, refuseAt(1, kRefused),
         "Basic Initializing0 Output Power0 Output Power1", 1,
         {std::string(kRefused) + "\n" + kitbase::RunEndedUnrecordedText().str()}, kRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t first = log.Size();
        host.Clear();
        app.m_pSettings->m_bJumpToWrapup = c.jumpToWrapup ? 1 : 0;
        app.m_pSettings->m_dwReportSetting = c.stopOnFailure ? kStopOnFailure : 0;
        onEvaluate = c.evaluate;
        RunToEnd();
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        EXPECT_EQ(log.ExecutedSince(first), c.executed);
        EXPECT_EQ(app.m_pLink->m_nFailedCount, c.failed);
        std::vector<std::string> boxes;
        for (const auto& box : host.Boxes()) boxes.push_back(box.text);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(app.m_Document.FailureNote(1).str(), c.note);
        // The DUT is recorded where the run reached the end item.
        const std::vector<UINT> messages = MessageNumbers();
        EXPECT_EQ(std::count(messages.begin(), messages.end(), static_cast<UINT>(WM_TV_AUTO_SAVE_REPORT)),
                  c.jumpToWrapup ? 1 : 0);
        // The closing is the item's own: nothing of it is left for the next.
        EXPECT_EQ(app.m_pLink->m_nClosingStep, 0);
        EXPECT_EQ(app.m_pLink->m_bClosingAfterFault, 0);
    }
}

// A Stop with "Jump To Wrapup" during an item that has named its closing
// step runs that step first, then ends the run as a Stop does: no end item,
// no end-of-run output, the DUT not recorded. Meanwhile the run status says
// so (Stop may end it at once; Pause and Step wait). Without "Jump To
// Wrapup", and in an item that has named none, nothing more is sent.
TEST_F(ClosingRunTest, AStopRunsTheClosingStepFirstWithJumpToWrapup) {
    struct Case {
        const char* name;
        bool jumpToWrapup;
        bool whilePaused;
        int stopAt;   // the step of "Output Power" whose evaluation the Stop meets (-1: that of the initialisation)
        std::string executed;
    };
    const Case cases[] = {
        {"while running", true, false, 1, "Basic Initializing0 Output Power0 Output Power1 Output Power3"},
        {"while paused", true, true, 1, "Basic Initializing0 Output Power0 Output Power1 Output Power3"},
        {"at the closing step's turn", true, false, 2,
         "Basic Initializing0 Output Power0 Output Power1 Output Power2 Output Power3"},
        {"before the item", true, false, -1, "Basic Initializing0"},
        {"while running, without Jump To Wrapup", false, false, 1, "Basic Initializing0 Output Power0 Output Power1"},
        {"while paused, without Jump To Wrapup", false, true, 1, "Basic Initializing0 Output Power0 Output Power1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t first = log.Size();
        host.Clear();
        m_statusInClosing.clear();
        app.m_pSettings->m_bJumpToWrapup = c.jumpToWrapup ? 1 : 0;
        onEvaluate = [this, c](SubModuleLink& link, int step) {
            if (step != c.stopAt) return;
            // The operator's Stop, or the pause the Stop then meets.
            if (c.whilePaused)
                link.m_nStepAction = STEP_PAUSE;
            else
                app.m_nRunStatus = RUN_STOP_REQUEST;
        };
        m_init->evaluate = nullptr;
        if (c.stopAt < 0) m_init->evaluate = [this](SubModuleLink&, int32_t*) { app.m_nRunStatus = RUN_STOP_REQUEST; };
        app.m_nRunStatus = RUN_RUNNING;
        app.StartRun();
        if (c.whilePaused) {
            ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
            app.m_nRunStatus = RUN_STOP_REQUEST;
        }
        ASSERT_TRUE(RunEnded());
        EXPECT_EQ(log.ExecutedSince(first), c.executed);
        const bool closed = c.executed.find("Output Power3") != std::string::npos;
        EXPECT_EQ(m_statusInClosing, closed ? std::vector<int>{RUN_CLOSING_BEFORE_STOP} : std::vector<int>{});
        EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
        // Demo mode reaches no tester: an item stopped short of its closing
        // leaves nothing on one, and nothing says it does.
        EXPECT_TRUE(BoxTexts().empty());
        EXPECT_TRUE(app.m_Document.FailureNote(1).IsEmpty());
        const std::vector<UINT> messages = MessageNumbers();
        EXPECT_EQ(std::count(messages.begin(), messages.end(), static_cast<UINT>(WM_TV_AUTO_SAVE_REPORT)), 0);
    }
}

// A second Stop while the item closes ends the run at once, before the
// closing's next step.
TEST_F(ClosingRunTest, ASecondStopDuringTheClosingEndsTheRunAtOnce) {
    m_lastStep = kClosing + 1;
    onEvaluate = [this](SubModuleLink&, int step) {
        if (step == 1) app.m_nRunStatus = RUN_STOP_REQUEST;
    };
    onClosing = [this](SubModuleLink&) { app.m_nRunStatus = RUN_STOP_REQUEST; };
    app.m_nRunStatus = RUN_RUNNING;
    app.StartRun();
    ASSERT_TRUE(RunEnded());
    EXPECT_EQ(log.Executed(), "Basic Initializing0 Output Power0 Output Power1 Output Power3");
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    // The closing did not end, but in demo mode there was no tester to
    // leave changed.
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
}

// A closing of two steps runs whole after a refusal, and the run goes on at
// the end item only once the item has ended.
TEST_F(ClosingRunTest, AClosingOfSeveralStepsRunsWhole) {
    m_lastStep = kClosing + 1;
    onEvaluate = [](SubModuleLink& link, int step) {
        if (step == 2) kitbase::RefuseRun(link, kRefused);
    };
    RunToEnd();
    EXPECT_EQ(log.Executed(),
              "Basic Initializing0 Output Power0 Output Power1 Output Power2 Output Power3 Output Power4 Test End0");
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
    EXPECT_EQ(DemoCommands(), (std::vector<std::string>{"STEP0", "STEP1", "STEP2", "STEP3", "STEP4"}));
}

// A closing that runs after a fault judges and counts nothing, whatever its
// evaluation does: the counts, the item's blocks (the run's copy of its
// parameter block and its measurement block) and its failure note stand as
// the fault left them, for each way of coming to the closing after a fault.
// The same closing in the item's own course is judged as any other step.
TEST_F(ClosingRunTest, AClosingAfterAFaultJudgesAndCountsNothing) {
    constexpr char kClosingNote[] = "The closing's reading failed.";
    constexpr int32_t kClosingReading = 7, kChangedParam = 99;
    struct Case {
        const char* name;
        bool stopOnFailure;
        std::function<void(SubModuleLink&)> fault;  // at step 1
        int passed, failed, invalid;
        std::string note;
    };
    const Case cases[] = {
        {"after a refusal", false, [](SubModuleLink& link) { kitbase::RefuseRun(link, kRefused); }, 0, 1, 0,
         kRefused},
        {"after the stop at the first failed result", true, [](SubModuleLink& link) { ++link.m_nFailedCount; }, 0,
         1, 0, ""},
        {"after a Stop", false, [this](SubModuleLink&) { app.m_nRunStatus = RUN_STOP_REQUEST; }, 0, 0, 0, ""},
        {"in the item's own course", false, nullptr, 1, 1, 1, kClosingNote},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t first = log.Size();
        host.Clear();
        app.m_pSettings->m_dwReportSetting = c.stopOnFailure ? kStopOnFailure : 0;
        onEvaluate = [this, &c, kClosingNote](SubModuleLink& link, int step) {
            if (step == 1 && c.fault) c.fault(link);
            if (step != kClosing) return;
            ++link.m_nPassedCount;
            ++link.m_nFailedCount;
            ++link.m_nInvalidCount;
            static_cast<int32_t*>(app.m_Document.m_ItemMeasData[1])[kClosing] = kClosingReading;
            *static_cast<int32_t*>(app.m_Document.m_ItemParams[1]) = kChangedParam;
            kitbase::NoteFailure(link, kClosingNote);
        };
        RunToEnd();
        EXPECT_NE(log.ExecutedSince(first).find("Output Power3"), std::string::npos) << "the closing did not run";
        EXPECT_EQ(app.m_pLink->m_nPassedCount, c.passed);
        EXPECT_EQ(app.m_pLink->m_nFailedCount, c.failed);
        EXPECT_EQ(app.m_pLink->m_nInvalidCount, c.invalid);
        EXPECT_EQ(app.m_Document.FailureNote(1).str(), c.note);
        const bool judged = c.fault == nullptr;
        EXPECT_EQ(Meas(1, kClosing), judged ? kClosingReading : 0);
        EXPECT_EQ(*static_cast<int32_t*>(app.m_Document.m_ItemParams[1]), judged ? kChangedParam : 1);
    }
}
