// The differential phase encoding item: its default block, its commands
// against the simulated Mestor, the judging of the share of error-free
// packets, refusals, demo values, its report and its configuration dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "items/edr/HighratePhaseCoding/HighratePhaseCodingBlocks.h"
#include "items/edr/HighratePhaseCoding/HighratePhaseCodingResources.h"
#include "platform/dialog.h"
#include "tests/edrmodulation/EdrTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace edrtest {
namespace {

using itemharness::Block;
using itemharness::RunResult;

// gtest builds this fixture anew for each test, so verdicts, message boxes and entries do not
// carry over, while the item is held by reference from LoadedItem::Get. Parameters travel as raw
// byte blocks; P and Meas lay the item's structs over them.
struct PhaseCodingTest : ::testing::Test {
    itemharness::Harness harness;
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("HighratePhaseCoding");

    // A view on the block's own bytes, not a copy: writing a field through it changes the block
    // that is later added to the harness. The block must therefore outlive the reference and be at
    // least as large as the struct.
    static HighratePhaseCodingParam& P(Block& b) { return *reinterpret_cast<HighratePhaseCodingParam*>(b.data()); }
    HighratePhaseCodingMeas& Meas(int entry) { return harness.MeasAs<HighratePhaseCodingMeas>(entry); }
    // The defaults already select packet types 0 and 3, so the flags are cleared before the wanted
    // ones are set; otherwise Selecting({1}) would measure three types. Packets are used directly
    // as indices, and the tests pass 0 to 5. An empty list leaves none selected.
    Block Selecting(std::initializer_list<int> packets) const {
        Block b = item.Defaults();
        std::memset(P(b).abSelected, 0, sizeof P(b).abSelected);
        for (int packet : packets) P(b).abSelected[packet] = 1;
        return b;
    }
};

TEST_F(PhaseCodingTest, DefaultBlockIsByteExact) {
    // The image starts as zeros, so bytes not written below must be zero in the defaults too,
    // padding included. Comparing whole blocks catches a moved field that a comparison by name
    // would miss.
    Block expected(80, 0);
    expected[0] = expected[3] = 1;
    expected[7] = 1;
    const int32_t hopping = 1;
    const uint32_t bursts = 100;
    const double level = -40.0, limit = 99.0;
    std::memcpy(expected.data() + 8, &hopping, 4);
    std::memcpy(expected.data() + 12, &bursts, 4);
    // Copies the 27 characters without a terminator; the zero fill supplies it.
    std::memcpy(expected.data() + 16, "Enter your description here", 27);
    std::memcpy(expected.data() + 64, &level, 8);
    std::memcpy(expected.data() + 72, &limit, 8);
    EXPECT_EQ(item.Defaults(), expected);
    Block b = item.Defaults();
    // The untouched placeholder text does not count as a description, so the item returns null
    // rather than that text.
    EXPECT_EQ(item.Item().GetDescription(b.data()), nullptr);
}

TEST_F(PhaseCodingTest, DefaultRunSendsItsCommandsInOrder) {
    harness.UseTester(Tester());
    const int entry = harness.Add(item);
    const RunResult run = harness.Run(InCall());
    EXPECT_TRUE(harness.Host().Boxes().empty());
    // Steps and commands are both 18 here by coincidence: several steps send nothing, and others
    // send more than one command.
    EXPECT_EQ(run.steps.size(), 18u);
    EXPECT_EQ(run.commands, (std::vector<std::string>{
                                "1;SIGN:STAT?",
                                "1;CONF:MSIG:TXL -40.0",
                                "1;CONF:MOD:ENC:CONT:REP SING,NONE,NONE",
                                "1;CONF:MOD:ENC:CONT:STAT 100",
                                "1;PROC:SSIG:TMOD:TMTY TXT",
                                "1;PROC:SSIG:TMOD:TXT:PATT SPRS",
                                "1;PROC:SIGN:FREQ:UNIT CH",
                                "1;PROC:SSIG:TXT:FREQ 0;*OPC?",
                                "1;PROC:SIGN:HSCH RXTX;*OPC?",
                                "1;PROC:SSIG:TMOD:TXT:PTYP E21P",
                                "1;PROC:SSIG:TMOD:TXT:LOTS:E21P 54;*OPC?",
                                "1;INIT:MOD:ENC",
                                "1;FETC:MOD:ENC?",
                                "1;PROC:SSIG:TMOD:TXT:PTYP E31P",
                                "1;PROC:SSIG:TMOD:TXT:LOTS:E31P 83;*OPC?",
                                "1;INIT:MOD:ENC",
                                "1;FETC:MOD:ENC?",
                                "1;ABOR:MOD:ENC",
                            }));
    // Each packet type owns two steps, 4 + 2 * packet for its setup and 5 + 2 * packet for its
    // measurement. Types 0 and 3 therefore give 4, 5 and 10, 11; the steps of the unselected types
    // pass silently, and step 16 aborts the measurement.
    EXPECT_EQ(StepsWithCommands(run), (std::vector<int>{1, 2, 3, 4, 5, 10, 11, 16}));
    // One verdict per selected packet type; the BER read with the share adds none.
    EXPECT_EQ(run.passed, 2);
    // Results are stored under the packet type's own number, so the second measured type is found
    // at index 3, not 1.
    EXPECT_EQ(Meas(entry).adShare[0], 99.8);
    EXPECT_EQ(Meas(entry).adBer[3], 0.0012);
    EXPECT_EQ(Meas(entry).abExecuted[3], 1);
    EXPECT_EQ(Meas(entry).abPassed[3], 1);
}

TEST_F(PhaseCodingTest, EveryPacketTypeGetsItsLongestPayloadAndTheChannelIsSentAlways) {
    harness.UseTester(Tester());
    Block b = Selecting({0, 1, 2, 3, 4, 5});
    // Scheme 0 makes the item send EUSA instead of RXTX. The report leaves out the channel line
    // for it, yet the channel command must still go out, which is why 41 differs from the default
    // 0.
    P(b).nHoppingScheme = 0;
    P(b).dwTxFrequency = 41;
    harness.Add(item, b);
    // The argument of InCall comes back as the prefix of the commands, "4;" here instead of "1;".
    const RunResult run = harness.Run(InCall(4));
    // Looks for each command anywhere in the run, so this checks the payload lengths but not the
    // order, which the default run covers.
    for (const char* c : {"4;PROC:SSIG:TXT:FREQ 41;*OPC?", "4;PROC:SIGN:HSCH EUSA;*OPC?",
                          "4;PROC:SSIG:TMOD:TXT:LOTS:E21P 54;*OPC?", "4;PROC:SSIG:TMOD:TXT:LOTS:E23P 367;*OPC?",
                          "4;PROC:SSIG:TMOD:TXT:LOTS:E25P 679;*OPC?", "4;PROC:SSIG:TMOD:TXT:LOTS:E31P 83;*OPC?",
                          "4;PROC:SSIG:TMOD:TXT:LOTS:E33P 552;*OPC?", "4;PROC:SSIG:TMOD:TXT:LOTS:E35P 1021;*OPC?"})
        EXPECT_NE(std::find(run.commands.begin(), run.commands.end(), c), run.commands.end()) << c;
    EXPECT_EQ(run.passed, 6);
}

TEST_F(PhaseCodingTest, TheShareAloneDecides) {
    struct Case {
        const char* reply;
        int verdict;   // 1 passed, 0 failed, -1 invalid, -2 refused: neither stored
        double share;
        double ber;
    };
    // The limit is the default 99.0 and meeting it passes: 99.0 passes, 98.99 fails. A "NAN" is a
    // valid answer without a value and is stored as 0.0, whereas unreadable text refuses the whole
    // reply.
    const Case cases[] = {
        {"0.5,99.0", 1, 99.0, 0.5},        // equal to the limit
        {"0.5,98.99", 0, 98.99, 0.5},      // just below
        {"NAN,99.5", 1, 99.5, 0.0},        // the BER is never judged
        {"0.1,NAN", -1, 0.0, 0.1},
        {"0.1, 99.5 ", 1, 99.5, 0.1},
        // A part that is neither a number nor "NAN", or none at all, refuses.
        {"0.1,abc", -2, 0.0, 0.0},
        {"0.1,", -2, 0.0, 0.0},
        {"0.1,99.5.1", -2, 0.0, 0.0},
        {"ERR,99.5", -2, 0.0, 0.0},
        {"12.5", -2, 0.0, 0.0},            // no share at all
        {"", -2, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // A new harness per reply keeps the counts and boxes of one case out of the next.
        itemharness::Harness h;
        h.UseTester(Tester({std::string("ENC \"") + c.reply + "\""}));
        // Packet type 1 is not among the defaults, so values at index 1 can come only from this
        // selection.
        const int entry = h.Add(item, Selecting({1}));
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(run.passed, c.verdict == 1 ? 1 : 0);
        // A refusal counts as failed just as a share below the limit does. The message box and the
        // untouched results, checked below, tell the two apart.
        EXPECT_EQ(run.failed, c.verdict == 0 || c.verdict == -2 ? 1 : 0);
        EXPECT_EQ(run.invalid, c.verdict == -1 ? 1 : 0);
        EXPECT_EQ(h.Host().Boxes().size(), c.verdict == -2 ? 1u : 0u);
        const auto& m = h.MeasAs<HighratePhaseCodingMeas>(entry);
        // Three states are kept: 1 for a judged share, pass or fail, 0xFF for an invalid one and 0
        // where nothing was stored. For "0.1,NAN" this is 0xFF, with the BER 0.1 kept and the
        // share at 0.0.
        EXPECT_EQ(m.abExecuted[1], c.verdict == -1 ? 0xFF : c.verdict == -2 ? 0 : 1);
        EXPECT_EQ(m.abPassed[1], c.verdict == 1 ? 1 : 0);
        EXPECT_EQ(m.adShare[1], c.share);
        // For "0.1,abc" the first part is readable, yet 0.0 is expected: a refused reply must not
        // be stored in part.
        EXPECT_EQ(m.adBer[1], c.ber);
    }
}

TEST_F(PhaseCodingTest, NothingSelectedSetsUpAndStopsOnly) {
    harness.UseTester(Tester());
    const int entry = harness.Add(item, Selecting({}));
    const RunResult run = harness.Run(InCall());
    // Steps 1 to 3 set up and step 16 aborts; the packet steps between them send nothing.
    EXPECT_EQ(StepsWithCommands(run), (std::vector<int>{1, 2, 3, 16}));
    EXPECT_EQ(run.commands.back(), "1;ABOR:MOD:ENC");
    EXPECT_EQ(run.passed + run.failed + run.invalid, 0);
    // The headers do not depend on any measurement. The channel line appears because the default
    // hopping scheme is the single frequency one; no result line follows.
    EXPECT_EQ(harness.ExportReport(entry), (std::vector<std::string>{
                                               "ShowTestSetHeader(0,Hopping Scheme: RX/TX single frequency, Tx "
                                               "Level: -40.0 dBm)",
                                               "ShowTestSetHeader(2,100 Bursts)",
                                               "ShowTestSetHeader(4,Channel:  0)",
                                           }));
}

TEST_F(PhaseCodingTest, RefusalsEndTheItemAndLeaveItsResultsNotPerformed) {
    struct Case {
        int signallingState;
        const char* options;
        const char* signState;
        const char* message;
    };
    // The cases fail at successive checks: the instrument state, then the option, then the call.
    // Each row leaves the other conditions fulfilled, so its message can come only from its own
    // check.
    const Case cases[] = {
        {7, "J83", "CONN", "This testitem does not support the current instrument state !"},
        {1, "J61", "CONN", "This testitem requires an option, which was not installed on the Mestor!"},
        {1, "J83", "SBY", "Bluetooth connection lost!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        itemharness::Harness h;
        h.UseTester(Tester({std::string("SIGN_STATE ") + c.signState}));
        const int entry = h.Add(item);
        itemharness::RunOptions o = InCall();
        o.signallingState = c.signallingState;
        o.instrumentOptions = c.options;
        const RunResult run = h.Run(o);
        // Stops this test on a mismatch, because the next line reads the first box and would go
        // out of range if there were none.
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, c.message);
        // A lost call shows only in the answer to the state query, so one command is allowed;
        // nothing of the setup may follow it.
        EXPECT_LE(run.commands.size(), 1u);
        EXPECT_EQ(run.steps.back().stepAction, STEP_GOTO_TEST_END);
        // The trailing 0 is the execution state "not performed". The selected packet types 0 and 3
        // keep their lines with the limit, so the report shows that they were planned.
        EXPECT_EQ(Starting(h.ExportReport(entry), "ShowResult"),
                  (std::vector<std::string>{"ShowResult(6,99d,false,0d,%,0,0)", "ShowResult(7,99d,false,0d,%,0,0)"}));
    }
}

// The call check takes "CONN" whole: the word with a tail, a blank or in
// another case is another state, and refuses.
TEST_F(PhaseCodingTest, TheCallCheckReadsTheStateWhole) {
    using namespace itemharness;
    // The lambda hands the generated rules to the tester with no other settings, so the answer to
    // the state query is what varies between the runs.
    const RunWithRules run = RunOf(item, [](const std::string& rules) { return Tester({}, rules); }, InCall());
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
}

TEST_F(PhaseCodingTest, ReportLinesFollowTheirFlagsAndCountingDoesNot) {
    harness.UseTester(Tester({"ENC \"0.25,98.0\""}));
    Block b = item.Defaults();
    P(b).bBerShown = 1;
    P(b).nHoppingScheme = 0;
    const int entry = harness.Add(item, b);
    harness.Run(InCall());
    // Set after the run, which stores its own state there. The lines of packet type 3 must then
    // end in 255 while those of type 0 still end in 1.
    Meas(entry).abExecuted[3] = 0xFF;
    // Without a channel header the result lines start at 4 instead of 6. The share lines carry
    // verdict 0, since 98.0 is below 99.0; the BER lines have no limit and show 1 even though
    // their packet type failed.
    EXPECT_EQ(harness.ExportReport(entry),
              (std::vector<std::string>{
                  "ShowTestSetHeader(0,Hopping Scheme: Europe/USA, Tx Level: -40.0 dBm)",
                  "ShowTestSetHeader(2,100 Bursts)",
                  "ShowTestName(4,Packets with 0 errors,2-DH1,(null))",
                  "ShowResult(4,99d,false,98d,%,0,1)",
                  "ShowTestName(5,BER,2-DH1,(null))",
                  "ShowResult(5,false,false,0.25d,%,1,1)",
                  "ShowTestName(6,Packets with 0 errors,3-DH1,(null))",
                  "ShowResult(6,99d,false,98d,%,0,255)",
                  "ShowTestName(7,BER,3-DH1,(null))",
                  "ShowResult(7,false,false,0.25d,%,1,255)",
              }));

    // Both flags off: measured and counted, no result line.
    itemharness::Harness h;
    h.UseTester(Tester({"ENC \"0.25,98.0\""}));
    P(b).bShareShown = 0;
    P(b).bBerShown = 0;
    P(b).nHoppingScheme = 9;   // no hopping text, no channel line
    const int quiet = h.Add(item, b);
    const RunResult run = h.Run(InCall());
    // Both shares of 98.0 are still judged against 99.0 and counted, so hiding the lines cannot
    // hide a failure from the totals.
    EXPECT_EQ(run.failed, 2);
    EXPECT_EQ(h.ExportReport(quiet), (std::vector<std::string>{"ShowTestSetHeader(0,Hopping Scheme: , Tx Level: -40.0 dBm)",
                                                               "ShowTestSetHeader(2,100 Bursts)"}));
    SubModuleLink& link = h.Link();
    EXPECT_FALSE(item.Item().DisplayResult(&link, h.Param(quiet).data(), h.Meas(quiet).data(), 2));
}

TEST_F(PhaseCodingTest, DemoPassesEachSelectedPacketTypeOnce) {
    // No tester is set up: the demo run has to get its values without any reply.
    const int entry = harness.Add(item, Selecting({0, 1}));
    itemharness::RunOptions o = InCall();
    o.demo = true;
    const RunResult run = harness.Run(o);
    EXPECT_EQ(run.passed, 2);
    EXPECT_EQ(run.failed + run.invalid, 0);
    const HighratePhaseCodingMeas& m = Meas(entry);
    for (int packet = 0; packet < edr::kPacketTypes; ++packet) {
        EXPECT_EQ(m.abExecuted[packet], packet < 2 ? 1 : 0);
        if (packet >= 2) continue;
        // Demo values are checked by range, not by exact number. The lower bound is the default
        // limit, so a value within it agrees with the counted pass.
        EXPECT_GE(m.adShare[packet], 99.0);
        EXPECT_LE(m.adShare[packet], 100.0);
        EXPECT_LE(m.adBer[packet], 0.01);
    }
}

// Adds a scripted operator to the fixture. The scope holds a pointer to the host and is declared
// after it, so it is destroyed first.
struct PhaseCodingDialogTest : PhaseCodingTest {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    void Configure(Block& param, std::function<void(platform::Dialog&)> actions) {
        // The script must be queued before ConfigureTest, since the dialog is opened and played to
        // its end inside that call.
        host.QueueDialog(std::move(actions));
        item.Item().ConfigureTest(param.data());
    }
};

TEST_F(PhaseCodingDialogTest, EuropeUsaGreysTheChannelAndOkStoresTheFields) {
    using namespace phasecoding;
    Block param = item.Defaults();
    // The checks inside the script run only if the dialog really opens. The field checks after it
    // would fail if it did not, as the defaults differ from them.
    Configure(param, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Caption(), "EDR Differential Phase Encoding");
        EXPECT_TRUE(d.Controls().IsEnabled(IDC_TX_FREQUENCY));
        d.Type(IDC_TX_FREQUENCY, "40");
        // Greying must not clear the edit: the 40 typed before stays visible and is stored on OK,
        // though the field is disabled by then.
        d.Select(IDC_HOPPING, 0);
        EXPECT_FALSE(d.Controls().IsEnabled(IDC_TX_FREQUENCY));
        EXPECT_EQ(d.Controls().GetText(IDC_TX_FREQUENCY), "40");
        // A click toggles, so type 4 is switched on and the preselected type 0 off. With type 3
        // untouched this gives 0, 0, 0, 1, 1, 0.
        d.Click(IDC_SELECTED[4]);
        d.Click(IDC_SELECTED[0]);
        d.Click(IDC_BER_SHOWN);
        d.Type(IDC_SHARE_LIMIT, "97.5");
        d.Type(IDC_BURSTS, "250");
        d.Type(IDC_TX_LEVEL, "-35");
        d.Type(IDC_DESCRIPTION, "A description longer than the forty bytes it has");
        d.Click(IDOK);
    });
    const HighratePhaseCodingParam& p = P(param);
    EXPECT_EQ(p.nHoppingScheme, 0);
    EXPECT_EQ(p.dwTxFrequency, 40u);
    EXPECT_EQ(std::vector<uint8_t>(p.abSelected, p.abSelected + 6), (std::vector<uint8_t>{0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(p.bBerShown, 1);
    EXPECT_EQ(p.bShareShown, 1);
    EXPECT_EQ(p.dShareLimit, 97.5);
    EXPECT_EQ(p.dwBursts, 250u);
    EXPECT_EQ(p.dTxLevel, -35.0);
    // The field has 40 bytes, so 39 characters and the terminator remain of the longer text.
    EXPECT_STREQ(p.szDescription, "A description longer than the forty byt");

    // Opened on Europe/USA, the channel starts greyed out; Cancel keeps every byte.
    param[60] = 0x77;
    // Taken after the byte above is written, so the comparison covers it along with the named
    // fields.
    const Block before = param;
    Configure(param, [](platform::Dialog& d) {
        EXPECT_FALSE(d.Controls().IsEnabled(IDC_TX_FREQUENCY));
        d.Select(IDC_HOPPING, 1);
        EXPECT_TRUE(d.Controls().IsEnabled(IDC_TX_FREQUENCY));
        // Changes a stored flag before Cancel; without a pending change the test could not tell
        // Cancel from OK.
        d.Click(IDC_SHARE_SHOWN);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(param, before);
}

}  // namespace
}  // namespace edrtest
