// The relative transmit power item: its default block, its commands against
// the simulated Mestor, the minimum-power pass with its power steps and the
// RF maximum level, the judging of the relative power reply, its refusals
// and its demo values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "items/edr/HighrateLevelRatio/HighrateLevelRatioBlocks.h"
#include "items/edr/HighrateLevelRatio/HighrateLevelRatioSteps.h"
#include "tests/edrmodulation/EdrTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace edrtest {
namespace {

using namespace levelratio;
using itemharness::Block;
using itemharness::RunResult;

bool Has(const std::vector<std::string>& commands, const std::string& command) {
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// The step numbers a run went through from the first step at or after 44.
std::vector<int> PowerSteps(const RunResult& run) {
    std::vector<int> steps;
    bool inLoop = false;
    for (const itemharness::StepRecord& s : run.steps) {
        inLoop = inLoop || s.step >= 44;
        if (inLoop && (s.step >= 44 || s.step == 5)) steps.push_back(s.step);
    }
    return steps;
}

struct LevelRatioTest : EdrItemFixture<HighrateLevelRatioParam, HighrateLevelRatioMeas> {
    LevelRatioTest() : EdrItemFixture("HighrateLevelRatio") {}
    // The same with the minimum-power pass.
    Block MinimumPower(bool maxLevelControl = false, int32_t stepDelay = 300) const {
        Block b = OneMeasurement();
        P(b).bMinimumPower = 1;
        P(b).bMaxLevelControl = maxLevelControl ? 1 : 0;
        P(b).nStepDelay = stepDelay;
        return b;
    }
};

TEST_F(LevelRatioTest, DefaultBlockIsByteExact) {
    Block expected(152, 0);
    expected[2] = expected[5] = 1;
    Put<int32_t>(expected, 8, 1);
    Put<int32_t>(expected, 12, 1);
    Put<uint32_t>(expected, 16, 10);
    std::memcpy(expected.data() + 20, "Enter your description here", 27);
    Put(expected, 64, -4.0);
    Put(expected, 72, 1.0);
    const uint32_t channels[] = {78, 0, 0, 0, 39, 78};
    for (size_t i = 0; i < std::size(channels); ++i) Put(expected, 80 + 4 * i, channels[i]);
    Put(expected, 104, -40.0);
    Put<int32_t>(expected, 136, 300);
    EXPECT_EQ(item.Defaults(), expected);

    Block b = item.Defaults();
    EXPECT_EQ(item.Item().GetDescription(b.data()), nullptr);
    std::strcpy(P(b).szDescription, "Bench 2");
    EXPECT_STREQ(item.Item().GetDescription(b.data()), "Bench 2");
    EXPECT_EQ(item.Item().GetMeasDataSize(b.data()), 1080);
}

TEST_F(LevelRatioTest, DefaultsMeasureTwoPacketTypesAtThreeChannels) {
    harness.UseTester(Tester());
    const int entry = harness.Add(item);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    EXPECT_EQ(run.steps.size(), 52u);
    std::vector<std::string> expected{
        "1;SIGN:STAT?",
        "1;CONF:MSIG:TXL -40.0",
        "1;CONF:POW:REL:CONT:REP SING,NONE,NONE",
        "1;CONF:POW:REL:CONT:RMOD SCAL",
        "1;CONF:POW:REL:MMOD SING",
        "1;CONF:POW:REL:MFR:UNIT CH",
        "1;CONF:POW:REL:CONT:STAT 10",
        "1;PROC:SIGN:FREQ:UNIT CH",
        "1;PROC:SIGN:HSCH RXTX",
        "1;PROC:SSIG:PCTR:ENH?",
        // The simulated DUT's enhanced power control is automatic.
        "1;PROC:SSIG:PCTR:ENH OFF",
        "1;PROC:SSIG:TMOD:TMTY LBT",
        "1;PROC:SSIG:TMOD:LBT:PATT SPRS",
        "1;PROC:SSIG:TMOD:LBT:WHIT OFF;*OPC?",
    };
    for (const std::string channels : {"0,78", "39,0", "78,0"}) {
        const std::string tx = channels.substr(0, channels.find(','));
        for (const std::string& c :
             {"1;CONF:POW:REL:MFR " + tx, "1;PROC:SSIG:LBT:FREQ " + channels + ";*OPC?",
              std::string("1;PROC:SSIG:TMOD:LBT:PTYP E25P"), std::string("1;PROC:SSIG:TMOD:LBT:LOTS:E25P 679;*OPC?"),
              std::string("1;INIT:POW:REL"), std::string("1;FETC:POW:REL?"),
              std::string("1;PROC:SSIG:TMOD:LBT:PTYP E35P"), std::string("1;PROC:SSIG:TMOD:LBT:LOTS:E35P 1021;*OPC?"),
              std::string("1;INIT:POW:REL"), std::string("1;FETC:POW:REL?")})
            expected.push_back(c);
    }
    expected.push_back("1;PROC:SSIG:PCTR:ENH AUT");
    EXPECT_EQ(run.commands, expected);

    // Three results per packet type and channel, the difference within its limits.
    EXPECT_EQ(run.passed, 18);
    EXPECT_EQ(run.failed + run.invalid, 0);
    const HighrateLevelRatioMeas& m = Meas(entry);
    const double values[kResults] = {-1.5, 1.2, -0.3};
    for (int r = 0; r < kResults; ++r) {
        for (int f = 0; f < kMeasuredChannels; ++f) {
            for (int packet = 0; packet < edr::kPacketTypes; ++packet) {
                const bool measured = packet == 2 || packet == 5;
                EXPECT_EQ(m.aGroup[r].abExecuted[f][packet][0], measured ? 1 : 0) << r << f << packet;
                EXPECT_EQ(m.aGroup[r].abPassed[f][packet][0], measured ? 1 : 0);
                EXPECT_EQ(m.aGroup[r].adValue[f][packet][0], measured ? values[r] : 0.0);
                EXPECT_EQ(m.aGroup[r].abExecuted[f][packet][1], 0);
            }
        }
    }
}

TEST_F(LevelRatioTest, HoppingAndTestModeChangeTheirCommands) {
    struct Case {
        int32_t hopping;
        int32_t scenario;
        std::vector<std::string> present;
        std::vector<std::string> absent;
        int passed;
    };
    const Case cases[] = {
        // Europe/USA: one channel, its TX channel still sent.
        {0, 1, {"1;CONF:POW:REL:MMOD ALL", "1;PROC:SIGN:HSCH EUSA", "1;PROC:SSIG:LBT:FREQ 0,78;*OPC?"},
         {"1;CONF:POW:REL:MFR 39", "1;PROC:SIGN:HSCH RXTX"}, 6},
        // TX test: the TX channel alone and the TX test's packet commands.
        {1, 0, {"1;PROC:SSIG:TMOD:TMTY TXT", "1;PROC:SSIG:TMOD:TXT:PATT SPRS;*OPC?", "1;PROC:SSIG:TXT:FREQ 39;*OPC?",
                "1;PROC:SSIG:TMOD:TXT:PTYP E35P", "1;PROC:SSIG:TMOD:TXT:LOTS:E35P 1021;*OPC?"},
         {"1;PROC:SSIG:LBT:FREQ 39,0;*OPC?"}, 18},
        // Neither list value: no hopping command, no test mode, no packet commands.
        {2, 2, {"1;CONF:POW:REL:MMOD ALL", "1;PROC:SSIG:PCTR:ENH?", "1;INIT:POW:REL"},
         {"1;PROC:SIGN:HSCH EUSA", "1;PROC:SSIG:TMOD:LBT:PTYP E25P", "1;PROC:SSIG:TMOD:TXT:PTYP E25P"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hopping * 10 + c.scenario);
        itemharness::Harness h;
        h.UseTester(Tester());
        Block b = item.Defaults();
        P(b).nHoppingScheme = c.hopping;
        P(b).nScenario = c.scenario;
        h.Add(item, b);
        const RunResult run = h.Run(InCall());
        for (const std::string& command : c.present) EXPECT_TRUE(Has(run.commands, command)) << command;
        for (const std::string& command : c.absent) EXPECT_FALSE(Has(run.commands, command)) << command;
        EXPECT_EQ(run.passed, c.passed);
    }
}

TEST_F(LevelRatioTest, EnhancedPowerControlIsSwitchedOffOnlyWhenItWasAutomatic) {
    struct Case {
        const char* reply;
        bool switched;
    };
    // Only "AUT" is switched: any other answer, an error too, leaves the
    // tester's power control as it is, and the item measures on.
    const Case cases[] = {{"AUT", true}, {"OFF", false}, {"ON", false}, {"MAN", false},
                          {"aut", false}, {"\"AUT \"", false}, {"ERR", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        itemharness::Harness h;
        h.UseTester(Tester({std::string("ENH ") + c.reply}));
        h.Add(item, OneMeasurement());
        const RunResult run = h.Run(InCall());
        ASSERT_EQ(run.steps.size(), 52u);
        EXPECT_EQ(Has(run.steps[4].commands, "1;PROC:SSIG:PCTR:ENH OFF"), c.switched);
        EXPECT_EQ(run.steps[51].commands,
                  c.switched ? std::vector<std::string>{"1;PROC:SSIG:PCTR:ENH AUT"} : std::vector<std::string>{});
        EXPECT_GT(run.passed, 0);
        EXPECT_TRUE(h.Host().Boxes().empty());
    }
}

TEST_F(LevelRatioTest, MinimumPowerStepsDownMeasuresAgainAndStepsUp) {
    harness.UseTester(Tester());
    const int entry = harness.Add(item, MinimumPower());
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
    // The simulated DUT reports RMIN after the third step down and RMAX after
    // the third step up; the second pass starts at step 5 again.
    EXPECT_EQ(PowerSteps(run), (std::vector<int>{44, 45, 46, 45, 46, 45, 46, 47, 5, 44, 45, 46, 47, 48, 49, 50, 48,
                                                 49, 50, 48, 49, 50, 51}));
    EXPECT_EQ(std::count(run.commands.begin(), run.commands.end(), "1;PROC:PCON:STEP DOWN"), 3);
    EXPECT_EQ(std::count(run.commands.begin(), run.commands.end(), "1;PROC:PCON:STEP UP"), 3);
    EXPECT_EQ(std::count(run.commands.begin(), run.commands.end(), "1;PCON:STAT?"), 6);
    // The level mode goes automatic for the power steps and back at the end.
    EXPECT_EQ(run.steps[44].commands, (std::vector<std::string>{"1;LEV:MODE AUT"}));
    EXPECT_EQ(run.steps.back().commands,
              (std::vector<std::string>{"1;LEV:MODE MAN", "1;PROC:SSIG:PCTR:ENH AUT"}));

    // Three results per packet type and channel in each pass.
    EXPECT_EQ(run.passed, 6);
    const HighrateLevelRatioMeas& m = Meas(entry);
    for (int r = 0; r < kResults; ++r) {
        EXPECT_EQ(m.aGroup[r].abExecuted[0][5][0], 1);
        EXPECT_EQ(m.aGroup[r].abExecuted[0][5][1], 1);
    }
}

TEST_F(LevelRatioTest, EachPowerStepWaitsTheStepDelayThenTenMilliseconds) {
    // The same run with two step delays: six power steps take the difference.
    // The tester port's time-out bounds each walk of three power steps, so it
    // is set above their length.
    auto elapsed = [&](int32_t delay) {
        itemharness::Harness h;
        h.UseTester(Tester());
        h.Add(item, MinimumPower(false, delay));
        itemharness::RunOptions options = InCall();
        options.replyTimeoutMs = 60000;
        return h.Run(options).elapsedMs;
    };
    const DWORD none = elapsed(0);
    EXPECT_EQ(elapsed(1000) - none, 6u * 1000u);
    EXPECT_EQ(elapsed(10000) - none, 6u * 10000u);
    // A negative delay waits nothing.
    EXPECT_EQ(elapsed(-5), none);
}

TEST_F(LevelRatioTest, EveryCountOfPowerStepsEndsItsLoop) {
    struct Case {
        std::vector<std::string> values;
        int downSteps;
        int upSteps;
    };
    const Case cases[] = {
        {{"DOWN1 RMIN", "UP1 RMAX"}, 1, 1},
        {{"DOWN2 RMIN"}, 2, 3},
        {{"UP2 RMAX"}, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.downSteps * 10 + c.upSteps);
        itemharness::Harness h;
        h.UseTester(Tester(c.values));
        h.Add(item, MinimumPower());
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(std::count(run.commands.begin(), run.commands.end(), "1;PROC:PCON:STEP DOWN"), c.downSteps);
        EXPECT_EQ(std::count(run.commands.begin(), run.commands.end(), "1;PROC:PCON:STEP UP"), c.upSteps);
        EXPECT_EQ(run.steps.back().step, 51);
        EXPECT_EQ(run.passed, 6);
    }
}

// The tester's words as the steps read them, each whole: "CONN" for the
// call, "AUT" for the enhanced power control the item switches off, "RMIN"
// and "RMAX" for the ends of the power steps. The word with a tail, a blank
// or in another case is another reply: a refusal, the power control left
// alone, another power step.
TEST_F(LevelRatioTest, EachWordOfTheTesterIsReadWhole) {
    using namespace itemharness;
    const auto runOf = [this](const std::vector<std::string>& values) -> RunWithRules {
        return [this, values](const std::string& rules) {
            Harness h;
            h.UseTester(Tester(values, rules));
            h.Add(item, MinimumPower());
            return h.Run(InCall());
        };
    };
    const auto count = [](const RunResult& run, const std::string& command) {
        return std::count(run.commands.begin(), run.commands.end(), command);
    };
    const RunWithRules run = runOf({});
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
    ExpectReadings("the enhanced power control", WholeWordReplies("AUT"), [&](const std::string& reply) {
        return count(run(Answer("1;PROC:SSIG:PCTR:ENH?", reply)), "1;PROC:SSIG:PCTR:ENH OFF") == 1;
    });
    // The state after the first step down (or up) as the case says, after
    // the second the end: one step when the first reads it.
    ExpectReadings("the minimum", WholeWordReplies("RMIN"), [&](const std::string& reply) {
        return count(runOf({"DOWN1 \"" + reply + "\"", "DOWN2 RMIN"})(""), "1;PROC:PCON:STEP DOWN") == 1;
    });
    ExpectReadings("the maximum", WholeWordReplies("RMAX"), [&](const std::string& reply) {
        return count(runOf({"UP1 \"" + reply + "\"", "UP2 RMAX"})(""), "1;PROC:PCON:STEP UP") == 1;
    });
}

TEST_F(LevelRatioTest, LevelModeAlreadyAutomaticIsLeftAlone) {
    harness.UseTester(Tester());
    harness.Add(item, MinimumPower());
    harness.Link().m_bLevelModeAuto = 1;
    const RunResult run = harness.Run(InCall());
    EXPECT_FALSE(Has(run.commands, "1;LEV:MODE AUT"));
    EXPECT_FALSE(Has(run.commands, "1;LEV:MODE MAN"));
    EXPECT_EQ(run.steps.back().step, 51);
}

TEST_F(LevelRatioTest, MaximumLevelFollowsTheDutsPowerAndIsRestored) {
    struct Case {
        const char* level;   // part 1 of the level reading
        const char* maxLevel;   // the tester's maximum level before the item
        std::vector<std::string> levels;   // the LEV:MAX commands in order
    };
    const Case cases[] = {
        // -3.5 + 5 while stepping down, -3.5 + 13 while stepping up.
        {"-3.5", "5.0", {"1;LEV:MAX 1.5", "1;LEV:MAX 1.5", "1;LEV:MAX 1.5", "1;LEV:MAX 9.5", "1;LEV:MAX 9.5",
                         "1;LEV:MAX 9.5", "1;LEV:MAX 5.0"}},
        // Capped at 26.0: 21 + 5 is the cap itself, 21 + 13 above it.
        {"21", "-7.5", {"1;LEV:MAX 26.0", "1;LEV:MAX 26.0", "1;LEV:MAX 26.0", "1;LEV:MAX 26.0", "1;LEV:MAX 26.0",
                         "1;LEV:MAX 26.0", "1;LEV:MAX -7.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        itemharness::Harness h;
        h.UseTester(Tester({std::string("LE_AVG ") + c.level, std::string("LEV_MAX ") + c.maxLevel}));
        h.Add(item, MinimumPower(true));
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(run.steps[2].commands.back(), "1;LEV:MAX?");
        EXPECT_EQ(run.steps[44].commands,
                  (std::vector<std::string>{"1;LEV:MODE AUT", "1;INIT:POW:TIME", "1;FETC:POW:TIME?"}));
        std::vector<std::string> levels;
        for (const std::string& command : run.commands)
            if (command.rfind("1;LEV:MAX ", 0) == 0) levels.push_back(command);
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(run.steps.back().step, 51);
    }
}

// A maximum level that cannot be read could not be restored: the item
// refuses before it changes anything.
TEST_F(LevelRatioTest, AMaximumLevelThatCannotBeReadRefuses) {
    for (const char* maxLevel : {"OFF", "NAN"}) {
        SCOPED_TRACE(maxLevel);
        itemharness::Harness h;
        h.UseTester(Tester({"LE_AVG -3.5", std::string("LEV_MAX ") + maxLevel}));
        h.Add(item, MinimumPower(true));
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(run.steps.back().step, 2);
        EXPECT_EQ(run.steps.back().stepAction, STEP_GOTO_TEST_END);
        for (const std::string& command : run.commands) EXPECT_NE(command.rfind("1;LEV:MAX ", 0), 0u) << command;
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(h.Host().Boxes().size(), 1u);
    }
}

TEST_F(LevelRatioTest, MissingLevelKeepsTheMaximumLevel) {
    // Level readings whose part 1 is "NAN": the maximum level of the block stays.
    harness.UseTester(Tester({}, "when (?:\\d+;)?FETC:POW:TIME\\?\n  reply 0,NAN\n"));
    Block b = MinimumPower(true);
    P(b).dTempMaxLevel = 12.0;
    harness.Add(item, b);
    const RunResult run = harness.Run(InCall());
    EXPECT_EQ(std::count(run.commands.begin(), run.commands.end(), "1;LEV:MAX 12.0"), 6);
}

TEST_F(LevelRatioTest, WithoutMaxLevelControlTheLevelIsNeitherReadNorSet) {
    harness.UseTester(Tester());
    harness.Add(item, MinimumPower(false));
    const RunResult run = harness.Run(InCall());
    for (const std::string& command : run.commands) {
        EXPECT_EQ(command.find("LEV:MAX"), std::string::npos) << command;
        EXPECT_EQ(command.find("POW:TIME"), std::string::npos) << command;
    }
}

TEST_F(LevelRatioTest, JudgesTheDifferenceAgainstItsLimits) {
    struct Case {
        const char* name;
        const char* reply;
        // difference, GFSK, DPSK (block order): 1 passed, 0 failed, -1 invalid,
        // -2 not judged after a refusal (the difference is judged first).
        int expected[kResults];
    };
    const Case cases[] = {
        {"at the lower limit", "0,1.0,0,0,0,-3.0,0,0,0,-4.0", {1, 1, 1}},
        {"at the upper limit", "0,1.0,0,0,0,2.0,0,0,0,1.0", {1, 1, 1}},
        {"just below", "0,1.0,0,0,0,-3.01,0,0,0,-4.01", {0, 1, 1}},
        {"just above", "0,1.0,0,0,0,2.01,0,0,0,1.01", {0, 1, 1}},
        {"NAN difference", "0,1.0,0,0,0,-1.0,0,0,0,NAN", {-1, 1, 1}},
        {"NAN powers", "0,NAN,0,0,0,NAN,0,0,0,-1.0", {1, -1, -1}},
        // A part that is neither a number nor "NAN", or one a short reply
        // lacks, refuses; nothing is read past the reply.
        {"not numbers", "0,abc,0,0,0,,0,0,0,1.2.3", {-2, -2, -2}},
        {"a power in error", "0,ERR,0,0,0,-1.0,0,0,0,-1.0", {1, -2, -2}},
        {"six parts", "0,1.0,0,0,0,-1.0", {-2, -2, -2}},
        {"no part", "", {-2, -2, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemharness::Harness h;
        h.UseTester(Tester({}, std::string("when (?:\\d+;)?FETC:POW:REL\\?\n  reply \"") + c.reply + "\"\n"));
        const int entry = h.Add(item, OneMeasurement());
        const RunResult run = h.Run(InCall());
        const auto& m = h.MeasAs<HighrateLevelRatioMeas>(entry);
        int passed = 0, failed = 0, invalid = 0;
        bool refused = false;
        for (int r = 0; r < kResults; ++r) {
            const int e = c.expected[r];
            if (e == -2) {
                refused = true;
                EXPECT_EQ(m.aGroup[r].abExecuted[0][5][0], 0) << r;
                continue;
            }
            (e == 1 ? passed : e == 0 ? failed : invalid)++;
            EXPECT_EQ(m.aGroup[r].abExecuted[0][5][0], e < 0 ? 0xFF : 1) << r;
            EXPECT_EQ(m.aGroup[r].abPassed[0][5][0], e == 1 ? 1 : 0) << r;
        }
        EXPECT_EQ(run.passed, passed);
        EXPECT_EQ(run.failed, failed + (refused ? 1 : 0));
        EXPECT_EQ(run.invalid, invalid);
        EXPECT_EQ(h.Host().Boxes().size(), refused ? 1u : 0u);
    }
}

// A reply refused or lost once the item has switched the tester's enhanced
// power control off: its closing step puts back what the pass changed
// before the run goes on, so the next DUT's item reads "AUT" again, and
// only that: the level mode goes back to manual once the power steps have
// switched it to automatic, not before, and the measurement that follows the
// DUT's level is aborted once started.
TEST_F(LevelRatioTest, ARefusedOrLostReplyPutsBackWhatThePassChanged) {
    using itemharness::FaultKind;
    using namespace levelratio::steps;
    // The fault meets the first reply from the step on; a refusal shows its box.
    const struct {
        const char* what;
        int fromStep;
        FaultKind kind;
        bool levelModeSwitched;
    } cases[] = {
        {"silent at the test mode", kTestMode, FaultKind::Lost, false},
        {"refused at the first measurement", MeasurementStep(0, 5), FaultKind::Refused, false},
        {"silent at the state after a step down", kDownState, FaultKind::Lost, true},
        {"refused at the level reading before a step up", kUpLevel, FaultKind::Refused, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        itemharness::Harness h;
        h.UseTester(Tester({"LEV_MODE MAN"}));
        const int entry = h.Add(item, MinimumPower(true));
        h.InjectFault({c.kind, itemharness::Channel::Tester, entry, 1, c.fromStep});
        const RunResult run = h.Run(InCall());
        ASSERT_TRUE(run.faultMet);
        EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(h.Host().Boxes().size(), c.kind == FaultKind::Refused ? 1u : 0u);
        // The step that met the fault, then the closing step at once.
        ASSERT_GE(run.steps.size(), 2u);
        EXPECT_EQ(run.steps[run.steps.size() - 2].step, run.faultMet->step);
        EXPECT_EQ(run.steps.back().step, kRestore);
        std::vector<std::string> closing{"1;LEV:MAX 5.0", "1;PROC:SSIG:PCTR:ENH AUT"};
        // The power steps also started the power-versus-time measurement.
        if (c.levelModeSwitched) closing.insert(closing.begin(), {"1;ABOR:POW:TIME", "1;LEV:MODE MAN"});
        EXPECT_EQ(run.steps.back().commands, closing);
        EXPECT_EQ(h.Tester()->Value("ENH"), "AUT");
        EXPECT_EQ(h.Tester()->Value("LEV_MAX"), "5.0");
        EXPECT_EQ(h.Tester()->Value("LEV_MODE"), "MAN");
        EXPECT_EQ(h.Tester()->Value("MEAS_POW_TIME"), "OFF");
    }
}

TEST_F(LevelRatioTest, RefusesWithoutStateOptionOrConnection) {
    struct Case {
        const char* name;
        int signallingState;
        const char* options;
        const char* signState;
        const char* message;
        size_t commands;
    };
    const Case cases[] = {
        {"state", 2, "J83", "CONN", "This testitem does not support the current instrument state !", 0},
        {"no J83", 1, "J61,J74", "CONN", "This testitem requires an option, which was not installed on the Mestor!", 0},
        {"standby", 1, "J83", "SBY", "Bluetooth connection lost!", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemharness::Harness h;
        h.UseTester(Tester({std::string("SIGN_STATE ") + c.signState}));
        Block b = MinimumPower(true);
        const int entry = h.Add(item, b);
        itemharness::RunOptions o = InCall();
        o.signallingState = c.signallingState;
        o.instrumentOptions = c.options;
        const RunResult run = h.Run(o);
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, c.message);
        // Nothing of the tester was changed, so nothing is restored.
        EXPECT_EQ(run.commands.size(), c.commands);
        EXPECT_EQ(run.steps.back().stepAction, STEP_GOTO_TEST_END);
        EXPECT_EQ(run.passed + run.invalid, 0);
        EXPECT_EQ(run.failed, 1);
        for (const std::string& line : Starting(h.ExportReport(entry), "ShowResult"))
            EXPECT_EQ(line.substr(line.rfind(',')), ",0)") << line;
    }
}

TEST_F(LevelRatioTest, DemoValuesLieInTheirRanges) {
    Block b = item.Defaults();
    P(b).bMinimumPower = 1;
    P(b).bMaxLevelControl = 1;
    const int entry = harness.Add(item, b);
    itemharness::RunOptions o = InCall();
    o.demo = true;
    const RunResult run = harness.Run(o);
    EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
    // Two packet types, three channels, two passes, three results each.
    EXPECT_EQ(run.passed, 36);
    EXPECT_EQ(run.failed + run.invalid, 0);
    const auto& p = harness.ParamAs<HighrateLevelRatioParam>(entry);
    EXPECT_EQ(p.dSavedMaxLevel, 5.0);
    EXPECT_EQ(p.bEnhancedWasAuto, 0);
    const HighrateLevelRatioMeas& m = Meas(entry);
    for (int f = 0; f < kMeasuredChannels; ++f) {
        for (int packet : {2, 5}) {
            for (int pass = 0; pass < kPasses; ++pass) {
                SCOPED_TRACE(f * 100 + packet * 10 + pass);
                const double difference = m.aGroup[kDifference].adValue[f][packet][pass];
                const double gfsk = m.aGroup[kGfsk].adValue[f][packet][pass];
                EXPECT_EQ(difference, std::round(difference));
                EXPECT_GE(difference, -4.0);
                EXPECT_LE(difference, 1.0);
                EXPECT_GE(gfsk, pass == 0 ? -2.0 : -35.8);
                EXPECT_LE(gfsk, pass == 0 ? 2.5 : -33.5);
                EXPECT_DOUBLE_EQ(m.aGroup[kDpsk].adValue[f][packet][pass] - gfsk, difference);
                for (int r = 0; r < kResults; ++r) {
                    EXPECT_EQ(m.aGroup[r].abExecuted[f][packet][pass], 1);
                    EXPECT_EQ(m.aGroup[r].abPassed[f][packet][pass], 1);
                }
            }
        }
    }
}

}  // namespace
}  // namespace edrtest
