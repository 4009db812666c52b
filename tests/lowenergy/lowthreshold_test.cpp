// The low-energy receiver sensitivity item: its commands and LE requests
// against the simulated Mestor and LE device, the generator's payload and
// dirty transmitter tables, the attenuation question with a scripted
// operator, the judging of the PER fetch, the DUT's packet count in place of
// a "NAN" fetch, the demo values and the report.
#include <gtest/gtest.h>

#include <deque>

#include "tests/lowenergy/LowEnergyTesting.h"

namespace lowenergytest {
namespace {

using itemharness::Block;
using itemharness::RunResult;

// The generator cannot make up for the loss: at 5.0 dB of attenuation the lowest reachable level
// is -95.0, which is 5.0 above the -100.0 asked for. The text is compared character by character,
// line breaks and spelling included.
constexpr char kQuestion[] =
    "Your choosen TX Level is '-100.0dBm', but with your\nattenuation set to '5.0dB' only a Level of "
    "'-95.0dBm'\nis possible. The TX Level will be set to this value!";
// Expected when the firmware is older than v6.00 and the payload is longer than 37 bytes.
constexpr char kFirmwareMessage[] =
    "This Mestor Version doesn't support a PayLoadLength > 37!\nPlease use Mestor-FW >= v6.00.\n\nThe PayloadLength "
    "will be set back to 37.";

struct LowThresholdTest : LowEnergyTest {
    // The item that stands for Test End. Tests add it last to show that a run which breaks off
    // still reaches it.
    const itemharness::LoadedItem& end = itemharness::LoadedItem::Get("Wrapup");
    const LowThresholdMeas& Meas(itemharness::Harness& h, int entry) { return h.MeasAs<LowThresholdMeas>(entry); }
};

// The commands a step sent, by step number.
std::vector<std::string> CommandsOfStep(const RunResult& run, int step) {
    // Looks the step up by its number, not by its place in the list. A step that never ran and a
    // step that sent nothing both come back empty, so callers assert that the result is not empty
    // before they index it.
    for (const auto& s : run.steps)
        if (s.step == step) return s.commands;
    return {};
}

TEST_F(LowThresholdTest, CommandsAndRequestsOfTheThreeChannels) {
    harness.UseTester(Mestor());
    const int entry = harness.Add(threshold);
    int tunedChannel = -1;
    std::vector<std::string> atInit;
    // The hook looks at the LE device at the moment a command arrives. The finished command list
    // cannot show how the tester and the device interleave, and that order is the point here.
    harness.OnTesterCommand([&](const std::string& command) {
        // The prefix with its trailing space is 20 characters long, so substr(20) leaves just the
        // channel: "3;CONF:RXQ:RQG:FREQ 19" gives 19.
        if (command.rfind("3;CONF:RXQ:RQG:FREQ ", 0) == 0 && command != "3;CONF:RXQ:RQG:FREQ:UNIT CH")
            tunedChannel = std::stoi(command.substr(20));
        // When the measurement starts, the DUT must already be receiving on the channel the
        // generator is tuned to, or packets would be lost for no fault of the DUT. A good entry
        // reads "19 receiving 19"; -1 in front would mean that no channel was set yet.
        if (command == "3;INIT:RXQ:PER") {
            const bool receiving = device.state() == itemharness::SimulatedLeDevice::State::Receiving;
            atInit.push_back(std::to_string(tunedChannel) + (receiving ? " receiving " : " idle ") +
                             std::to_string(device.channel()));
        }
    });
    const RunResult run = harness.Run(LeSelected());

    const std::vector<std::string> generator = {
        "3;CONF:RXQ:RQG:LEV -70.0", "3;CONF:RXQ:RQG:PTYP RFTP", "3;CONF:RXQ:RQG:SYNC:RFTP \"71764129\"",
        "3;CONF:RXQ:RQG:ADAD \"0009B8123456\"", "3;CONF:RXQ:RQG:FREQ:UNIT CH", "3;CONF:RXQ:RQG:PLEN 37",
        "3;CONF:RXQ:RQG:PATT PRBS"};
    // The attenuation is asked for before any generator command, because the answer can still
    // change the level that the first of them sends.
    std::vector<std::string> expected = {"3;SOUR:CORR:LOSS?"};
    expected.insert(expected.end(), generator.begin(), generator.end());
    for (const char* c : {"3;CONF:RXQ:PER:CONT:STAT 1500", "3;CONF:RXQ:PER:LIM:SCAL:ASYM:VAL 30.8",
                          "3;CONF:RXQ:RQG:DTX STAB;*OPC?"})
        expected.push_back(c);
    // Only tuning, start and fetch are repeated per channel; the setup above is sent once for all
    // three.
    for (int channel : {0, 19, 39}) {
        expected.push_back("3;CONF:RXQ:RQG:FREQ " + std::to_string(channel));
        expected.push_back("3;INIT:RXQ:PER");
        expected.push_back("3;FETC:RXQ:PER?");
    }
    // The abort and the state query come once, after the last channel, not between channels.
    expected.push_back("3;ABOR:RXQ:PER");
    expected.push_back("3;FETC:RXQ:PER:STAT?");
    EXPECT_EQ(run.commands, expected);
    EXPECT_EQ(atInit, (std::vector<std::string>{"0 receiving 0", "19 receiving 19", "39 receiving 39"}));
    // Each channel takes four steps: reception starts at steps 3, 7 and 11 and ends at 6, 10 and
    // 14. The request at step 2 ends any earlier test before the first start.
    EXPECT_EQ(Requests(run), (std::vector<std::string>{"2:0", "3:1,0", "6:0", "7:1,19", "10:0", "11:1,39", "14:0"}));
    EXPECT_EQ(device.state(), itemharness::SimulatedLeDevice::State::Idle);
    EXPECT_EQ(run.steps.size(), 16u);
    // Three, not six: a channel gives one verdict although it stores both a PER and a packet
    // count.
    EXPECT_EQ(run.passed, 3);
    EXPECT_EQ(run.failed + run.invalid, 0);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(Meas(harness, entry).adCorrectPackets[c], 1500.0);
        EXPECT_EQ(Meas(harness, entry).adPer[c], 0.0);
    }
    EXPECT_TRUE(Boxes().empty());
}

// Step 1 ends with the payload pattern's command, step 2 with the dirty
// transmitter's; the report header names both.
TEST_F(LowThresholdTest, PayloadPatternAndDirtyTransmitterTables) {
    // The value in the parameter block, the command it must send and the text the report must show
    // for it.
    struct Pattern {
        int32_t value;
        const char* command;
        const char* text;
    };
    // 9 is outside the table and must behave like 4: PRBS in the command and in the report.
    const Pattern patterns[] = {{0, "3;CONF:RXQ:RQG:PATT P44", "11110000"},  {1, "3;CONF:RXQ:RQG:PATT P11", "10101010"},
                                {2, "3;CONF:RXQ:RQG:PATT ALL0", "00000000"}, {3, "3;CONF:RXQ:RQG:PATT ALL1", "11111111"},
                                {4, "3;CONF:RXQ:RQG:PATT PRBS", "PRBS 9"},   {9, "3;CONF:RXQ:RQG:PATT PRBS", "PRBS 9"}};
    struct Dirty {
        int32_t mode;
        int32_t drift;
        std::vector<std::string> commands;
        const char* text;
    };
    // Sent after the drift command in this order. The *OPC? hangs on the last one, so the tester
    // answers once all of them are done.
    const std::vector<std::string> singles = {"3;CONF:RXQ:RQG:SDTX:STER -12", "3;CONF:RXQ:RQG:SDTX:MIND 0.45",
                                              "3;CONF:RXQ:RQG:SDTX:FOFF 100;*OPC?"};
    auto single = [&](const char* drift) {
        std::vector<std::string> c = {"3;CONF:RXQ:RQG:DTX SING", drift};
        c.insert(c.end(), singles.begin(), singles.end());
        return c;
    };
    // Mode 7 is outside the table. It sends no dirty transmitter command at all, not even the
    // *OPC?, yet the report names the standard table.
    const Dirty dirties[] = {
        {0, 0, {"3;CONF:RXQ:RQG:DTX OFF;*OPC?"}, "off"},
        {1, 0, {"3;CONF:RXQ:RQG:DTX STAB;*OPC?"}, "standard table"},
        {2, 0, single("3;CONF:RXQ:RQG:SDTX:FDR OFF"), "single values"},
        {2, 1, single("3;CONF:RXQ:RQG:SDTX:FDR ON"), "single values"},
        {7, 0, {}, "standard table"},
    };
    // Both tables are walked in one loop, the shorter one starting over: with six patterns and
    // five dirty rows, the sixth run pairs pattern 9 with dirty mode 0 again. Each row is used at
    // least once, but not each combination.
    for (size_t i = 0; i < std::max(std::size(patterns), std::size(dirties)); ++i) {
        const Pattern& pattern = patterns[i % std::size(patterns)];
        const Dirty& dirty = dirties[i % std::size(dirties)];
        SCOPED_TRACE(std::to_string(pattern.value) + " dirty " + std::to_string(dirty.mode));
        itemharness::Harness h;
        h.UseTester(Mestor());
        Block b = threshold.Defaults();
        ThresholdParam(b).nPayloadPattern = pattern.value;
        ThresholdParam(b).nDirtyTrans = dirty.mode;
        ThresholdParam(b).nDtDriftSingle = dirty.drift;
        // These are set in every run but show up in the commands only in mode 2. There they lose
        // their trailing zeros: -12.0 is sent as -12 and 100.0 as 100.
        ThresholdParam(b).dDtSymbolErrorSingle = -12.0;
        ThresholdParam(b).dDtModulationIndexSingle = 0.45;
        ThresholdParam(b).dDtFrequencyOffsetSingle = 100.0;
        const int entry = h.Add(threshold, b);
        const RunResult run = h.Run(LeSelected());

        const std::vector<std::string> step1 = CommandsOfStep(run, 1);
        ASSERT_FALSE(step1.empty());
        EXPECT_EQ(step1.back(), pattern.command);
        // The packet count and the PER limit open step 2 whatever the dirty mode, so only the tail
        // differs between rows.
        std::vector<std::string> step2 = {"3;CONF:RXQ:PER:CONT:STAT 1500", "3;CONF:RXQ:PER:LIM:SCAL:ASYM:VAL 30.8"};
        step2.insert(step2.end(), dirty.commands.begin(), dirty.commands.end());
        EXPECT_EQ(CommandsOfStep(run, 2), step2);
        EXPECT_EQ(run.passed, 3);
        const std::vector<std::string> report = h.ExportReport(entry);
        ASSERT_FALSE(report.empty());
        EXPECT_EQ(report[0], std::string("ShowTestSetHeader(1,TX Level: -70.0 dBm, Packets: 1500, Payload: ") +
                                 pattern.text + ", Length: 37 Bytes, Dirty Transmitter: " + dirty.text + ")");
    }
}

// A level below what the generator reaches through the attenuation is
// offered raised: Yes sends it and keeps it in the run's block, No ends the
// item untested (one failed result) and the run goes on at Test End.
TEST_F(LowThresholdTest, AttenuationQuestion) {
    struct Case {
        double level;
        const char* loss;
        std::optional<int> answer;   // none: no question
        const char* levelSent;       // null: no step 1
        double levelKept;
        int passed, failed;
    };
    // The same -100.0 at 5.0 dB is answered both ways. -95.0 at 5.0 dB is exactly the lowest
    // reachable level and must pass without a question, and so must -70.0 without attenuation.
    const Case cases[] = {
        {-100.0, "5.0", IDYES, "3;CONF:RXQ:RQG:LEV -95.0", -95.0, 3, 0},
        {-100.0, "5.0", IDNO, nullptr, -100.0, 0, 1},
        {-95.0, "5.0", std::nullopt, "3;CONF:RXQ:RQG:LEV -95.0", -95.0, 3, 0},
        {-70.0, "0.0", std::nullopt, "3;CONF:RXQ:RQG:LEV -70.0", -70.0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.loss + " " + std::to_string(c.answer.value_or(0)));
        itemharness::Harness h;
        h.UseTester(Mestor());
        h.Tester()->SetValue("SOUR_LOSS", c.loss);
        // The answer has to be queued before the run, as the box opens in the middle of it.
        if (c.answer) h.Host().QueueAnswer(*c.answer);
        Block b = threshold.Defaults();
        ThresholdParam(b).dTxLevel = c.level;
        const int entry = h.Add(threshold, b);
        // An ordinary item between this one and Test End shows whether the run went on or jumped:
        // items 0, 1, 2 after a Yes or no question, items 0, 2 after a No.
        h.Add(power);
        h.Add(end);
        const RunResult run = h.Run(LeSelected());

        const auto boxes = h.Host().Boxes();
        if (c.answer) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, kQuestion);
            EXPECT_EQ(boxes[0].style, platform::MB_YESNO);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        const std::vector<std::string> step1 = CommandsOfStep(run, 1);
        if (c.levelSent) {
            ASSERT_FALSE(step1.empty());
            EXPECT_EQ(step1[0], c.levelSent);
            EXPECT_EQ(run.itemsEntered, (std::vector<int>{0, 1, 2}));
        } else {
            ASSERT_FALSE(run.commands.empty());
            EXPECT_EQ(run.commands[0], "3;SOUR:CORR:LOSS?");
            // After a No nothing may reach the generator or the PER measurement. Only the first
            // command is compared exactly, since Test End may send commands of its own.
            for (const std::string& command : run.commands) EXPECT_EQ(command.find("RXQ"), std::string::npos);
            EXPECT_EQ(run.itemsEntered, (std::vector<int>{0, 2}));
        }
        // The run's block keeps the level really used, -95.0 after a Yes, so that later readers
        // such as the report do not show the level first asked for. After a No it stays at -100.0.
        EXPECT_EQ(h.ParamAs<LowThresholdParam>(entry).dTxLevel, c.levelKept);
        // The power item's six results come on top when the run got to it.
        EXPECT_EQ(run.passed, c.passed + (c.levelSent ? 6 : 0));
        EXPECT_EQ(run.failed, c.failed);
        EXPECT_EQ(run.invalid, 0);
        // The failed result has its reason in the report: the operator's No.
        EXPECT_EQ(h.Link().m_strFailureNote.str(),
                  c.failed ? "The operator answered No: the DUT was not tested." : "");
    }
}

// Without the attenuation the item would measure at a level it does not
// know: a reply that is no number ("NAN" included) refuses, and the run
// goes on at Test End.
TEST_F(LowThresholdTest, AnAttenuationThatIsNoNumberRefuses) {
    for (const char* loss : {"NAN", "ERR", ""}) {
        // The harness reads an empty reply with its line end.
        const std::string answer = *loss ? loss : "\n";
        SCOPED_TRACE(loss);
        itemharness::Harness h;
        h.UseTester(Mestor());
        h.Tester()->SetValue("SOUR_LOSS", loss);
        Block b = threshold.Defaults();
        // A level this low would bring up the question if the attenuation were 5.0. The single box
        // below must be the refusal instead, so the level is never compared with a loss that could
        // not be read.
        ThresholdParam(b).dTxLevel = -100.0;
        h.Add(threshold, b);
        h.Add(power);
        h.Add(end);
        const RunResult run = h.Run(LeSelected());
        ASSERT_FALSE(run.commands.empty());
        EXPECT_EQ(run.commands[0], "3;SOUR:CORR:LOSS?");
        for (const std::string& command : run.commands) EXPECT_EQ(command.find("RXQ"), std::string::npos);
        EXPECT_EQ(run.itemsEntered, (std::vector<int>{0, 2}));
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        // The message names the part that could not be used: part 0 of the 1 part in the reply to
        // the attenuation query.
        EXPECT_EQ(h.Host().Boxes()[0].text, WordAnswered(answer, 0, 1, "SOUR:CORR:LOSS?"));
        // A refusal counts as one failed result, not as an invalid one, even for the reply "NAN".
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed + run.invalid, 0);
    }
}

// A skipped item asks for nothing and asks nothing, but an older firmware
// still sets a longer payload back; its report is the skip lines.
TEST_F(LowThresholdTest, ASkippedItemAsksNothingButTheClampRuns) {
    harness.UseTester(Mestor());
    Block b = threshold.Defaults();
    ThresholdParam(b).bSkipTest = 1;
    // This level could raise the attenuation question; as the item is skipped, it must stay at
    // -100.0 and bring up no box.
    ThresholdParam(b).dTxLevel = -100.0;
    ThresholdParam(b).dwPayloadLength = 100;
    const int entry = harness.Add(threshold, b);
    itemharness::RunOptions options = LeSelected();
    // V5.43 is below the v6.00 that longer payloads need, so the 100 bytes set above are cut to 37
    // in the run's block.
    options.instrumentId = "Telvano Simulation,Mestor,000001,V5.43";
    const RunResult run = harness.Run(options);
    EXPECT_TRUE(run.commands.empty());
    EXPECT_EQ(Boxes(), std::vector<std::string>{kFirmwareMessage});
    EXPECT_EQ(harness.ParamAs<LowThresholdParam>(entry).dwPayloadLength, 37u);
    EXPECT_EQ(harness.ParamAs<LowThresholdParam>(entry).dTxLevel, -100.0);
    // An all-zero block shows that the skipped item wrote no result and no executed flag.
    EXPECT_EQ(harness.Meas(entry), Block(sizeof(LowThresholdMeas), 0));
    EXPECT_EQ(harness.ExportReport(entry),
              (std::vector<std::string>{
                  "ShowTestName(1,Bluetooth Low Energy Receiver Sensitivity,Test skipped!,(null))"}));
}

// One verdict a channel, on the PER (the limit inclusive); the channel is
// invalid once unless both parts are numbers.
TEST_F(LowThresholdTest, ThePerFetchIsJudgedOnceAChannel) {
    struct Case {
        std::string reply;
        uint8_t executed, passed;
        double per, correct;
        int passedCount, failedCount, invalidCount;   // per channel
    };
    // The limit is 30.8 and the packets fit it: 1038 of 1500 is 69.2 percent received, 30.8 lost.
    // One tenth more fails. If either half is "NAN", the good half is dropped as well: "12.0,NAN"
    // leaves the PER at 0.0, and both executed flags become 0xFF.
    const Case cases[] = {
        {"30.8,1038", 1, 1, 30.8, 1038.0, 1, 0, 0},
        {"30.9,1036", 1, 0, 30.9, 1036.0, 0, 1, 0},
        {"NAN,1500", 0xFF, 0, 0.0, 0.0, 0, 0, 1},
        {"12.0,NAN", 0xFF, 0, 0.0, 0.0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        itemharness::Harness h;
        itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        h.UseTester(PerReplying(c.reply));
        const int entry = h.Add(threshold);
        const RunResult run = h.Run(LeSelected());
        const auto& m = Meas(h, entry);
        for (int ch = 0; ch < 3; ++ch) {
            // Packet count and PER share one fate: both pairs of flags must agree, whichever half
            // of the reply was bad.
            EXPECT_EQ(m.abPerExecuted[ch], c.executed);
            EXPECT_EQ(m.abCorrectPacketsExecuted[ch], c.executed);
            EXPECT_EQ(m.abPerPassed[ch], c.passed);
            EXPECT_EQ(m.abCorrectPacketsPassed[ch], c.passed);
            EXPECT_EQ(m.adPer[ch], c.per);
            EXPECT_EQ(m.adCorrectPackets[ch], c.correct);
        }
        // The table holds the verdict of one channel, and each of the three channels gets the same
        // reply, hence the factor 3.
        EXPECT_EQ(run.passed, 3 * c.passedCount);
        EXPECT_EQ(run.failed, 3 * c.failedCount);
        EXPECT_EQ(run.invalid, 3 * c.invalidCount);
    }
}

// A fetch too short to use, or with a part in error, refuses at the first
// channel: no channel is measured, none is invalid.
TEST_F(LowThresholdTest, AFetchItCannotUseRefuses) {
    // The harness reads an empty reply with its line end.
    const struct {
        const char* reply;
        // A reply with one numeric part is reported as too few values. One with an unreadable part
        // quotes that part, its index and the number of parts: "abc,5" gives part 0 of 2.
        std::string message;
    } cases[] = {
        {"12.0", kTooFewValues},
        {"abc,5", WordAnswered("abc", 0, 2, "FETC:RXQ:PER?")},
        {"", WordAnswered("\n", 0, 1, "FETC:RXQ:PER?")},
        {"ERR", WordAnswered("ERR", 0, 1, "FETC:RXQ:PER?")},
    };
    for (const auto& [reply, message] : cases) {
        SCOPED_TRACE(reply);
        const auto r = RunAlone(threshold, PerReplying(reply));
        // 0 here, as against 0xFF for a "NAN" fetch: the item stopped before it stored anything
        // for the channel, so the later channels were not tried either.
        for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(r->M<LowThresholdMeas>().abPerExecuted[ch], 0) << ch;
        EXPECT_EQ(r->run.passed, 0);
        ExpectRefusedForItsReply(*r, message);
    }
}

// With the DUT driven by an external program every test end may report the
// DUT's count of received packets. A "NAN" fetch takes the count that the
// channel's own test end reported, never an older one, and never divides
// by no packets.
TEST_F(LowThresholdTest, TheDutsPacketCountStandsInForANanFetch) {
    struct Case {
        const char* name;
        std::deque<const char*> counts;   // reported at the test ends of steps 2, 6, 10 and 14, in order
        uint32_t bursts;
        uint8_t executed;
        double correct, per;
        int passed, invalid;
    };
    // The first count belongs to the test end of step 2, before any channel was measured, which is
    // why a lone "1500" helps no channel. 0x5DC is 1500. 1000 of 1500 packets gives a PER of about
    // 33.3, over the limit of 30.8, so all three channels fail but none is invalid. With 0 packets
    // sent there is nothing to divide by, so even a good count leaves the channels invalid.
    const Case cases[] = {
        {"counts of every channel", {"0", "1500", "1500", "1500"}, 1500, 1, 1500.0, 0.0, 3, 0},
        {"as hexadecimal text", {"0", "0x5DC", "0x5DC", "0x5DC"}, 1500, 1, 1500.0, 0.0, 3, 0},
        {"a count over the limit", {"0", "1000", "1000", "1000"}, 1500, 1, 1000.0, 100.0 - 1000 * 100.0 / 1500, 0, 0},
        {"only an older count", {"1500"}, 1500, 0xFF, 0.0, 0.0, 0, 3},
        {"no count at all", {}, 1500, 0xFF, 0.0, 0.0, 0, 3},
        {"a negative count", {"0", "-5", "-5", "-5"}, 1500, 0xFF, 0.0, 0.0, 0, 3},
        {"no packets sent", {"0", "1500", "1500", "1500"}, 0, 0xFF, 0.0, 0.0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemharness::Harness h;
        itemharness::SimulatedLeDevice program(itemharness::LeControl::ExternalProgram);
        program.ScriptPacketCounts(c.counts);
        h.UseLeDevice(program.Server());
        // Both halves are "NAN", so any number in the results can come only from the DUT's count.
        h.UseTester(PerReplying("NAN,NAN"));
        Block b = threshold.Defaults();
        ThresholdParam(b).dwBursts = c.bursts;
        const int entry = h.Add(threshold, b);
        const RunResult run = h.Run(LeSelected());
        const auto& m = Meas(h, entry);
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_EQ(m.abPerExecuted[ch], c.executed);
            EXPECT_EQ(m.abCorrectPacketsExecuted[ch], c.executed);
            EXPECT_EQ(m.adCorrectPackets[ch], c.correct);
            // Compared with a small tolerance, as 100 - 1000 * 100 / 1500 has no exact binary
            // value.
            EXPECT_DOUBLE_EQ(m.adPer[ch], c.per);
        }
        EXPECT_EQ(run.passed, c.passed);
        // The table has no column for failures. A channel that was judged but did not pass has
        // failed, so a count of 1000 gives 3 - 0 = 3, and the invalid rows give 0.
        EXPECT_EQ(run.failed, c.executed == 1 ? 3 - c.passed : 0);
        EXPECT_EQ(run.invalid, c.invalid);
    }
}

// Demo values lose 2 to 100 packets and always pass; fewer packets than
// that lose them all at most.
TEST_F(LowThresholdTest, DemoValuesPassWithAFewPacketsLost) {
    for (uint32_t bursts : {1500u, 50u}) {
        SCOPED_TRACE(bursts);
        itemharness::Harness h;
        Block b = threshold.Defaults();
        ThresholdParam(b).dwBursts = bursts;
        // A limit of 0.0 would fail a real measurement that lost a single packet. Demo values lose
        // at least 2 and must still pass, so their verdict does not depend on the limit.
        ThresholdParam(b).dLimitPer = 0.0;
        const int entry = h.Add(threshold, b);
        itemharness::RunOptions options = LeSelected();
        options.demo = true;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.passed, 3);
        EXPECT_EQ(run.failed + run.invalid, 0);
        const auto& m = Meas(h, entry);
        for (int c = 0; c < 3; ++c) {
            // 1500 packets less 100 or 2 leaves 1400 to 1498. With 50 packets the top is 48, and
            // the count must stop at 0 where subtracting 100 would go below it.
            if (bursts == 1500) {
                EXPECT_GE(m.adCorrectPackets[c], 1400.0);
                EXPECT_LE(m.adCorrectPackets[c], 1498.0);
            } else {
                EXPECT_GE(m.adCorrectPackets[c], 0.0);
                EXPECT_LE(m.adCorrectPackets[c], 48.0);
            }
            // The PER must be worked out from the stored count, so the two figures in the report
            // agree: 1400 of 1500 gives about 6.67.
            EXPECT_DOUBLE_EQ(m.adPer[c], 100.0 - m.adCorrectPackets[c] * 100.0 / bursts);
            // All four flags are expected to be 1. A single 0xFF would push the sum to 255 or
            // more.
            EXPECT_EQ(m.abPerPassed[c] + m.abPerExecuted[c] + m.abCorrectPacketsPassed[c] +
                          m.abCorrectPacketsExecuted[c],
                      4);
        }
    }
}

TEST_F(LowThresholdTest, ReportShowsTheHeaderAndEveryChannel) {
    // This reply leaves all three channels invalid after the run. The third is then overwritten by
    // hand, so one report shows unmeasured and measured channels side by side.
    harness.UseTester(PerReplying("NAN,NAN"));
    Block b = threshold.Defaults();
    ThresholdParam(b).bTcName = 1;
    ThresholdParam(b).nDirtyTrans = 0;
    // Differs from the default 19, so the report must take the channel from the parameter block.
    ThresholdParam(b).adwChannel[1] = 22;
    const int entry = harness.Add(threshold, b);
    harness.Run(LeSelected());
    // The values match each other: 1312 of 1500 packets received is a PER of about 12.5. They have
    // to be written after the run, which fills the same block, and before the export, which reads
    // it.
    harness.MeasAs<LowThresholdMeas>(entry).adPer[2] = 12.5;
    harness.MeasAs<LowThresholdMeas>(entry).adCorrectPackets[2] = 1312;
    harness.MeasAs<LowThresholdMeas>(entry).abPerExecuted[2] = 1;
    harness.MeasAs<LowThresholdMeas>(entry).abPerPassed[2] = 1;
    harness.MeasAs<LowThresholdMeas>(entry).abCorrectPacketsExecuted[2] = 1;
    harness.MeasAs<LowThresholdMeas>(entry).abCorrectPacketsPassed[2] = 1;
    std::vector<std::string> expected = {
        "ShowHeaderEntry(2,Bluetooth Low Energy Receiver Sensitivity,)",
        "ShowTestSetHeader(3,TX Level: -70.0 dBm, Packets: 1500, Payload: PRBS 9, Length: 37 Bytes, Dirty "
        "Transmitter: off)"};
    // Rows start at 5 and each channel takes 4, so the channel headers stand in rows 5, 9 and 13,
    // with the packet count two rows below and the PER three.
    int line = 5;
    for (int channel : {0, 22, 39}) {
        const bool measured = channel == 39;
        expected.push_back("ShowTestSetHeader(" + std::to_string(line) + ",Channel: " + std::to_string(channel) + ")");
        expected.push_back("ShowTestName(" + std::to_string(line + 2) + ",Correct Packets,,(null))");
        // The packet count is shown without limits, as the verdict rests on the PER. The last two
        // fields are passed and executed; 255 is the 0xFF of an invalid channel.
        expected.push_back("ShowResult(" + std::to_string(line + 2) + ",false,false," +
                           (measured ? "1312d,,1,1)" : "0d,,0,255)"));
        expected.push_back("ShowTestName(" + std::to_string(line + 3) + ",PER,,(null))");
        // Only an upper limit is shown for the PER, 30.8; "false" stands where the lower limit
        // would be.
        expected.push_back("ShowResult(" + std::to_string(line + 3) + ",false,30.8d," +
                           (measured ? "12.5d,%,1,1)" : "0d,%,0,255)"));
        line += 4;
    }
    EXPECT_EQ(harness.ExportReport(entry), expected);
}

}  // namespace
}  // namespace lowenergytest
