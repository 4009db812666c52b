// The low-energy C/I performance item against the simulated Mestor, the
// simulated generator and the simulated LE device: the set-up commands, the
// generator's command sets and status check, the interferer's frequency and
// level for every measurement, spurious frequencies with and without early
// exit, the 2. Shot, the DUT's packet count in place of a "NAN" fetch, and
// the demo values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>

#include "tests/lowenergy/LowInterfererTesting.h"

namespace lowinterferertest {
namespace {

using itemharness::CommandsOf;
using lowenergytest::LeSelected;
using namespace lowinterferer;

// The DUT's spurious responses below are those of channel 0 only.
bool OnChannel0(itemharness::Harness& h) { return h.Tester()->Value("RQG_FREQ") == "0"; }

int Executed(const LowInterfererMeas& m, int c, uint8_t state) {
    return static_cast<int>(std::count(std::begin(m.aSweep[c].abExecuted), std::end(m.aSweep[c].abExecuted), state));
}

// Without a spurious frequency every channel is swept once from 2400 to
// 2483 MHz, each interferer at the sensitivity level less its C/I plus the
// path loss, and passes; the generator is named in every step that drives
// it and switched off at the end.
TEST_F(LowInterfererTest, ARunWithoutSpuriousFrequencies) {
    UseInstruments(FailingAt({}));
    Block b = Defaults();
    P(b).dPathLoss = 2.5;
    const int entry = harness.Add(item, b);
    const RunResult run = harness.Run(LeSelected());

    EXPECT_EQ(CommandsOf(run, 1), (Texts{"*CLS;*RST", "*IDN?"}));
    EXPECT_EQ(CommandsOf(run, 2),
              (Texts{"3;CONF:RXQ:RQG:LEV -67.0", "3;CONF:RXQ:RQG:FREQ:UNIT CH", "3;CONF:RXQ:RQG:PTYP RFTP",
                     "3;CONF:RXQ:RQG:SYNC:RFTP \"71764129\"", "3;CONF:RXQ:RQG:ADAD \"0009B8123456\"",
                     "3;CONF:RXQ:RQG:PLEN 37", "3;CONF:RXQ:RQG:PATT PRBS"}));
    EXPECT_EQ(CommandsOf(run, 3), (Texts{"3;CONF:RXQ:PER:CONT:STAT 1500", "3;CONF:RXQ:PER:LIM:SCAL:ASYM:VAL 30.8",
                                         "3;CONF:RXQ:RQG:DTX OFF;*OPC?"}));
    EXPECT_EQ(CommandsOf(run, 5), (Texts{"3;CONF:RXQ:RQG:FREQ 0"}));
    EXPECT_EQ(CommandsOf(run, 11), (Texts{"3;CONF:RXQ:RQG:FREQ 19"}));
    EXPECT_EQ(CommandsOf(run, 17), (Texts{"3;CONF:RXQ:RQG:FREQ 39"}));
    const Texts generator6 = CommandsOf(run, 6);
    ASSERT_EQ(generator6.size(), 84u * 2);
    EXPECT_EQ(generator6[0], "FREQ 2400 MHZ");
    EXPECT_EQ(generator6[1], "POW -47.5;*OPC?");
    EXPECT_EQ(run.aux1Commands.back(), "OUTP:STAT OFF");
    for (const itemharness::StepRecord& s : run.steps)
        if (s.channel == itemharness::Channel::Aux1) {
            EXPECT_EQ(s.auxDevice, "Rostel") << s.step;
        }

    // Channel 0 (2402 MHz): co-channel -88.0 dBm, adjacent -82.0, two away
    // -50.0, next to the image -52.0, far -40.0; all with 2.5 dB path loss.
    ASSERT_EQ(seen.size(), 3u * 84);
    const std::pair<int, double> channel0[] = {{2400, -47.5}, {2401, -79.5}, {2402, -85.5},
                                               {2403, -79.5}, {2404, -49.5}, {2483, -37.5}};
    for (const auto& [mhz, dbm] : channel0) EXPECT_EQ(seen[static_cast<size_t>(mhz - 2400)].dbm, dbm) << mhz;
    for (int i = 0; i < 84; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)].mhz, 2400 + i);

    EXPECT_EQ(run.passed, 3);
    EXPECT_EQ(run.failed + run.invalid, 0);
    const LowInterfererParam& p = Param(entry);
    const LowInterfererMeas& m = Meas(entry);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Executed(m, c, 1), 84);
        EXPECT_EQ(p.abLastChannelExecuted[c], 1);
        EXPECT_EQ(p.anSpurCounter[c] + p.anClosingCount[c] + p.abChannelFlag[c], 0);
    }
    EXPECT_TRUE(Boxes().empty());
}

// The generator's modulation through its own DM commands only for a device
// named exactly "Tavrin"; the external reference when asked for.
TEST_F(LowInterfererTest, GeneratorCommandSets) {
    const Texts dm = {"FREQ:MODE FIX",   "POW:MODE FIX",      "DM:SOUR PRBS",      "DM:PRBS 15",
                      "DM:STAN BLU",     "DM:FSK:DEV 250khz", "DM:STAT ON",        "OUTP:STAT ON;*STB?"};
    const Texts bb = {"FREQ:MODE FIX",   "POW:MODE FIX",         "BB:DM:SOUR PRBS", "BB:DM:PRBS 15",
                      "BB:DM:STAN BLU",  "BB:DM:FSK:DEV 250khz", "BB:DM:STAT ON",   "OUTP:STAT ON;*STB?"};
    struct Case {
        const char* name;
        bool externalSync;
        const Texts& step4;
        Texts step1;
    };
    const Case cases[] = {
        {"Tavrin", false, dm, {"*CLS;*RST", "*IDN?"}},
        {"tavrin", false, bb, {"*CLS;*RST", "*IDN?"}},
        {"Tavrin ", false, bb, {"*CLS;*RST", "*IDN?"}},
        {"Rostel", true, bb, {"*CLS;*RST", "SOUR:ROSC:SOUR EXT", "*IDN?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.name + "'");
        itemharness::Harness h;
        h.UseTester(lowenergytest::Mestor());
        h.UseAuxTester(itemharness::Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
        // The generator's status ends the item after step 4: the command
        // sets come before.
        h.AuxInstrument(itemharness::Channel::Aux1)->SetValue("STB", "1");
        Block b = Defaults();
        std::memset(P(b).szDeviceName, 0, sizeof P(b).szDeviceName);
        std::memcpy(P(b).szDeviceName, c.name, std::strlen(c.name));
        P(b).bExternalSync = c.externalSync ? 1 : 0;
        h.Add(item, b);
        const RunResult run = h.Run(LeSelected());
        EXPECT_EQ(CommandsOf(run, 1), c.step1);
        EXPECT_EQ(CommandsOf(run, 4), c.step4);
        for (const itemharness::StepRecord& s : run.steps)
            if (s.channel == itemharness::Channel::Aux1) {
                EXPECT_EQ(s.auxDevice, c.name) << s.step;
            }
    }
}

// The status byte after the output went on must read 0 (as in every run
// above): any other number, or no number at all, ends the item with one
// failed result; its closing step switches the output off again before the
// run goes on at Test End.
TEST_F(LowInterfererTest, TheGeneratorsStatusByte) {
    for (const char* status : {"1", "64", "abc"}) {
        SCOPED_TRACE(status);
        itemharness::Harness h;
        h.UseLeDevice(device.Server());
        h.UseTester(lowenergytest::Mestor());
        h.UseAuxTester(itemharness::Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
        sim::Instrument& generator = *h.AuxInstrument(itemharness::Channel::Aux1);
        generator.SetValue("STB", status);
        h.Add(item, Defaults());
        h.Add(end);
        const RunResult run = h.Run(LeSelected());
        EXPECT_EQ(run.itemsEntered, (std::vector<int>{0, 1}));
        EXPECT_EQ(lowenergytest::BoxTexts(h.Host()), Texts{"Error in generator!"});
        EXPECT_EQ(run.aux1Commands.back(), "OUTP:STAT OFF");
        EXPECT_EQ(generator.Value("OUTP"), "OFF");
        EXPECT_EQ(run.passed, 0);
        EXPECT_EQ(run.failed, 1);
    }
}

// Spurious frequencies of channel 0 (2402 MHz, image offset 1): 2404 MHz
// cannot be excused, 2410 MHz and above can. Every case counts one verdict
// per channel; channels 19 and 39 see no spurious frequency.
TEST_F(LowInterfererTest, SpuriousFrequenciesEarlyExitAndTheSecondShot) {
    struct Case {
        const char* name;
        bool earlyExit;
        std::vector<int> failing;   // MHz at which the DUT fails above fromDbm
        double fromDbm;
        std::vector<int> failingAlways;
        int passed, failed;
        int measured;               // frequencies of channel 0 measured
        int32_t spur, closing;
        uint8_t flag, shot1Failed, shot2Failed;
        std::vector<int> secondShot;   // MHz of the 2. Shot, at -50.0 dBm
    };
    const Case cases[] = {
        {"a frequency that cannot be excused", true, {2404, 2410}, -200.0, {}, 2, 1, 5, 1, 1, 0, 1, 0, {}},
        {"six excusable ones", true, {2410, 2411, 2412, 2413, 2414, 2415}, -200.0, {}, 2, 1, 16, 5, 6, 0, 1, 0, {}},
        {"five excusable ones", true, {2410, 2411, 2412, 2413, 2414}, -45.0, {}, 3, 0, 84, 5, 5, 1, 0, 0,
         {2410, 2411, 2412, 2413, 2414}},
        {"three excusable ones without early exit", false, {2420, 2421, 2422}, -45.0, {}, 3, 0, 84, 3, 3, 1, 0, 0,
         {2420, 2421, 2422}},
        {"one of them fails the 2. Shot", false, {2420, 2422}, -45.0, {2421}, 2, 1, 84, 3, 3, 1, 0, 1,
         {2420, 2421, 2422}},
        {"one that cannot be excused without early exit", false, {2404, 2430}, -200.0, {}, 2, 1, 84, 2, 2, 0, 1, 0,
         {}},
        {"six excusable ones without early exit", false, {2410, 2411, 2412, 2413, 2414, 2415}, -200.0, {}, 2, 1, 84,
         6, 6, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemharness::Harness h;
        std::vector<Interferer> heard;
        h.UseLeDevice(device.Server());
        h.UseTester(lowenergytest::Mestor());
        h.UseAuxTester(itemharness::Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
        const GeneratorDut sweep = FailingAt(c.failing, c.fromDbm);
        const GeneratorDut always = FailingAt(c.failingAlways);
        itemharness::CoupleToGenerator(h, itemharness::Channel::Aux1, "INIT:RXQ:PER", "LE_PER",
                                       [&](int mhz, double dbm) {
                                           heard.push_back({mhz, dbm});
                                           if (!OnChannel0(h)) return std::string("0.0");
                                           const std::string per = always(mhz, dbm);
                                           return per != "0.0" ? per : sweep(mhz, dbm);
                                       });
        const int entry = h.Add(item, Defaults(c.earlyExit));
        const RunResult run = h.Run(LeSelected());
        const auto& p = h.ParamAs<LowInterfererParam>(entry);
        const auto& m = h.MeasAs<LowInterfererMeas>(entry);

        EXPECT_EQ(run.passed, c.passed);
        EXPECT_EQ(run.failed, c.failed);
        EXPECT_EQ(run.invalid, 0);
        EXPECT_EQ(Executed(m, 0, 1), c.measured);
        EXPECT_EQ(Executed(m, 0, 0), 84 - c.measured);
        EXPECT_EQ(p.anSpurCounter[0], c.spur);
        EXPECT_EQ(p.anClosingCount[0], c.closing);
        EXPECT_EQ(p.abLastChannelExecuted[0], 1);
        EXPECT_EQ(p.abChannelFlag[0], c.flag);
        EXPECT_EQ(m.abShot1Failed[0], c.shot1Failed);
        EXPECT_EQ(m.abShot2Failed[0], c.shot2Failed);
        EXPECT_EQ(p.abShot2Done[0], c.flag);
        // The spurious list keeps every spurious frequency found, in order.
        std::vector<int> listed;
        for (int j = 0; j < std::max(c.spur, c.closing); ++j) listed.push_back(2400 + m.anSpurious[0][j]);
        std::vector<int> expected;
        for (const std::vector<int>* list : {&c.failing, &c.failingAlways})
            for (int mhz : *list)
                if (mhz < 2400 + c.measured) expected.push_back(mhz);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected);
        // After the sweep of channel 0 comes channel 19's set-up.
        std::vector<int> steps = itemharness::Steps(run);
        const auto set19 = std::find(steps.begin(), steps.end(), 11);
        ASSERT_NE(set19, steps.end());
        EXPECT_EQ(*(set19 - 1), c.measured < 84 ? 9 : 10);
        // The 2. Shot: the excusable frequencies once more at C/I -17 dB.
        std::vector<Interferer> shot(heard.begin() + c.measured + 2 * 84, heard.end());
        std::vector<Interferer> expectedShot;
        for (int mhz : c.secondShot) expectedShot.push_back({mhz, -50.0});
        EXPECT_EQ(shot, expectedShot);
        for (size_t j = 0; j < c.secondShot.size(); ++j) {
            EXPECT_EQ(m.aShot[0].abExecuted[j], 1);
            EXPECT_EQ(m.aShot[0].abPassed[j], c.secondShot[j] == 2421 && c.shot2Failed ? 0 : 1);
        }
    }
}

// The PER limit itself passes; a "NAN" fetch counts as spurious and invalid
// unless the DUT's own count of this test end replaces it.
TEST_F(LowInterfererTest, TheLimitAndTheDutsPacketCount) {
    struct Case {
        const char* name;
        const char* per;            // at 2430 MHz
        std::deque<const char*> counts;
        double perKept;
        uint8_t executed;
        int32_t spur;
        int passed, invalid;
    };
    // The device reports each count as hexadecimal text ("5DC").
    const std::deque<const char*> everyTestEnd(1 + 3 * 84 + 1, "1500");
    const Case cases[] = {
        {"the limit", "30.8", {}, 30.8, 1, 0, 3, 0},
        {"just above it", "30.81", {}, 30.81, 1, 1, 3, 0},
        {"NAN with the DUT's count", "NAN", everyTestEnd, 0.0, 1, 0, 3, 0},
        {"NAN without a count", "NAN", {}, 0.0, 0xFF, 1, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemharness::Harness h;
        itemharness::SimulatedLeDevice program(itemharness::LeControl::ExternalProgram);
        program.ScriptPacketCounts(c.counts);
        h.UseLeDevice(program.Server());
        h.UseTester(lowenergytest::Mestor());
        h.UseAuxTester(itemharness::Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
        // Only the sweep at -40 dBm sees the rate; the 2. Shot passes.
        const GeneratorDut dut = FailingAt({2430}, -45.0, c.per);
        itemharness::CoupleToGenerator(h, itemharness::Channel::Aux1, "INIT:RXQ:PER", "LE_PER",
                                       [&](int mhz, double dbm) {
                                           return OnChannel0(h) ? dut(mhz, dbm) : std::string("0.0");
                                       });
        const int entry = h.Add(item, Defaults(false));
        const RunResult run = h.Run(LeSelected());
        const auto& p = h.ParamAs<LowInterfererParam>(entry);
        const auto& m = h.MeasAs<LowInterfererMeas>(entry);
        EXPECT_EQ(m.aSweep[0].abExecuted[30], c.executed);
        if (c.executed == 1) {
            EXPECT_DOUBLE_EQ(m.adPer[0][30], c.perKept);
        }
        EXPECT_EQ(p.anClosingCount[0], c.spur);
        EXPECT_EQ(run.passed, c.passed);
        EXPECT_EQ(run.failed, 0);
        EXPECT_EQ(run.invalid, c.invalid);
    }
}

// A 2. Shot frequency that reads "NAN" (no DUT count in its place) was not
// measured: its channel is neither passed nor failed, the reading counts as
// invalid, and the report does not call the channel free of spurious
// frequencies.
TEST_F(LowInterfererTest, ANanInTheSecondShotNeverPassesTheChannel) {
    itemharness::Harness h;
    h.UseLeDevice(device.Server());
    h.UseTester(lowenergytest::Mestor());
    h.UseAuxTester(itemharness::Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
    // 2430 MHz is spurious in the sweep (-40 dBm) and unreadable in the 2. Shot (-50 dBm).
    itemharness::CoupleToGenerator(h, itemharness::Channel::Aux1, "INIT:RXQ:PER", "LE_PER", [&](int mhz, double dbm) {
        if (!OnChannel0(h) || mhz != 2430) return std::string("0.0");
        return std::string(dbm > -45.0 ? "50.0" : "NAN");
    });
    const int entry = h.Add(item, Defaults(false));
    const RunResult run = h.Run(LeSelected());
    const auto& p = h.ParamAs<LowInterfererParam>(entry);
    const auto& m = h.MeasAs<LowInterfererMeas>(entry);
    EXPECT_EQ(p.abChannelFlag[0], 1);
    EXPECT_EQ(p.abShot2Done[0], 1);
    EXPECT_EQ(m.aShot[0].abExecuted[0], 0xFF);
    EXPECT_EQ(m.abShot2Failed[0], 0);
    EXPECT_EQ(run.passed, 2);   // channels 19 and 39
    EXPECT_EQ(run.failed, 0);
    EXPECT_EQ(run.invalid, 1);
    const Texts report = h.ExportReport(entry);
    const auto has = [&](const std::string& part) {
        return std::any_of(report.begin(), report.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    // The summaries of channels 19 and 39 say so; the 2. Shot of channel 0 does not.
    EXPECT_EQ(std::count_if(report.begin(), report.end(),
                            [](const std::string& line) {
                                return line.find("No spurious frequencies detected!") != std::string::npos;
                            }),
              2);
    EXPECT_TRUE(has("Not every frequency of the 2nd run could be measured!"));
    EXPECT_FALSE(has("More then 01 spurious frequency detected!"));
}

// Demo values: channel 1 with three spurious frequencies and channel 3 with
// four, both excused in their 2. Shot; three passes.
TEST_F(LowInterfererTest, DemoValues) {
    const int entry = harness.Add(item, Defaults());
    itemharness::RunOptions options = LeSelected();
    options.demo = true;
    const RunResult run = harness.Run(options);
    EXPECT_EQ(run.passed, 3);
    EXPECT_EQ(run.failed + run.invalid, 0);
    const LowInterfererParam& p = Param(entry);
    const LowInterfererMeas& m = Meas(entry);
    const int32_t spurious[3] = {3, 0, 4};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(p.anClosingCount[c], spurious[c]);
        EXPECT_EQ(p.abLastChannelExecuted[c], 1);
        EXPECT_EQ(p.abChannelFlag[c], spurious[c] > 0 ? 1 : 0);
        EXPECT_EQ(p.abShot2Done[c], spurious[c] > 0 ? 1 : 0);
        EXPECT_EQ(Executed(m, c, 1), 84);
        for (int j = 0; j < spurious[c]; ++j) {
            const int32_t i = m.anSpurious[c][j];
            ASSERT_TRUE(i >= 0 && i < 84);
            EXPECT_EQ(p.anMeasChannel[c][j], i);
            EXPECT_EQ(m.aSweep[c].abPassed[i], 0);
            EXPECT_GE(m.adPer[c][i], p.dLimitPer);
            EXPECT_EQ(m.aShot[c].abPassed[j], 1);
            EXPECT_LE(m.adPer2[c][j], p.dLimitPer);
        }
    }
}

}  // namespace
}  // namespace lowinterferertest
