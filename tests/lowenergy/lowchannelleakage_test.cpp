// The low-energy in-band emissions item: its commands and LE requests
// against the simulated Mestor and LE device, the judging of the block
// around each channel and of the band walk with the exception budget
// ("NAN" and short replies included), the level pre-measurement under
// automatic ranging, the firmware checks and the demo values.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/itemharness/ReplyWords.h"
#include "tests/lowenergy/LowChannelLeakageTesting.h"

namespace lowenergytest {
namespace {

using itemharness::Block;
using itemharness::RunResult;

constexpr char kPayloadMessage[] =
    "This Mestor Version doesn't support a PayLoadLength > 37!\nPlease use Mestor-FW >= v6.00.\n\nThe PayloadLength "
    "will be set back to 37.";
constexpr char kLeakageMessage[] =
    "This Mestor Version doesn't support 'In-Band Emissions' measurement!\nPlease use Mestor-FW >= v5.50.\n\nThe "
    "testitem will be skipped.";

int TimesRun(const RunResult& run, int step) {
    return static_cast<int>(
        std::count_if(run.steps.begin(), run.steps.end(), [&](const itemharness::StepRecord& s) { return s.step == step; }));
}

bool Sent(const RunResult& run, const std::string& command) {
    return std::find(run.commands.begin(), run.commands.end(), command) != run.commands.end();
}

TEST_F(LowChannelLeakageTest, NarrowModeCommandsAndRequests) {
    harness.UseTester(Mestor());
    const int entry = harness.Add(leakage);
    const RunResult run = harness.Run(LeSelected());

    std::vector<std::string> expected = {
        "3;CONF:EUTS:PTYP RFTP", "3;CONF:EUTS:SYNC:RFTP \"71764129\"", "3;CONF:EUTS:FREQ:UNIT CH",
        "3;CONF:EUTS:LOTS:RFTP 37", "3;CONF:EUTS:PATT OTH", "3;CONF:SPEC:ACP:CONT:REP SING,NONE,NONE",
        "3;CONF:SPEC:ACP:CONT:STAT 10", "3;CONF:SPEC:ACP:DMOD AVG", "3;CONF:SPEC:ACP:LUN ABS"};
    for (int channel : {2, 19, 37}) {
        for (const std::string& c :
             {"3;CONF:EUTS:FREQ " + std::to_string(channel), "3;CONF:SPEC:ACP:CFR " + std::to_string(2 * channel),
              std::string("3;CONF:SPEC:ACP:MFR:REL -3,-2,-1,1,2,3"), std::string("3;INIT:SPEC:ACP"),
              std::string("3;FETC:SPEC:ACP:STAT?"), std::string("3;FETC:SPEC:ACP?")})
            expected.push_back(c);
    }
    expected.push_back("3;ABOR:SPEC:ACP");
    expected.push_back("3;FETC:SPEC:ACP:STAT?");
    EXPECT_EQ(run.commands, expected);
    EXPECT_EQ(Requests(run), (std::vector<std::string>{"1:0", "8:2,2", "18:0", "19:2,19", "32:0", "33:2,37", "43:0"}));
    EXPECT_EQ(run.steps.size(), 46u);
    // Per channel: -3 and +3, -2 and +2, and one for -1, the channel and +1.
    EXPECT_EQ(run.passed, 15);
    EXPECT_EQ(run.failed + run.invalid, 0);
    const auto& r = Meas(entry).aRecord[1];
    EXPECT_DOUBLE_EQ(r.adPower[0], -41.0);
    EXPECT_DOUBLE_EQ(r.adPower[3], 1.5);
    EXPECT_DOUBLE_EQ(r.adPower[6], -43.5);
    EXPECT_TRUE(Boxes().empty());
}

// The status polls read the first three characters of the tester's reply:
// "RDY" with any tail is ready, anything else asks again.
TEST_F(LowChannelLeakageTest, TheStatusPollsReadTheFirstThreeCharacters) {
    using namespace itemharness;
    for (const bool band : {false, true}) {
        const RunWithRules run = [this, band](const std::string& rules) {
            Harness h;
            SimulatedLeDevice dut(LeControl::MestorPort);
            h.UseLeDevice(dut.Server());
            h.UseTester(Mestor(rules));
            h.Add(leakage, Settings(band));
            return h.Run(LeSelected());
        };
        ExpectReadings(band ? "the polls of the band walk" : "the polls around a channel", BeginsWithWordReplies("RDY"),
                       AnswerGoesOn(run, "3;FETC:SPEC:ACP:STAT?"));
    }
}

// The block around a channel: -3 and +3 MHz by the wide rule with the
// budget (-3 first), -2 and +2 by the close one, both inclusive; a "NAN"
// position has no verdict and is counted invalid.
TEST_F(LowChannelLeakageTest, TheBlockAroundAChannelIsJudgedByDistanceWithTheBudget) {
    struct Case {
        const char* what;
        std::string near;   // -3, -2, -1, +1, +2, +3 MHz, unused
        std::string centre;
        int32_t exceptions;
        std::string fetch;   // a whole reply instead of the spectrum's
        uint8_t passed[kNarrowPositions];
        uint8_t excepted[kNarrowPositions];
        uint8_t executed[kNarrowPositions];
        int counted[3];   // passed, failed, invalid per channel
        int32_t taken;
    };
    const std::string zeros12 = "0,0,0,0,0,0,0,0,0,0,0,0,";
    const Case cases[] = {
        {"all -40", "-40,-40,-40,-40,-40,-40,0", "-40", 3, "", {1, 1, 1, 1, 1, 1, 1}, {}, {1, 1, 1, 1, 1, 1, 1},
         {5, 0, 0}, 0},
        {"-25 at -3 and +3 both excepted", "-25,-40,-40,-40,-40,-25,0", "1.5", 3, "", {1, 1, 1, 1, 1, 1, 1},
         {1, 0, 0, 0, 0, 0, 1}, {1, 1, 1, 1, 1, 1, 1}, {5, 0, 0}, 2},
        {"one exception: -3 takes it, +3 fails", "-25,-40,-40,-40,-40,-25,0", "1.5", 1, "", {1, 1, 1, 1, 1, 1, 0},
         {1, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1}, {4, 1, 0}, 1},
        {"the limits themselves pass", "-40,-20.0,-40,-40,-20.0,-30.0,0", "1.5", 3, "", {1, 1, 1, 1, 1, 1, 1}, {},
         {1, 1, 1, 1, 1, 1, 1}, {5, 0, 0}, 0},
        {"just above fails", "-40,-19.99,-40,-40,-40,-29.99,0", "1.5", 0, "", {1, 0, 1, 1, 1, 1, 0}, {},
         {1, 1, 1, 1, 1, 1, 1}, {3, 2, 0}, 0},
        {"NAN at -3 takes nothing from the budget", "NAN,-40,-40,-40,-40,-25,0", "1.5", 1, "", {0, 1, 1, 1, 1, 1, 1},
         {0, 0, 0, 0, 0, 0, 1}, {0xFF, 1, 1, 1, 1, 1, 1}, {4, 0, 1}, 1},
        {"NAN at the channel", "-40,-40,-40,-40,-40,-40,0", "NAN", 3, "", {1, 1, 1, 0, 1, 1, 1}, {},
         {1, 1, 1, 0xFF, 1, 1, 1}, {4, 0, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        itemharness::Harness h;
        itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        const std::string fetch =
            c.fetch.empty() ? "" : "when (?:\\d+;)?FETC:[A-Z]+:ACP\\?\n  reply \"" + c.fetch + "\"\n";
        h.UseTester(Spectrum(c.near.empty() ? kQuiet : c.near, kQuiet, c.centre, fetch));
        const int entry = h.Add(leakage, Settings(false, false, c.exceptions));
        const RunResult run = h.Run(LeSelected());
        const auto& m = h.MeasAs<LowChannelLeakageMeas>(entry);
        for (int ch = 0; ch < 3; ++ch) {
            const auto& r = m.aRecord[ch];
            for (int i = 0; i < kNarrowPositions; ++i) {
                EXPECT_EQ(r.abPassed[i], c.passed[i]) << "channel " << ch << " entry " << i;
                EXPECT_EQ(r.abExcepted[i], c.excepted[i]) << "channel " << ch << " entry " << i;
                EXPECT_EQ(r.abExecuted[i], c.executed[i]) << "channel " << ch << " entry " << i;
            }
            EXPECT_EQ(r.nExceptions, c.taken);
            // Nothing beyond the seven positions is touched.
            for (int k = kNarrowPositions; k < kLeakagePositions; ++k) ASSERT_EQ(r.abExecuted[k], 0);
        }
        EXPECT_EQ(run.passed, 3 * c.counted[0]);
        EXPECT_EQ(run.failed, 3 * c.counted[1]);
        EXPECT_EQ(run.invalid, 3 * c.counted[2]);
    }
}

// A part of the block that is neither a number nor "NAN" (named in the
// message), or one a short reply lacks, refuses before anything of the block
// is stored.
TEST_F(LowChannelLeakageTest, ABlockItCannotUseRefuses) {
    const std::string zeros12 = "0,0,0,0,0,0,0,0,0,0,0,0,";
    const struct {
        const char* what;
        std::string near, centre, fetch;
        std::string message;
    } cases[] = {
        {"a part that is no number", "-40,abc,-40,-40,1.2.3,-40,0", "1.5", "",
         WordAnswered("abc", 13, 37, "FETC:SPEC:ACP?")},
        {"the channel in error", "-40,-40,-40,-40,-40,-40,0", "ERR", "", WordAnswered("ERR", 36, 37, "FETC:SPEC:ACP?")},
        {"a reply of 20 parts lacks the channel", "", "1.5", zeros12 + "-40,-40,-40,-40,-40,-40,0,0", kTooFewValues},
        {"a reply of 14 parts", "", "1.5", zeros12 + "-40,-40", kTooFewValues},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fetch =
            c.fetch.empty() ? "" : "when (?:\\d+;)?FETC:[A-Z]+:ACP\\?\n  reply \"" + c.fetch + "\"\n";
        const auto r = RunAlone(leakage, Spectrum(c.near.empty() ? kQuiet : c.near, kQuiet, c.centre, fetch));
        const auto& m = r->M<LowChannelLeakageMeas>();
        for (int ch = 0; ch < 3; ++ch)
            for (int i = 0; i < kNarrowPositions; ++i) EXPECT_EQ(m.aRecord[ch].abExecuted[i], 0) << ch << "/" << i;
        EXPECT_EQ(r->run.passed, 0);
        ExpectRefusedForItsReply(*r, c.message);
    }
}

// Full band: each device type's walk fills every entry 0..80 of every
// record exactly once besides the block around the channel (whose
// positions outside the band are judged, then dropped), with its moves.
TEST_F(LowChannelLeakageTest, TheBandWalkCoversEveryFrequencyOnce) {
    struct Case {
        bool type1;
        int runs[4][2];   // step, times (a step that queues nothing runs once)
        std::vector<std::string> commands;
        int judged;       // verdicts: five around each channel plus one per band position
    };
    const Case cases[] = {
        {false,
         {{17, 12}, {25, 12}, {28, 1}, {42, 12}},
         {"3;CONF:SPEC:ACP:MFR:REL -5,-4,OFF,OFF,OFF,OFF", "3;CONF:SPEC:ACP:MFR:REL -6,-5,-4,4,5,6",
          "3;CONF:SPEC:ACP:MFR:REL -39,-38,-37,37,38,39", "3;CONF:SPEC:ACP:MFR:REL OFF,OFF,OFF,OFF,40,41",
          "3;CONF:SPEC:ACP:MFR:REL OFF,OFF,OFF,OFF,4,5", "3;CONF:SPEC:ACP:CFR 11", "3;CONF:SPEC:ACP:CFR 77",
          "3;CONF:SPEC:ACP:CFR 68", "3;CONF:SPEC:ACP:CFR 2"},
         3 * 5 + 3 * 74},
        {true,
         {{17, 12}, {25, 7}, {28, 5}, {42, 12}},
         {"3;CONF:SPEC:ACP:CFR 7", "3;CONF:SPEC:ACP:MFR:REL -3,-2,-1,0,OFF,OFF", "3;CONF:SPEC:ACP:CFR 71",
          "3;CONF:SPEC:ACP:MFR:REL OFF,OFF,0,1,2,3", "3;CONF:SPEC:ACP:MFR:REL -77,OFF,OFF,OFF,OFF,3",
          "3;CONF:SPEC:ACP:MFR:REL -24,-23,-22,22,23,24", "3;CONF:SPEC:ACP:CFR 52", "3;CONF:SPEC:ACP:CFR 76"},
         3 * 5 + 76 + 74 + 76},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type1 ? "type 1" : "type 0");
        itemharness::Harness h;
        itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        h.UseTester(Mestor());
        Block b = Settings(true, c.type1);
        // Full band measures the device type's channels whatever the block holds.
        P(b).adwTxFrequency[1] = 30;
        const int entry = h.Add(leakage, b);
        const RunResult run = h.Run(LeSelected());
        for (const auto& [step, times] : c.runs) EXPECT_EQ(TimesRun(run, step), times) << "step " << step;
        for (const std::string& command : c.commands) EXPECT_TRUE(Sent(run, command)) << command;
        const int second = c.type1 ? 12 : 19;
        EXPECT_TRUE(Sent(run, "3;CONF:EUTS:FREQ " + std::to_string(second)));
        EXPECT_FALSE(Sent(run, "3;CONF:EUTS:FREQ 30"));
        const auto& m = h.MeasAs<LowChannelLeakageMeas>(entry);
        for (int ch = 0; ch < 3; ++ch)
            for (int k = 0; k < kLeakagePositions; ++k) {
                ASSERT_EQ(m.aRecord[ch].abExecuted[k], 1) << "channel " << ch << " entry " << k;
                ASSERT_EQ(m.aRecord[ch].abPassed[k], 1) << "channel " << ch << " entry " << k;
            }
        // The channel's own power lands at its own entry.
        const int own = 2 * second + 1;
        EXPECT_DOUBLE_EQ(m.aRecord[1].adPower[own], 1.5);
        EXPECT_DOUBLE_EQ(m.aRecord[1].adPower[own - 3], -41.0);
        EXPECT_EQ(run.passed, c.judged);
        EXPECT_EQ(run.failed + run.invalid, 0);
        EXPECT_EQ(run.steps.back().step, 45);
    }
}

// The budget of a channel goes to the first positions between the limits
// in the order of judgement: on channel 1 of device type 0 the fetch at
// 2401 MHz, then the walk's lowest position of each measurement upwards.
TEST_F(LowChannelLeakageTest, FullBandExceptionsGoToTheFirstPositionsJudged) {
    harness.UseTester(Spectrum("-41,-31,-12,-12,-32,-43,0", "-25,-52,-52,-52,-52,-52,0"));
    const int entry = harness.Add(leakage, Settings(true));
    const RunResult run = harness.Run(LeSelected());
    const auto& r = Meas(entry).aRecord[0];
    std::set<int> excepted, failed;
    for (int k = 0; k < kLeakagePositions; ++k) {
        if (r.abExcepted[k]) excepted.insert(k);
        if (!r.abPassed[k]) failed.insert(k);
    }
    EXPECT_EQ(excepted, (std::set<int>{0, 9, 15}));
    EXPECT_EQ(failed, (std::set<int>{21, 27, 33, 39, 45, 51, 57, 63, 69, 75}));
    EXPECT_EQ(r.nExceptions, 3);
    for (const auto& record : Meas(entry).aRecord) EXPECT_EQ(record.nExceptions, 3);
    EXPECT_GT(run.failed, 0);
    EXPECT_EQ(run.invalid, 0);
}

// "NAN" in a band position: no verdict, counted invalid, nothing taken
// from the budget; a reply too short for a part reads it the same way.
TEST_F(LowChannelLeakageTest, BandPositionsWithoutAValueAreInvalid) {
    const std::string zeros12 = "0,0,0,0,0,0,0,0,0,0,0,0,";
    const std::string centre = zeros12 + "-41,-31,-12,-12,-32,-43,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1.5";
    auto fetching = [&](const std::string& walk) {
        return "when (?:\\d+;)?CONF:SPEC:ACP:MFR:REL -3,-2,-1,1,2,3\n  set FETCH \"" + centre +
               "\"\nwhen (?:\\d+;)?CONF:SPEC:ACP:MFR:REL [-0-9OF,]+\n  set FETCH \"" + walk +
               "\"\nwhen (?:\\d+;)?FETC:[A-Z]+:ACP\\?\n  reply ${FETCH}\n";
    };
    struct Case {
        const char* what;
        std::string rules;
        int invalidPerWalk;   // of the six positions of a walk measurement
    };
    const Case cases[] = {
        {"NAN in part 13", fetching(zeros12 + "-25,NAN,-52,-52,-52,-52,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1.5"), 1},
        {"NAN in parts 13 to 17",
         fetching(zeros12 + "-25,NAN,NAN,NAN,NAN,NAN,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1.5"), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        itemharness::Harness h;
        itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        h.UseTester(Mestor(c.rules));
        const int entry = h.Add(leakage, Settings(true, false, 20));
        const RunResult run = h.Run(LeSelected());
        const auto& r = h.MeasAs<LowChannelLeakageMeas>(entry).aRecord[0];
        // Walk c = 11, 17, ..., 77: part 12 is the entry c - 2, part 13 c - 1.
        for (int k = 9; k <= 75; k += 6) {
            EXPECT_EQ(r.abExecuted[k], 1) << k;
            EXPECT_EQ(r.abExcepted[k], 1) << k;
            for (int i = 1; i <= c.invalidPerWalk; ++i) {
                EXPECT_EQ(r.abExecuted[k + i], 0xFF) << k + i;
                EXPECT_EQ(r.abPassed[k + i], 0) << k + i;
                EXPECT_EQ(r.abExcepted[k + i], 0) << k + i;
            }
        }
        // The positions of part 12 (-25) took the exceptions: step 14's
        // entry 0 and the walk's twelve; the others took none.
        EXPECT_EQ(r.nExceptions, 13);
        EXPECT_EQ(run.failed, 0);
        EXPECT_GE(run.invalid, 12 * c.invalidPerWalk);
        EXPECT_EQ(run.steps.back().step, 45);
    }
}

// Under automatic ranging the tester's maximum level is 2 dB above the
// DUT's highest power for the item's duration, and goes back with the
// abort of step 44, before its status query; a "NAN" power stands for the
// saved level. The report's hint shows the level only after a complete
// pre-measurement.
TEST_F(LowChannelLeakageTest, AutoRangingSetsTheLevelAboveTheHighestPower) {
    struct Case {
        const char* what;
        std::vector<std::string> powers;
        const char* levelSet;
    };
    const Case cases[] = {
        {"2.0, 5.5, 3.0", {"2.0", "5.5", "3.0"}, "3;LEV:MAX 7.5"},
        {"NAN for the second channel", {"2.0", "NAN", "3.0"}, "3;LEV:MAX 9.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        itemharness::Harness h;
        itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        std::string rules = "when (?:\\d+;)?LEV:MAX\\?\n  reply 7.0\nwhen (?:\\d+;)?FETC:POW:TIME\\?\n"
                            "  reply 0,0,0,0,0,0,0,0,0,0,0,${W1},0,0,0,0\n  set W1 ${W2}\n  set W2 ${W3}\n";
        for (size_t i = 0; i < c.powers.size(); ++i)
            rules += "value W" + std::to_string(i + 1) + " " + c.powers[i] + "\n";
        h.UseTester(Mestor(rules));
        const int entry = h.Add(leakage);
        h.Link().m_bLevelModeAuto = 1;
        const RunResult run = h.Run(LeSelected());
        const std::vector<std::string> levelCommands = [&] {
            std::vector<std::string> v;
            for (const auto& s : run.steps)
                for (const auto& command : s.commands)
                    if (command.find("LEV:MAX") != std::string::npos) v.push_back(std::to_string(s.step) + " " + command);
            return v;
        }();
        EXPECT_EQ(levelCommands, (std::vector<std::string>{"2 3;LEV:MAX?", std::string("6 ") + c.levelSet,
                                                           "44 3;LEV:MAX 7.0"}));
        EXPECT_EQ(Requests(run), (std::vector<std::string>{"1:0", "3:2,2", "5:0", "3:2,19", "5:0", "3:2,37", "5:0",
                                                           "8:2,2", "18:0", "19:2,19", "32:0", "33:2,37", "43:0"}));
        const auto& p = h.ParamAs<LowChannelLeakageParam>(entry);
        EXPECT_EQ(p.nLevelCounter, 3);
        EXPECT_DOUBLE_EQ(p.dSavedMaxLevel, 7.0);
        EXPECT_EQ(run.passed, 15);
    }
}

// Firmware below 5.50 has no in-band emissions: after the payload rule the
// message, and the item ends with nothing performed and one failed result.
TEST_F(LowChannelLeakageTest, OlderFirmwareEndsTheItemWithNothingPerformed) {
    struct Case {
        const char* identity;
        uint32_t payload;
        bool skip;
        std::vector<std::string> boxes;
        int failed;
        bool measured;
        uint32_t payloadAfter;
    };
    const Case cases[] = {
        {"Telvano Simulation,Mestor,000001,V5.40", 38, false, {kPayloadMessage, kLeakageMessage}, 1, false, 37},
        {"Telvano Simulation,Mestor,000001,V5.49", 37, false, {kLeakageMessage}, 1, false, 37},
        {"Telvano Simulation,Mestor,000001,V5.50", 38, false, {kPayloadMessage}, 0, true, 37},
        {"Telvano Simulation,Mestor,000001", 38, false, {}, 0, true, 38},
        // A skipped item has ended already: the message, no count.
        {"Telvano Simulation,Mestor,000001,V5.40", 37, true, {kLeakageMessage}, 0, false, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.identity) + (c.skip ? " skipped" : ""));
        itemharness::Harness h;
        itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        h.UseTester(Mestor());
        Block b = leakage.Defaults();
        P(b).dwPayloadLength = c.payload;
        P(b).bSkipTest = c.skip ? 1 : 0;
        const int entry = h.Add(leakage, b);
        itemharness::RunOptions options = LeSelected();
        options.instrumentId = c.identity;
        const RunResult run = h.Run(options);
        EXPECT_EQ(BoxTexts(h.Host()), c.boxes);
        EXPECT_EQ(run.failed, c.failed);
        // The failed result has its reason in the report.
        EXPECT_EQ(h.Link().m_strFailureNote.str(), c.failed ? kLeakageMessage : "");
        EXPECT_EQ(h.ParamAs<LowChannelLeakageParam>(entry).dwPayloadLength, c.payloadAfter);
        if (c.measured) {
            EXPECT_EQ(run.passed, 15);
            continue;
        }
        EXPECT_EQ(run.steps.size(), 1u);
        EXPECT_TRUE(run.commands.empty());
        EXPECT_EQ(run.passed + run.invalid, 0);
        EXPECT_EQ(h.Meas(entry), Block(sizeof(LowChannelLeakageMeas), 0));
    }
}

// A second pass of the same entry starts from the record as the first left
// it: the exceptions taken count against the budget.
TEST_F(LowChannelLeakageTest, ASecondPassStartsWithTheExceptionsOfTheFirst) {
    harness.UseTester(Spectrum("-25,-40,-40,-40,-40,-25,0", kQuiet));
    const int entry = harness.Add(leakage);
    harness.Run(LeSelected());
    ASSERT_EQ(Meas(entry).aRecord[0].nExceptions, 2);

    // The block around channel 1 once more, budget 3: -3 MHz takes the
    // last exception, +3 MHz fails.
    SubModuleLink& link = harness.Link();
    link.m_nStep = 11;
    link.m_saTesterReplies.RemoveAll();
    link.m_saTesterReplies.Add("0,0,0,0,0,0,0,0,0,0,0,0,-25,-40,-40,-40,-40,-25,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1.5");
    link.m_nTesterReplyCount = 1;
    link.m_nPassedCount = link.m_nFailedCount = 0;
    leakage.Item().EvaluateResult(&link, harness.Param(entry).data(), harness.Meas(entry).data());
    const auto& r = Meas(entry).aRecord[0];
    EXPECT_EQ(r.nExceptions, 3);
    EXPECT_EQ(r.abExcepted[0], 1);
    EXPECT_EQ(r.abPassed[6], 0);
    // The failed position no longer reads as excepted.
    EXPECT_EQ(r.abExcepted[6], 0);
    EXPECT_EQ(link.m_nFailedCount, 1);
}

TEST_F(LowChannelLeakageTest, DemoValues) {
    struct Case {
        bool band, type1;
        int passed;
        int32_t exceptions[3];
        int lastEntry;   // of the positions set
    };
    const Case cases[] = {
        {false, false, 15, {0, 0, 1}, 6},
        {true, false, 3 * 81 + 15, {1, 2, 0}, 80},
        {true, true, 3 * 81 + 11, {1, 2, 0}, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.band) + std::to_string(c.type1));
        itemharness::Harness h;
        const int entry = h.Add(leakage, Settings(c.band, c.type1));
        h.Link().m_bLevelModeAuto = 1;
        itemharness::RunOptions options = LeSelected();
        options.demo = true;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.passed, c.passed);
        EXPECT_EQ(run.failed + run.invalid, 0);
        EXPECT_EQ(run.steps.size(), 46u);
        const auto& m = h.MeasAs<LowChannelLeakageMeas>(entry);
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_EQ(m.aRecord[ch].nExceptions, c.exceptions[ch]);
            for (int k = 0; k < kLeakagePositions; ++k) {
                const int set = k <= c.lastEntry ? 1 : 0;
                ASSERT_EQ(m.aRecord[ch].abExecuted[k], set) << ch << " " << k;
                ASSERT_EQ(m.aRecord[ch].abPassed[k], set) << ch << " " << k;
                if (set) {
                    EXPECT_GE(m.aRecord[ch].adPower[k], -57.3);
                    EXPECT_LE(m.aRecord[ch].adPower[k], 10.3);
                }
            }
        }
        const auto& p = h.ParamAs<LowChannelLeakageParam>(entry);
        EXPECT_GE(p.dTempMaxLevel, 3.6);
        EXPECT_LE(p.dTempMaxLevel, 15.4);
        EXPECT_NE(p.nLevelCounter, 3);
    }
}

// The result arrays are stored with the entries of the block's mode: 7 in
// narrow mode, 81 in full band; a block of the other mode reads as many as
// it asks for.
TEST_F(LowChannelLeakageTest, ResultsAreStoredWithTheEntriesOfTheirMode) {
    Block meas(sizeof(LowChannelLeakageMeas), 0);
    auto& m = *reinterpret_cast<LowChannelLeakageMeas*>(meas.data());
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < kLeakagePositions; ++k) {
            m.aRecord[c].adPower[k] = -40.0 - k;
            m.aRecord[c].abPassed[k] = 1;
            m.aRecord[c].abExcepted[k] = k % 2;
            m.aRecord[c].abExecuted[k] = k % 3 == 0 ? 0xFF : 1;
        }
    m.aRecord[2].nExceptions = 2;
    // Only the kept entries and the counters come back.
    auto kept = [&](int entries) {
        Block expected(meas.size(), 0);
        auto& e = *reinterpret_cast<LowChannelLeakageMeas*>(expected.data());
        for (int c = 0; c < 3; ++c) {
            for (int k = 0; k < entries; ++k) {
                e.aRecord[c].adPower[k] = m.aRecord[c].adPower[k];
                e.aRecord[c].abPassed[k] = m.aRecord[c].abPassed[k];
                e.aRecord[c].abExcepted[k] = m.aRecord[c].abExcepted[k];
                e.aRecord[c].abExecuted[k] = m.aRecord[c].abExecuted[k];
            }
            e.aRecord[c].nExceptions = m.aRecord[c].nExceptions;
        }
        return expected;
    };
    struct Case {
        bool savedBand, loadedBand;
        int entries;
    };
    for (const Case& c : {Case{false, false, 7}, Case{true, true, 81}, Case{false, true, 7}, Case{true, false, 7}}) {
        SCOPED_TRACE(std::to_string(c.savedBand) + std::to_string(c.loadedBand));
        SubModuleLink link;
        Block saved = Settings(c.savedBand);
        leakage.Item().SaveMeasdata(&link, saved.data(), meas.data());
        Block loaded(meas.size(), 0);
        Block asking = Settings(c.loadedBand);
        link.m_bUseDefaults = 1;
        leakage.Item().LoadMeasdata(&link, asking.data(), loaded.data());
        EXPECT_EQ(loaded, kept(c.entries));
    }
}

}  // namespace
}  // namespace lowenergytest
