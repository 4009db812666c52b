// The low-energy connection setup: the chain of step-0 checks, the levels
// and attenuations, the LE device opened on the tester's port, the
// connection check on the virtual clock, each entry's duration in the report,
// the common settings and the demo values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "kitbase/TestItems.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/itemharness/ReplyWords.h"
#include "tests/lowenergy/LowEnergyTesting.h"

namespace lowenergytest {
namespace {

using itemharness::Block;
using itemharness::RunResult;

constexpr char kRefusedState[] = "This testItem does not support the current instrument state!";
constexpr char kNotEnabled[] =
    "Connection configuration for Low Energy is not enabled!\nPlease check 'Configuration -> BT Low Energy device'.";
constexpr char kNotActivated[] = "Bluetooth Low Energy is not activated, please check Basic Initializing!";
// After a call the message names the step that leads to low energy.
constexpr char kReleaseCallFirst[] =
    "This testItem does not support the current instrument state!\nRelease the call first: put \"Bluetooth Call "
    "Release\" with \"Free all Mestor resources\" before this item.";
constexpr char kOptionMissing[] = "This testitem requires an option, which was not installed on the Mestor!";
constexpr char kCheckFailed[] =
    "Connection Check failed!\nPlease verify RF connection and/or EUT control parameters.";

std::vector<int> ExecutedSteps(const RunResult& run) {
    std::vector<int> steps;
    for (const auto& s : run.steps) steps.push_back(s.step);
    return steps;
}

struct LowLinkEstablishTest : LowEnergyTest {
    LowLinkEstablishTest() { harness.UseTester(Mestor()); }

    Block WithCheck(bool check) {
        Block b = setup.Defaults();
        SetupParam(b).bConnectionCheck = check ? 1 : 0;
        return b;
    }
    const LowLinkEstablishMeas& Meas(int entry) { return harness.MeasAs<LowLinkEstablishMeas>(entry); }
    // The duration text of the connection line in the entry's report.
    std::string ConnectionLine(int entry) {
        for (const std::string& line : harness.ExportReport(entry))
            if (line.find("Connection to LE-Device:") != std::string::npos) return line;
        return "";
    }
};

struct StateCase {
    const char* what;
    int instrumentState;
    int signallingState;
    int leState;
    bool leEnabled;
    const char* message;   // null: accepted
};

TEST_F(LowLinkEstablishTest, StepZeroTakesTheLeStateOrRefusesInItsOrder) {
    const StateCase cases[] = {
        {"run start, LE state 3", 0, 1, 3, true, nullptr},
        {"a second setup in the run", 3, 1, 3, true, nullptr},
        {"a call set up", 1, 1, 3, true, kReleaseCallFirst},
        {"a call set up, before everything else", 1, 1, -1, false, kReleaseCallFirst},
        {"a state of no call", 2, 1, 3, true, kRefusedState},
        {"LE disabled before LE not activated", 0, 1, -1, false, kNotEnabled},
        {"LE not activated", 0, 1, -1, true, kNotActivated},
        {"LE option missing", 0, 1, -2, true, kOptionMissing},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.what);
        itemharness::Harness h;
        itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        h.UseTester(Mestor());
        const int entry = h.Add(setup, WithCheck(false));
        itemharness::RunOptions options = LeRun();
        options.instrumentState = c.instrumentState;
        options.signallingState = c.signallingState;
        options.leState = c.leState;
        options.leEnabled = c.leEnabled;
        const RunResult run = h.Run(options);
        const std::vector<std::string> boxes = BoxTexts(h.Host());
        const auto& m = h.MeasAs<LowLinkEstablishMeas>(entry);
        if (c.message) {
            EXPECT_EQ(boxes, std::vector<std::string>{c.message});
            EXPECT_EQ(ExecutedSteps(run), std::vector<int>{0});
            EXPECT_EQ(run.steps[0].stepAction, STEP_GOTO_TEST_END);
            EXPECT_TRUE(run.commands.empty());
            EXPECT_EQ(h.Link().m_nInstrumentState, c.instrumentState);
            EXPECT_EQ(m.bSetupExecuted, 0);
            // Nothing judged; the refusal counts one failed result.
            EXPECT_EQ(run.passed, 0);
            EXPECT_EQ(run.failed, 1);
        } else {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(h.Link().m_nInstrumentState, c.leState);
            ASSERT_FALSE(run.commands.empty());
            for (const std::string& command : run.commands)
                if (!command.empty()) {
                    EXPECT_EQ(command.rfind("3;", 0), 0u) << command;
                }
            EXPECT_EQ(m.bSetupExecuted, 1);
            EXPECT_EQ(m.bSetupPassed, 1);
            EXPECT_EQ(run.passed, 1);
        }
    }
}

TEST_F(LowLinkEstablishTest, LevelsAttenuationsAndTheDevicePortWithoutTheCheck) {
    Block b = WithCheck(false);
    SetupParam(b).bAutoRanging = 0;
    SetupParam(b).dMaxLevel = -7.5;
    SetupParam(b).dInputAttenuation = 1.5;
    SetupParam(b).dOutputAttenuation = 12.0;
    const int entry = harness.Add(setup, b);
    harness.Link().m_bLevelModeAuto = 1;
    const RunResult run = harness.Run(LeRun());

    EXPECT_EQ(ExecutedSteps(run), (std::vector<int>{0, 1, 2, 7}));
    EXPECT_EQ(run.commands, (std::vector<std::string>{
                                "3;LEV:MODE MAN", "3;LEV:MAX -7.5", "3;SENS:CORR:LOSS 1.5", "3;SOUR:CORR:LOSS 12.0",
                                // the empty command, then the port set-up that the dispatch appends
                                "", "3;CONF:COMM:SER:DUTP HCI", "3;CONF:COMM:SER:BAUD 9600", "3;CONF:COMM:SER:BITS 8",
                                "3;CONF:COMM:SER:STOP 1", "3;CONF:COMM:SER:PAR NONE",
                                "3;CONF:COMM:SER:TRAN:PACE NONE", "3;PROC:SIGN:ACT TEST;*OPC?"}));
    // The activation's reply ends the step.
    EXPECT_EQ(run.steps[2].reply, "1");
    EXPECT_EQ(harness.Link().m_bLevelModeAuto, 0);
    ASSERT_EQ(run.leRequestLog.size(), 1u);
    EXPECT_EQ(run.leRequestLog[0].request, LE_REQ_OPEN_DEVICE);
    EXPECT_EQ(run.leRequestLog[0].stepChannel, itemharness::Channel::Tester);
    EXPECT_TRUE(device.opened());
    EXPECT_EQ(Meas(entry).bSetupPassed, 1);
    EXPECT_EQ(run.passed, 1);

    EXPECT_EQ(harness.ExportReport(entry),
              (std::vector<std::string>{"ShowTestSetHeader(1,Attenuation (In/Out): 1.5/12.0 dB, Max. Level: -7.5 dBm)",
                                        "ShowTestName(3,Connection to LE-Device:,,(null))",
                                        "ShowResult(3,initiated,1,1)"}));
}

// The check: set-up and test end, the DUT transmitting on channel 0 when
// the measurement starts, then the polls.
TEST_F(LowLinkEstablishTest, ReadyAtTheFirstPollPasses) {
    const int entry = harness.Add(setup, WithCheck(true));
    bool transmittingAtInit = false;
    harness.OnTesterCommand([&](const std::string& command) {
        if (command == "3;INIT:POW:TIME")
            transmittingAtInit = device.state() == itemharness::SimulatedLeDevice::State::Transmitting &&
                                 device.channel() == 0 && device.pattern() == 0 && device.length() == 37;
    });
    const RunResult run = harness.Run(LeRun());

    EXPECT_EQ(ExecutedSteps(run), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(transmittingAtInit);
    std::vector<int> requests;
    for (const auto& r : run.leRequestLog) requests.push_back(r.step * 10 + r.request);
    EXPECT_EQ(requests, (std::vector<int>{20 + LE_REQ_OPEN_DEVICE, 30 + LE_REQ_TEST_END,
                                          40 + LE_REQ_TRANSMITTER_TEST, 60 + LE_REQ_TEST_END}));
    ASSERT_GE(run.commands.size(), 10u);
    const std::vector<std::string> checkCommands(run.commands.end() - 10, run.commands.end());
    EXPECT_EQ(checkCommands, (std::vector<std::string>{
                                 "3;CONF:EUTS:PTYP RFTP", "3;CONF:EUTS:SYNC:RFTP \"71764129\"",
                                 "3;CONF:EUTS:LOTS:RFTP 37", "3;CONF:EUTS:PATT OTH", "3;CONF:EUTS:FREQ:UNIT CH",
                                 "3;CONF:EUTS:FREQ 0", "3;CONF:POW:TIME:CONT SCAL,10,SING,NONE,NONE;*OPC?",
                                 "3;INIT:POW:TIME", "3;FETC:POW:TIME:STAT?", "3;ABOR:POW:TIME"}));
    EXPECT_EQ(Meas(entry).bSetupExecuted, 1);
    EXPECT_EQ(Meas(entry).bSetupPassed, 1);
    EXPECT_EQ(run.passed, 1);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_NE(ConnectionLine(entry).find("duration of connection check: "), std::string::npos);
}

// The tester's measurement state decides: "OFF" fails at once; any other
// state than "RDY" (the reply's first part whole: "RDYX" and "RDY 1" are
// others) is polled every 300 ms and fails at the first poll after 4000 ms.
// A failed check ends with the message and goes to Test End; the
// connection line says only Failed, so the report's failed line names the
// check, what the tester answered and how long the check waited.
TEST_F(LowLinkEstablishTest, OffOrNoReadinessWithin4000MsFailsTheCheck) {
    struct Case {
        const char* state;
        int polls;       // 0: any number, judged by the time
    };
    for (const Case& c : {Case{"OFF", 1}, Case{"BUSY", 0}, Case{"RDYX", 0}, Case{"RDY 1", 0}}) {
        SCOPED_TRACE(c.state);
        itemharness::Harness h;
        itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        h.UseTester(Mestor(std::string("when (?:\\d+;)?FETC:POW:TIME:STAT\\?\n  reply ") + c.state + "\n"));
        const int entry = h.Add(setup, WithCheck(true));
        uint64_t started = 0;
        std::vector<uint64_t> polls;
        h.OnTesterCommand([&](const std::string& command) {
            if (command == "3;INIT:POW:TIME") started = h.Clock().Elapsed();
            if (command == "3;FETC:POW:TIME:STAT?") polls.push_back(h.Clock().Elapsed());
        });
        const RunResult run = h.Run(LeRun());

        const auto& m = h.MeasAs<LowLinkEstablishMeas>(entry);
        EXPECT_EQ(m.bSetupExecuted, 1);
        EXPECT_EQ(m.bSetupPassed, 0);
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed, 0);
        EXPECT_EQ(BoxTexts(h.Host()), std::vector<std::string>{kCheckFailed});
        ASSERT_FALSE(run.steps.empty());
        EXPECT_EQ(run.steps.back().step, 7);
        EXPECT_EQ(run.steps.back().stepAction, STEP_GOTO_TEST_END);
        ASSERT_FALSE(polls.empty());
        // The check has waited from its start until the last poll's reply came.
        const std::string reason = h.Link().m_strFailureNote.str();
        const std::string before = c.polls ? "connection check failed: the Mestor answered \"OFF\" to "
                                             "\"3;FETC:POW:TIME:STAT?\" (measurement off) after "
                                           : "connection check failed: not ready (\"RDY\") within 4000 ms; the Mestor "
                                             "last answered \"" + std::string(c.state) +
                                                 "\" to \"3;FETC:POW:TIME:STAT?\" after ";
        const std::string after = c.polls ? " ms of waiting for ready (\"RDY\")" : " ms";
        ASSERT_EQ(reason.substr(0, before.size()), before) << reason;
        ASSERT_GT(reason.size(), before.size() + after.size()) << reason;
        EXPECT_EQ(reason.substr(reason.size() - after.size()), after) << reason;
        const uint64_t waited = std::stoull(reason.substr(before.size()));
        EXPECT_GE(waited, polls.back() - started) << reason;
        EXPECT_LE(waited, polls.back() - started + LeRun().exchangeMs) << reason;
        if (c.polls) {
            EXPECT_EQ(polls.size(), 1u);
        } else {
            // The last poll is the first after the 4000 ms, the one before it within them.
            EXPECT_GT(polls.back() - started, 4000u - 20u);
            ASSERT_GE(polls.size(), 2u);
            EXPECT_LE(polls[polls.size() - 2] - started, 4000u);
            for (size_t i = 1; i < polls.size(); ++i) EXPECT_GE(polls[i] - polls[i - 1], 300u);
        }
    }
}

// The measurement state is the first part of the tester's reply, cut at ","
// and ";", read whole: "RDY,0" is ready and "OFF,0" off, at the first poll;
// "RDY 1", "RDYX" and "OFF 1" are other states, asked again.
TEST_F(LowLinkEstablishTest, TheStateIsTheFirstPartOfTheReplyReadWhole) {
    using namespace itemharness;
    // Whether the check ended at its first poll, passed or failed.
    const auto endsAtTheFirstPoll = [this](bool passed) {
        return [this, passed](const std::string& reply) {
            Harness h;
            SimulatedLeDevice dut(LeControl::MestorPort);
            h.UseLeDevice(dut.Server());
            h.UseTester(Mestor(Answer("3;FETC:POW:TIME:STAT?", reply)));
            h.Add(setup, WithCheck(true));
            const RunResult run = h.Run(LeRun());
            const auto polls = std::count(run.commands.begin(), run.commands.end(), "3;FETC:POW:TIME:STAT?");
            return polls == 1 && run.passed == (passed ? 1 : 0) && run.failed == (passed ? 0 : 1);
        };
    };
    ExpectReadings("ready", FirstPartReplies("RDY"), endsAtTheFirstPoll(true));
    ExpectReadings("measurement off", FirstPartReplies("OFF"), endsAtTheFirstPoll(false));
}

// The failed check sends the run on to Test End; without "Jump To Wrapup"
// that ends the run, and the check's box says that the DUT was not
// recorded, as every box after which a run ends does.
TEST_F(LowLinkEstablishTest, TheFailedCheckSaysWhatBecomesOfTheDut) {
    for (const bool jumpToWrapup : {true, false}) {
        SCOPED_TRACE(jumpToWrapup ? "Jump To Wrapup" : "without Jump To Wrapup");
        itemharness::Harness h;
        itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        h.UseTester(Mestor("when (?:\\d+;)?FETC:POW:TIME:STAT\\?\n  reply OFF\n"));
        h.Add(setup, WithCheck(true));
        itemharness::RunOptions options = LeRun();
        options.jumpToWrapup = jumpToWrapup;
        const RunResult run = h.Run(options);
        EXPECT_EQ(BoxTexts(h.Host()), std::vector<std::string>{itemharness::RefusalBox(kCheckFailed, options)});
        ASSERT_FALSE(run.steps.empty());
        EXPECT_EQ(run.steps.back().step, 7);
        EXPECT_EQ(run.steps.back().stepAction, STEP_GOTO_TEST_END);
        EXPECT_EQ(run.failed, 1);
    }
}

// Each entry's report shows the duration of its own check in its run, kept
// in its block: the first check waits one poll, the second is ready at
// once. An entry that made no check in its run, or a block without a
// duration (one written before it was kept), shows none, whatever check
// ran last on the station; a later run takes none from an earlier one.
TEST_F(LowLinkEstablishTest, EachEntryReportsTheDurationOfItsOwnCheck) {
    harness.UseTester(Mestor("value CHECK_STATE BUSY\n"
                             "when (?:\\d+;)?FETC:POW:TIME:STAT\\?\n  reply ${CHECK_STATE}\n  set CHECK_STATE RDY\n"));
    const int first = harness.Add(setup, WithCheck(true));
    const int second = harness.Add(setup, WithCheck(true));
    const RunResult run = harness.Run(LeRun());
    EXPECT_EQ(run.passed, 2);
    const auto durationMs = [&](int entry) {
        const std::string line = ConnectionLine(entry);
        const size_t at = line.find("duration of connection check: ");
        return at == std::string::npos ? -1 : std::stoi(line.substr(at + 30));
    };
    // One poll delay of 300 ms and the exchanges around it.
    EXPECT_GE(durationMs(first), 300) << ConnectionLine(first);
    EXPECT_LT(durationMs(first), 1000) << ConnectionLine(first);
    EXPECT_GE(durationMs(second), 0) << ConnectionLine(second);
    EXPECT_LT(durationMs(second), 300) << ConnectionLine(second);

    // A later run refused at step 0 makes no check: its entry's report, even
    // as one of a passed setup, names none, and the earlier run's keep theirs.
    itemharness::Harness refusedRun;
    refusedRun.UseTester(Mestor());
    const int refused = refusedRun.Add(setup, WithCheck(true));
    itemharness::RunOptions options = LeRun();
    options.leEnabled = false;
    refusedRun.Run(options);
    EXPECT_EQ(refusedRun.Meas(refused), itemharness::Block(2, 0));
    refusedRun.Meas(refused) = {1, 1};
    for (const std::string& line : refusedRun.ExportReport(refused))
        EXPECT_EQ(line.find("duration"), std::string::npos) << line;
    EXPECT_GE(durationMs(first), 300) << ConnectionLine(first);

    // A block without a duration shows none.
    SetupParam(harness.Param(second)).dwCheckDurationMs = 0;
    EXPECT_EQ(durationMs(second), -1) << ConnectionLine(second);
}

// A check whose poll is never answered ends with the reply time-out and
// never reaches its end: its entry shows no duration, no tick count of its
// start, and an earlier entry's own milliseconds stay.
TEST_F(LowLinkEstablishTest, ACheckCutShortByATimeOutShowsNoDuration) {
    const int earlier = harness.Add(setup, WithCheck(true));
    ASSERT_EQ(harness.Run(LeRun()).passed, 1);
    const std::string before = ConnectionLine(earlier);
    ASSERT_NE(before.find("duration of connection check: "), std::string::npos) << before;

    itemharness::Harness cut;
    itemharness::SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
    cut.UseLeDevice(dut.Server());
    cut.UseTester(Mestor("when (?:\\d+;)?FETC:POW:TIME:STAT\\?\n  fault read-timeout\n"));
    const int entry = cut.Add(setup, WithCheck(true));
    itemharness::RunOptions options = LeRun();
    options.replyTimeoutMs = 2000;
    const RunResult run = cut.Run(options);
    ASSERT_EQ(run.timeouts, 1);
    // The harness's clock stands far beyond a million ms: a tick count
    // would show as such.
    cut.MeasAs<LowLinkEstablishMeas>(entry).bSetupExecuted = 1;
    for (const std::string& line : cut.ExportReport(entry)) EXPECT_EQ(line.find("duration"), std::string::npos) << line;
    EXPECT_EQ(ConnectionLine(earlier), before);
}

TEST_F(LowLinkEstablishTest, CommonSettingsTakeOnlyTheAttenuationsWhenApplied) {
    struct Case {
        uint32_t apply;
        double input, output;
    };
    for (const Case& c : {Case{COMMON_APPLY_ATTENUATION, 4.5, 6.25}, Case{COMMON_APPLY_CONNECTOR | COMMON_APPLY_CHANNEL, 1.0, 2.0},
                          Case{COMMON_APPLY_ATTENUATION | COMMON_APPLY_CHANNEL, 4.5, 6.25}}) {
        SCOPED_TRACE(c.apply);
        Block b = setup.Defaults();
        SetupParam(b).dInputAttenuation = 1.0;
        SetupParam(b).dOutputAttenuation = 2.0;
        Block expected = b;
        SetupParam(expected).dInputAttenuation = c.input;
        SetupParam(expected).dOutputAttenuation = c.output;
        CommonSettingsRecord record{4.5, 6.25, 1, c.apply, 17};
        setup.Item().CommonSettings(b.data(), &record);
        EXPECT_EQ(b, expected);
    }
}

TEST_F(LowLinkEstablishTest, DemoRunPassesWithAndWithoutTheCheck) {
    for (bool check : {true, false}) {
        SCOPED_TRACE(check);
        itemharness::Harness h;
        const int entry = h.Add(setup, WithCheck(check));
        itemharness::RunOptions options = LeRun();
        options.demo = true;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.passed, 1);
        EXPECT_EQ(run.failed, 0);
        EXPECT_EQ(h.MeasAs<LowLinkEstablishMeas>(entry).bSetupPassed, 1);
        EXPECT_EQ(ExecutedSteps(run).back(), 7);
    }
}

}  // namespace
}  // namespace lowenergytest
