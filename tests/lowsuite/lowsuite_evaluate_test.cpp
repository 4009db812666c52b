// The low-energy test set's evaluation: the judging of each reply part
// (limits, "NAN", parts that are no number or missing, the scan without
// verdicts), the reply positions of the twelve quantities, the traces and
// the closing step after a short one, the payload rule of older firmware,
// and the demo values.
#include <gtest/gtest.h>

#include <cstring>

#include "kitbase/Refusal.h"
#include "tests/lowsuite/LowsuiteTesting.h"
#include "tests/itemharness/ItemTesting.h"

namespace lowsuitetest {
namespace {

using itemharness::Block;
using itemharness::RunEnd;
using itemharness::RunResult;

constexpr double kGap = -99999.99999;
constexpr char kFirmwareMessage[] =
    "This Mestor Version doesn't support a PayLoadLength > 37!\nPlease use Mestor-FW >= v6.00.\n\nThe PayloadLength "
    "will be set back to 37.";
constexpr char kTooFewMessage[] = "The number of return values was unexpected low!";

// A 16-part power reply whose part `at` is `text`; every other part 0.
std::string PowerReply(int at, const std::string& text) {
    std::string reply;
    for (int i = 0; i < 16; ++i) reply += std::string(i ? "," : "") + (i == at ? text : "0");
    return reply;
}

struct Counts {
    int passed, failed, invalid;
};
Counts CountsOf(const SubModuleLink& link) { return {link.m_nPassedCount, link.m_nFailedCount, link.m_nInvalidCount}; }

TEST_F(LowsuiteTest, EachPowerPartIsJudgedAgainstItsLimits) {
    const struct {
        const char* what;
        bool scan;
        int part;            // 1: Nominal Power's average, 13: PeakAvgDiff's
        const char* text;
        uint8_t executed, passed;
        Counts counts;
    } cases[] = {
        {"upper limit", false, 1, "10.0", 1, 1, {1, 0, 0}},
        {"above upper", false, 1, "10.01", 1, 0, {0, 1, 0}},
        {"lower limit", false, 1, "-20.0", 1, 1, {1, 0, 0}},
        {"below lower", false, 1, "-20.5", 1, 0, {0, 1, 0}},
        {"NAN", false, 1, "NAN", 0xFF, 0, {0, 0, 1}},
        {"difference at its limit", false, 13, "3.0", 1, 1, {1, 0, 0}},
        {"difference above", false, 13, "3.1", 1, 0, {0, 1, 0}},
        {"difference has no lower limit", false, 13, "-50", 1, 1, {1, 0, 0}},
        {"a scan judges nothing", true, 1, "1e6", 1, 1, {1, 0, 0}},
        {"a scan still counts NAN", true, 13, "NAN", 0xFF, 0, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DirectItem d(item);
        // Nominal Power and PeakAvgDiff only; their other two statistics
        // read 0, which passes both.
        for (size_t flag = 7; flag <= 14; ++flag) d.param[flag] = 0;
        d.P().bNominalPower = 1;
        d.P().bPeakAvgDiff = 1;
        d.P().bChannelScan = c.scan;
        d.P().dwChannelStop = 5;
        d.Start();
        d.Evaluate(5, PowerReply(c.part, c.text));
        const int g = c.part == 1 ? 0 : 3;
        EXPECT_EQ(d.meas[ExecutedAt(g, 0, 0)], c.executed);
        EXPECT_EQ(d.meas[PassedAt(g, 0, 0)], c.passed);
        const Counts got = CountsOf(d.link);
        EXPECT_EQ(got.passed, c.counts.passed + 5);
        EXPECT_EQ(got.failed, c.counts.failed);
        EXPECT_EQ(got.invalid, c.counts.invalid);
        EXPECT_EQ(d.link.m_bFinished, 0);
    }
}

// A statistic the report does not show is stored as read but neither judged
// nor counted: a DUT never fails on a value no line of its report shows.
TEST_F(LowsuiteTest, OnlyTheStatisticsTheReportShowsAreJudged) {
    const struct {
        const char* what;
        bool average, minimum, maximum;
        const char* reply;   // Nominal Power's average, minimum, maximum (limits -20 and 10)
        Counts counts;
        uint8_t executed[3];
    } cases[] = {
        {"all three", true, true, true, "0,50,-5,0", {2, 1, 0}, {1, 1, 1}},
        {"the failing average not shown", false, true, true, "0,50,-5,0", {2, 0, 0}, {0, 1, 1}},
        {"a NAN not shown", true, false, false, "0,1,NAN,NAN", {1, 0, 0}, {1, 0, 0}},
        {"nothing shown", false, false, false, "0,50,NAN,99", {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DirectItem d(item);
        for (size_t flag = 7; flag <= 14; ++flag) d.param[flag] = 0;
        d.P().bNominalPower = 1;
        d.P().bAverage = c.average;
        d.P().bMinimum = c.minimum;
        d.P().bMaximum = c.maximum;
        d.Start();
        d.Evaluate(5, std::string(c.reply) + ",0,0,0,0,0,0,0,0,0,0,0,0");
        const Counts got = CountsOf(d.link);
        EXPECT_EQ(got.passed, c.counts.passed);
        EXPECT_EQ(got.failed, c.counts.failed);
        EXPECT_EQ(got.invalid, c.counts.invalid);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(d.meas[ExecutedAt(0, 0, k)], c.executed[k]) << k;
        // Stored as read, shown or not.
        EXPECT_EQ(At<double>(d.meas, ValueAt(0, 0, 0)), std::string(c.reply).substr(2, 2) == "50" ? 50.0 : 1.0);
    }
}

TEST_F(LowsuiteTest, EveryQuantityReadsItsOwnReplyPositions) {
    DirectItem d(item);
    d.P().bChannelScan = 1;   // values without verdicts: every part passes
    d.P().dwChannelStart = 7;
    d.P().dwChannelStop = 9;
    d.Start();
    d.P().nChannelIndex = 2;
    // Part i reads i.
    std::string reply;
    for (int i = 0; i < 32; ++i) {
        if (i) reply += ',';
        reply += std::to_string(i);
    }
    d.Evaluate(5, reply);
    d.Evaluate(6, reply);
    // The average's part of each group, in block order.
    const int averagePart[12] = {1, 5, 9, 13, 1, 29, 5, 9, 13, 17, 21, 25};
    for (int g = 0; g < 12; ++g)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(At<double>(d.meas, ValueAt(g, 2, k)), averagePart[g] + k) << "group " << g << " statistic " << k;
    EXPECT_EQ(d.link.m_nPassedCount, 36);
    EXPECT_EQ(d.meas[ExecutedAt(0, 0, 0)], 0) << "only the slot of the channel index";
}

// A field that is neither a number nor "NAN", a reply too short for the
// values, or no reply at all: the item refuses where it meets the first such
// field, naming what a field held, with its message for too few values
// otherwise; what was judged before it stays.
TEST_F(LowsuiteTest, AFieldItCannotUseRefuses) {
    for (const char* text : {"", "abc", "ERR"}) {
        SCOPED_TRACE(text);
        DirectItem d(item);
        d.Start();
        d.Evaluate(5, PowerReply(1, text));
        EXPECT_EQ(d.meas[ExecutedAt(0, 0, 0)], 0);
        EXPECT_EQ(d.Boxes(), std::vector<std::string>{itemharness::WordHeldMessage(text)});
        EXPECT_EQ(d.link.m_nFailedCount, 1);
        EXPECT_EQ(d.link.m_nPassedCount + d.link.m_nInvalidCount, 0);
    }

    DirectItem d(item);
    d.Start();
    d.Evaluate(5, "0,-1.5,-2.0,-1.0,0,1,2,3,0,4");
    EXPECT_EQ(At<double>(d.meas, ValueAt(0, 0, 0)), -1.5);
    EXPECT_EQ(At<double>(d.meas, ValueAt(0, 0, 2)), -1.0);
    EXPECT_EQ(At<double>(d.meas, ValueAt(2, 0, 0)), 4.0);
    // Peak Power's minimum is the first field missing.
    for (int k : {1, 2}) EXPECT_EQ(d.meas[ExecutedAt(2, 0, k)], 0);
    for (int k : {0, 1, 2}) EXPECT_EQ(d.meas[ExecutedAt(3, 0, k)], 0);
    EXPECT_EQ(d.link.m_nPassedCount, 7);
    EXPECT_EQ(d.link.m_nFailedCount, 1);
    EXPECT_EQ(d.link.m_nInvalidCount, 0);

    DirectItem none(item);
    none.Start();
    none.link.m_nStep = 6;
    none.link.m_nTesterReplyCount = 0;
    kitbase::BeginStepWithoutRefusal(none.link);
    none.item.EvaluateResult(&none.link, none.param.data(), none.meas.data());
    EXPECT_EQ(none.link.m_nFailedCount, 1);
    EXPECT_EQ(none.link.m_nInvalidCount, 0);
}

TEST_F(LowsuiteTest, ThePowerTraceKeepsWhatFitsAndMarksGaps) {
    const struct {
        const char* what;
        std::string reply;
        int32_t elements;
    } cases[] = {
        {"2600 values", Parts(2600, "-3.5"), 2500},
        {"ten values", Parts(9, "-3.5") + ",NAN", 10},
        {"no values", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DirectItem d(item);
        d.P().bGraphics = 1;
        d.Start();
        d.Evaluate(7, c.reply);
        EXPECT_EQ(d.P().nPowerElements, c.elements);
        EXPECT_EQ(d.P().bPowerGraphFlag, 1);
        EXPECT_EQ(d.link.m_bFinished, 0);
        if (c.elements >= 10) {
            EXPECT_EQ(At<double>(d.meas, kPowerTrace), -3.5);
            EXPECT_EQ(At<double>(d.meas, kPowerTrace + 8 * 9), c.elements == 10 ? kGap : -3.5);
        }
    }
}

TEST_F(LowsuiteTest, TheModulationTraceIsKeptInKilohertz) {
    DirectItem d(item);
    d.P().bGraphics = 1;
    d.Start();
    d.Evaluate(8, "160500,NAN," + Parts(2598, "-250000"));
    EXPECT_EQ(At<double>(d.meas, kModulationTrace), 160.5);
    EXPECT_EQ(At<double>(d.meas, kModulationTrace + 8), kGap);
    EXPECT_EQ(At<double>(d.meas, kModulationTrace + 8 * 2499), -250.0);
    EXPECT_EQ(d.P().nModElements, 2500);
    EXPECT_EQ(d.P().bModGraphFlag, 1);
    EXPECT_EQ(d.link.m_bFinished, 0);
    EXPECT_TRUE(d.Boxes().empty());

    // A stored size beyond the trace reads no more than the trace holds.
    DirectItem large(item);
    large.P().bGraphics = 1;
    large.P().nLengthMod = 9;
    large.P().nModElements = 100000;
    large.Start();
    large.Evaluate(8, Parts(2500, "1000"));
    EXPECT_EQ(large.P().nModElements, 2500);
    EXPECT_EQ(large.P().bModGraphFlag, 1);
}

TEST_F(LowsuiteTest, AShortModulationTraceEndsTheItem) {
    harness.UseTester(Replying("FETC:ARR:MOD:DEV:CURR\\?", Parts(2499, "250000")));
    Block param = Defaults();
    P(param).bGraphics = 1;
    const int entry = harness.Add(item, param);
    itemharness::RunOptions options = LeSelected();
    options.jumpToWrapup = false;
    const RunResult run = harness.Run(options);
    EXPECT_EQ(run.end, RunEnd::Stopped);
    EXPECT_EQ(Boxes(), std::vector<std::string>{itemharness::RefusalBox(kTooFewMessage, options)});
    EXPECT_EQ(run.steps.back().step, 8);
    EXPECT_EQ(Param(entry).bModGraphFlag, 0);
    EXPECT_EQ(Param(entry).bPowerGraphFlag, 1);
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(At<double>(Meas(entry), kModulationTrace), 0.0) << "nothing stored";
}

// With "Jump To Wrapup" it goes on at step 11, its closing step: both
// measurements still run (step 10, which aborts the power measurement in
// the pass's own course, did not come) and are aborted; no state is asked.
TEST_F(LowsuiteTest, AShortModulationTraceGoesOnAtTheClosingStepThatAbortsBothMeasurements) {
    harness.UseTester(Replying("FETC:ARR:MOD:DEV:CURR\\?", Parts(2499, "250000")));
    Block param = Defaults();
    P(param).bGraphics = 1;
    harness.Add(item, param);
    const RunResult run = harness.Run(LeSelected());
    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(itemharness::Steps(run), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 11}));
    EXPECT_EQ(itemharness::CommandsOf(run, 11), (std::vector<std::string>{"3;ABOR:POW:TIME", "3;ABOR:MOD:DEV"}));
}

TEST_F(LowsuiteTest, OlderFirmwareSetsALongPayloadBack) {
    const struct {
        const char* id;
        uint32_t length;
        bool message;
        uint32_t after;
    } cases[] = {
        {"Telvano Simulation,Mestor,000001,V5.50", 100, true, 37},
        {"Telvano Simulation,Mestor,000001,V6.00", 100, false, 100},
        {"Telvano Simulation,Mestor,000001,V5.50", 37, false, 37},
        {"Telvano Simulation,Mestor,000001,V12.34", 100, true, 37},   // its first three digits: 123
        {"Telvano Simulation,Mestor,000001", 100, false, 100},        // no firmware field
        {"Telvano Simulation,Mestor,000001,beta", 100, false, 100},   // no digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.length));
        DirectItem d(item);
        d.P().dwPayloadLength = c.length;
        d.link.m_strInstrumentId = c.id;
        d.link.m_strLanguage = "eng";
        d.Start();
        d.Evaluate(0, "");
        EXPECT_EQ(d.P().dwPayloadLength, c.after);
        EXPECT_EQ(d.Boxes(), c.message ? std::vector<std::string>{kFirmwareMessage} : std::vector<std::string>{});
    }
}

TEST_F(LowsuiteTest, DemoValuesLieWithinTheLimitsAndPass) {
    harness.UseTester(Mestor());
    Block param = Defaults();
    P(param).bGraphics = 1;
    const int entry = harness.Add(item, param);
    itemharness::RunOptions options = LeSelected();
    options.demo = true;
    const RunResult run = harness.Run(options);
    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_EQ(run.passed, 36);
    EXPECT_EQ(run.failed + run.invalid, 0);
    const LowsuiteParams& p = Param(entry);
    EXPECT_EQ(p.bPowerGraphFlag, 0);
    EXPECT_EQ(p.bModGraphFlag, 0);
    const double limits[12][2] = {
        {p.dNomPowLow, p.dNomPowUpp},   {p.dLeakPowLow, p.dLeakPowUpp},   {p.dPeakPowLow, p.dPeakPowUpp},
        {p.dDiffUpp - 4.0, p.dDiffUpp}, {p.dFreqAccLow, p.dFreqAccUpp},   {p.dFreqOffLow, p.dFreqOffUpp},
        {p.dFreqDriftLow, p.dFreqDriftUpp}, {p.dMaxDriftLow, p.dMaxDriftUpp},
        {p.dInitFreqDriftLow, p.dInitFreqDriftUpp}, {p.dAvgFreqLow, p.dAvgFreqUpp}, {p.dMinFreqLow, p.dMinFreqUpp},
        {-50.0, 50.0},
    };
    for (int g = 0; g < 12; ++g) {
        SCOPED_TRACE(g);
        const double average = At<double>(Meas(entry), ValueAt(g, 0, 0));
        const double minimum = At<double>(Meas(entry), ValueAt(g, 0, 1));
        const double maximum = At<double>(Meas(entry), ValueAt(g, 0, 2));
        EXPECT_LE(limits[g][0], minimum);
        EXPECT_LE(minimum, average);
        EXPECT_LE(average, maximum);
        EXPECT_LE(maximum, limits[g][1]);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Meas(entry)[PassedAt(g, 0, k)], 1);
            EXPECT_EQ(Meas(entry)[ExecutedAt(g, 0, k)], 1);
        }
    }

    // A demo scan walks the channels as a measured one does.
    Station scanStation;
    itemharness::Harness& scan = scanStation.harness;
    P(param).bChannelScan = 1;
    P(param).dwChannelStart = 10;
    P(param).dwChannelStop = 12;
    P(param).bFrequencyDrift = 0;   // three groups fewer
    const int scanned = scan.Add(item, param);
    const RunResult demoScan = scan.Run(options);
    EXPECT_EQ(demoScan.steps.size(), 26u);
    EXPECT_EQ(demoScan.passed, 3 * 27);
    EXPECT_EQ(scan.ParamAs<LowsuiteParams>(scanned).nChannelIndex, 3);
}

}  // namespace
}  // namespace lowsuitetest
