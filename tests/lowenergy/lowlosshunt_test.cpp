// The low-energy PER search against the simulated Mestor and LE device: the
// search's levels against a DUT whose PER follows the generator's level,
// the window's edges, the confirmation with the configured packets, the
// level that would fall below the start level, the bound of a search that
// never reaches the window (both leave the search's range and end the
// same way), the channel scan, the attenuation question, the
// DUT's packet count in place of a "NAN" fetch, the stored results' sizes
// and the demo values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>

#include "items/lowenergy/LowLossHunt/LowLossHuntBlocks.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/lowenergy/LowEnergyTesting.h"

namespace lowenergytest {
namespace {

using itemharness::Block;
using itemharness::RunResult;

constexpr char kTooHigh[] = "An error occured! TX StartLevel is too high!\nPlease check settings.";
constexpr char kLevelCommand[] = "3;CONF:RXQ:RQG:LEV ";
constexpr char kPacketsCommand[] = "3;CONF:RXQ:PER:CONT:STAT ";

// A DUT's PER over the generator's level (dBm).
using PerCurve = std::function<double(double)>;

// Losing every packet below -67.15 dBm, 30 % at -67.1 dBm, none above.
double SteepDut(double level) { return level < -67.15 ? 100.0 : level < -67.05 ? 30.0 : 0.0; }

struct LowLossHuntTest : LowEnergyTest {
    const itemharness::LoadedItem& hunt = itemharness::LoadedItem::Get("LowLossHunt");
    const itemharness::LoadedItem& end = itemharness::LoadedItem::Get("Wrapup");

    static LowLossHuntParam& P(Block& b) { return *reinterpret_cast<LowLossHuntParam*>(b.data()); }
    LowLossHuntParam& Param(itemharness::Harness& h, int entry) { return h.ParamAs<LowLossHuntParam>(entry); }
    LowLossHuntMeas& Meas(itemharness::Harness& h, int entry) { return h.MeasAs<LowLossHuntMeas>(entry); }

    // The tester's PER follows the level the item set last.
    static void FollowLevel(itemharness::Harness& h, PerCurve curve) {
        h.UseTester(Mestor());
        h.OnTesterCommand([&h, curve](const std::string& command) {
            if (command.rfind(kLevelCommand, 0) != 0) return;
            h.Tester()->SetValue("LE_PER", std::to_string(curve(std::stod(command.substr(std::strlen(kLevelCommand))))));
        });
    }
};

// The values of the commands that begin with prefix, in sending order.
std::vector<std::string> ValuesOf(const RunResult& run, const std::string& prefix) {
    std::vector<std::string> values;
    for (const std::string& c : run.commands)
        if (c.rfind(prefix, 0) == 0) values.push_back(c.substr(prefix.size()));
    return values;
}

TEST_F(LowLossHuntTest, TheSearchHalvesItsStepOnceThePerHasBeenBelowTheWindow) {
    FollowLevel(harness, SteepDut);
    const int entry = harness.Add(hunt);
    const RunResult run = harness.Run(LeSelected());

    // Up by 12.8 dB twice, then every step half the one before, and the
    // level inside the window measured again.
    EXPECT_EQ(ValuesOf(run, kLevelCommand),
              (std::vector<std::string>{"-90.0", "-77.2", "-64.4", "-70.8", "-67.6", "-66.0", "-66.8", "-67.2", "-67.0",
                                        "-67.1", "-67.1"}));
    EXPECT_EQ(ValuesOf(run, kPacketsCommand), (std::vector<std::string>{"200", "1000"}));
    EXPECT_EQ(ValuesOf(run, "3;CONF:RXQ:RQG:FREQ "), (std::vector<std::string>{"0"}));
    // Every measurement with the DUT in its receiver test, ended after it.
    const std::vector<std::string> requests = Requests(run);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "4:1,0"), 11);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "6:0"), 11);
    EXPECT_EQ(itemharness::CommandsOf(run, 7),
              (std::vector<std::string>{"3;ABOR:RXQ:PER", "3;FETC:RXQ:PER:STAT?"}));
    const LowLossHuntMeas& m = Meas(harness, entry);
    EXPECT_EQ(m.anTestCount[0], 11);
    EXPECT_DOUBLE_EQ(m.adRxLevel[0], -67.1);
    EXPECT_EQ(m.adPer[0], 30.0);
    EXPECT_EQ(m.abPerPassed[0] + m.abPerExecuted[0] + m.abRxLevelExecuted[0], 3);
    EXPECT_EQ(run.passed, 1);
    EXPECT_EQ(run.failed + run.invalid, 0);
    // The run's block: searching packets again, the configured ones kept.
    EXPECT_EQ(Param(harness, entry).dwBursts, 200u);
    EXPECT_EQ(Param(harness, entry).dwTmpBursts, 1000u);
    EXPECT_TRUE(Boxes().empty());
}

// The window is "Limit PER" ± "Threshold", both ends inside. A PER below it
// at the start level would take the search below the start level; a PER
// that never leaves 100 % ends the channel before 0 dBm is passed. Either
// search has left its range: one failed result, a message that says why,
// and on to Test End.
TEST_F(LowLossHuntTest, TheWindowAndTheEndsOfASearch) {
    struct Case {
        const char* per;
        std::vector<std::string> levels;
        std::vector<std::string> packets;
        int passed, failed, invalid;
        const char* box;   // null: none
        uint8_t executed;
    };
    const std::vector<std::string> climb = {"-90.0", "-77.2", "-64.4", "-51.6", "-38.8", "-26.0", "-13.2", "-0.4"};
    const Case cases[] = {
        {"28.8", {"-90.0", "-90.0"}, {"200", "1000"}, 1, 0, 0, nullptr, 1},
        {"32.8", {"-90.0", "-90.0"}, {"200", "1000"}, 1, 0, 0, nullptr, 1},
        {"32.9", climb, {"200"}, 0, 1, 0,
         "The PER search gave up after 8 measurements (the last at -0.4 dBm: PER 32.90 %) without a PER within "
         "28.8 to 32.8 % on channel 0.",
         1},
        {"100", climb, {"200"}, 0, 1, 0,
         "The PER search gave up after 8 measurements (the last at -0.4 dBm: PER 100.00 %) without a PER within "
         "28.8 to 32.8 % on channel 0.",
         1},
        {"28.7", {"-90.0"}, {"200"}, 0, 1, 0, kTooHigh, 1},
        {"NAN", {"-90.0"}, {"200"}, 0, 0, 1, nullptr, 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.per);
        itemharness::Harness h;
        itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        h.UseTester(PerReplying(std::string(c.per) + ",200"));
        const int entry = h.Add(hunt);
        h.Add(end);
        const RunResult run = h.Run(LeSelected());
        EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
        EXPECT_EQ(run.itemsEntered, (std::vector<int>{0, 1}));
        EXPECT_EQ(ValuesOf(run, kLevelCommand), c.levels);
        EXPECT_EQ(ValuesOf(run, kPacketsCommand), c.packets);
        EXPECT_EQ(run.passed, c.passed);
        EXPECT_EQ(run.failed, c.failed);
        EXPECT_EQ(run.invalid, c.invalid);
        EXPECT_EQ(run.timeouts, 0);
        std::vector<std::string> boxes;
        for (const auto& box : h.Host().Boxes()) boxes.push_back(box.text);
        EXPECT_EQ(boxes, c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        const LowLossHuntMeas& m = Meas(h, entry);
        EXPECT_EQ(m.abPerExecuted[0], c.executed);
        EXPECT_EQ(m.abPerPassed[0], c.passed);
        EXPECT_EQ(m.anTestCount[0], c.executed == 1 ? static_cast<int>(c.levels.size()) : 0);
        // The step that would go below the start level sends nothing.
        if (c.box == kTooHigh) {
            EXPECT_EQ(itemharness::CommandsOf(run, 5).size(), 3u);
        }
    }
}

// A DUT whose PER jumps from 100 % to none within 0.1 dB never comes into
// the window: from the finest step on the level swings by 0.1 dB until the
// channel has had 64 measurements. The search has then left its range, as
// one that would fall below the start level has, and ends the same way:
// one failed result, a message that names the window awaited and what the
// search took, its closing step, and on to Test End; without "Jump To
// Wrapup" the run ends there, saying that the DUT was not recorded, where a
// pause would only meet the bound again. The channel's PER shows as measured, without a
// verdict of its own, and the item's failed line gives the message.
TEST_F(LowLossHuntTest, ASearchThatNeverReachesTheWindowEndsAfter64Measurements) {
    const std::string why =
        "The PER search gave up after 64 measurements (the last at -67.1 dBm: PER 100.00 %) without a PER within "
        "28.8 to 32.8 % on channel 0.";
    FollowLevel(harness, [](double level) { return level < -67.05 ? 100.0 : 0.0; });
    const int entry = harness.Add(hunt);
    harness.Add(end);
    const RunResult run = harness.Run(LeSelected());
    const std::vector<std::string> levels = ValuesOf(run, kLevelCommand);
    ASSERT_EQ(levels.size(), 64u);
    for (size_t i = 9; i < levels.size(); ++i) EXPECT_EQ(levels[i], i % 2 ? "-67.1" : "-67.0") << i;
    EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
    EXPECT_EQ(run.itemsEntered, (std::vector<int>{0, 1}));
    EXPECT_EQ(run.timeouts, 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{why});
    // Given up at the DUT's test end, on to the closing step, which aborts
    // the measurement, and from there to Test End.
    const auto last = std::find_if(run.steps.rbegin(), run.steps.rend(),
                                   [&](const itemharness::StepRecord& s) { return s.item == entry; });
    ASSERT_NE(last, run.steps.rend());
    ASSERT_NE(std::next(last), run.steps.rend());
    EXPECT_EQ(std::next(last)->step, 6);
    EXPECT_EQ(last->step, 7);
    EXPECT_EQ(last->commands, (std::vector<std::string>{"3;ABOR:RXQ:PER", "3;FETC:RXQ:PER:STAT?"}));
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(run.passed + run.invalid, 0);
    EXPECT_EQ(Meas(harness, entry).anTestCount[0], 64);
    EXPECT_EQ(Meas(harness, entry).abPerPassed[0], 0);
    EXPECT_EQ(Meas(harness, entry).abPerExecuted[0], 1);
    EXPECT_EQ(harness.Link().m_strFailureNote.str(), why);
    const std::vector<std::string> report = harness.ExportReport(entry);
    EXPECT_NE(std::find_if(report.begin(), report.end(),
                           [](const std::string& line) { return line.find(",30.8d,") != std::string::npos &&
                                                                line.ends_with(",%,255,1)"); }),
              report.end());

    // Without "Jump To Wrapup" the run ends there, its box saying so.
    itemharness::Harness stopped;
    FollowLevel(stopped, [](double level) { return level < -67.05 ? 100.0 : 0.0; });
    stopped.Add(hunt);
    stopped.Add(end);
    itemharness::RunOptions options = LeSelected();
    options.jumpToWrapup = false;
    const RunResult ended = stopped.Run(options);
    EXPECT_EQ(ended.end, itemharness::RunEnd::Stopped);
    EXPECT_EQ(ended.failed, 1);
    EXPECT_EQ(ended.timeouts, 0);
    EXPECT_EQ(ended.itemsEntered, std::vector<int>{0});
    EXPECT_EQ(BoxTexts(stopped.Host()), std::vector<std::string>{why + "\nThe run was ended and the DUT not recorded."});
}

// Channels 10 to 12, each searched from the start level; the PER has been
// below the window on the first, so the next ones halve from their first
// step on.
TEST_F(LowLossHuntTest, AScanSearchesEveryChannelFromTheStartLevel) {
    FollowLevel(harness, [](double level) { return level < -84.15 ? 100.0 : level < -84.05 ? 30.0 : 0.0; });
    Block b = hunt.Defaults();
    P(b).bChannelScan = 1;
    P(b).dwChannelStart = 10;
    P(b).dwChannelStop = 12;
    EXPECT_EQ(hunt.Item().GetMeasDataSize(b.data()), 976);
    const int entry = harness.Add(hunt, b);
    const RunResult run = harness.Run(LeSelected());

    EXPECT_EQ(ValuesOf(run, "3;CONF:RXQ:RQG:FREQ "), (std::vector<std::string>{"10", "11", "12"}));
    const std::vector<std::string> levels = ValuesOf(run, kLevelCommand);
    ASSERT_EQ(levels.size(), 10u + 9u + 9u);
    const std::vector<std::string> second(levels.begin() + 10, levels.begin() + 13);
    EXPECT_EQ(second, (std::vector<std::string>{"-90.0", "-83.6", "-86.8"}));
    EXPECT_EQ(ValuesOf(run, kPacketsCommand), (std::vector<std::string>{"200", "1000", "200", "1000", "200", "1000"}));
    std::vector<std::string> tests;
    for (const std::string& r : Requests(run))
        if (r.rfind("4:", 0) == 0 && std::find(tests.begin(), tests.end(), r) == tests.end()) tests.push_back(r);
    EXPECT_EQ(tests, (std::vector<std::string>{"4:1,10", "4:1,11", "4:1,12"}));
    EXPECT_EQ(Param(harness, entry).nChannelCount, 2);
    EXPECT_EQ(Param(harness, entry).nChannelIndex, 3);
    EXPECT_EQ(run.passed, 3);
    EXPECT_EQ(run.failed + run.invalid, 0);
    for (int c = 0; c < 3; ++c) {
        EXPECT_DOUBLE_EQ(Meas(harness, entry).adRxLevel[c], -84.1) << c;
        EXPECT_EQ(Meas(harness, entry).abPerPassed[c], 1) << c;
    }
    EXPECT_EQ(Meas(harness, entry).abPerExecuted[3], 0);
}

// A level the generator cannot reach through the attenuation is offered
// raised: Yes starts the search there, No ends the item untested.
TEST_F(LowLossHuntTest, TheAttenuationQuestionRaisesTheStartLevel) {
    constexpr char kQuestion[] =
        "Your choosen StartLevel is '-100.0dBm', but with your\nattenuation set to '5.0dB' only a StartLevel of "
        "'-95.0dBm'\nis possible. The StartLevel will be set to this value!";
    for (int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer);
        itemharness::Harness h;
        h.UseTester(PerReplying("30.0,200"));
        h.Tester()->SetValue("SOUR_LOSS", "5.0");
        h.Host().QueueAnswer(answer);
        Block b = hunt.Defaults();
        P(b).dRxLevel = -100.0;
        const int entry = h.Add(hunt, b);
        h.Add(end);
        const RunResult run = h.Run(LeSelected());
        const auto boxes = h.Host().Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, kQuestion);
        EXPECT_EQ(boxes[0].style, platform::MB_YESNO);
        if (answer == IDYES) {
            EXPECT_EQ(ValuesOf(run, kLevelCommand), (std::vector<std::string>{"-95.0", "-95.0"}));
            EXPECT_EQ(Param(h, entry).dRxLevel, -95.0);
            EXPECT_EQ(run.passed, 1);
        } else {
            ASSERT_FALSE(run.commands.empty());
            EXPECT_EQ(run.commands[0], "3;SOUR:CORR:LOSS?");
            for (const std::string& command : run.commands) EXPECT_EQ(command.find("RXQ"), std::string::npos);
            EXPECT_EQ(run.failed, 1);
            EXPECT_EQ(run.itemsEntered, (std::vector<int>{0, 1}));
        }
    }
}

// With the DUT driven by an external program, a "NAN" fetch takes the DUT's
// count of this measurement's test end (hexadecimal, of the packets this
// measurement sent), never an older one.
TEST_F(LowLossHuntTest, TheDutsPacketCountStandsInForANanFetch) {
    struct Case {
        const char* name;
        std::deque<const char*> counts;   // at the test ends of step 2 and of each measurement
        int passed, invalid, measured;
        uint8_t executed;
    };
    const Case cases[] = {
        // 138 of 200 packets: 31 %; 1500 (reported as 5dc) of 2168: 30.8 %.
        {"a count every measurement", {"0", "138", "1500"}, 1, 0, 2, 1},
        {"none for the confirmation", {"0", "138"}, 0, 1, 1, 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemharness::Harness h;
        itemharness::SimulatedLeDevice program(itemharness::LeControl::ExternalProgram);
        program.ScriptPacketCounts(c.counts);
        h.UseLeDevice(program.Server());
        h.UseTester(PerReplying("NAN,NAN"));
        Block b = hunt.Defaults();
        P(b).dwBursts = 2168;
        const int entry = h.Add(hunt, b);
        const RunResult run = h.Run(LeSelected());
        const LowLossHuntMeas& m = Meas(h, entry);
        EXPECT_EQ(m.abPerExecuted[0], c.executed);
        EXPECT_EQ(m.anTestCount[0], c.measured);
        EXPECT_EQ(run.passed, c.passed);
        EXPECT_EQ(run.invalid, c.invalid);
        EXPECT_EQ(run.failed, 0);
        if (c.executed == 1) {
            EXPECT_NEAR(m.adPer[0], 100.0 - 1500 * 100.0 / 2168, 1e-9);
        }
    }
}

// Step 2 ends with the dirty transmitter's commands for its mode.
TEST_F(LowLossHuntTest, TheDirtyTransmitterCommandsOfStepTwo) {
    const struct {
        int32_t mode, drift;
        std::vector<std::string> commands;
    } cases[] = {
        {2, 0, {"3;CONF:RXQ:RQG:DTX SING", "3;CONF:RXQ:RQG:SDTX:FDR OFF", "3;CONF:RXQ:RQG:SDTX:STER   0",
                "3;CONF:RXQ:RQG:SDTX:MIND 0.50", "3;CONF:RXQ:RQG:SDTX:FOFF   0;*OPC?"}},
        {2, 5, {"3;CONF:RXQ:RQG:DTX SING", "3;CONF:RXQ:RQG:SDTX:FDR ON", "3;CONF:RXQ:RQG:SDTX:STER   0",
                "3;CONF:RXQ:RQG:SDTX:MIND 0.50", "3;CONF:RXQ:RQG:SDTX:FOFF   0;*OPC?"}},
        {3, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.drift));
        itemharness::Harness h;
        h.UseTester(PerReplying("30.0,200"));
        Block b = hunt.Defaults();
        P(b).nDirtyTrans = c.mode;
        P(b).nDtDriftSingle = c.drift;
        h.Add(hunt, b);
        const RunResult run = h.Run(LeSelected());
        std::vector<std::string> expected = {"3;CONF:RXQ:PER:LIM:SCAL:ASYM:VAL 30.8", "3;CONF:RXQ:PER:RINT OFF"};
        expected.insert(expected.end(), c.commands.begin(), c.commands.end());
        EXPECT_EQ(itemharness::CommandsOf(run, 2), expected);
    }
}

// The measurement block grows by the scan's channels, never beyond 40 nor
// below its fixed part; the stored results have as many entries as the
// scan completed, within its channels, whatever the block says.
TEST_F(LowLossHuntTest, StoredResultsStayWithinTheScannedChannels) {
    const struct {
        uint8_t scan;
        uint32_t start, stop;
        int32_t index;
        LONG size;
        int stored;
    } cases[] = {
        {0, 10, 12, 500, 952, 1},     {1, 10, 12, 3, 976, 3},  {1, 10, 12, 500, 976, 3},
        {1, 10, 12, -7, 976, 0},      {1, 0, 39, 40, 1272, 40}, {1, 12, 10, 1, 952, 1},
        {1, 0, 4000000000u, 99, 1272, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.stop) + " @" + std::to_string(c.index));
        itemharness::DirectItem item(hunt);
        LowLossHuntParam& p = *reinterpret_cast<LowLossHuntParam*>(item.param.data());
        p.bChannelScan = c.scan;
        p.dwChannelStart = c.start;
        p.dwChannelStop = c.stop;
        p.nChannelIndex = c.index;
        p.nChannelCount = 2;
        EXPECT_EQ(hunt.Item().GetMeasDataSize(item.param.data()), c.size);
        item.Size();
        ASSERT_EQ(item.meas.size(), static_cast<size_t>(c.size));
        auto& m = *reinterpret_cast<LowLossHuntMeas*>(item.meas.data());
        for (int i = 0; i < lowlosshunt::kChannels; ++i) {
            m.anTestCount[i] = i + 1;
            m.adRxLevel[i] = -80.0 - i;
            m.abPerExecuted[i] = 1;
        }
        hunt.Item().SaveMeasdata(&item.link, item.param.data(), item.meas.data());
        Block loaded(item.meas.size(), 0);
        item.link.m_bUseDefaults = 1;
        hunt.Item().LoadMeasdata(&item.link, item.param.data(), loaded.data());
        const auto& l = *reinterpret_cast<const LowLossHuntMeas*>(loaded.data());
        for (int i = 0; i < lowlosshunt::kChannels; ++i) {
            EXPECT_EQ(l.anTestCount[i], i < c.stored ? i + 1 : 0) << i;
            EXPECT_EQ(l.abPerExecuted[i], i < c.stored ? 1 : 0) << i;
        }
    }
}

// Every channel of the scan at the measuring step, inside the window at a
// level between the start level and -75.5 dBm, with the scan's extremes.
TEST_F(LowLossHuntTest, DemoValuesFillEveryChannelInsideTheWindow) {
    Block b = hunt.Defaults();
    P(b).bChannelScan = 1;
    P(b).dwChannelStart = 10;
    P(b).dwChannelStop = 12;
    const int entry = harness.Add(hunt, b);
    itemharness::RunOptions options = LeSelected();
    options.demo = true;
    const RunResult run = harness.Run(options);
    EXPECT_EQ(run.passed, 3);
    EXPECT_EQ(run.failed + run.invalid, 0);
    EXPECT_EQ(Param(harness, entry).nChannelIndex, 3);
    const LowLossHuntMeas& m = Meas(harness, entry);
    double lowest = 0.0;
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_GE(m.adPer[c], 28.8);
        EXPECT_LE(m.adPer[c], 32.8);
        EXPECT_GE(m.adRxLevel[c], -90.0);
        EXPECT_LE(m.adRxLevel[c], -75.5);
        EXPECT_DOUBLE_EQ(m.adRxLevel[c] * 10.0, std::round(m.adRxLevel[c] * 10.0));
        EXPECT_GE(m.anTestCount[c], 5);
        EXPECT_LE(m.anTestCount[c], 20);
        EXPECT_EQ(m.abPerPassed[c] + m.abPerExecuted[c] + m.abRxLevelExecuted[c], 3);
        if (c == 0 || m.adRxLevel[c] < lowest) lowest = m.adRxLevel[c];
    }
    EXPECT_EQ(m.dLowestLevel, lowest);
    EXPECT_GE(m.nLowestChannel, 10);
    EXPECT_LE(m.nHighestChannel, 12);
    EXPECT_EQ(m.abPerExecuted[3], 0);
}

// Without a scan the search measures one channel, and the report shows it:
// the demo fills and counts that one, no other.
TEST_F(LowLossHuntTest, DemoValuesOfASingleChannelFillOnlyIt) {
    const int entry = harness.Add(hunt, hunt.Defaults());
    itemharness::RunOptions options = LeSelected();
    options.demo = true;
    const RunResult run = harness.Run(options);
    EXPECT_EQ(run.passed, 1);
    EXPECT_EQ(run.failed + run.invalid, 0);
    const LowLossHuntMeas& m = Meas(harness, entry);
    EXPECT_EQ(m.abPerExecuted[0] + m.abPerPassed[0], 2);
    EXPECT_EQ(m.abPerExecuted[1], 0);
    EXPECT_EQ(Param(harness, entry).nChannelIndex, 1);
}

}  // namespace
}  // namespace lowenergytest
