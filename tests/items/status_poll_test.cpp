// The status poll loops of the items that wait for the tester's
// measurement: a tester that answers "BSY" for ever ends the loop once the
// tester port's time-out has passed since the first poll (virtual time),
// as a reply time-out: one failed result and on to Test End with "Jump To
// Wrapup", a pause without, whose Pause polls afresh. On the way to Test
// End the item's closing step still puts back what it changed, where it
// has one: the measurement aborted, the interferers switched off. An item
// between the poller and Test End tells the courses apart: the way to Test
// End passes it by, a run that goes on runs it.
#include <gtest/gtest.h>

#include <algorithm>

#include "items/br/JammerResilience/JammerResilienceBlocks.h"
#include "tests/itemharness/ItemHarness.h"

using itemharness::Channel;
using itemharness::LoadedItem;
using itemharness::RunEnd;
using itemharness::RunResult;
using itemharness::RunOptions;

namespace {

constexpr DWORD kTimeoutMs = 2000;
// The sequence: the item that polls, the call release, Test End.
constexpr int kBetween = 1;
constexpr int kEndItem = 2;

// The Mestor holding a call, its measurements never done (until the test
// says otherwise).
sim::Profile BusyTester() {
    const std::string text =
        "when (?:\\d+;)?FETC:[A-Z:]+:STAT\\?\n  reply ${MEASUREMENT_STATE}\n"
        "include mestor.profile\n"
        "value SIGN_STATE CONN\n"
        "value MEASUREMENT_STATE BSY\n";
    std::string error;
    auto profile = sim::Profile::Parse(text, "busy tester", itemharness::SourcePath("sim/profiles"), &error);
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

struct PollResult {
    itemharness::RunResult run;
    int polls = 0;
    DWORD pollingMs = 0;   // from the first status poll to the last
};

struct Poller {
    itemharness::Harness harness;
    RunOptions options;
    PollResult result;
    uint64_t first = 0, last = 0;

    Poller(const char* plugin, bool jumpToWrapup) {
        harness.UseTester(BusyTester());
        harness.UseAuxTester(Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
        harness.OnTesterCommand([this](const std::string& command) {
            if (command.find(":STAT?") == std::string::npos || command.find("FETC:") == std::string::npos) return;
            last = harness.Clock().Elapsed();
            if (result.polls++ == 0) first = last;
        });
        harness.Add(LoadedItem::Get(plugin));
        harness.Add(LoadedItem::Get("LinkTeardown"));
        harness.Add(LoadedItem::Get("Wrapup"));
        options.instrumentState = options.signallingState = 1;
        options.instrumentOptions = "J83";   // the EDR items' option
        // The low-energy items: the tester in its LE state (the same number),
        // with a firmware that has every measurement.
        options.leState = 1;
        options.leEnabled = true;
        options.instrumentId = "Telvano Simulation,Mestor,000001,V6.00";
        options.replyTimeoutMs = kTimeoutMs;
        options.jumpToWrapup = jumpToWrapup;
        options.maxSteps = 2000;
    }
    PollResult Run() {
        result.run = harness.Run(options);
        result.pollingMs = static_cast<DWORD>(last - first);
        return result;
    }
};

PollResult PollForEver(const char* plugin, bool jumpToWrapup) { return Poller(plugin, jumpToWrapup).Run(); }

}  // namespace

TEST(StatusPoll, ABusyTesterEndsEveryPollLoopAfterTheTimeout) {
    struct Case {
        const char* plugin;
        // The commands of the item's closing step, which follows the poll
        // given up, as the program sends them; none: the item has nothing
        // to put back.
        std::vector<std::string> closing;
    };
    const Case cases[] = {
        {"BitErrorCheck", {"1;ABOR:RXQ:BER"}},
        {"BitErrorHunt", {"1;ABOR:RXQ:SBER"}},
        {"JammerResilience", {"OUTP:STAT OFF"}},
        {"BandEdges", {"1;ABOR:SPEC:FRAN"}},
        {"NeighbourLeak", {"1;ABOR:SPEC:ACP"}},
        {"HighrateGatedNeighbour", {"1;ABOR:SPEC:ACP"}},
        {"MixproductResilience", {"OUTP:STAT OFF"}},
        {"HighrateThreshold", {"1;ABOR:RXQ:BER"}},
        {"HighrateInterferer", {"OUTP:STAT OFF"}},
        {"LowChannelLeakage", {"1;ABOR:SPEC:ACP", "1;FETC:SPEC:ACP:STAT?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plugin);
        const PollResult p = PollForEver(c.plugin, true);
        EXPECT_GT(p.polls, 2);
        // The last poll goes out once the time-out has passed, at most one
        // poll's pause later.
        EXPECT_GT(p.pollingMs, kTimeoutMs);
        EXPECT_LE(p.pollingMs, kTimeoutMs + 250);
        EXPECT_EQ(p.run.timeouts, 1);
        // The item failed; its closing step judges nothing it did not reach.
        EXPECT_EQ(p.run.failed, 1);
        EXPECT_EQ(p.run.passed, 0);
        EXPECT_EQ(p.run.end, RunEnd::Completed);
        ASSERT_FALSE(p.run.steps.empty());
        // What its failed line names as awaited.
        const auto ranOut = std::find_if(p.run.steps.begin(), p.run.steps.end(),
                                         [](const itemharness::StepRecord& s) { return s.timedOut; });
        ASSERT_NE(ranOut, p.run.steps.end());
        EXPECT_EQ(ranOut->walkAwaited, "the tester to report ready (RDY)");
        // The item's closing step, then the end item: the item between is
        // passed by.
        ASSERT_NE(ranOut + 1, p.run.steps.end());
        if (c.closing.empty()) {
            EXPECT_EQ(ranOut[1].item, kEndItem);
        } else {
            EXPECT_EQ(ranOut[1].item, 0);
            EXPECT_EQ(ranOut[1].commands, c.closing);
        }
        EXPECT_EQ(p.run.itemsEntered, (std::vector<int>{0, kEndItem}));
    }
}

// Without "Jump To Wrapup" the run pauses and counts nothing; Pause polls
// afresh, for the port's time-out again, and goes on once the measurement
// is ready, with the item after it.
TEST(StatusPoll, WithoutJumpToWrapupTheRunPausesAndPauseGoesOn) {
    Poller poller("BitErrorCheck", false);
    const PollResult p = poller.Run();
    EXPECT_EQ(p.run.end, RunEnd::Paused);
    EXPECT_EQ(p.run.timeouts, 1);
    EXPECT_EQ(p.run.failed, 0);
    ASSERT_FALSE(p.run.steps.empty());
    const itemharness::StepRecord poll = p.run.steps.back();
    EXPECT_TRUE(poll.timedOut);

    const RunResult again = poller.harness.Resume(poller.options);
    EXPECT_EQ(again.end, RunEnd::Paused);
    ASSERT_FALSE(again.steps.empty());
    EXPECT_EQ(again.steps.front().step, poll.step);
    EXPECT_EQ(again.steps.back().step, poll.step);
    EXPECT_GT(again.elapsedMs, kTimeoutMs);
    EXPECT_EQ(again.failed, 0);

    poller.harness.Tester()->SetValue("MEASUREMENT_STATE", "RDY");
    const RunResult ready = poller.harness.Resume(poller.options);
    EXPECT_EQ(ready.end, RunEnd::Completed);
    ASSERT_FALSE(ready.steps.empty());
    EXPECT_EQ(ready.steps.front().step, poll.step);
    EXPECT_EQ(ready.timeouts, 0);
    EXPECT_EQ(ready.steps[1].commands, std::vector<std::string>{"1;FETC:RXQ:BER?"});
    EXPECT_EQ(ready.itemsEntered, (std::vector<int>{kBetween, kEndItem}));
}

// A blocking run cut short by a measurement that never got ready switches
// its generator off, but judges no allowance: its report shows the run as
// far as it got, and the walk's failed result is the item's only one. The
// generator's answer to the run's query at its end confirms the switch.
TEST(StatusPoll, ABlockingRunCutShortJudgesNoAllowance) {
    Poller poller("JammerResilience", true);
    const PollResult p = poller.Run();
    EXPECT_EQ(p.run.failed, 1);
    EXPECT_EQ(p.run.passed, 0);
    EXPECT_EQ(p.run.aux1Commands.back(), "OUTP:STAT OFF");
    EXPECT_EQ(p.run.endQueries, (std::vector<std::pair<Channel, std::string>>{{Channel::Aux1, "*OPC?"}}));
    EXPECT_TRUE(p.run.settingsLeft.empty());
    EXPECT_EQ(poller.harness.ParamAs<JammerResilienceParam>(0).bFinishedAll, 0);
}
