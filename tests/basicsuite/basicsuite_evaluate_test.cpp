// The basic-rate test set's evaluation: the connection check, the verdicts
// of the ten quantities, fields without a value, the included statistics,
// the scan without verdicts, the traces with their point counts; and the
// demo values.
#include <gtest/gtest.h>

#include "tests/basicsuite/BasicsuiteTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace basicsuitetest {
namespace {

using itemharness::Block;
using itemharness::RunResult;

// Feeds replies to the item's evaluation and checks the values, verdict bytes, counts and next
// step that come out. Some cases hand one reply to one step through a fresh DirectItem; others run
// the whole item in a harness, against a simulated tester or in demo mode. Both kinds read the
// result block through ValueAt, PassedAt and ExecutedAt, addressed by group, channel row and
// statistic. Parameters have to be set before Evaluate or the run, since they decide what is
// judged and how many trace points are taken.
constexpr int kStepConnection = 1;
constexpr int kStepMeasure = 7;
// These numbers have to match the item's own steps. A demo run without graphics ends at 9 and one
// with graphics at 13, so a step inserted earlier in the item shifts both the constants and those
// expected ends.
constexpr int kStepPowerTrace = 9;
constexpr int kStepModulationTrace = 12;

// The comparison covers case and trailing blanks, so "conn" and "CONN " refuse like an empty
// reply. A refusal shows in four places at once: the finished flag, the jump to the test end, one
// failure and one message box.
TEST_F(BasicsuiteTest, OnlyTheExactConnectionReplyLetsTheItemGoOn) {
    const struct {
        const char* reply;
        bool refused;
    } cases[] = {{"CONN", false}, {"SBY", true}, {"conn", true}, {"CONN ", true}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.reply + "]");
        // A new DirectItem for each reply keeps the counts and boxes of one case out of the next.
        DirectItem d(item);
        d.Evaluate(kStepConnection, c.reply);
        EXPECT_EQ(d.link.m_bFinished, c.refused ? 1 : 0);
        EXPECT_EQ(d.link.m_nStepAction, c.refused ? STEP_GOTO_TEST_END : 0);
        EXPECT_EQ(d.link.m_nFailedCount, c.refused ? 1 : 0);
        EXPECT_EQ(d.Boxes(), c.refused ? std::vector<std::string>{kConnectionLost} : std::vector<std::string>{});
    }

    // Through the simulated Mestor: a reply with a blank behind it ends the
    // item at step 1.
    itemharness::Harness h;
    h.UseTester(Tester("", "value SIGN_STATE \"CONN \"\n"));
    h.Add(item);
    const RunResult run = h.Run(InCall());
    // The last recorded step is still 1, so no measurement step ran after the refusal.
    EXPECT_EQ(run.steps.back().step, 1);
    EXPECT_EQ(run.steps.back().stepAction, STEP_GOTO_TEST_END);
    EXPECT_EQ(run.failed, 1);
}

// The call check takes "CONN" whole on the tester's line too: the word
// with a tail, a blank or in another case is another state, and refuses.
TEST_F(BasicsuiteTest, TheCallCheckReadsTheStateWhole) {
    using namespace itemharness;
    // RunOf gets a function that builds a tester from rules instead of a finished tester, so the
    // answer to the state query can be varied.
    const RunWithRules run = RunOf(item, [](const std::string& rules) { return Tester(rules); }, InCall());
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
}

// One measurement reply, judged with all three statistics included, and
// what one quantity's flags become.
TEST_F(BasicsuiteTest, EachValueIsJudgedAgainstTheLimitsOfItsQuantity) {
    // Limits are inclusive: -6 and 4.0 pass for Nominal Power, while 4.01 fails. Statistic 0 is
    // the Average, 1 the Minimum and 2 the Maximum.
    const struct {
        const char* what;
        // The field's index in the reply, which is 1 + 4 * group + statistic. Group 8, statistic 1
        // gives 1 + 32 + 1 = 34. Fields 40 to 42 hold the bursts.
        int part;
        const char* text;
        int group, statistic;
        double value;
        uint8_t passed;
    } cases[] = {
        {"Nominal Power at its lower limit", 1, "-6", 0, 0, -6.0, 1},
        {"Nominal Power at its upper limit", 3, "4.0", 0, 2, 4.0, 1},
        {"Nominal Power above its upper limit", 2, "4.01", 0, 1, 4.01, 0},
        {"Leakage Power below its limit", 5, "-100.5", 1, 0, -100.5, 0},
        {"Peak Power at its upper limit", 11, "23", 2, 2, 23.0, 1},
        {"Packet timing beyond its limit", 14, "1000.5", 3, 1, 1000.5, 0},
        {"Frequency accuracy at its lower limit", 17, "-75", 4, 0, -75.0, 1},
        {"Frequency drift above its limit", 23, "25.1", 5, 2, 25.1, 0},
        {"Drift rate at its lower limit", 25, "-20", 6, 0, -20.0, 1},
        {"Average deviation below 115 kHz", 29, "114.9", 7, 0, 114.9, 0},
        {"Minimum deviation at 175 kHz", 34, "175", 8, 1, 175.0, 1},
        {"Maximum deviation beyond 1000 kHz", 39, "1000.001", 9, 2, 1000.001, 0},
        {"a number with blanks around it", 21, " 4.5 ", 5, 0, 4.5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DirectItem d(item);
        // By default the Average alone is judged, so the rows for a Minimum or Maximum would get
        // no verdict without these two flags.
        d.P().bMinimumIncluded = d.P().bMaximumIncluded = 1;
        d.Evaluate(kStepMeasure, MprReply({{c.part, c.text}}));
        // A value outside its limits is counted as a failure but does not end the item, unlike a
        // refused reply.
        EXPECT_EQ(d.link.m_bFinished, 0);
        EXPECT_NEAR(At<double>(d.meas, ValueAt(c.group, 0, c.statistic)), c.value, 1e-12);
        EXPECT_EQ(d.meas[PassedAt(c.group, 0, c.statistic)], c.passed);
        EXPECT_EQ(d.meas[ExecutedAt(c.group, 0, c.statistic)], 1);
        EXPECT_EQ(d.link.m_nFailedCount, 1 - c.passed);
        // Ten quantities with three statistics make 30 verdicts. The 29 fields left at MprReply's
        // own values pass, so the total is 30 when the case passes and 29 when it fails.
        EXPECT_EQ(d.link.m_nPassedCount, 30 - 1 + c.passed);
        EXPECT_EQ(d.link.m_nInvalidCount, 0);
    }
}

// A "NAN" field is invalid, never judged as 0: an average without a value
// takes its quantity's three statistics with it, a minimum or maximum only
// itself. The average frequency deviation (group 7) has its Average,
// Minimum and Maximum in fields 29, 30 and 31.
TEST_F(BasicsuiteTest, ANanFieldIsInvalid) {
    for (int statistic : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "statistic " << statistic);
        DirectItem d(item);
        d.P().bMinimumIncluded = d.P().bMaximumIncluded = 1;
        d.Evaluate(kStepMeasure, MprReply({{29 + statistic, "NAN"}}));
        for (int s = 0; s < 3; ++s) {
            // A missing average (statistic 0) marks all three statistics; a missing minimum or
            // maximum marks itself alone.
            const bool invalid = statistic == 0 || s == statistic;
            EXPECT_EQ(d.meas[ExecutedAt(7, 0, s)], invalid ? 0xFF : 1) << s;
            EXPECT_EQ(d.meas[PassedAt(7, 0, s)], invalid ? 0 : 1) << s;
        }
        // The value reads 0.0, which could pass for a measurement, so the 0xFF in the execution
        // byte is what tells the two apart.
        EXPECT_EQ(At<double>(d.meas, ValueAt(7, 0, statistic)), 0.0);
        const int invalid = statistic == 0 ? 3 : 1;
        EXPECT_EQ(d.link.m_nInvalidCount, invalid);
        EXPECT_EQ(d.link.m_nPassedCount, 30 - invalid) << "the other groups are judged as usual";
        EXPECT_EQ(d.link.m_nFailedCount, 0);
    }
}

// A field the item cannot use, selected or not (a burst count included), is
// no "NAN": the item refuses, naming what the field held, before it stores
// or judges anything of the reply.
TEST_F(BasicsuiteTest, AFieldThatIsNeitherANumberNorNanRefuses) {
    // The match on "NAN" is exact: "nan" in lower case is refused like any other word, and so is
    // an empty field.
    for (const char* text : {"ERR", "abc", "", "1.2.3", "nan"}) {
        // One field of each kind: 29 is an average, 31 a maximum and 40 the first burst.
        for (int field : {29, 31, 40}) {
            SCOPED_TRACE(testing::Message() << "[" << text << "] field " << field);
            DirectItem d(item);
            d.P().bMinimumIncluded = d.P().bMaximumIncluded = 1;
            d.Evaluate(kStepMeasure, MprReply({{field, text}}));
            EXPECT_EQ(d.Boxes(), std::vector<std::string>{itemharness::WordHeldMessage(text)});
            EXPECT_EQ(d.link.m_nStepAction, STEP_GOTO_TEST_END);
            EXPECT_EQ(d.link.m_bFinished, 1);
            EXPECT_EQ(d.link.m_nFailedCount, 1);
            EXPECT_EQ(d.link.m_nPassedCount, 0);
            EXPECT_EQ(d.link.m_nInvalidCount, 0);
            // Group 0 comes before the bad field and its own fields are good, yet it stays
            // untouched. The whole reply has to be checked before the first value is written.
            for (int s = 0; s < 3; ++s) EXPECT_EQ(d.meas[ExecutedAt(0, 0, s)], 0) << s;
            EXPECT_EQ(At<double>(d.meas, ValueAt(0, 0, 0)), 0.0);
        }
    }
}

// Without the average a quantity counts as invalid once per included
// statistic, and all three of its execution bytes say so.
TEST_F(BasicsuiteTest, AnAverageWithoutValueCountsTheIncludedStatistics) {
    DirectItem d(item);   // the Average only
    d.Evaluate(kStepMeasure, MprReply({{29, "NAN"}}));
    for (int s = 0; s < 3; ++s) EXPECT_EQ(d.meas[ExecutedAt(7, 0, s)], 0xFF) << s;
    // The counts follow the included statistics, not the bytes: three bytes say 0xFF, but with the
    // Average alone included the quantity counts once, leaving 9 of 10 passed.
    EXPECT_EQ(d.link.m_nInvalidCount, 1);
    EXPECT_EQ(d.link.m_nPassedCount, 9);
}

TEST_F(BasicsuiteTest, OnlySelectedQuantitiesAreJudged) {
    // Bit g selects group g, so 0x204 selects groups 2 and 9.
    for (uint32_t selected : {0u, 0x204u}) {
        SCOPED_TRACE(selected);
        DirectItem d(item);
        d.P().dwSelectedTests = selected;
        d.P().bMinimumIncluded = 1;
        // A marker that neither a pass (1) nor a fail (0) would leave behind, so any write to the
        // byte of unselected group 1 shows.
        d.meas[PassedAt(1, 0, 0)] = 7;
        // Field 5 is the average of group 1, which neither mask selects, so its "NAN" must not be
        // counted as invalid.
        d.Evaluate(kStepMeasure, MprReply({{40, "3"}, {42, "1.5"}, {5, "NAN"}}));
        // Every value and the bursts are stored, selected or not.
        EXPECT_EQ(At<double>(d.meas, ValueAt(0, 0, 0)), 0.52);
        EXPECT_EQ(At<double>(d.meas, ValueAt(8, 0, 2)), 146.0);
        EXPECT_EQ(At<double>(d.meas, kBursts), 3.0);
        EXPECT_EQ(At<double>(d.meas, kBursts + 16), 1.5);
        for (int g = 0; g < 10; ++g) {
            const bool judged = (selected >> g) & 1u;
            EXPECT_EQ(d.meas[ExecutedAt(g, 0, 0)], judged ? 1 : 0) << g;
            EXPECT_EQ(d.meas[ExecutedAt(g, 0, 1)], judged ? 1 : 0) << g;
            EXPECT_EQ(d.meas[ExecutedAt(g, 0, 2)], 0) << g;
        }
        EXPECT_EQ(d.meas[PassedAt(1, 0, 0)], 7) << "an unselected quantity keeps its bytes";
        // Two selected groups with Average and Minimum included give 2 * 2 = 4 verdicts.
        EXPECT_EQ(d.link.m_nPassedCount, selected ? 4 : 0);
        EXPECT_EQ(d.link.m_nFailedCount + d.link.m_nInvalidCount, 0);
    }
}

TEST_F(BasicsuiteTest, AShortMeasurementReplyIsRefusedAndNothingStored) {
    DirectItem d(item);
    std::string reply = MprReply();
    // A full reply has 43 fields, 0 to 42. Cutting at the last comma drops the third burst, so
    // even a missing last field refuses the whole reply.
    reply.erase(reply.rfind(','));   // 42 fields
    const Block before = d.meas;
    d.Evaluate(kStepMeasure, reply);
    EXPECT_EQ(d.meas, before);
    EXPECT_EQ(d.link.m_nStepAction, STEP_GOTO_TEST_END);
    EXPECT_EQ(d.link.m_bFinished, 1);
    EXPECT_EQ(d.Boxes(), std::vector<std::string>{kTooFew});
    EXPECT_EQ(d.link.m_nPassedCount + d.link.m_nInvalidCount, 0);
    EXPECT_EQ(d.link.m_nFailedCount, 1);
}

TEST_F(BasicsuiteTest, ARowBeyondTheBandIsNeverWritten) {
    DirectItem d(item);
    // Rows run from 0 to 78, one per channel, and dwChannelCount is the row the next reply is
    // written to. At 79 the reply is dropped without a refusal, so the item is not finished.
    d.P().dwChannelCount = 79;
    const Block before = d.meas;
    d.Evaluate(kStepMeasure, MprReply());
    EXPECT_EQ(d.meas, before);
    EXPECT_EQ(d.link.m_nPassedCount, 0);
    EXPECT_EQ(d.link.m_bFinished, 0);
}

TEST_F(BasicsuiteTest, TheScanStoresValuesWithoutVerdicts) {
    // Field 33 is 1 + 4 * 8, the average of group 8. The same reply is given on channels 10, 11
    // and 12, which makes three invalid values.
    harness.UseTester(Tester("", "value MPR \"" + MprReply({{33, "NAN"}}) + "\"\n"));
    Block param = Defaults();
    P(param).bChannelScan = 1;
    P(param).dwStartChannel = 10;
    P(param).dwStopChannel = 12;
    const int entry = harness.Add(item, param);
    const RunResult run = harness.Run(InCall());
    EXPECT_EQ(run.passed + run.failed, 0);
    EXPECT_EQ(run.invalid, 3) << "one invalid average per channel";
    // After the scan the channel stands one past the stop channel, 12 + 1.
    EXPECT_EQ(Param(entry).dwChannelCount, 13u);
    // The rows on either side, 9 and 13, are checked too, so a scan that starts early or runs on
    // too long is noticed.
    for (int c = 9; c <= 13; ++c) {
        const bool scanned = c >= 10 && c <= 12;
        for (int g = 0; g < 10; ++g) {
            // An execution byte of 1 beside a pass byte of 0 means measured but not judged here,
            // not failed; 0xFF still marks the missing average of group 8.
            EXPECT_EQ(Meas(entry)[ExecutedAt(g, c, 0)], !scanned ? 0 : g == 8 ? 0xFF : 1) << g << "/" << c;
            EXPECT_EQ(Meas(entry)[PassedAt(g, c, 0)], 0) << g << "/" << c;
        }
        EXPECT_EQ(At<double>(Meas(entry), ValueAt(7, c, 0)), scanned ? 158.0 : 0.0) << c;
    }
}

TEST_F(BasicsuiteTest, ThePowerTraceTakesThePointsItsPacketAndSpanGive) {
    const struct {
        int32_t packetType, span;
        // The count depends on packet type and span together: span 4 gives 1251 points for packet
        // type 1 but 626 for type 2.
        int points;
    } cases[] = {{0, 0, 157}, {1, 4, 1251}, {2, 4, 626}, {2, 5, 1876}, {0, 6, 2500}, {1, 1, 157}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.packetType << "/" << c.span);
        DirectItem d(item);
        d.P().bIncludingGraphics = 1;
        d.P().nPacketType = c.packetType;
        d.P().nSpanPower = c.span;
        d.Size();
        // Fills the room for all 2500 points with 1.5, so a point that was not written can be told
        // from one that was.
        for (int i = 0; i < 2500; ++i) PutAt(d.meas, kPowerTrace + 8 * i, 1.5);

        // One point short of the count is enough to refuse, and the first point keeps its 1.5.
        d.Evaluate(kStepPowerTrace, Parts(c.points - 1, "-3.25"));
        EXPECT_EQ(d.Boxes(), std::vector<std::string>{kTooFew});
        EXPECT_EQ(d.link.m_nStepAction, STEP_GOTO_TEST_END);
        EXPECT_EQ(d.P().bPowerGraphicsFlag, 0);
        EXPECT_EQ(At<double>(d.meas, kPowerTrace), 1.5);

        // A point the item cannot use refuses before any point is stored.
        d.Evaluate(kStepPowerTrace, "NAN,abc," + Parts(c.points, "-3.25"));
        // Boxes add up over the calls on one DirectItem, so the box of the short reply is still
        // first in the list.
        EXPECT_EQ(d.Boxes(), (std::vector<std::string>{kTooFew, itemharness::WordHeldMessage("abc")}));
        EXPECT_EQ(d.link.m_nStepAction, STEP_GOTO_TEST_END);
        EXPECT_EQ(d.P().bPowerGraphicsFlag, 0);
        EXPECT_EQ(At<double>(d.meas, kPowerTrace), 1.5);

        // The reply holds two values more than needed. The surplus is ignored: the last point
        // taken is at index points - 1, and the one after it keeps its 1.5.
        d.Evaluate(kStepPowerTrace, "NAN,NAN," + Parts(c.points, "-3.25"));
        EXPECT_EQ(d.P().bPowerGraphicsFlag, 1);
        EXPECT_EQ(d.link.m_nStepAction, 0);
        EXPECT_EQ(At<double>(d.meas, kPowerTrace), -99999.99999) << "a gap in the chart";
        EXPECT_EQ(At<double>(d.meas, kPowerTrace + 8), -99999.99999);
        EXPECT_EQ(At<double>(d.meas, kPowerTrace + 8 * (c.points - 1)), -3.25);
        // With 2500 points the trace is full, and there is no further point to look at.
        if (c.points < 2500) {
            EXPECT_EQ(At<double>(d.meas, kPowerTrace + 8 * c.points), 1.5);
        }
    }
}

TEST_F(BasicsuiteTest, TheModulationTraceIsKeptInKilohertz) {
    const struct {
        int32_t span;
        int points;
    } cases[] = {{0, 157}, {3, 1249}, {4, 2500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        DirectItem d(item);
        d.P().bIncludingGraphics = 1;
        d.P().nSpanModulation = c.span;
        d.Size();
        d.Evaluate(kStepModulationTrace, Parts(c.points - 1, "7500"));
        EXPECT_EQ(d.Boxes(), std::vector<std::string>{kTooFew});
        EXPECT_EQ(d.P().bModulationGraphicsFlag, 0);

        // Replies come in hertz and are divided by 1000, so 160500 is stored as 160.5. The marker
        // for "NAN" is stored as it is, not divided.
        d.Evaluate(kStepModulationTrace, "160500,NAN," + Parts(c.points, "-7500"));
        EXPECT_EQ(d.P().bModulationGraphicsFlag, 1);
        EXPECT_EQ(At<double>(d.meas, kModulationTrace), 160.5);
        EXPECT_EQ(At<double>(d.meas, kModulationTrace + 8), -99999.99999);
        EXPECT_EQ(At<double>(d.meas, kModulationTrace + 8 * (c.points - 1)), -7.5);
    }
}

// A packet type or span without a point count stores no trace, leaves the
// flag clear and lets the item go on; without graphics the evaluation
// stores no trace at all.
TEST_F(BasicsuiteTest, SettingsOutsideThePointTablesStoreNoTrace) {
    const struct {
        // The first three rows have graphics on with a packet type or span outside the tables; the
        // last has usable settings with graphics off.
        bool graphics;
        int32_t packetType, powerSpan, modulationSpan;
    } cases[] = {{true, 3, 4, 5}, {true, -1, 4, -1}, {true, 2, 7, 99}, {false, 0, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.packetType << "/" << c.powerSpan << "/" << c.modulationSpan);
        DirectItem d(item);
        d.P().bIncludingGraphics = 1;
        d.P().nPacketType = c.packetType;
        d.P().nSpanPower = c.powerSpan;
        d.P().nSpanModulation = c.modulationSpan;
        d.Size();
        // Size has run with graphics on for every row, and the row's own flag is set afterwards,
        // so the trace area is laid out alike in all of them.
        d.P().bIncludingGraphics = c.graphics;
        const Block before = d.meas;
        // 3000 values exceed the longest trace of 2500, so a short reply cannot be the reason that
        // nothing is stored.
        d.Evaluate(kStepPowerTrace, Parts(3000, "-1"));
        d.Evaluate(kStepModulationTrace, Parts(3000, "-1"));
        EXPECT_EQ(d.P().bPowerGraphicsFlag + d.P().bModulationGraphicsFlag, 0);
        EXPECT_TRUE(d.Boxes().empty());
        EXPECT_EQ(d.link.m_nStepAction, 0);
        for (size_t at = kPowerTrace; at < d.meas.size(); ++at) ASSERT_EQ(d.meas[at], before[at]) << at;
    }
}

// ---- demo values ----

struct DemoRun {
    RunResult run;
    Block param, meas;
};

// Runs the item alone in its own harness with demo mode on. The blocks are fetched after the run,
// while that harness still exists.
DemoRun RunDemo(const itemharness::LoadedItem& item, Block param) {
    itemharness::Harness h;
    const int entry = h.Add(item, param);
    auto options = InCall();
    options.demo = true;
    DemoRun d;
    d.run = h.Run(options);
    d.param = h.Param(entry);
    d.meas = h.Meas(entry);
    return d;
}

TEST_F(BasicsuiteTest, DemoValuesLieWithinTheLimits) {
    Block param = Defaults();
    P(param).dwStartChannel = 20;
    const DemoRun d = RunDemo(item, param);
    EXPECT_EQ(d.run.end, itemharness::RunEnd::Completed);
    // The statistics the report shows (the average, by default) are passed
    // and counted; the others are drawn but left as a run leaves them.
    EXPECT_EQ(d.run.passed, 10) << "one per selected quantity, its average";
    EXPECT_EQ(d.run.failed + d.run.invalid, 0);
    // One pair for each group in group order, lower limit first. These are the default limits, so
    // a changed default has to be followed here.
    const double limits[10][2] = {{-6, 4},      {-100, 100}, {-100, 23},  {-1000, 1000}, {-75, 75},
                                  {-25, 25},    {-20, 20},   {115, 175},  {115, 175},    {-1000, 1000}};
    for (int g = 0; g < 10; ++g) {
        for (int s = 0; s < 3; ++s) {
            const double v = At<double>(d.meas, ValueAt(g, 20, s));
            EXPECT_GE(v, limits[g][0]) << g;
            EXPECT_LE(v, limits[g][1]) << g;
            EXPECT_EQ(d.meas[PassedAt(g, 20, s)], s == 0 ? 1 : 0) << g;
            EXPECT_EQ(d.meas[ExecutedAt(g, 20, s)], s == 0 ? 1 : 0) << g;
        }
    }
    // The bursts have no limits of their own and are held to the pair of group 4, -75 to 75.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(At<double>(d.meas, kBursts + 8 * i), -75.0);
        EXPECT_LE(At<double>(d.meas, kBursts + 8 * i), 75.0);
    }
    EXPECT_EQ(At<uint32_t>(d.param, 296), 20u) << "the channel the first step set";
}

// Equal limits give their value, each quantity from its own pair, the
// bursts from the frequency accuracy's; with nothing selected no byte is
// set and nothing counted.
TEST_F(BasicsuiteTest, DemoValuesComeFromEachQuantitysOwnLimits) {
    Block param = Defaults();
    BasicsuiteParams& p = P(param);
    p.dwSelectedTests = 0;
    // The order must be that of the group numbers, as the index g also addresses the result block
    // below.
    double* pairs[10][2] = {
        {&p.dNominalPowerLow, &p.dNominalPowerHigh},
        {&p.dLeakagePowerLow, &p.dLeakagePowerHigh},
        {&p.dPeakPowerLow, &p.dPeakPowerHigh},
        {&p.dTimingErrorLow, &p.dTimingErrorHigh},
        {&p.dFrequencyAccuracyLow, &p.dFrequencyAccuracyHigh},
        {&p.dFrequencyDriftLow, &p.dFrequencyDriftHigh},
        {&p.dMaxDriftRateLow, &p.dMaxDriftRateHigh},
        {&p.dAvgFrequencyDeviationLow, &p.dAvgFrequencyDeviationHigh},
        {&p.dMinFrequencyDeviationLow, &p.dMinFrequencyDeviationHigh},
        {&p.dMaxFrequencyDeviationLow, &p.dMaxFrequencyDeviationHigh},
    };
    // Each pair shrinks to a single value that no other group has, so a value drawn from the wrong
    // pair shows. Group 4 gets 1.5 + 4 = 5.5, the number expected of the bursts.
    for (int g = 0; g < 10; ++g) *pairs[g][0] = *pairs[g][1] = 1.5 + g;
    const DemoRun d = RunDemo(item, param);
    EXPECT_EQ(d.run.passed + d.run.failed + d.run.invalid, 0);
    for (int g = 0; g < 10; ++g) {
        for (int s = 0; s < 3; ++s) {
            // The values are drawn even though no quantity is selected; the selection governs the
            // bytes and counts alone.
            EXPECT_EQ(At<double>(d.meas, ValueAt(g, 0, s)), 1.5 + g) << g;
            EXPECT_EQ(d.meas[PassedAt(g, 0, s)] + d.meas[ExecutedAt(g, 0, s)], 0) << g;
        }
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At<double>(d.meas, kBursts + 8 * i), 5.5);
}

TEST_F(BasicsuiteTest, DemoTracesAreFlatWithGraphicsOnly) {
    for (bool graphics : {true, false}) {
        SCOPED_TRACE(graphics);
        Block param = Defaults();
        P(param).bIncludingGraphics = graphics;
        const DemoRun d = RunDemo(item, param);
        EXPECT_EQ(d.run.end, itemharness::RunEnd::Completed);
        EXPECT_EQ(d.run.steps.back().step, graphics ? 13 : 9);
        // These two bytes of the result block say that a demo trace is there. They are separate
        // from the flags in the parameters, which are checked at the end of the loop.
        EXPECT_EQ(d.meas[23788], graphics ? 1 : 0);
        EXPECT_EQ(d.meas[23796], graphics ? 1 : 0);
        if (graphics) {
            // The first, one inner and the last of the 2500 points, so the traces are seen to fill
            // their whole room whatever the span.
            for (int i : {0, 1234, 2499}) {
                EXPECT_EQ(At<double>(d.meas, kPowerTrace + 8 * i), -10.0);
                EXPECT_EQ(At<double>(d.meas, kModulationTrace + 8 * i), 10.0);
            }
        }
        // The run's trace flags stay as the first step left them.
        EXPECT_EQ(d.param[344] + d.param[345], 0);
    }
}

}  // namespace
}  // namespace basicsuitetest
