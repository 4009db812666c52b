// The output power item against the simulated Mestor: output power judged
// against the power classes, the power-control walk, the report sections,
// the chart and the demo values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "items/br/OutputLevel/OutputLevelBlocks.h"
#include "items/br/OutputLevel/OutputLevelSteps.h"
#include "platform/recording_dc.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace {

using itemharness::Block;
using itemharness::Harness;
using itemharness::LoadedItem;
using itemharness::RunEnd;
using itemharness::RunOptions;
using itemharness::RunResult;

// The call is up (a call setup made the signalling state the instrument
// state); the tester's level mode is manual, so the item sets the maximum
// input level itself.
RunOptions InCall() {
    RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    return o;
}

// A Mestor holding a call whose readings come from a script: reply i of
// "READ:POW:TIME?" is readings[i] (the last one repeats). Extra rules come
// before the simulated Mestor's own.
sim::Profile ScriptedTester(const std::vector<std::string>& readings, const std::string& rules = "") {
    std::string text = rules;
    text += "when (?:\\d+;)?READ:POW:TIME\\?\n  reply ${R1}\n";
    for (size_t i = 1; i < readings.size(); ++i)
        text += "  set R" + std::to_string(i) + " ${R" + std::to_string(i + 1) + "}\n";
    text += "include ../../tests/linkpower/profiles/in_call.profile\n";
    for (size_t i = 0; i < readings.size(); ++i) text += "value R" + std::to_string(i + 1) + " " + readings[i] + "\n";
    std::string error;
    std::optional<sim::Profile> profile =
        sim::Profile::Parse(text, "scripted", itemharness::SourcePath("sim/profiles"), &error);
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

// The tester's "PCON:STAT?" answers come from a script as well: answer i
// is states[i], the last one repeating.
std::string ScriptedStates(const std::vector<std::string>& states) {
    std::string rules = "when (?:\\d+;)?PCON:STAT\\?\n  reply ${S1}\n";
    for (size_t i = 1; i < states.size(); ++i)
        rules += "  set S" + std::to_string(i) + " ${S" + std::to_string(i + 1) + "}\n";
    for (size_t i = 0; i < states.size(); ++i) rules += "value S" + std::to_string(i + 1) + " " + states[i] + "\n";
    return rules;
}

// A reading reply with the average as part 1, part 9 and the peak as part 11.
std::string Reading(const std::string& average, const std::string& peak = "4.85", const std::string& part9 = "4.80") {
    return "0," + average + ",0,0,0,0,0,0,0," + part9 + ",4.75," + peak;
}

struct OutputLevelTest : ::testing::Test {
    Harness harness;
    const LoadedItem& level = LoadedItem::Get("OutputLevel");

    Block Defaults() const { return level.Defaults(); }
    static OutputLevelParam& P(Block& b) { return *reinterpret_cast<OutputLevelParam*>(b.data()); }
    OutputLevelParam& Param(int entry) { return harness.ParamAs<OutputLevelParam>(entry); }
    OutputLevelMeas& Meas(int entry) { return harness.MeasAs<OutputLevelMeas>(entry); }
    Block PowerControl(bool graphics = true) {
        Block b = Defaults();
        P(b).nMeasurement = MEASURE_POWER_CONTROL;
        P(b).bGraphicsSelected = graphics ? 1 : 0;
        return b;
    }
    static size_t Count(const RunResult& run, const std::string& command) {
        return static_cast<size_t>(std::count(run.commands.begin(), run.commands.end(), command));
    }
};

TEST_F(OutputLevelTest, OutputPowerReadsThreeChannelsAndRestoresTheTester) {
    harness.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
    const int entry = harness.Add(level);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_EQ(run.commands, (std::vector<std::string>{
                                "1;SIGN:STAT?",
                                "1;CONF:MSIG:TXL -40.0",
                                "1;PROC:SSIG:TMOD:LBT:PTYP DH5",
                                "1;PROC:SSIG:TMOD:LBT:LOTS:DH5P 339",
                                "1;LEV:MAX?",
                                "1;PROC:SIGN:HSCH EUSA",
                                "1;PROC:SSIG:PCTR:ENH?",
                                "1;PROC:SSIG:TMOD:TMTY LBT",
                                "1;PROC:SSIG:TMOD:LBT:PATT SPRS",
                                "1;PROC:SSIG:TMOD:LBT:WHIT OFF;*OPC?",
                                "1;CONF:POW:TIME:CONT:REP SING,NONE,NONE",
                                "1;CONF:POW:TIME:CONT:RMOD SCAL",
                                "1;CONF:POW:TIME:CONT:STAT 1",
                                "1;CONF:POW:TIME:MMOD SING",
                                "1;CONF:POW:TIME:MFR:UNIT CH",
                                "1;PROC:SIGN:FREQ:UNIT CH",
                                "1;PROC:SSIG:PCTR:ENH OFF",
                                "1;CONF:POW:TIME:MFR 0",
                                "1;PROC:SSIG:LBT:FREQ 0,78;*OPC?",
                                "1;READ:POW:TIME?",
                                "1;CONF:POW:TIME:MFR 39",
                                "1;PROC:SSIG:LBT:FREQ 39,0;*OPC?",
                                "1;READ:POW:TIME?",
                                "1;CONF:POW:TIME:MFR 78",
                                "1;PROC:SSIG:LBT:FREQ 78,0;*OPC?",
                                "1;READ:POW:TIME?",
                                "1;ABOR:POW:TIME",
                                "1;LEV:MAX 5.0",
                                "1;PROC:SSIG:PCTR:ENH AUT",
                            }));
    EXPECT_EQ(run.passed, 6);
    EXPECT_EQ(run.failed + run.invalid, 0);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    const OutputLevelMeas& m = Meas(entry);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(m.adPowerAverage[c], 3.0);
        EXPECT_EQ(m.adPowerPeak[c], 4.85);
        EXPECT_EQ(m.abPowerAveragePassed[c], 1);
        EXPECT_EQ(m.abPowerPeakExecuted[c], 1);
    }
    EXPECT_EQ(Param(entry).dSavedMaxLevel, 5.0);
    EXPECT_EQ(Param(entry).bLevelControl, 1);
    EXPECT_EQ(Param(entry).bEnhancedWasAuto, 1);

    EXPECT_EQ(harness.ExportReport(entry),
              (std::vector<std::string>{
                  "ShowTestSetHeader(0,Hopping Scheme: Europe/USA, Test Mode: Loopback, Tx Level: -40.0 dBm)",
                  "ShowTestSetHeader(2,1 Bursts,  Packet Type: DH5, Power Class: Class 2, Automatic Level Control: On)",
                  "ShowTestSetHeader(4,Channel:  0)",
                  "ShowTestName(6,Average Power,,(null))",
                  "ShowResult(6,-6d,4d,3d,dBm,1,1)",
                  "ShowTestName(7,Peak Power,,(null))",
                  "ShowResult(7,false,23d,4.85d,dBm,1,1)",
                  "ShowTestSetHeader(8,Channel:  39)",
                  "ShowTestName(10,Average Power,,(null))",
                  "ShowResult(10,-6d,4d,3d,dBm,1,1)",
                  "ShowTestName(11,Peak Power,,(null))",
                  "ShowResult(11,false,23d,4.85d,dBm,1,1)",
                  "ShowTestSetHeader(12,Channel:  78)",
                  "ShowTestName(14,Average Power,,(null))",
                  "ShowResult(14,-6d,4d,3d,dBm,1,1)",
                  "ShowTestName(15,Peak Power,,(null))",
                  "ShowResult(15,false,23d,4.85d,dBm,1,1)",
              }));
}

TEST_F(OutputLevelTest, OutputPowerReportOnTheScreen) {
    harness.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
    const int entry = harness.Add(level);
    harness.Run(InCall());
    platform::RecordingDC dc;
    EXPECT_EQ(harness.ScreenReport(entry, dc), 11);  // two header lines, three of every channel
    std::vector<std::string> texts;
    for (const platform::DrawCall& call : dc.CallsOf("TextOut")) texts.push_back(call.text);
    for (const char* text : {"Hopping Scheme: Europe/USA, Test Mode: Loopback, Tx Level: -40.0 dBm", "Channel:  39",
                             "Average Power", "Peak Power", "3.00 dBm", "4.85 dBm"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Average Power"), 3);
}

// Only "AUT" is switched off for the test: any other answer, an error too,
// is one the item has a rule for, and it measures on.
TEST_F(OutputLevelTest, AutomaticLevelAndNoEnhancedPowerControlLeaveThoseCommandsOut) {
    for (const char* enhanced : {"OFF", "ON", "MAN", "ERR"}) {
        SCOPED_TRACE(enhanced);
        Harness h;
        h.UseTester(ScriptedTester({Reading("1.0")},
                                   std::string("when (?:\\d+;)?PROC:SSIG:PCTR:ENH\\?\n  reply ") + enhanced + "\n"));
        Block param = PowerControl(false);
        P(param).nScenario = 0;
        const int entry = h.Add(level, param);
        h.Link().m_bLevelModeAuto = 1;
        const RunResult run = h.Run(InCall());
        for (const std::string& c : run.commands) {
            EXPECT_EQ(c.find("LEV:MAX"), std::string::npos) << c;
            EXPECT_EQ(c.find("PCTR:ENH OFF"), std::string::npos) << c;
            EXPECT_EQ(c.find("PCTR:ENH AUT"), std::string::npos) << c;
        }
        EXPECT_EQ(Count(run, "1;PROC:SSIG:TMOD:TXT:PTYP DH5"), 1u);
        EXPECT_EQ(Count(run, "1;PROC:SSIG:TMOD:TXT:PATT SPRS;*OPC?"), 1u);
        EXPECT_EQ(Count(run, "1;PROC:SSIG:TXT:FREQ 39;*OPC?"), 1u);
        EXPECT_EQ(run.end, RunEnd::Completed);
        EXPECT_TRUE(h.Host().Boxes().empty());
        const OutputLevelParam& p = h.ParamAs<OutputLevelParam>(entry);
        EXPECT_EQ(std::vector<int>(p.abChannelDone, p.abChannelDone + 3), (std::vector<int>{1, 1, 1}));
    }
}

// Average against the limits of each power class (both inclusive; class 3
// has no lower limit), the peak against its upper limit.
TEST_F(OutputLevelTest, AveragesAreJudgedInclusivelyByPowerClass) {
    struct Case {
        int32_t powerClass;
        const char* readings[3];
        uint8_t verdicts[3];
    };
    const Case cases[] = {
        {0, {"0.0", "20.0", "-0.01"}, {1, 1, 0}},
        {1, {"-6.0", "4.0", "4.01"}, {1, 1, 0}},
        {1, {"-6.01", "-3.2", "-100"}, {0, 1, 0}},
        {2, {"-30.0", "0.0", "0.01"}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.powerClass);
        Harness h;
        h.UseTester(ScriptedTester({Reading(c.readings[0], "23.0"), Reading(c.readings[1], "-1"),
                                    Reading(c.readings[2], "23.01")}));
        Block param = Defaults();
        P(param).nPowerClass = c.powerClass;
        const int entry = h.Add(level, param);
        const RunResult run = h.Run(InCall());
        const OutputLevelMeas& m = h.MeasAs<OutputLevelMeas>(entry);
        int passed = 0;
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_EQ(m.adPowerAverage[ch], std::stod(c.readings[ch]));
            EXPECT_EQ(m.abPowerAveragePassed[ch], c.verdicts[ch]) << "channel " << ch + 1;
            EXPECT_EQ(m.abPowerAverageExecuted[ch], 1);
            passed += c.verdicts[ch];
        }
        // Peaks: 23.0 passes its limit, 23.01 fails.
        EXPECT_EQ(m.abPowerPeakPassed[0], 1);
        EXPECT_EQ(m.abPowerPeakPassed[2], 0);
        EXPECT_EQ(run.passed, passed + 2);
        EXPECT_EQ(run.failed, 3 - passed + 1);
    }
}

TEST_F(OutputLevelTest, NanInEitherPeakPartMakesThePeakInvalid) {
    // Channel 1: the peak part is "NAN" (part 9 a number); channel 2: part 9
    // is "NAN" but the peak is a number, which is stored and not judged;
    // channel 3: a "NAN" average and peak.
    harness.UseTester(
        ScriptedTester({Reading("1.5", "NAN", "4.80"), Reading("1.5", "4.85", "NAN"), Reading("NAN", "NAN", "4.80")}));
    const int entry = harness.Add(level);
    const RunResult run = harness.Run(InCall());
    const OutputLevelMeas& m = Meas(entry);
    EXPECT_EQ(m.abPowerPeakExecuted[0], 0xFF);
    EXPECT_EQ(m.adPowerPeak[0], 0.0);
    EXPECT_EQ(m.abPowerPeakExecuted[1], 0xFF);
    EXPECT_EQ(m.adPowerPeak[1], 4.85);
    EXPECT_EQ(m.abPowerPeakPassed[1], 0);
    EXPECT_EQ(m.abPowerAverageExecuted[2], 0xFF);
    EXPECT_EQ(m.adPowerAverage[2], 0.0);
    EXPECT_EQ(m.abPowerPeakExecuted[2], 0xFF);
    EXPECT_EQ(run.invalid, 4);
    EXPECT_EQ(run.passed, 2);
    const std::vector<std::string> report = harness.ExportReport(entry);
    EXPECT_EQ(report[6], "ShowResult(7,false,23d,0d,dBm,0,255)");
}

// A reading the item cannot use (a short reply, a part in error) refuses
// before anything of it is stored; the channels before it stay.
TEST_F(OutputLevelTest, AReadingItCannotUseRefuses) {
    for (const std::string& third : {std::string("0,NAN"), Reading("ERR", "23.0", "4.80"), Reading("1.5", "x", "4.80")}) {
        SCOPED_TRACE(third);
        itemharness::Harness h;
        h.UseTester(ScriptedTester({Reading("1.5", "4.0", "4.80"), Reading("1.5", "4.0", "4.80"), third}));
        const int entry = h.Add(level);
        const RunResult run = h.Run(InCall());
        const OutputLevelMeas& m = h.MeasAs<OutputLevelMeas>(entry);
        EXPECT_EQ(m.abPowerAverageExecuted[1], 1);
        EXPECT_EQ(m.abPowerAverageExecuted[2], 0);
        EXPECT_EQ(m.abPowerPeakExecuted[2], 0);
        EXPECT_EQ(m.adPowerAverage[2], 0.0);
        EXPECT_EQ(run.passed, 4);
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(h.Host().Boxes().size(), 1u);
    }
}

// The simulated DUT steps its power 4 dB at a time from 3.0 dBm down to
// -13.0 dBm: four steps down and four up on every channel.
TEST_F(OutputLevelTest, PowerControlWalksFourStepsDownAndUpOnEveryChannel) {
    harness.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
    const int entry = harness.Add(level, PowerControl());
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    const OutputLevelParam& p = Param(entry);
    const OutputLevelMeas& m = Meas(entry);
    const double channel[9] = {3.0, -1.0, -5.0, -9.0, -13.0, -9.0, -5.0, -1.0, 3.0};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c + 1);
        const int first = 9 * c;
        EXPECT_EQ(p.aChannel[c].nDownCounter, first + 4);
        EXPECT_EQ(p.aChannel[c].nCounter, first + 8);
        EXPECT_EQ(p.abChannelDownDone[c], 1);
        EXPECT_EQ(p.abChannelDone[c], 1);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(m.adPowerControl[first + i], channel[i]) << "reading " << first + i;
            EXPECT_EQ(m.abPowerControlExecuted[first + i], 1);
        }
        EXPECT_EQ(m.abPowerStepExecuted[first], 0);  // a reference reading has no step
        for (int i = 1; i < 9; ++i) {
            EXPECT_EQ(m.adPowerStep[first + i], 4.0) << "step " << first + i;
            EXPECT_EQ(m.abPowerStepPassed[first + i], 1);
            EXPECT_EQ(m.abPowerStepExecuted[first + i], 1);
        }
        EXPECT_EQ(m.adPowerMin[c], -13.0);
        EXPECT_EQ(m.abPowerMinPassed[c], 1);
        EXPECT_EQ(m.abPowerMinExecuted[c], 1);
    }
    EXPECT_EQ(p.dwStepCounter, 26u);
    EXPECT_EQ(run.passed, 24 + 3);  // the steps and each channel's minimum
    EXPECT_EQ(run.failed + run.invalid, 0);
    EXPECT_EQ(Count(run, "1;PROC:PCON:STEP DOWN;*OPC?"), 15u);
    EXPECT_EQ(Count(run, "1;PROC:PCON:STEP UP;*OPC?"), 15u);
    EXPECT_EQ(Count(run, "1;SINF:FEAT:PCON?"), 1u);

    // The maximum input level follows the readings: +5 dB going down, +13 dB
    // from the minimum on, never above 26 dBm; the saved level comes back.
    std::vector<std::string> levels;
    for (const std::string& c : run.commands)
        if (c.rfind("1;LEV:MAX ", 0) == 0) levels.push_back(c.substr(10));
    const std::vector<std::string> channelLevels{"8.0", "4.0", "0.0", "-4.0", "-8.0", "0.0",
                                                 "4.0", "8.0", "12.0", "16.0"};
    std::vector<std::string> expected;
    for (int c = 0; c < 3; ++c) {
        expected.insert(expected.end(), channelLevels.begin(), channelLevels.end());
        expected.push_back("5.0");
    }
    EXPECT_EQ(levels, expected);
    // A step delay after every step command, 10 ms after every state query.
    EXPECT_GE(run.elapsedMs, 30u * 300u + 30u * 10u);
}

// Readings 3.0, NAN, -4.0 going down: neither the step to the "NAN" reading
// nor the step from it is judged, and the maximum input level stays on the
// last measured reading instead of following the 0 stored for "NAN".
TEST_F(OutputLevelTest, NoStepIsJudgedAgainstAReadingThatWasNotMeasured) {
    // Channel 1 takes two steps down; channels 2 and 3 are at their minimum
    // and maximum at once.
    const std::string states =
        ScriptedStates({"NONE", "NONE", "RMIN", "RMAX", "RMIN", "RMAX", "RMIN", "RMAX"});
    harness.UseTester(ScriptedTester({Reading("3.0"), Reading("NAN"), Reading("-4.0")}, states));
    const int entry = harness.Add(level, PowerControl());
    const RunResult run = harness.Run(InCall());
    EXPECT_EQ(run.end, RunEnd::Completed);
    const OutputLevelParam& p = Param(entry);
    const OutputLevelMeas& m = Meas(entry);
    EXPECT_EQ(p.aChannel[0].nDownCounter, 2);
    EXPECT_EQ(m.abPowerControlExecuted[1], 0xFF);
    EXPECT_EQ(m.adPowerControl[1], 0.0);
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.abPowerStepExecuted[k], 0xFF);
        EXPECT_EQ(m.abPowerStepPassed[k], 0);
    }
    EXPECT_EQ(m.abPowerControlExecuted[2], 1);
    EXPECT_EQ(m.adPowerMin[0], -4.0);
    EXPECT_EQ(run.passed, 3);   // the three minima
    EXPECT_EQ(run.failed, 0);
    EXPECT_EQ(run.invalid, 2);   // the step to the "NAN" reading and the step after it: its rows

    std::vector<std::string> levels;
    for (const std::string& c : run.commands)
        if (c.rfind("1;LEV:MAX ", 0) == 0) levels.push_back(c.substr(10));
    ASSERT_GE(levels.size(), 4u);
    // Before the three steps down: 3.0 + 5, kept over the "NAN", then -4.0 + 5;
    // from the minimum -4.0 + 13.
    EXPECT_EQ(std::vector<std::string>(levels.begin(), levels.begin() + 4),
              (std::vector<std::string>{"8.0", "8.0", "1.0", "9.0"}));
}

TEST_F(OutputLevelTest, PowerControlReportShowsEveryChannelsWalk) {
    harness.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
    const int entry = harness.Add(level, PowerControl());
    harness.Run(InCall());
    const std::vector<std::string> report = harness.ExportReport(entry);
    std::vector<std::string> firstChannel(report.begin() + 2, report.begin() + 2 + 22);
    EXPECT_EQ(firstChannel, (std::vector<std::string>{
                                "ShowTestSetHeader(4,Channel:  0)",
                                "ShowTestName(6,Power at Maximum,,(null))",
                                "ShowResult(6,false,false,3d,dBm,1,1)",
                                "ShowTestName(7,Power Step,Down,(null))",
                                "ShowResult(7,2d,8d,4d,dB,1,1)",
                                "ShowTestName(8,Power Step,Down,(null))",
                                "ShowResult(8,2d,8d,4d,dB,1,1)",
                                "ShowTestName(9,Power Step,Down,(null))",
                                "ShowResult(9,2d,8d,4d,dB,1,1)",
                                "ShowTestName(10,Power Step,Down,(null))",
                                "ShowResult(10,2d,8d,4d,dB,1,1)",
                                "ShowTestName(11,Power at Minimum,,(null))",
                                "ShowResult(11,false,4d,-13d,dBm,1,1)",
                                "ShowTestName(12,Power Step,Up,(null))",
                                "ShowResult(12,2d,8d,4d,dB,1,1)",
                                "ShowTestName(13,Power Step,Up,(null))",
                                "ShowResult(13,2d,8d,4d,dB,1,1)",
                                "ShowTestName(14,Power Step,Up,(null))",
                                "ShowResult(14,2d,8d,4d,dB,1,1)",
                                "ShowTestName(15,Power Step,Up,(null))",
                                "ShowResult(15,2d,8d,4d,dB,1,1)",
                                "ShowTestName(16,Power at Maximum,,(null))",
                            }));
    EXPECT_EQ(report.size(), 2u + 3u * 23u);

    // Every power class shows the minimum against "Limit Control Average",
    // which judges it.
    for (const int32_t powerClass : {0, 2}) {
        P(harness.Param(entry)).nPowerClass = powerClass;
        EXPECT_EQ(harness.ExportReport(entry)[14], "ShowResult(11,false,4d,-13d,dBm,1,1)");
    }
}

// The minimum is judged on its upper limit for every power class, and a
// minimum above it fails the DUT: a class 2 DUT whose minimum is 6 dBm
// where the limit is 4 dBm, every step within 2 to 8 dB, counts one failed
// result a channel, and its row shows the limit beside the verdict.
TEST_F(OutputLevelTest, AMinimumAboveItsLimitFailsTheDut) {
    std::vector<std::string> readings, states;
    for (int c = 0; c < 3; ++c) {
        for (const char* r : {"12.0", "8.0", "6.0", "10.0", "14.0"}) readings.push_back(Reading(r));
        for (const char* state : {"NONE", "NONE", "RMIN", "NONE", "NONE", "RMAX"}) states.push_back(state);
    }
    harness.UseTester(ScriptedTester(readings, ScriptedStates(states)));
    Block param = PowerControl(false);
    P(param).nPowerClass = 1;
    const int entry = harness.Add(level, param);
    const RunResult run = harness.Run(InCall());
    EXPECT_EQ(run.end, RunEnd::Completed);
    const OutputLevelMeas& m = Meas(entry);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(m.adPowerMin[c], 6.0) << c;
        EXPECT_EQ(m.abPowerMinPassed[c], 0) << c;
        EXPECT_EQ(m.abPowerMinExecuted[c], 1) << c;
    }
    EXPECT_EQ(run.failed, 3);
    EXPECT_EQ(run.passed, 3 * 4);   // the steps
    EXPECT_EQ(run.invalid, 0);
    const std::vector<std::string> report = harness.ExportReport(entry);
    std::vector<std::string> minima;
    for (size_t i = 1; i < report.size(); ++i)
        if (report[i - 1].find(",Power at Minimum,") != std::string::npos)
            minima.push_back(report[i].substr(report[i].find(',') + 1));
    EXPECT_EQ(minima, std::vector<std::string>(3, "false,4d,6d,dBm,0,1)"));
}

// Wherever the run leaves the walk (the tester gone, the run stopped), the
// readings taken so far stay in the report: every counted step has its
// row, and a channel whose reference reading was taken shows it, before
// the channel has reached its minimum or its maximum.
TEST_F(OutputLevelTest, AWalkTheRunLeftShowsEveryReadingItTook) {
    auto minima = [](const OutputLevelParam& p) {
        return p.abChannelDownDone[0] + p.abChannelDownDone[1] + p.abChannelDownDone[2];
    };
    auto rows = [](const std::vector<std::string>& report, const std::string& part) {
        return std::count_if(report.begin(), report.end(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    bool leftInEveryPart[2] = {false, false};   // down walk, up walk
    // Every other step: the walk's rounds are three steps long.
    for (int steps = 1;; steps += 2) {
        SCOPED_TRACE("left after " + std::to_string(steps) + " steps");
        Harness h;
        h.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
        const int entry = h.Add(level, PowerControl());
        RunOptions options = InCall();
        options.maxSteps = steps;
        const RunResult run = h.Run(options);
        const std::vector<std::string> report = h.ExportReport(entry);
        // Every step passes, and so does every minimum reached.
        EXPECT_EQ(rows(report, ",dB,1,1)") + minima(h.ParamAs<OutputLevelParam>(entry)), run.passed);
        EXPECT_EQ(run.failed + run.invalid, 0);
        const OutputLevelParam& p = h.ParamAs<OutputLevelParam>(entry);
        const OutputLevelMeas& m = h.MeasAs<OutputLevelMeas>(entry);
        int references = 0;
        for (int c = 0; c < 3; ++c) {
            const int first = 9 * c;   // four steps down and four up a channel
            const bool reached = m.abPowerControlExecuted[first] == 1 && (c == 0 || p.abChannelDone[c - 1]);
            references += reached;
            if (reached && !p.abChannelDone[c]) leftInEveryPart[p.abChannelDownDone[c]] = true;
        }
        // A channel's reference reading, and its last one once it is done.
        EXPECT_EQ(rows(report, "Power at Maximum"),
                  references + p.abChannelDone[0] + p.abChannelDone[1] + p.abChannelDone[2]);
        if (run.end == RunEnd::Completed) break;
        ASSERT_LT(steps, 1000);
    }
    EXPECT_TRUE(leftInEveryPart[0] && leftInEveryPart[1]);
}

TEST_F(OutputLevelTest, TheChartHasABarPerReadingNamedByChannel) {
    harness.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
    const int entry = harness.Add(level, PowerControl());
    harness.Run(InCall());
    ASSERT_EQ(harness.Meas(entry).size(), 2808u);

    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 21);
    const auto* withGraph = reinterpret_cast<const OutputLevelMeasWithGraph*>(harness.Meas(entry).data());
    EXPECT_TRUE(std::equal(withGraph->adPowerGraph, withGraph->adPowerGraph + 27, withGraph->meas.adPowerControl));
    EXPECT_EQ(withGraph->adPowerGraph[27], 0.0);

    std::vector<std::string> texts;
    for (const platform::DrawCall& call : dc.CallsOf("TextOut")) texts.push_back(call.text);
    auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(has("Power Control Steps"));
    EXPECT_TRUE(has("Channel 1: 0, Channel 2:  39, Channel 3: 78"));
    // The value axis from -13.1 to 3.1 dB in steps of 5 dB.
    EXPECT_TRUE(has("-13.10 dB"));
    EXPECT_TRUE(has("-8.10 dB"));
    EXPECT_TRUE(has("1.90 dB"));
    EXPECT_FALSE(has("6.90 dB"));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "1"), 9);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "2"), 9);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "3"), 9);
    size_t bars = 0;
    for (const platform::DrawCall& call : dc.CallsOf("FillSolidRect")) bars += call.colour == RGB(0, 0, 128);
    EXPECT_EQ(bars, 27u);

    // No chart before channel 3 has ended, nor for output power.
    Param(entry).abChannelDone[2] = 0;
    platform::RecordingDC none;
    EXPECT_EQ(harness.GraphicReport(entry, none), 0);
    EXPECT_TRUE(none.Calls().empty());
}

std::vector<std::string> Repeated(const std::string& value, size_t count) {
    return std::vector<std::string>(count, value);
}

// Readings first, first + step, ... (count of them).
std::vector<std::string> Walking(double first, double step, size_t count) {
    std::vector<std::string> readings;
    for (size_t i = 0; i < count; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", first + step * static_cast<double>(i));
        readings.push_back(Reading(text));
    }
    return readings;
}

// The 100 readings of the arrays are the walk's bound, and the walk ends
// only on the DUT's word: a DUT that never gives it (every step within its
// limits) fails the item when the walk has no room for its next reading.
// The item names what it waited for and the readings taken, and its
// closing step still puts the tester back, as after any other failed
// measurement: the measurement aborted, the maximum input level and the
// enhanced power control (on at the start) restored; then the run goes on
// at the end item, passing the call release between them by. The readings
// stay in the report without an end that was not reached. Without "Jump To
// Wrapup" the run pauses before the closing step, and Pause goes on with it
// and then with the call release.
TEST_F(OutputLevelTest, AWalkThatRunsOutOfReadingsFailsTheItemAndPutsTheTesterBack) {
    constexpr int kBetween = 1;
    constexpr int kEndItem = 2;
    struct Case {
        const char* what;
        std::vector<std::string> states, readings;
        const char* awaited;
        size_t queries;                  // "READ:POW:TIME?" sent
        uint8_t downDone[3], done[3];
        std::vector<std::string> lastStep;   // the commands of the step the walk ran out at
        size_t maxima, minima, downSteps, upSteps;   // report rows
        int minimaAbove;                     // minima above their limit, failed
    };
    std::vector<std::string> channelOneUp{"RMIN"};
    for (std::string& state : Repeated("NONE", 98)) channelOneUp.push_back(state);
    for (const char* state : {"RMAX", "RMIN", "RMAX"}) channelOneUp.push_back(state);
    const Case cases[] = {
        {"never at the minimum, 4 dB a step", {"NONE"}, Walking(3.0, -4.0, 100),
         "the DUT at its lowest power (RMIN) on channel 0", 100, {0, 0, 0}, {0, 0, 0}, {"1;PCON:STAT?"}, 1, 0, 99,
         0, 0},
        {"at the minimum at once, never at the maximum", {"RMIN", "NONE"}, Walking(-390.0, 4.0, 100),
         "the DUT at its highest power (RMAX) on channel 0", 100, {1, 0, 0}, {0, 0, 0}, {"1;PCON:STAT?"}, 1, 1, 0,
         99, 0},
        // Channel 1 ends on its 99th reading and channel 2 on its first (at
        // 6 dBm, a minimum above its limit): channel 3 has no room for its
        // reference reading, nothing is asked.
        {"no room left for channel 3", channelOneUp, Walking(-390.0, 4.0, 100),
         "the DUT at its lowest power (RMIN) on channel 78", 100, {1, 1, 0}, {1, 1, 0}, {}, 4, 2, 0, 98, 1},
    };
    // The enhanced power control was on at the start; the maximum input
    // level read at step 2 was 5.0 dBm.
    const std::vector<std::string> closing{"1;ABOR:POW:TIME", "1;LEV:MAX 5.0", "1;PROC:SSIG:PCTR:ENH AUT"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.UseTester(ScriptedTester(c.readings, ScriptedStates(c.states)));
        const int entry = h.Add(level, PowerControl(false));
        h.Add(LoadedItem::Get("LinkTeardown"));
        h.Add(LoadedItem::Get("Wrapup"));
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(run.end, RunEnd::Completed);
        EXPECT_EQ(run.timeouts, 1);
        ASSERT_FALSE(run.steps.empty());
        auto ranOut = std::find_if(run.steps.begin(), run.steps.end(), [](const auto& s) { return s.timedOut; });
        ASSERT_NE(ranOut, run.steps.end());
        EXPECT_EQ(ranOut->walkAwaited, c.awaited);
        EXPECT_EQ(ranOut->walkSpent, "100 readings");
        EXPECT_EQ(ranOut->commands, c.lastStep);
        // The closing step follows, and the end item after it.
        ASSERT_NE(ranOut + 1, run.steps.end());
        EXPECT_EQ(ranOut[1].item, entry);
        EXPECT_EQ(ranOut[1].step, 35);
        EXPECT_EQ(ranOut[1].commands, closing);
        EXPECT_EQ(h.Tester()->Value("ENH"), "AUT");
        EXPECT_EQ(run.itemsEntered.back(), kEndItem);
        EXPECT_EQ(std::count(run.itemsEntered.begin(), run.itemsEntered.end(), kBetween), 0);
        EXPECT_EQ(Count(run, "1;PROC:SIGN:ACT DET"), 0u);
        // Every step passed: the walk's end is the one failed result, but
        // for a minimum above its limit.
        EXPECT_EQ(run.failed, 1 + c.minimaAbove);
        EXPECT_EQ(run.invalid, 0);
        EXPECT_EQ(run.passed, static_cast<int>(c.downSteps + c.upSteps + c.minima) - c.minimaAbove);
        EXPECT_EQ(Count(run, "1;READ:POW:TIME?"), c.queries);
        const OutputLevelParam& p = h.ParamAs<OutputLevelParam>(entry);
        const OutputLevelMeas& m = h.MeasAs<OutputLevelMeas>(entry);
        EXPECT_EQ(p.dwStepCounter, 99u);
        EXPECT_EQ(m.abPowerControlExecuted[99], 1);
        // The closing step ends no channel.
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_EQ(p.abChannelDownDone[ch], c.downDone[ch]) << ch;
            EXPECT_EQ(p.abChannelDone[ch], c.done[ch]) << ch;
        }
        const std::vector<std::string> report = h.ExportReport(entry);
        size_t maxima = 0, minima = 0, down = 0, up = 0;
        for (const std::string& line : report) {
            maxima += line.find(",Power at Maximum,") != std::string::npos;
            minima += line.find(",Power at Minimum,") != std::string::npos;
            down += line.find(",Power Step,Down,") != std::string::npos;
            up += line.find(",Power Step,Up,") != std::string::npos;
        }
        EXPECT_EQ(maxima, c.maxima);
        EXPECT_EQ(minima, c.minima);
        EXPECT_EQ(down, c.downSteps);
        EXPECT_EQ(up, c.upSteps);

        EXPECT_EQ(std::count_if(report.begin(), report.end(),
                                [](const std::string& line) { return line.ends_with(",dBm,0,1)"); }),
                  c.minimaAbove);

        // Without "Jump To Wrapup" the run pauses before the closing step,
        // the item failed; Pause goes on with the closing step, not with
        // the walk, which would only run out again.
        Harness paused;
        paused.UseTester(ScriptedTester(c.readings, ScriptedStates(c.states)));
        const int pausedEntry = paused.Add(level, PowerControl(false));
        paused.Add(LoadedItem::Get("LinkTeardown"));
        paused.Add(LoadedItem::Get("Wrapup"));
        RunOptions options = InCall();
        options.jumpToWrapup = false;
        const RunResult stopped = paused.Run(options);
        EXPECT_EQ(stopped.end, RunEnd::Paused);
        EXPECT_EQ(stopped.failed, 1 + c.minimaAbove);
        ASSERT_FALSE(stopped.steps.empty());
        EXPECT_TRUE(stopped.steps.back().timedOut);
        EXPECT_EQ(stopped.steps.back().walkAwaited, c.awaited);
        EXPECT_EQ(paused.Link().m_nStep, 35);
        EXPECT_EQ(paused.Tester()->Value("ENH"), "OFF");
        const RunResult resumed = paused.Resume(options);
        EXPECT_EQ(resumed.end, RunEnd::Completed);
        ASSERT_FALSE(resumed.steps.empty());
        EXPECT_EQ(resumed.steps[0].item, pausedEntry);
        EXPECT_EQ(resumed.steps[0].step, 35);
        EXPECT_EQ(resumed.steps[0].commands, closing);
        EXPECT_EQ(resumed.itemsEntered, (std::vector<int>{kBetween, kEndItem}));
        EXPECT_EQ(Count(resumed, "1;PROC:SIGN:ACT DET"), 1u);
        EXPECT_EQ(resumed.timeouts, 0);
        EXPECT_EQ(resumed.failed, 1 + c.minimaAbove);
        EXPECT_EQ(paused.Tester()->Value("ENH"), "AUT");
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(paused.ParamAs<OutputLevelParam>(pausedEntry).abChannelDone[ch], c.done[ch]) << ch;
    }
}

// Every "NAN" row of the report is one invalid result, and every invalid
// result has its row: a reading after a step shows on the step's row (the
// step after it, not judged against it, on its own), and where it is the
// channel's minimum or its last reading on that row too; a reference
// reading on its own row.
TEST_F(OutputLevelTest, ANanReadingCountsOneInvalidResultForEveryRowThatShowsIt) {
    // The simulated DUT: four steps of 4 dB down and up on every channel.
    const std::vector<std::string> walk{"3.0", "-1.0", "-5.0", "-9.0", "-13.0", "-9.0", "-5.0", "-1.0", "3.0"};
    struct Case {
        const char* what;
        size_t nan;          // the reading of channel 1 that reads "NAN"
        int invalid;
        int passed;          // of the 24 steps and the 3 minima
    };
    const Case cases[] = {
        {"the first reading down", 1, 2, 22 + 3},
        {"the reference reading", 0, 2, 23 + 3},
        {"the minimum", 4, 3, 22 + 2},
        {"the last reading up", 8, 2, 23 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> readings;
        for (int ch = 0; ch < 3; ++ch)
            for (size_t i = 0; i < walk.size(); ++i)
                readings.push_back(Reading(ch == 0 && i == c.nan ? "NAN" : walk[i]));
        Harness h;
        h.UseTester(ScriptedTester(readings));
        const int entry = h.Add(level, PowerControl(false));
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(run.end, RunEnd::Completed);
        const std::vector<std::string> report = h.ExportReport(entry);
        const auto nanRows = std::count_if(report.begin(), report.end(), [](const std::string& line) {
            return line.rfind("ShowResult(", 0) == 0 && line.ends_with(",255)");
        });
        EXPECT_EQ(run.invalid, c.invalid);
        EXPECT_EQ(nanRows, run.invalid);
        EXPECT_EQ(run.passed, c.passed);
        EXPECT_EQ(run.failed, 0);
    }
}

TEST_F(OutputLevelTest, RefusalsStopBeforeTheMeasurement) {
    struct Case {
        const char* what;
        int32_t measurement;
        int32_t packetType;
        const char* options;
        int instrumentState;
        const char* rules;
        const char* message;
        size_t commands;
    };
    const Case cases[] = {
        {"instrument state", MEASURE_OUTPUT_POWER, 2, nullptr, 2, "",
         "This testitem does not support the current instrument state!", 0},
        {"EDR packet without option", MEASURE_OUTPUT_POWER, 3, "J61,J74", 1, "",
         "Option missing for selected EDR packet type!\nPlease select a basic rate packet type.", 0},
        {"EDR packet without option text", MEASURE_POWER_CONTROL, 8, nullptr, 1, "",
         "Option missing for selected EDR packet type!\nPlease select a basic rate packet type.", 0},
        {"no power control", MEASURE_POWER_CONTROL, 2, nullptr, 1,
         "when (?:\\d+;)?SINF:FEAT:PCON\\?\n  reply OFF\n", "Power Control not supported by the device!", 1},
        {"connection lost", MEASURE_OUTPUT_POWER, 2, nullptr, 1, "when (?:\\d+;)?SIGN:STAT\\?\n  reply SBY\n",
         "Bluetooth connection lost!", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.UseTester(ScriptedTester({Reading("1.0")}, c.rules));
        Block param = Defaults();
        P(param).nMeasurement = c.measurement;
        P(param).nPacketType = c.packetType;
        h.Add(level, param);
        RunOptions options = InCall();
        options.instrumentState = c.instrumentState;
        options.instrumentOptions = c.options;
        options.jumpToWrapup = false;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.end, RunEnd::Stopped);
        EXPECT_EQ(run.commands.size(), c.commands);
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, itemharness::RefusalBox(c.message, options));
    }
    // With the option an EDR packet type is measured.
    Harness h;
    h.UseTester(ScriptedTester({Reading("1.0")}));
    Block param = Defaults();
    P(param).nPacketType = 8;
    h.Add(level, param);
    RunOptions options = InCall();
    options.instrumentOptions = "J61,J74,J83";
    const RunResult run = h.Run(options);
    EXPECT_TRUE(h.Host().Boxes().empty());
    EXPECT_EQ(std::count(run.commands.begin(), run.commands.end(), "1;PROC:SSIG:TMOD:LBT:LOTS:E35P 1021"), 1);
}

// A reply refused or lost after the item's first change: its closing step
// aborts the measurement and puts back what it read and changed, before the
// run goes on to the end item, so the next DUT finds the tester as it was.
// It puts back only what this pass read: a level not yet read is not
// "restored", and a block left from an earlier pass restores nothing.
TEST_F(OutputLevelTest, ARefusedOrLostReplyPutsBackWhatThePassChanged) {
    using itemharness::FaultKind;
    using namespace outputlevel::steps;
    struct Case {
        const char* what;
        FaultKind kind;
        int fromStep;   // the fault meets the first reply from this step on
        std::vector<std::string> closing;
        size_t boxes;
    };
    const std::vector<std::string> all{"1;ABOR:POW:TIME", "1;LEV:MAX 5.0", "1;PROC:SSIG:PCTR:ENH AUT"};
    const Case cases[] = {
        {"refused at the first reading", FaultKind::Refused, kFirstOutputReading, all, 1},
        {"silent at the first reading", FaultKind::Lost, kFirstOutputReading, all, 0},
        {"silent at the test mode", FaultKind::Lost, kTestMode, all, 0},
        // The enhanced power control not read yet: left as it is.
        {"silent at the enhanced power control", FaultKind::Lost, kHopping, {"1;ABOR:POW:TIME", "1;LEV:MAX 5.0"}, 0},
        // Nothing read yet: the measurement aborted, nothing "restored".
        {"refused at the maximum level", FaultKind::Refused, kPacketSetup, {"1;ABOR:POW:TIME"}, 1},
    };
    for (const bool earlierPass : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (earlierPass ? ", after a pass of its own" : ""));
            Harness h;
            h.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
            const int entry = h.Add(level);
            if (earlierPass) {
                // A pass that read 5.0 and "AUT", and the tester set
                // otherwise since: its values are not this pass's.
                ASSERT_EQ(h.Run(InCall()).failed, 0);
                h.Tester()->SetValue("LEV_MAX", "7.5");
                h.Tester()->SetValue("ENH", "OFF");
            }
            h.InjectFault({c.kind, itemharness::Channel::Tester, entry, 1, c.fromStep});
            const RunResult run = h.Run(InCall());
            ASSERT_TRUE(run.faultMet);
            EXPECT_EQ(run.end, RunEnd::Completed);
            EXPECT_EQ(run.failed, 1);
            EXPECT_EQ(h.Host().Boxes().size(), c.boxes);
            const auto fault = std::find(run.commands.begin(), run.commands.end(), run.faultMet->command);
            ASSERT_NE(fault, run.commands.end());
            std::vector<std::string> closing(fault + 1, run.commands.end());
            if (earlierPass) {
                // Only what this pass read is put back.
                std::vector<std::string> expected{"1;ABOR:POW:TIME"};
                if (c.closing.size() > 1) expected.push_back("1;LEV:MAX 7.5");
                EXPECT_EQ(closing, expected);
                EXPECT_EQ(h.Tester()->Value("LEV_MAX"), "7.5");
                EXPECT_EQ(h.Tester()->Value("ENH"), "OFF");
            } else {
                EXPECT_EQ(closing, c.closing);
                EXPECT_EQ(h.Tester()->Value("LEV_MAX"), "5.0");
                EXPECT_EQ(h.Tester()->Value("ENH"), "AUT");
            }
            EXPECT_EQ(h.Tester()->Value("MEAS_POW_TIME"), "OFF");
        }
    }
}

// The tester's words as the steps read them, each whole: "ON" for the DUT's
// power control, "CONN" for the call, "AUT" for the enhanced power control
// that the item switches off, "RMIN" and "RMAX" for the ends of the walk.
// The word with a tail, a blank or in another case is another reply.
TEST_F(OutputLevelTest, EachWordOfTheTesterIsReadWhole) {
    using namespace itemharness;
    const RunWithRules run = RunOf(
        level, [](const std::string& rules) { return ScriptedTester({Reading("1.0")}, rules); }, InCall());
    const RunWithRules walk = [this](const std::string& rules) {
        Harness h;
        h.UseTester(ScriptedTester({Reading("1.0")}, rules));
        h.Add(level, PowerControl(false));
        return h.Run(InCall());
    };
    ExpectReadings("power control", WholeWordReplies("ON"), AnswerGoesOn(walk, "1;SINF:FEAT:PCON?"));
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
    ExpectReadings("the enhanced power control", WholeWordReplies("AUT"), [&](const std::string& reply) {
        return Count(walk(Answer("1;PROC:SSIG:PCTR:ENH?", reply)), "1;PROC:SSIG:PCTR:ENH OFF") == 1;
    });
    // The state after the first step down (or up) of the first channel as
    // the case says, after every later one the end it steps to.
    const auto firstChannel = [&](const std::string& down, const std::string& up) {
        Harness h;
        h.UseTester(ScriptedTester(
            {Reading("1.0")}, "value DOWN \"" + down + "\"\nvalue UP \"" + up + "\"\n" +
                                  "when (?:\\d+;)?PROC:PCON:STEP DOWN;\\*OPC\\?\n  reply 1\n  set PSTATE ${DOWN}\n"
                                  "  set DOWN RMIN\n"
                                  "when (?:\\d+;)?PROC:PCON:STEP UP;\\*OPC\\?\n  reply 1\n  set PSTATE ${UP}\n"
                                  "  set UP RMAX\n"));
        const int entry = h.Add(level, PowerControl(false));
        h.Run(InCall());
        return h.ParamAs<OutputLevelParam>(entry).aChannel[0];
    };
    // At the minimum at once: the minimum is the reference reading (0).
    ExpectReadings("the minimum", WholeWordReplies("RMIN"),
                   [&](const std::string& reply) { return firstChannel(reply, "RMAX").nDownCounter == 0; });
    ExpectReadings("the maximum", WholeWordReplies("RMAX"), [&](const std::string& reply) {
        const OutputLevelChannelRun channel = firstChannel("RMIN", reply);
        return channel.nCounter == channel.nDownCounter;
    });
}

TEST_F(OutputLevelTest, DemoValuesLieInsideTheLimits) {
    for (int32_t powerClass : {0, 1, 2}) {
        SCOPED_TRACE(powerClass);
        Harness h;
        Block param = Defaults();
        P(param).nPowerClass = powerClass;
        const int entry = h.Add(level, param);
        RunOptions options = InCall();
        options.demo = true;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.passed, 6);
        const OutputLevelParam& p = h.ParamAs<OutputLevelParam>(entry);
        const OutputLevelMeas& m = h.MeasAs<OutputLevelMeas>(entry);
        const double low[] = {p.dLimitClass1Low, p.dLimitClass2Low, -6.0};
        const double high[] = {p.dLimitClass1Upp, p.dLimitClass2Upp, p.dLimitClass3Upp};
        for (int c = 0; c < 3; ++c) {
            EXPECT_GE(m.adPowerAverage[c], low[powerClass]);
            EXPECT_LE(m.adPowerAverage[c], high[powerClass]);
            EXPECT_EQ(m.adPowerPeak[c], m.adPowerAverage[c] + 0.1);
            EXPECT_LE(m.adPowerPeak[c], p.dLimitPeakUpp);
            EXPECT_EQ(m.abPowerAveragePassed[c] + m.abPowerPeakPassed[c], 2);
        }
    }

    // The power-control walk: on every channel its reference, three steps
    // down, the minimum, three steps up, laid out as a run lays them out,
    // each channel's readings its own; every step and minimum passed.
    const int entry = harness.Add(level, PowerControl());
    RunOptions options = InCall();
    options.demo = true;
    const RunResult run = harness.Run(options);
    EXPECT_EQ(run.passed, 3 * (6 + 1));
    EXPECT_EQ(run.failed + run.invalid, 0);
    const OutputLevelParam& p = Param(entry);
    const OutputLevelMeas& m = Meas(entry);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        const int first = 7 * c;
        EXPECT_EQ(p.aChannel[c].nDownCounter, first + 3);
        EXPECT_EQ(p.aChannel[c].nCounter, first + 6);
        EXPECT_EQ(p.abChannelDone[c] + p.abChannelDownDone[c], 2);
        EXPECT_GE(m.adPowerControl[first], p.dLimitClass2Low);
        EXPECT_LE(m.adPowerControl[first], p.dLimitClass2Upp);
        EXPECT_EQ(m.abPowerStepExecuted[first], 0);   // a reference reading has no step
        for (int i = first + 1; i <= first + 6; ++i) {
            const bool down = i <= first + 3;
            const double change = m.adPowerControl[i] - m.adPowerControl[i - 1];
            EXPECT_DOUBLE_EQ(m.adPowerStep[i], down ? -change : change) << i;
            EXPECT_GE(m.adPowerStep[i], p.dLimitStepLow - 1e-9) << i;
            EXPECT_LE(m.adPowerStep[i], p.dLimitStepUpp + 1e-9) << i;
            EXPECT_EQ(m.abPowerStepPassed[i], 1);
            EXPECT_EQ(m.abPowerControlExecuted[i], 1);
        }
        EXPECT_EQ(m.adPowerMin[c], m.adPowerControl[first + 3]);
        EXPECT_EQ(m.abPowerMinPassed[c], 1);
    }
    // The report's rows: each channel's two maxima, six steps and minimum.
    const std::vector<std::string> report = harness.ExportReport(entry);
    EXPECT_EQ(std::count_if(report.begin(), report.end(),
                            [](const std::string& line) { return line.ends_with(",1,1)"); }),
              3 * (2 + 6 + 1));
    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 21);
    EXPECT_FALSE(dc.CallsOf("FillSolidRect").empty());
}

TEST_F(OutputLevelTest, ReportReadsSafelyFromCountersOfADamagedFile) {
    Block param = PowerControl(false);
    OutputLevelParam& p = P(param);
    p.abChannelDownDone[0] = p.abChannelDone[0] = 1;
    p.aChannel[0].nDownCounter = 5000;
    p.aChannel[0].nCounter = -7;
    p.abChannelDownDone[1] = p.abChannelDone[1] = 1;
    p.aChannel[1].nCounter = 2147483647;
    const int entry = harness.Add(level, param);
    harness.Meas(entry).assign(2008, 0);
    const std::vector<std::string> report = harness.ExportReport(entry);
    EXPECT_GT(report.size(), 2u);
    EXPECT_LT(report.size(), 500u);
}

TEST_F(OutputLevelTest, MeasurementBlockSizeAndGraphKeyFollowTheSettings) {
    SubModuleLink link;
    Block outputPower = Defaults();
    EXPECT_EQ(level.Item().GetMeasDataSize(outputPower.data()), 2008);
    Block graphsOnOutputPower = Defaults();
    P(graphsOnOutputPower).bGraphicsSelected = 1;
    EXPECT_EQ(level.Item().GetMeasDataSize(graphsOnOutputPower.data()), 2808);
    for (const auto& [param, graphKey] : {std::pair{graphsOnOutputPower, false}, std::pair{PowerControl(), true}}) {
        Block b = param;
        Block meas(2808, 0);
        reinterpret_cast<OutputLevelMeasWithGraph*>(meas.data())->adPowerGraph[5] = -2.5;
        reinterpret_cast<OutputLevelMeas*>(meas.data())->dwGraphReference = 0xDEADBEEF;
        link.m_saParamKeys.RemoveAll();
        link.m_saParamValues.RemoveAll();
        level.Item().SaveMeasdata(&link, b.data(), meas.data());
        CString value;
        EXPECT_EQ(link.GetString(value, "Power Graph"), graphKey);
        EXPECT_EQ(reinterpret_cast<OutputLevelMeas*>(meas.data())->dwGraphReference, 0u);
        Block loaded(2808, 0);
        level.Item().LoadMeasdata(&link, b.data(), loaded.data());
        EXPECT_EQ(reinterpret_cast<OutputLevelMeasWithGraph*>(loaded.data())->adPowerGraph[5], graphKey ? -2.5 : 0.0);
    }
}

}  // namespace
