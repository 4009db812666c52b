// The status poll loops of the items that wait for the tester's
// measurement: a tester that answers "BSY" for ever ends the loop once the
// tester port's time-out has passed since the first poll (virtual time),
// as a reply time-out: one failed result and on to Test End with "Jump To
// Wrapup", a pause without.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/itemharness/ItemHarness.h"

using itemharness::Channel;
using itemharness::LoadedItem;
using itemharness::RunEnd;
using itemharness::RunOptions;

namespace {

constexpr DWORD kTimeoutMs = 2000;

// The Mestor holding a call, its measurements never done.
sim::Profile BusyTester() {
    const std::string text =
        "when (?:\\d+;)?FETC:[A-Z:]+:STAT\\?\n  reply BSY\n"
        "include mestor.profile\n"
        "value SIGN_STATE CONN\n";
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

PollResult PollForEver(const char* plugin, bool jumpToWrapup) {
    itemharness::Harness harness;
    harness.UseTester(BusyTester());
    harness.UseAuxTester(Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
    PollResult result;
    uint64_t first = 0, last = 0;
    harness.OnTesterCommand([&](const std::string& command) {
        if (command.find(":STAT?") == std::string::npos || command.find("FETC:") == std::string::npos) return;
        last = harness.Clock().Elapsed();
        if (result.polls++ == 0) first = last;
    });
    harness.Add(LoadedItem::Get(plugin));
    harness.Add(LoadedItem::Get("Wrapup"));
    RunOptions options;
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
    result.run = harness.Run(options);
    result.pollingMs = static_cast<DWORD>(last - first);
    return result;
}

}  // namespace

TEST(StatusPoll, ABusyTesterEndsEveryPollLoopAfterTheTimeout) {
    for (const char* plugin : {"BitErrorCheck", "BitErrorHunt", "JammerResilience", "BandEdges", "NeighbourLeak",
                               "MixproductResilience", "HighrateThreshold", "HighrateInterferer", "LowChannelLeakage"}) {
        SCOPED_TRACE(plugin);
        const PollResult p = PollForEver(plugin, true);
        EXPECT_GT(p.polls, 2);
        // The last poll goes out once the time-out has passed, at most one
        // poll's pause later.
        EXPECT_GT(p.pollingMs, kTimeoutMs);
        EXPECT_LE(p.pollingMs, kTimeoutMs + 250);
        EXPECT_EQ(p.run.timeouts, 1);
        EXPECT_EQ(p.run.failed, 1);
        EXPECT_EQ(p.run.end, RunEnd::Completed);
        ASSERT_FALSE(p.run.steps.empty());
        // What its failed line names as awaited.
        const auto ranOut = std::find_if(p.run.steps.begin(), p.run.steps.end(),
                                         [](const itemharness::StepRecord& s) { return s.timedOut; });
        ASSERT_NE(ranOut, p.run.steps.end());
        EXPECT_EQ(ranOut->walkAwaited, "the tester to report ready (RDY)");
        // The end item ran after the loop was given up.
        EXPECT_EQ(p.run.itemsEntered.back(), 1);
    }
}

TEST(StatusPoll, WithoutJumpToWrapupTheRunPausesAndCountsNothing) {
    const PollResult p = PollForEver("BitErrorCheck", false);
    EXPECT_EQ(p.run.end, RunEnd::Paused);
    EXPECT_EQ(p.run.timeouts, 1);
    EXPECT_EQ(p.run.failed, 0);
    EXPECT_TRUE(p.run.steps.back().timedOut);
}
