// The blocking test item against the simulated Mestor and generator: the
// commands of every step, the three runs, the exceptions with and without
// early exit, the levels of the later runs, the generator's model and
// filter, and the refusals of a block the dialog would not have let through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "tests/blocking/JammerTesting.h"

namespace jammertest {
namespace {

using itemharness::Block;
using itemharness::Channel;
using itemharness::RunEnd;
using itemharness::RunResult;

// The tester's set-up of step 3 with the defaults.
const std::vector<std::string> kSetup = {
    "T 1;CONF:RXQ:BER:TSET1:HSCH RXTX",
    "T 1;PROC:SIGN:HSCH RXTX",
    "T 1;PROC:SSIG:TMOD:TMTY LBT",
    "T 1;CONF:RXQ:BER:TSET1:DEL OFF",
    "T 1;CONF:RXQ:BER:TSET1:WHIT OFF",
    "T 1;PROC:SSIG:TMOD:LBT:WHIT OFF",
    "T 1;CONF:RXQ:BER:TSET1:PATT SPRS",
    "T 1;PROC:SSIG:TMOD:LBT:PATT SPRS",
    "T 1;CONF:RXQ:BER:TSET1:PTYP DH1",
    "T 1;CONF:RXQ:BER:TSET1:LOTS:DH1P 27",
    "T 1;PROC:SSIG:TMOD:LBT:PTYP DH1",
    "T 1;PROC:SSIG:TMOD:LBT:LOTS:DH1P 27",
    "T 1;CONF:RXQ:BER:TSET1:CONT:REP SING,NONE,NONE",
    "T 1;CONF:RXQ:BER:TSET T1",
    "T 1;PROC:SIGN:FREQ:UNIT CH",
    "T 1;PROC:SSIG:LBT:FREQ 58,58",
    "T 1;CONF:RXQ:BER:TSET1:FREQ 58CH,58CH",
    "T 1;CONF:RXQ:BER:TSET1:LEV -67.0;*OPC?",
};

// The commands of one interferer frequency.
std::vector<std::string> Frequency(int mhz, const char* level) {
    // One measurement: the generator is set first, then the tester checks the connection, starts
    // the BER measurement, asks for its state once and fetches the result. The level is the text
    // as sent, with the path loss already added.
    return {"G FREQ " + std::to_string(mhz) + " MHZ", std::string("G POW ") + level + ";*OPC?", "T 1;SIGN:STAT?",
            "T 1;INIT:RXQ:BER", "T 1;FETC:RXQ:BER:STAT?", "T 1;FETC:RXQ:BER?"};
}

// Lets the expected traffic be written as a sum of parts. A braced list cannot be an operand, so
// the parts spelled out in the tests name the vector type.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int> StepsWithoutTraffic(const RunResult& run) {
    std::vector<int> steps;
    for (const itemharness::StepRecord& s : run.steps)
        if (s.channel == Channel::None) steps.push_back(s.step);
    return steps;
}

TEST_F(JammerTest, OneFrequencyOfOneRangeWalksEveryStepOnce) {
    // No frequency fails, and a range whose start equals its stop holds exactly one, so the run is
    // the shortest one that still measures.
    UseInstruments(FailingAt({}));
    const int entry = harness.Add(item, OnlyRange(2, 2400, 2400));
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    // The connection is checked before the generator is touched, and the output goes on only after
    // the tester's set-up. Tester and generator commands are compared in one list, so their order
    // against each other is tested too.
    const std::vector<std::string> expected =
        std::vector<std::string>{"T 1;SIGN:STAT?", "G *RST", "G *IDN?"} + kSetup +
        std::vector<std::string>{"G FREQ:MODE FIX", "G POW:MODE FIX", "G OUTP:STAT ON;*OPC?",
                                 "T 1;CONF:RXQ:BER:TSET1:CONT:STAT 463", "T 1;CONF:MSIG:SVT?"} +
        Frequency(2400, "-25.0") + std::vector<std::string>{"G OUTP:STAT OFF"};
    EXPECT_EQ(Traffic(run), expected);
    // These steps are still walked but send nothing. Among 16 to 37 are steps 27 and 33, which set
    // the frequencies of the second and third run; neither run is needed here.
    std::vector<int> silent{0};
    for (int s = 6; s <= 10; ++s) silent.push_back(s);
    for (int s = 16; s <= 37; ++s) silent.push_back(s);
    EXPECT_EQ(StepsWithoutTraffic(run), silent);
    EXPECT_EQ(run.passed, 1);
    EXPECT_EQ(run.failed + run.invalid, 0);

    // Every step of the generator names the configured device.
    for (const itemharness::StepRecord& s : run.steps)
        if (s.channel == Channel::Aux1) { EXPECT_EQ(s.auxDevice, "Dorvel") << "step " << s.step; }
    const JammerResilienceParam& p = Param(entry);
    EXPECT_EQ(p.bFinishedAll, 1);
    EXPECT_EQ(p.abFinishedRange[1], 1);
    EXPECT_EQ(p.bDo2ndRun, 0);
    // The time is counted in Bluetooth slots of 0.625 ms: 3200 slots are 2000 ms.
    EXPECT_DOUBLE_EQ(p.dSupervisionTime, 3200 * 0.625);
    EXPECT_EQ(Generator().Value("OUTP"), "OFF");
}

TEST_F(JammerTest, SetupFollowsTheSettings) {
    UseInstruments(FailingAt({}));
    // Each setting differs from its default, so a command that ignored its setting would show. The
    // tester's level is the reference sensitivity plus 3 dB: -75.5 becomes -72.5, as -70.0 gave
    // -67.0 in kSetup.
    Block b = OnlyRange(2, 2400, 2400);
    JammerResilienceParam& p = P(b);
    p.bLoopbackDelay = 1;
    p.bWhitening = 1;
    p.nPatternType = 1;
    p.nPacketType = 2;
    p.bExternalSync = 1;
    p.dwTxFrequency = 3;
    p.dwRxFrequency = 76;
    p.dRefSensitivity = -75.5;
    p.dwPackets1st = 37;
    std::strcpy(p.szDeviceName, "Tavx-2");
    harness.Add(item, b);
    const RunResult run = harness.Run(InCall());

    const std::vector<std::string> traffic = Traffic(run);
    // Four opening commands, one more than usual because of the external reference, then the 18 of
    // the set-up and the first one after it make 23. The packet count comes later and is looked up
    // separately below.
    const std::vector<std::string> head(traffic.begin(), traffic.begin() + 23);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "T 1;SIGN:STAT?",
                        "G *RST",
                        "G SOUR:ROSC:SOUR EXT",
                        "G *IDN?",
                        "T 1;CONF:RXQ:BER:TSET1:HSCH RXTX",
                        "T 1;PROC:SIGN:HSCH RXTX",
                        "T 1;PROC:SSIG:TMOD:TMTY LBT",
                        "T 1;CONF:RXQ:BER:TSET1:DEL ON",
                        "T 1;CONF:RXQ:BER:TSET1:WHIT ON",
                        "T 1;PROC:SSIG:TMOD:LBT:WHIT ON",
                        "T 1;CONF:RXQ:BER:TSET1:PATT DPRS",
                        "T 1;PROC:SSIG:TMOD:LBT:PATT DPRS",
                        "T 1;CONF:RXQ:BER:TSET1:PTYP DH5",
                        "T 1;CONF:RXQ:BER:TSET1:LOTS:DH5P 339",
                        "T 1;PROC:SSIG:TMOD:LBT:PTYP DH5",
                        "T 1;PROC:SSIG:TMOD:LBT:LOTS:DH5P 339",
                        "T 1;CONF:RXQ:BER:TSET1:CONT:REP SING,NONE,NONE",
                        "T 1;CONF:RXQ:BER:TSET T1",
                        "T 1;PROC:SIGN:FREQ:UNIT CH",
                        "T 1;PROC:SSIG:LBT:FREQ 3,76",
                        "T 1;CONF:RXQ:BER:TSET1:FREQ 3CH,76CH",
                        "T 1;CONF:RXQ:BER:TSET1:LEV -72.5;*OPC?",
                        "G FREQ:MODE FIX",
                    }));
    EXPECT_NE(std::find(traffic.begin(), traffic.end(), "T 1;CONF:RXQ:BER:TSET1:CONT:STAT 37"), traffic.end());
    for (const itemharness::StepRecord& s : run.steps)
        if (s.channel == Channel::Aux1) { EXPECT_EQ(s.auxDevice, "Tavx-2") << "step " << s.step; }
}

// Three spurious frequencies; one fails again in the second run and is
// measured a third time at the third run's level plus its range's path loss.
TEST_F(JammerTest, SpuriousFrequenciesAreMeasuredAgainInTheLaterRuns) {
    // 35 MHz fails at every level; 31 and 38 only at the first run's.
    UseInstruments([](int mhz, double dbm) {
        // The first run sends -8.0 + 1.5 = -6.5 dBm, above the threshold of -7, so all three fail.
        // The second sends -10.0 + 1.5 = -8.5 dBm, where 31 and 38 pass and only 35 goes on to the
        // third run.
        if (mhz == 35 || ((mhz == 31 || mhz == 38) && dbm > -7.0)) return std::string("0.5");
        return std::string("0.01");
    });
    Block b = OnlyRange(1, 30, 40);
    P(b).aRange[0].dPathloss = 1.5;
    const int entry = harness.Add(item, b);
    const RunResult run = harness.Run(InCall());

    // The item passes although 35 MHz fails three times: one failure in the third run is within
    // the exceptions allowed there.
    EXPECT_EQ(run.passed, 1);
    EXPECT_EQ(run.failed, 0);
    const JammerResilienceParam& p = Param(entry);
    const JammerResilienceMeas& m = Meas(entry);
    EXPECT_EQ(std::vector<int>(p.anSpuriousCounter, p.anSpuriousCounter + 7), (std::vector<int>{3, 0, 0, 0, 3, 1, 1}));
    EXPECT_EQ(std::vector<uint32_t>(m.adwSpurious1st, m.adwSpurious1st + 3), (std::vector<uint32_t>{31, 35, 38}));
    EXPECT_EQ(m.adBer1st[1], 0.5);
    EXPECT_EQ(std::vector<uint8_t>(m.abPassed2nd, m.abPassed2nd + 3), (std::vector<uint8_t>{1, 0, 1}));
    EXPECT_EQ(m.adwSpurious2nd[0], 35u);
    EXPECT_EQ(m.abPassed3rd[0], 0);
    EXPECT_EQ(m.abExecuted3rd[0], 1);
    EXPECT_EQ(p.bDo2ndRun, 1);
    EXPECT_EQ(p.bDo3rdRun, 1);

    const std::vector<std::string> traffic = Traffic(run);
    // The first run uses 463 packets, so the first command with 7408 marks the start of the second
    // run. It is sent once more when the third run begins.
    const auto after = std::find(traffic.begin(), traffic.end(), "T 1;CONF:RXQ:BER:TSET1:CONT:STAT 7408");
    ASSERT_NE(after, traffic.end());
    const std::vector<std::string> later(after, traffic.end());
    // The second run repeats the finds in the order of the first. The third run sends -50.0 + 1.5
    // = -48.5 dBm for the remaining frequency, and the output goes off once, at the very end.
    EXPECT_EQ(later, std::vector<std::string>{"T 1;CONF:RXQ:BER:TSET1:CONT:STAT 7408"} + Frequency(31, "-8.5") +
                         Frequency(35, "-8.5") + Frequency(38, "-8.5") +
                         std::vector<std::string>{"T 1;CONF:RXQ:BER:TSET1:CONT:STAT 7408"} + Frequency(35, "-48.5") +
                         std::vector<std::string>{"G OUTP:STAT OFF"});
}

// 27 spurious frequencies of which 25 fail again, with 24 allowed: no third
// run and the item fails; with early exit the second run ends at the 25th.
struct TooManyFailures : JammerTest {
    // The frequencies of the second run that were measured.
    long SecondRunFrequencies(bool early) {
        UseInstruments([](int mhz, double dbm) {
            // 30 to 54 MHz are 25 frequencies that fail at any level. 55 and 56 fail at the first
            // run's -8 dBm but pass at the second's -10, which makes 27 finds; 57 to 60 never
            // fail.
            return std::string(mhz <= 54 || (mhz <= 56 && dbm > -9.0) ? "0.5" : "0.01");
        });
        Block b = OnlyRange(1, 30, 60);
        P(b).bEarlyExit = early ? 1 : 0;
        const int entry = harness.Add(item, b);
        const RunResult run = harness.Run(InCall());

        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed, 0);
        const JammerResilienceParam& p = Param(entry);
        EXPECT_EQ(p.anSpuriousCounter[4], 27);
        // The same count with and without early exit, because the two frequencies that pass come
        // last in the list. Only the number of frequencies measured tells the two cases apart.
        EXPECT_EQ(p.anSpuriousCounter[5], 25);
        EXPECT_EQ(p.bDo3rdRun, 0);
        EXPECT_EQ(p.abFinishedRange[4], 1);
        const std::vector<std::string> traffic = Traffic(run);
        EXPECT_EQ(traffic.back(), "G OUTP:STAT OFF");
        const auto second = std::find(traffic.begin(), traffic.end(), "T 1;CONF:RXQ:BER:TSET1:CONT:STAT 7408");
        // A third run would send the packet count a second time, so a single one proves that it
        // was not started.
        EXPECT_EQ(std::count(second, traffic.end(), "T 1;CONF:RXQ:BER:TSET1:CONT:STAT 7408"), 1);
        // The blank after FREQ keeps the generator's mode command out of the count.
        return std::count_if(second, traffic.end(), [](const std::string& c) { return c.rfind("G FREQ ", 0) == 0; });
    }
};

TEST_F(TooManyFailures, WithoutEarlyExitTheSecondRunGoesToItsEnd) { EXPECT_EQ(SecondRunFrequencies(false), 27); }

// The first 25 frequencies of the list all fail, so the failure that exceeds the 24 allowed comes
// at the 25th measurement and the last two are skipped.
TEST_F(TooManyFailures, EarlyExitEndsTheSecondRunAtTheFailureTooMany) { EXPECT_EQ(SecondRunFrequencies(true), 25); }

// Calls a single step on the link directly, without a run of the harness, so any step can be tried
// with a block prepared for it. The commands come back as queued, without the G in front that
// Traffic adds.
struct DirectStep : JammerTest {
    // The commands that one step queues for the generator.
    std::vector<std::string> GeneratorCommands(Block& param, int step) {
        SubModuleLink& link = harness.Link();
        // Both queues are emptied first, since the link is shared by all calls in a test and
        // earlier commands would otherwise be returned again.
        link.m_saAux1Commands.RemoveAll();
        link.m_saTesterCommands.RemoveAll();
        link.m_nInstrumentState = link.m_nSignallingState = 1;
        link.m_nStep = step;
        item.Item().ExecuteTest(&link, param.data());
        std::vector<std::string> commands;
        for (int i = 0; i < link.m_saAux1Commands.GetSize(); ++i) commands.push_back(link.m_saAux1Commands[i].str());
        return commands;
    }
};

// The later runs send each frequency with the levels and path loss of the
// first of ranges 1 to 3 that holds it, whether measured or not, else of
// range 4.
TEST_F(DirectStep, LaterRunsSendTheLevelOfTheFrequencysRange) {
    Block b = Defaults();
    JammerResilienceParam& p = P(b);
    for (int r = 0; r < 4; ++r) {
        // Only range 1 is switched on, yet the levels of the others must be used. Each range has
        // its own sum: -9.5, -10.0, -10.5 and -11.0 dBm in the second run, -49.5, -49.0, -48.5 and
        // -48.0 in the third.
        p.aRange[r].bEnabled = r == 0;
        p.aRange[r].dLevel2 = -10.0 - r;
        p.aRange[r].dPathloss = 0.5 * (r + 1);
    }
    p.dLevel3rd = -50.0;
    p.bDo2ndRun = p.bDo3rdRun = 1;
    // The values lie on and beside the range borders. 2450 MHz falls between the stop of range 2
    // at 2400 and the start of range 3 at 2500, so it takes the values of range 4, like 3000.
    const struct {
        uint32_t mhz;
        const char* second;
        const char* third;
    } cases[] = {
        {2000, "POW -9.5;*OPC?", "POW -49.5;*OPC?"},   {2001, "POW -10.0;*OPC?", "POW -49.0;*OPC?"},
        {2400, "POW -10.0;*OPC?", "POW -49.0;*OPC?"},  {2450, "POW -11.0;*OPC?", "POW -48.0;*OPC?"},
        {2500, "POW -10.5;*OPC?", "POW -48.5;*OPC?"},  {2999, "POW -10.5;*OPC?", "POW -48.5;*OPC?"},
        {3000, "POW -11.0;*OPC?", "POW -48.0;*OPC?"},  {30, "POW -9.5;*OPC?", "POW -49.5;*OPC?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mhz);
        // The counter is the index into both lists. Using 1 instead of 0 shows that the step
        // really reads the entry it points at.
        p.nChannelCounter = 1;
        p.adwSecondRunList[1] = c.mhz;
        p.adwThirdRunList[1] = c.mhz;
        const std::string freq = "FREQ " + std::to_string(c.mhz) + " MHZ";
        EXPECT_EQ(GeneratorCommands(b, 27), (std::vector<std::string>{freq, c.second}));
        EXPECT_EQ(GeneratorCommands(b, 33), (std::vector<std::string>{freq, c.third}));
        EXPECT_EQ(harness.Link().m_strAux1Device, "Dorvel");
    }
}

TEST_F(DirectStep, OnlyTheFilteredModelsSwitchTheirLowPassFilterIn) {
    const struct {
        // The name has to match exactly: a small first letter or a missing last digit means no
        // filter. Where there is one, it is switched in before the output goes on.
        const char* device;
        bool filter;
    } cases[] = {{"Kelda", true}, {"Kelda20", true}, {"kelda20", false}, {"Kelda2", false}, {"Dorvel", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        Block b = Defaults();
        std::memset(P(b).szDeviceName, 0, sizeof P(b).szDeviceName);
        std::strcpy(P(b).szDeviceName, c.device);
        std::vector<std::string> expected{"FREQ:MODE FIX", "POW:MODE FIX"};
        if (c.filter) expected.push_back("OUTP:FILT:LPAS:STAT ON");
        expected.push_back("OUTP:STAT ON;*OPC?");
        EXPECT_EQ(GeneratorCommands(b, 4), expected);
        EXPECT_EQ(harness.Link().m_strAux1Device, c.device);
    }
}

// A six-gigahertz generator lowers the stop of range 4, measured or not.
TEST_F(JammerTest, ASixGigahertzGeneratorClampsTheLastRange) {
    // The stop is only ever lowered: 6001 becomes 6000, while 6000 and 5000 stay. The model is
    // recognised with its case and in its place behind the maker; the bare name, another case or
    // an empty reply change nothing.
    const struct {
        const char* identification;
        uint32_t stop;
        uint32_t after;
    } cases[] = {
        {"Tavx,Quoren60,100,1.0", 12750, 6000}, {"Tavx,Morvik,100,1.0", 6001, 6000},
        {"Tavx,TavrinQ7,1,1", 6000, 6000},      {"Tavx,Quoren60,100,1.0", 5000, 5000},
        {"Tavx,Sigma40,100,1.0", 12750, 12750}, {"Tavx,quoren60,100,1.0", 12750, 12750},
        {"Quoren60", 12750, 12750},             {"", 12750, 12750},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.identification) + " " + std::to_string(c.stop));
        // A fresh harness for each case, so neither the identification nor a stop already lowered
        // carries over to the next.
        itemharness::Harness h;
        h.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
        h.UseAuxTester(Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
        h.AuxInstrument(Channel::Aux1)->SetValue("IDN", c.identification);
        Block b = OnlyRange(2, 2400, 2400);
        P(b).aRange[3].dwStop = c.stop;
        const int entry = h.Add(item, b);
        h.Run(InCall());
        // Read back from the harness's entry after the run: the item changes its own parameter
        // block, even though only range 2 is measured here.
        EXPECT_EQ(h.ParamAs<JammerResilienceParam>(entry).aRange[3].dwStop, c.after);
    }
}

// A stored block that the dialog would have refused ends the item at its
// first step with the dialog's message, before anything is sent.
TEST_F(JammerTest, StoredSettingsOutsideTheDialogsBoundsAreRefused) {
    // Each case spoils one setting of an otherwise valid default block, so the message can come
    // from that setting alone. The exceptions are tried above, at and below zero; a negative
    // number must not slip through as a large one.
    const struct {
        const char* what;
        void (*change)(JammerResilienceParam&);
        const char* message;
    } cases[] = {
        {"range 4 to 100000 MHz", [](JammerResilienceParam& p) { p.aRange[3].dwStop = 100000; },
         "The frequnecies must be in range 3000 MHz to 12750 MHz!"},
        {"range 1 from 20 MHz", [](JammerResilienceParam& p) { p.aRange[0].dwStart = 20; },
         "The frequnecies must be in range 30 MHz to 2000 MHz!"},
        {"exceptions 2nd 5000", [](JammerResilienceParam& p) { p.nExceptions2nd = 5000; },
         "The exceptions must be range 1 to 1500!"},
        {"exceptions 3rd 0", [](JammerResilienceParam& p) { p.nExceptions3rd = 0; },
         "The exceptions must be range 1 to 1500!"},
        {"exceptions 2nd -1", [](JammerResilienceParam& p) { p.nExceptions2nd = -1; },
         "The exceptions must be range 1 to 1500!"},
        {"no range", [](JammerResilienceParam& p) { for (JammerRange& r : p.aRange) r.bEnabled = 0; },
         "Please activate at least one range of frequencies to perform the measurement."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        itemharness::Harness h;
        h.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
        h.UseAuxTester(Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
        Block b = Defaults();
        c.change(P(b));
        h.Add(item, b);
        const RunResult run = h.Run(InCall());
        // Not even the question for the connection state goes out, so the block is checked before
        // the first command.
        EXPECT_TRUE(run.commands.empty());
        EXPECT_TRUE(run.aux1Commands.empty());
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, c.message);
        // Nothing measured; the refusal counts one failed result.
        EXPECT_EQ(run.passed, 0);
        EXPECT_EQ(run.failed, 1);
    }

    // A range that is not measured may lie anywhere.
    itemharness::Harness h;
    h.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
    h.UseAuxTester(Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
    Block b = OnlyRange(2, 2400, 2400);
    // The same stop that was refused above with range 4 switched on; here the range is off and the
    // item runs and passes.
    P(b).aRange[3].dwStop = 100000;
    h.Add(item, b);
    EXPECT_EQ(h.Run(InCall()).passed, 1);
    EXPECT_TRUE(h.Host().Boxes().empty());
}

TEST_F(JammerTest, NoCallOrAnotherStateIsRefusedWithoutTouchingTheGenerator) {
    UseInstruments(FailingAt({}));
    Tester().SetValue("SIGN_STATE", "SBY");
    harness.Add(item, OnlyRange(2, 2400, 2400));
    RunResult run = harness.Run(InCall());
    // The item asks for the state, finds no call and ends. These are the tester's raw commands,
    // without the T in front that Traffic adds.
    EXPECT_EQ(run.commands, (std::vector<std::string>{"1;SIGN:STAT?"}));
    EXPECT_TRUE(run.aux1Commands.empty());
    ASSERT_EQ(harness.Host().Boxes().size(), 1u);
    EXPECT_EQ(harness.Host().Boxes()[0].text, "Bluetooth connection lost!");

    itemharness::RunOptions other = InCall();
    // The simulated tester still has no call, but the state given by the options is checked before
    // any question is sent, so the other message appears.
    other.signallingState = 2;
    run = harness.Run(other);
    EXPECT_TRUE(run.commands.empty());
    // The boxes of both runs collect in the same host, so the second refusal is found at index 1.
    ASSERT_EQ(harness.Host().Boxes().size(), 2u);
    EXPECT_EQ(harness.Host().Boxes()[1].text, "This testitem does not support the current instrument state !");
}

}  // namespace
}  // namespace jammertest
