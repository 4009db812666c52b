// The call release item against the simulated Mestor.
#include <gtest/gtest.h>

#include "items/link/LinkTeardown/LinkTeardownBlocks.h"
#include "platform/dialog.h"
#include "platform/messages.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/itemharness/ReplyWords.h"
#include "tests/items/ItemProfiles.h"

namespace {

using itemharness::Harness;
using itemharness::LoadedItem;
using itemharness::RunEnd;
using itemharness::RunOptions;


// A call is up: the initialisation gave the signalling state 1 and the call
// setup made it the instrument state.
RunOptions InCall() {
    // A default-constructed RunOptions has the instrument state at 0 and the signalling state at
    // -1, and the item refuses such a run. A test that is to reach the release therefore has to
    // pass these options.
    RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    return o;
}

// Google Test builds a new fixture for each test, so the harness with its entries and its link
// starts fresh every time.
struct LinkTeardownTest : ::testing::Test {
    Harness harness;
    const LoadedItem& teardown = LoadedItem::Get("LinkTeardown");
    const LoadedItem& wrapup = LoadedItem::Get("Wrapup");
    // A typed view of the entry's block, so what the run wrote there can be read after Run.
    LinkTeardownParam& Param(int entry) { return harness.ParamAs<LinkTeardownParam>(entry); }
    LinkTeardownMeas& Meas(int entry) { return harness.MeasAs<LinkTeardownMeas>(entry); }
};

TEST_F(LinkTeardownTest, ReleasesTheCallAndReportsAPassedDetach) {
    harness.UseTester(Profile("in_call.profile"));
    const int entry = harness.Add(teardown);
    const itemharness::RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_EQ(run.commands, (std::vector<std::string>{"1;PROC:SIGN:ACT DET", "1;SIGN:STAT?"}));
    EXPECT_EQ(run.replies, (std::vector<std::string>{"SBY"}));
    EXPECT_EQ(run.passed, 1);
    EXPECT_EQ(run.failed, 0);
    EXPECT_EQ(Meas(entry).bReleasePassed, 1);
    EXPECT_EQ(Meas(entry).bReleaseExecuted, 1);
    EXPECT_EQ(Meas(entry).dReleaseTime, 0.0);
    EXPECT_EQ(harness.Link().m_nInstrumentState, 1);  // "Free Resources" is off by default
    EXPECT_TRUE(harness.Host().Boxes().empty());

    EXPECT_EQ(harness.ExportReport(entry), (std::vector<std::string>{
                                               "ShowTestSetHeader(0, )",
                                               "ShowTestName(2,Detach device:,(null),(null))",
                                               "ShowResult(2,false,false,false,,1,1)",
                                           }));
}

// The state is asked every 100 ms: a query takes 10 ms, so the polls come
// at 10, 120, 230, … ms; at exactly 1000 ms it still polls, at 1110 it
// fails. The failed line says why.
TEST_F(LinkTeardownTest, ATesterThatKeepsTheCallFailsJustAfterTheMaximumTime) {
    harness.UseTester(Profile("release_stuck.profile"));
    const int entry = harness.Add(teardown);
    RunOptions options = InCall();
    options.exchangeMs = 10;
    const itemharness::RunResult run = harness.Run(options);

    size_t polls = 0;
    // The comparison yields 0 or 1, so the sum counts the state queries and leaves out the detach
    // command.
    for (const std::string& c : run.commands) polls += c == "1;SIGN:STAT?";
    EXPECT_EQ(polls, 11u);
    // The last query ends at 10 + 10 * 110 = 1110 ms, the first one past the limit of 1000 ms.
    EXPECT_EQ(run.elapsedMs, 1110u);
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(run.passed, 0);
    EXPECT_EQ(Meas(entry).bReleasePassed, 0);
    EXPECT_EQ(Meas(entry).bReleaseExecuted, 1);
    EXPECT_EQ(harness.ExportReport(entry).back(), "ShowResult(2,false,false,false,,0,1)");
    EXPECT_EQ(harness.Link().m_strFailureNote.str(),
              "not released within 1.0 s; the Mestor last reported \"CONN\" (released: \"SBY\")");
}

// The release is the state "SBY" whole: the word with a tail, a blank or in
// another case is another state, and the item asks again.
TEST_F(LinkTeardownTest, TheReleaseIsTheStateReadWhole) {
    using namespace itemharness;
    const auto inCall = [](const std::string& rules) {
        return ProfileAround(rules, "../../tests/items/profiles/in_call.profile", "", "release");
    };
    const RunWithRules run = RunOf(teardown, inCall, InCall());
    ExpectReadings("the release", WholeWordReplies("SBY"), AnswerGoesOn(run, "1;SIGN:STAT?"));
}

TEST_F(LinkTeardownTest, TheMaximumTimeComesFromTheBlock) {
    harness.UseTester(Profile("release_stuck.profile"));
    itemharness::Block param = teardown.Defaults();
    // The limit is in seconds and has to be set before Add, because the run works on its own copy
    // of the block. With 50 ms, the answer at 10 ms still allows another query; the next one, at
    // 120 ms, ends the item as failed.
    reinterpret_cast<LinkTeardownParam*>(param.data())->dMaximumTime = 0.05;
    const int entry = harness.Add(teardown, param);
    const itemharness::RunResult run = harness.Run(InCall());
    EXPECT_EQ(run.elapsedMs, 120u);
    EXPECT_EQ(Meas(entry).bReleasePassed, 0);
    // The run state of the item is kept in the run's copy of its block.
    EXPECT_EQ(Param(entry).dStartTime, static_cast<double>(harness.Link().m_dwRunStartTick));
}

TEST_F(LinkTeardownTest, FreeResourcesGivesTheStateBackEvenAfterAFailedRelease) {
    for (const char* profile : {"in_call.profile", "release_stuck.profile"}) {
        // A harness per profile keeps the state left by the first run out of the second. Both runs
        // start at instrument state 1 through InCall and must end at 0.
        Harness h;
        h.UseTester(Profile(profile));
        itemharness::Block param = teardown.Defaults();
        // Byte 0 is the "Free Resources" flag.
        param[0] = 1;
        h.Add(teardown, param);
        h.Run(InCall());
        EXPECT_EQ(h.Link().m_nInstrumentState, 0) << profile;
    }
}

TEST_F(LinkTeardownTest, AStateMismatchRefusesOnceAndTheRunGoesToTestEnd) {
    harness.UseTester(Profile("in_call.profile"));
    harness.Add(teardown);
    const int end = harness.Add(wrapup);
    RunOptions options;  // run start: instrument state 0, signalling state -1
    const itemharness::RunResult run = harness.Run(options);

    EXPECT_EQ(run.end, RunEnd::Completed);
    // Fatal on failure, since the next line indexes the first box.
    ASSERT_EQ(harness.Host().Boxes().size(), 1u);
    EXPECT_EQ(harness.Host().Boxes()[0].text, "This testItem does not support the current instrument state!");
    EXPECT_EQ(run.itemsEntered, (std::vector<int>{0, end}));
    // Test End may send commands of its own, so the log is searched for the detach instead of
    // being expected empty.
    for (const std::string& c : run.commands) EXPECT_EQ(c.find("DET"), std::string::npos) << c;
    EXPECT_EQ(run.steps[0].commands.size(), 0u);
    EXPECT_EQ(run.steps[0].stepAction, STEP_GOTO_TEST_END);
}

TEST_F(LinkTeardownTest, AStateMismatchStopsTheRunWithoutJumpToWrapup) {
    harness.UseTester(Profile("in_call.profile"));
    harness.Add(teardown);
    harness.Add(wrapup);
    RunOptions options;
    options.jumpToWrapup = false;
    const itemharness::RunResult run = harness.Run(options);
    EXPECT_EQ(run.end, RunEnd::Stopped);
    EXPECT_TRUE(run.commands.empty());
    EXPECT_EQ(harness.Host().Boxes().size(), 1u);
    // Test End was added as the second entry, but without the jump the run ends at the item that
    // refuses.
    EXPECT_EQ(run.itemsEntered, (std::vector<int>{0}));
}

TEST_F(LinkTeardownTest, DemoModePassesWithoutSendingAnything) {
    // This profile keeps the call up, so a pass in this test cannot come from the tester's answer.
    harness.UseTester(Profile("release_stuck.profile"));
    const int entry = harness.Add(teardown);
    RunOptions options = InCall();
    options.demo = true;
    const itemharness::RunResult run = harness.Run(options);
    EXPECT_TRUE(harness.Tester()->Received().empty());
    EXPECT_EQ(run.passed, 1);
    EXPECT_EQ(Meas(entry).bReleasePassed, 1);
    EXPECT_EQ(Meas(entry).bReleaseExecuted, 1);
    int demoLines = 0;
    for (const auto& m : harness.Host().Messages()) demoLines += m.msg == WM_TV_DEMO_COMMAND;
    EXPECT_EQ(demoLines, 2);
}

TEST_F(LinkTeardownTest, NanAndMissingRepliesKeepPollingAndFailAfterTheTime) {
    harness.UseTester(Profile("nan_state.profile"));
    const int entry = harness.Add(teardown);
    harness.Run(InCall());
    EXPECT_EQ(Meas(entry).bReleasePassed, 0);
    EXPECT_EQ(Meas(entry).bReleaseExecuted, 1);

    // The evaluation itself with an empty and an inconsistent reply list.
    SubModuleLink& link = harness.Link();
    itemharness::Block meas(16, 0);
    // The list is emptied in both rounds: a count of 0 agrees with it, a count of 5 announces
    // replies that are not there. EvaluateResult must ask again in either case and not index the
    // list by the count.
    for (int count : {0, 5}) {
        link.m_saTesterReplies.RemoveAll();
        link.m_nTesterReplyCount = count;
        link.m_nStep = 2;
        link.m_nStepAction = STEP_CONTINUE;
        // With a start time of now the maximum time cannot have passed, which would end the item
        // instead of repeating the query.
        Param(entry).dStartTime = platform::GetTickCount();
        teardown.Item().EvaluateResult(&link, harness.Param(entry).data(), meas.data());
        EXPECT_EQ(link.m_nStepAction, STEP_REPEAT) << count;
    }
}

TEST_F(LinkTeardownTest, ASilentTesterPausesTheRunOnTheReplyTimeout) {
    harness.UseTester(Profile("silent.profile"));
    harness.Add(teardown);
    RunOptions options = InCall();
    options.jumpToWrapup = false;
    options.replyTimeoutMs = 3000;
    const itemharness::RunResult run = harness.Run(options);
    EXPECT_EQ(run.end, RunEnd::Paused);
    EXPECT_EQ(run.timeouts, 1);
    // The pause comes at the first millisecond past the 3000 ms limit.
    EXPECT_EQ(run.elapsedMs, 3001u);
    EXPECT_TRUE(run.steps.back().timedOut);
}

// The operator turns "Free all Mestor resources" over; OK keeps it as 0 or
// 1, Cancel leaves the stored byte.
TEST(LinkTeardownConfiguration, TheOperatorChoosesWhetherTheReleaseFreesTheTester) {
    // 7 is a byte that is neither 0 nor 1: the box shows it as checked and one click clears it, so
    // OK stores 0 while Cancel keeps the 7.
    for (uint8_t stored : {0, 1, 7}) {
        for (int button : {IDOK, IDCANCEL}) {
            platform::RecordingRunHost host;
            platform::ScopedRunHost scope(&host);
            itemharness::Block param = LoadedItem::Get("LinkTeardown").Defaults();
            param[0] = stored;
            // The handler must be queued before ConfigureTest, which runs it while the dialog is
            // open.
            host.QueueDialog([stored, button](platform::Dialog& d) {
                EXPECT_EQ(d.Controls().GetCheck(6002), stored ? 1 : 0);
                EXPECT_TRUE(d.Controls().IsEnabled(6002));
                d.Click(6002);
                d.Click(button);
            });
            LoadedItem::Get("LinkTeardown").Item().ConfigureTest(param.data());
            EXPECT_EQ(param[0], button == IDOK ? (stored ? 0 : 1) : stored) << int(stored) << " " << button;
            EXPECT_EQ(host.Dialogs().at(0).caption, "Call Release Configuration");
        }
    }
}

}  // namespace
