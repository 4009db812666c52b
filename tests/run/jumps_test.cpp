// Step-end bookkeeping and jumps, carried out by whole demo runs of scripted
// items.
#include "kitbase/Refusal.h"
#include "tests/run/RunFixture.h"

using namespace runtest;

namespace {

// Items that finish after one step; the first time through, `jumper` asks
// for the action given, with the target given.
struct JumpOnce {
    int action;
    const char* target;
    bool done = false;
};

}  // namespace

TEST_F(RunTest, AJumpBackContinuesAtTheTargetWithItsBlocksAndTheCountsReset) {
    Item("Basic Initializing");
    std::vector<std::string> seen;
    for (const char* name : {"A", "B", "C"}) {
        Item(name).execute = [&seen, name](SubModuleLink& link, int32_t*) {
            seen.push_back(std::string(name) + " passed=" + std::to_string(link.m_nPassedCount) +
                           " failed=" + std::to_string(link.m_nFailedCount) +
                           " invalid=" + std::to_string(link.m_nInvalidCount));
        };
    }
    JumpOnce jump{STEP_JUMP_BACK, "B"};
    Item("D").evaluate = [&jump](SubModuleLink& link, int32_t* meas) {
        meas[7] += 1;  // D's block: kept across the jump
        link.m_nPassedCount += 5;
        link.m_nFailedCount += 2;
        link.m_nInvalidCount += 1;
        if (!jump.done) {
            jump.done = true;
            link.m_nStepAction = jump.action;
            link.m_strJumpTarget = jump.target;
        }
    };
    Sequence({"Basic Initializing", "A", "B", "C", "D"});
    RunToEnd();

    EXPECT_EQ(log.Executed(), "Basic Initializing0 A0 B0 C0 D0 B0 C0 D0");
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[2], "C passed=0 failed=0 invalid=0");
    EXPECT_EQ(seen[3], "B passed=0 failed=0 invalid=1");
    EXPECT_EQ(Meas(4, 7), 2);   // D counted both passes
    EXPECT_EQ(app.m_pLink->m_nInvalidCount, 2);
}

TEST_F(RunTest, AJumpBackZeroesTheBlocksFromTheTargetUpToTheJumpingItem) {
    Item("Basic Initializing");
    std::vector<std::string> blocksAtB;
    Item("A");
    Item("B").execute = [&](SubModuleLink& link, int32_t*) {
        std::string text;
        for (int entry = 0; entry < 5; ++entry) text += std::to_string(Meas(entry, 0)) + " ";
        blocksAtB.push_back(text + std::to_string(link.m_nStep));
    };
    Item("C");
    JumpOnce jump{STEP_JUMP_BACK, "B"};
    Item("D").evaluate = [&jump](SubModuleLink& link, int32_t* meas) {
        meas[0] = 100;
        if (!jump.done) {
            jump.done = true;
            link.m_nStepAction = jump.action;
            link.m_strJumpTarget = jump.target;
        }
    };
    Sequence({"Basic Initializing", "A", "B", "C", "D"});
    RunToEnd();
    // Second visit of B: B and C zeroed, A and D kept; B starts at step 0.
    EXPECT_EQ(blocksAtB, (std::vector<std::string>{"100 100 0 0 0 0", "100 100 0 0 100 0"}));
}

TEST_F(RunTest, JumpTargetsThatDoNotExist) {
    struct Case {
        int action;
        const char* executed;
    } cases[] = {
        // Backwards: the run goes on at the first item.
        {STEP_JUMP_BACK, "Basic Initializing0 A0 B0 Basic Initializing0 A0 B0 Test End0"},
        // Forwards: the run ends as after the last item.
        {STEP_JUMP_FORWARD, "Basic Initializing0 A0 B0"},
    };
    Item("Basic Initializing");
    Item("A");
    JumpOnce jump{0, "Nowhere"};
    Item("B").evaluate = [&jump](SubModuleLink& link, int32_t*) {
        if (!jump.done) {
            jump.done = true;
            link.m_nStepAction = jump.action;
            link.m_strJumpTarget = jump.target;
        }
    };
    Item("Test End");
    Sequence({"Basic Initializing", "A", "B", "Test End"});
    for (const Case& c : cases) {
        jump = {c.action, "Nowhere"};
        const size_t before = log.Calls().size();
        RunToEnd();
        const std::string executed = log.ExecutedSince(before);
        EXPECT_EQ(executed, c.executed) << c.action;
    }
}

// A run stopped at its first failed result without "Jump To Wrapup" says
// that its DUT was not recorded: in its own box at the end of the run, or,
// when the failure was a refusal, in the refusal's box alone.
TEST_F(RunTest, StopOnFailure) {
    const std::string stopped =
        "The run was stopped at its first failed result (\"Stop tests, if one test item fails\").\nThe run was "
        "ended and the DUT not recorded.";
    struct Case {
        bool jumpToWrapup, refuse;
        const char* executed;
        std::vector<std::string> boxes;
    } cases[] = {
        {false, false, "Basic Initializing0 A0", {stopped}},
        {true, false, "Basic Initializing0 A0 Test End0", {}},
        {false, true, "Basic Initializing0 A0", {"No generator\nThe run was ended and the DUT not recorded."}},
    };
    Item("Basic Initializing");
    bool refuse = false;
    Item("A").evaluate = [&](SubModuleLink& link, int32_t*) {
        if (refuse) {
            kitbase::RefuseRun(link, "No generator");
            return;
        }
        link.m_nFailedCount += 1;
        // The item would take three steps: the rule overrides what it wants.
        link.m_bFinished = link.m_nStep >= 2;
    };
    Item("B");
    Item("Test End");
    Sequence({"Basic Initializing", "A", "B", "Test End"});
    app.m_pSettings->m_dwReportSetting = 0x8;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.jumpToWrapup ? "Jump To Wrapup" : "without it") + (c.refuse ? ", refused" : ""));
        app.m_pSettings->m_bJumpToWrapup = c.jumpToWrapup;
        refuse = c.refuse;
        host.Clear();
        const size_t before = log.Calls().size();
        RunToEnd();
        const std::string executed = log.ExecutedSince(before);
        EXPECT_EQ(executed, c.executed);
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        std::vector<std::string> boxes;
        for (const auto& box : host.Boxes()) boxes.push_back(box.text);
        EXPECT_EQ(boxes, c.boxes);
    }
}

TEST_F(RunTest, RepliesAccumulateOverTheStepsOfAnItemAndEndWithIt) {
    Item("Basic Initializing");
    std::vector<int> repliesSeen;
    auto counting = [&](SubModuleLink& link, int32_t*) {
        repliesSeen.push_back(link.m_saTesterReplies.GetSize());
        // Stands in for the bus exchange, which appends every reply.
        link.m_saTesterReplies.Add("1.0");
        link.m_nTesterReplyCount = link.m_saTesterReplies.GetSize();
        link.m_bFinished = link.m_nStep == 2;
        // Step 1 once more, the first time.
        link.m_nStepAction = link.m_nStep == 1 && link.m_saTesterReplies.GetSize() == 2 ? STEP_REPEAT : STEP_CONTINUE;
    };
    Item("A").execute = counting;
    Item("B").execute = counting;
    Sequence({"Basic Initializing", "A", "B"});
    RunToEnd();
    // Step 1 repeated once (step action 1), then steps 2; B starts empty.
    EXPECT_EQ(log.Executed(), "Basic Initializing0 A0 A1 A1 A2 B0 B1 B1 B2");
    EXPECT_EQ(repliesSeen, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
}

TEST_F(RunTest, GotoTestEnd) {
    struct Case {
        bool finished, jumpToWrapup;
        const char* executed;
    } cases[] = {
        // Another item is entered at its first step and without old replies.
        {true, true, "Basic Initializing0 A0 A1 Extended Test End0 Test End0"},
        {false, true, "Basic Initializing0 A0 A1 Extended Test End0 Test End0"},
        {true, false, "Basic Initializing0 A0 A1"},
    };
    Item("Basic Initializing");
    bool finished = true;
    int endItemReplies = -1;
    Item("A").execute = [&](SubModuleLink& link, int32_t*) {
        link.m_saTesterReplies.Add("x");
        link.m_bFinished = 0;
        if (link.m_nStep == 1) {
            link.m_nStepAction = STEP_GOTO_TEST_END;
            link.m_bFinished = finished;
        }
    };
    Item("B");
    Item("Extended Test End").execute = [&](SubModuleLink& link, int32_t*) {
        endItemReplies = link.m_saTesterReplies.GetSize();
    };
    Item("Test End");
    Sequence({"Basic Initializing", "A", "B", "Extended Test End", "Test End"});
    for (const Case& c : cases) {
        finished = c.finished;
        app.m_pSettings->m_bJumpToWrapup = c.jumpToWrapup;
        endItemReplies = -1;
        const size_t before = log.Calls().size();
        RunToEnd();
        const std::string executed = log.ExecutedSince(before);
        EXPECT_EQ(executed, c.executed) << c.finished << c.jumpToWrapup;
        if (c.jumpToWrapup) {
            EXPECT_EQ(endItemReplies, 0);
        }
    }
}

// An item that gives up a walk makes its step a reply time-out: with
// "Jump To Wrapup" one failed result and on to the end item, without it a
// pause with the walk's message, after which the step is sent afresh with
// its walk started anew.
TEST_F(RunTest, AWalkGivenUpIsAReplyTimeout) {
    Item("Basic Initializing");
    bool pollingAtStep = false;
    ScriptedItem& a = Item("A");
    a.execute = [&](SubModuleLink& link, int32_t*) {
        pollingAtStep = link.m_bWalking != 0;
        link.m_saTesterCommands.Add("0;FETC:STAT?");
        link.m_bFinished = 0;
    };
    a.evaluate = [](SubModuleLink& link, int32_t*) {
        link.m_bWalking = 1;
        link.m_bWalkExpired = 1;
    };
    Item("B");
    Item("Test End");
    Sequence({"Basic Initializing", "A", "B", "Test End"});

    app.m_pSettings->m_bJumpToWrapup = 1;
    RunToEnd();
    EXPECT_EQ(log.Executed(), "Basic Initializing0 A0 Test End0");
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_EQ(app.m_pLink->m_bWalkExpired, 0);

    app.m_pSettings->m_bJumpToWrapup = 0;
    const size_t before = log.Calls().size();
    app.m_nRunStatus = RUN_RUNNING;
    app.StartRun();
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    EXPECT_EQ(log.ExecutedSince(before), "Basic Initializing0 A0");
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
    ASSERT_EQ(host.Boxes().size(), 1u);
    // The item named nothing it waited for, and the demo tester answers
    // nothing.
    EXPECT_EQ(host.Boxes()[0].text,
              "Waited 5 s for the answer the item waits for\n\nThe run is paused at item 2 of 4 (\"A\"), step 0. "
              "Pause sends the step again and goes on, Step sends it again and pauses after it, Stop ends the run "
              "without recording the DUT.");
    app.m_nRunStatus = RUN_RUNNING;
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    EXPECT_EQ(log.ExecutedSince(before), "Basic Initializing0 A0 A0");
    EXPECT_FALSE(pollingAtStep);
}
