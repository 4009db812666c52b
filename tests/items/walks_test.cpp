// The walks of the items: a step, or a round of steps, repeated until a
// reply says the walk is done. A DUT that never reports its power limit, an
// inquiry that never starts or never ends, a controller that never sends the
// event awaited: the tester answers every query, so no reply time-out fires.
// Each walk ends once the tester port's time-out has passed since its first
// round (virtual time), as a reply time-out: one failed result and on to
// Test End with "Jump To Wrapup", after the item's closing step where it
// has one that puts the tester back, passing by the item between them; a
// pause without.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "items/br/LevelStepping/LevelSteppingBlocks.h"
#include "items/edr/HighrateLevelRatio/HighrateLevelRatioBlocks.h"
#include "items/link/LinkEstablish/LinkEstablishBlocks.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/items/ItemProfiles.h"

using itemharness::Block;
using itemharness::Channel;
using itemharness::LoadedItem;
using itemharness::RunEnd;
using itemharness::RunOptions;

namespace {

constexpr DWORD kWalkTimeoutMs = 3000;
// The sequence: the item that walks, the call release, Test End.
constexpr int kRelease = 1;
constexpr int kTestEnd = 2;

// The items entered: the end item last, the one between never.
void ExpectOnToTheEndItem(const itemharness::RunResult& run) {
    ASSERT_FALSE(run.itemsEntered.empty());
    EXPECT_EQ(run.itemsEntered.back(), kTestEnd);
    EXPECT_EQ(std::count(run.itemsEntered.begin(), run.itemsEntered.end(), kRelease), 0);
}

struct Walk {
    const char* what;
    const char* plugin;
    std::function<void(Block&)> edit;
    std::string rules;          // the tester's answers, ahead of the Mestor's own
    std::string values;         // the simulated DUT's, after them
    const char* first;          // the command of the walk's first round
    const char* query;          // the query each round is judged by
    DWORD roundMs;              // what one round takes at most
};

template <class P>
std::function<void(Block&)> EditAs(std::function<void(P&)> edit) {
    return [edit](Block& b) { edit(*reinterpret_cast<P*>(b.data())); };
}

std::function<void(Block&)> Stepping(int32_t action, int32_t epcMode) {
    return EditAs<LevelSteppingParam>([=](LevelSteppingParam& p) {
        p.nStepSelection = action;
        p.nEpcMode = epcMode;
    });
}

std::function<void(Block&)> MinimumPower() {
    return EditAs<HighrateLevelRatioParam>([](HighrateLevelRatioParam& p) { p.bMinimumPower = 1; });
}

// The enhanced state reply for ever short of the limit, the legacy rings of
// the simulated DUT without it.
constexpr char kEnhancedStuck[] = "value EPC1 RMAX,RMAX,C1ST\nvalue EPC2 RMIN,C1ST,RMIN\nvalue EPC3 RMAX,C1ST,RMIN\n";
constexpr char kNeverAtMaximum[] = "value UP3 NNM\n";
constexpr char kNeverAtMinimum[] = "value DOWN3 NNM\n";
// State words the item lists nowhere are answers too, short of the limit.
constexpr char kNeverAtMaximumUnknown[] = "value UP3 NONE\n";
constexpr char kEnhancedErrorPart[] = "value EPC1 RMIN,ERR,RMIN\nvalue EPC2 RMIN,ERR,RMIN\nvalue EPC3 RMIN,ERR,RMIN\n";
// A reply short of its three parts is "not yet" as well.
constexpr char kEnhancedShort[] = "value EPC1 RMAX,RMAX\nvalue EPC2 WOBBLE\nvalue EPC3 RMAX,RMAX\n";
constexpr char kInquiry[] = "when (?:\\d+;)?SIGN:XST\\?;:FETC:SIGN:PTAR\\?\n  reply ";

const Walk kWalks[] = {
    {"power step to the maximum, enhanced", "LevelStepping", Stepping(STEP_TO_MAXIMUM, EPC_AUTO), "",
     kEnhancedStuck, "1;ENH:PCON:STAT?", "1;ENH:PCON:STAT?", 150},
    {"power step to the maximum, legacy", "LevelStepping", Stepping(STEP_TO_MAXIMUM, EPC_OFF), "", kNeverAtMaximum,
     "1;PROC:PCON:STEP UP", "1;PCON:STAT?", 450},
    {"power step to the minimum, enhanced", "LevelStepping", Stepping(STEP_TO_MINIMUM, EPC_AUTO), "",
     kEnhancedStuck, "1;PROC:PCON:STEP DOWN", "1;ENH:PCON:STAT?", 450},
    {"power step to the minimum, legacy", "LevelStepping", Stepping(STEP_TO_MINIMUM, EPC_OFF), "", kNeverAtMinimum,
     "1;PROC:PCON:STEP DOWN", "1;PCON:STAT?", 450},
    {"power step to the maximum, legacy, a word of no kind", "LevelStepping", Stepping(STEP_TO_MAXIMUM, EPC_OFF), "",
     kNeverAtMaximumUnknown, "1;PROC:PCON:STEP UP", "1;PCON:STAT?", 450},
    {"power step to the minimum, enhanced, an error in a part", "LevelStepping", Stepping(STEP_TO_MINIMUM, EPC_AUTO),
     "", kEnhancedErrorPart, "1;PROC:PCON:STEP DOWN", "1;ENH:PCON:STAT?", 450},
    {"relative power, down to the minimum", "HighrateLevelRatio", MinimumPower(), "", kNeverAtMinimum,
     "1;PROC:PCON:STEP DOWN", "1;PCON:STAT?", 400},
    {"relative power, back up to the maximum", "HighrateLevelRatio", MinimumPower(), "",
     std::string(kNeverAtMaximum) + "value DOWN1 RMIN\n", "1;PROC:PCON:STEP UP", "1;PCON:STAT?", 400},
    {"call setup, an inquiry that never starts", "LinkEstablish", nullptr, std::string(kInquiry) + "SBY,0\n", "",
     "1;PROC:SIGN:ACT INQ", "1;SIGN:XST?;:FETC:SIGN:PTAR?", 250},
    {"call setup, an inquiry that never ends", "LinkEstablish", nullptr, std::string(kInquiry) + "INQ,1\n", "",
     "1;PROC:SIGN:ACT INQ", "1;SIGN:XST?;:FETC:SIGN:PTAR?", 250},
    {"power step to the maximum, enhanced, short replies", "LevelStepping", Stepping(STEP_TO_MAXIMUM, EPC_AUTO), "",
     kEnhancedShort, "1;ENH:PCON:STAT?", "1;ENH:PCON:STAT?", 150},
    {"power step to the minimum, enhanced, short replies", "LevelStepping", Stepping(STEP_TO_MINIMUM, EPC_AUTO), "",
     kEnhancedShort, "1;PROC:PCON:STEP DOWN", "1;ENH:PCON:STAT?", 450},
};

struct WalkResult {
    itemharness::RunResult run;
    int rounds = 0;
    DWORD walkMs = 0;   // from the walk's first command to its last query
};

WalkResult WalkForEver(const Walk& w, bool jumpToWrapup) {
    itemharness::Harness harness;
    std::string error;
    auto profile = sim::Profile::Parse(w.rules + "include mestor.profile\nvalue SIGN_STATE CONN\n" + w.values, "walk",
                                       itemharness::SourcePath("sim/profiles"), &error);
    if (!profile) throw std::runtime_error(error);
    harness.UseTester(std::move(*profile));
    WalkResult result;
    DWORD first = 0, last = 0;
    bool started = false;
    harness.OnTesterCommand([&](const std::string& command) {
        if (!started && command == w.first) {
            started = true;
            first = harness.Clock().Now();
        }
        if (started && command == w.query) {
            ++result.rounds;
            last = harness.Clock().Now();
        }
    });
    Block param = LoadedItem::Get(w.plugin).Defaults();
    if (w.edit) w.edit(param);
    harness.Add(LoadedItem::Get(w.plugin), param);
    harness.Add(LoadedItem::Get("LinkTeardown"));
    harness.Add(LoadedItem::Get("Wrapup"));
    RunOptions options;
    options.instrumentState = std::string(w.plugin) == "LinkEstablish" ? 0 : 1;
    options.signallingState = 1;
    options.instrumentOptions = "J83";
    options.replyTimeoutMs = kWalkTimeoutMs;
    options.jumpToWrapup = jumpToWrapup;
    options.maxSteps = 5000;
    result.run = harness.Run(options);
    result.walkMs = last - first;
    return result;
}

}  // namespace

TEST(Walks, AWalkThatNeverEndsEndsAfterTheTimeoutWithOneFailedResult) {
    for (const Walk& w : kWalks) {
        SCOPED_TRACE(w.what);
        const WalkResult r = WalkForEver(w, true);
        EXPECT_GT(r.rounds, 3);
        // The last round's query goes out once the time-out has passed since
        // the walk's first reply, at most a round later.
        EXPECT_GT(r.walkMs, kWalkTimeoutMs);
        EXPECT_LE(r.walkMs, kWalkTimeoutMs + 2 * w.roundMs);
        EXPECT_EQ(r.run.timeouts, 1);
        ASSERT_FALSE(r.run.steps.empty());
        EXPECT_EQ(r.run.failed, 1);
        EXPECT_EQ(r.run.end, RunEnd::Completed);
        // The end item ran after the walk was given up.
        ExpectOnToTheEndItem(r.run);
        // The relative power item puts the tester back first (its level
        // mode and the enhanced power control, on at the start); the power
        // step's change of the DUT's power is what it is for, and the call
        // setup has nothing to put back.
        const auto ranOut = std::find_if(r.run.steps.begin(), r.run.steps.end(),
                                         [](const itemharness::StepRecord& s) { return s.timedOut; });
        ASSERT_NE(ranOut, r.run.steps.end());
        ASSERT_NE(ranOut + 1, r.run.steps.end());
        if (std::string(w.plugin) == "HighrateLevelRatio") {
            EXPECT_EQ(ranOut[1].item, 0);
            EXPECT_EQ(ranOut[1].step, 51);
            EXPECT_EQ(ranOut[1].commands, (std::vector<std::string>{"1;LEV:MODE MAN", "1;PROC:SSIG:PCTR:ENH AUT"}));
        } else {
            EXPECT_EQ(ranOut[1].item, kTestEnd);
        }
    }
}

TEST(Walks, WithoutJumpToWrapupTheRunPausesAtTheWalkAndCountsNothing) {
    for (const Walk* w : {&kWalks[1], &kWalks[4], &kWalks[6]}) {
        SCOPED_TRACE(w->what);
        const WalkResult r = WalkForEver(*w, false);
        EXPECT_EQ(r.run.end, RunEnd::Paused);
        EXPECT_EQ(r.run.timeouts, 1);
        EXPECT_EQ(r.run.failed, 0);
        EXPECT_TRUE(r.run.steps.back().timedOut);
        EXPECT_EQ(r.run.steps.back().item, 0);
    }
}

// The controller's address read over HCI: every answer is an event the step
// does not wait for, so the step is repeated, 100 ms apart, until the time-out.
TEST(Walks, AnHciStepThatNeverGetsItsEventEndsAfterTheTimeout) {
    itemharness::Harness harness;
    harness.UseTester(Profile("in_call.profile"));
    harness.UseAuxTester(Channel::AuxSerial, Profile("hci_other_events.profile"));
    Block param = LoadedItem::Get("LinkEstablish").Defaults();
    auto& p = *reinterpret_cast<LinkEstablishParam*>(param.data());
    p.nAddressSource = ADDRESS_HCI;
    p.bHciActive = 1;
    p.bHciReset = p.bHciScanEnable = p.bHciEnableTestmode = p.bHciAcceptConnection = 0;
    harness.Add(LoadedItem::Get("LinkEstablish"), param);
    harness.Add(LoadedItem::Get("LinkTeardown"));
    harness.Add(LoadedItem::Get("Wrapup"));
    RunOptions options;
    options.signallingState = 1;
    options.replyTimeoutMs = kWalkTimeoutMs;
    const itemharness::RunResult run = harness.Run(options);
    EXPECT_EQ(run.timeouts, 1);
    EXPECT_EQ(run.failed, 1);
    ExpectOnToTheEndItem(run);
    // 100 ms and the exchange a round: about thirty rounds, no more.
    const auto rounds = std::count(run.auxSerialCommands.begin(), run.auxSerialCommands.end(), "01091000");
    EXPECT_GT(rounds, 20);
    EXPECT_LE(rounds, static_cast<long>(kWalkTimeoutMs / 100 + 2));
    EXPECT_TRUE(std::none_of(run.commands.begin(), run.commands.end(),
                             [](const std::string& c) { return c.find("PAG:TARG") != std::string::npos; }));
}
