// The frequency range item against the simulated Mestor: its commands, the
// poll for the end of each measurement, f(L) and f(H) against their limits,
// the band-edge spectra, the report with its two charts, and its dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "items/br/BandEdges/BandEdgesBlocks.h"
#include "items/br/BandEdges/BandEdgesResources.h"
#include "platform/dialog.h"
#include "platform/recording_dc.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace {

using itemharness::Block;
using itemharness::Harness;
using itemharness::LoadedItem;
using itemharness::RunEnd;
using itemharness::RunOptions;
using itemharness::RunResult;

// The two states are set equal here. RefusalsStopBeforeTheMeasurement overrides only the
// instrument state, setting it to 2, to provoke the refusal of an unsupported state.
RunOptions InCall() {
    RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    return o;
}

// n spectrum values: value i is -i.
std::string Values(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        // The comma goes before each value but the first, so the text holds exactly n values and
        // no trailing empty field: Values(3) is "0,-1,-2". The length checks in
        // SpectraNeedTheirNumberOfValues depend on that exact count.
        if (i) text += ',';
        text += std::to_string(-i);
    }
    return text;
}

// The Mestor in a call with the given rules before its own.
sim::Profile Tester(const std::string& rules) {
    // The include is appended directly, so a non-empty rules text must end in a newline or its
    // last line would run into the include line. The relative path starts from sim/profiles, the
    // folder given to Parse, and so leads to the same in_call.profile that other tests load by its
    // source path.
    const std::string text = rules + "include ../../tests/spectrum/profiles/in_call.profile\n";
    std::string error;
    std::optional<sim::Profile> profile =
        sim::Profile::Parse(text, "scripted", itemharness::SourcePath("sim/profiles"), &error);
    // A rule text that does not parse ends the test with the parser's own message, instead of an
    // empty profile being dereferenced below.
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

// The pattern is a regular expression, so callers must escape the question mark of a query. The
// optional digits and semicolon let it match the command as it is sent: "SIGN:STAT\\?" answers
// "1;SIGN:STAT?". The closing newline lets several rules be joined and handed to Tester.
std::string Reply(const std::string& pattern, const std::string& reply) {
    return "when (?:\\d+;)?" + pattern + "\n  reply " + reply + "\n";
}

// The harness is new for each test, but within one test it keeps its entries and message boxes.
// Tests that loop over cases therefore build their own Harness for each case and take only the
// item from here.
struct BandEdgesTest : ::testing::Test {
    Harness harness;
    const LoadedItem& item = LoadedItem::Get("BandEdges");

    Block Defaults() const { return item.Defaults(); }
    // This is a view onto the block's own bytes, not a copy: writing through it changes the block.
    // The block must be one of this item's parameter blocks, such as Defaults() returns.
    static BandEdgesParam& P(Block& b) { return *reinterpret_cast<BandEdgesParam*>(b.data()); }
    BandEdgesMeas& Meas(int entry) { return harness.MeasAs<BandEdgesMeas>(entry); }
    // The graphics flag is what makes the item fetch, store and draw spectra. It also enlarges the
    // measurement block from 40 to 1480 bytes, so only a run with this block may be read as
    // BandEdgesMeasWithSpectra.
    Block WithGraphics() {
        Block b = Defaults();
        P(b).bGraphicsSelected = 1;
        return b;
    }
};

TEST_F(BandEdgesTest, MeasuresBothEdgesPollingUntilReady) {
    harness.UseTester(itemharness::SourcePath("tests/spectrum/profiles/in_call.profile"));
    const int entry = harness.Add(item);
    const RunResult run = harness.Run(InCall());
    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    // The whole list is compared, so a missing, extra or reordered command fails. The lower edge
    // is measured first, transmitting on channel 0 with window -3,7; then the two channels are
    // swapped and the window moves to 73,11 for the upper edge. Each edge has two status queries
    // because the first answer is not yet ready, and its frequency is read only after the second.
    // No spectrum query appears, as the graphics are off by default.
    EXPECT_EQ(run.commands, (std::vector<std::string>{
                                "1;SIGN:STAT?",
                                "1;CONF:MSIG:TXL -40.0",
                                "1;PROC:SSIG:TMOD:LBT:PTYP DH5",
                                "1;PROC:SSIG:TMOD:LBT:LOTS:DH5P 339",
                                "1;PROC:SIGN:HSCH RXTX;*OPC?",
                                "1;PROC:SSIG:TMOD:TMTY LBT",
                                "1;PROC:SSIG:TMOD:LBT:PATT SPRS",
                                "1;PROC:SSIG:TMOD:LBT:WHIT OFF;*OPC?",
                                "1;PROC:SIGN:FREQ:UNIT CH",
                                "1;PROC:SSIG:LBT:FREQ 0,78",
                                "1;CONF:SPEC:FRAN:CONTROL:STAT 10",
                                "1;CONF:SPEC:FRAN:MWIN -3,7",
                                "1;CONF:SPEC:FRAN:THR -30.0",
                                "1;INIT:SPEC:FRAN",
                                "1;FETC:SPEC:FRAN:STAT?",
                                "1;FETC:SPEC:FRAN:STAT?",
                                "1;FETC:SPEC:FRAN:LFR?",
                                "1;PROC:SSIG:LBT:FREQ 78,0",
                                "1;CONF:SPEC:FRAN:MWIN 73,11",
                                "1;INIT:SPEC:FRAN",
                                "1;FETC:SPEC:FRAN:STAT?",
                                "1;FETC:SPEC:FRAN:STAT?",
                                "1;FETC:SPEC:FRAN:HFR?",
                            }));
    const BandEdgesMeas& m = Meas(entry);
    EXPECT_EQ(m.dLow, 2401.25);
    EXPECT_EQ(m.dHigh, 2481.75);
    // The sums are taken as int, so an edge marked invalid, whose executed flag is 0xFF, would
    // give at least 255 and not 2.
    EXPECT_EQ(m.bLowPassed + m.bHighPassed, 2);
    EXPECT_EQ(m.bLowExecuted + m.bHighExecuted, 2);
    EXPECT_EQ(run.passed, 2);
    EXPECT_EQ(run.steps.back().step, 14);

    // The lower edge has only a lower limit and the upper edge only an upper one; the side without
    // a limit is written as false. The closing 1,1 becomes 0,0 when nothing was measured, as the
    // demo test shows.
    EXPECT_EQ(harness.ExportReport(entry),
              (std::vector<std::string>{
                  "ShowTestSetHeader(0,Hopping Scheme: RX/TX single frequency, Packet Type: DH5, Length of "
                  "Testsequence: 339, Testmode: Loopback)",
                  "ShowTestSetHeader(2,10 Bursts, Detection Level: -30.0 dB, Pattern: Static PRBS, Tx Level: -40.0 "
                  "dBm)",
                  "ShowTestName(4,f (L) :,Channel:  0,(null))",
                  "ShowResult(4,2400d,false,2401.25d,MHz,1,1)",
                  "ShowTestName(5,f (H) :,Channel:  78,(null))",
                  "ShowResult(5,false,2483.5d,2481.75d,MHz,1,1)",
              }));
    EXPECT_EQ(harness.ParamAs<BandEdgesParam>(entry).dwPayloadLength, 339u);
}

// Both limits pass at their value; "NAN" is invalid and stored as 0.
TEST_F(BandEdgesTest, EdgesAreJudgedAgainstTheirLimits) {
    // The executed flag tells three outcomes apart: 1 for a judged number, 0xFF for "NAN" and 0
    // for an edge never judged. The three counts add up to 2 when both edges get an outcome. With
    // "abc" they add up to 1, because the refusal at the lower edge ends the run before the upper
    // edge is reached.
    struct Case {
        const char* low;
        const char* high;
        uint8_t lowPassed, lowExecuted, highPassed, highExecuted;
        int passed, failed, invalid;
    };
    // The second row lies 0.01 outside each limit: 2399.99 is below 2400.0 and 2483.51 is above
    // 2483.5, so both fail. The fourth row shows that quotes and blanks around a number do not
    // stop it from being read.
    const Case cases[] = {
        {"2400.0", "2483.5", 1, 1, 1, 1, 2, 0, 0},
        {"2399.99", "2483.51", 0, 1, 0, 1, 0, 2, 0},
        {"NAN", "NAN", 0, 0xFF, 0, 0xFF, 0, 0, 2},
        {"\" 2400.0\"", "\"2483.5 \"", 1, 1, 1, 1, 2, 0, 0},
        // Neither a number nor "NAN": a refusal, one failure, never judged
        // as 0; the lower edge judged before it stays.
        {"abc", "1.2.3", 0, 0, 0, 0, 0, 1, 0},
        {"2400.0", "ERR", 1, 1, 0, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.low) + " / " + c.high);
        // A new harness for each case keeps the entries and counts of one case out of the next.
        Harness h;
        h.UseTester(Tester(Reply("FETC:SPEC:FRAN:LFR\\?", c.low) + Reply("FETC:SPEC:FRAN:HFR\\?", c.high)));
        const int entry = h.Add(item);
        const RunResult run = h.Run(InCall());
        const BandEdgesMeas& m = h.MeasAs<BandEdgesMeas>(entry);
        EXPECT_EQ(m.bLowPassed, c.lowPassed);
        EXPECT_EQ(m.bLowExecuted, c.lowExecuted);
        EXPECT_EQ(m.bHighPassed, c.highPassed);
        EXPECT_EQ(m.bHighExecuted, c.highExecuted);
        if (c.lowExecuted == 0xFF) { EXPECT_EQ(m.dLow, 0.0); }
        EXPECT_EQ(run.passed, c.passed);
        EXPECT_EQ(run.failed, c.failed);
        EXPECT_EQ(run.invalid, c.invalid);
    }
}

// Any status but one that begins with "RDY" repeats the poll after 100 ms,
// as often as it comes.
TEST_F(BandEdgesTest, APollRepeatsUntilTheStatusBeginsWithRdy) {
    // The rule works as a shift register: each query is answered with S1, then S2, S3 and S4 move
    // up one place. The sets must run in this order, or a value would be overwritten before it is
    // passed on. S4 never changes, so from the fourth query on the answer stays RDYX. The lower
    // edge thus takes four queries, and the upper edge is ready at its first, which makes 4 + 1.
    std::string rules = "value S1 BUSY\nvalue S2 RD\nvalue S3 \"\"\nvalue S4 RDYX\n";
    rules += "when (?:\\d+;)?FETC:\\w+:FRAN:STAT\\?\n  reply ${S1}\n  set S1 ${S2}\n  set S2 ${S3}\n  set S3 ${S4}\n";
    harness.UseTester(Tester(rules));
    harness.Add(item);
    const RunResult run = harness.Run(InCall());
    // Every status query of the frequency range, the first and its repeats.
    EXPECT_EQ(std::count_if(run.commands.begin(), run.commands.end(),
                            [](const std::string& c) { return c.starts_with("1;FETC:") && c.ends_with(":FRAN:STAT?"); }),
              4 + 1);
    size_t repeats = 0;
    // Step 6 is the poll of the lower edge. Its four queries are one first try and three repeats;
    // the upper edge adds none, since it finds RDYX at once.
    for (const itemharness::StepRecord& s : run.steps)
        if (s.step == 6 && s.stepAction == STEP_REPEAT) ++repeats;
    EXPECT_EQ(repeats, 3u);
    // Three repeats of 100 ms each give the lower bound of 300 ms; the other steps may add to it.
    EXPECT_GE(run.elapsedMs, 300u);
    EXPECT_EQ(run.passed, 2);
}

// The tester's words as the steps read them: the call check takes "CONN"
// whole (a tail is another state, and refuses), the ready poll the first
// three characters "RDY", whatever follows.
TEST_F(BandEdgesTest, EachWordOfTheTesterIsReadAsItsStepReadsIt) {
    using namespace itemharness;
    // Tester is handed over as a function and not as a finished profile. Both checks below use the
    // same run and differ in the query they name and the words they expect to be accepted.
    const RunWithRules run = RunOf(item, Tester, InCall());
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
    ExpectReadings("the ready poll", BeginsWithWordReplies("RDY"),
                   AnswerGoesOn(run, "1;FETC:SPEC:FRAN:STAT?"));
}

// The lower spectrum needs at least 70 values and the upper 110, ten times the second number of
// their MWIN commands (7 and 11).
TEST_F(BandEdgesTest, SpectraNeedTheirNumberOfValues) {
    struct Case {
        int lower, upper;
        bool refused;
        int lastStep;
    };
    // Each short case is one value below its minimum. 69 lower values stop the run at step 8,
    // before the upper edge is measured; 109 upper values stop it at step 13. In the last case 75
    // lower values are more than needed, and the run still completes.
    const Case cases[] = {{69, 110, true, 8}, {70, 109, true, 13}, {75, 110, false, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lower) + "/" + std::to_string(c.upper));
        Harness h;
        std::string rules = "value SPEC " + Values(c.lower) + "\n";
        // Both spectra are fetched with the same query, so the reply has to change between them.
        // The command that sets the upper window swaps the stored text: queries before it get the
        // lower values, later ones the upper.
        rules += "when (?:\\d+;)?CONF:SPEC:FRAN:MWIN 73,11\n  set SPEC " + Values(c.upper) + "\n";
        rules += Reply("FETC:ARR:SPEC:FRAN\\?", "${SPEC}");
        h.UseTester(Tester(rules));
        const int entry = h.Add(item, WithGraphics());
        RunOptions options = InCall();
        // With the jump to the wrap-up off, the last recorded step is the one that refused, which
        // is what lastStep compares.
        options.jumpToWrapup = false;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.end, c.refused ? RunEnd::Stopped : RunEnd::Completed);
        EXPECT_EQ(run.steps.back().step, c.lastStep);
        if (c.refused) {
            ASSERT_EQ(h.Host().Boxes().size(), 1u);
            EXPECT_EQ(h.Host().Boxes()[0].text, itemharness::RefusalBox("The number of return values was unexpected low !", options));
            continue;
        }
        // The size is the 40 bytes of the plain block plus 70 + 110 doubles of 8 bytes: 40 + 1440
        // = 1480. It is asserted before the cast below, which would otherwise read past the end of
        // a smaller block.
        ASSERT_EQ(h.Meas(entry).size(), 1480u);
        const auto& s = *reinterpret_cast<const BandEdgesMeasWithSpectra*>(h.Meas(entry).data());
        // Value i of a reply is -i, so the first and last elements show that each spectrum begins
        // at the start of its own reply and is filled to its end.
        EXPECT_EQ(s.adLowerSpectrum[69], -69.0);
        EXPECT_EQ(s.adUpperSpectrum[0], 0.0);
        EXPECT_EQ(s.adUpperSpectrum[109], -109.0);
    }
}

TEST_F(BandEdgesTest, WithoutGraphicsNoSpectrumIsFetchedStoredOrDrawn) {
    harness.UseTester(itemharness::SourcePath("tests/spectrum/profiles/in_call.profile"));
    const int entry = harness.Add(item);
    const RunResult run = harness.Run(InCall());
    EXPECT_EQ(harness.Meas(entry).size(), 40u);
    // Steps 8 and 13 are the two spectrum fetches. They may still be recorded in the run, but they
    // must not send anything.
    for (const itemharness::StepRecord& s : run.steps)
        if (s.step == 8 || s.step == 13) { EXPECT_TRUE(s.commands.empty()); }
    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 0);
    EXPECT_TRUE(dc.Calls().empty());
    SubModuleLink link;
    // The results are saved into an empty link, so the failed lookup below shows that saving wrote
    // no spectrum entry.
    item.Item().SaveMeasdata(&link, harness.Param(entry).data(), harness.Meas(entry).data());
    CString value;
    EXPECT_FALSE(link.GetString(value, "Graphical Spectrum 1"));
}

// Demo mode leaves both results not performed; the charts show the zeroed
// spectra.
TEST_F(BandEdgesTest, DemoLeavesTheResultsNotPerformed) {
    const int entry = harness.Add(item, WithGraphics());
    RunOptions options = InCall();
    options.demo = true;
    const RunResult run = harness.Run(options);
    // The counts are added up so that one check covers all three outcomes: in demo mode nothing
    // may pass, fail or be invalid.
    EXPECT_EQ(run.passed + run.failed + run.invalid, 0);
    EXPECT_EQ(Meas(entry).bLowExecuted + Meas(entry).bHighExecuted, 0);
    const std::vector<std::string> report = harness.ExportReport(entry);
    // Entry 3 is the result line of the lower edge, after two header lines and its name line. The
    // limit is still shown, while the value and both closing flags are 0.
    EXPECT_EQ(report[3], "ShowResult(4,2400d,false,0d,MHz,0,0)");

    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 42);
    std::vector<std::string> texts;
    for (const platform::DrawCall& call : dc.CallsOf("TextOut")) texts.push_back(call.text);
    auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Spectrum Frequency Range Graphic"), 2);
    EXPECT_TRUE(has("lower Part, TX Channel 0"));
    EXPECT_TRUE(has("upper Part, TX Channel 78"));
    for (const char* label : {"2399.0", "2405.0", "2475.0", "2485.0", "-80.0 dBm", "0.0 dBm"})
        EXPECT_TRUE(has(label)) << label;
    // Each chart: its navy curve, flat at 0 dBm, then the grey threshold line.
    size_t thresholds = 0;
    const std::vector<platform::DrawCall>& calls = dc.Calls();
    // The loop looks two calls ahead. The bound is written as i + 2 < size because size() - 2 is
    // unsigned and would wrap round for a list of fewer than two calls.
    for (size_t i = 0; i + 2 < calls.size(); ++i) {
        // 96 / 90 is an integer division and gives 1. Colour and this argument together pick out
        // the threshold pen from the other pens selected while drawing.
        if (calls[i].op != "SelectPen" || calls[i].colour != RGB(128, 128, 128) || calls[i].args[1] != 96 / 90)
            continue;
        ++thresholds;
        EXPECT_EQ(calls[i + 1].op, "MoveTo");
        EXPECT_EQ(calls[i + 2].op, "LineTo");
        // Both ends have the same y coordinate, so the threshold line is horizontal.
        EXPECT_EQ(calls[i + 1].args[1], calls[i + 2].args[1]);
    }
    EXPECT_EQ(thresholds, 2u);
    // A set keeps each y coordinate once. All-zero spectra give a flat curve, so each chart adds a
    // single height, and two heights in total also show that the charts are drawn at different
    // places.
    std::set<int> curveHeights;
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].op == "LineTo" && calls[i].penColour == RGB(0, 0, 128)) curveHeights.insert(calls[i].args[1]);
    EXPECT_EQ(curveHeights.size(), 2u);  // one flat line in each chart
}

// The first case is refused for its instrument state alone, with no extra rules. The second has a
// supported state but a tester that answers the call check with "SBY" instead of "CONN".
TEST_F(BandEdgesTest, RefusalsStopBeforeTheMeasurement) {
    struct Case {
        int instrumentState;
        std::string rules;
        const char* message;
    };
    const Case cases[] = {
        {2, "", "This testitem does not support the current instrument state !"},
        {1, Reply("SIGN:STAT\\?", "SBY"), "Bluetooth connection lost!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Harness h;
        h.UseTester(Tester(c.rules));
        h.Add(item);
        RunOptions options = InCall();
        options.instrumentState = c.instrumentState;
        options.jumpToWrapup = false;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.end, RunEnd::Stopped);
        // At most one command may go out, which leaves room for the call check "SIGN:STAT?" but
        // for no configuration command after it.
        EXPECT_LE(run.commands.size(), 1u);
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, itemharness::RefusalBox(c.message, options));
    }
}

// The order of the members matters: scope is given the address of host, so host must be declared
// first. Members are destroyed in reverse, so the scope also ends while the host still exists.
struct BandEdgesDialogTest : BandEdgesTest {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
};

TEST_F(BandEdgesDialogTest, OkCopiesEveryFieldBackAndCancelNothing) {
    using namespace bandedges;
    Block param = Defaults();
    // The script is only queued here. It runs when ConfigureTest opens the dialog, so it must be
    // queued before that call, and its expectations are checked during it.
    host.QueueDialog([](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "Bluetooth Spectrum Frequency Range");
        for (const auto& control : c.All()) EXPECT_TRUE(control.enabled);
        EXPECT_EQ(c.GetText(IDC_LIMIT_HIGH), "2483.5");
        EXPECT_EQ(c.GetText(IDC_SCENARIO), "Loopback");
        d.Select(IDC_SCENARIO, 0);
        d.Select(IDC_HOPPING, 0);
        d.Select(IDC_PACKET_TYPE, 0);
        d.Type(IDC_TX_FREQUENCY_1, "2");
        d.Type(IDC_RX_FREQUENCY_1, "76");
        d.Type(IDC_TX_FREQUENCY_2, "77");
        d.Type(IDC_RX_FREQUENCY_2, "1");
        d.Type(IDC_TX_LEVEL, "-45");
        d.Type(IDC_SWEEPS, "5");
        d.Type(IDC_DET_LEVEL, "-32.5");
        // A click toggles the box. The graphics are off in the defaults, so this click turns them
        // on; in the Cancel part below the same click turns them off again.
        d.Click(IDC_GRAPHICS);
        d.Type(IDC_LIMIT_LOW, "2400.5");
        d.Type(IDC_LIMIT_HIGH, "2483");
        d.Type(IDC_DESCRIPTION, "Edges");
        d.Click(IDOK);
    });
    item.Item().ConfigureTest(param.data());
    const BandEdgesParam& p = P(param);
    EXPECT_EQ(p.nScenario, 0);
    EXPECT_EQ(p.nHoppingScheme, 0);
    EXPECT_EQ(p.nPacketType, 0);
    EXPECT_EQ(p.adwTxFrequency[0], 2u);
    EXPECT_EQ(p.adwRxFrequency[0], 76u);
    EXPECT_EQ(p.adwTxFrequency[1], 77u);
    EXPECT_EQ(p.adwRxFrequency[1], 1u);
    EXPECT_EQ(p.dTxLevel, -45.0);
    EXPECT_EQ(p.dwBursts, 5u);
    EXPECT_EQ(p.dDetLevel, -32.5);
    EXPECT_EQ(p.bGraphicsSelected, 1);
    EXPECT_EQ(p.dLimitLow, 2400.5);
    EXPECT_EQ(p.dLimitHigh, 2483.0);
    EXPECT_STREQ(p.szDescription, "Edges");

    // The copy is taken after OK has changed the block, so the second dialog opens on those
    // values. Comparing whole blocks also catches a change in a field that the script never
    // touches.
    const Block before = param;
    host.QueueDialog([](platform::Dialog& d) {
        d.Type(IDC_LIMIT_LOW, "1");
        d.Click(IDC_GRAPHICS);
        d.Click(IDCANCEL);
    });
    item.Item().ConfigureTest(param.data());
    EXPECT_EQ(param, before);
}

}  // namespace
