// The basic-rate test set's steps against the simulated Mestor: the
// commands of each step by its settings, the channel scan, the traces, the
// refusals at the start and the closing step after an early end.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/basicsuite/BasicsuiteTesting.h"
#include "tests/itemharness/SequenceFile.h"

namespace basicsuitetest {
namespace {

using itemharness::Block;
using itemharness::CommandsOf;
using itemharness::Harness;
using itemharness::RunEnd;
using itemharness::RunResult;
using itemharness::Steps;

using Commands = std::vector<std::string>;

// Runs the untouched defaults once and pins the complete conversation with the tester, so it is
// the baseline the other tests vary one setting at a time. The harness runs the item and groups
// what it sent by step, which lets CommandsOf and Steps be checked apart from the full list.
TEST_F(BasicsuiteTest, MeasuresOneChannelWithTheDefaults) {
    harness.UseTester(Tester());
    const int entry = harness.Add(item);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    const Commands expected{
        "1;SIGN:STAT?",
        "1;CONF:MSIG:TXL -40.0",
        "1;PROC:SSIG:TMOD:LBT:PTYP DH1",
        "1;PROC:SSIG:TMOD:TXT:LOTS:DH1P 27",
        "1;PROC:SSIG:TMOD:LBT:LOTS:DH1P 27",
        "1;PROC:SIGN:HSCH EUSA;*OPC?",
        "1;PROC:SSIG:TMOD:LBT:PATT P11",
        "1;PROC:SSIG:TMOD:TMTY LBT;*OPC?",
        "1;CONF:POW:MPR:CONT:REP SING,NONE,NONE",
        "1;CONF:POW:MPR:CONT:STAT 10",
        "1;PROC:SIGN:FREQ:UNIT CH",
        "1;CONF:POW:MPR:MMOD ALL",
        "1;INIT:POW:MPR",
        "1;FETC:POW:MPR?",
        "1;ABOR:POW:MPR",
    };
    // Compares the whole list, so an extra command, a missing one or a changed order fails, even
    // where the step numbers stay right.
    EXPECT_EQ(run.commands, expected);
    EXPECT_TRUE(CommandsOf(run, 6).empty());
    // Without graphics the item ends after step 9.
    EXPECT_EQ(Steps(run), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Ten quantities, the Average only; the simulated DUT passes them all.
    EXPECT_EQ(run.passed, 10);
    // Counts cannot be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(run.failed + run.invalid, 0);
    const Block& m = Meas(entry);
    // The last index picks the statistic: 0 is the Average, the only one judged here, while 1 and
    // 2 must show no execution. Ten quantities with one judged statistic each give the 10 passes
    // above.
    for (int g = 0; g < 10; ++g) {
        EXPECT_EQ(m[ExecutedAt(g, 0, 0)], 1) << g;
        EXPECT_EQ(m[PassedAt(g, 0, 0)], 1) << g;
        EXPECT_EQ(m[ExecutedAt(g, 0, 1)] + m[ExecutedAt(g, 0, 2)], 0) << g;
    }
    EXPECT_EQ(At<double>(m, ValueAt(0, 0, 0)), 0.52);
    EXPECT_EQ(At<double>(m, ValueAt(9, 0, 2)), 174.5) << "a statistic not judged is stored all the same";
    // Without graphics no trace is fetched, so neither flag may be set.
    EXPECT_EQ(Param(entry).bPowerGraphicsFlag + Param(entry).bModulationGraphicsFlag, 0);
}

// The test mode picks the branch that receives the packet type, TXT for 1 and LBT for 0, but the
// length goes to both branches whichever is active. With type 2, mode 1 and length 339, PTYP DH5
// goes to TXT only, then DH5P 339 to TXT and to LBT. A type outside the table, such as 3 or -1,
// leaves only the level command.
TEST_F(BasicsuiteTest, PacketSetupSendsTheTypeAndBothLengths) {
    const struct {
        int32_t packetType;
        int32_t testMode;
        uint32_t length;
        Commands commands;
    } cases[] = {
        {2, 1, 339,
         {"1;CONF:MSIG:TXL -40.0", "1;PROC:SSIG:TMOD:TXT:PTYP DH5", "1;PROC:SSIG:TMOD:TXT:LOTS:DH5P 339",
          "1;PROC:SSIG:TMOD:LBT:LOTS:DH5P 339"}},
        {1, 0, 183,
         {"1;CONF:MSIG:TXL -40.0", "1;PROC:SSIG:TMOD:LBT:PTYP DH3", "1;PROC:SSIG:TMOD:TXT:LOTS:DH3P 183",
          "1;PROC:SSIG:TMOD:LBT:LOTS:DH3P 183"}},
        {3, 1, 27, {"1;CONF:MSIG:TXL -40.0"}},
        {-1, 0, 27, {"1;CONF:MSIG:TXL -40.0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packetType);
        // Every row starts from fresh defaults, so nothing set by the row before can carry over.
        Block param = Defaults();
        P(param).nPacketType = c.packetType;
        P(param).nTestModeType = c.testMode;
        P(param).dwSequenceTestLength = c.length;
        EXPECT_EQ(CommandsOf(RunAlone(param), 2), c.commands);
    }
}

// Each setting is an index into a table, and an index without an entry drops just its own command.
// Hopping 4 leaves step 3 empty, and pattern 6 leaves step 4 with the test mode alone. Pattern 5
// depends on the mode as well: in LBT it sends DPRS, in TXT it sends no pattern.
TEST_F(BasicsuiteTest, HoppingAndTestModeFollowTheirTables) {
    const struct {
        int32_t hopping, testMode, pattern;
        Commands step3, step4;
    } cases[] = {
        {1, 1, 5, {"1;PROC:SIGN:HSCH FRAN;*OPC?"}, {"1;PROC:SSIG:TMOD:TMTY TXT;*OPC?"}},
        {2, 0, 5, {"1;PROC:SIGN:HSCH RHOP;*OPC?"},
         {"1;PROC:SSIG:TMOD:LBT:PATT DPRS", "1;PROC:SSIG:TMOD:TMTY LBT;*OPC?"}},
        {3, 1, 0, {"1;PROC:SIGN:HSCH RXTX;*OPC?"},
         {"1;PROC:SSIG:TMOD:TXT:PATT ALL0", "1;PROC:SSIG:TMOD:TMTY TXT;*OPC?"}},
        {0, 0, 3, {"1;PROC:SIGN:HSCH EUSA;*OPC?"},
         {"1;PROC:SSIG:TMOD:LBT:PATT P44", "1;PROC:SSIG:TMOD:TMTY LBT;*OPC?"}},
        {4, 1, 4, {}, {"1;PROC:SSIG:TMOD:TXT:PATT SPRS", "1;PROC:SSIG:TMOD:TMTY TXT;*OPC?"}},
        {0, 0, 6, {"1;PROC:SIGN:HSCH EUSA;*OPC?"}, {"1;PROC:SSIG:TMOD:TMTY LBT;*OPC?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hopping << "/" << c.testMode << "/" << c.pattern);
        Block param = Defaults();
        P(param).nHoppingScheme = c.hopping;
        P(param).nTestModeType = c.testMode;
        P(param).nDataPatternType = c.pattern;
        const RunResult run = RunAlone(param);
        EXPECT_EQ(CommandsOf(run, 3), c.step3);
        EXPECT_EQ(CommandsOf(run, 4), c.step4);
        // Several of these commands end in *OPC?, so a run without time-outs shows that no such
        // query was left unanswered.
        EXPECT_EQ(run.timeouts, 0);
        EXPECT_EQ(run.passed, 10) << "the step goes on whatever it sent";
    }
}

// Two settings act independently, and the four rows cover both states of each. Hopping scheme 3
// sends the DUT's frequencies, and measure mode 1 sends the single channel to measure. With both
// on, the DUT's commands come first; with neither, the step sends nothing.
TEST_F(BasicsuiteTest, TheChannelStepSetsTheDutAndTheMeasuredFrequency) {
    const struct {
        int32_t hopping, measureMode;
        Commands commands;
    } cases[] = {
        {3, 1,
         {"1;PROC:SSIG:LBT:FREQ 12,70", "1;PROC:SSIG:TXT:FREQ 12", "1;CONF:POW:MPR:MMOD SING",
          "1;CONF:POW:MPR:MFR:UNIT CH", "1;CONF:POW:MPR:MFR 44"}},
        {3, 0, {"1;PROC:SSIG:LBT:FREQ 12,70", "1;PROC:SSIG:TXT:FREQ 12"}},
        {0, 1, {"1;CONF:POW:MPR:MMOD SING", "1;CONF:POW:MPR:MFR:UNIT CH", "1;CONF:POW:MPR:MFR 44"}},
        {2, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hopping << "/" << c.measureMode);
        Block param = Defaults();
        P(param).nHoppingScheme = c.hopping;
        P(param).nMeasureMode = c.measureMode;
        // Three different values, so that a mixed-up field shows in the text: 12 and 70 belong to
        // the DUT's frequencies, 44 to the measured channel.
        P(param).dwTxFrequency = 12;
        P(param).dwRxFrequency = 70;
        P(param).dwDisplayChannel = 44;
        const RunResult run = RunAlone(param);
        EXPECT_EQ(CommandsOf(run, 6), c.commands);
        EXPECT_EQ(run.passed, 10);
    }
}

// Steps 6 and 7 form the loop of the scan, with dwChannelCount holding the channel to do next.
// Which command carries the channel depends on the hopping scheme, so each block below tries one
// case with a harness of its own.
TEST_F(BasicsuiteTest, TheScanRepeatsTheChannelStepForEveryChannel) {
    // Hopping: the measurement follows the scan over the whole band.
    {
        Harness h;
        h.UseTester(Tester());
        Block param = Defaults();
        P(param).bChannelScan = 1;
        P(param).nMeasureMode = 1;   // the scan decides the channel
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(InCall());
        Commands expected;
        // Both ends are included: 0 to 78 makes 79 channels, and with three commands each the step
        // must send 237 in all.
        for (int c = 0; c <= 78; ++c) {
            expected.push_back("1;CONF:POW:MPR:MMOD SING");
            expected.push_back("1;CONF:POW:MPR:MFR:UNIT CH");
            expected.push_back("1;CONF:POW:MPR:MFR " + std::to_string(c));
        }
        EXPECT_EQ(CommandsOf(run, 6), expected);
        // Starting the measurement and fetching its result are repeated for each channel, which
        // makes 158 commands.
        EXPECT_EQ(CommandsOf(run, 7).size(), 2u * 79u);
        // The count ends one past the stop channel, 78 + 1. It is a position, not the number of
        // channels scanned, as the narrower scan below shows.
        EXPECT_EQ(h.ParamAs<BasicsuiteParams>(entry).dwChannelCount, 79u);
        // A scan adds no result to the counts, unlike the ten passes of a run on one channel.
        EXPECT_EQ(run.passed + run.failed + run.invalid, 0);
        EXPECT_EQ(Steps(run).back(), 9);
    }
    // A single frequency: the DUT's channels follow the scan, the
    // measurement stays on all channels.
    {
        Harness h;
        h.UseTester(Tester());
        Block param = Defaults();
        P(param).bChannelScan = 1;
        P(param).nHoppingScheme = 3;
        P(param).dwStartChannel = 4;
        P(param).dwStopChannel = 6;
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(InCall());
        // Channels 4, 5 and 6 give three rounds of steps 6 and 7. The setup before them and step 8
        // after them run once.
        EXPECT_EQ(Steps(run), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 6, 7, 6, 7, 8, 9}));
        // Only the first frequency moves with the scan; the second stays at 78 throughout. No MFR
        // command appears, because the measure mode is left at its default.
        EXPECT_EQ(CommandsOf(run, 6),
                  (Commands{"1;PROC:SSIG:LBT:FREQ 4,78", "1;PROC:SSIG:TXT:FREQ 4", "1;PROC:SSIG:LBT:FREQ 5,78",
                            "1;PROC:SSIG:TXT:FREQ 5", "1;PROC:SSIG:LBT:FREQ 6,78", "1;PROC:SSIG:TXT:FREQ 6"}));
        // Three channels were scanned, yet the value is 7, one past the stop channel 6.
        EXPECT_EQ(h.ParamAs<BasicsuiteParams>(entry).dwChannelCount, 7u);
        // The next run starts again at the start channel.
        h.Run(InCall());
        // The same entry keeps its parameter block between runs. Counting on from the 7 left there
        // would end higher, so a second 7 shows that the run went back to channel 4.
        EXPECT_EQ(h.ParamAs<BasicsuiteParams>(entry).dwChannelCount, 7u);
    }
}

// With graphics on, the item goes past step 9 to fetch a power trace and then a modulation trace,
// each configured, read and aborted before the next begins.
TEST_F(BasicsuiteTest, TracesAreFetchedOnceAfterTheLastChannel) {
    harness.UseTester(Tester());
    Block param = Defaults();
    P(param).bIncludingGraphics = 1;
    // Set apart from the -100 that the power trace starts at, so the step 11 command shows that
    // each trace uses its own start point.
    P(param).dStartPointModulation = 12.5;
    const int entry = harness.Add(item, param);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    EXPECT_EQ(Steps(run), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(CommandsOf(run, 9), (Commands{"1;CONF:POW:TIME:CONT:RMOD ARR", "1;CONF:POW:TIME:MMOD ALL",
                                            "1;CONF:POW:TIME:MRAN -100.000000,1", "1;READ:ARR:POW:TIME:CURR?"}));
    EXPECT_EQ(CommandsOf(run, 10), (Commands{"1;ABOR:POW:TIME"}));
    EXPECT_EQ(CommandsOf(run, 11),
              (Commands{"1;CONF:MOD:DEV:CONT:RMOD ARR", "1;CONF:MOD:DEV:MMOD ALL",
                        "1;CONF:MOD:DEV:CONT:REP SING,NONE,NONE", "1;CONF:MOD:DEV:MRAN 12.500000,1"}));
    EXPECT_EQ(CommandsOf(run, 12), (Commands{"1;READ:ARR:MOD:DEV:CURR?"}));
    EXPECT_EQ(CommandsOf(run, 13), (Commands{"1;ABOR:MOD:DEV"}));

    // The simulated Mestor's arrays repeat a stretch of 10 and of 5 values;
    // the deviation comes in Hz and is kept in kHz.
    const Block& m = Meas(entry);
    // The reads below use fixed byte offsets into the block, so a wrong size has to stop the test
    // here.
    ASSERT_EQ(m.size(), 104760u);
    EXPECT_EQ(Param(entry).bPowerGraphicsFlag, 1);
    EXPECT_EQ(Param(entry).bModulationGraphicsFlag, 1);
    EXPECT_EQ(At<double>(m, kPowerTrace), -42.3);
    // The last of 2500 values of 8 bytes each. Its index 2499 falls on the tenth value of the
    // repeated stretch of ten, so a trace cut short or shifted would show.
    EXPECT_EQ(At<double>(m, kPowerTrace + 8 * 2499), 0.5);
    EXPECT_EQ(At<double>(m, kModulationTrace), 158.0);
    // Shows the change of unit: a deviation of 160500 Hz is stored as 160.5.
    EXPECT_EQ(At<double>(m, kModulationTrace + 8 * 2), 160.5);
    // Index 2499 falls on the fifth value of the stretch of five, which checks the end of this
    // trace too.
    EXPECT_EQ(At<double>(m, kModulationTrace + 8 * 2499), 157.8);
    EXPECT_EQ(m[23788], 0) << "a run marks its traces in the parameter block only";
}

// The two traces have separate span tables: 5 and 6 give a command for power but none for
// modulation, and 7 gives none for either. A null pointer in a row means that the command must be
// absent, while the others of the step are still sent.
TEST_F(BasicsuiteTest, TheSpanCommandsFollowTheirIndex) {
    const struct {
        int32_t span;
        const char* power;
        const char* modulation;
    } cases[] = {
        {0, "1;CONF:POW:TIME:MRAN -100.000000,0.0625", "1;CONF:MOD:DEV:MRAN -100.000000,0.0625"},
        {5, "1;CONF:POW:TIME:MRAN -100.000000,3", nullptr},
        {6, "1;CONF:POW:TIME:MRAN -100.000000,5", nullptr},
        {7, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        Block param = Defaults();
        P(param).bIncludingGraphics = 1;
        P(param).nSpanPower = c.span;
        P(param).nSpanModulation = c.span;
        const RunResult run = RunAlone(param);
        const Commands power = CommandsOf(run, 9), modulation = CommandsOf(run, 11);
        // Four commands with a span, three without. The size is asserted before the list is
        // indexed, and the span sits third for power but fourth for modulation.
        ASSERT_EQ(power.size(), c.power ? 4u : 3u);
        ASSERT_EQ(modulation.size(), c.modulation ? 4u : 3u);
        if (c.power) {
            EXPECT_EQ(power[2], c.power);
        }
        EXPECT_EQ(power.back(), "1;READ:ARR:POW:TIME:CURR?");
        if (c.modulation) {
            EXPECT_EQ(modulation[3], c.modulation);
        }
        EXPECT_EQ(Steps(run).back(), 13) << "the item goes on without a trace";
    }
}

// The checks are made in step 0, before any command goes out. A refusal shows one message, counts
// one failure and jumps to the end of the test.
TEST_F(BasicsuiteTest, TheStartRefusesWhatTheItemCannotRun) {
    // The channel limits hold even for fields the run would not use: the display channel is
    // refused while all channels are measured, and the RX channel while hopping. 4000000000 does
    // not fit a signed 32-bit number, where it would turn negative and slip under a limit of 78,
    // so the comparison has to be unsigned.
    const struct {
        const char* what;
        int signallingState;
        void (*change)(BasicsuiteParams&);
        const char* message;
    } cases[] = {
        {"another instrument state", -1, nullptr, kStateRefused},
        {"Stop below Start with the scan", 1,
         [](BasicsuiteParams& p) {
             p.bChannelScan = 1;
             p.dwStartChannel = 9;
             p.dwStopChannel = 5;
         },
         kChannelsRefused},
        {"a display channel beyond 78", 1, [](BasicsuiteParams& p) { p.dwDisplayChannel = 79; }, kChannelsRefused},
        {"an RX channel beyond 78 while hopping", 1, [](BasicsuiteParams& p) { p.dwRxFrequency = 200; },
         kChannelsRefused},
        {"a start channel far beyond 78", 1, [](BasicsuiteParams& p) { p.dwStartChannel = 4000000000u; },
         kChannelsRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.UseTester(Tester());
        Block param = Defaults();
        // Leftovers of an imagined earlier run, 50 and a set flag, so the checks below can tell
        // what a refused start resets from what it leaves alone.
        P(param).dwChannelCount = 50;
        P(param).bPowerGraphicsFlag = 1;
        // The first row changes no parameter; its refusal comes from the signalling state alone.
        if (c.change) c.change(P(param));
        const int entry = h.Add(item, param);
        auto options = InCall();
        options.signallingState = c.signallingState;
        const RunResult run = h.Run(options);
        EXPECT_TRUE(run.commands.empty());
        EXPECT_EQ(Steps(run), (std::vector<int>{0}));
        ASSERT_EQ(run.steps.size(), 1u);
        EXPECT_EQ(run.steps[0].stepAction, STEP_GOTO_TEST_END);
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, c.message);
        const BasicsuiteParams& p = h.ParamAs<BasicsuiteParams>(entry);
        // The count is reset before the refusal: the preset 50 is gone, and in the row that starts
        // at channel 9 it reads 9.
        EXPECT_EQ(p.dwChannelCount, p.dwStartChannel);
        EXPECT_EQ(p.bPowerGraphicsFlag, 1) << "a refused run leaves the run state of the last";
        // Nothing measured; the refusal counts one failed result.
        EXPECT_EQ(run.passed + run.invalid, 0);
        EXPECT_EQ(run.failed, 1);
    }
}

// A stored sequence whose block was edited by other means: the run refuses
// it before anything is sent.
TEST_F(BasicsuiteTest, ASequenceWithAStopChannelBeyondTheBandIsRefused) {
    // Declared outside the block so that the loaded steps outlive the recording host, which is
    // needed for saving and loading only.
    std::vector<itemharness::SequenceStep> loaded;
    {
        // Has to come before the scope, which keeps a pointer to it: locals are destroyed in
        // reverse order, so the host outlives its use.
        platform::RecordingRunHost host;
        platform::ScopedRunHost scope(&host);
        const std::string folder = ::testing::TempDir() + "basicsuite_stop90";
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/stop90.seq";
        Block param = Defaults();
        P(param).dwStopChannel = 90;
        ASSERT_TRUE(itemharness::SaveSequenceFile(path, {{item.Name(), param}}, true, {&item}));
        loaded = itemharness::LoadSequenceFile(path, {&item});
    }
    ASSERT_EQ(loaded.size(), 1u);
    // Reads the stop channel straight from its byte offset in the block. Finding 90 there proves
    // that saving and loading neither corrected nor rejected it, so the refusal below is the work
    // of the run.
    ASSERT_EQ(At<uint32_t>(loaded[0].param, 292), 90u);

    harness.UseTester(Tester());
    harness.Add(item, loaded[0].param);
    const RunResult run = harness.Run(InCall());
    EXPECT_TRUE(run.commands.empty());
    ASSERT_EQ(harness.Host().Boxes().size(), 1u);
    EXPECT_EQ(harness.Host().Boxes()[0].text, kChannelsRefused);
    EXPECT_EQ(run.failed, 1);
}

// A reply the item cannot use ends it at step 13, its closing step, which
// aborts what the pass started and has not aborted, and nothing else: the
// combined measurement when it ends there, a trace once the combined
// measurement was aborted at step 8.
TEST_F(BasicsuiteTest, WhatEndsTheItemEarlyGoesOnAtStep13WhichAbortsWhatStillRuns) {
    // The optional digits and semicolon in the patterns let a rule match with or without the "1;"
    // that stands before the commands.
    const struct {
        const char* name;
        bool graphics;
        const char* rules;
        std::vector<int> steps;
        Commands closing;
    } cases[] = {
        {"measurement", false, "when (?:\\d+;)?FETC:POW:MPR\\?\n  reply 1,2,3\n", {0, 1, 2, 3, 4, 5, 6, 7, 13},
         {"1;ABOR:POW:MPR"}},
        {"power trace", true, "when (?:\\d+;)?READ:ARR:POW:TIME:CURR\\?\n  reply 1,2,3\n",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13}, {"1;ABOR:POW:TIME"}},
        {"modulation trace", true, "when (?:\\d+;)?READ:ARR:MOD:DEV:CURR\\?\n  reply 1,2,3\n",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {"1;ABOR:MOD:DEV"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.UseTester(Tester(c.rules));
        Block param = Defaults();
        P(param).bIncludingGraphics = c.graphics ? 1 : 0;
        h.Add(item, param);
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(run.failed, 1);
        // The first row has graphics off and would normally end after step 9, yet it still visits
        // 13: the closing step does not depend on that setting.
        EXPECT_EQ(Steps(run), c.steps);
        EXPECT_EQ(CommandsOf(run, 13), c.closing);
    }
}

// Calls the item directly, without a run around it, since the harness would not be led to such a
// step by the item itself. Graphics are on, so that 13 is the last regular step and 14 the first
// beyond it.
TEST_F(BasicsuiteTest, AStepBeyondTheLastQueuesNothingAndEnds) {
    DirectItem d(item);
    d.P().bIncludingGraphics = 1;
    for (int step : {14, 40}) {
        d.link.m_nStep = step;
        // Set beforehand, so the check after the call shows that the item does not clear it; a
        // cleared flag would ask for yet another step.
        d.link.m_bFinished = 1;
        d.item.ExecuteTest(&d.link, d.param.data());
        EXPECT_EQ(d.link.m_saTesterCommands.GetSize(), 0) << step;
        EXPECT_EQ(d.link.m_bFinished, 1) << step;
    }
}

}  // namespace
}  // namespace basicsuitetest
