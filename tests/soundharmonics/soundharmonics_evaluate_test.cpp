// The audio THD item's results: the levels of both methods, the THD of the
// selected and measured harmonics with its inclusive limit, the refusals of
// short answers, a fundamental that was not measured, and demo values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/itemharness/ItemTesting.h"
#include "tests/soundharmonics/SoundHarmonicsTesting.h"

namespace soundharmonicstest {
namespace {

using itemharness::Block;
using itemharness::RunResult;

// The message is compared character by character, so the wording and the blank before the
// exclamation mark have to match the item's text.
constexpr char kTooFew[] = "The number of return values was unexpected low !";

// The measurement is held by value, so it stays usable whatever is run on the harness later.
struct Outcome {
    RunResult run;
    SoundHarmonicsMeas meas;
};

struct SoundHarmonicsResults : SoundHarmonicsTest {
    Outcome RunWith(const Block& param, const std::string& multitone, const std::vector<std::string>& analyser = {}) {
        // Each call adds another entry to the fixture's harness, so the tests that loop over cases
        // build a harness per case instead. The measurement is read after Run, which fills it.
        harness.UseTester(ScriptedTester(multitone, analyser));
        const int entry = harness.Add(item, param);
        Outcome r{harness.Run(WithAudio()), {}};
        r.meas = Meas(entry);
        return r;
    }
};

TEST_F(SoundHarmonicsResults, LevelsRelativeToTheGeneratorGiveTheThdOfTheSelectedHarmonics) {
    struct Case {
        const char* name;
        double voltage;
        uint32_t harmonics;
        std::vector<std::string> levels;
        double d1, d2, thd;
    };
    // The expected volts are voltage * 10^(dB / 20): -40 dB at 0.5 V is 0.005 V. The THD is 100 *
    // sqrt(sum of squares) / d1. In the first case the third tone answers -20 dB for the
    // unselected d3; were it counted, the THD would be about 10.05 instead of 1.
    const Case cases[] = {
        {"d2 alone", 1.0, 0x01, {"0.0", "-40.0", "-20.0"}, 1.0, 0.01, 1.0},
        {"at 0.5 V", 0.5, 0x01, {"0.0", "-40.0"}, 0.5, 0.005, 1.0},
        {"d2 and d3", 1.0, 0x03, {"0.0", "-40.0", "-40.0"}, 1.0, 0.01, 100.0 * std::sqrt(2.0) * 0.01},
        // A harmonic answered "NAN" reads as 0.0.
        {"NAN harmonic", 1.0, 0x01, {"0.0", "NAN"}, 1.0, 0.0, 0.0},
        {"blanks around the numbers", 1.0, 0x01, {" 0.0 ", " -40.0"}, 1.0, 0.01, 1.0},
        {"none selected", 1.0, 0x00, {"-6.0", "-20.0"}, std::pow(10.0, -0.3), 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemharness::Harness h;
        h.UseTester(ScriptedTester(Multitone(c.levels)));
        Block param = At(1000.0, c.harmonics);
        P(param).dVoltage = c.voltage;
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(WithAudio());
        const SoundHarmonicsMeas& m = h.MeasAs<SoundHarmonicsMeas>(entry);
        // The levels come out of a power of ten, so they are compared with a tolerance; the THD
        // gets a wider one because it is a percentage built from several of them.
        EXPECT_NEAR(m.adLevel[0], c.d1, 1e-12);
        EXPECT_NEAR(m.adLevel[1], c.d2, 1e-12);
        EXPECT_NEAR(m.dThd, c.thd, 1e-9);
        EXPECT_EQ(m.bExecuted, 1);
        // Unselected harmonics keep no level.
        if (!(c.harmonics & 0x02)) { EXPECT_EQ(m.adLevel[2], 0.0); }
        // 0.1 is the limit of the default block. The two cases with a THD of 0 pass and the
        // others, at 1 percent or more, fail.
        EXPECT_EQ(m.bPassed, c.thd <= 0.1 ? 1 : 0);
        // The single entry yields one result, whichever way the verdict goes.
        EXPECT_EQ(run.passed + run.failed, 1);
        EXPECT_EQ(run.invalid, 0);
    }
}

TEST_F(SoundHarmonicsResults, AThdEqualToItsLimitPasses) {
    // These levels give a THD of about 0.708, which is no round number. The first run only finds
    // the exact double the item computes; its own verdict does not matter.
    const std::string reply = Multitone({"0.0", "-43.7", "-51.3"});
    const double thd = RunWith(At(1000.0, 0x03), reply).meas.dThd;
    // With a THD of 0, nextafter would return 0 again and both limits below would be the same.
    ASSERT_GT(thd, 0.0);
    // The second limit is the largest double below the THD, the closest one that must fail.
    // Together the two tell <= from <, which a limit with a visible margin could not.
    for (const double limit : {thd, std::nextafter(thd, 0.0)}) {
        itemharness::Harness h;
        h.UseTester(ScriptedTester(reply));
        Block param = At(1000.0, 0x03);
        P(param).dThdLimit = limit;
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(WithAudio());
        // Comparing doubles with == is intended: the first limit is a copy of thd, and the same
        // reply has to lead to the same bits in each run.
        const bool passes = limit == thd;
        EXPECT_EQ(h.MeasAs<SoundHarmonicsMeas>(entry).bPassed, passes ? 1 : 0);
        EXPECT_EQ(run.passed, passes ? 1 : 0);
        EXPECT_EQ(run.failed, passes ? 0 : 1);
    }
}

TEST_F(SoundHarmonicsResults, TheAnalyserLevelsReplaceThePlaceholders) {
    // At 2000 Hz d8 and d9 come from the analyser, in volts; the multitone
    // answers 0 dB on their placeholder tones, which must not count.
    const Outcome r = RunWith(At(2000.0, 0xC0), Multitone({"0.0", "NAN", "NAN", "NAN", "NAN", "NAN", "NAN", "0.0", "0.0"}),
                          {"1,2,3,4,5,0.001,7", "1,2,3,4,5,0.002,7"});
    // adLevel[k - 1] holds dk, so d8 (16000 Hz) is at index 7. The level is the sixth of the seven
    // parts of the answer and already in volts, with no conversion from dB, so it can be compared
    // exactly.
    EXPECT_EQ(r.meas.adLevel[7], 0.001);
    EXPECT_EQ(r.meas.adLevel[8], 0.002);
    // This is about 0.224 percent, above the default limit of 0.1. Had the two placeholder answers
    // of 0 dB counted as 1 V each, it would be about 141 percent.
    EXPECT_NEAR(r.meas.dThd, 100.0 * std::sqrt(0.001 * 0.001 + 0.002 * 0.002), 1e-12);
    EXPECT_EQ(r.meas.bPassed, 0);
    EXPECT_EQ(r.run.failed, 1);
}

// The analyser's "NAN" level counts as 0 V.
TEST_F(SoundHarmonicsResults, AnAnalyserLevelWithoutANumberCountsAsZeroVolts) {
    for (const char* level : {"NAN"}) {
        SCOPED_TRACE(level);
        itemharness::Harness h;
        h.UseTester(ScriptedTester(Multitone({"0.0", "NAN", "NAN", "NAN", "NAN", "NAN", "NAN", "0.0", "0.0"}),
                                   {std::string("1,2,3,4,5,") + level + ",7"}));
        // 0x40 selects d8 alone, so one scripted analyser answer is enough. With that harmonic at
        // 0 V the THD is 0 and passes.
        const int entry = h.Add(item, At(2000.0, 0x40));
        const RunResult run = h.Run(WithAudio());
        const SoundHarmonicsMeas& m = h.MeasAs<SoundHarmonicsMeas>(entry);
        EXPECT_EQ(m.adLevel[7], 0.0);
        EXPECT_EQ(m.dThd, 0.0);
        EXPECT_EQ(run.passed, 1);
    }
}

TEST_F(SoundHarmonicsResults, AHarmonicNeitherMethodMeasuresStaysOutOfTheThd) {
    // At 2500 Hz d8 lies at exactly 20000 Hz: its tone is a placeholder
    // answering 0 dB, and the analyser does not reach it.
    const Outcome r = RunWith(At(2500.0, 0x41), Multitone({"0.0", "-40.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}));
    EXPECT_EQ(r.meas.adLevel[7], 0.0);
    // Only d2 at -40 dB is left, which makes 1 percent. The 0 dB answered for d8 would have lifted
    // the THD to just above 100.
    EXPECT_NEAR(r.meas.dThd, 1.0, 1e-9);
    // d8 is the only selected harmonic above the multitone's range, so no analyser reading may
    // appear anywhere in the run.
    for (const std::string& c : r.run.commands) EXPECT_EQ(c.find("READ:AFAN?"), std::string::npos) << c;
}

TEST_F(SoundHarmonicsResults, FromEightKilohertzTheFundamentalIsNotMeasuredAndTheThdIsAHundredPercent) {
    const Outcome r = RunWith(At(9000.0), "", {"1,2,3,4,5,0.0001,7"});
    // At 9000 Hz the multitone step is left out, so d1 keeps its 0.0 while the scripted analyser
    // answer supplies d2.
    EXPECT_EQ(r.meas.adLevel[0], 0.0);
    EXPECT_EQ(r.meas.adLevel[1], 0.0001);
    // No ratio can be formed with d1 at 0, and the THD is set to 100. This still counts as an
    // executed, failed result, unlike the fundamental answered as "NAN" in the next test, which is
    // invalid.
    EXPECT_EQ(r.meas.dThd, 100.0);
    EXPECT_EQ(r.meas.bPassed, 0);
    EXPECT_EQ(r.meas.bExecuted, 1);
    EXPECT_EQ(r.run.failed, 1);
}

TEST_F(SoundHarmonicsResults, AFundamentalNotMeasuredLeavesTheThdInvalid) {
    for (const char* fundamental : {"NAN", " NAN "}) {
        SCOPED_TRACE(fundamental);
        itemharness::Harness h;
        h.UseTester(ScriptedTester(Multitone({fundamental, "-40.0"})));
        const int entry = h.Add(item, At(1000.0));
        const RunResult run = h.Run(WithAudio());
        const SoundHarmonicsMeas& m = h.MeasAs<SoundHarmonicsMeas>(entry);
        // bExecuted has a third value here: 0xFF marks a result that ran but is invalid, beside 0
        // for not judged and 1 for judged.
        EXPECT_EQ(m.bExecuted, 0xFF);
        EXPECT_EQ(m.bPassed, 0);
        // The 0.0 is no measured THD. It lies below the limit, yet bPassed stays 0 and neither a
        // pass nor a failure is counted.
        EXPECT_EQ(m.dThd, 0.0);
        EXPECT_EQ(run.invalid, 1);
        EXPECT_EQ(run.passed + run.failed, 0);
        EXPECT_TRUE(h.Host().Boxes().empty());
    }
}

TEST_F(SoundHarmonicsResults, AnswersItCannotUseRefuseAndEndTheItem) {
    struct Case {
        const char* name;
        double f;
        std::string multitone;
        std::vector<std::string> analyser;
        std::string message;
    };
    // The message quotes the command whose reply was refused. The helper also takes the word, its
    // index counted from 0 and the number of values: "ERR" is part 5 of 7.
    const std::string multitone = "2;READ:ARR:MULT:AF2C?";
    const Case cases[] = {
        {"19 multitone levels", 1000.0, Multitone({"0.0"}, 19), {}, kTooFew},
        {"6 analyser parts", 2000.0, Multitone({"0.0"}), {"1,2,3,4,5,0.001"}, kTooFew},
        // A level that is neither a number nor "NAN" is a reply the item
        // cannot use either; the message names it.
        {"a fundamental that is no number", 1000.0, Multitone({"1.2.3", "-40.0"}), {},
         itemharness::WordAnsweredMessage("1.2.3", 0, 20, multitone)},
        {"a harmonic that is no number", 1000.0, Multitone({"0.0", "abc"}), {},
         itemharness::WordAnsweredMessage("abc", 1, 20, multitone)},
        {"an analyser level in error", 2000.0, Multitone({"0.0"}), {"1,2,3,4,5,ERR,7"},
         itemharness::WordAnsweredMessage("ERR", 5, 7, "2;READ:AFAN?")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemharness::Harness h;
        h.UseTester(ScriptedTester(c.multitone, c.analyser));
        const int entry = h.Add(item, At(c.f));
        const RunResult run = h.Run(WithAudio());
        // The size is asserted because the next line reads the first box. Exactly one also means
        // that the item does not report the same refusal twice.
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, c.message);
        EXPECT_EQ(h.MeasAs<SoundHarmonicsMeas>(entry).bExecuted, 0);
        // Nothing judged; the refusal counts one failed result.
        EXPECT_EQ(run.passed + run.invalid, 0);
        EXPECT_EQ(run.failed, 1);
        // No THD; a generator switched on for the analyser is switched off
        // by the closing step.
        const auto thd = std::find_if(run.steps.begin(), run.steps.end(), [](const auto& s) { return s.step == 14; });
        EXPECT_EQ(thd, run.steps.end());
        // A refused multitone reply ends the item before the generator is switched on, so nothing
        // has to be undone. The analyser is read after that, hence its refusals must still pass
        // through step 15.
        if (c.analyser.empty()) {
            EXPECT_LT(run.steps.back().step, 14);
        } else {
            EXPECT_EQ(run.steps.back().step, 15);
            EXPECT_EQ(run.steps.back().commands, std::vector<std::string>{"2;ABOR:AFG;*OPC?"});
        }
    }
}

TEST_F(SoundHarmonicsTest, DemoValuesLieBetweenZeroAndTheLimitAndPass) {
    Block param = Defaults();
    // The limit is moved away from the default 0.1, so that the upper bound checked below is the
    // block's own limit and not a fixed one.
    P(param).dThdLimit = 2.5;
    const int entry = harness.Add(item, param);
    itemharness::RunOptions options = WithAudio();
    options.demo = true;
    const RunResult run = harness.Run(options);
    const SoundHarmonicsMeas& m = Meas(entry);
    EXPECT_GE(m.dThd, 0.0);
    EXPECT_LE(m.dThd, 2.5);
    EXPECT_EQ(m.bPassed, 1);
    EXPECT_EQ(m.bExecuted, 1);
    // Demo mode fills in the THD and the verdict alone; the levels of the single harmonics stay 0.
    for (double d : m.adLevel) EXPECT_EQ(d, 0.0);
    EXPECT_EQ(run.passed, 1);
    // Steps 0 to 14 ran. The closing step 15 is absent, as no generator was switched on.
    EXPECT_EQ(run.steps.size(), 15u);
}

}  // namespace
}  // namespace soundharmonicstest
