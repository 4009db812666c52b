// The low-energy report integrity item: its commands and LE requests, the
// PER window, the DUT's packet count in place of a "NAN" fetch, the random
// number of packets, the demo value and the report.
#include <gtest/gtest.h>

#include <deque>

#include "items/lowenergy/LowSoundness/RandomPacketCount.h"
#include "tests/lowenergy/LowEnergyTesting.h"

namespace lowenergytest {
namespace {

using itemharness::Block;
using itemharness::RunResult;

// Both accessors and tests pass the harness in, because the table-driven tests below build a fresh
// harness per case and must read the measurement block of that one, not of the inherited member.
struct LowSoundnessTest : LowEnergyTest {
    const LowSoundnessMeas& Meas(itemharness::Harness& h, int entry) { return h.MeasAs<LowSoundnessMeas>(entry); }
};

TEST_F(LowSoundnessTest, CommandsAndRequestsOfItsChannel) {
    harness.UseTester(Mestor());
    const int entry = harness.Add(soundness);
    const RunResult run = harness.Run(LeSelected());

    // The whole list is compared, so order counts as much as content: report integrity goes on
    // before the measurement is started with INIT, and off again only after the PER has been
    // fetched.
    EXPECT_EQ(run.commands,
              (std::vector<std::string>{
                  "3;CONF:RXQ:RQG:LEV -30.0", "3;CONF:RXQ:RQG:PTYP RFTP", "3;CONF:RXQ:RQG:SYNC:RFTP \"71764129\"",
                  "3;CONF:RXQ:RQG:ADAD \"0009B8123456\"", "3;CONF:RXQ:RQG:FREQ:UNIT CH", "3;CONF:RXQ:RQG:PLEN 37",
                  "3;CONF:RXQ:RQG:PATT PRBS", "3;CONF:RXQ:PER:CONT:STAT 1500", "3;CONF:RXQ:RQG:DTX OFF",
                  "3;CONF:RXQ:PER:RINT ON;*OPC?", "3;CONF:RXQ:RQG:FREQ 19", "3;INIT:RXQ:PER", "3;FETC:RXQ:PER?",
                  "3;CONF:RXQ:PER:RINT OFF", "3;ABOR:RXQ:PER", "3;FETC:RXQ:PER:STAT?"}));
    EXPECT_EQ(run.steps.size(), 9u);
    // Switching report integrity off has a step to itself; the abort that follows in the list
    // belongs to a later step.
    EXPECT_EQ(run.steps[7].commands, std::vector<std::string>{"3;CONF:RXQ:PER:RINT OFF"});
    // Each entry reads step:request, with the channel after a comma. "3:1,19" starts reception on
    // channel 19 at step 3, while "2:0" and "6:0" are the test ends before and after it.
    EXPECT_EQ(Requests(run), (std::vector<std::string>{"2:0", "3:1,19", "6:0"}));
    // The simulated tester reports the window's reading with report integrity on.
    EXPECT_EQ(Meas(harness, entry).dPer, 57.3);
    EXPECT_EQ(run.passed, 1);
    EXPECT_EQ(run.failed + run.invalid, 0);
    EXPECT_TRUE(Boxes().empty());
}

// Both limits inclusive; the fetch is invalid once unless both of its parts
// are numbers, and a "NAN" fetch takes the DUT's count of this test end.
TEST_F(LowSoundnessTest, ThePerMustLieInsideTheWindow) {
    struct Case {
        std::string reply;
        std::deque<const char*> counts;   // reported at the test ends of steps 2 and 6
        // 1 means the PER was judged, 0xFF that the fetch was invalid, and 0 that the item refused
        // before it stored a result. The last two both leave passed at 0 and the PER at 0.0.
        uint8_t executed, passed;
        double per;
        int passedCount, failedCount, invalidCount;
    };
    // The window runs from 50.0 to 65.4, so 49.9 and 65.5 fail by one tenth. With counts, 750 of
    // 1500 packets gives 100 - 50 = 50.0, just inside; 0x2EE is the same 750. A lone "750" is used
    // up by the test end of step 2, so step 6 has no count and the result is invalid.
    const Case cases[] = {
        {"50.0,750", {}, 1, 1, 50.0, 1, 0, 0},
        {"65.4,519", {}, 1, 1, 65.4, 1, 0, 0},
        {"49.9,751", {}, 1, 0, 49.9, 0, 1, 0},
        {"65.5,517", {}, 1, 0, 65.5, 0, 1, 0},
        {"57.0,NAN", {}, 0xFF, 0, 0.0, 0, 0, 1},
        // Too short to use, or in error: a refusal, one failure, not invalid.
        {"57.0", {}, 0, 0, 0.0, 0, 1, 0},
        {"ERR", {"0", "750"}, 0, 0, 0.0, 0, 1, 0},
        // 2EE packets of 1500.
        {"NAN,NAN", {"0", "750"}, 1, 1, 50.0, 1, 0, 0},
        {"NAN,NAN", {"0", "0x2EE"}, 1, 1, 50.0, 1, 0, 0},
        {"NAN,NAN", {"750"}, 0xFF, 0, 0.0, 0, 0, 1},
        {"NAN,NAN", {}, 0xFF, 0, 0.0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // Four rows share the reply "NAN,NAN", so the number of scripted counts is added to tell
        // more of them apart.
        SCOPED_TRACE(c.reply + " counts " + std::to_string(c.counts.size()));
        itemharness::Harness h;
        itemharness::SimulatedLeDevice program(itemharness::LeControl::ExternalProgram);
        // The counts are queued before the run, since each test end takes the next one. In the
        // rows with two counts the leading "0" goes to step 2 and must not be used for the PER.
        program.ScriptPacketCounts(c.counts);
        h.UseLeDevice(program.Server());
        h.UseTester(PerReplying(c.reply));
        const int entry = h.Add(soundness);
        const RunResult run = h.Run(LeSelected());
        EXPECT_EQ(Meas(h, entry).bPerExecuted, c.executed);
        EXPECT_EQ(Meas(h, entry).bPerPassed, c.passed);
        EXPECT_EQ(Meas(h, entry).dPer, c.per);
        // The three totals add up to one in each row: an item gives a single verdict, whether it
        // passes, fails, refuses or is invalid.
        EXPECT_EQ(run.passed, c.passedCount);
        EXPECT_EQ(run.failed, c.failedCount);
        EXPECT_EQ(run.invalid, c.invalidCount);
    }
}

// The count of a calendar time: even, from 100 to 1496, the same for the
// same second.
TEST(RandomPacketCount, AnEvenCountFrom100To1496ForEverySecond) {
    EXPECT_EQ(lowsoundness::RandomPacketCount(0), 100);
    EXPECT_EQ(lowsoundness::RandomPacketCount(1), 1370);
    EXPECT_EQ(lowsoundness::RandomPacketCount(1765000000), 190);
    // Asking again for the same second must give 190 again, which rules out a dependence on
    // earlier calls.
    EXPECT_EQ(lowsoundness::RandomPacketCount(1765000000), 190);
    // Both start values lie outside the expected range on the far side, so the first count
    // replaces them.
    int fewest = 2000, most = 0;
    for (uint32_t t = 1765000000; t < 1765000000 + 20000; ++t) {
        const int count = lowsoundness::RandomPacketCount(t);
        ASSERT_EQ(count % 2, 0) << t;
        fewest = std::min(fewest, count);
        most = std::max(most, count);
    }
    EXPECT_GE(fewest, 100);
    EXPECT_LE(most, 1496);
    // The range allows a spread of 1396 at most. Asking for more than 1000 catches a function that
    // stays within the bounds but hardly varies.
    EXPECT_GT(most - fewest, 1000);
}

// A random number of packets is drawn into the run's block at step 0 and
// sent and reported from there; a skipped or refused item draws none.
TEST_F(LowSoundnessTest, ARandomNumberOfPacketsIsDrawnForTheRun) {
    enum class Way { Runs, Skipped, Refused, Fixed };
    for (Way way : {Way::Runs, Way::Skipped, Way::Refused, Way::Fixed}) {
        SCOPED_TRACE(static_cast<int>(way));
        itemharness::Harness h;
        h.UseTester(Mestor());
        Block b = soundness.Defaults();
        SoundnessParam(b).nBurstType = way == Way::Fixed ? 0 : 1;
        // 1501 is odd and above 1496, so it can never be a drawn count. Finding it unchanged after
        // the run proves that nothing was drawn, and finding an even count proves that something
        // was.
        SoundnessParam(b).dwBursts = 1501;
        SoundnessParam(b).bSkipTest = way == Way::Skipped;
        const int entry = h.Add(soundness, b);
        itemharness::RunOptions options = LeSelected();
        // State 0 is one the item does not support, which makes it refuse with the message box
        // checked below.
        if (way == Way::Refused) options.instrumentState = 0;
        const RunResult run = h.Run(options);

        const uint32_t bursts = h.ParamAs<LowSoundnessParam>(entry).dwBursts;
        const std::vector<std::string> report = h.ExportReport(entry);
        if (way == Way::Runs) {
            EXPECT_EQ(bursts % 2, 0u);
            EXPECT_GE(bursts, 100u);
            EXPECT_LE(bursts, 1496u);
            // Guards the index on the next line: the packet count is the eighth command, after the
            // seven that set up the generator.
            ASSERT_GE(run.commands.size(), 8u);
            EXPECT_EQ(run.commands[7], "3;CONF:RXQ:PER:CONT:STAT " + std::to_string(bursts));
            ASSERT_FALSE(report.empty());
            EXPECT_EQ(report[0], "ShowTestSetHeader(1,TX Level: -30.0 dBm, Packets: " + std::to_string(bursts) +
                                     " (random), Payload: PRBS 9, Length: 37 Bytes, Dirty Transmitter: off)");
        } else {
            EXPECT_EQ(bursts, 1501u);
        }
        if (way == Way::Fixed) {
            ASSERT_FALSE(report.empty());
            EXPECT_EQ(report[0], "ShowTestSetHeader(1,TX Level: -30.0 dBm, Packets: 1501 (fixed), Payload: PRBS 9, "
                                 "Length: 37 Bytes, Dirty Transmitter: off)");
        }
        // A skipped item sends nothing and its report is the single skip line, without the header
        // that names the packets.
        if (way == Way::Skipped) {
            EXPECT_TRUE(run.commands.empty());
            EXPECT_EQ(report, (std::vector<std::string>{
                                  "ShowTestName(1,Bluetooth Low Energy Report Integrity,Test skipped!,(null))"}));
        }
        if (way == Way::Refused) {
            EXPECT_EQ(BoxTexts(h.Host()),
                      std::vector<std::string>{"This testitem does not support the current instrument state!"});
        }
    }
}

TEST_F(LowSoundnessTest, DemoValueLiesInsideTheWindow) {
    const int entry = harness.Add(soundness);
    itemharness::RunOptions options = LeSelected();
    // The test scripts no tester reply here; the PER comes from the demo path, and it has to pass
    // the same window as a measured one.
    options.demo = true;
    const RunResult run = harness.Run(options);
    EXPECT_EQ(run.passed, 1);
    EXPECT_EQ(run.failed + run.invalid, 0);
    const auto& m = Meas(harness, entry);
    EXPECT_GE(m.dPer, 50.0);
    EXPECT_LE(m.dPer, 65.4);
    EXPECT_EQ(m.bPerPassed, 1);
    EXPECT_EQ(m.bPerExecuted, 1);
}

TEST_F(LowSoundnessTest, ReportShowsTheHeaderAndTheWindow) {
    // 49.5 lies below the window, so the result row ends in 0,1: not passed, but executed.
    harness.UseTester(PerReplying("49.5,757"));
    Block b = soundness.Defaults();
    // With the test case name on, a header entry comes first and the set header moves from row 1,
    // as in the other reports here, to row 3.
    SoundnessParam(b).bTcName = 1;
    SoundnessParam(b).dwChannel = 7;
    SoundnessParam(b).nPayloadPattern = 1;
    const int entry = harness.Add(soundness, b);
    harness.Run(LeSelected());
    EXPECT_EQ(harness.ExportReport(entry),
              (std::vector<std::string>{"ShowHeaderEntry(2,Bluetooth Low Energy Report Integrity,)",
                                        "ShowTestSetHeader(3,TX Level: -30.0 dBm, Packets: 1500 (fixed), Payload: "
                                        "10101010, Length: 37 Bytes, Dirty Transmitter: off)",
                                        "ShowTestSetHeader(5,Channel: 7)", "ShowTestName(7,PER,,(null))",
                                        "ShowResult(7,50d,65.4d,49.5d,%,0,1)"}));
}

}  // namespace
}  // namespace lowenergytest
