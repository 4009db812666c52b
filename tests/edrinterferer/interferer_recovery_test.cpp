// The EDR C/I item when a reading is "NAN": the interferer channel counts
// as spurious, the link is looked at after the supervision timeout and a
// second, and a lost test mode is re-activated and awaited for at most ten
// seconds; the sweep goes on with the next interferer channel, or the item
// ends with its message. A reading that is neither a number nor "NAN" ends
// the item as a refusal.
#include <gtest/gtest.h>

#include <algorithm>

#include "items/edr/HighrateInterferer/HighrateInterfererResources.h"
#include "items/edr/HighrateInterferer/HighrateInterfererSteps.h"
#include "tests/edrinterferer/InterfererTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace interferertest {
namespace {

using namespace highrateinterferer;
using itemharness::Block;
using itemharness::RunEnd;
using itemharness::RunResult;

// The tester commands with the virtual time they were sent at.
struct Timeline {
    std::vector<std::pair<std::string, uint64_t>> sent;
    std::vector<uint64_t> TimesOf(const std::string& command) const {
        std::vector<uint64_t> times;
        for (const auto& [c, t] : sent)
            if (c == command) times.push_back(t);
        return times;
    }
};

// The steps from the first `from` on, `count` of them.
std::vector<int> StepsFrom(const RunResult& run, int from, size_t count) {
    const std::vector<int> steps = Steps(run);
    auto at = std::find(steps.begin(), steps.end(), from);
    if (at == steps.end()) return {};
    return {at, at + static_cast<long>(std::min<size_t>(count, static_cast<size_t>(steps.end() - at)))};
}

// Interferer 40 of the second channel (wanted 39) reads `reading` once.
Dut OnceAt40(std::string reading) {
    auto done = std::make_shared<bool>(false);
    return [reading, done](int wanted, int interferer, double) {
        if (wanted == 39 && interferer == 40 && !*done) {
            *done = true;
            return reading;
        }
        return std::string("0.01");
    };
}

TEST_F(InterfererTest, ANanWithTheLinkUpCountsAsSpuriousAndTheSweepGoesOn) {
    {
        const char* reading = "NAN";
        InterfererBench t;
        Timeline timeline;
        t.UseInstruments(OnceAt40(reading),
                         [&](const std::string& c) { timeline.sent.emplace_back(c, t.harness.Clock().Elapsed()); });
        const int entry = t.Add(t.Defaults());
        // Up to the end of the second channel's sweep.
        itemharness::RunOptions options = InCall();
        options.maxSteps = 7 + 79 * 6 + 1 + 79 * 6 + 2;
        const RunResult run = t.harness.Run(options);

        EXPECT_EQ(StepsFrom(run, 100, 3), (std::vector<int>{100, 19, 14}));
        EXPECT_EQ(Steps(run).back(), 20);
        const HighrateInterfererParam& p = t.Param(entry);
        const HighrateInterfererMeas& m = t.Meas(entry);
        EXPECT_EQ(p.adwSpuriousCounter[1], 1u);
        EXPECT_EQ(m.adwSpurious[1][0], 40u);
        EXPECT_EQ(m.aSweep[1].abExecuted[40], 0xFF);
        EXPECT_EQ(m.aSweep[1].abExecuted[41], 1);
        EXPECT_EQ(p.nFlagChannel, 2);
        // The link check waits the supervision timeout (3200 slots) and a second.
        const std::vector<uint64_t> fetches = timeline.TimesOf("1;FETC:RXQ:BER?");
        const std::vector<uint64_t> checks = timeline.TimesOf("1;SIGN:STAT?");
        ASSERT_EQ(checks.size(), 2u);
        ASSERT_GT(fetches.size(), 79u + 40u);
        EXPECT_GE(checks[1] - fetches[79 + 40], 3000u);
        EXPECT_LT(checks[1] - fetches[79 + 40], 3100u);
        EXPECT_EQ(timeline.TimesOf("1;PROC:SIGN:ACT TEST").size(), 0u);
        // 40 lies next to the wanted channel: no second shot, and its
        // "Spurious distance < 2 MHz" line counts as failed.
        EXPECT_EQ(t.Meas(entry).abWrongSpurious[1], 1);
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed + run.invalid, 0);
        EXPECT_TRUE(t.Boxes().empty());
    }
}

// A reading the item cannot use, or an empty one, is no "NAN": the item
// refuses there, naming what the tester answered, one failed result, and the
// interferer is not recorded; its closing step switches the generator off
// and aborts the measurement.
TEST_F(InterfererTest, AReadingThatIsNeitherANumberNorNanRefuses) {
    for (const char* reading : {"", "ERR", "0.1x"}) {
        SCOPED_TRACE(std::string("reading '") + reading + "'");
        InterfererBench t;
        t.UseInstruments(OnceAt40(reading));
        const int entry = t.Add(t.Defaults());
        const RunResult run = t.harness.Run(InCall());
        EXPECT_EQ(t.Boxes(), std::vector<std::string>{itemharness::WordAnsweredMessage(reading, 0, 3, "1;FETC:RXQ:BER?")});
        EXPECT_EQ(Steps(run).back(), steps::kAbortMeasurement);
        EXPECT_EQ(t.Generator().Value("OUTP"), "OFF");
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed + run.invalid, 0);
        EXPECT_EQ(t.Param(entry).adwSpuriousCounter[1], 0u);
        EXPECT_EQ(t.Meas(entry).aSweep[1].abExecuted[40], 0);
        EXPECT_EQ(t.Meas(entry).aSweep[1].abExecuted[39], 1);
    }
}

// The link goes with the "NAN"; the re-activated test mode comes back after
// three looks at it.
TEST_F(InterfererTest, ALostLinkIsReactivatedAndTheSweepResumes) {
    int looks = 0;
    Timeline timeline;
    UseInstruments(OnceAt40("NAN"), [&](const std::string& c) {
        timeline.sent.emplace_back(c, harness.Clock().Elapsed());
        if (c == "1;FETC:RXQ:BER?" && Tester().Value("BER") == "NAN") {
            Tester().SetValue("SIGN_STATE", "SBY");
            Tester().SetValue("XST", "SBY");
        }
        if (c == "1;PROC:SIGN:ACT TEST") Tester().SetValue("XST", "SBY");
        // The third look sees the test mode back.
        if (c == "1;SIGN:XST?" && ++looks == 2) Tester().SetValue("XST", "TEST");
    });
    const int entry = Add(Defaults());
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_EQ(StepsFrom(run, 100, 7), (std::vector<int>{100, 101, 102, 102, 102, 19, 14}));
    const std::vector<uint64_t> polls = timeline.TimesOf("1;SIGN:XST?");
    ASSERT_EQ(polls.size(), 3u);
    EXPECT_GE(polls[1] - polls[0], 200u);
    EXPECT_LT(polls[1] - polls[0], 250u);
    EXPECT_EQ(Meas(entry).aSweep[1].abExecuted[40], 0xFF);
    EXPECT_EQ(Meas(entry).aSweep[1].abExecuted[78], 1);
    EXPECT_TRUE(Boxes().empty());
}

// The tester's words as the steps read them: the call check and the look at
// the link after a "NAN" take "CONN" whole, the look at the test mode after
// a lost link "CONN" or "TEST" whole (a tail is another state), the ready
// poll the first three characters "RDY", whatever follows.
TEST(InterfererRecovery, EachWordOfTheTesterIsReadAsItsStepReadsIt) {
    using namespace itemharness;
    // The default sweep; with a "NAN" at interferer 40 of the second
    // channel, after which the tester reports the link as `link` (null: as
    // its profile keeps it).
    const auto sweep = [](bool nan, const char* link) -> RunWithRules {
        return [nan, link](const std::string& rules) {
            InterfererBench t;
            t.UseInstruments(nan ? OnceAt40("NAN") : FailingAt(39, {}), [&t, link](const std::string& c) {
                if (link && c == "1;FETC:RXQ:BER?" && t.Tester().Value("BER") == "NAN") {
                    t.Tester().SetValue("SIGN_STATE", link);
                    t.Tester().SetValue("XST", "SBY");
                }
            });
            t.harness.UseTester(ProfileAround(rules, "../../tests/edrinterferer/profiles/in_call.profile", "", "edr"));
            t.Add(t.Defaults());
            return t.harness.Run(InCall());
        };
    };
    const RunWithRules run = sweep(false, nullptr);
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
    ExpectReadings("the ready poll", BeginsWithWordReplies("RDY"), AnswerGoesOn(run, "1;FETC:RXQ:BER:STAT?"));
    // The link after the "NAN": a state other than "CONN" re-activates the
    // test mode.
    ExpectReadings("the link check", WholeWordReplies("CONN"), [&](const std::string& reply) {
        const RunResult result = sweep(true, reply.c_str())("");
        return std::count(result.commands.begin(), result.commands.end(), "1;PROC:SIGN:ACT TEST") == 0;
    });
    const RunWithRules lost = sweep(true, "SBY");
    for (const char* word : {"CONN", "TEST"})
        ExpectReadings(std::string("the test mode back, ") + word, WholeWordReplies(word),
                       AnswerGoesOn(lost, "1;SIGN:XST?"));
}

// The test mode never comes back: after ten seconds the item ends with its
// message, also when the tick count wraps in between; its last step still
// switches the generator off first, so that no interferer stays on for the
// next items and DUTs.
TEST(InterfererRecovery, ATestModeThatStaysAwayEndsTheItemAfterTenSeconds) {
    for (const bool wraps : {false, true}) {
        SCOPED_TRACE(wraps ? "the tick count wraps" : "no wrap");
        InterfererBench t;
        Timeline timeline;
        t.UseInstruments(OnceAt40("NAN"), [&](const std::string& c) {
            timeline.sent.emplace_back(c, t.harness.Clock().Elapsed());
            if (c == "1;FETC:RXQ:BER?" && t.Tester().Value("BER") == "NAN") {
                t.Tester().SetValue("SIGN_STATE", "SBY");
                t.Tester().SetValue("XST", "SBY");
                // The tick count wraps about a second after the re-activation.
                if (wraps) t.harness.Clock().Advance(0xFFFFFFFFu - 5000u - t.harness.Clock().Now());
            }
            // The re-activation fails.
            if (c == "1;PROC:SIGN:ACT TEST") t.Tester().SetValue("XST", "SBY");
        });
        const int entry = t.Add(t.Defaults());
        const RunResult run = t.harness.Run(InCall());

        EXPECT_EQ(t.Boxes(), std::vector<std::string>{t.Text(IDS_CONNECTION_LOST)});
        const std::vector<int> steps = Steps(run);
        ASSERT_GE(steps.size(), 2u);
        EXPECT_EQ(steps[steps.size() - 2], 102);
        EXPECT_EQ(steps.back(), 45);
        EXPECT_EQ(run.steps.back().stepAction, STEP_GOTO_TEST_END);
        const std::vector<uint64_t> reactivated = timeline.TimesOf("1;PROC:SIGN:ACT TEST");
        const std::vector<uint64_t> polls = timeline.TimesOf("1;SIGN:XST?");
        ASSERT_EQ(reactivated.size(), 1u);
        ASSERT_GE(polls.size(), 40u);
        EXPECT_GT(polls.back() - reactivated[0], 10000u);
        EXPECT_LT(polls.back() - reactivated[0], 10400u);
        EXPECT_LE(polls[polls.size() - 2] - reactivated[0], 10000u);
        if (wraps) {
            EXPECT_LT(t.harness.Clock().Now(), 10000u);
        }
        // The refusal, and the "Spurious distance < 2 MHz" of 40 is not
        // reached: the channel's sweep never ended.
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed + run.invalid, 0);
        EXPECT_EQ(t.Generator().Value("OUTP"), "OFF");
        EXPECT_EQ(GeneratorCommands(run).back(), "OUTP:STAT OFF");
        EXPECT_EQ(t.Param(entry).adwSpuriousCounter[1], 1u);
    }
}

}  // namespace
}  // namespace interferertest
