// The low-energy test set's steps against the simulated Mestor and LE
// device: the commands and requests of a single channel, the channel scan,
// the traces' windows, and the refusals at step 0.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/itemharness/SequenceFile.h"
#include "tests/lowsuite/LowsuiteTesting.h"
#include "tests/itemharness/ItemTesting.h"

namespace lowsuitetest {
namespace {

using itemharness::Block;
using itemharness::CommandsOf;
using itemharness::RunEnd;
using itemharness::RunResult;
using itemharness::Steps;

constexpr char kStateMessage[] = "This testitem does not support the current instrument state!";

// Both ends are included, and a last value below the first gives an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

// This is the reference run: the whole command list in order, the device requests with their
// steps, and the results. The other tests here vary one setting at a time and look at parts of it.
TEST_F(LowsuiteTest, OneChannelWithTheDefaults) {
    harness.UseTester(Mestor());
    Block param = Defaults();
    P(param).dwTxChannel = 17;
    const int entry = harness.Add(item, param);
    const RunResult run = harness.Run(LeSelected());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_TRUE(Boxes().empty());
    // The list is compared as a whole, so an added, missing or moved command fails the test. All
    // settings are sent before the channel is tuned, and both measurements are started and fetched
    // before either is aborted.
    EXPECT_EQ(run.commands, (std::vector<std::string>{
                                "3;CONF:EUTS:PTYP RFTP",
                                "3;CONF:EUTS:SYNC:RFTP \"71764129\"",
                                "3;CONF:EUTS:LOTS:RFTP 37",
                                "3;CONF:EUTS:FREQ:UNIT CH",
                                "3;CONF:EUTS:PATT P11",
                                "3;CONF:POW:TIME:CONT SCAL,10,SING,NONE,NONE",
                                "3;CONF:MOD:DEV:CONT SCAL,10,SING,NONE,NONE;*OPC?",
                                "3;CONF:EUTS:FREQ 17",
                                "3;INIT:POW:TIME",
                                "3;FETC:POW:TIME?",
                                "3;INIT:MOD:DEV",
                                "3;FETC:MOD:DEV?",
                                "3;ABOR:POW:TIME",
                                "3;FETC:POW:TIME:STAT?",
                                "3;ABOR:MOD:DEV",
                                "3;FETC:MOD:DEV:STAT?",
                            }));
    // The size has to be right before the entries are indexed. The device is told to end any test
    // at step 2, before the transmitter is started at step 3, and is stopped again at step 9,
    // after the measurements.
    ASSERT_EQ(run.leRequestLog.size(), 3u);
    EXPECT_EQ(run.leRequestLog[0].step, 2);
    EXPECT_EQ(run.leRequestLog[0].request, LE_REQ_TEST_END);
    EXPECT_EQ(run.leRequestLog[1].step, 3);
    EXPECT_EQ(run.leRequestLog[1].request, LE_REQ_TRANSMITTER_TEST);
    EXPECT_EQ(run.leRequestLog[1].channel, 17);
    EXPECT_EQ(run.leRequestLog[1].pattern, 2);
    EXPECT_EQ(run.leRequestLog[1].length, 37);
    EXPECT_EQ(run.leRequestLog[2].step, 9);
    EXPECT_EQ(run.leRequestLog[2].request, LE_REQ_TEST_END);
    // Each step from 0 to 11 runs once and in order, so a single channel takes twelve steps with
    // no loop.
    EXPECT_EQ(Steps(run), Range(0, 11));

    // The simulated DUT passes all 36 values; a single channel stays at index 0.
    EXPECT_EQ(run.passed, 36);
    EXPECT_EQ(run.failed + run.invalid, 0);
    const LowsuiteParams& p = Param(entry);
    // The count is 1 here, whereas a finished scan of n channels leaves n - 1. Code that reads the
    // count must look at the scan flag first.
    EXPECT_EQ(p.nChannelIndex, 0);
    EXPECT_EQ(p.nChannelCount, 1);
    EXPECT_EQ(p.bMeasurePower, 1);
    EXPECT_EQ(p.bMeasureModulation, 1);
    // ValueAt takes the result group, the channel slot and the statistic, with 0 for the average
    // and 2 for the maximum. Slot 0 is used although channel 17 was measured.
    EXPECT_EQ(At<double>(Meas(entry), ValueAt(0, 0, 0)), -3.5);
    EXPECT_EQ(At<double>(Meas(entry), ValueAt(9, 0, 0)), 231.5) << "Average Frequency Deviation";
    EXPECT_EQ(At<double>(Meas(entry), ValueAt(5, 0, 2)), -6.1) << "Frequency Offset's maximum";
}

TEST_F(LowsuiteTest, AScanMeasuresEveryChannelOnceInOrder) {
    // A scan of one channel takes the same twelve steps as a single channel, and each further
    // channel adds seven. Three channels give 12 + 2 * 7 = 26 and forty give 12 + 39 * 7 = 285.
    const struct {
        uint32_t start, stop;
        int steps;
    } cases[] = {{0, 39, 285}, {5, 5, 12}, {10, 12, 26}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.stop));
        // Each case gets a station of its own, so entries and results of the previous range do not
        // take part in its run.
        Station station;
        itemharness::Harness& h = station.harness;
        Block param = Defaults();
        P(param).bChannelScan = 1;
        P(param).dwChannelStart = c.start;
        P(param).dwChannelStop = c.stop;
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(LeSelected());

        EXPECT_EQ(run.end, RunEnd::Completed);
        EXPECT_EQ(static_cast<int>(run.steps.size()), c.steps);
        std::vector<int> tuned, started;
        // The prefix with its trailing blank is 17 characters long, so what follows is the channel
        // number alone, which stoi can read.
        for (const std::string& command : run.commands)
            if (command.rfind("3;CONF:EUTS:FREQ ", 0) == 0 && command != "3;CONF:EUTS:FREQ:UNIT CH")
                tuned.push_back(std::stoi(command.substr(17)));
        for (const auto& r : run.leRequestLog)
            if (r.request == LE_REQ_TRANSMITTER_TEST) started.push_back(r.channel);
        EXPECT_EQ(tuned, Range(static_cast<int>(c.start), static_cast<int>(c.stop)));
        // The device must transmit on the same channels, in the same order, as those the tester is
        // tuned to. Comparing both lists whole also catches a channel that is repeated or left
        // out.
        EXPECT_EQ(started, tuned);
        const LowsuiteParams& p = h.ParamAs<LowsuiteParams>(entry);
        const int n = static_cast<int>(c.stop - c.start) + 1;
        // After the loop the index and the current channel stand one past the end, while the count
        // is the index of the last slot. For channels 10 to 12 this leaves a count of 2, an index
        // of 3 and a current channel of 13.
        EXPECT_EQ(p.nChannelCount, n - 1);
        EXPECT_EQ(p.nChannelIndex, n);
        EXPECT_EQ(p.nCurrentChannel, static_cast<int>(c.stop) + 1);
        // Every slot in use is filled, none beyond.
        for (int slot = 0; slot < 40; ++slot)
            EXPECT_EQ(h.Meas(entry)[ExecutedAt(0, slot, 0)], slot < n ? 1 : 0) << slot;
        // Twelve results with three statistics pass on every channel, so the full range gives 36 *
        // 40 = 1440.
        EXPECT_EQ(run.passed, 36 * n);
    }
}

// The same block serves three runs, each on its own station: lengths inside the tables, lengths
// outside them, and a scan. Changes to the block carry over, so the scan still has the graphics
// flag set.
TEST_F(LowsuiteTest, TracesAreQueuedOnASingleChannelOnly) {
    harness.UseTester(Mestor());
    Block single = Defaults();
    P(single).bGraphics = 1;
    P(single).nLengthPow = 4;
    P(single).dStartPointPow = -12.345;
    P(single).nLengthMod = 1;
    const int entry = harness.Add(item, single);
    const RunResult run = harness.Run(LeSelected());
    // Step 7 holds the power trace and step 8 the modulation trace. The window comes first, then
    // the array mode, and only then the start and the fetch, so the trace is taken with the new
    // window.
    EXPECT_EQ(CommandsOf(run, 7), (std::vector<std::string>{"3;CONF:POW:TIME:MRAN -12.345000,1",
                                                            "3;CONF:POW:TIME:CONT:RMOD ARR", "3;INIT:POW:TIME",
                                                            "3;FETC:ARR:POW:TIME:CURR?"}));
    EXPECT_EQ(CommandsOf(run, 8), (std::vector<std::string>{"3;CONF:MOD:DEV:MRAN -100.000000,0.125",
                                                            "3;CONF:MOD:DEV:CONT:RMOD ARR", "3;INIT:MOD:DEV",
                                                            "3;FETC:ARR:MOD:DEV:CURR?"}));
    // The element count is written by the run according to the chosen span. The next run shows
    // that it is left alone when the length is not in the table.
    EXPECT_EQ(Param(entry).nModElements, 313);

    // Spans outside their tables: no window command, the size stays.
    Station outsideStation;
    itemharness::Harness& outside = outsideStation.harness;
    P(single).nLengthPow = 8;
    P(single).nLengthMod = 5;
    // A value different from the 313 of the first run is stored, so an unwanted update would be
    // seen.
    P(single).nModElements = 157;
    const int other = outside.Add(item, single);
    const RunResult without = outside.Run(LeSelected());
    // Array mode being the first command shows that only the window command is dropped. The trace
    // is still requested.
    EXPECT_EQ(CommandsOf(without, 7).front(), "3;CONF:POW:TIME:CONT:RMOD ARR");
    EXPECT_EQ(CommandsOf(without, 8).front(), "3;CONF:MOD:DEV:CONT:RMOD ARR");
    EXPECT_EQ(outside.ParamAs<LowsuiteParams>(other).nModElements, 157);

    // In a scan, steps 7 and 8 queue nothing.
    Station scanStation;
    itemharness::Harness& scan = scanStation.harness;
    P(single).bChannelScan = 1;
    P(single).dwChannelStart = 3;
    P(single).dwChannelStop = 4;
    scan.Add(item, single);
    const RunResult scanned = scan.Run(LeSelected());
    EXPECT_TRUE(CommandsOf(scanned, 7).empty());
    EXPECT_TRUE(CommandsOf(scanned, 8).empty());
}

TEST_F(LowsuiteTest, QuantitiesOffLeaveTheirMeasurementOut) {
    harness.UseTester(Mestor());
    Block param = Defaults();
    // The block is a byte vector, and these four neighbouring bytes are selection flags. With them
    // cleared, the power steps 5, 7 and 10 queue nothing, even though graphics are on.
    for (size_t flag = 7; flag <= 10; ++flag) param[flag] = 0;
    P(param).bGraphics = 1;
    P(param).nPayloadPattern = 0;
    harness.Add(item, param);
    const RunResult run = harness.Run(LeSelected());
    EXPECT_EQ(run.end, RunEnd::Completed);
    for (int step : {5, 7, 10}) EXPECT_TRUE(CommandsOf(run, step).empty()) << step;
    // The power measurement is still configured in step 2. Only starting, fetching and aborting it
    // depend on the selection.
    EXPECT_EQ(CommandsOf(run, 2).front(), "3;CONF:POW:TIME:CONT SCAL,10,SING,NONE,NONE");
    // Payload pattern 0 is sent to the tester as OTH, while the device request carries the number
    // itself. The default pattern 2 gives P11 in the reference run.
    EXPECT_EQ(CommandsOf(run, 1).back(), "3;CONF:EUTS:PATT OTH");
    EXPECT_EQ(run.leRequestLog.at(1).pattern, 0);
}

TEST_F(LowsuiteTest, SkipTestDoesNothingInAnyState) {
    // State 0 is refused in an ordinary run, so passing here shows that the skip flag is looked at
    // before the instrument state. The run ends after step 0 with no box and no failed result.
    for (const int state : {kLeState, 0}) {
        Station station;
        itemharness::Harness& h = station.harness;
        Block param = Defaults();
        P(param).bSkipTest = 1;
        h.Add(item, param);
        itemharness::RunOptions options = LeSelected();
        options.instrumentState = state;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.end, RunEnd::Completed);
        EXPECT_TRUE(run.commands.empty());
        EXPECT_TRUE(run.leRequestLog.empty());
        EXPECT_TRUE(BoxTexts(h.Host()).empty());
        EXPECT_EQ(Steps(run), std::vector<int>{0});
        EXPECT_EQ(run.failed, 0);
    }
}

TEST_F(LowsuiteTest, AWrongStateIsRefusedBeforeAnythingIsSent) {
    harness.UseTester(Mestor());
    harness.Add(item);
    itemharness::RunOptions options = LeSelected();
    options.instrumentState = 0;
    // Without the jump to the wrap-up the run ends as Stopped. The refusal counts as one failed
    // result, and neither a command nor a device request may have gone out.
    options.jumpToWrapup = false;
    const RunResult run = harness.Run(options);
    EXPECT_EQ(run.end, RunEnd::Stopped);
    EXPECT_EQ(Boxes(), std::vector<std::string>{itemharness::RefusalBox(kStateMessage, options)});
    EXPECT_TRUE(run.commands.empty());
    EXPECT_TRUE(run.leRequestLog.empty());
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(run.passed + run.invalid, 0);
}

// The refusal's text follows the report's language, not the window's.
TEST_F(LowsuiteTest, TheStateRefusalSpeaksTheLinksLanguage) {
    const struct {
        const char* language;
        const char* text;
    } cases[] = {
        {"eng", kStateMessage},
        {"ger", "Dieser Testpunkt passt nicht zum gegenwärtigen Gerätezustand!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The item is called directly with a link set up by hand, without a sequence run, so the
        // link's fields can be checked right after step 0.
        DirectItem d(item);
        d.link.m_strLanguage = c.language;
        d.link.m_nInstrumentState = 0;
        // The device state is the right one, which leaves the instrument state of 0 as the only
        // reason to refuse.
        d.link.m_nLeState = kLeState;
        d.link.m_bFinished = 1;
        d.link.m_nStep = 0;
        d.item.ExecuteTest(&d.link, d.param.data());
        EXPECT_EQ(d.Boxes(), std::vector<std::string>{c.text});
        // The finished flag was 1 before the call and must still be 1, and the step action is set
        // to 4. The command queue stays empty.
        EXPECT_EQ(d.link.m_bFinished, 1);
        EXPECT_EQ(d.link.m_nStepAction, 4);
        EXPECT_EQ(d.link.m_saTesterCommands.GetSize(), 0);
    }
}

// Settings a block edited by other means may hold: each is refused at step
// 0 with its field named, nothing sent or posted, one failed result.
TEST_F(LowsuiteTest, SettingsOutsideTheirRangeAreRefused) {
    // Each edit starts from the defaults and breaks one rule, so the box can name only that field.
    // Both scan errors are reported under ChannelStart, even when it is the stop channel that is
    // too high. The lambdas capture nothing, which lets them be stored as plain function pointers.
    const struct {
        const char* what;
        void (*edit)(LowsuiteParams&);
        const char* field;
    } cases[] = {
        {"scan stop beyond 39", [](LowsuiteParams& p) { p.bChannelScan = 1, p.dwChannelStop = 40; }, "ChannelStart"},
        {"scan stop below start", [](LowsuiteParams& p) { p.bChannelScan = 1, p.dwChannelStart = 9, p.dwChannelStop = 8; },
         "ChannelStart"},
        {"single channel beyond 39", [](LowsuiteParams& p) { p.dwTxChannel = 40; }, "TxChannel"},
        {"packet type 4", [](LowsuiteParams& p) { p.nPacketType = 4; }, "PacketType"},
        {"packet type -1", [](LowsuiteParams& p) { p.nPacketType = -1; }, "PacketType"},
        {"payload length 0", [](LowsuiteParams& p) { p.dwPayloadLength = 0; }, "PayloadLength"},
        {"payload length 256", [](LowsuiteParams& p) { p.dwPayloadLength = 256; }, "PayloadLength"},
        {"sync word of 7 digits", [](LowsuiteParams& p) { std::strcpy(p.szSyncWord, "7176412"); }, "SyncWord"},
        {"sync word with a quote", [](LowsuiteParams& p) { std::strcpy(p.szSyncWord, "1234\";*R"); }, "SyncWord"},
        {"sync word of 15 characters", [](LowsuiteParams& p) { std::memset(p.szSyncWord, 'A', 16); }, "SyncWord"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Station station;
        itemharness::Harness& h = station.harness;
        Block param = Defaults();
        c.edit(P(param));
        h.Add(item, param);
        const RunResult run = h.Run(LeSelected());
        EXPECT_TRUE(run.commands.empty());
        EXPECT_TRUE(run.leRequestLog.empty());
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(Steps(run), std::vector<int>{0});
        const std::vector<std::string> boxes = BoxTexts(h.Host());
        ASSERT_EQ(boxes.size(), 1u);
        // Only the start of the text is compared: the message must begin with the field's name,
        // and the rest of its wording may change.
        EXPECT_EQ(boxes[0].rfind(c.field, 0), 0u) << boxes[0];
    }
    // The widest range is taken: channels 0..39 and a length of 255.
    Block widest = Defaults();
    P(widest).bChannelScan = 1;
    P(widest).dwChannelStop = 39;
    P(widest).dwPayloadLength = 255;
    // Eight hexadecimal digits are accepted in upper and lower case, also mixed.
    std::strcpy(P(widest).szSyncWord, "aBcDeF09");
    harness.UseTester(Mestor());
    harness.Add(item, widest);
    EXPECT_EQ(harness.Run(LeSelected()).end, RunEnd::Completed);
    EXPECT_TRUE(Boxes().empty());
}

// A sync word from an edited XML sequence would end the quoted text and
// add commands of its own.
TEST_F(LowsuiteTest, AnInjectedSyncWordFromAnXmlSequenceSendsNothing) {
    const std::string path = ::testing::TempDir() + "lowsuite_sync.xml";
    const std::vector<const itemharness::LoadedItem*> registry{&item};
    ASSERT_TRUE(itemharness::SaveSequenceFile(path, {{item.Name(), Defaults()}}, true, registry));
    std::string text;
    {
        // Binary mode keeps the bytes as they are, with no line-end conversion on Windows, so only
        // the replaced text differs when the file is written back.
        FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        char buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, got);
        std::fclose(f);
    }
    const size_t at = text.find("71764129");
    ASSERT_NE(at, std::string::npos);
    // The entity becomes a quote when the file is loaded, so the sync word in the block is again
    // eight characters long. A check of the length alone would accept it; the refusal has to come
    // from the characters.
    text.replace(at, 8, "1234&quot;;*R");
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        // The file must be closed before it is loaded, since buffered text may not have reached it
        // until then.
        std::fclose(f);
    }
    const auto steps = itemharness::LoadSequenceFile(path, registry);
    // The file is removed before the checks, so a failing assertion does not leave it in the
    // temporary directory.
    std::remove(path.c_str());
    ASSERT_EQ(steps.size(), 1u);
    Block loaded = steps[0].param;
    // This proves that the changed word really arrived in the block. Otherwise the refusal below
    // could have another cause.
    EXPECT_STREQ(P(loaded).szSyncWord, "1234\";*R");

    harness.UseTester(Mestor());
    harness.Add(item, loaded);
    const RunResult run = harness.Run(LeSelected());
    EXPECT_TRUE(run.commands.empty());
    EXPECT_TRUE(run.leRequestLog.empty());
    EXPECT_EQ(run.failed, 1);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].rfind("SyncWord", 0), 0u);
}

}  // namespace
}  // namespace lowsuitetest
