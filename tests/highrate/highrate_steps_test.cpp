// The EDR test set's steps against the simulated Mestor: the commands of
// each step by its settings, the channel scan, the graphics, and the
// refusals at the start.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/strtable.h"
#include "tests/highrate/HighrateTesting.h"

namespace highratetest {
namespace {

using itemharness::Block;
using itemharness::Harness;
using itemharness::RunEnd;
using itemharness::RunResult;

using itemharness::CommandsOf;
using itemharness::Steps;

// Walks one plain run from start to end, so it pins the command order across step borders that the
// tests below check one step at a time.
TEST_F(HighrateTest, MeasuresOneChannelWithTheDefaults) {
    harness.UseTester(Tester());
    const int entry = harness.Add(item);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    // The first line is the state query, and the block up to the bare *OPC? is the packet setup of
    // step 2. Hopping follows in step 3, then pattern and test mode in step 4. With the default
    // settings no frequency or single channel command appears between the MPE setup and INIT,
    // because step 6 has nothing to send.
    const std::vector<std::string> expected{
        "1;SIGN:STAT?",
        "1;CONF:MSIG:TXL -40.0",
        "1;PROC:SSIG:TMOD:LBT:PTYP E21P",
        "1;PROC:SSIG:TMOD:TXT:LOTS:E21P 27",
        "1;PROC:SSIG:TMOD:LBT:LOTS:E21P 27",
        "1;*OPC?",
        "1;PROC:SIGN:HSCH EUSA;*OPC?",
        "1;PROC:SSIG:TMOD:LBT:PATT SPRS",
        "1;PROC:SSIG:TMOD:TMTY LBT;*OPC?",
        "1;CONF:POW:MPE:CONT:REP SING,NONE,NONE",
        "1;CONF:POW:MPE:CONT:STAT 10",
        "1;PROC:SIGN:FREQ:UNIT CH",
        "1;CONF:POW:MPE:MMOD ALL",
        "1;INIT:POW:MPE",
        "1;FETC:POW:MPE?",
        "1;ABOR:POW:MPE",
    };
    EXPECT_EQ(run.commands, expected);
    // Without graphics the item ends after step 9.
    EXPECT_EQ(Steps(run), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Eight quantities are on by default (not Guard Time), with all three
    // statistics; the simulated DUT passes them all.
    EXPECT_EQ(run.passed, 24);
    // Adding the two counts checks both at once, since neither can be below zero. The 24 passes
    // are 8 quantities times 3 statistics on one channel; Guard Time would bring them to 27.
    EXPECT_EQ(run.failed + run.invalid, 0);
    // The three indices are the quantity, the channel slot and the statistic. A run without the
    // scan stores under slot 0, so the middle index is 0 here, while the scan test moves it from 0
    // to 2.
    EXPECT_EQ(At<double>(Meas(entry), ValueAt(0, 0, 0)), -0.58);
    EXPECT_EQ(At<double>(Meas(entry), ValueAt(6, 0, 2)), 7.1);
    EXPECT_EQ(Meas(entry)[PassedAt(6, 0, 2)], 1);
    EXPECT_EQ(Meas(entry)[ExecutedAt(8, 0, 0)], 0) << "Guard Time is off";
    EXPECT_EQ(At<double>(Meas(entry), ValueAt(8, 0, 0)), 5.02) << "but its value is kept";
}

// The test mode picks the branch, TXT or LBT, for the PTYP command alone. The length goes to both
// branches whatever the mode is, so a later change of mode finds it already set.
TEST_F(HighrateTest, PacketSetupSendsTheTypeAndBothLengths) {
    // The packet type is an index into a name table: 1 is E23P, 3 is E31P and 5 is E35P. The
    // values 6 and -1 lie just outside the table on either side; for them the type and both length
    // commands drop out, while the level and the closing *OPC? still go.
    const struct {
        int32_t packetType;
        int32_t testMode;
        uint32_t length;
        std::vector<std::string> commands;
    } cases[] = {
        {5, 1, 1021,
         {"1;CONF:MSIG:TXL -40.0", "1;PROC:SSIG:TMOD:TXT:PTYP E35P", "1;PROC:SSIG:TMOD:TXT:LOTS:E35P 1021",
          "1;PROC:SSIG:TMOD:LBT:LOTS:E35P 1021", "1;*OPC?"}},
        {1, 0, 367,
         {"1;CONF:MSIG:TXL -40.0", "1;PROC:SSIG:TMOD:LBT:PTYP E23P", "1;PROC:SSIG:TMOD:TXT:LOTS:E23P 367",
          "1;PROC:SSIG:TMOD:LBT:LOTS:E23P 367", "1;*OPC?"}},
        {3, 2, 27,   // any test mode but TX Test takes the loopback form
         {"1;CONF:MSIG:TXL -40.0", "1;PROC:SSIG:TMOD:LBT:PTYP E31P", "1;PROC:SSIG:TMOD:TXT:LOTS:E31P 27",
          "1;PROC:SSIG:TMOD:LBT:LOTS:E31P 27", "1;*OPC?"}},
        {6, 1, 27, {"1;CONF:MSIG:TXL -40.0", "1;*OPC?"}},
        {-1, 0, 27, {"1;CONF:MSIG:TXL -40.0", "1;*OPC?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packetType);
        // The block is built anew for each row, so a row differs from the defaults in these three
        // fields and nothing carries over from the row before.
        Block param = Defaults();
        P(param).nPacketType = c.packetType;
        P(param).nTestModeType = c.testMode;
        P(param).dwSequenceTestLength = c.length;
        EXPECT_EQ(CommandsOf(RunAlone(param), 2), c.commands);
    }
}

// Steps 3 and 4 are checked from the same run, since the hopping scheme affects one and the test
// mode and pattern the other.
TEST_F(HighrateTest, HoppingAndTestModeFollowTheirTables) {
    // Hopping 0 to 3 gives EUSA, FRA, RHOP and RXTX, and 4 sends nothing. Pattern 5 is sent as
    // DPRS in loopback but left out in TX Test, as the first two rows show, and pattern 6 is left
    // out in loopback too. Test mode 7 takes the TXT form in step 4, whereas packet setup sends
    // its mode 2 in the LBT form, so the two steps do not share one rule for other modes.
    const struct {
        int32_t hopping, testMode, pattern;
        std::vector<std::string> step3, step4;
    } cases[] = {
        {1, 1, 5, {"1;PROC:SIGN:HSCH FRA;*OPC?"}, {"1;PROC:SSIG:TMOD:TMTY TXT;*OPC?"}},
        {2, 0, 5, {"1;PROC:SIGN:HSCH RHOP;*OPC?"},
         {"1;PROC:SSIG:TMOD:LBT:PATT DPRS", "1;PROC:SSIG:TMOD:TMTY LBT;*OPC?"}},
        {3, 1, 0, {"1;PROC:SIGN:HSCH RXTX;*OPC?"},
         {"1;PROC:SSIG:TMOD:TXT:PATT ALL0", "1;PROC:SSIG:TMOD:TMTY TXT;*OPC?"}},
        {0, 0, 3, {"1;PROC:SIGN:HSCH EUSA;*OPC?"},
         {"1;PROC:SSIG:TMOD:LBT:PATT P44", "1;PROC:SSIG:TMOD:TMTY LBT;*OPC?"}},
        {4, 7, 2, {}, {"1;PROC:SSIG:TMOD:TXT:PATT P11", "1;PROC:SSIG:TMOD:TMTY TXT;*OPC?"}},
        {0, 0, 6, {"1;PROC:SIGN:HSCH EUSA;*OPC?"}, {"1;PROC:SSIG:TMOD:TMTY LBT;*OPC?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hopping << "/" << c.testMode << "/" << c.pattern);
        Block param = Defaults();
        P(param).nHoppingScheme = c.hopping;
        P(param).nTestModeType = c.testMode;
        P(param).nDataPatternType = c.pattern;
        const RunResult run = RunAlone(param);
        // An empty list here means that step 3 sent no command, not that it was skipped: the pass
        // count below shows that the run went on to measure.
        EXPECT_EQ(CommandsOf(run, 3), c.step3);
        EXPECT_EQ(CommandsOf(run, 4), c.step4);
        EXPECT_EQ(run.passed, 24) << "the step goes on whatever it sent";
    }
}

// Two independent settings feed step 6. Hopping scheme 3 sends the frequencies of the DUT, and
// measure mode 1 ties the measurement to a single channel; with both set, the DUT commands come
// first.
TEST_F(HighrateTest, TheChannelStepSetsTheDutAndTheMeasuredFrequency) {
    const struct {
        int32_t hopping, measureMode;
        std::vector<std::string> commands;
    } cases[] = {
        {3, 1,
         {"1;PROC:SSIG:LBT:FREQ 12,70", "1;PROC:SSIG:TXT:FREQ 12;*OPC?", "1;CONF:POW:MPE:MMOD SING",
          "1;CONF:POW:MPE:MFR:UNIT CH", "1;CONF:POW:MPE:MFR 44;*OPC?"}},
        {3, 0, {"1;PROC:SSIG:LBT:FREQ 12,70", "1;PROC:SSIG:TXT:FREQ 12;*OPC?"}},
        {0, 1, {"1;CONF:POW:MPE:MMOD SING", "1;CONF:POW:MPE:MFR:UNIT CH", "1;CONF:POW:MPE:MFR 44;*OPC?"}},
        {0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hopping << "/" << c.measureMode);
        Block param = Defaults();
        P(param).nHoppingScheme = c.hopping;
        P(param).nMeasureMode = c.measureMode;
        // Three different numbers make a mixed-up field visible in the command text. The loopback
        // command carries the pair 12,70 and the TX Test command the TX channel 12 alone, while 44
        // may appear only as the measured channel.
        P(param).dwTxFrequency = 12;
        P(param).dwRxFrequency = 70;
        P(param).dwDisplayChannel = 44;
        const RunResult run = RunAlone(param);
        EXPECT_EQ(CommandsOf(run, 6), c.commands);
        EXPECT_EQ(run.passed, 24);
    }
}

// A scan loops over steps 6 and 7, so three channels give 6, 7 three times, and steps 8 and 9
// follow once.
TEST_F(HighrateTest, TheScanRepeatsTheChannelStepForEveryChannel) {
    for (int32_t hopping : {0, 3}) {
        SCOPED_TRACE(hopping);
        // Each hopping scheme gets its own harness, so the entry, its blocks and the run of the
        // first pass cannot affect the second.
        Harness h;
        h.UseTester(Tester());
        Block param = Defaults();
        P(param).bChannelScan = 1;
        P(param).dwStartChannel = 0;
        // Both ends belong to the scan: channels 0 to 2 make 2 - 0 + 1 = 3 passes, which is the
        // dwChannelCount checked below.
        P(param).dwStopChannel = 2;
        P(param).nHoppingScheme = hopping;
        P(param).nMeasureMode = 1;   // the scan decides the channel
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(Steps(run), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 6, 7, 6, 7, 8, 9}));
        std::vector<std::string> expected;
        for (int c = 0; c < 3; ++c) {
            const std::string n = std::to_string(c);
            // Under the scan one group of commands goes out, not both as in the test above,
            // although measure mode 1 is set for both schemes. With scheme 3 the scan moves the TX
            // channel and RX stays at its default of 78; otherwise it moves the measured channel.
            if (hopping == 3) {
                expected.push_back("1;PROC:SSIG:LBT:FREQ " + n + ",78");
                expected.push_back("1;PROC:SSIG:TXT:FREQ " + n + ";*OPC?");
            } else {
                expected.push_back("1;CONF:POW:MPE:MMOD SING");
                expected.push_back("1;CONF:POW:MPE:MFR:UNIT CH");
                expected.push_back("1;CONF:POW:MPE:MFR " + n + ";*OPC?");
            }
        }
        // The commands of step 6 are gathered over its three visits, so the list holds 3 x 2 = 6
        // entries for scheme 3 and 3 x 3 = 9 for scheme 0.
        EXPECT_EQ(CommandsOf(run, 6), expected);
        EXPECT_EQ(h.ParamAs<HighrateParams>(entry).dwChannelCount, 3u);
        // Results are stored by channel slot. Slots 0 to 2 must be marked as executed, and slot 3,
        // the first one past the scan, must stay unmarked.
        for (int c = 0; c < 3; ++c) EXPECT_EQ(h.Meas(entry)[ExecutedAt(0, c, 0)], 1) << c;
        EXPECT_EQ(h.Meas(entry)[ExecutedAt(0, 3, 0)], 0);
    }
}

// The graphics add steps 10 to 13 and give step 9 its commands. Power comes first and is aborted
// in step 10 before the modulation setup starts in step 11.
TEST_F(HighrateTest, GraphicsAreFetchedOnceAfterTheLastChannel) {
    harness.UseTester(Tester());
    Block param = Defaults();
    P(param).bIncludingGraphics = 1;
    P(param).nPacketType = 2;       // five slots: span 6 takes 2500 power points
    P(param).nSpanPower = 6;
    P(param).nSpanModulation = 6;   // 3125 modulation points
    // A start point other than the default shows that the modulation range takes its own field. It
    // is sent with six decimals, as 12.500000, while the power range keeps its default of
    // -100.000000.
    P(param).dStartPointModulation = 12.5;
    const int entry = harness.Add(item, param);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    EXPECT_EQ(Steps(run), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // Step 9 both sets up and reads the power array. The modulation array is set up in step 11 and
    // read in step 12, which is why the READ command is missing from the list for step 11.
    EXPECT_EQ(CommandsOf(run, 9), (std::vector<std::string>{"1;CONF:POW:REL:CONT:RMOD ARR", "1;CONF:POW:REL:MMOD ALL",
                                                            "1;CONF:POW:REL:MRAN -100.000000,5",
                                                            "1;READ:ARR:POW:REL:CURR?"}));
    EXPECT_EQ(CommandsOf(run, 10), (std::vector<std::string>{"1;ABOR:POW:REL"}));
    EXPECT_EQ(CommandsOf(run, 11),
              (std::vector<std::string>{"1;CONF:MOD:DPSK:CONT:RMOD ARR", "1;CONF:MOD:DPSK:MMOD ALL",
                                        "1;CONF:MOD:DPSK:CONT:REP SING,NONE,NONE",
                                        "1;CONF:MOD:DPSK:MRAN 12.500000,5"}));
    EXPECT_EQ(CommandsOf(run, 12), (std::vector<std::string>{"1;READ:ARR:MOD:DPSK:CURR?"}));
    EXPECT_EQ(CommandsOf(run, 13), (std::vector<std::string>{"1;ABOR:MOD:DPSK"}));

    // The simulated Mestor's arrays repeat a stretch of 10 and of 5 values.
    const Block& m = Meas(entry);
    // The size must hold before the raw offsets below are read. Values are 8-byte doubles: power
    // starts at 22480, and its 2500 points fill 20000 bytes, so modulation starts at 42480.
    ASSERT_EQ(m.size(), 112480u);
    EXPECT_EQ(Param(entry).bPowerGraphicsFlag, 1);
    EXPECT_EQ(Param(entry).bModulationGraphicsFlag, 1);
    EXPECT_EQ(At<double>(m, 22480), -40.1);
    // The last point shows that the full count was stored. Index 2499 is the tenth value of its
    // stretch, since 2499 mod 10 = 9.
    EXPECT_EQ(At<double>(m, 22480 + 8 * 2499), -0.1);
    EXPECT_EQ(At<double>(m, 42480), 12.5);
    // Index 3124 is the last of 3125 points and the fifth value of its stretch, since 3124 mod 5 =
    // 4.
    EXPECT_EQ(At<double>(m, 42480 + 8 * 3124), 33.9);
    EXPECT_EQ(At<uint8_t>(m, 19008), 0) << "a run marks its graphics in the parameter block only";
}

// Power and modulation have separate tables: index 0 is 6.25E-3 for power but 0.0625 for
// modulation, while index 3 is 0.5 in both. A null entry stands for an index that has no range
// command.
TEST_F(HighrateTest, TheSpanCommandsFollowTheirIndex) {
    const struct {
        int32_t span;
        const char* power;
        const char* modulation;
    } cases[] = {
        {0, "1;CONF:POW:REL:MRAN -100.000000,6.25E-3", "1;CONF:MOD:DPSK:MRAN -100.000000,0.0625"},
        {3, "1;CONF:POW:REL:MRAN -100.000000,0.5", "1;CONF:MOD:DPSK:MRAN -100.000000,0.5"},
        {7, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        Block param = Defaults();
        P(param).bIncludingGraphics = 1;
        P(param).nSpanPower = c.span;
        P(param).nSpanModulation = c.span;
        const RunResult run = RunAlone(param);
        const std::vector<std::string> power = CommandsOf(run, 9), modulation = CommandsOf(run, 11);
        // An index outside the table drops just the MRAN command, which leaves 3 of the 4; the
        // rest of the setup still goes out.
        EXPECT_EQ(power.size(), c.power ? 4u : 3u);
        EXPECT_EQ(modulation.size(), c.modulation ? 4u : 3u);
        if (c.power) {
            // The range command sits third for power, because READ follows it in the same step,
            // and last for modulation.
            EXPECT_EQ(power[2], c.power);
        }
        if (c.modulation) {
            EXPECT_EQ(modulation[3], c.modulation);
        }
    }
}

// A refusal must come in step 0, before the first command, with one message box and one failed
// result.
TEST_F(HighrateTest, TheStartRefusesWhatTheItemCannotRun) {
    // The good rows use state 1 and the option J83, so each row breaks one condition. A null
    // option text is refused like a list without J83. The start channel is checked even without
    // the scan, and 4000000000 fits the unsigned field but would turn negative as a signed 32-bit
    // number, where a plain check against 78 would miss it.
    const struct {
        const char* what;
        int signallingState;
        const char* options;
        void (*change)(HighrateParams&);
        const char* message;
    } cases[] = {
        {"another instrument state", 2, "J83", nullptr,
         "This testitem does not support the current instrument state !"},
        {"no EDR option", 1, "B10,B21,K43", nullptr,
         "This testitem requires an option, which was not installed on the Mestor!"},
        {"no option text", 1, nullptr, nullptr,
         "This testitem requires an option, which was not installed on the Mestor!"},
        {"Stop below Start with the scan", 1, "J83",
         [](HighrateParams& p) {
             p.bChannelScan = 1;
             p.dwStartChannel = 9;
             p.dwStopChannel = 5;
         },
         "The channels of this testitem must lie between 0 and 78, and the Stop Channel must not lie below the Start "
         "Channel !"},
        {"a display channel beyond 78 with the single channel mode", 1, "J83",
         [](HighrateParams& p) {
             p.nMeasureMode = 1;
             p.dwDisplayChannel = 79;
         },
         "The channels of this testitem must lie between 0 and 78, and the Stop Channel must not lie below the Start "
         "Channel !"},
        {"a start channel beyond 78", 1, "J83", [](HighrateParams& p) { p.dwStartChannel = 4000000000u; },
         "The channels of this testitem must lie between 0 and 78, and the Stop Channel must not lie below the Start "
         "Channel !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.UseTester(Tester());
        Block param = Defaults();
        // Start 7 and count 50 differ on purpose: a refused run must set the count to the start
        // channel, and the check below could not tell that from an untouched block if they were
        // equal.
        P(param).dwStartChannel = 7;
        P(param).dwChannelCount = 50;
        // The row's change comes after these two values, so a row that sets its own start channel
        // wins. The expected count then follows it, for example 9 in the row with Stop below
        // Start.
        if (c.change) c.change(P(param));
        const int entry = h.Add(item, param);
        auto options = InCall();
        options.signallingState = c.signallingState;
        options.instrumentOptions = c.options;
        const RunResult run = h.Run(options);
        // Not even the state query goes out, because the state and the options are judged from
        // what the run was started with.
        EXPECT_TRUE(run.commands.empty());
        EXPECT_EQ(Steps(run), (std::vector<int>{0}));
        // This has to stop the test on failure, since the next line reads the first box.
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, c.message);
        EXPECT_EQ(h.ParamAs<HighrateParams>(entry).dwChannelCount, h.ParamAs<HighrateParams>(entry).dwStartChannel);
        // Nothing measured; the refusal counts one failed result.
        EXPECT_EQ(run.passed + run.invalid, 0);
        EXPECT_EQ(run.failed, 1);
    }
}

// Only the channel fields the settings send or store under are checked: a
// stored block may hold anything in the others.
TEST_F(HighrateTest, TheChannelGuardLooksOnlyAtTheFieldsTheSettingsUse) {
    // A field counts when its value would be used. TX and RX matter with hopping scheme 3, but the
    // scan replaces TX, so a bad TX passes there while a bad RX is still refused. The display
    // channel gives way to the scan in the same way, and the stop channel matters with the scan
    // alone.
    const struct {
        const char* what;
        void (*change)(HighrateParams&);
        bool refused;
    } cases[] = {
        {"TX 200 while hopping", [](HighrateParams& p) { p.dwTxFrequency = 200; }, false},
        {"RX 200 while hopping", [](HighrateParams& p) { p.dwRxFrequency = 200; }, false},
        {"display channel 200 measuring all channels", [](HighrateParams& p) { p.dwDisplayChannel = 200; }, false},
        {"stop channel 200 without the scan", [](HighrateParams& p) { p.dwStopChannel = 200; }, false},
        {"TX 200 on a single frequency with the scan",
         [](HighrateParams& p) {
             p.nHoppingScheme = 3;
             p.bChannelScan = 1;
             // A scan of the single channel 4 keeps the start and stop valid, so the value 200 is
             // the one thing the guard could object to.
             p.dwStartChannel = p.dwStopChannel = 4;
             p.dwTxFrequency = 200;
         },
         false},
        {"display channel 200 in single channel mode with the scan",
         [](HighrateParams& p) {
             p.nMeasureMode = 1;
             p.bChannelScan = 1;
             p.dwStartChannel = p.dwStopChannel = 4;
             p.dwDisplayChannel = 200;
         },
         false},
        {"TX 200 on a single frequency",
         [](HighrateParams& p) {
             p.nHoppingScheme = 3;
             p.dwTxFrequency = 200;
         },
         true},
        {"RX 200 on a single frequency with the scan",
         [](HighrateParams& p) {
             p.nHoppingScheme = 3;
             p.bChannelScan = 1;
             p.dwStartChannel = p.dwStopChannel = 4;
             p.dwRxFrequency = 200;
         },
         true},
        {"stop channel 200 with the scan",
         [](HighrateParams& p) {
             p.bChannelScan = 1;
             p.dwStopChannel = 200;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.UseTester(Tester());
        Block param = Defaults();
        c.change(P(param));
        h.Add(item, param);
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(h.Host().Boxes().size(), c.refused ? 1u : 0u);
        // Looking for the fetch command proves that an accepted run really reached the
        // measurement, which the absence of a message box would not show.
        const bool measured = std::any_of(run.commands.begin(), run.commands.end(), [](const std::string& command) {
            return command.find("FETC:POW:MPE?") != std::string::npos;
        });
        EXPECT_EQ(measured, !c.refused);
    }
}

// Uses the Stop below Start case, whose English text is checked in the refusal test.
TEST_F(HighrateTest, TheChannelMessageHasAGermanText) {
    // The language applies beyond this fixture, so it has to be set before the run that produces
    // the message and put back afterwards.
    platform::SetUiLanguage(platform::Language::German);
    harness.UseTester(Tester());
    Block param = Defaults();
    P(param).bChannelScan = 1;
    P(param).dwStartChannel = 9;
    P(param).dwStopChannel = 5;
    harness.Add(item, param);
    harness.Run(InCall());
    // English comes back before the first ASSERT, because a failing ASSERT leaves the function at
    // once and later tests would then see German texts. The box keeps the text it was given during
    // the run.
    platform::SetUiLanguage(platform::Language::English);
    ASSERT_EQ(harness.Host().Boxes().size(), 1u);
    EXPECT_EQ(harness.Host().Boxes()[0].text,
              "Die Kanäle dieses Testpunkts müssen zwischen 0 und 78 liegen, und der Stoppkanal darf nicht unter dem "
              "Startkanal liegen!");
}

}  // namespace
}  // namespace highratetest
