// A whole run on the sequencer thread, in demo mode: the order of the steps,
// the run-control commands, the end of a run.
#include <atomic>

#include "tests/run/DelayClock.h"
#include "tests/run/RunFixture.h"

using namespace runtest;

namespace {

// An item with two steps, each with a query and a setting command.
void TwoStepItem(ScriptedItem& item, const char* query) {
    item.execute = [query](SubModuleLink& link, int32_t*) {
        CString command;
        command.Format("%i;%s", link.m_nInstrumentState, query);
        link.m_saTesterCommands.Add(command);
        if (link.m_nStep == 0) link.m_bFinished = 0;
    };
}

}  // namespace

TEST_F(RunTest, ADemoRunListsTheCommandsFillsTheBlocksAndEndsIdle) {
    auto& init = Item("Basic Initializing");
    init.execute = [](SubModuleLink& link, int32_t*) {
        link.m_saTesterCommands.Add("*IDN?");
        link.m_nInstrumentState = 3;
    };
    TwoStepItem(Item("Output Power"), "POW?");
    TwoStepItem(Item("Carrier Drift"), "DRIFT?");
    Item("Test End").evaluate = [](SubModuleLink& link, int32_t*) { link.m_bUpdateRequest = 1; };
    Sequence({"Basic Initializing", "Output Power", "Carrier Drift", "Test End"});

    RunToEnd();

    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(log.Executed(), "Basic Initializing0 Output Power0 Output Power1 Carrier Drift0 Carrier Drift1 Test End0");
    EXPECT_EQ(log.Count("demo"), 6);
    EXPECT_EQ(log.Count("evaluate"), 0);
    EXPECT_EQ(DemoCommands(), (std::vector<std::string>{"*IDN?", "3;POW?", "3;POW?", "3;DRIFT?", "3;DRIFT?"}));
    // The measurement blocks hold what DemoResult wrote, step by step.
    EXPECT_EQ(Meas(1, 0), 100);
    EXPECT_EQ(Meas(1, 1), 101);
    EXPECT_EQ(Meas(2, 1), 101);
    EXPECT_EQ(Meas(2, 2), 0);
    EXPECT_EQ(MessageNumbers(), (std::vector<UINT>{WM_TV_CLOSE_OPERATOR_MESSAGE, WM_TV_SHOW_DEMO_SCRIPT,
                                                   WM_TV_AUTO_SAVE_REPORT, WM_TV_CLOSE_OPERATOR_MESSAGE,
                                                   WM_TV_SHOW_HINT_PICTURE}));
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(RunTest, TheEndOfARunPostsTheRestartOnlyWhenTheNextRunStartsByItself) {
    Item("Basic Initializing");
    Sequence({"Basic Initializing"});
    struct Case {
        DWORD barcodeOptions, options;
        int autostart;
        bool restart, close;
    } cases[] = {
        {0, 0, 0, false, false},       {0x1, 0, 0, true, false},  {0, 0x40, 0, true, false},
        {0x1, 0x40, 0, true, false},   {0x2, 0x20, 0, false, false}, {0, 0, 2, false, true},
        {0, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        host.Clear();
        app.m_pSettings->m_dwBarcodeOptions = c.barcodeOptions;
        app.m_pSettings->m_dwOptions = c.options;
        app.m_pSettings->m_nAutostartState = c.autostart;
        RunToEnd();
        int restarts = 0, closes = 0;
        for (const auto& m : host.Messages()) {
            restarts += m.msg == WM_TV_RESTART_WHEN_IDLE && m.posted;
            closes += m.msg == WM_CLOSE && m.posted;
        }
        EXPECT_EQ(restarts, c.restart ? 1 : 0) << c.barcodeOptions << " " << c.options;
        EXPECT_EQ(closes, c.close ? 1 : 0) << c.autostart;
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    }
}

TEST_F(RunTest, StepWhileIdleRunsOneStepThenPausesAndStepWhilePausedOneMore) {
    Item("Basic Initializing");
    TwoStepItem(Item("Output Power"), "POW?");
    Sequence({"Basic Initializing", "Output Power"});

    app.m_nRunStatus = RUN_SINGLE_STEP;
    app.StartRun();
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    EXPECT_EQ(log.Executed(), "Basic Initializing0");
    EXPECT_EQ(log.Count("demo"), 1);
    const int refreshes = host.Refreshes();

    app.m_nRunStatus = RUN_SINGLE_STEP;
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    EXPECT_EQ(log.Executed(), "Basic Initializing0 Output Power0");
    EXPECT_EQ(log.Count("demo"), 2);
    EXPECT_GE(host.Refreshes(), refreshes + 1);

    // Pause on a paused run resumes it.
    app.m_nRunStatus = RUN_RUNNING;
    ASSERT_TRUE(RunEnded());
    EXPECT_EQ(log.Executed(), "Basic Initializing0 Output Power0 Output Power1");
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
}

TEST_F(RunTest, StopWhilePausedEndsTheRun) {
    Item("Basic Initializing");
    Item("Output Power");
    Sequence({"Basic Initializing", "Output Power"});
    app.m_nRunStatus = RUN_SINGLE_STEP;
    app.StartRun();
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    app.m_nRunStatus = RUN_STOP_REQUEST;
    ASSERT_TRUE(RunEnded());
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(log.Executed(), "Basic Initializing0");
}

// A Stop during a step delay does not cut it short: the run ends once the
// delay has passed on the run's clock. The Stop comes as the step asks for
// its delay, so that it lands in the delay whatever the machine's pace.
TEST_F(RunTest, AStopDuringADelayWaitsItOutAndThenEndsTheRun) {
    DelayClock clock(app);
    DWORD delayFrom = 0;
    Item("Basic Initializing").evaluate = [&](SubModuleLink& link, int32_t*) {
        link.m_dwStepDelay = 300;
        delayFrom = platform::GetTickCount();
        app.m_nRunStatus = RUN_STOP_REQUEST;
    };
    Item("Output Power");
    Sequence({"Basic Initializing", "Output Power"});
    std::atomic<DWORD> endedAt{0};  // the run's clock as its end closes the operator's message
    host.onSend = [&](UINT msg, WPARAM, LPARAM) -> LRESULT {
        if (msg == WM_TV_CLOSE_OPERATOR_MESSAGE) endedAt = platform::GetTickCount();
        return 0;
    };
    app.m_nRunStatus = RUN_RUNNING;
    app.StartRun();
    ASSERT_TRUE(RunEnded());
    EXPECT_GE(endedAt - delayFrom, 300u);
    EXPECT_EQ(log.Executed(), "Basic Initializing0");
    EXPECT_EQ(app.m_pLink->m_dwStepDelay, 0u);
}

TEST_F(RunTest, PauseRequestsFromAStepTakeEffectAfterIt) {
    Item("Basic Initializing").evaluate = [](SubModuleLink& link, int32_t*) { link.m_nStepAction = STEP_PAUSE; };
    Item("Output Power");
    Sequence({"Basic Initializing", "Output Power"});
    app.m_nRunStatus = RUN_RUNNING;
    app.StartRun();
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    // Step action 5 with the item finished: the next item is due.
    EXPECT_EQ(app.m_pLink->m_nItem, 1);
    EXPECT_EQ(log.Executed(), "Basic Initializing0");
    app.m_nRunStatus = RUN_RUNNING;
    ASSERT_TRUE(RunEnded());
    EXPECT_EQ(log.Executed(), "Basic Initializing0 Output Power0");
}

TEST_F(RunTest, AConnectionErrorEndsTheRunWithoutAStepOrAMessage) {
    Item("Basic Initializing");
    Sequence({"Basic Initializing"});
    RunToEnd(RUN_CONNECTION_ERROR);
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(log.Executed(), "");
    EXPECT_EQ(MessageNumbers(), (std::vector<UINT>{WM_TV_CLOSE_OPERATOR_MESSAGE, WM_TV_SHOW_DEMO_SCRIPT}));
}
