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
        // An item closes before a stop: a second Stop ends the run at once.
        {RUN_CLOSING_BEFORE_STOP, false, true, false, false},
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
        // While an item closes before a stop, Pause and Step wait; Stop ends
        // the run at once.
        {&RunControl::OnRunStop, RUN_CLOSING_BEFORE_STOP, RUN_STOP_REQUEST},
        {&RunControl::OnRunPause, RUN_CLOSING_BEFORE_STOP, RUN_CLOSING_BEFORE_STOP},
        {&RunControl::OnRunStep, RUN_CLOSING_BEFORE_STOP, RUN_CLOSING_BEFORE_STOP},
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
    ASSERT_TRUE(RunEnded());
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(log.Executed(), "Basic Initializing0 Alpha0 Beta0");
    EXPECT_TRUE(prompts.scanned.empty());
}

TEST_F(RunControlTest, StopWhilePausedEndsTheRun) {
    Sequence({"Basic Initializing", "Alpha", "Beta"});
    control.OnRunStep();
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    control.OnRunStop();
    ASSERT_TRUE(RunEnded());
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(log.Executed(), "Basic Initializing0");
}

// Start runs the loaded sequence unless its prompt chooses one: a barcode
// that names the sequence or its shortcut (before the device's address),
// or the short list.
TEST_F(RunControlTest, StartChoosesTheSequenceByItsPromptOrRunsTheLoadedOne) {
    struct Row {
        DWORD barcode;
        DWORD options;
        bool chooses;
    } rows[] = {
        {0, 0, false},
        {BARCODE_WAIT | BARCODE_SEQUENCE_NAME, 0, true},
        {BARCODE_WAIT | BARCODE_SEQUENCE_INI, 0, true},
        {BARCODE_WAIT | BARCODE_ADDRESS, 0, false},
        {BARCODE_WAIT | BARCODE_SHORTCUT | BARCODE_ADDRESS, 0, true},
        {0, OPT_WAIT_USER_INPUT, true},
        // The barcode's options without its prompt do nothing.
        {BARCODE_SEQUENCE_NAME, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.barcode) + " " + std::to_string(r.options));
        app.m_pSettings->m_dwBarcodeOptions = r.barcode;
        app.m_pSettings->m_dwOptions = r.options;
        EXPECT_EQ(control.StartChoosesSequence(), r.chooses);
    }
}

// The operator's Stop ends a run short of its end: the DUT was not
// recorded, which holds until the next run begins. A run that reaches its
// end, and a Stop on an idle station, leave nothing to say.
TEST_F(RunControlTest, AStopShortOfTheEndIsToldUntilTheNextRun) {
    Sequence({"Basic Initializing", "Alpha", "Beta"});
    EXPECT_FALSE(control.StoppedUnrecorded());
    control.OnRunStep();
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    EXPECT_FALSE(control.StoppedUnrecorded()) << "while the run waits";
    control.OnRunStop();
    ASSERT_TRUE(RunEnded());
    EXPECT_TRUE(control.StoppedUnrecorded());
    // A Start whose prompt the operator cancels begins no run.
    app.m_pSettings->m_dwBarcodeOptions = BARCODE_WAIT | BARCODE_SEQUENCE_NAME;
    StartAndWait();
    EXPECT_TRUE(control.StoppedUnrecorded()) << "after a cancelled prompt";
    app.m_pSettings->m_dwBarcodeOptions = 0;

    StartAndWait();
    EXPECT_EQ(log.Executed(), "Basic Initializing0 Basic Initializing0 Alpha0 Beta0");
    EXPECT_FALSE(control.StoppedUnrecorded()) << "after a run to its end";
    control.OnRunStop();
    EXPECT_FALSE(control.StoppedUnrecorded()) << "after a Stop on an idle station";
}

// A Stop or Pause given where the window cannot take it (a key in a
// question) reaches a run only once one is under way, and only where the
// command may be chosen: never while Start still asks what to run, though
// the status says running then.
TEST_F(RunControlTest, StopAndPauseReachOnlyARunUnderWay) {
    Sequence({"Basic Initializing", "Alpha", "Beta"});
    app.m_pSettings->m_dwBarcodeOptions = BARCODE_WAIT | BARCODE_SEQUENCE_NAME;
    std::vector<bool> reached;
    prompts.whileOpen = [&] {
        reached.push_back(control.ReachesRun(ID_RUN_STOP));
        reached.push_back(control.ReachesRun(ID_RUN_PAUSE));
    };
    StartAndWait();  // the prompt cancelled
    EXPECT_EQ(reached, (std::vector<bool>{false, false})) << "in Start's prompt";
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    app.m_pSettings->m_dwBarcodeOptions = 0;

    const struct {
        int status;
        bool stop, pause;
    } rows[] = {
        {RUN_IDLE, false, false},
        {RUN_RUNNING, true, true},
        {RUN_PAUSED, true, true},
        {RUN_STOP_REQUEST, false, false},
        {RUN_CLOSING_BEFORE_STOP, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.status);
        app.m_nRunStatus = r.status;
        EXPECT_EQ(control.ReachesRun(ID_RUN_STOP), r.stop);
        EXPECT_EQ(control.ReachesRun(ID_RUN_PAUSE), r.pause);
        EXPECT_FALSE(control.ReachesRun(ID_RUN_START));
        EXPECT_FALSE(control.ReachesRun(ID_RUN_STEP));
    }
    app.m_nRunStatus = RUN_IDLE;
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

// The report of the last run was never written: Start (with or without its
// prompts) and Step from idle ask before a run replaces it, before any
// prompt; No, which a Return answers, keeps the report and starts nothing,
// and Yes runs.
TEST_F(RunControlTest, AReportNeverWrittenIsAskedAboutBeforeARunReplacesIt) {
    WriteSequence("NEXT.SEQ", {"Basic Initializing", "Beta"});
    struct Case {
        const char* name;
        void (RunControl::*command)();
        DWORD barcodeOptions;
        DWORD options;
        const char* executed;  // after Yes
    } cases[] = {
        {"Start", &RunControl::OnRunStart, 0, 0, "Basic Initializing0 Alpha0"},
        {"Start by barcode", &RunControl::OnRunStart, BARCODE_WAIT | BARCODE_SEQUENCE_NAME, 0,
         "Basic Initializing0 Beta0"},
        {"Start by short list", &RunControl::OnRunStart, 0, OPT_WAIT_USER_INPUT, "Basic Initializing0 Alpha0"},
        {"Step", &RunControl::OnRunStep, 0, 0, "Basic Initializing0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.FreeSequence();
        Sequence({"Basic Initializing", "Alpha"});
        app.m_pSettings->m_dwBarcodeOptions = c.barcodeOptions;
        app.m_pSettings->m_dwOptions = c.options;
        prompts.scannerAnswer = std::string("NEXT");
        prompts.shortCutAnswer = std::nullopt;  // the short list, when shown, is cancelled
        LoadDocument();
        const int steps = app.m_Document.GetStepCount();
        ASSERT_GT(steps, 0);
        app.m_Document.MarkUnwritten("P_00000001.MRP");
        prompts.scanned.clear();
        prompts.shortCut.clear();
        const size_t calls = log.Size();
        host.Clear();
        host.QueueAnswer(IDNO);
        (control.*c.command)();
        ASSERT_TRUE(RunEnded()) << "a run went on after No";
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_NE(host.Boxes()[0].text.find("Start the next run without saving it?"), std::string::npos);
        EXPECT_EQ(host.Boxes()[0].style & platform::MB_DEFMASK, platform::MB_DEFBUTTON2);
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        EXPECT_TRUE(prompts.scanned.empty());
        EXPECT_TRUE(prompts.shortCut.empty());
        EXPECT_EQ(log.Size(), calls);
        EXPECT_EQ(app.m_Document.GetStepCount(), steps);
        EXPECT_TRUE(app.m_Document.IsUnwritten());

        if (c.options & OPT_WAIT_USER_INPUT) continue;  // no entry to run by
        host.QueueAnswer(IDYES);
        (control.*c.command)();
        if (c.command == &RunControl::OnRunStep) {
            ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
            control.OnRunStop();
        }
        ASSERT_TRUE(RunEnded());
        EXPECT_EQ(log.ExecutedSince(calls), c.executed);
        EXPECT_FALSE(app.m_Document.IsUnwritten());
    }
}
