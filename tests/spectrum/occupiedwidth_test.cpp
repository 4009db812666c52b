// The 20 dB bandwidth item against the simulated Mestor: its commands, the
// bandwidth judged against the limit the emission peak chooses, the
// firmware's trace length, the traces, the refusals and the demo values.
#include <algorithm>
#include <cstring>

#include "platform/recording_dc.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/spectrum/OccupiedWidthFixture.h"
#include "tests/itemharness/ReplyWords.h"
#include "tests/itemharness/ItemTesting.h"

namespace spectrum {
namespace {

// Runs the item against scripted or profile-driven replies and checks the commands sent, the
// results stored in the measurement block and the run's counts of passed, failed and invalid
// results. A channel is measured by setting its frequency, starting the measurement and fetching
// the bandwidth; with graphics a trace is fetched as well and stored behind the first 184 bytes of
// the block. A reply the item cannot use ends the measurement with one message box. The run also
// writes to the parameters, since the firmware check may clear the trace flag there, so tests read
// them back from the harness afterwards. The last test leaves the run out and calls saving and
// loading directly.
size_t Count(const RunResult& run, const std::string& command) {
    return static_cast<size_t>(std::count(run.commands.begin(), run.commands.end(), command));
}

TEST_F(OccupiedWidthTest, MeasuresThreeChannelsInLoopback) {
    UseProfileTester();
    const int entry = harness.Add(item);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    // The setup goes out once; after that each channel repeats frequency, measured channel, start
    // and fetch, and a single abort ends the run. In loopback the frequency command carries two
    // channels: 0 goes with 78, while 39 and 78 go with 0.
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
                                "1;CONF:SPEC:BWID:CONT:REP SING,NONE,NONE",
                                "1;CONF:SPEC:BWID:CONT:STAT 10",
                                "1;CONF:SPEC:BWID:CONT:RMOD ARR",
                                "1;CONF:SPEC:BWID:MMOD SING",
                                "1;CONF:SPEC:BWID:MCH 0",
                                "1;CONF:SPEC:BWID:DLEV -20.0",
                                "1;INIT:SPEC:BWID",
                                "1;FETC:SPEC:BWID?",
                                "1;PROC:SSIG:LBT:FREQ 39,0",
                                "1;CONF:SPEC:BWID:MCH 39",
                                "1;INIT:SPEC:BWID",
                                "1;FETC:SPEC:BWID?",
                                "1;PROC:SSIG:LBT:FREQ 78,0",
                                "1;CONF:SPEC:BWID:MCH 78",
                                "1;INIT:SPEC:BWID",
                                "1;FETC:SPEC:BWID?",
                                "1;ABOR:SPEC:BWID",
                            }));
    // Steps 0 to 14, whatever is queued.
    ASSERT_EQ(run.steps.size(), 15u);
    EXPECT_EQ(run.steps.back().step, 14);
    // Three results, low edge, high edge and bandwidth, for each of three channels.
    EXPECT_EQ(run.passed, 9);
    EXPECT_EQ(run.failed + run.invalid, 0);
    for (const OccupiedWidthChannel& r : Meas(entry).aChannel) {
        EXPECT_EQ(r.dPeak, 2.1);
        EXPECT_EQ(r.dLow, -462.5);
        EXPECT_EQ(r.dHigh, 471.25);
        EXPECT_EQ(r.dWidth, 933.75);
        EXPECT_EQ(r.bLowPassed + r.bHighPassed + r.bWidthPassed, 3);
        // The marks are summed: 3 means three ones, as the 0xFF of an invalid field would push the
        // sum far past it.
        EXPECT_EQ(r.bLowExecuted + r.bHighExecuted + r.bWidthExecuted, 3);
    }
    EXPECT_EQ(Param(entry).bLongTrace, 1);
}

TEST_F(OccupiedWidthTest, TxTestAndEuropeanHoppingUseTheirCommands) {
    UseProfileTester();
    Block param = Defaults();
    // Index 0 of each list: TX test, European hopping, and DH1 with its length of 27.
    P(param).nScenario = 0;
    P(param).nHoppingScheme = 0;
    P(param).nPacketType = 0;
    harness.Add(item, param);
    const RunResult run = harness.Run(InCall());
    // Unlike in loopback, the frequency commands here carry one channel, and each ends in *OPC?,
    // which the instrument answers once the operation is complete.
    for (const char* command : {"1;PROC:SSIG:TMOD:TXT:PTYP DH1", "1;PROC:SSIG:TMOD:TXT:LOTS:DH1P 27",
                                "1;PROC:SIGN:HSCH EUSA;*OPC?", "1;PROC:SSIG:TMOD:TMTY TXT",
                                "1;PROC:SSIG:TMOD:TXT:PATT SPRS;*OPC?", "1;PROC:SSIG:TXT:FREQ 0;*OPC?",
                                "1;PROC:SSIG:TXT:FREQ 39;*OPC?", "1;PROC:SSIG:TXT:FREQ 78;*OPC?"})
        EXPECT_EQ(Count(run, command), 1u) << command;
    EXPECT_EQ(run.passed, 9);
}

TEST_F(OccupiedWidthTest, SettingsOutsideTheirListsQueueNothingForThem) {
    UseProfileTester();
    Block param = Defaults();
    // Values above and below the lists. Each setting has to be checked on its own, as each would
    // put its own commands into the queue.
    P(param).nScenario = 2;
    P(param).nHoppingScheme = 5;
    P(param).nPacketType = -1;
    harness.Add(item, param);
    const RunResult run = harness.Run(InCall());
    for (const std::string& c : run.commands) {
        EXPECT_EQ(c.find("TMOD"), std::string::npos) << c;
        EXPECT_EQ(c.find("HSCH"), std::string::npos) << c;
        // The blank matters: "PROC:SIGN:FREQ:UNIT CH" does not depend on these settings and must
        // not be caught, unlike a command that sets a channel.
        EXPECT_EQ(c.find("FREQ "), std::string::npos) << c;
    }
    // The measurement itself still goes through all three channels.
    EXPECT_EQ(Count(run, "1;FETC:SPEC:BWID?"), 3u);
}

// The limit is chosen by the sign of the emission peak; both limits are
// inclusive, and a second limit of 0 fails every bandwidth of a negative peak.
TEST_F(OccupiedWidthTest, BandwidthIsJudgedAgainstTheLimitThePeakChooses) {
    struct Case {
        const char* peak;
        const char* width;   // Hz
        double limit2;
        uint8_t passed;
    };
    // The first limit is the default of 1000 kHz and the widths are in Hz, so 1000000 just passes
    // and 1000001 fails. A peak of -0.1 moves the edge to 1500 kHz, where 1500000 passes and
    // 1500001 fails. The "NAN" peak passes with a second limit of 0, which shows that it is judged
    // against the first.
    const Case cases[] = {
        {"0.0", "1000000", 1500.0, 1},  {"0.0", "1000001", 1500.0, 0},  {"3.2", "1000000", 1500.0, 1},
        {"-0.1", "1000001", 1500.0, 1}, {"-0.1", "1500000", 1500.0, 1}, {"-0.1", "1500001", 1500.0, 0},
        {"-4", "1", 0.0, 0},            {"NAN", "1000000", 0.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.peak) + " dBm, " + c.width + " Hz");
        Harness h;
        h.Link().m_strInstrumentId = kNewFirmware;
        h.UseTester(ScriptedTester(Bandwidth(c.peak, "-500000", "500000", c.width)));
        Block param = Defaults();
        P(param).bOnlyFirstChannel = 1;
        P(param).dLimitWidth2 = c.limit2;
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(InCall());
        const OccupiedWidthChannel& r = h.MeasAs<OccupiedWidthMeas>(entry).aChannel[0];
        EXPECT_EQ(r.bWidthPassed, c.passed);
        EXPECT_EQ(r.bWidthExecuted, 1);
        // The reply is in Hz and the block in kHz: 1000001 is stored as 1000.001.
        EXPECT_EQ(r.dWidth, std::stod(c.width) / 1000.0);
        EXPECT_EQ(run.failed, 1 - c.passed);
        // The low and high edges have no limit and pass once they are read, which gives the fixed
        // 2.
        EXPECT_EQ(run.passed, 2 + c.passed);
    }
}

// "NAN" fields, and fields that are not one number, are stored as 0 and
// counted as invalid; a reply too short for a field is taken as such a field.
TEST_F(OccupiedWidthTest, NanFieldsAreInvalid) {
    Block param = Defaults();
    P(param).bOnlyFirstChannel = 1;
    Harness h;
    h.Link().m_strInstrumentId = kNewFirmware;
    // Blanks around a number do no harm: " -2.5" and "480000 " are read as numbers, while the low
    // edge and the width are invalid.
    h.UseTester(ScriptedTester(Bandwidth(" -2.5", "NAN", "480000 ", "NAN")));
    const int entry = h.Add(item, param);
    const RunResult run = h.Run(InCall());
    const OccupiedWidthChannel& r = h.MeasAs<OccupiedWidthMeas>(entry).aChannel[0];
    EXPECT_EQ(r.dLow, 0.0);
    // The mark has three states: 0 for not measured, 1 for measured and 0xFF for a field without a
    // usable number.
    EXPECT_EQ(r.bLowExecuted, 0xFF);
    EXPECT_EQ(r.bLowPassed, 0);
    EXPECT_EQ(r.dWidth, 0.0);
    EXPECT_EQ(r.bWidthExecuted, 0xFF);
    EXPECT_EQ(r.dHigh, 480.0);
    EXPECT_EQ(r.bHighExecuted, 1);
    EXPECT_EQ(r.dPeak, -2.5);
    // Low edge and width are invalid and the high edge passes, three results in all. The peak has
    // no verdict of its own and appears in no count.
    EXPECT_EQ(run.invalid, 2);
    EXPECT_EQ(run.passed, 1);
}

// A field that is neither a number nor "NAN" refuses, naming it; one a short
// reply lacks refuses with the item's message; either before anything of the
// reply is stored.
TEST_F(OccupiedWidthTest, FieldsItCannotUseRefuse) {
    Block param = Defaults();
    P(param).bOnlyFirstChannel = 1;
    const std::string query = "1;FETC:SPEC:BWID?";
    // The first reply has two unusable fields, and the message names "abc", not "1.2.3". The
    // second breaks off after four fields. In the third the peak itself is the word.
    const struct {
        std::string reply;
        std::string message;
    } cases[] = {
        {Bandwidth(" -2.5", "abc", "480000 ", "1.2.3"), itemharness::WordAnsweredMessage("abc", 9, 12, query)},
        {"0,0,-3.5,1", "The number of return values was unexpected low !"},
        {Bandwidth("ERR", "1000", "480000", "479000"), itemharness::WordAnsweredMessage("ERR", 2, 12, query)},
    };
    for (const auto& [reply, message] : cases) {
        SCOPED_TRACE(reply);
        Harness h;
        h.Link().m_strInstrumentId = kNewFirmware;
        h.UseTester(ScriptedTester(reply));
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(InCall());
        const OccupiedWidthChannel& r = h.MeasAs<OccupiedWidthMeas>(entry).aChannel[0];
        EXPECT_EQ(r.bLowExecuted + r.bHighExecuted + r.bWidthExecuted, 0);
        // The first reply's peak of " -2.5" could be read, so 0.0 here shows that the fields are
        // checked before the first of them is stored.
        EXPECT_EQ(r.dPeak, 0.0);
        // The refusal counts as one failure although no result was judged.
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed + run.invalid, 0);
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, message);
    }
}

// The firmware version in the identity's fourth field decides the trace
// length; the check only ever clears the flag.
TEST_F(OccupiedWidthTest, FirmwareChoosesTheTraceQueryAndLength) {
    struct Case {
        const char* identity;
        uint8_t flagBefore;
        uint8_t flagAfter;
    };
    // 5.40 and 5.4 clear the flag and 5.50 keeps it, so the change lies above 5.40 and no higher
    // than 5.50. Letters around the number are skipped, as in "V6.05b". A fourth field without a
    // number, or no fourth field, counts as old firmware. The last case starts at 0 and stays
    // there although the firmware is new.
    const Case cases[] = {
        {"Telvano,Mestor,1,5.40", 1, 0},  {"Telvano,Mestor,1,5.50", 1, 1}, {"Telvano,Mestor,1,V6.05b", 1, 1},
        {"Telvano,Mestor,1,5.4", 1, 0},   {"Telvano,Mestor,1,none", 1, 0}, {"Telvano,Mestor", 1, 0},
        {"", 1, 0},                       {kNewFirmware, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identity);
        Harness h;
        h.Link().m_strInstrumentId = c.identity;
        // 800 values are more than either length takes, so one reply serves all cases, and the
        // surplus must be dropped rather than run into the next trace.
        h.UseTester(ScriptedTester(Bandwidth("1", "-1", "1", "2"), TraceReply(800)));
        Block param = WithGraphics();
        P(param).bLongTrace = c.flagBefore;
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
        EXPECT_EQ(h.ParamAs<OccupiedWidthParam>(entry).bLongTrace, c.flagAfter);
        const bool longTrace = c.flagAfter != 0;
        EXPECT_EQ(Count(run, longTrace ? "1;FETC:ARR:SPEC:BWID:MAX:EXT?" : "1;FETC:ARR:SPEC:BWID:MAX?"), 3u);
        // Packed with the stride of the trace length: the first points of
        // every trace, and nothing after the third.
        const int n = longTrace ? 794 : 564;
        const Block& meas = h.Meas(entry);
        // The size is that of three long traces, 184 + 3 * 794 * 8 bytes, even when the short ones
        // are stored.
        ASSERT_EQ(meas.size(), 19240u);
        const double* traces = reinterpret_cast<const double*>(meas.data() + 184);
        for (int t = 0; t < 3; ++t) {
            EXPECT_DOUBLE_EQ(traces[t * n + 1], -0.1);
            // Value i of the reply is -i / 10, so a trace ends at -79.3 with 794 points and at
            // -56.3 with 564. Checking both ends of each trace catches a wrong stride.
            EXPECT_DOUBLE_EQ(traces[t * n + n - 1], -(n - 1) / 10.0);
        }
        // Short traces fill 3 * 564 = 1692 doubles and leave 690 that must still be 0. For long
        // traces the range is empty and the check holds by itself.
        EXPECT_TRUE(std::all_of(traces + 3 * n, traces + 3 * 794, [](double v) { return v == 0.0; }));
    }
}

TEST_F(OccupiedWidthTest, ATraceWithTooFewValuesRefuses) {
    // 793 is one value short of the long trace that the new firmware calls for.
    for (int n : {793, 0}) {
        SCOPED_TRACE(n);
        Harness h;
        h.Link().m_strInstrumentId = kNewFirmware;
        h.UseTester(ScriptedTester(Bandwidth("1", "-1", "1", "2"), n ? TraceReply(n) : std::string("\"\"")));
        h.Add(item, WithGraphics());
        RunOptions options = InCall();
        // With the jump off, the last step recorded is the one that refused.
        options.jumpToWrapup = false;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.end, itemharness::RunEnd::Stopped);
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, itemharness::RefusalBox("The number of return values was unexpected low !", options));
        // Step 6 belongs to the first channel's trace; steps 7 to 12 serve the other two channels
        // and must not be reached.
        EXPECT_EQ(run.steps.back().step, 6);
    }
}

TEST_F(OccupiedWidthTest, RefusalsStopBeforeTheMeasurement) {
    struct Case {
        const char* what;
        int instrumentState;
        const char* signalling;
        const char* message;
        size_t commands;
    };
    // The instrument state is checked before anything is sent, hence 0 commands. A lost connection
    // shows only in the answer to the state query, which is then the one command sent.
    const Case cases[] = {
        {"instrument state", 2, "CONN", "This testitem does not support the current instrument state !", 0},
        {"connection lost", 1, "SBY", "Bluetooth connection lost!", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        // The added rule answers the state query with the case's word; its optional digits and
        // semicolon take the "1;" in front of the command.
        h.UseTester(ScriptedTester(Bandwidth("1", "-1", "1", "2"), TraceReply(794),
                                   std::string("when (?:\\d+;)?SIGN:STAT\\?\n  reply ") + c.signalling + "\n"));
        h.Add(item);
        RunOptions options = InCall();
        options.instrumentState = c.instrumentState;
        options.jumpToWrapup = false;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.end, itemharness::RunEnd::Stopped);
        EXPECT_EQ(run.commands.size(), c.commands);
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, itemharness::RefusalBox(c.message, options));
    }
}

// The call check takes "CONN" whole: the word with a tail, a blank or in
// another case is another state, and refuses.
TEST_F(OccupiedWidthTest, TheCallCheckReadsTheStateWhole) {
    using namespace itemharness;
    RunOptions options = InCall();
    options.instrumentId = kNewFirmware;
    // The rules with the reply under test come in through the lambda, while the bandwidth and
    // trace replies stay good, so the answer to the state query decides whether the run goes on.
    const RunWithRules run = RunOf(
        item,
        [](const std::string& rules) { return ScriptedTester(Bandwidth("1", "-1", "1", "2"), TraceReply(794), rules); },
        options);
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
}

TEST_F(OccupiedWidthTest, SingleChannelMeasuresChannelOneOnly) {
    UseProfileTester();
    const int entry = harness.Add(item, WithGraphics(true));
    const RunResult run = harness.Run(InCall());
    ASSERT_EQ(run.steps.size(), 15u);
    // The steps of the other two channels are still gone through and recorded, but they send
    // nothing.
    for (const itemharness::StepRecord& s : run.steps)
        if (s.step >= 7 && s.step <= 12) { EXPECT_TRUE(s.commands.empty()) << s.step; }
    EXPECT_EQ(Count(run, "1;FETC:SPEC:BWID?"), 1u);
    EXPECT_EQ(Count(run, "1;FETC:ARR:SPEC:BWID:MAX:EXT?"), 1u);
    EXPECT_EQ(run.passed, 3);
    const OccupiedWidthMeas& m = Meas(entry);
    // Two channel results of 56 bytes each, compared as raw bytes so that values and marks are
    // covered together.
    const std::vector<uint8_t> zero(56 * 2, 0);
    EXPECT_EQ(std::memcmp(&m.aChannel[1], zero.data(), zero.size()), 0);
    // Starts at the second trace and covers the third as well, as the two lie one behind the
    // other.
    const double* second = Trace(entry, 1, 794);
    EXPECT_TRUE(std::all_of(second, second + 2 * 794, [](double v) { return v == 0.0; }));
    EXPECT_EQ(Trace(entry, 0, 794)[409], 0.0);
    EXPECT_EQ(Trace(entry, 0, 794)[0], -45.0);
}

TEST_F(OccupiedWidthTest, DemoValuesComeFromTheirOwnRangesAndAllPass) {
    for (uint8_t longTrace : {1, 0}) {
        SCOPED_TRACE(longTrace ? "long trace" : "short trace");
        Harness h;
        Block param = WithGraphics();
        P(param).bLongTrace = longTrace;
        const int entry = h.Add(item, param);
        RunOptions options = InCall();
        options.demo = true;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.passed, 9);
        EXPECT_EQ(h.ParamAs<OccupiedWidthParam>(entry).bLongTrace, longTrace);  // no firmware check
        const OccupiedWidthMeas& m = h.MeasAs<OccupiedWidthMeas>(entry);
        struct Range {
            double peak[2], low[2], high[2];
        };
        // The second channel's edges give a width of 1000 to 1400 kHz, which the first limit of
        // 1000 would fail nearly throughout, so its peak has to stay below 0 to choose the second
        // limit. The other two reach 1000 at the most and pass under the first limit, whatever the
        // sign of the peak.
        const Range ranges[] = {{{1.0, 5.5}, {-500, -400}, {400, 500}},
                                {{-5.0, -0.01}, {-700, -500}, {500, 700}},
                                {{-5.0, 5.0}, {-500, -350}, {350, 500}}};
        for (int c = 0; c < 3; ++c) {
            const OccupiedWidthChannel& r = m.aChannel[c];
            EXPECT_GE(r.dPeak, ranges[c].peak[0]);
            EXPECT_LE(r.dPeak, ranges[c].peak[1]);
            EXPECT_GE(r.dLow, ranges[c].low[0]);
            EXPECT_LE(r.dLow, ranges[c].low[1]);
            EXPECT_GE(r.dHigh, ranges[c].high[0]);
            EXPECT_LE(r.dHigh, ranges[c].high[1]);
            // The width has no range of its own but is the difference of the two stored edges, so
            // it can be compared exactly.
            EXPECT_EQ(r.dWidth, r.dHigh - r.dLow);
            EXPECT_EQ(r.bLowPassed + r.bHighPassed + r.bWidthPassed, 3);
            EXPECT_EQ(r.bLowExecuted + r.bHighExecuted + r.bWidthExecuted, 3);
        }
        // The demo spectrum: its top of 0.0 at point 409 and its -20 dB
        // crossings; each further trace a little below the one before.
        const int n = longTrace ? 794 : 564;
        const double* traces = reinterpret_cast<const double*>(h.Meas(entry).data() + 184);
        EXPECT_EQ(*std::max_element(traces, traces + n), 0.0);
        EXPECT_EQ(traces[409], 0.0);
        EXPECT_EQ(traces[0], -45.5);
        // The trace rises through -20 dB between points 279 and 280 and is still above it at 515.
        // These points all lie below 564, so they hold for the short trace too.
        EXPECT_EQ(traces[279], -21.29);
        EXPECT_EQ(traces[280], -19.3);
        EXPECT_EQ(traces[515], -19.23);
        for (int i = 0; i < n; ++i) {
            // The second trace lies 0.01 to 1.0 below the first, the third 0.01 to 2.0 below the
            // second. The 1e-9 takes up the rounding of the subtraction.
            EXPECT_LE(traces[n + i] - traces[i], -0.01 + 1e-9);
            EXPECT_GE(traces[n + i] - traces[i], -1.0 - 1e-9);
            EXPECT_LE(traces[2 * n + i] - traces[n + i], -0.01 + 1e-9);
            EXPECT_GE(traces[2 * n + i] - traces[n + i], -2.0 - 1e-9);
        }
        // Index 1692 is the first double behind three short traces. With long ones it lies inside
        // the third trace, which starts at 1588, so the check is left out.
        if (!longTrace) { EXPECT_EQ(traces[3 * 564], 0.0); }
    }
}

TEST_F(OccupiedWidthTest, MeasurementBlockAndTraceKeysFollowTheSettings) {
    Block param = Defaults();
    EXPECT_EQ(item.Item().GetMeasDataSize(param.data()), 184);
    for (uint8_t longTrace : {0, 1}) {
        SCOPED_TRACE(longTrace);
        Block graphics = WithGraphics();
        P(graphics).bLongTrace = longTrace;
        // The trace length does not change the size; only the stride inside the block follows it.
        EXPECT_EQ(item.Item().GetMeasDataSize(graphics.data()), 19240);
        const int n = longTrace ? 794 : 564;
        Block meas(19240, 0);
        double* traces = reinterpret_cast<double*>(meas.data() + 184);
        // 97 divides neither 794 nor 564, so each trace starts at another point of the pattern and
        // swapped traces would show. Multiples of 0.25 are exact in binary and short in decimal,
        // which lets them come back from text unchanged. Every 97th value is a negative zero,
        // whose sign must survive too, as the blocks are compared byte by byte.
        for (int i = 0; i < 3 * n; ++i) traces[i] = -0.25 * (i % 97);
        // A stale reference that saving must clear in the block it is given; left in place it
        // would also spoil the comparison with the loaded block.
        reinterpret_cast<OccupiedWidthMeas*>(meas.data())->adwTraceReference[1] = 0xDEADBEEF;
        SubModuleLink link;
        item.Item().SaveMeasdata(&link, graphics.data(), meas.data());
        EXPECT_EQ(reinterpret_cast<OccupiedWidthMeas*>(meas.data())->adwTraceReference[1], 0u);
        CString value;
        ASSERT_TRUE(link.GetString(value, "Graphical Spectrum 3"));
        // One string holds a whole trace, n values with n - 1 separators. The third key is looked
        // at because it exists only when all three traces were written.
        EXPECT_EQ(std::count(value.c_str(), value.c_str() + value.GetLength(), ';'), n - 1);
        Block loaded(19240, 0);
        item.Item().LoadMeasdata(&link, graphics.data(), loaded.data());
        EXPECT_EQ(loaded, meas);

        // Without graphics no trace is stored or read.
        link.m_saParamKeys.RemoveAll();
        link.m_saParamValues.RemoveAll();
        // The block still holds its traces, so it is the graphics setting and not the data that
        // keeps them from being stored.
        item.Item().SaveMeasdata(&link, param.data(), meas.data());
        EXPECT_FALSE(link.GetString(value, "Graphical Spectrum 1"));
    }
}

}  // namespace
}  // namespace spectrum
