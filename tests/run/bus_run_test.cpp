// Runs against the simulated tester: on the simulated GPIB bus and on a
// pseudo-terminal as its serial port. The bus traffic is asserted from the
// simulator's side.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <thread>

#include <unistd.h>

#include "app/engine/bus/ConnectionStringIds.h"
#include "app/engine/bus/GpibFunctions.h"
#include "app/engine/bus/Queries.h"
#include "app/engine/output/EndOfRunOutput.h"
#include "kitbase/Refusal.h"
#include "platform/profile.h"
#include "sim/PtyInstrument.h"
#include "sim/PtyLine.h"
#include "tests/connections/Station.h"
#include "tests/run/DelayClock.h"
#include "tests/run/RunFixture.h"
#include "tests/run/ShownResults.h"

using namespace runtest;

namespace {

// Every test has a tester of its own on the bus, so a reply that one test
// leaves unread never reaches another: the first ten at addresses 20 to 29,
// the next ten from address 10 on, then 30 and 1. One answers LONG? with a
// reply longer than the program's buffer, held until the next message
// comes; three go after the run's first queries: one falls silent, two take
// no write (the second a generator beside the first); the last is the
// put-back table's.
constexpr int kFirstAddress = 20;
constexpr int kTesters = 22;
constexpr int kLongReplyTester = 17;
constexpr int kSilentTester = 18;
constexpr int kDeafTester = 19;
constexpr int kDeafGenerator = 20;
constexpr int kPutBackTester = 21;
int TesterAddress(int tester) {
    return tester < 10 ? kFirstAddress + tester : tester < 20 ? tester : tester == 20 ? 30 : tester - 20;
}

std::string ProfileFile(const char* name) { return std::string(RUN_PROFILES) + "/" + name; }

// The long reply's profile, written for this test program (a reply of that
// length has no place in a profile of the source tree).
std::string LongReplyProfile() {
    static const std::string path = [] {
        const std::string file = (std::filesystem::temp_directory_path() /
                                  ("telvano-run-long-" + std::to_string(getpid()) + ".profile"))
                                     .string();
        std::ofstream(file) << "include " << ProfileFile("run-mestor.profile") << "\n"
                            << "when (?:\\d+;)?LONG\\?\n  reply " << std::string(70000, 'x') << "\n  hold next\n";
        return file;
    }();
    return path;
}

// The sequence of the tests: an initialisation that asks the tester who it
// is, an item with a setting and a query, an item with one query, the end.
class BusRunTest : public RunTest {
protected:
    BusRunTest() {
        char dirTemplate[] = "/tmp/telvano-run-XXXXXX";
        m_folder = mkdtemp(dirTemplate);
        AppSettings& s = *app.m_pSettings;
        std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "%s", m_folder.c_str());
        s.m_bDemo = 0;
        s.m_GpibDevice[0].m_nTimeout = 3;
        s.m_Remote.m_nTimeout = 3;

        Query(Item("Basic Initializing"), {"*IDN?"});
        Query(Item("Output Power"), {"%i;POW:SET 5", "%i;POW?"});
        Query(Item("Carrier Drift"), {"%i;POW?"});
        Item("Test End");
        Sequence({"Basic Initializing", "Output Power", "Carrier Drift", "Test End"});
    }
    ~BusRunTest() override {
        StopRun();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        std::filesystem::remove(LongReplyProfile(), ec);
    }

    // Each step queues the commands given; the evaluation keeps the last
    // reply, times ten, in the step's element of the block.
    void Query(ScriptedItem& item, std::vector<std::string> commands) {
        item.execute = [commands](SubModuleLink& link, int32_t*) {
            for (const std::string& format : commands) {
                CString command;
                command.Format(format.c_str(), link.m_nInstrumentState);
                link.m_saTesterCommands.Add(command);
            }
        };
        item.evaluate = [](SubModuleLink& link, int32_t* meas) {
            if (link.m_nTesterReplyCount > 0)
                meas[link.m_nStep] =
                    static_cast<int32_t>(std::atof(link.m_saTesterReplies[link.m_nTesterReplyCount - 1]) * 10);
        };
    }
    void UseGpib(int tester) {
        static const std::string bus = [] {
            std::string text;
            for (int i = 0; i < kTesters; ++i)
                text += (i ? ":" : "") + std::to_string(TesterAddress(i)) + "=" +
                        (i == kLongReplyTester ? LongReplyProfile()
                         : i == kSilentTester  ? ProfileFile("run-mestor-falls-silent.profile")
                         : i == kPutBackTester ? ProfileFile("run-mestor-put-back.profile")
                         : i >= kDeafTester    ? ProfileFile("run-mestor-takes-no-write.profile")
                                               : ProfileFile("run-mestor.profile"));
            return text;
        }();
        ASSERT_TRUE(station::BindSimulatedGpib(app, bus));
        m_address = TesterAddress(tester);
        AppSettings& s = *app.m_pSettings;
        s.m_bIeee488Active = 1;
        s.m_bIeee488UsePolling = 1;
        s.m_GpibDevice[0].m_nPrimaryAddress = static_cast<WORD>(m_address);
        s.m_GpibDevice[0].m_nEotMode = 1;
    }
    // The commands the tester received since the mark, from the bus log.
    std::vector<std::string> GpibCommandsSince(size_t mark) {
        std::vector<std::string> commands;
        const std::string traffic = station::GpibTraffic().substr(mark);
        const std::regex line("gpib," + std::to_string(m_address) + " > ([^\\n]*)");
        for (auto it = std::sregex_iterator(traffic.begin(), traffic.end(), line); it != std::sregex_iterator(); ++it)
            commands.push_back((*it)[1].str());
        return commands;
    }
    // The tester's serial port, COM3, on the pseudo-terminal given.
    void UseSerial(const std::string& device) {
        platform::ProfileFile ini(m_folder + "/Telvano.ini");
        ini.Load();
        ini.Set("Serial Port Devices", "COM3", device);
        ASSERT_TRUE(ini.Save());
        SerialPortConfig& port = app.m_pSettings->m_Remote;
        port.m_bEnable = 1;
        port.m_nPort = 3;
        port.m_nTermination = 10;
        port.m_nBaudrate = 19200;
        port.m_nDataBits = 8;
        port.m_nStopBits = 1;
        app.m_pSettings->m_bIeee488Active = 0;
    }
    // The tester of the run tests on a pseudo-terminal, as COM3 (or the one
    // of the profile given); null (the test failed) when it cannot be set up.
    std::unique_ptr<sim::PtyInstrument> SerialTester(const char* profileName = "run-mestor-serial.profile") {
        std::string error;
        auto profile = sim::Profile::Load(ProfileFile(profileName), &error);
        EXPECT_TRUE(profile) << error;
        if (!profile) return nullptr;
        auto mestor = std::make_unique<sim::PtyInstrument>(*profile);
        if (!mestor->Start(&error)) {
            ADD_FAILURE() << error;
            return nullptr;
        }
        UseSerial(mestor->DevicePath());
        return HasFatalFailure() ? nullptr : std::move(mestor);
    }
    void ReplaceStep(const char* name, const char* command) { Query(*Find(name), {command}); }

    // Polls until done() holds; false when it did not within a bound far
    // above what a busy machine needs.
    static bool Eventually(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(station::kHungMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Waits until the run waits for the reply of Output Power (the second
    // entry); fails, naming what it saw, when the run did not within a few
    // seconds or came to rest first (WaitUntil).
    ::testing::AssertionResult WaitForOutputPowersReply() {
        return WaitUntil([this] { return app.m_nEngineState == SEQ_POLL && app.m_pLink->m_nItem == 1; },
                         "its wait for Output Power's reply");
    }
    // Lets the held reply of the GPIB tester go (HOLD?).
    void ReleaseHeldReply() { g_Gpib.ibwrt(app.m_pSettings->m_GpibDevice[0].m_nDevice, "RELEASE", 7); }

    // When the late reply of Output Power's first query comes: on the line
    // before the run goes on after its time-out, as the first query of the
    // resumed run comes in (crossing it on the line), or after that query,
    // while its answer is awaited.
    enum class Late { Before, During, After };
    // Output Power's first query is answered only once the case lets its
    // reply go (held: HOLD?, or CROSS?, which the next message lets go);
    // every later one asks POW?. held is called as the held query is queued.
    void HoldFirstQuery(Late late, std::function<void()> held = nullptr) {
        auto first = std::make_shared<bool>(true);
        Find("Output Power")->execute = [first, late, held](SubModuleLink& link, int32_t*) {
            const char* format = !*first ? "%i;POW?" : late == Late::During ? "%i;CROSS?" : "%i;HOLD?";
            if (*first && held) held();
            *first = false;
            CString command;
            command.Format(format, link.m_nInstrumentState);
            link.m_saTesterCommands.Add(command);
        };
    }
    // Without "Jump To Wrapup": the held query's time-out pauses the run;
    // beforeResume runs in the pause; the run goes on, and the held reply
    // comes as the case says (release lets it go; resumedQueryIn tells that
    // the tester has the first query since the pause). Ends with the run.
    void PauseAndResumeWithLateReply(Late late, const std::function<void()>& beforeResume,
                                     const std::function<void()>& release,
                                     const std::function<bool()>& resumedQueryIn) {
        app.m_pSettings->m_bJumpToWrapup = 0;
        app.m_nRunStatus = RUN_RUNNING;
        app.StartRun();
        ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
        ASSERT_EQ(host.Boxes().size(), 1u);
        beforeResume();
        if (late == Late::Before) release();
        app.m_nRunStatus = RUN_RUNNING;
        if (late == Late::After) {
            ASSERT_TRUE(WatchRun(resumedQueryIn, "the tester's first query of the resumed run"));
            release();
        }
        ASSERT_TRUE(WatchRun([this] { return app.m_nRunStatus == RUN_IDLE; }, "the end of the resumed run"));
        app.WaitForRunEnd();
    }
    // The late reply answered nothing: the resumed step and the next one
    // got their own replies, and the trace shows the sync query, the late
    // reply dropped and the sync answer before the resumed step's query.
    void ExpectLateReplyDropped(Late late, const char* tag) {
        EXPECT_EQ(host.Boxes().size(), 1u);  // the time-out's
        EXPECT_EQ(Meas(1, 0), -35);
        EXPECT_EQ(Meas(2, 0), -35);
        const std::string lateReply = late == Late::During ? "9" : "8";
        const std::string held = late == Late::During ? "0;CROSS?" : "0;HOLD?";
        std::vector<std::string> step;
        for (const std::string& line : TraceLines())
            if (line.find(" - 1 (0" + std::string(tag)) != std::string::npos)
                step.push_back(line.substr(line.find(tag) + std::strlen(tag)));
        EXPECT_EQ(step, (std::vector<std::string>{">> " + held, ">> 0;*OPC?", "<< dropped: " + lateReply, "<< 1",
                                                  ">> 0;POW?", "<< -3.5"}));
    }
    // The next run on the GPIB tester, left out of step by the last one:
    // its first message brings the line back in step, and then every query
    // gets its own reply.
    void ExpectTheNextRunBackInStep() {
        host.Clear();
        const size_t next = station::GpibTraffic().size();
        RunToEnd();
        EXPECT_TRUE(host.Boxes().empty()) << host.Boxes()[0].text;
        EXPECT_FALSE(DutFailed(app));
        EXPECT_EQ(GpibCommandsSince(next), (std::vector<std::string>{"0;*OPC?", "*IDN?", "0;POW?", "0;POW?"}));
        EXPECT_EQ(Meas(0, 0), 0);  // the identification: no number
        EXPECT_EQ(Meas(1, 0), -35);
        EXPECT_EQ(Meas(2, 0), -35);
    }
    std::vector<std::string> TraceLines() {
        std::ifstream in(m_folder + "/TvoDebug.txt", std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\r')));
        return lines;
    }
    ScriptedItem* Find(const char* name) { return static_cast<ScriptedItem*>(app.FindTestItem(name)); }

    std::string m_folder;
    int m_address = kFirstAddress;
};

}  // namespace

TEST_F(BusRunTest, ASequenceOnTheGpibBus) {
    UseGpib(1);
    const size_t mark = station::GpibTraffic().size();
    RunToEnd();
    EXPECT_TRUE(host.Boxes().empty()) << host.Boxes()[0].text;
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(GpibCommandsSince(mark), (std::vector<std::string>{"*IDN?", "0;POW:SET 5", "0;POW?", "0;POW?"}));
    EXPECT_EQ(log.Count("evaluate"), 4);
    EXPECT_EQ(Meas(1, 0), -35);
    EXPECT_EQ(Meas(2, 0), -35);
    // The end of the run closed the tester's device.
    EXPECT_LT(app.m_pSettings->m_GpibDevice[0].m_nDevice, 0);
}

TEST_F(BusRunTest, ASequenceOnTheSerialPort) {
    auto tester = SerialTester();
    ASSERT_TRUE(tester);
    sim::PtyInstrument& mestor = *tester;

    RunToEnd();
    EXPECT_TRUE(host.Boxes().empty()) << host.Boxes()[0].text;
    EXPECT_EQ(mestor.Received(), (std::vector<std::string>{"*IDN?", "0;POW:SET 5", "0;POW?", "0;POW?"}));
    EXPECT_EQ(Meas(1, 0), -35);
    EXPECT_EQ(Meas(2, 0), -35);
    EXPECT_EQ(app.m_pSettings->m_Remote.m_hPort, nullptr);
}

// Many quick replies in a row on the serial port, each coming byte by
// byte: every one is taken as soon as its line end is there, however its
// bytes fall between the run's looks at the port. (A reply taken in from
// the device but not looked at left the run waiting for more input until
// the time-out.)
TEST_F(BusRunTest, EveryQuickReplyOnTheSerialPortIsSeen) {
    constexpr int kSteps = 400;
    sim::PtyLine line;
    ASSERT_TRUE(line.Open());
    ASSERT_NO_FATAL_FAILURE(UseSerial(line.DevicePath()));
    std::atomic<bool> done{false};
    std::thread tester([&] {
        while (!done) {
            // A setting brings no reply: one sent for it would come in while
            // the next step clears the line, cut in two.
            if (!IsQuery(line.ReadUntil('\n', 50).c_str())) continue;
            for (char c : std::string("-3.5\r\n")) line.Write(std::string(1, c));
        }
    });
    // A missed reply still ends the run, only later: a loaded machine may
    // take more than a second over a reply that comes byte by byte.
    app.m_pSettings->m_Remote.m_nTimeout = 10;
    app.m_pSettings->m_bJumpToWrapup = 1;  // a missed reply ends the run, counted failed
    int replies = 0;
    ScriptedItem& item = *Find("Carrier Drift");
    item.execute = [](SubModuleLink& link, int32_t*) {
        link.m_saTesterCommands.Add("0;POW?");
        link.m_bFinished = link.m_nStep + 1 >= kSteps;
    };
    item.evaluate = [&replies](SubModuleLink& link, int32_t*) {
        const int n = link.m_nTesterReplyCount;
        replies += n > 0 && link.m_saTesterReplies[n - 1] == "-3.5";
    };
    RunToEnd();
    done = true;
    tester.join();
    EXPECT_TRUE(host.Boxes().empty()) << host.Boxes()[0].text;
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
    EXPECT_EQ(replies, kSteps);
}

// The pause and the stop land while Output Power's reply is held in the
// tester (until the test lets it go), whatever the machine's pace.
TEST_F(BusRunTest, PauseDuringAReplyWaitLetsTheStepFinish) {
    UseGpib(2);
    app.m_pSettings->m_GpibDevice[0].m_nTimeout = 60;
    ReplaceStep("Output Power", "%i;HOLD?");
    app.m_nRunStatus = RUN_RUNNING;
    app.StartRun();
    ASSERT_TRUE(WaitForOutputPowersReply()) << "the run never waited for Output Power's reply";
    app.m_nRunStatus = RUN_PAUSE_REQUEST;
    ReleaseHeldReply();
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    EXPECT_EQ(log.ExecutedSince(0), "Basic Initializing0 Output Power0");
    EXPECT_EQ(log.Count("evaluate"), 2);
    EXPECT_EQ(Meas(1, 0), 80);
    StopRun();
    EXPECT_EQ(log.ExecutedSince(0), "Basic Initializing0 Output Power0");
}

TEST_F(BusRunTest, StopDuringAReplyWaitSkipsTheEvaluation) {
    UseGpib(3);
    app.m_pSettings->m_GpibDevice[0].m_nTimeout = 60;
    ReplaceStep("Output Power", "%i;HOLD?");
    app.m_nRunStatus = RUN_RUNNING;
    app.StartRun();
    ASSERT_TRUE(WaitForOutputPowersReply()) << "the run never waited for Output Power's reply";
    StopRun();
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(log.ExecutedSince(0), "Basic Initializing0 Output Power0");
    EXPECT_EQ(log.Count("evaluate"), 1);
    EXPECT_EQ(Meas(1, 0), 0);
}

TEST_F(BusRunTest, AReplyTimeoutPausesAndTheStepIsSentAfreshOnResume) {
    UseGpib(4);
    app.m_pSettings->m_GpibDevice[0].m_nTimeout = 1;
    ReplaceStep("Output Power", "%i;NEVER?");
    const size_t mark = station::GpibTraffic().size();
    app.m_nRunStatus = RUN_RUNNING;
    app.StartRun();
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    ASSERT_EQ(host.Boxes().size(), 1u);
    // The message says that the run waits and what Pause then does.
    EXPECT_EQ(host.Boxes()[0].text,
              "Timeout on the GPIB interface of the device Mestor\n\nThe run is paused at item 2 of 4 (\"Output "
              "Power\"), step 0. Pause sends the step again and goes on, Step sends it again and pauses after it, Stop "
              "ends the run without recording the DUT.");
    EXPECT_EQ(app.m_pLink->m_saTesterCommands.GetSize(), 0);

    // Resumed: the step is prepared again and only its new command goes
    // out, once the tester has answered the query that brings the line
    // back in step.
    app.m_nRunStatus = RUN_RUNNING;
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    StopRun();
    EXPECT_EQ(GpibCommandsSince(mark), (std::vector<std::string>{"*IDN?", "0;NEVER?", "0;*OPC?", "0;NEVER?"}));
    EXPECT_EQ(log.ExecutedSince(0), "Basic Initializing0 Output Power0 Output Power0");
}

// A pause counts nothing: the step that gets its reply after the resume is
// judged as usual, and the run has no failed result.
TEST_F(BusRunTest, AResumedStepThatGetsItsReplyCountsNoFailure) {
    UseGpib(6);
    app.m_pSettings->m_GpibDevice[0].m_nTimeout = 1;
    ReplaceStep("Output Power", "%i;NEVER?");
    app.m_nRunStatus = RUN_RUNNING;
    app.StartRun();
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
    ReplaceStep("Output Power", "%i;POW?");
    app.m_nRunStatus = RUN_RUNNING;
    ASSERT_TRUE(RunEnded()) << "the resumed run did not end by itself";
    EXPECT_EQ(Meas(1, 0), -35);
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
    EXPECT_FALSE(DutFailed(app));
}

TEST_F(BusRunTest, AReplyTimeoutWithJumpToWrapup) {
    UseGpib(5);
    app.m_pSettings->m_GpibDevice[0].m_nTimeout = 1;
    app.m_pSettings->m_bJumpToWrapup = 1;
    ReplaceStep("Output Power", "%i;NEVER?");
    // The tester does not answer in the end item either: the end item is
    // not started over and over, nor does the run pause there; it goes on
    // without the tester (the step judged without a reply) and the run ends
    // by itself, with the operator told why.
    ReplaceStep("Test End", "%i;NEVER?");
    const size_t mark = station::GpibTraffic().size();
    RunToEnd();
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(log.ExecutedSince(0), "Basic Initializing0 Output Power0 Test End0");
    EXPECT_EQ(log.Count("evaluate"), 2);
    // The end item's query goes out once the line is back in step.
    EXPECT_EQ(GpibCommandsSince(mark), (std::vector<std::string>{"*IDN?", "0;NEVER?", "0;*OPC?", "0;NEVER?"}));
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text,
              "Timeout on the GPIB interface of the device Mestor\nThe device did not answer, not even at the end of "
              "the test.\nThe run was ended and the DUT recorded as failed.");
    // The item cut short counts as one failed result, so the DUT fails (its
    // report file prefix and the yield follow).
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
    EXPECT_TRUE(DutFailed(app));
}

// A time-out at the end item's own query, the run having come there in
// turn: with "Jump To Wrapup" the tester is given up there too, and the
// run ends as failed, its end item saying why in the report.
TEST_F(BusRunTest, ATimeoutInAnEndItemReachedInTurnEndsTheRunAsFailed) {
    UseGpib(7);
    app.m_pSettings->m_GpibDevice[0].m_nTimeout = 1;
    app.m_pSettings->m_bJumpToWrapup = 1;
    ReplaceStep("Test End", "%i;NEVER?");
    RunToEnd();
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(log.ExecutedSince(0), "Basic Initializing0 Output Power0 Carrier Drift0 Test End0");
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text,
              "Timeout on the GPIB interface of the device Mestor\nThe device did not answer, not even at the end of "
              "the test.\nThe run was ended and the DUT recorded as failed.");
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
    EXPECT_TRUE(DutFailed(app));
    EXPECT_EQ(app.m_Document.FailureNote(3).str(), "no reply from the Mestor within 1 s to \"0;NEVER?\"");
}

// A write the tester does not take loses the step's reply, as a closed
// serial line does: with "Jump To Wrapup" the item fails with the reason in
// its failed line, the end item goes on without the tester and the DUT is
// recorded as failed; without it the run pauses, and a resumed step whose
// write fails again is lost again. Each box names the command, the tester,
// its address and the driver's reason: the tester refused the transfer,
// which is no time-out.
TEST_F(BusRunTest, AWriteTheTesterDoesNotTakeIsALostReply) {
    for (const bool jumpToWrapup : {true, false}) {
        SCOPED_TRACE(jumpToWrapup ? "Jump To Wrapup" : "without Jump To Wrapup");
        host.Clear();
        UseGpib(jumpToWrapup ? 8 : 9);
        app.m_pSettings->m_GpibDevice[0].m_nTimeout = 1;
        app.m_pSettings->m_bJumpToWrapup = jumpToWrapup ? 1 : 0;
        ReplaceStep("Output Power", "%i;REFUSED?");
        ReplaceStep("Test End", "%i;REFUSED?");
        const std::string note = "writing \"0;REFUSED?\" to the Mestor failed: Mestor at GPIB address " +
                                 std::to_string(m_address) +
                                 ": EABO, the transfer was aborted: the device did not take it";
        const std::string failed = "Error while writing to the device Mestor\nW" + note.substr(1);
        const size_t calls = log.Calls().size();
        auto judged = [&] {
            int n = 0;
            const std::vector<Call> all = log.Calls();
            for (size_t i = calls; i < all.size(); ++i) n += all[i].what == "evaluate";
            return n;
        };
        if (jumpToWrapup) {
            RunToEnd();
            EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
            EXPECT_EQ(log.ExecutedSince(calls), "Basic Initializing0 Output Power0 Test End0");
            EXPECT_EQ(host.Boxes().size(), 1u);
            for (const auto& box : host.Boxes())
                EXPECT_EQ(box.text, failed + "\nThe run was ended and the DUT recorded as failed.");
            EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
            EXPECT_TRUE(DutFailed(app));
            EXPECT_EQ(app.m_Document.FailureNote(1).str(), note);
            continue;
        }
        app.m_nRunStatus = RUN_RUNNING;
        app.StartRun();
        ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
        const std::string box = failed +
                                "\n\nThe run is paused at item 2 of 4 (\"Output Power\"), step 0. Pause sends the step "
                                "again and goes on, Step sends it again and pauses after it, Stop ends the run without "
                                "recording the DUT.";
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].text, box);
        app.m_nRunStatus = RUN_RUNNING;
        ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
        ASSERT_EQ(host.Boxes().size(), 2u);
        EXPECT_EQ(host.Boxes()[1].text, box);
        StopRun();
        EXPECT_EQ(log.ExecutedSince(calls), "Basic Initializing0 Output Power0 Output Power0");
        EXPECT_EQ(judged(), 1);  // the initialisation's step alone
        EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
    }
}

// The tester goes on the GPIB bus after the run's first queries, at an
// item's reading: it falls silent, or takes no write (a GPIB bus has no line
// that closes). An item that has changed the tester cannot put it back
// after either: the box at the run's end says that the Mestor may still
// hold what it changed, after the first cause (the item's failed line holds
// that alone). So does a write that fails at the item's own restore in a
// run without another fault, its one failed result its failed line, on the
// tester or on the item's generator (whose item is refused, as for any
// generator the station cannot reach: its refusal and what the generator
// may still hold are one box). An item that changed nothing leaves nothing,
// and nothing says so. Every run ends as failed, with one failed result,
// shown, and the trace has a line for every write that failed.
TEST_F(BusRunTest, EveryClosingThatDoesNotReachTheTesterIsSaid) {
    enum class Fault { Silence, WriteFailed, RestoreFailed, GeneratorRestoreFailed };
    struct Case {
        const char* name;
        Fault fault;
        bool changes;
    };
    const Case cases[] = {
        {"silence, an item with changes", Fault::Silence, true},
        {"write failed, an item with changes", Fault::WriteFailed, true},
        {"silence, an item without changes", Fault::Silence, false},
        {"write failed, an item without changes", Fault::WriteFailed, false},
        {"write failed at the item's own restore", Fault::RestoreFailed, true},
        {"write failed at the item's own restore on its generator", Fault::GeneratorRestoreFailed, true},
    };
    AppSettings& s = *app.m_pSettings;
    s.m_bJumpToWrapup = 1;
    s.m_bDebug = 1;
    s.m_GpibDevice[0].m_nTimeout = 1;
    GpibDeviceConfig& generator = s.m_GpibDevice[1];
    std::snprintf(generator.m_szName, sizeof generator.m_szName, "Dorvel");
    generator.m_bEnable = 1;
    generator.m_nPrimaryAddress = static_cast<WORD>(TesterAddress(kDeafGenerator));
    generator.m_nEotMode = 1;
    generator.m_nTimeout = 1;
    Query(*Find("Basic Initializing"), {"%i;START?"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.Clear();
        UseGpib(c.fault == Fault::Silence ? kSilentTester : kDeafTester);
        app.m_LineSync[0] = LineSync();
        const bool onGenerator = c.fault == Fault::GeneratorRestoreFailed;
        // Test End asks the tester something it does not answer, or answers.
        ReplaceStep("Test End", onGenerator ? "%i;POW?" : "%i;*IDN?");
        // Step 0 asks for completion (with the item's change, which names
        // its closing step 2), step 1 asks for a reading, step 2 puts the
        // tester (or the generator) back.
        const std::string reading = c.fault == Fault::WriteFailed ? "0;REFUSED?" : "0;POW?";
        Find("Output Power")->execute = [&](SubModuleLink& link, int32_t*) {
            link.m_bFinished = 0;
            CStringArray& changed = onGenerator ? link.m_saAux1Commands : link.m_saTesterCommands;
            if (onGenerator && link.m_nStep != 1) link.m_strAux1Device = "Dorvel";
            switch (link.m_nStep) {
                case 0:
                    if (c.changes) link.m_nClosingStep = 2;
                    changed.Add(c.changes ? "0;LEV:MAX 20.0;*OPC?" : "0;START?");
                    break;
                case 1:
                    link.m_saTesterCommands.Add(reading.c_str());
                    link.m_bFinished = c.changes ? 0 : 1;
                    break;
                default:
                    changed.Add("0;LEV:MAX 5.0");
                    link.m_bFinished = 1;
                    break;
            }
        };
        const std::string trace = std::string(s.m_szAppDirectory) + "/TvoDebug.txt";
        std::filesystem::remove(trace);
        RunToEnd();

        const std::string device = onGenerator ? "Dorvel" : "Mestor";
        // The device refused the transfer: no time-out.
        const std::string refused = device + " at GPIB address " +
                                    std::to_string(onGenerator ? generator.m_nPrimaryAddress : m_address) +
                                    ": EABO, the transfer was aborted: the device did not take it";
        const std::string left = "The " + device + " may still hold the settings that \"Output Power\" changed and "
                                 "must be reset before the next DUT.";
        const std::string syncNotTaken = "Writing \"0;*OPC?\" to the Mestor failed: " + refused;
        std::string reason, box;
        size_t failedWrites = 0;
        switch (c.fault) {
            case Fault::Silence:
                // The closing's query that would bring the line back in
                // step is not answered either, nor Test End's.
                reason = "no reply from the Mestor within 1 s to \"0;POW?\"";
                box = "Timeout on the GPIB interface of the device Mestor\nThe device did not answer, not even at "
                      "the end of the test.";
                break;
            case Fault::WriteFailed:
                // The closing's query that would bring the line back in
                // step is not taken either, nor Test End's.
                reason = "writing \"0;REFUSED?\" to the Mestor failed: " + refused;
                box = "Error while writing to the device Mestor\n" + syncNotTaken;
                failedWrites = c.changes ? 3 : 2;
                break;
            case Fault::RestoreFailed:
                // The restore's own failed line; Test End's query that
                // would bring the line back in step failed too.
                reason = "writing \"0;LEV:MAX 5.0\" to the Mestor failed: " + refused;
                box = "Error while writing to the device Mestor\nWriting \"0;LEV:MAX 5.0\" to the Mestor failed: " +
                      refused + "\n" + syncNotTaken;
                failedWrites = 2;
                break;
            case Fault::GeneratorRestoreFailed:
                // The item is refused, and its box waits for the run's end,
                // which says with it what the generator may still hold. The
                // end item, scripted, does not record the DUT.
                reason = "Error while writing to the device Auxiliary 1 Writing \"0;LEV:MAX 5.0\" to the Dorvel failed: " +
                         refused;
                box = "Error while writing to the device Auxiliary 1\nWriting \"0;LEV:MAX 5.0\" to the Dorvel failed: " +
                      refused;
                failedWrites = 1;
                break;
        }
        if (c.changes) box += "\n" + left;
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        EXPECT_TRUE(DutFailed(app));
        EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
        EXPECT_EQ(app.m_Document.FailureNote(1).str(), reason);
        EXPECT_TRUE(app.m_Document.FailureNote(3).IsEmpty());
        ExpectEveryCountedResultShown(app);
        std::vector<std::string> boxes;
        for (const auto& shown : host.Boxes()) boxes.push_back(shown.text);
        if (onGenerator)
            EXPECT_EQ(boxes, std::vector<std::string>{box + "\nThe run was ended and the DUT not recorded."});
        else
            EXPECT_EQ(boxes, std::vector<std::string>{box + "\nThe run was ended and the DUT recorded as failed."});
        // The trace's line of each write that failed says why.
        std::ifstream in(trace, std::ios::binary);
        const std::string tag = onGenerator ? ") GPIB  - AUX1: >> " : ") GPIB  - Mestor:  >> ";
        size_t traced = 0;
        for (std::string line; std::getline(in, line);)
            if (line.find(tag + "write failed: " + refused) != std::string::npos) ++traced;
        EXPECT_EQ(traced, failedWrites);
    }
    generator.m_bEnable = 0;
}

// The DUT's record of what an item changed and whether the tester confirmed
// it put back, on both buses: "Output Power" changes the tester at its step
// 0 (naming its closing step 2), reads at step 1 and puts back at step 2,
// with a setting that asks nothing back; "Carrier Drift" asks the tester
// after it. Whatever ends the DUT, its end says that the Mestor may still
// hold the item's settings exactly where the put-back is not confirmed, in
// one box with what came first, and says nothing where it is: a put-back
// nothing else answered is asked "*OPC?" at the end, only then. Demo mode
// reaches no tester, and says nothing either.
TEST_F(BusRunTest, TheRunsEndSaysWhatTheTesterMayStillHoldExactlyWhereItsPutBackIsNotConfirmed) {
    enum class Ending {
        Passes,
        PassesAskedAtTheEnd,   // nothing after the item asks the tester
        Refused,               // the item refuses its reading
        SilentAtReading,       // without Jump To Wrapup the run pauses, and is then stopped
        Stopped,               // the operator's Stop after the reading
        StoppedAgainAfterTheClosingsWrites,
        FirstChangeNotTaken,   // the first setting's write refused on the bus, or held by XOFF
        SilentAtTheClosingsQuery,
        ClosingWriteNotTaken,
        SilentAsTheClosingIsSent,
    };
    struct Case {
        const char* name;
        Ending ending;
        bool jumpToWrapup;
        bool left;   // the Mestor may still hold what the item changed
        // The tester is asked "*OPC?" at the end: the closing was sent whole
        // and nothing after it asked the tester.
        bool askedAtTheEnd;
    };
    const Case cases[] = {
        {"a good DUT", Ending::Passes, true, false, false},
        {"a good DUT whose put-back nothing after asks", Ending::PassesAskedAtTheEnd, true, false, true},
        {"refused, without Jump To Wrapup", Ending::Refused, false, true, false},
        {"refused", Ending::Refused, true, false, true},
        {"silent at its reading, without Jump To Wrapup, and stopped", Ending::SilentAtReading, false, true, false},
        {"silent at its reading", Ending::SilentAtReading, true, false, true},
        {"stopped, without Jump To Wrapup", Ending::Stopped, false, true, false},
        {"stopped", Ending::Stopped, true, false, true},
        {"stopped again once its closing's writes were taken", Ending::StoppedAgainAfterTheClosingsWrites, true,
         false, true},
        {"its first change not taken", Ending::FirstChangeNotTaken, true, false, false},
        {"silent at its closing's query", Ending::SilentAtTheClosingsQuery, true, false, true},
        {"its closing's write not taken", Ending::ClosingWriteNotTaken, true, true, false},
        // The query goes out, and is not answered either.
        {"the tester silent as the closing is sent", Ending::SilentAsTheClosingIsSent, true, true, true},
    };
    constexpr char kRefusal[] = "The Mestor refused the reading.";
    const std::string left =
        "The Mestor may still hold the settings that \"Output Power\" changed and must be reset before the next DUT.";
    const std::string unrecorded = "The run was ended and the DUT not recorded.";
    AppSettings& s = *app.m_pSettings;
    s.m_GpibDevice[0].m_nTimeout = 1;
    s.m_Remote.m_nTimeout = 1;
    for (const bool gpib : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(gpib ? "GPIB, " : "serial, ") + c.name);
            host.Clear();
            s.m_bJumpToWrapup = c.jumpToWrapup ? 1 : 0;
            std::unique_ptr<sim::PtyInstrument> mestor;
            const size_t mark = station::GpibTraffic().size();
            Query(*Find("Basic Initializing"), {"*IDN?"});
            if (gpib) {
                const bool silent = c.ending == Ending::SilentAsTheClosingIsSent;
                // That tester answers the item's first change and reading,
                // and nothing after them; it owes nothing of the cases
                // before (the last of the table on this bus).
                UseGpib(silent ? kSilentTester : kPutBackTester);
                if (silent) {
                    app.m_LineSync[0] = LineSync();
                    Query(*Find("Basic Initializing"), {"%i;START?"});
                }
            } else {
                mestor = SerialTester("run-mestor-put-back-serial.profile");
                ASSERT_TRUE(mestor);
                app.m_LineSync[kMestorSerialLine] = LineSync();
                // An XOFF that comes with an answer holds every write after
                // it, on a line with XON/XOFF.
                s.m_Remote.m_nProtocol = 1;
                if (c.ending == Ending::FirstChangeNotTaken)
                    mestor->InjectFaultAt("\\*IDN\\?", 1, sim::PtyInstrument::Fault::Xoff);
                if (c.ending == Ending::ClosingWriteNotTaken)
                    mestor->InjectFaultAt("\\d+;START\\?", 1, sim::PtyInstrument::Fault::Xoff);
            }
            // On the GPIB bus a write the tester refuses stands for one it
            // does not take.
            const char* first =
                gpib && c.ending == Ending::FirstChangeNotTaken ? "%i;REFUSED?" : "%i;LEV:MAX 20.0;*OPC?";
            const char* reading = c.ending == Ending::SilentAtReading ? "%i;NEVER?" : "%i;START?";
            std::vector<std::string> closing{"%i;LEV:MAX 5.0"};
            if (c.ending == Ending::StoppedAgainAfterTheClosingsWrites) closing.push_back("%i;SLOW?");
            if (c.ending == Ending::SilentAtTheClosingsQuery) closing.push_back("%i;NEVER?");
            if (gpib && c.ending == Ending::ClosingWriteNotTaken) closing = {"%i;REFUSED?"};
            sim::PtyInstrument* serial = mestor.get();
            Find("Output Power")->execute = [&, serial](SubModuleLink& link, int32_t*) {
                std::vector<std::string> commands;
                switch (link.m_nStep) {
                    case 0:
                        link.m_nClosingStep = 2;
                        commands = {first};
                        break;
                    case 1: commands = {reading}; break;
                    default:
                        commands = closing;
                        if (serial && c.ending == Ending::SilentAsTheClosingIsSent) serial->GoSilent();
                        // The second Stop comes once the closing's commands are out.
                        if (c.ending == Ending::StoppedAgainAfterTheClosingsWrites)
                            app.m_nRunStatus = RUN_STOP_REQUEST;
                        break;
                }
                for (const std::string& format : commands) {
                    CString command;
                    command.Format(format.c_str(), link.m_nInstrumentState);
                    link.m_saTesterCommands.Add(command);
                }
                link.m_bFinished = link.m_nStep >= 2 ? 1 : 0;
            };
            Find("Output Power")->evaluate = [&](SubModuleLink& link, int32_t*) {
                if (link.m_nStep != 1) return;
                if (c.ending == Ending::Refused) kitbase::RefuseRun(link, kRefusal);
                if (c.ending == Ending::Stopped || c.ending == Ending::StoppedAgainAfterTheClosingsWrites)
                    app.m_nRunStatus = RUN_STOP_REQUEST;
            };
            if (c.ending == Ending::PassesAskedAtTheEnd)
                Find("Carrier Drift")->execute = [](SubModuleLink&, int32_t*) {};
            else
                Query(*Find("Carrier Drift"), {"%i;POW?"});

            std::string pause;
            if (c.ending == Ending::SilentAtReading && !c.jumpToWrapup) {
                app.m_nRunStatus = RUN_RUNNING;
                app.StartRun();
                ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
                pause = std::string(gpib ? "Timeout on the GPIB interface of the device Mestor"
                                         : "Timeout on the serial interface of the device Mestor") +
                        "\n\nThe run is paused at item 2 of 4 (\"Output Power\"), step 1. Pause sends the step again "
                        "and goes on, Step sends it again and pauses after it, Stop ends the run without recording "
                        "the DUT.";
                StopRun();
            } else {
                RunToEnd();
            }
            EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);

            std::vector<std::string> expected;
            if (!pause.empty()) expected.push_back(pause);
            std::string cause;
            switch (c.ending) {
                case Ending::Refused: cause = kRefusal; break;
                case Ending::ClosingWriteNotTaken:
                    cause = gpib ? "Error while writing to the device Mestor\nWriting \"0;REFUSED?\" to the "
                                         "Mestor failed: Mestor at GPIB address 1: EABO, the transfer was aborted: "
                                         "the device did not take it"
                                       : "Error while writing to the serial interface of device Mestor\nWriting "
                                         "\"0;LEV:MAX 5.0\" to the Mestor failed: the serial line (COM3, " +
                                             mestor->DevicePath() + ") did not take it within 1 s.";
                    break;
                case Ending::SilentAsTheClosingIsSent:
                    // The silence is met at the next item, and named there.
                    cause = gpib ? "Timeout on the GPIB interface of the device Mestor"
                                       : "Timeout on the serial interface of the device Mestor";
                    EXPECT_EQ(app.m_Document.FailureNote(2).str(), "no reply from the Mestor within 1 s to \"0;POW?\"");
                    break;
                default: break;
            }
            if (c.left)
                expected.push_back((cause.empty() ? "" : cause + "\n") + left + "\n" + unrecorded);
            else if (!cause.empty())
                expected.push_back(cause);
            std::vector<std::string> boxes;
            for (const auto& box : host.Boxes()) boxes.push_back(box.text);
            EXPECT_EQ(boxes, expected);

            // The tester is asked at the end only where nothing after the
            // put-back asked it.
            const std::vector<std::string> sent = gpib ? GpibCommandsSince(mark) : mestor->Received();
            ASSERT_FALSE(sent.empty());
            EXPECT_EQ(sent.back() == "0;*OPC?", c.askedAtTheEnd) << testing::PrintToString(sent);
            if (c.ending == Ending::Passes) {
                EXPECT_EQ(sent, (std::vector<std::string>{"*IDN?", "0;LEV:MAX 20.0;*OPC?", "0;START?",
                                                          "0;LEV:MAX 5.0", "0;POW?"}));
                EXPECT_FALSE(DutFailed(app));
            }
            if (HasFailure()) return;
        }
    }
}

// Demo mode reaches no tester: a Stop without "Jump To Wrapup" in an item
// that has named its closing step leaves nothing on one, and its end says
// nothing of what a tester may still hold.
TEST_F(BusRunTest, InDemoModeTheRunsEndSaysNothingOfWhatATesterMayStillHold) {
    app.m_pSettings->m_bDemo = 1;
    app.m_pSettings->m_bJumpToWrapup = 0;
    Find("Output Power")->execute = [](SubModuleLink& link, int32_t*) {
        if (link.m_nStep == 0) link.m_nClosingStep = 2;
        link.m_saTesterCommands.Add(link.m_nStep == 0 ? "0;LEV:MAX 20.0" : "0;START?");
        link.m_bFinished = 0;
    };
    Find("Output Power")->evaluate = [this](SubModuleLink& link, int32_t*) {
        if (link.m_nStep == 1) app.m_nRunStatus = RUN_STOP_REQUEST;
    };
    RunToEnd();
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(log.Executed(), "Basic Initializing0 Output Power0 Output Power1");
    EXPECT_TRUE(host.Boxes().empty()) << host.Boxes()[0].text;
}

// The tester requests service for its replies: once its first reply has
// shown that, a held reply is asked for only when the tester has requested
// service, and the poll that the request triggers finds it.
TEST_F(BusRunTest, AHeldReplyIsAskedForOnlyOnceTheTesterRequestsService) {
    UseGpib(7);
    ReplaceStep("Output Power", "%i;SLOW?");
    const size_t mark = station::GpibTraffic().size();
    RunToEnd();
    EXPECT_TRUE(host.Boxes().empty()) << host.Boxes()[0].text;
    EXPECT_EQ(GpibCommandsSince(mark), (std::vector<std::string>{"*IDN?", "0;SLOW?", "0;POW?"}));
    EXPECT_EQ(Meas(1, 0), 70);

    const std::string traffic = station::GpibTraffic().substr(mark);
    const size_t sent = traffic.find("gpib,27 > 0;SLOW?\n");
    ASSERT_NE(sent, std::string::npos) << traffic;
    const size_t request = traffic.find("bus ! SRQ 27\n", sent);
    const size_t poll = traffic.find("bus ! serial poll 27", sent);
    ASSERT_NE(request, std::string::npos) << traffic;
    ASSERT_NE(poll, std::string::npos) << traffic;
    EXPECT_GT(poll, request) << "no poll before the request:\n" << traffic.substr(sent);
    EXPECT_EQ(traffic.compare(poll, 27, "bus ! serial poll 27: 0x50\n"), 0) << traffic.substr(sent);
}

// A reply the tester has at once has requested service by the time the
// write returns, which the write's status word shows: it is asked for with
// the one poll that the request calls for, without waiting for the driver
// to tell of the request on its own thread.
TEST_F(BusRunTest, AReplyThereWhenTheWriteReturnsIsPolledOnceWithoutWaitingForTheNotification) {
    UseGpib(0);
    const size_t mark = station::GpibTraffic().size();
    RunToEnd();
    EXPECT_TRUE(host.Boxes().empty()) << host.Boxes()[0].text;
    EXPECT_EQ(GpibCommandsSince(mark), (std::vector<std::string>{"*IDN?", "0;POW:SET 5", "0;POW?", "0;POW?"}));
    EXPECT_EQ(Meas(2, 0), -35);

    const std::string traffic = station::GpibTraffic().substr(mark);
    auto count = [&](const std::string& text) {
        size_t n = 0;
        for (size_t at = traffic.find(text); at != std::string::npos; at = traffic.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("bus ! SRQ 20\n"), 0u) << traffic;
    // One poll per reply, each finding it and the request.
    EXPECT_EQ(count("bus ! serial poll 20"), 3u) << traffic;
    EXPECT_EQ(count("bus ! serial poll 20: 0x50\n"), 3u) << traffic;
}

// Output Power's first query is answered after its time-out, without "Jump
// To Wrapup": just before the run goes on, as the first query of the
// resumed run comes in, or just after it. The late reply answers no other
// query: the line is brought back in step (a query whose answer is known,
// everything before that answer dropped) before the step is sent again.
TEST_F(BusRunTest, ALateReplyOnTheSerialPortAnswersNoOtherQuery) {
    for (const Late late : {Late::Before, Late::During, Late::After}) {
        SCOPED_TRACE(late == Late::Before ? "before" : late == Late::During ? "during" : "after");
        host.Clear();
        auto tester = SerialTester();
        ASSERT_TRUE(tester);
        sim::PtyInstrument& mestor = *tester;
        app.m_pSettings->m_bDebug = 1;
        // The run's clock moves while the held reply is awaited, so that its
        // time-out passes at once; once the run has paused it stands still,
        // so that no reply after the pause can be late.
        DelayClock clock(app);
        HoldFirstQuery(late, [&clock] { clock.alsoWhileAwaiting = true; });
        const std::string held = late == Late::During ? "0;CROSS?" : "0;HOLD?";
        auto sent = [&](const std::string& reply) {
            const std::vector<std::string> all = mestor.Sent();
            return std::find(all.begin(), all.end(), reply) != all.end();
        };
        PauseAndResumeWithLateReply(
            late, [&] { clock.alsoWhileAwaiting = false; },
            [&] {
                // The time-out on the run's clock may pause the run before
                // the tester has taken the held query off its line: a
                // release before it would let nothing go.
                ASSERT_TRUE(mestor.WaitForCommands(2, station::kHungMs)) << "the tester never got the held query";
                mestor.Release();
                // Before: on the program's line when the run goes on.
                if (late == Late::Before) {
                    ASSERT_TRUE(Eventually([&] { return sent("8\r\n"); }));
                }
            },
            [&] { return mestor.Received().size() > 2; });
        EXPECT_EQ(mestor.Received(),
                  (std::vector<std::string>{"*IDN?", held, "0;*OPC?", "0;POW?", "0;POW?"}));
        ExpectLateReplyDropped(late, ") RS232 - Mestor:  ");
    }
}

// The same on the GPIB bus, where a reply left unread waits in the tester
// until it is read, so that one there before the resumed query is taken for
// its answer as well.
TEST_F(BusRunTest, ALateReplyOnTheGpibBusAnswersNoOtherQuery) {
    int tester = 10;
    for (const Late late : {Late::Before, Late::During, Late::After}) {
        SCOPED_TRACE(late == Late::Before ? "before" : late == Late::During ? "during" : "after");
        host.Clear();
        UseGpib(tester++);
        AppSettings& s = *app.m_pSettings;
        s.m_bDebug = 1;
        s.m_GpibDevice[0].m_nTimeout = 1;
        HoldFirstQuery(late);
        const size_t mark = station::GpibTraffic().size();
        PauseAndResumeWithLateReply(
            late, [&] { s.m_GpibDevice[0].m_nTimeout = 60; },
            [&] { ReleaseHeldReply(); },
            [&] { return GpibCommandsSince(mark).size() > 2; });
        const std::string held = late == Late::During ? "0;CROSS?" : "0;HOLD?";
        std::vector<std::string> commands = {"*IDN?", held, "0;*OPC?", "0;POW?", "0;POW?"};
        if (late != Late::During) commands.insert(commands.begin() + (late == Late::Before ? 2 : 3), "RELEASE");
        EXPECT_EQ(GpibCommandsSince(mark), commands);
        ExpectLateReplyDropped(late, ") GPIB  - Mestor:  ");
    }
}

// An auxiliary GPIB instrument is brought back in step the same way, with
// a sync query of its own (without the tester's state prefix): its late
// reply, which comes as the query of the resumed step comes in, answers
// none of its later queries.
TEST_F(BusRunTest, ALateReplyOfAnAuxiliaryInstrumentAnswersNoOtherQuery) {
    UseGpib(15);
    AppSettings& s = *app.m_pSettings;
    s.m_bDebug = 1;
    s.m_bJumpToWrapup = 0;
    GpibDeviceConfig& generator = s.m_GpibDevice[1];
    std::snprintf(generator.m_szName, sizeof generator.m_szName, "Dorvel");
    generator.m_bEnable = 1;
    generator.m_nPrimaryAddress = static_cast<WORD>(TesterAddress(16));
    generator.m_nEotMode = 1;
    generator.m_nTimeout = 1;
    auto first = std::make_shared<bool>(true);
    ScriptedItem& item = *Find("Carrier Drift");
    item.execute = [first](SubModuleLink& link, int32_t*) {
        link.m_strAux1Device = "dorvel";
        link.m_saAux1Commands.Add(*first ? "CROSS?" : "POW?");
        *first = false;
    };
    item.evaluate = [](SubModuleLink& link, int32_t* meas) {
        const int n = link.m_nAux1ReplyCount;
        meas[0] = n > 0 ? static_cast<int32_t>(std::atof(link.m_saAux1Replies[n - 1]) * 10) : 0;
    };
    const size_t mark = station::GpibTraffic().size();
    app.m_nRunStatus = RUN_RUNNING;
    app.StartRun();
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text.substr(0, 55), "Timeout on the GPIB interface of the device Auxiliary 1");
    generator.m_nTimeout = 60;
    app.m_nRunStatus = RUN_RUNNING;
    ASSERT_TRUE(WatchRun([this] { return app.m_nRunStatus == RUN_IDLE; }, "the end of the resumed run"));
    app.WaitForRunEnd();

    EXPECT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(Meas(2, 0), -35);
    const std::string traffic = station::GpibTraffic().substr(mark);
    std::vector<std::string> commands;
    const std::regex line("gpib," + std::to_string(TesterAddress(16)) + " > ([^\\n]*)");
    for (auto it = std::sregex_iterator(traffic.begin(), traffic.end(), line); it != std::sregex_iterator(); ++it)
        commands.push_back((*it)[1].str());
    EXPECT_EQ(commands, (std::vector<std::string>{"CROSS?", "*OPC?", "POW?"}));
    const std::string tag = ") GPIB  - AUX1: ";
    std::vector<std::string> step;
    for (const std::string& text : TraceLines())
        if (text.find(" - 2 (0" + tag) != std::string::npos) step.push_back(text.substr(text.find(tag) + tag.size()));
    EXPECT_EQ(step, (std::vector<std::string>{">> CROSS?", ">> *OPC?", "<< dropped: 9", "<< 1", ">> POW?", "<< -3.5"}));
}

// A reply left unread at the end of a run (lost with "Jump To Wrapup" on
// and the end item asking the tester nothing, or awaited when the run was
// stopped) comes as the next run sends its first message: it answers
// nothing in that run either.
TEST_F(BusRunTest, AReplyLeftInOneRunAnswersNothingInTheNext) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped while awaited" : "lost");
        UseGpib(stopped ? 14 : 13);
        AppSettings& s = *app.m_pSettings;
        s.m_GpibDevice[0].m_nTimeout = stopped ? 60 : 1;
        s.m_bJumpToWrapup = 1;
        HoldFirstQuery(Late::During);
        const size_t mark = station::GpibTraffic().size();
        if (stopped) {
            app.m_nRunStatus = RUN_RUNNING;
            app.StartRun();
            ASSERT_TRUE(WaitForOutputPowersReply()) << "the run never waited for Output Power's reply";
            StopRun();
        } else {
            RunToEnd();
            EXPECT_TRUE(DutFailed(app));
        }
        EXPECT_EQ(GpibCommandsSince(mark), (std::vector<std::string>{"*IDN?", "0;CROSS?"}));

        s.m_GpibDevice[0].m_nTimeout = 60;
        ExpectTheNextRunBackInStep();
    }
}

// A late reply too long for the buffer, read while the line is brought back
// in step, stops the run; the rest of it and the sync answer are still to
// come, and the next run drops both before it sends anything.
TEST_F(BusRunTest, ALateReplyTooLongStopsTheRunAndTheNextDropsWhatIsLeft) {
    UseGpib(kLongReplyTester);
    AppSettings& s = *app.m_pSettings;
    s.m_bDebug = 1;
    s.m_GpibDevice[0].m_nTimeout = 1;
    auto first = std::make_shared<bool>(true);
    Find("Output Power")->execute = [first](SubModuleLink& link, int32_t*) {
        CString command;
        command.Format(*first ? "%i;LONG?" : "%i;POW?", link.m_nInstrumentState);
        link.m_saTesterCommands.Add(command);
        *first = false;
    };
    const size_t mark = station::GpibTraffic().size();
    PauseAndResumeWithLateReply(
        Late::During, [&] { s.m_GpibDevice[0].m_nTimeout = 60; }, [] {}, [] { return true; });
    ASSERT_EQ(host.Boxes().size(), 2u);
    EXPECT_EQ(host.Boxes()[1].text, station::Text(connstr::IDS_REPLY_TOO_LONG) + station::kNotRecorded);
    EXPECT_EQ(GpibCommandsSince(mark), (std::vector<std::string>{"*IDN?", "0;LONG?", "0;*OPC?"}));

    ExpectTheNextRunBackInStep();
}

// A reply the exchange cannot take ends the run at once, before the item's
// closing: its box and what the tester may still hold of the item's change
// are one box, which says what became of the DUT once.
TEST_F(BusRunTest, AReplyTooLongAndWhatTheTesterMayStillHoldAreOneBox) {
    UseGpib(kLongReplyTester);
    AppSettings& s = *app.m_pSettings;
    s.m_bJumpToWrapup = 1;
    s.m_GpibDevice[0].m_nTimeout = 1;
    Find("Output Power")->execute = [](SubModuleLink& link, int32_t*) {
        const char* const steps[][2] = {{"%i;POW:SET 5", "%i;*OPC?"}, {"%i;LONG?", nullptr}, {"%i;POW:SET 0", nullptr}};
        if (link.m_nStep == 0) link.m_nClosingStep = 2;
        for (const char* format : steps[std::min(link.m_nStep, 2)]) {
            if (!format) continue;
            CString command;
            command.Format(format, link.m_nInstrumentState);
            link.m_saTesterCommands.Add(command);
        }
        link.m_bFinished = link.m_nStep >= 2 ? 1 : 0;
    };
    RunToEnd();
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    std::vector<std::string> boxes;
    for (const auto& shown : host.Boxes()) boxes.push_back(shown.text);
    EXPECT_EQ(boxes, std::vector<std::string>{
                         station::Text(connstr::IDS_REPLY_TOO_LONG) +
                         "\nThe Mestor may still hold the settings that \"Output Power\" changed and must be reset "
                         "before the next DUT." +
                         station::kNotRecorded});
    s.m_GpibDevice[0].m_nTimeout = 60;
    Query(*Find("Output Power"), {"%i;POW?"});
    ExpectTheNextRunBackInStep();
}
