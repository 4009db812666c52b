// The EDR C/I item against the simulated Mestor and generator: the steps
// and commands of a whole run, the settings in the set-up, the generator's
// command sets and modulations, the spurious lists and second shots, the
// refusals, and the demo run. The item counts its failed lines only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "items/edr/HighrateInterferer/HighrateInterfererResources.h"
#include "items/edr/HighrateInterferer/HighrateInterfererSteps.h"
#include "tests/edrinterferer/InterfererTesting.h"

namespace interferertest {
namespace {

using namespace highrateinterferer;
using itemharness::Block;
using itemharness::Channel;
using itemharness::RunEnd;
using itemharness::RunResult;

std::vector<int> Repeated(int first, int last, int times) {
    std::vector<int> steps;
    for (int t = 0; t < times; ++t)
        for (int s = first; s <= last; ++s) steps.push_back(s);
    return steps;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The steps of a run without a second shot or a "NAN".
const std::vector<int> kWholeRun = std::vector<int>{0, 1, 2, 3, 4, 5, 6} + Repeated(7, 12, 79) +
                                   std::vector<int>{13} + Repeated(14, 19, 79) + std::vector<int>{20} +
                                   Repeated(21, 26, 79) + Repeated(27, 44, 1) + std::vector<int>{45};

void ExpectNothingCounted(const RunResult& run) {
    EXPECT_EQ(run.passed, 0);
    EXPECT_EQ(run.failed, 0);
    EXPECT_EQ(run.invalid, 0);
}

std::vector<int> SilentSteps(const RunResult& run, int from, int to) {
    std::vector<int> steps;
    for (const itemharness::StepRecord& s : run.steps)
        if (s.step >= from && s.step <= to && s.channel == Channel::None) steps.push_back(s.step);
    return steps;
}

TEST_F(InterfererTest, ARunWithoutSpuriousFrequenciesSweepsAllThreeChannels) {
    UseInstruments(FailingAt(-1, {}));
    const int entry = Add(Defaults());
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Steps(run), kWholeRun);
    ExpectNothingCounted(run);
    // The second shots pass without a word on the bus.
    EXPECT_EQ(SilentSteps(run, 27, 44), Repeated(27, 44, 1));

    const std::vector<std::string> traffic = ChannelTraffic(run);
    const std::vector<std::string> head(traffic.begin(), traffic.begin() + 35);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "T 1;SIGN:STAT?",
                        "G *CLS;*RST",
                        "G *IDN?",
                        "T 1;CONF:RXQ:BER:TSET1:HSCH RXTX",
                        "T 1;PROC:SIGN:HSCH RXTX",
                        "T 1;PROC:SSIG:TMOD:TMTY LBT",
                        "T 1;CONF:RXQ:BER:TSET1:DEL OFF",
                        "T 1;CONF:RXQ:BER:TSET1:PATT SPRS",
                        "T 1;PROC:SSIG:TMOD:LBT:PATT SPRS",
                        "T 1;CONF:RXQ:BER:TSET1:WHIT ON",
                        "T 1;PROC:SSIG:TMOD:LBT:WHIT ON",
                        "T 1;CONF:RXQ:BER:TSET1:PTYP E25P",
                        "T 1;CONF:RXQ:BER:TSET1:LOTS:E25P 679",
                        "T 1;PROC:SSIG:TMOD:LBT:PTYP E25P",
                        "T 1;PROC:SSIG:TMOD:LBT:LOTS:E25P 679",
                        "T 1;CONF:RXQ:BER:TSET1:CONT:REP SING,NONE,NONE",
                        "T 1;CONF:RXQ:BER:TSET1:CONT:STAT 295",
                        "T 1;CONF:RXQ:BER:TSET T1",
                        "T 1;PROC:SIGN:FREQ:UNIT CH",
                        "T 1;CONF:MSIG:SVT?",
                        "T 1;PROC:SSIG:LBT:FREQ 3,3",
                        "T 1;CONF:RXQ:BER:TSET1:FREQ 3CH,3CH;*OPC?",
                        "G FREQ:MODE FIX",
                        "G POW:MODE FIX",
                        "G BB:DM:SOUR PRBS",
                        "G BB:DM:PRBS 15",
                        "G BB:DM:STAT ON",
                        "G OUTP:STAT ON;*STB?",
                        // Interferer 0, three channels below the wanted one: far.
                        "G FREQ 2402 MHZ",
                        "G BB:DM:STAN BLU",
                        "G POW -27.0;*OPC?",
                        "T 1;CONF:RXQ:BER:TSET1:LEV -67.0",
                        "T 1;INIT:RXQ:BER",
                        "T 1;FETC:RXQ:BER:STAT?",
                        "T 1;FETC:RXQ:BER?",
                    }));
    EXPECT_EQ(traffic.back(), "G OUTP:STAT OFF");
    EXPECT_EQ(CommandsOf(run, 13), (std::vector<std::string>{"1;PROC:SSIG:LBT:FREQ 39,39",
                                                             "1;CONF:RXQ:BER:TSET1:FREQ 39CH,39CH;*OPC?"}));
    EXPECT_EQ(CommandsOf(run, 20), (std::vector<std::string>{"1;PROC:SSIG:LBT:FREQ 75,75",
                                                             "1;CONF:RXQ:BER:TSET1:FREQ 75CH,75CH;*OPC?"}));

    // Each sweep puts the interferer on 2402 .. 2480 MHz.
    std::vector<std::string> frequencies;
    for (const std::string& c : GeneratorCommands(run))
        if (c.rfind("FREQ ", 0) == 0) frequencies.push_back(c);
    ASSERT_EQ(frequencies.size(), 3u * 79u);
    for (size_t i = 0; i < frequencies.size(); ++i)
        EXPECT_EQ(frequencies[i], "FREQ " + std::to_string(2402 + i % 79) + " MHZ") << i;
    for (const itemharness::StepRecord& s : run.steps) {
        if (s.channel != Channel::Aux1) continue;
        EXPECT_EQ(s.auxDevice, "Dorvel") << "step " << s.step;
    }
    EXPECT_EQ(Generator().Value("OUTP"), "OFF");

    // Each channel's message stays up during its sweep.
    EXPECT_EQ(messages, (Messages{"show " + Text(IDS_RUNNING[0]) + " 1", "close", "show " + Text(IDS_RUNNING[1]) + " 1",
                                  "close", "show " + Text(IDS_RUNNING[2]) + " 1", "close"}));
    EXPECT_EQ(Text(IDS_RUNNING[1]), "Test running on second channel! Please wait !");

    const HighrateInterfererParam& p = Param(entry);
    const HighrateInterfererMeas& m = Meas(entry);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(p.adwSpuriousCounter[n], 0u);
        EXPECT_EQ(p.anShotCount[n], 0);
        EXPECT_EQ(p.abShot2[n], 0);
        EXPECT_EQ(m.aSweep[n].abExecuted[0], 1);
        EXPECT_EQ(m.aSweep[n].abExecuted[78], 1);
        EXPECT_EQ(m.aSweep[n].abExecuted[79], 0);
        EXPECT_EQ(m.aSweep[n].abPassed[40], 1);
        EXPECT_DOUBLE_EQ(m.adBer[n][40], 0.01);
    }
    EXPECT_DOUBLE_EQ(m.dSupervisionTimeout, 3200 * 0.625);
}

TEST_F(InterfererTest, TheSetUpFollowsTheSettings) {
    UseInstruments(FailingAt(-1, {}));
    Block b = Defaults();
    HighrateInterfererParam& p = P(b);
    p.bLoopbackDelay = 1;
    p.bWhitening = 0;
    p.nPatternType = 1;
    p.nPacketType = 5;
    p.bExternalSync = 1;
    p.dwPackets = 196;
    std::strcpy(p.szDeviceName, "Tavrin");
    p.adwTxFrequency[0] = 10;
    p.adwRxFrequency[0] = 12;
    Add(b);
    // As far as the interferer on the channel after the wanted one.
    itemharness::RunOptions options = InCall();
    options.maxSteps = 7 + 14 * 6;
    const RunResult run = harness.Run(options);

    EXPECT_EQ(CommandsOf(run, 2), (std::vector<std::string>{"*CLS;*RST", "SOUR:ROSC:SOUR EXT", "*IDN?"}));
    EXPECT_EQ(CommandsOf(run, 3), (std::vector<std::string>{
                                      "1;CONF:RXQ:BER:TSET1:HSCH RXTX",
                                      "1;PROC:SIGN:HSCH RXTX",
                                      "1;PROC:SSIG:TMOD:TMTY LBT",
                                      "1;CONF:RXQ:BER:TSET1:DEL ON",
                                      "1;CONF:RXQ:BER:TSET1:PATT DPRS",
                                      "1;PROC:SSIG:TMOD:LBT:PATT DPRS",
                                      "1;CONF:RXQ:BER:TSET1:WHIT OFF",
                                      "1;PROC:SSIG:TMOD:LBT:WHIT OFF",
                                      "1;CONF:RXQ:BER:TSET1:PTYP E35P",
                                      "1;CONF:RXQ:BER:TSET1:LOTS:E35P 1021",
                                      "1;PROC:SSIG:TMOD:LBT:PTYP E35P",
                                      "1;PROC:SSIG:TMOD:LBT:LOTS:E35P 1021",
                                  }));
    const std::vector<std::string> step4 = CommandsOf(run, 4);
    EXPECT_NE(std::find(step4.begin(), step4.end(), "1;CONF:RXQ:BER:TSET1:CONT:STAT 196"), step4.end());
    EXPECT_EQ(CommandsOf(run, 5), (std::vector<std::string>{"1;PROC:SSIG:LBT:FREQ 10,12",
                                                            "1;CONF:RXQ:BER:TSET1:FREQ 10CH,12CH;*OPC?"}));
    // The DM command set, and the co-channel interferer with the 8DPSK
    // modulation: 21 dB below the wanted signal at -60 dBm.
    EXPECT_EQ(CommandsOf(run, 6), (std::vector<std::string>{"FREQ:MODE FIX", "POW:MODE FIX", "DM:SOUR PRBS",
                                                            "DM:PRBS 15", "DM:STAT ON", "OUTP:STAT ON;*STB?"}));
    const std::vector<std::string> generator = GeneratorCommands(run);
    const auto coChannel = std::find(generator.begin(), generator.end(), "FREQ 2414 MHZ");
    ASSERT_NE(coChannel, generator.end());
    EXPECT_EQ(std::vector<std::string>(coChannel, coChannel + 7),
              (std::vector<std::string>{"FREQ 2414 MHZ", "DM:FORM PSK8", "DM:SRAT 1.0 MHZ", "DM:COD DIFF",
                                        "DM:FILT:TYPE SCOS", "DM:FILT:PAR 0.4", "POW -81.0;*OPC?"}));
    EXPECT_EQ(*(coChannel + 7), "FREQ 2415 MHZ");
    EXPECT_EQ(*(coChannel + 8), "DM:STAN BLU");
}

// Wanted channel 39 with 8DPSK: 12 and 41 lie two or more channels away and
// get a second shot each; 40 is too close.
TEST_F(InterfererTest, SpuriousFrequenciesTwoOrMoreAwayGetASecondShot) {
    UseInstruments(FailingAt(39, {12, 40, 41}));
    Block b = Defaults();
    P(b).nPacketType = 3;
    const int entry = Add(b);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    // Each line that says failed counts: 40 (measured no more) with its
    // "Spurious distance < 2 MHz", and the two second shots, which fail
    // again. 12 and 41 of the sweep rest their verdict on their shots.
    EXPECT_EQ(run.failed, 4);
    EXPECT_EQ(run.passed + run.invalid, 0);
    const HighrateInterfererParam& p = Param(entry);
    const HighrateInterfererMeas& m = Meas(entry);
    EXPECT_EQ(p.adwSpuriousCounter[1], 3u);
    EXPECT_EQ(std::vector<uint32_t>(m.adwSpurious[1], m.adwSpurious[1] + 3), (std::vector<uint32_t>{12, 40, 41}));
    EXPECT_EQ(m.aSweep[1].abPassed[40], 0);
    EXPECT_EQ(m.aSweep[1].abPassed[39], 1);
    EXPECT_EQ(p.anShotCount[1], 2);
    EXPECT_EQ(std::vector<uint32_t>(p.adwShotList[1], p.adwShotList[1] + 2), (std::vector<uint32_t>{12, 41}));
    EXPECT_EQ(p.abShot2[1], 1);
    EXPECT_EQ(m.abWrongSpurious[1], 1);
    EXPECT_EQ(p.abShot2[0] + p.abShot2[2] + m.abWrongSpurious[0] + m.abWrongSpurious[2], 0);
    EXPECT_EQ(m.abShotDone[1], 1);
    EXPECT_EQ(m.abShotDone[0], 0);
    // The relaxed interferer fails once more: it is still the DUT's weak spot.
    EXPECT_EQ(std::vector<uint8_t>(m.aShot[1].abExecuted, m.aShot[1].abExecuted + 3), (std::vector<uint8_t>{1, 1, 0}));
    EXPECT_DOUBLE_EQ(m.adBerShot[1][0], 0.5);

    // Only the second channel's group runs, twice.
    const std::vector<int> steps = Steps(run);
    const auto shots = std::find(steps.begin(), steps.end(), 27);
    ASSERT_NE(shots, steps.end());
    EXPECT_EQ(std::vector<int>(shots, steps.end()),
              Repeated(27, 32, 1) + Repeated(33, 38, 2) + Repeated(39, 44, 1) + std::vector<int>{45});
    EXPECT_EQ(CommandsOf(run, 33), (std::vector<std::string>{"FREQ 2414 MHZ", "BB:DM:STAN BLU", "POW -57.0;*OPC?",
                                                             "FREQ 2443 MHZ", "BB:DM:STAN BLU", "POW -50.0;*OPC?"}));
    EXPECT_EQ(CommandsOf(run, 34), (std::vector<std::string>{
                                       "1;CONF:RXQ:BER:TSET1:LEV -67.0",
                                       "1;PROC:SSIG:LBT:FREQ 39,39",
                                       "1;CONF:RXQ:BER:TSET1:FREQ 39CH,39CH;*OPC?",
                                       "1;CONF:RXQ:BER:TSET1:LEV -60.0",
                                       "1;PROC:SSIG:LBT:FREQ 39,39",
                                       "1;CONF:RXQ:BER:TSET1:FREQ 39CH,39CH;*OPC?",
                                   }));
    // The message of the second channel shows again for each entry and
    // stays until the end.
    const std::string second = "show " + Text(IDS_RUNNING[1]) + " 1";
    EXPECT_EQ(std::vector<std::string>(messages.end() - 3, messages.end()),
              (std::vector<std::string>{second, second, "close"}));
}

// A spurious frequency measured again rests its verdict on its second shot:
// a shot that passes counts nothing, a "NAN" shot counts as invalid.
TEST_F(InterfererTest, ASecondShotDecidesItsSpuriousFrequency) {
    auto readings = std::make_shared<std::map<int, int>>();
    UseInstruments([readings](int wanted, int interferer, double) {
        if (wanted != 39 || (interferer != 12 && interferer != 41)) return std::string("0.01");
        const int n = ++(*readings)[interferer];
        if (n == 1) return std::string("0.5");   // the sweep
        return std::string(interferer == 12 ? "NAN" : "0.01");
    });
    const int entry = Add(Defaults());
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    const HighrateInterfererMeas& m = Meas(entry);
    EXPECT_EQ(Param(entry).anShotCount[1], 2);
    EXPECT_EQ(m.aSweep[1].abPassed[12] + m.aSweep[1].abPassed[41], 0);
    EXPECT_EQ(std::vector<uint8_t>(m.aShot[1].abExecuted, m.aShot[1].abExecuted + 2), (std::vector<uint8_t>{0xFF, 1}));
    EXPECT_EQ(m.aShot[1].abPassed[1], 1);
    EXPECT_EQ(run.failed, 0);
    EXPECT_EQ(run.invalid, 1);
    EXPECT_EQ(run.passed, 0);
}

TEST_F(InterfererTest, TheRelaxedLevelsOfAQpskSecondShot) {
    UseInstruments(FailingAt(39, {41, 45}));
    const int entry = Add(Defaults());
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(Param(entry).anShotCount[1], 2);
    EXPECT_EQ(CommandsOf(run, 33), (std::vector<std::string>{"FREQ 2443 MHZ", "BB:DM:STAN BLU", "POW -45.0;*OPC?",
                                                             "FREQ 2447 MHZ", "BB:DM:STAN BLU", "POW -52.0;*OPC?"}));
    const std::vector<std::string> levels = CommandsOf(run, 34);
    ASSERT_EQ(levels.size(), 6u);
    EXPECT_EQ(levels[0], "1;CONF:RXQ:BER:TSET1:LEV -60.0");
    EXPECT_EQ(levels[3], "1;CONF:RXQ:BER:TSET1:LEV -67.0");
    EXPECT_EQ(run.failed, 2);   // the two failing second shots
    EXPECT_EQ(run.passed + run.invalid, 0);
}

TEST_F(InterfererTest, MoreThanFiveSpuriousFrequenciesGetNoSecondShot) {
    UseInstruments(FailingAt(3, {10, 20, 30, 40, 50, 60}));
    const int entry = Add(Defaults());
    // The list is made at the end of the first channel's sweep.
    itemharness::RunOptions options = InCall();
    options.maxSteps = 7 + 79 * 6 + 1;
    const RunResult run = harness.Run(options);

    EXPECT_EQ(Steps(run).back(), 13);
    const HighrateInterfererParam& p = Param(entry);
    EXPECT_EQ(p.anShotCount[0], 6);
    EXPECT_EQ(std::vector<uint32_t>(p.adwShotList[0], p.adwShotList[0] + 5),
              (std::vector<uint32_t>{10, 20, 30, 40, 50}));
    EXPECT_EQ(p.abShot2[0], 0);
    EXPECT_EQ(Meas(entry).abWrongSpurious[0], 0);
    // Six failing lines measured no more, and "More then 5 spurious
    // frequencies detected !".
    EXPECT_EQ(run.failed, 7);
    EXPECT_EQ(run.passed + run.invalid, 0);
}

TEST_F(InterfererTest, ABerEqualToTheLimitPasses) {
    UseInstruments([](int wanted, int interferer, double) {
        return std::string(wanted == 3 && interferer == 7 ? "0.1" : wanted == 3 && interferer == 8 ? "0.1001" : "0");
    });
    const int entry = Add(Defaults());
    // The first channel's sweep is enough.
    itemharness::RunOptions options = InCall();
    options.maxSteps = 7 + 9 * 6;
    harness.Run(options);

    const HighrateInterfererMeas& m = Meas(entry);
    EXPECT_EQ(m.aSweep[0].abPassed[7], 1);
    EXPECT_EQ(m.aSweep[0].abPassed[8], 0);
    EXPECT_EQ(Param(entry).adwSpuriousCounter[0], 1u);
    EXPECT_EQ(m.adwSpurious[0][0], 8u);
}

// Each refusal ends the item with its message and counts one failed
// result. Before the generator's source is on it sends nothing after it;
// the generator that reports an error is switched off again first.
TEST(InterfererRefusal, RefusalsEndTheItemWithTheirMessage) {
    using T = InterfererBench;
    struct Case {
        const char* what;
        std::function<void(itemharness::RunOptions&, Block&, T&)> arrange;
        UINT message;
        int lastStep;
        size_t commands;   // tester and generator commands sent
    };
    const Case cases[] = {
        {"state", [](itemharness::RunOptions& o, Block&, T&) { o.signallingState = 2; },
         IDS_STATE_REFUSED, 0, 0},
        {"option", [](itemharness::RunOptions& o, Block&, T&) { o.instrumentOptions = "B10,K43"; },
         IDS_OPTION_MISSING, 0, 0},
        {"no option text", [](itemharness::RunOptions& o, Block&, T&) { o.instrumentOptions = nullptr; },
         IDS_OPTION_MISSING, 0, 0},
        {"packet type", [](itemharness::RunOptions&, Block& b, T&) { T::P(b).nPacketType = 6; },
         IDS_PACKET_TYPE_UNKNOWN, 0, 0},
        {"call", [](itemharness::RunOptions&, Block&, T& t) { t.Tester().SetValue("SIGN_STATE", "SBY"); },
         IDS_CONNECTION_LOST, 1, 1},
        {"generator", [](itemharness::RunOptions&, Block&, T& t) { t.Generator().SetValue("STB", "16"); },
         IDS_GENERATOR_ERROR, 45, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        T t;
        t.UseInstruments(FailingAt(-1, {}));
        itemharness::RunOptions options = InCall();
        Block b = t.Defaults();
        c.arrange(options, b, t);
        const int entry = t.Add(b);
        const RunResult run = t.harness.Run(options);

        EXPECT_EQ(t.Boxes(), std::vector<std::string>{t.Text(c.message)});
        EXPECT_EQ(Steps(run).back(), c.lastStep);
        EXPECT_EQ(ChannelTraffic(run).size(), c.commands);
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed + run.invalid, 0);
        EXPECT_EQ(t.Param(entry).adwSpuriousCounter[0], 0u);
        EXPECT_EQ(t.Generator().Value("OUTP"), "OFF");
    }
}

// The interferer never outlasts the item: whatever ends it once the
// generator's output is on (a reply refused or lost, the Mestor's line
// closed for good, a generator that does not answer), its closing step
// switches the output off and closes the operator's message, then aborts the
// BER measurement the pass started, before the run goes on. The generator
// comes first, so it is switched off also when the Mestor's line is gone,
// which is sent nothing more; after a lost reply the abort is all the Mestor
// gets of the item (the run's end then asks the generator and the Mestor
// whether they have done what the closing sent them).
TEST(InterfererClosing, WhateverEndsTheItemSwitchesTheGeneratorOff) {
    using itemharness::FaultKind;
    using namespace highrateinterferer::steps;
    struct Case {
        const char* what;
        FaultKind kind;
        Channel channel;
        int fromStep;   // the fault meets the first reply on the channel from this step on
        size_t boxes;
    };
    const Case cases[] = {
        {"the Mestor refuses a reading", FaultKind::Refused, Channel::Tester, FetchStep(0), 1},
        {"the Mestor's reading is lost", FaultKind::Lost, Channel::Tester, FetchStep(1), 0},
        {"the Mestor's line closes", FaultKind::ClosedLine, Channel::Tester, FetchStep(2), 0},
        {"the generator does not answer", FaultKind::Lost, Channel::Aux1, kSweepBase[1] + 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InterfererBench t;
        t.UseInstruments(FailingAt(-1, {}));
        const int entry = t.Add(t.Defaults());
        t.harness.InjectFault({c.kind, c.channel, entry, 1, c.fromStep});
        const RunResult run = t.harness.Run(InCall());
        ASSERT_TRUE(run.faultMet);
        EXPECT_EQ(run.end, RunEnd::Completed);
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(t.Boxes().size(), c.boxes);
        EXPECT_EQ(Steps(run).back(), kAbortMeasurement);
        EXPECT_EQ(GeneratorCommands(run).back(), "OUTP:STAT OFF");
        EXPECT_EQ(t.Generator().Value("OUTP"), "OFF");
        ASSERT_FALSE(t.messages.empty());
        EXPECT_EQ(t.messages.back(), "close");
        if (c.kind == FaultKind::ClosedLine) {
            EXPECT_EQ(t.Tester().Received().size(), run.faultMet->received);
        }
        if (c.kind == FaultKind::Lost && c.channel == Channel::Tester) {
            const std::vector<std::string> received = t.Tester().Received();
            ASSERT_EQ(received.size(), run.faultMet->received + 2);
            EXPECT_EQ(received[received.size() - 2], "1;ABOR:RXQ:BER");
            EXPECT_EQ(run.endQueries, (std::vector<std::pair<Channel, std::string>>{{Channel::Aux1, "*OPC?"},
                                                                                   {Channel::Tester, "1;*OPC?"}}));
        }
        if (c.kind != FaultKind::ClosedLine) {
            EXPECT_EQ(t.Tester().Value("MEAS_RXQ_BER"), "OFF");
        }
    }
}

TEST_F(InterfererTest, TheDemoSweepsEveryChannelWithoutSecondShots) {
    Block b = Defaults();
    // A block from an earlier run: the demo starts its own.
    P(b).abShot2[0] = 1;
    P(b).anShotCount[0] = 2;
    const int entry = Add(b);
    itemharness::RunOptions options = InCall();
    options.demo = true;
    const RunResult run = harness.Run(options);

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_EQ(Steps(run), kWholeRun);
    ExpectNothingCounted(run);
    const HighrateInterfererParam& p = Param(entry);
    const HighrateInterfererMeas& m = Meas(entry);
    EXPECT_DOUBLE_EQ(m.dSupervisionTimeout, 250.0);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(p.abShot2[n], 0);
        EXPECT_EQ(p.anShotCount[n], 0);
        for (int i = 0; i < 79; ++i) {
            EXPECT_EQ(m.aSweep[n].abExecuted[i], 1);
            EXPECT_EQ(m.aSweep[n].abPassed[i], 1);
            EXPECT_GE(m.adBer[n][i], 0.0);
            EXPECT_LE(m.adBer[n][i], p.dBerLimit);
        }
    }
}

}  // namespace
}  // namespace interferertest
