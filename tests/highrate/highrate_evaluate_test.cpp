// The EDR test set's evaluation: the connection check, the verdicts of the
// nine quantities, "NAN" parts, included statistics, the scan without
// verdicts, the graphic arrays with their point counts, and demo values.
#include <gtest/gtest.h>

#include "tests/highrate/HighrateTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace highratetest {
namespace {

using itemharness::Block;
using itemharness::RunResult;

// Feeds replies to the test item and checks what it leaves behind: the measurement block, the
// result counters, the message boxes and the step action. Most tests build a DirectItem, change
// its parameters and call Evaluate with a step number and a reply text, so one step is judged
// alone. The others add the item to a harness with a scripted tester or in demo mode and let a
// whole run go through. Settings go in before Evaluate or Run, and in the graphic tests before
// Size too, because the results depend on them. ValueAt, PassedAt and ExecutedAt locate a result
// by group, channel and statistic, while the graphic arrays are reached by fixed byte offsets.
constexpr int kStepConnection = 1;
constexpr int kStepMeasure = 7;
constexpr int kStepPowerGraphic = 9;
constexpr int kStepModulationGraphic = 12;
const char* const kTooFew = "The number of return values was unexpected low !";

// The comparison is exact: another case, a trailing blank and an empty reply each end the test
// with one box, while "CONN" leaves the step action at 0.
TEST_F(HighrateTest, OnlyTheExactConnectionReplyLetsTheItemGoOn) {
    const struct {
        const char* reply;
        bool refused;
    } cases[] = {{"CONN", false}, {"SBY", true}, {"conn", true}, {"CONN ", true}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.reply + "]");
        DirectItem d(item);
        d.Evaluate(kStepConnection, c.reply);
        EXPECT_EQ(d.link.m_bFinished, c.refused ? 1 : 0);
        EXPECT_EQ(d.link.m_nStepAction, c.refused ? STEP_GOTO_TEST_END : 0);
        EXPECT_EQ(d.Boxes(), c.refused ? std::vector<std::string>{"Bluetooth connection lost!"}
                                       : std::vector<std::string>{});
    }

    // Through the simulated Mestor: a reply with a blank behind it.
    itemharness::Harness h;
    h.UseTester(Tester("", "value SIGN_STATE \"CONN \"\n"));
    h.Add(item);
    const RunResult run = h.Run(InCall());
    // The last step run is the connection check itself, so the measurement steps behind it were
    // not reached.
    EXPECT_EQ(run.steps.back().step, 1);
    ASSERT_EQ(h.Host().Boxes().size(), 1u);
}

// The call check takes "CONN" whole on the tester's line too: the word
// with a tail, a blank or in another case is another state, and refuses.
TEST_F(HighrateTest, TheCallCheckReadsTheStateWhole) {
    using namespace itemharness;
    const RunWithRules run = RunOf(item, [](const std::string& rules) { return Tester(rules); }, InCall());
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
}

// One measurement reply, judged with a parameter change, and what one
// quantity's flags become. Result groups: 0 Relative Power, 1 GFSK, 2 DPSK,
// 3 CFS omega i, 4 i + o, 5 omega o, 6 DEVM RMS, 7 DEVM Peak, 8 Guard Time.
struct VerdictCase {
    // The parts map replaces single parts of the default reply by their number. A null change
    // keeps the default parameters. The value is the one expected in the block, after scaling: a
    // DEVM part "0.13" is stored as 13.0. The passed field is a number, 0 or 1, because the
    // counter checks calculate with it.
    const char* what;
    std::map<int, std::string> parts;
    void (*change)(HighrateParams&);
    int group;
    int statistic;
    double value;
    uint8_t passed;
};

// Values exactly on a limit pass and those just beyond it fail. The statistic is 0 for Average, 1
// for Minimum and 2 for Maximum, so parts 9, 10 and 11 are the three of Relative Power. The DEVM
// limits depend on the packet type: a Peak of 30 % passes with 2-DH1 but fails with 3-DH1.
TEST_F(HighrateTest, EachValueIsJudgedAgainstTheLimitsOfItsQuantity) {
    const VerdictCase cases[] = {
        {"Relative Power at its lower limit", {{9, "-4.0"}}, nullptr, 0, 0, -4.0, 1},
        {"Relative Power at its upper limit", {{11, "1.0"}}, nullptr, 0, 2, 1.0, 1},
        {"Relative Power below its lower limit", {{10, "-4.01"}}, nullptr, 0, 1, -4.01, 0},
        {"GFSK Power has no limit", {{1, "30"}}, nullptr, 1, 0, 30.0, 1},
        {"DPSK Power has no limit", {{7, "-80"}}, nullptr, 2, 2, -80.0, 1},
        {"CFS omega i above its limit", {{18, "75.5"}}, nullptr, 3, 1, 75.5, 0},
        {"CFS omega i + omega o at its limit", {{21, "-75"}}, nullptr, 4, 0, -75.0, 1},
        {"CFS omega o beyond 10 kHz", {{27, "10.01"}}, nullptr, 5, 2, 10.01, 0},
        {"DEVM RMS 13 % with 3-DH5", {{29, "0.13"}}, [](HighrateParams& p) { p.nPacketType = 5; }, 6, 0, 13.0, 1},
        {"DEVM RMS 13.01 % with 3-DH5", {{29, "0.1301"}}, [](HighrateParams& p) { p.nPacketType = 5; }, 6, 0, 13.01, 0},
        {"DEVM RMS 20 % with 2-DH5", {{29, "0.2"}}, [](HighrateParams& p) { p.nPacketType = 2; }, 6, 0, 20.0, 1},
        {"DEVM Peak 30 % with 2-DH1", {{35, "0.30"}}, nullptr, 7, 2, 30.0, 1},
        {"DEVM Peak 30 % with 3-DH1", {{35, "0.30"}}, [](HighrateParams& p) { p.nPacketType = 3; }, 7, 2, 30.0, 0},
        {"Guard Time has no limit", {{13, "9"}}, [](HighrateParams& p) { p.bGuardTimeEnabled = 1; }, 8, 0, 9.0, 1},
        {"a number with blanks around it", {{27, " 4.5 "}}, nullptr, 5, 2, 4.5, 1},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.what);
        DirectItem d(item);
        if (c.change) c.change(d.P());
        d.Evaluate(kStepMeasure, MpeReply(c.parts));
        EXPECT_EQ(d.link.m_bFinished, 0);
        // A tolerance is needed because the DEVM parts are fractions turned into percent, which
        // may not give the exact double.
        EXPECT_NEAR(At<double>(d.meas, ValueAt(c.group, 0, c.statistic)), c.value, 1e-12);
        EXPECT_EQ(d.meas[PassedAt(c.group, 0, c.statistic)], c.passed);
        EXPECT_EQ(d.meas[ExecutedAt(c.group, 0, c.statistic)], 1);
        // Eight quantities are enabled by default, and Guard Time is the ninth when its case
        // switches it on.
        const int enabled = d.P().bGuardTimeEnabled ? 9 : 8;
        EXPECT_EQ(d.link.m_nFailedCount, 1 - c.passed);
        // Only the changed part can fail, all others of the default reply pass. With eight
        // quantities that is 24 passed for a good value, or 23 passed and 1 failed for a bad one;
        // with Guard Time it is 27.
        EXPECT_EQ(d.link.m_nPassedCount, 3 * enabled - 1 + c.passed);
    }
}

TEST_F(HighrateTest, ANanAverageMarksItsQuantityInvalid) {
    for (bool minimumIncluded : {true, false}) {
        SCOPED_TRACE(minimumIncluded);
        DirectItem d(item);
        d.P().bMinimumIncluded = minimumIncluded;
        // The results go to the row of dwChannelCount, so both fields are set to 40 and the checks
        // below read row 40.
        d.P().dwStartChannel = d.P().dwChannelCount = 40;
        d.Evaluate(kStepMeasure, MpeReply({{25, "NAN"}, {29, "NAN"}, {30, "NAN"}}));
        // CFS omega o: the Average part is "NAN".
        for (int s = 0; s < 3; ++s) {
            // All three statistics are marked, the minimum too when it is not included. Only the
            // counters below leave it out.
            EXPECT_EQ(d.meas[ExecutedAt(5, 40, s)], 0xFF) << s;
            EXPECT_EQ(d.meas[PassedAt(5, 40, s)], 0) << s;
        }
        // The average without a number is stored as 0.0, but the maximum from part 27 keeps its
        // own value even though its flags say invalid.
        EXPECT_EQ(At<double>(d.meas, ValueAt(5, 40, 0)), 0.0);
        EXPECT_EQ(At<double>(d.meas, ValueAt(5, 40, 2)), 2.4);
        // DEVM RMS as well; only its Average part counts.
        EXPECT_EQ(d.meas[ExecutedAt(6, 40, 1)], 0xFF);
        const int included = minimumIncluded ? 3 : 2;
        // Two quantities are invalid and six of the eight are good. With the minimum that makes 6
        // invalid and 18 passed, without it 4 and 12. The "NAN" in part 30 adds nothing, as the
        // DEVM RMS average has already taken its minimum along.
        EXPECT_EQ(d.link.m_nInvalidCount, 2 * included);
        EXPECT_EQ(d.link.m_nPassedCount, 6 * included);
    }
}

// A "NAN" part is invalid, never judged as 0: an average without a value
// takes its quantity's three statistics with it, a minimum or maximum only
// itself. CFS omega o (group 5) has its Average, Minimum and Maximum in
// parts 25, 26 and 27.
TEST_F(HighrateTest, ANanPartIsInvalidNeverAZero) {
    for (int statistic : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "statistic " << statistic);
        DirectItem d(item);
        d.Evaluate(kStepMeasure, MpeReply({{25 + statistic, "NAN"}}));
        for (int s = 0; s < 3; ++s) {
            const bool invalid = statistic == 0 || s == statistic;
            EXPECT_EQ(d.meas[ExecutedAt(5, 0, s)], invalid ? 0xFF : 1) << s;
            EXPECT_EQ(d.meas[PassedAt(5, 0, s)], invalid ? 0 : 1) << s;
        }
        const int invalid = statistic == 0 ? 3 : 1;
        EXPECT_EQ(d.link.m_nInvalidCount, invalid);
        // Eight quantities with three statistics give 24 results, so 21 pass when the average is
        // missing and 23 when only one extreme is.
        EXPECT_EQ(d.link.m_nPassedCount, 8 * 3 - invalid);
        EXPECT_EQ(d.link.m_nFailedCount, 0);
    }
}

// A part that is neither a number nor "NAN" refuses, naming what the part
// held, before anything of the reply is stored or judged.
TEST_F(HighrateTest, APartThatIsNeitherANumberNorNanRefuses) {
    // "1.2.3" begins like a number, so the part has to be read to its end. An empty part is
    // refused as well and does not count as "NAN".
    for (const char* text : {"abc", "", "1.2.3", "ERR"}) {
        SCOPED_TRACE(testing::Message() << "[" << text << "]");
        DirectItem d(item);
        d.Evaluate(kStepMeasure, MpeReply({{26, text}}));
        EXPECT_EQ(d.Boxes(), std::vector<std::string>{itemharness::WordHeldMessage(text)});
        EXPECT_EQ(d.link.m_nStepAction, STEP_GOTO_TEST_END);
        for (int s = 0; s < 3; ++s) EXPECT_EQ(d.meas[ExecutedAt(5, 0, s)], 0) << s;
        // The refusal itself counts as one failed result, although no value was judged.
        EXPECT_EQ(d.link.m_nFailedCount, 1);
        EXPECT_EQ(d.link.m_nPassedCount + d.link.m_nInvalidCount, 0);
    }
}

TEST_F(HighrateTest, AStatisticNotIncludedKeepsItsFlags) {
    DirectItem d(item);
    d.P().bMinimumIncluded = 0;
    for (int g = 0; g < 9; ++g) {
        // 7 and 9 are marks that no verdict writes, so a changed flag shows up. All nine groups
        // are marked, including Guard Time, which is not enabled here.
        d.meas[PassedAt(g, 0, 1)] = 7;
        d.meas[ExecutedAt(g, 0, 1)] = 9;
    }
    // Part 10 is the Relative Power minimum. At -30 it would fail the -4 limit if it were judged,
    // so the failed count of 0 below proves that it was left out.
    d.Evaluate(kStepMeasure, MpeReply({{10, "-30"}}));
    for (int g = 0; g < 9; ++g) {
        EXPECT_EQ(d.meas[PassedAt(g, 0, 1)], 7) << g;
        EXPECT_EQ(d.meas[ExecutedAt(g, 0, 1)], 9) << g;
    }
    EXPECT_EQ(At<double>(d.meas, ValueAt(0, 0, 1)), -30.0) << "the value is stored all the same";
    EXPECT_EQ(d.link.m_nPassedCount, 8 * 2);
    EXPECT_EQ(d.link.m_nFailedCount, 0);
}

TEST_F(HighrateTest, AShortMeasurementReplyIsRefusedAndNothingStored) {
    DirectItem d(item);
    std::string reply = MpeReply();
    reply.erase(reply.rfind(','));   // 35 parts
    const Block before = d.meas;
    d.Evaluate(kStepMeasure, reply);
    // The whole block is compared, so even parts read before the missing one must not have been
    // stored.
    EXPECT_EQ(d.meas, before);
    EXPECT_EQ(d.link.m_nStepAction, STEP_GOTO_TEST_END);
    EXPECT_EQ(d.Boxes(), std::vector<std::string>{kTooFew});
    // Nothing judged; the refusal counts one failed result.
    EXPECT_EQ(d.link.m_nPassedCount + d.link.m_nInvalidCount, 0);
    EXPECT_EQ(d.link.m_nFailedCount, 1);
}

TEST_F(HighrateTest, ARowBeyondTheBandIsNeverWritten) {
    DirectItem d(item);
    // Channels run from 0 to 78, so 79 is the first row outside the band. A write there would land
    // outside the rows of its result group.
    d.P().dwChannelCount = 79;
    const Block before = d.meas;
    d.Evaluate(kStepMeasure, MpeReply());
    EXPECT_EQ(d.meas, before);
    EXPECT_EQ(d.link.m_nPassedCount, 0);
}

TEST_F(HighrateTest, TheScanShowsValuesWithoutVerdicts) {
    // A DEVM RMS of 50 % is far above its limit, so any judging during the scan would show as a
    // failed result.
    harness.UseTester(Tester("", "value MPE \"" + MpeReply({{29, "0.5"}}) + "\"\n"));
    Block param = Defaults();
    P(param).bChannelScan = 1;
    P(param).dwStartChannel = 5;
    P(param).dwStopChannel = 7;
    const int entry = harness.Add(item, param);
    const RunResult run = harness.Run(InCall());
    EXPECT_EQ(run.passed + run.failed + run.invalid, 0);
    // The run channel stops one past the last channel scanned: 7 + 1 = 8.
    EXPECT_EQ(Param(entry).dwChannelCount, 8u);
    // One channel on each side of the scan is checked as well, to show that the rows next to it
    // stay untouched.
    for (int c = 4; c <= 8; ++c) {
        const bool scanned = c >= 5 && c <= 7;
        for (int g = 0; g < 8; ++g) {
            EXPECT_EQ(Meas(entry)[ExecutedAt(g, c, 0)], scanned ? 1 : 0) << g << "/" << c;
            EXPECT_EQ(Meas(entry)[PassedAt(g, c, 0)], 0) << g << "/" << c;
        }
    }
    EXPECT_EQ(At<double>(Meas(entry), ValueAt(6, 6, 0)), 50.0);
}

TEST_F(HighrateTest, ThePowerGraphicTakesThePointsItsPacketAndSpanGive) {
    const struct {
        int32_t packetType, span;
        int points;
    } cases[] = {{0, 0, 157}, {3, 1, 313}, {4, 4, 1251}, {1, 2, 313}, {5, 5, 1876}, {2, 6, 2500}, {3, 6, 2500}};
    // The count depends on packet type and span together: span 6 gives 2500 points for both packet
    // types listed with it.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.packetType << "/" << c.span);
        DirectItem d(item);
        d.P().bIncludingGraphics = 1;
        d.P().nPacketType = c.packetType;
        d.P().nSpanPower = c.span;
        d.Size();
        // The power curve has room for 2500 doubles from byte 22480, up to 42480 where the
        // modulation curve begins. Filling it with 1.5 makes every point that was not written
        // recognisable.
        for (int i = 0; i < 2500; ++i) PutAt(d.meas, 22480 + 8 * i, 1.5);

        // One part fewer than the settings ask for is refused, and the first point still holds its
        // mark.
        d.Evaluate(kStepPowerGraphic, Parts(c.points - 1, "-3.25"));
        EXPECT_EQ(d.Boxes(), std::vector<std::string>{kTooFew});
        EXPECT_EQ(d.P().bPowerGraphicsFlag, 0);
        EXPECT_EQ(At<double>(d.meas, 22480), 1.5);

        // A point the item cannot use refuses before any point is stored.
        d.Evaluate(kStepPowerGraphic, "NAN,abc," + Parts(c.points, "-3.25"));
        // The boxes add up over the calls on one item, so the message of the short reply is still
        // first in the list.
        EXPECT_EQ(d.Boxes(), (std::vector<std::string>{kTooFew, itemharness::WordHeldMessage("abc")}));
        EXPECT_EQ(d.P().bPowerGraphicsFlag, 0);
        EXPECT_EQ(At<double>(d.meas, 22480), 1.5);

        // This reply has two parts more than needed. The surplus is ignored, so the last point
        // used is number c.points - 1 and the point behind it keeps 1.5.
        d.Evaluate(kStepPowerGraphic, "NAN,NAN," + Parts(c.points, "-3.25"));
        EXPECT_EQ(d.P().bPowerGraphicsFlag, 1);
        EXPECT_EQ(At<double>(d.meas, 22480), -999.0);
        EXPECT_EQ(At<double>(d.meas, 22480 + 8), -999.0);
        EXPECT_EQ(At<double>(d.meas, 22480 + 8 * (c.points - 1)), -3.25);
        // With 2500 points the next double would already be the first of the modulation curve, so
        // there is no point behind to check.
        if (c.points < 2500) {
            EXPECT_EQ(At<double>(d.meas, 22480 + 8 * c.points), 1.5);
        }
        EXPECT_EQ(d.link.m_nStepAction, 0);
    }
}

TEST_F(HighrateTest, TheModulationGraphicTakesThePointsItsSpanGives) {
    const struct {
        int32_t span;
        // The counts differ from those of the power curve: span 5 gives 1875 here and span 6 gives
        // 3125, which fills the array from byte 42480 to 67480.
        int points;
    } cases[] = {{0, 39}, {3, 313}, {5, 1875}, {6, 3125}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        DirectItem d(item);
        d.P().bIncludingGraphics = 1;
        d.P().nSpanModulation = c.span;
        d.Size();
        d.Evaluate(kStepModulationGraphic, Parts(c.points - 1, "7.5"));
        EXPECT_EQ(d.Boxes(), std::vector<std::string>{kTooFew});
        EXPECT_EQ(d.P().bModulationGraphicsFlag, 0);

        d.Evaluate(kStepModulationGraphic, "NAN,abc," + Parts(c.points, "7.5"));
        EXPECT_EQ(d.Boxes(), (std::vector<std::string>{kTooFew, itemharness::WordHeldMessage("abc")}));
        EXPECT_EQ(d.P().bModulationGraphicsFlag, 0);

        d.Evaluate(kStepModulationGraphic, "NAN,NAN," + Parts(c.points, "7.5"));
        EXPECT_EQ(d.P().bModulationGraphicsFlag, 1);
        // Points without a value are gaps in the chart, never a drop to 0.
        EXPECT_EQ(At<double>(d.meas, 42480), kCurveGap);
        EXPECT_EQ(At<double>(d.meas, 42480 + 8), kCurveGap);
        EXPECT_EQ(At<double>(d.meas, 42480 + 8 * (c.points - 1)), 7.5);
        if (c.points < 3125) {
            // This array was not filled beforehand, so a point that was not written still reads 0.
            EXPECT_EQ(At<double>(d.meas, 42480 + 8 * c.points), 0.0);
        }
    }
}

TEST_F(HighrateTest, SettingsOutsideThePointTablesStoreNoGraphic) {
    const struct {
        // Each row spoils the settings of both graphics. Packet types 6 and -1 lie outside the
        // table, in the third row it is the power span 7, and the modulation spans 7, -1 and 99
        // have no entry either.
        int32_t packetType, powerSpan, modulationSpan;
    } cases[] = {{6, 4, 7}, {-1, 4, -1}, {2, 7, 99}};
    for (const auto& c : cases) {
        DirectItem d(item);
        d.P().bIncludingGraphics = 1;
        d.P().nPacketType = c.packetType;
        d.P().nSpanPower = c.powerSpan;
        d.P().nSpanModulation = c.modulationSpan;
        d.Size();
        const Block before = d.meas;
        // 4000 parts are more than either array holds, so a short reply cannot be the reason that
        // nothing is stored. Unlike a bad reply, these settings bring up no message box.
        d.Evaluate(kStepPowerGraphic, Parts(4000, "-1"));
        d.Evaluate(kStepModulationGraphic, Parts(4000, "-1"));
        EXPECT_EQ(d.P().bPowerGraphicsFlag + d.P().bModulationGraphicsFlag, 0);
        EXPECT_TRUE(d.Boxes().empty());
        for (size_t at = 22480; at < d.meas.size(); ++at) ASSERT_EQ(d.meas[at], before[at]) << at;
    }
}

TEST_F(HighrateTest, DemoModePassesEveryEnabledQuantityWithoutGraphics) {
    Block param = Defaults();
    P(param).bMinimumIncluded = 0;
    P(param).bGuardTimeEnabled = 1;
    P(param).bCfsOmegaOEnabled = 0;
    P(param).bIncludingGraphics = 1;
    P(param).dwStartChannel = 20;
    const int entry = harness.Add(item, param);
    auto options = InCall();
    options.demo = true;
    const RunResult run = harness.Run(options);

    // Guard Time comes in and CFS omega o drops out, so eight quantities remain, each with Average
    // and Maximum: 16 passed.
    EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
    // The statistics the report shows, the minimum not among them.
    EXPECT_EQ(run.passed, 8 * 2);
    EXPECT_EQ(run.failed + run.invalid, 0);
    EXPECT_EQ(Param(entry).bPowerGraphicsFlag + Param(entry).bModulationGraphicsFlag, 0);
    const Block& m = Meas(entry);
    for (int g = 0; g < 9; ++g) {
        const bool enabled = g != 5;
        for (int s = 0; s < 3; ++s) {
            const bool shown = enabled && s != 1;
            EXPECT_EQ(m[PassedAt(g, 20, s)], shown ? 1 : 0) << g << "/" << s;
            EXPECT_EQ(m[ExecutedAt(g, 20, s)], shown ? 1 : 0) << g << "/" << s;
        }
    }
    // These ranges lie inside the limits of either modulation, such as 13 % and 25 % for DEVM. All
    // three statistics are checked, and since the Guard Time range does not contain 0, its minimum
    // must have been given a value although it is not included.
    const double ranges[9][2] = {{-2, 0}, {0, 1}, {-1, 0}, {-75, 75}, {-75, 75}, {-10, 10}, {0, 13}, {0, 25}, {4.75, 5.25}};
    for (int g = 0; g < 9; ++g) {
        for (int s = 0; s < 3; ++s) {
            const double v = At<double>(m, ValueAt(g, 20, s));
            EXPECT_GE(v, ranges[g][0]) << g;
            EXPECT_LE(v, ranges[g][1]) << g;
        }
    }
    // Relative Power is DPSK Power minus GFSK Power for each statistic, which also explains its
    // range: from -1 - 1 = -2 to 0 - 0 = 0.
    for (int s = 0; s < 3; ++s)
        EXPECT_DOUBLE_EQ(At<double>(m, ValueAt(0, 20, s)), At<double>(m, ValueAt(2, 20, s)) - At<double>(m, ValueAt(1, 20, s)));
    for (size_t at = 22480; at < m.size(); ++at) ASSERT_EQ(m[at], 0) << "graphics stay empty: " << at;
}

TEST_F(HighrateTest, DemoModeWalksTheScanToo) {
    Block param = Defaults();
    P(param).bChannelScan = 1;
    P(param).dwStartChannel = 77;
    P(param).dwStopChannel = 78;
    const int entry = harness.Add(item, param);
    auto options = InCall();
    options.demo = true;
    const RunResult run = harness.Run(options);
    // In demo mode a scan does count verdicts, unlike a measured one: 2 channels, 8 quantities and
    // 3 statistics make 48.
    EXPECT_EQ(run.passed, 2 * 8 * 3);
    // The scan ends at the last channel of the band, so the run channel is left at 79, one row
    // beyond it.
    EXPECT_EQ(Param(entry).dwChannelCount, 79u);
    for (int c : {77, 78}) EXPECT_EQ(Meas(entry)[PassedAt(0, c, 0)], 1) << c;
    EXPECT_EQ(Meas(entry)[PassedAt(0, 76, 0)], 0);
}

}  // namespace
}  // namespace highratetest
