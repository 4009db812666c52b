// The four run-control commands: their changes of the run status, when each
// may be chosen, and Step and Start beginning runs.
#include "tests/runcontrol/RunControlFixture.h"

#include "app/shell/toolkit/ResourceIds.h"

using namespace runctltest;

TEST(RunControlCommands, EnabledByRunStatus) {
    struct Row {
        int status;
        bool start, stop, pause, step;
    } rows[] = {
        {RUN_IDLE, true, false, false, true},
        {RUN_RUNNING, false, true, true, false},
        {RUN_PAUSED, false, true, true, true},
        {RUN_STOP_REQUEST, false, false, false, false},
        {RUN_PAUSE_REQUEST, false, false, false, false},
        {RUN_CONNECTION_ERROR, false, false, false, false},
        {RUN_SINGLE_STEP, false, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.status);
        EXPECT_EQ(RunControl::IsEnabled(ID_RUN_START, r.status), r.start);
        EXPECT_EQ(RunControl::IsEnabled(ID_RUN_STOP, r.status), r.stop);
        EXPECT_EQ(RunControl::IsEnabled(ID_RUN_PAUSE, r.status), r.pause);
        EXPECT_EQ(RunControl::IsEnabled(ID_RUN_STEP, r.status), r.step);
    }
    EXPECT_FALSE(RunControl::IsEnabled(ID_DEMO_MODE, RUN_IDLE));
}

// Stop, Pause and Step on a run that the sequencer is not looking at: only
// the status changes.
TEST_F(RunControlTest, StopPauseAndStepChangeTheRunStatus) {
    struct Row {
        void (RunControl::*command)();
        int from, to;
    } rows[] = {
        {&RunControl::OnRunStop, RUN_RUNNING, RUN_STOP_REQUEST},
        {&RunControl::OnRunStop, RUN_PAUSED, RUN_STOP_REQUEST},
        {&RunControl::OnRunPause, RUN_RUNNING, RUN_PAUSE_REQUEST},
        {&RunControl::OnRunPause, RUN_PAUSED, RUN_RUNNING},
        {&RunControl::OnRunPause, RUN_PAUSE_REQUEST, RUN_RUNNING},
        {&RunControl::OnRunStep, RUN_PAUSED, RUN_SINGLE_STEP},
        {&RunControl::OnRunStep, RUN_RUNNING, RUN_SINGLE_STEP},
        // A run that is over or ending is never revived nor left waiting.
        {&RunControl::OnRunStop, RUN_IDLE, RUN_IDLE},
        {&RunControl::OnRunPause, RUN_IDLE, RUN_IDLE},
        {&RunControl::OnRunPause, RUN_STOP_REQUEST, RUN_STOP_REQUEST},
        {&RunControl::OnRunStep, RUN_STOP_REQUEST, RUN_STOP_REQUEST},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.from) + " -> " + std::to_string(r.to));
        app.m_nRunStatus = r.from;
        (control.*r.command)();
        EXPECT_EQ(app.m_nRunStatus, r.to);
        EXPECT_EQ(app.m_pSequencerThread, nullptr);
    }
}

TEST_F(RunControlTest, StepFromIdleRunsOneStepAndPausesThenStepsOnAndStops) {
    Sequence({"Basic Initializing", "Alpha", "Beta"});
    control.OnRunStep();
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    EXPECT_EQ(log.Executed(), "Basic Initializing0");
    EXPECT_TRUE(RunControl::IsEnabled(ID_RUN_STEP, app.m_nRunStatus));
    EXPECT_FALSE(RunControl::IsEnabled(ID_RUN_START, app.m_nRunStatus));

    control.OnRunStep();
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    EXPECT_EQ(log.Executed(), "Basic Initializing0 Alpha0");

    // Pause on a paused run resumes it: the rest runs to the end.
    control.OnRunPause();
    app.WaitForRunEnd();
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(log.Executed(), "Basic Initializing0 Alpha0 Beta0");
    EXPECT_TRUE(prompts.scanned.empty());
}

TEST_F(RunControlTest, StopWhilePausedEndsTheRun) {
    Sequence({"Basic Initializing", "Alpha", "Beta"});
    control.OnRunStep();
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    control.OnRunStop();
    app.WaitForRunEnd();
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(log.Executed(), "Basic Initializing0");
}

TEST_F(RunControlTest, StartWithoutPromptsRunsTheLoadedSequence) {
    Sequence({"Basic Initializing", "Alpha"});
    std::snprintf(app.m_pSettings->m_szBarcodeText, sizeof app.m_pSettings->m_szBarcodeText, "old");
    StartAndWait();
    EXPECT_EQ(log.Executed(), "Basic Initializing0 Alpha0");
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_STREQ(app.m_pSettings->m_szBarcodeText, "");
    EXPECT_TRUE(loadRequests.empty());

    // Start while a run goes on does nothing.
    app.m_nRunStatus = RUN_PAUSED;
    control.OnRunStart();
    EXPECT_EQ(app.m_nRunStatus, RUN_PAUSED);
}

TEST_F(RunControlTest, ACancelledPromptReturnsToIdleWithStartEnabled) {
    Sequence({"Basic Initializing", "Alpha"});
    struct Case {
        DWORD barcodeOptions;
        DWORD options;
    } cases[] = {{BARCODE_WAIT | BARCODE_SEQUENCE_NAME, 0}, {0, OPT_WAIT_USER_INPUT}};
    for (const Case& c : cases) {
        app.m_pSettings->m_dwBarcodeOptions = c.barcodeOptions;
        app.m_pSettings->m_dwOptions = c.options;
        prompts.statusSeen.clear();
        StartAndWait();
        EXPECT_EQ(prompts.statusSeen, std::vector<int>{RUN_RUNNING});
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        EXPECT_TRUE(RunControl::IsEnabled(ID_RUN_START, app.m_nRunStatus));
        EXPECT_EQ(app.m_pSequencerThread, nullptr);
        EXPECT_EQ(LoadedSequence(), "Basic Initializing Alpha");
        EXPECT_TRUE(log.Calls().empty());
    }
}
