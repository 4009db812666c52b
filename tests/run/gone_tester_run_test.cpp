// A tester on a pseudo-terminal that goes: it falls silent, hangs up its
// line at a query, or has hung it up before the program writes one (the
// write then fails and the line is found gone while the reply is armed: a
// failed line, found by whatever looks first, is a closed line). That
// happens in an item, in an item's status poll, or at Test End's own first
// query. With "Jump To Wrapup" each run ends by itself as completed and
// failed, with its report, history and yield entry, and the report has a
// failed line that says why; without the switch the run pauses as it
// always has.
//
// The run's clock is virtual: it moves only while the sequencer waits out a
// step delay, or waits for a reply once the tester is known to be gone, so
// no reply that does come can be late, whatever the machine's pace. What the
// run wrote to the tester is read from its bus trace: a pseudo-terminal that
// has hung up takes nothing, so only the trace shows a write to a closed
// line.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "app/engine/output/EndOfRunOutput.h"
#include "app/engine/output/ExportDispatch.h"
#include "exporters/flatport/ExportFile.h"
#include "kitbase/Refusal.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/gdiobjects.h"
#include "platform/recording_dc.h"
#include "sim/PtyInstrument.h"
#include "tests/bench/BenchRun.h"
#include "tests/run/DelayClock.h"
#include "tests/run/FileOutput.h"
#include "tests/run/RunFixture.h"
#include "tests/run/ShownResults.h"

using namespace runtest;

namespace {

constexpr char kSilentAtTheEnd[] = "The device did not answer, not even at the end of the test.";
constexpr char kRunEnded[] = "The run was ended and the DUT recorded as failed.";
constexpr char kRunEndedUnrecorded[] = "The run was ended and the DUT not recorded.";
// What a paused run's message adds after its reason.
constexpr char kPausedAtOutputPower[] =
    "The run is paused at item 2 of 3 (\"Output Power\"), step 0. Pause sends the step again and goes on, Step "
    "sends it again and pauses after it, Stop ends the run without recording the DUT.";
// The same on a line that was closed: it stays closed.
std::string PausedOnClosedLine(const std::string& where) {
    return "The run is paused at " + where +
           ". The line stays closed for the rest of the run: Pause and Step find it closed again and pause here "
           "without sending or judging the step; Stop ends the run without recording the DUT, and the next run "
           "opens the line again.";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replays every section of the document's steps.
void ReplayAll(CTelvanoApp& app) {
    for (int step = 0; step < app.m_Document.GetStepCount(); ++step) {
        int lines = 0;
        for (int section = 0; section < 100 && !app.DisplayItemResult(step, section, lines); ++section) {
        }
    }
}

// Where the tester goes, and how.
enum class Where { Item, StatusPoll, TestEnd };
enum class How { FallsSilent, HangsUpAtQuery, HungUpBefore };

// The initialisation asks who the tester is; the item after it measures
// (or polls the tester's state until it is ready); the end item is the
// program's own.
class GoneTesterTest : public RunTest {
protected:
    GoneTesterTest() : m_output(app) {
        char dirTemplate[] = "/tmp/telvano-gone-XXXXXX";
        m_folder = mkdtemp(dirTemplate);
    }
    // The end item is the plug-in itself: a test whose plug-in does not
    // load ends here, by name, before anything uses it.
    void SetUp() override {
        const char* bin = std::getenv("TELVANO_BIN_DIR");
        ASSERT_NE(bin, nullptr) << "TELVANO_BIN_DIR is not set: the end item's plug-in cannot be found";
        const std::string plugin = std::string(bin) + "/Wrapup.so";
        ASSERT_TRUE(app.LoadTestItem(plugin.c_str(), nullptr)) << "the end item's plug-in " << plugin
                                                               << " does not load";

        AppSettings& s = *app.m_pSettings;
        std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "%s", m_folder.c_str());
        app.LoadSettings();  // the defaults: autosave folder and prefixes
        s.m_bJumpToWrapup = 1;
        s.m_bDebug = 1;
        s.m_dwReportSetting = REPORT_AUTOSAVE | REPORT_SAVE_AS_TEXT | REPORT_ALSO_SAVE_REPORT;

        Query(Item("Basic Initializing"), "*IDN?");
        Query(Item("Output Power"), "POW?");
        Sequence({"Basic Initializing", "Output Power", "Test End"});
        // Test End's parameter block is the plug-in's own, with its defaults.
        TestItems* end = app.FindTestItem("Test End");
        ASSERT_NE(end, nullptr) << plugin << " gives no item named \"Test End\"";
        void* block = std::realloc(app.m_SequenceParams[2], static_cast<size_t>(end->GetInitParamSize()));
        end->LoadDefaults(block);
        app.m_SequenceParams[2] = block;

        host.onSend = [this](UINT msg, WPARAM wParam, LPARAM) -> LRESULT {
            if (msg == WM_TV_AUTO_SAVE_REPORT) RunEndOfRunOutput(app, m_output);
            if (msg == WM_TV_COUNT_YIELD) m_yield.push_back(static_cast<int>(wParam));
            return 0;
        };
        // The end item's closing information, confirmed.
        host.QueueDialog([](platform::Dialog& d) { d.OnCommand(IDOK); });
    }
    ~GoneTesterTest() override {
        ClosePlugins();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    void Query(ScriptedItem& item, std::string command) {
        item.execute = [command](SubModuleLink& link, int32_t*) { link.m_saTesterCommands.Add(command.c_str()); };
    }
    ScriptedItem& Scripted(const char* name) { return *static_cast<ScriptedItem*>(app.FindTestItem(name)); }

    // The tester on COM3, with XON/XOFF and a time-out of a second.
    void StartTester(sim::PtyInstrument& mestor) {
        std::string error;
        ASSERT_TRUE(mestor.Start(&error)) << error;
        benchrun::UseTesterOnCom3(app, m_folder, mestor.DevicePath());
        app.m_pSettings->m_Remote.m_nProtocol = 1;
        app.m_pSettings->m_Remote.m_nTimeout = 1;
    }

    // A fresh run of a case: no tester gone, nothing saved or counted, no
    // box shown, the box of the run's end answered OK. The case's tester is
    // a fresh one, which owes no reply to a query of the case before: the
    // line is in step (the next run's first query brings back in step a
    // line that the run before left out of step, BusRunTest).
    void FreshRun() {
        app.m_LineSync[kMestorSerialLine] = LineSync();
        m_gone = false;
        m_output.saved.clear();
        m_yield.clear();
        host.Clear();
        host.QueueDialog([](platform::Dialog& d) { d.OnCommand(IDOK); });
    }

    std::unique_ptr<sim::PtyInstrument> Tester() {
        std::string error;
        auto profile = sim::Profile::Parse(
            "include run-mestor-serial.profile\nwhen (?:\\d+;)?SIGN:STAT\\?\n  reply IDLE\n"
            "when (?:\\d+;)?BUSY\\?\n  reply BSY\n",
            "test", RUN_PROFILES, &error);
        EXPECT_TRUE(profile) << error;
        return std::make_unique<sim::PtyInstrument>(*profile);
    }

    // The tester goes as the case says, before the next command is written.
    void Go(sim::PtyInstrument& mestor, How how) {
        m_gone = true;
        // A line that goes is seen at once; its time-out only bounds a
        // fault, and must not run out first on a busy machine, where the
        // tester's thread may wait long to drop the line.
        if (how != How::FallsSilent) app.m_pSettings->m_Remote.m_nTimeout = 30;
        switch (how) {
            case How::FallsSilent: mestor.GoSilent(); break;
            case How::HangsUpAtQuery: mestor.InjectFault(sim::PtyInstrument::Fault::DropLine); break;
            case How::HungUpBefore: ASSERT_TRUE(mestor.HangUp()); break;
        }
    }

    // Output Power polls the tester's state: the third poll meets the
    // tester's going.
    void PollInOutputPower(sim::PtyInstrument& mestor, How how) {
        auto polls = std::make_shared<int>(0);
        Scripted("Output Power").execute = [this, polls, &mestor, how](SubModuleLink& link, int32_t*) {
            if (++*polls == 3) Go(mestor, how);
            link.m_saTesterCommands.Add("BUSY?");
            link.m_bFinished = 0;
        };
        Scripted("Output Power").evaluate = [](SubModuleLink& link, int32_t*) {
            link.m_nStepAction = STEP_REPEAT;
        };
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }

    // The commands the last run wrote to the tester, or tried to, as its
    // bus trace lists them (complete once the run has ended); with failed,
    // the trace's lines of the writes that failed instead, each with why.
    std::vector<std::string> Written(bool failed = false) const {
        std::ifstream in(m_folder + "/TvoDebug.txt", std::ios::binary);
        const std::string tag = ") RS232 - Mestor:  >> ";
        const std::string prefix = "write failed: ";
        std::vector<std::string> written;
        for (std::string line; std::getline(in, line);) {
            const size_t at = line.find(tag);
            if (at == std::string::npos) continue;
            std::string command = line.substr(at + tag.size());
            command = command.substr(0, command.find('\r'));
            const bool failure = command.rfind(prefix, 0) == 0;
            if (failure == failed) written.push_back(failure ? command.substr(prefix.size()) : command);
        }
        return written;
    }

    // Output Power changes the tester at its step 0, naming its closing
    // step 2 (as an item does with its first change), asks at step 1 and
    // puts the tester back at step 2; atQuery and atClosing go first.
    void ChangingOutputPower(std::function<void()> atQuery, std::function<void()> atClosing) {
        Scripted("Output Power").evaluate = nullptr;
        Scripted("Output Power").execute = [atQuery, atClosing](SubModuleLink& link, int32_t*) {
            link.m_bFinished = 0;
            switch (link.m_nStep) {
                case 0:
                    link.m_nClosingStep = 2;
                    link.m_saTesterCommands.Add("0;LEV:MAX 20.0");
                    break;
                case 1:
                    atQuery();
                    link.m_saTesterCommands.Add("POW?");
                    break;
                default:
                    atClosing();
                    link.m_saTesterCommands.Add("0;LEV:MAX 5.0");
                    link.m_bFinished = 1;
                    break;
            }
        };
    }

    // The report's texts as the view draws them (every step, every section).
    std::vector<std::string> DrawnTexts() {
        platform::RecordingDC dc;
        CFont fonts[8];
        ReportDrawContext& d = app.m_pLink->m_Draw;
        for (int i = 0; i < 8; ++i) {
            fonts[i].CreateFont(-11, FW_NORMAL, false);
            d.m_apFont[i] = &fonts[i];
        }
        d.m_bExportPass = 0;
        d.m_pDC = &dc;
        d.m_nLine = 0;
        d.m_nLineHeight = 20;
        d.m_dPictureScale = 1.0;
        const int columns[5] = {300, 400, 500, 600, 700};
        for (int i = 0; i < 5; ++i) d.m_anColumnX[i] = columns[i];
        ReplayAll(app);
        d.m_pDC = nullptr;
        for (CFont*& font : d.m_apFont) font = nullptr;
        std::vector<std::string> texts;
        for (const platform::DrawCall& call : dc.CallsOf("TextOut")) texts.push_back(call.text);
        return texts;
    }

    // The run ended by itself as completed and failed: the report and its
    // text export saved under the failed prefix, in the history, the yield
    // counted as failed, the operator told why, and the report's failed line
    // on the screen, in the export and in the report file opened again,
    // where every result the run counted is shown.
    void ExpectEndedAsFailed(const std::string& box, int entry, const std::string& caption, const std::string& reason) {
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        EXPECT_TRUE(DutFailed(app));
        EXPECT_EQ(m_yield, std::vector<int>{0});
        ASSERT_EQ(m_output.saved.size(), 1u);
        const std::string report = m_folder + "/AUTOSAVE/F_00000001.MRP";
        EXPECT_EQ(m_output.saved[0], report);
        EXPECT_EQ(std::string(app.m_pSettings->m_ReportHistory[0].m_szReportPath), report);
        EXPECT_EQ(app.m_pSettings->m_ReportHistory[0].m_bPassed, 0);
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].text, box + "\n" + kRunEnded);
        // The device was silent only where the box says so.
        EXPECT_EQ(host.Boxes()[0].text.find("did not answer") != std::string::npos,
                  box.find(kSilentAtTheEnd) != std::string::npos);

        EXPECT_EQ(app.m_Document.FailureNote(entry).str(), reason);
        ExpectEveryCountedResultShown(app);
        const std::vector<std::string> drawn = DrawnTexts();
        auto at = std::find(drawn.begin(), drawn.end(), caption);
        ASSERT_NE(at, drawn.end());
        // The reason whole, in as many rows as it takes, then the view's
        // status text.
        std::string shown;
        for (++at; at != drawn.end() && *at != "failed"; ++at) shown += (shown.empty() ? "" : " ") + *at;
        EXPECT_EQ(shown, reason);
        EXPECT_NE(at, drawn.end());

        const std::string line = caption + " " + reason + "\t\t\t\t\tFailed\n";
        EXPECT_NE(ReadFile(m_folder + "/AUTOSAVE/F_00000001.TXT").find(line), std::string::npos) << line;
        ASSERT_TRUE(app.m_Document.OnOpenDocument(report.c_str()));
        EXPECT_EQ(app.m_Document.FailureNote(entry).str(), reason);
        ExpectEveryCountedResultShown(app);
        EXPECT_EQ(DrawnTexts(), drawn);
    }

    std::string m_folder;
    FileOutput m_output;
    std::vector<int> m_yield;
    // The run's clock moves while a step delay is waited out, and while a
    // reply is waited for from a tester that is gone.
    DelayClock m_clock{app};
    std::atomic<bool>& m_gone = m_clock.alsoWhileAwaiting;
};

}  // namespace

// Each way of going, at each place: the run ends by itself as failed, and
// the report says where and why. A tester that falls silent in an item is
// silent at Test End too: the item holds the cause, Test End adds none.
TEST_F(GoneTesterTest, EveryWayTheTesterGoesEndsTheRunAsFailedWithItsReason) {
    struct Case {
        How how;
        Where where;
    };
    const Case cases[] = {
        {How::FallsSilent, Where::Item},        {How::FallsSilent, Where::StatusPoll},
        {How::FallsSilent, Where::TestEnd},     {How::HangsUpAtQuery, Where::Item},
        {How::HangsUpAtQuery, Where::StatusPoll}, {How::HangsUpAtQuery, Where::TestEnd},
        {How::HungUpBefore, Where::Item},       {How::HungUpBefore, Where::StatusPoll},
        {How::HungUpBefore, Where::TestEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("how " + std::to_string(static_cast<int>(c.how)) + ", where " +
                     std::to_string(static_cast<int>(c.where)));
        // A fresh run each time: the tester, the folder's files, the records.
        auto mestor = Tester();
        StartTester(*mestor);
        FreshRun();
        std::filesystem::remove_all(m_folder + "/AUTOSAVE");
        app.m_pSettings->m_nCurrentAutoSaveFile = 0;
        Query(Scripted("Output Power"), "POW?");
        Scripted("Output Power").evaluate = nullptr;

        std::string query = "POW?";
        int entry = 1;
        switch (c.where) {
            case Where::Item:
                Scripted("Output Power").execute = [&](SubModuleLink& link, int32_t*) {
                    Go(*mestor, c.how);
                    link.m_saTesterCommands.Add("POW?");
                };
                break;
            case Where::StatusPoll:
                PollInOutputPower(*mestor, c.how);
                query = "BUSY?";
                break;
            case Where::TestEnd:
                Scripted("Output Power").evaluate = [&](SubModuleLink&, int32_t*) { Go(*mestor, c.how); };
                query = "0;SIGN:STAT?";
                entry = 2;
                break;
        }
        RunToEnd();

        const std::string port = "COM3, " + mestor->DevicePath();
        const std::string closed = "the serial line of the Mestor (" + port + ") was closed";
        const bool silent = c.how == How::FallsSilent;
        const std::string reason = silent ? "no reply from the Mestor within 1 s to \"" + query + "\"" : closed;
        // A closed line is said to be closed, not silent.
        const std::string box = silent ? std::string("Timeout on the serial interface of the device Mestor\n") +
                                             kSilentAtTheEnd
                                       : "The serial line of the Mestor (" + port + ") was closed.";
        ExpectEndedAsFailed(box, entry, entry == 1 ? "Output Power:" : "Test End:", reason);
        // One failed line: the first loss is the cause.
        EXPECT_TRUE(app.m_Document.FailureNote(entry == 1 ? 2 : 1).IsEmpty());
        // Nothing is written to a line known to be closed: the tester took
        // all the run wrote, but for the one write that found the line
        // hung up already.
        if (!silent) {
            std::vector<std::string> written = mestor->Received();
            if (c.how == How::HungUpBefore) written.push_back(query);
            EXPECT_EQ(Written(), written);
        }
    }
}

// The tester's line closes while the run waits for its reply, and the run's
// loop looks again only once the reply's time-out has passed, as on a busy
// machine: the run's clock is moved past the time-out while the loop waits
// (which wakes it not), and then the line closes. The loss is still the
// closed line, not a silence, and nothing more is written to it: no query
// to bring it back in step, no step.
TEST_F(GoneTesterTest, ALineClosedWhileTheRunWaitsIsNamedClosedThoughTheTimeOutHasPassed) {
    auto mestor = Tester();
    StartTester(*mestor);
    // The loop's wait for the reply is bounded in real time by the time-out
    // too: far above what the test's own steps take.
    app.m_pSettings->m_Remote.m_nTimeout = 30;
    Scripted("Output Power").execute = [&](SubModuleLink& link, int32_t*) {
        mestor->GoSilent();
        link.m_saTesterCommands.Add("POW?");
    };
    app.m_nRunStatus = RUN_RUNNING;
    app.StartRun();
    ASSERT_TRUE(mestor->WaitForCommands(2, 10000)) << "the tester never got Output Power's query";
    ASSERT_TRUE(WaitUntil([&] { return app.m_nEngineState == SEQ_POLL && app.m_pLink->m_nItem == 1; }))
        << "the run never waited for Output Power's reply";
    m_clock.Advance(31000);
    ASSERT_TRUE(mestor->HangUp());
    ASSERT_TRUE(RunEnded()) << "the run did not end by itself after the line closed";

    const std::string closed = "the serial line of the Mestor (COM3, " + mestor->DevicePath() + ") was closed";
    EXPECT_EQ(app.m_Document.FailureNote(1).str(), closed);
    EXPECT_TRUE(app.m_Document.FailureNote(2).IsEmpty());
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "The serial line of the Mestor (COM3, " + mestor->DevicePath() + ") was closed.\n" +
                                        kRunEnded);
    EXPECT_EQ(Written(), (std::vector<std::string>{"*IDN?", "POW?"}));
}

// XOFF without XON, ahead of its answer to the initialisation: nothing the
// program writes reaches the tester again.
TEST_F(GoneTesterTest, ATesterThatSendsXoffEndsTheRunAsFailed) {
    std::string error;
    auto profile = sim::Profile::Parse("terminator \\r\\n\nwhen \\*IDN\\?\n  reply \x13MESTOR,SIM,1\n", "test",
                                       RUN_PROFILES, &error);
    ASSERT_TRUE(profile) << error;
    sim::PtyInstrument mestor(*profile);
    StartTester(mestor);
    Scripted("Basic Initializing").evaluate = [this](SubModuleLink&, int32_t*) { m_gone = true; };
    RunToEnd();
    // The line takes no write after it: the item's query is a write that
    // failed, and so is Test End's query that would bring the line back in
    // step, which the box names; nothing more is sent.
    const std::string notTaken = "the serial line (COM3, " + mestor.DevicePath() + ") did not take it within 1 s";
    ExpectEndedAsFailed("Error while writing to the serial interface of device Mestor\nWriting \"0;*OPC?\" to the "
                        "Mestor failed: " + notTaken + ".",
                        1, "Output Power:", "writing \"POW?\" to the Mestor failed: " + notTaken);
    EXPECT_EQ(mestor.Received(), std::vector<std::string>{"*IDN?"});
    EXPECT_EQ(Written(), (std::vector<std::string>{"*IDN?", "POW?", "0;*OPC?"}));
    EXPECT_EQ(Written(true), (std::vector<std::string>{notTaken, notTaken}));
}

// Without "Jump To Wrapup" a reply that never comes, or a line that closes,
// pauses the run, as it always has, and nothing is written. The message
// says why, that the run waits there and what each run command then does.
TEST_F(GoneTesterTest, WithoutJumpToWrapupTheRunPausesAndSaysSo) {
    struct Case {
        How how;
        bool silent;
    };
    for (const Case c : {Case{How::FallsSilent, true}, Case{How::HangsUpAtQuery, false}}) {
        SCOPED_TRACE(c.silent ? "silent" : "line closed");
        auto mestor = Tester();
        StartTester(*mestor);
        m_gone = false;
        host.Clear();
        app.m_pSettings->m_bJumpToWrapup = 0;
        Scripted("Output Power").execute = [&](SubModuleLink& link, int32_t*) {
            Go(*mestor, c.how);
            link.m_saTesterCommands.Add("POW?");
        };
        app.m_nRunStatus = RUN_RUNNING;
        app.StartRun();
        ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
        ASSERT_EQ(host.Boxes().size(), 1u);
        const std::string why = c.silent ? std::string("Timeout on the serial interface of the device Mestor\n\n") +
                                               kPausedAtOutputPower
                                         : "The serial line of the Mestor (COM3, " + mestor->DevicePath() +
                                               ") was closed.\n\n" + PausedOnClosedLine("item 2 of 3 (\"Output Power\"), step 0");
        EXPECT_EQ(host.Boxes()[0].text, why);
        StopRun();
        EXPECT_TRUE(m_output.saved.empty());
        EXPECT_TRUE(m_yield.empty());
        EXPECT_TRUE(app.m_Document.FailureNote(1).IsEmpty());
    }
}

// Without "Jump To Wrapup", a line closed at a query pauses the run without
// judging the step, and a step resumed on it (Pause or Step, as the box
// offers) is a lost reply again: nothing is sent, nothing judged, the run
// pauses with the same box, and no DUT is recorded, passed or not. At Test
// End an empty answer would read as a tester that has left test mode.
TEST_F(GoneTesterTest, WithoutJumpToWrapupAStepResumedOnAClosedLineIsLostAgain) {
    struct Case {
        const char* name;
        bool inTestEnd;
        int resume;
    };
    const Case cases[] = {
        {"an item's query, Pause", false, RUN_RUNNING},
        {"an item's query, Step", false, RUN_SINGLE_STEP},
        {"Test End's first query, Pause", true, RUN_RUNNING},
        {"Test End's first query, Step", true, RUN_SINGLE_STEP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mestor = Tester();
        StartTester(*mestor);
        FreshRun();
        app.m_pSettings->m_bJumpToWrapup = 0;
        const size_t callsBefore = log.Calls().size();
        Query(Scripted("Output Power"), "POW?");
        Scripted("Output Power").evaluate = nullptr;
        if (c.inTestEnd)
            Scripted("Output Power").evaluate = [&](SubModuleLink&, int32_t*) { Go(*mestor, How::HangsUpAtQuery); };
        else
            Scripted("Output Power").execute = [&](SubModuleLink& link, int32_t*) {
                if (!m_gone) Go(*mestor, How::HangsUpAtQuery);
                link.m_saTesterCommands.Add("POW?");
            };
        auto evaluatedPower = [&] {
            int n = 0;
            const std::vector<Call> calls = log.Calls();
            for (size_t i = callsBefore; i < calls.size(); ++i)
                n += calls[i].item == "Output Power" && calls[i].what == "evaluate";
            return n;
        };
        app.m_nRunStatus = RUN_RUNNING;
        app.StartRun();
        ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
        ASSERT_EQ(host.Boxes().size(), 1u);
        const std::string where =
            c.inTestEnd ? "item 3 of 3 (\"Test End\"), step 1" : "item 2 of 3 (\"Output Power\"), step 0";
        const std::string box = "The serial line of the Mestor (COM3, " + mestor->DevicePath() + ") was closed.\n\n" +
                                PausedOnClosedLine(where);
        EXPECT_EQ(host.Boxes()[0].text, box);
        const std::vector<std::string> sent = mestor->Received();
        const int evaluated = evaluatedPower();
        EXPECT_EQ(evaluated, c.inTestEnd ? 1 : 0);

        app.m_nRunStatus = c.resume;
        ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
        ASSERT_EQ(host.Boxes().size(), 2u);
        EXPECT_EQ(host.Boxes()[1].text, box);
        EXPECT_EQ(mestor->Received(), sent);
        EXPECT_EQ(evaluatedPower(), evaluated);
        EXPECT_EQ(app.m_pLink->m_nItem, c.inTestEnd ? 2 : 1);
        EXPECT_EQ(app.m_pLink->m_nStep, c.inTestEnd ? 1 : 0);

        StopRun();
        EXPECT_TRUE(m_output.saved.empty());
        EXPECT_TRUE(m_yield.empty());
        // Nor was the resumed step written to the closed line.
        EXPECT_EQ(Written(), sent);
    }
}

// Test End asks the tester to leave its test mode and asks its state again
// until it has: a tester that stays in test mode answers every query, so the
// end says which state Test End waited for and what the tester answered, not
// that it was silent.
TEST_F(GoneTesterTest, ATesterThatStaysInTestModeEndsTheRunSayingWhatTestEndWaitedFor) {
    std::string error;
    auto profile = sim::Profile::Parse("include run-mestor-serial.profile\nwhen (?:\\d+;)?SIGN:STAT\\?\n  reply TEST\n",
                                       "test", RUN_PROFILES, &error);
    ASSERT_TRUE(profile) << error;
    sim::PtyInstrument mestor(*profile);
    StartTester(mestor);
    RunToEnd();
    const std::string reason =
        "waited 1 s for the tester to leave test mode (a state other than TEST); the Mestor last answered \"TEST\" "
        "to \"0;SIGN:STAT?\"";
    ExpectEndedAsFailed("W" + reason.substr(1), 2, "Test End:", reason);
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
}

// An item that has named its closing step (as an item does with its first
// change) and loses a reply closes before the run goes on at Test End.
// After silence the line is brought back in step ("*OPC?") and then the
// closing step is sent; on a line closed at the query, or closed after the
// silence and before the closing step, nothing more is written to the
// Mestor: the closing step loses its reply at once, which ends the closing,
// and Test End goes on without the Mestor. A line that closes under the
// closing step's own settings (which await no reply) loses that step too.
// Either way the run ends as failed, once, with the first cause's failed
// line; where the closing could not reach the Mestor, the box at the run's
// end says that the Mestor may still hold what the item changed, as a
// tester keeps its settings over a dropped line.
TEST_F(GoneTesterTest, AnItemThatNamedItsClosingStepClosesAfterALostReply) {
    enum class Goes { SilentOnce, ClosedAtQuery, SilentThenClosedBeforeClosing, ClosedUnderClosingStep };
    struct Case {
        const char* name;
        Goes goes;
    };
    const Case cases[] = {
        {"silent once", Goes::SilentOnce},
        {"line closed at the query", Goes::ClosedAtQuery},
        {"silent, then the line closed before the closing step", Goes::SilentThenClosedBeforeClosing},
        {"line closed under the closing step", Goes::ClosedUnderClosingStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mestor = Tester();
        StartTester(*mestor);
        FreshRun();
        std::filesystem::remove_all(m_folder + "/AUTOSAVE");
        app.m_pSettings->m_nCurrentAutoSaveFile = 0;
        ChangingOutputPower(
            [&] {
                // The query meets the tester's silence (once) or its
                // hanging up: the tester may not have read the step before
                // yet, so the fault names its query. A line that goes is
                // seen at once; its time-out only bounds a fault.
                m_gone = c.goes != Goes::ClosedUnderClosingStep;
                if (c.goes == Goes::ClosedAtQuery) {
                    app.m_pSettings->m_Remote.m_nTimeout = 30;
                    mestor->InjectFaultAt("POW\\?", 1, sim::PtyInstrument::Fault::DropLine);
                } else if (c.goes != Goes::ClosedUnderClosingStep) {
                    mestor->InjectFaultAt("POW\\?", 1, sim::PtyInstrument::Fault::Silence);
                }
            },
            [&] {
                // The closing step: the tester answers again in time, or
                // its line is down before the step is written.
                m_gone = c.goes != Goes::SilentOnce;
                if (c.goes == Goes::SilentThenClosedBeforeClosing || c.goes == Goes::ClosedUnderClosingStep) {
                    EXPECT_TRUE(mestor->HangUp());
                }
            });
        RunToEnd();

        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        EXPECT_TRUE(DutFailed(app));
        EXPECT_EQ(m_yield, std::vector<int>{0});
        EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
        ASSERT_EQ(m_output.saved.size(), 1u);
        EXPECT_EQ(m_output.saved[0], m_folder + "/AUTOSAVE/F_00000001.MRP");
        const std::vector<std::string> untilTheLoss{"*IDN?", "0;LEV:MAX 20.0", "POW?"};
        const std::string noReply = "no reply from the Mestor within 1 s to \"POW?\"";
        const std::string port = "COM3, " + mestor->DevicePath();
        const std::string closed = "the serial line of the Mestor (" + port + ") was closed";
        const std::string left = "the Mestor may still hold the settings that \"Output Power\" changed and must be "
                                 "reset before the next DUT";
        const std::string box = "The serial line of the Mestor (" + port + ") was closed.\nT" + left.substr(1) + ".\n" +
                                kRunEnded;
        std::vector<std::string> written = untilTheLoss;
        switch (c.goes) {
            case Goes::SilentOnce:
                // In step first, then the closing step, then Test End's query.
                written.insert(written.end(), {"0;*OPC?", "0;LEV:MAX 5.0", "0;SIGN:STAT?"});
                EXPECT_EQ(mestor->Received(), written);
                EXPECT_EQ(app.m_Document.FailureNote(1).str(), noReply);
                EXPECT_TRUE(host.Boxes().empty());
                break;
            case Goes::ClosedAtQuery:
                EXPECT_EQ(mestor->Received(), untilTheLoss);
                EXPECT_EQ(app.m_Document.FailureNote(1).str(), closed);
                EXPECT_EQ(BoxTexts(), std::vector<std::string>{box});
                break;
            case Goes::SilentThenClosedBeforeClosing:
                // No query to bring the closed line back in step.
                EXPECT_EQ(mestor->Received(), untilTheLoss);
                EXPECT_EQ(app.m_Document.FailureNote(1).str(), noReply);
                EXPECT_EQ(BoxTexts(), std::vector<std::string>{box});
                break;
            case Goes::ClosedUnderClosingStep:
                // The write that found the line down, and nothing after it.
                written.push_back("0;LEV:MAX 5.0");
                EXPECT_EQ(mestor->Received(), untilTheLoss);
                EXPECT_EQ(app.m_Document.FailureNote(1).str(), closed);
                EXPECT_EQ(BoxTexts(), std::vector<std::string>{box});
                break;
        }
        EXPECT_EQ(Written(), written);
        // The first cause alone: Test End holds no failed line of its own.
        EXPECT_TRUE(app.m_Document.FailureNote(2).IsEmpty());
        ExpectEveryCountedResultShown(app);
    }
}

// The tester goes at an item's query in each way a step can miss it on its
// serial line: the line closes, the tester falls silent (and stays so), or
// it holds the line with XOFF, so that the writes fail. An item that has
// changed the tester cannot put it back after any of them: the box at the
// run's end says that the Mestor may still hold what it changed, after the
// first cause (the item's failed line holds that alone). An item that
// changed nothing leaves nothing, and nothing says so. Either way the run
// ends as failed with the one failed result, shown, and the trace has a
// line for every write that failed.
TEST_F(GoneTesterTest, EveryClosingThatDoesNotReachTheTesterIsSaid) {
    enum class Fault { LineClosed, Silence, WriteFailed };
    struct Case {
        const char* name;
        Fault fault;
        bool changes;
    };
    const Case cases[] = {
        {"line closed, an item with changes", Fault::LineClosed, true},
        {"silence, an item with changes", Fault::Silence, true},
        {"write failed, an item with changes", Fault::WriteFailed, true},
        {"line closed, an item without changes", Fault::LineClosed, false},
        {"silence, an item without changes", Fault::Silence, false},
        {"write failed, an item without changes", Fault::WriteFailed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto profile = sim::Profile::Parse(
            "include run-mestor-serial.profile\nwhen (?:\\d+;)?SIGN:STAT\\?\n  reply IDLE\n"
            "when (?:\\d+;)?LEV:MAX [-0-9.]+;\\*OPC\\?\n  reply 1\n",
            "test", RUN_PROFILES, &error);
        ASSERT_TRUE(profile) << error;
        sim::PtyInstrument mestor(*profile);
        StartTester(mestor);
        FreshRun();
        std::filesystem::remove_all(m_folder + "/AUTOSAVE");
        app.m_pSettings->m_nCurrentAutoSaveFile = 0;
        // Step 0 asks for completion (with the item's change, which names
        // its closing step 2), step 1 asks for a reading, step 2 puts the
        // tester back.
        Scripted("Output Power").evaluate = nullptr;
        Scripted("Output Power").execute = [&](SubModuleLink& link, int32_t*) {
            link.m_bFinished = 0;
            switch (link.m_nStep) {
                case 0:
                    if (c.changes) link.m_nClosingStep = 2;
                    link.m_saTesterCommands.Add(c.changes ? "0;LEV:MAX 20.0;*OPC?" : "0;*OPC?");
                    // The XOFF comes with the answer, ahead of the reading's write.
                    if (c.fault == Fault::WriteFailed)
                        mestor.InjectFaultAt("0;(LEV:MAX 20\\.0;)?\\*OPC\\?", 1, sim::PtyInstrument::Fault::Xoff);
                    break;
                case 1:
                    if (c.fault == Fault::LineClosed) {
                        app.m_pSettings->m_Remote.m_nTimeout = 30;
                        mestor.InjectFaultAt("POW\\?", 1, sim::PtyInstrument::Fault::DropLine);
                    } else if (c.fault == Fault::Silence) {
                        mestor.GoSilent();
                    }
                    // The tester answers no more: after its XOFF it takes
                    // nothing. Its reply time-out runs on the run's clock, so
                    // that a write it held back, were it taken as written,
                    // loses its reply within a second instead of holding the
                    // run.
                    m_gone = true;
                    link.m_saTesterCommands.Add("POW?");
                    link.m_bFinished = c.changes ? 0 : 1;
                    break;
                default:
                    link.m_saTesterCommands.Add("0;LEV:MAX 5.0");
                    link.m_bFinished = 1;
                    break;
            }
        };
        RunToEnd();

        const std::string port = "COM3, " + mestor.DevicePath();
        const std::string notTaken = "the serial line (" + port + ") did not take it within 1 s";
        const std::string left = "the Mestor may still hold the settings that \"Output Power\" changed and must be "
                                 "reset before the next DUT";
        std::string reason, box;
        std::vector<std::string> written{"*IDN?", c.changes ? "0;LEV:MAX 20.0;*OPC?" : "0;*OPC?", "POW?"};
        std::vector<std::string> failedWrites;
        switch (c.fault) {
            case Fault::LineClosed:
                // Nothing more is written to the closed line.
                reason = "the serial line of the Mestor (" + port + ") was closed";
                box = "The serial line of the Mestor (" + port + ") was closed.";
                break;
            case Fault::Silence:
                // The closing's query that would bring the line back in
                // step is not answered either, nor Test End's.
                reason = "no reply from the Mestor within 1 s to \"POW?\"";
                box = std::string("Timeout on the serial interface of the device Mestor\n") + kSilentAtTheEnd;
                written.insert(written.end(), c.changes ? 2 : 1, "0;*OPC?");
                break;
            case Fault::WriteFailed:
                // The box names the write that failed last: Test End's.
                reason = "writing \"POW?\" to the Mestor failed: " + notTaken;
                box = "Error while writing to the serial interface of device Mestor\nWriting \"0;*OPC?\" to the Mestor "
                      "failed: " + notTaken + ".";
                written.insert(written.end(), c.changes ? 2 : 1, "0;*OPC?");
                failedWrites.assign(c.changes ? 3 : 2, notTaken);
                break;
        }
        if (c.changes) box += "\nT" + left.substr(1) + ".";
        ExpectEndedAsFailed(box, 1, "Output Power:", reason);
        EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
        EXPECT_TRUE(app.m_Document.FailureNote(2).IsEmpty());
        EXPECT_EQ(Written(), written);
        EXPECT_EQ(Written(true), failedWrites);
    }
}

// A refusal after the item changed the tester, whose closing then finds the
// line closed: one box, at the run's end, says the refusal, what cut the
// closing short and what the Mestor may still hold; the failed line holds
// the refusal alone.
TEST_F(GoneTesterTest, ARefusalAndTheClosingItCouldNotSendAreOneBox) {
    auto mestor = Tester();
    StartTester(*mestor);
    // The closed line is seen at once; its time-out only bounds a fault.
    app.m_pSettings->m_Remote.m_nTimeout = 30;
    ChangingOutputPower([] {}, [&] { EXPECT_TRUE(mestor->HangUp()); });
    Scripted("Output Power").evaluate = [](SubModuleLink& link, int32_t*) {
        if (link.m_nStep == 1) kitbase::RefuseRun(link, "The Mestor answered \"-3.5\" where a state was expected.");
    };
    RunToEnd();
    const std::string closed = "he serial line of the Mestor (COM3, " + mestor->DevicePath() + ") was closed";
    const std::string left = "he Mestor may still hold the settings that \"Output Power\" changed and must be reset "
                             "before the next DUT";
    EXPECT_EQ(app.m_Document.FailureNote(1).str(), "The Mestor answered \"-3.5\" where a state was expected.");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"The Mestor answered \"-3.5\" where a state was expected.\nT" +
                                                    closed + ".\nT" + left + ".\n" + kRunEnded}));
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
    ExpectEveryCountedResultShown(app);
}

// An item that has changed the tester cannot put it back once the line is
// closed. Without "Jump To Wrapup" the run pauses where the line closed, and
// the box of the run's end, once the operator stops it, says that the
// Mestor may still hold the item's settings; with it, a Stop sends the item
// on to its closing step, which finds the line closed since (no query to
// bring it back in step is written), and the box of the run's end says so,
// and that the DUT was not recorded. Neither counts a result: no failed
// line.
TEST_F(GoneTesterTest, WhereTheItemCannotPutTheTesterBackTheBoxSaysWhatItMayStillHold) {
    enum class Ends { PausedAtTheClosedLine, StoppedAndClosedBeforeClosing };
    struct Case {
        const char* name;
        Ends ends;
    };
    const Case cases[] = {
        {"without Jump To Wrapup, paused at the closed line", Ends::PausedAtTheClosedLine},
        {"a Stop, and the line closed before the closing step", Ends::StoppedAndClosedBeforeClosing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mestor = Tester();
        StartTester(*mestor);
        FreshRun();
        const bool paused = c.ends == Ends::PausedAtTheClosedLine;
        app.m_pSettings->m_bJumpToWrapup = paused ? 0 : 1;
        // Neither the closed line nor the Stop waits for the time-out.
        app.m_pSettings->m_Remote.m_nTimeout = 30;
        ChangingOutputPower(
            [&] {
                mestor->InjectFaultAt("POW\\?", 1,
                                      paused ? sim::PtyInstrument::Fault::DropLine : sim::PtyInstrument::Fault::Silence);
            },
            [&] { EXPECT_TRUE(mestor->HangUp()); });
        app.m_nRunStatus = RUN_RUNNING;
        app.StartRun();
        const std::string port = "COM3, " + mestor->DevicePath();
        const std::string closed = "The serial line of the Mestor (" + port + ") was closed.";
        const std::string left =
            "The Mestor may still hold the settings that \"Output Power\" changed and must be reset before the next DUT.";
        if (paused) {
            ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
            const std::string pause = closed + "\n\n" + PausedOnClosedLine("item 2 of 3 (\"Output Power\"), step 1");
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{pause});
            StopRun();
            EXPECT_EQ(BoxTexts(), (std::vector<std::string>{pause, left + "\n" + kRunEndedUnrecorded}));
        } else {
            ASSERT_TRUE(mestor->WaitForCommands(3, 10000)) << "the tester never got Output Power's query";
            ASSERT_TRUE(WaitUntil([&] { return app.m_nEngineState == SEQ_POLL && app.m_pLink->m_nItem == 1; }))
                << "the run never waited for Output Power's reply";
            app.m_nRunStatus = RUN_STOP_REQUEST;
            ASSERT_TRUE(RunEnded()) << "the run did not end after the Stop";
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{closed + "\n" + left + "\n" + kRunEndedUnrecorded});
        }
        EXPECT_EQ(Written(), (std::vector<std::string>{"*IDN?", "0;LEV:MAX 20.0", "POW?"}));
        EXPECT_TRUE(app.m_Document.FailureNote(1).IsEmpty());
        EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
        EXPECT_TRUE(m_output.saved.empty());
        EXPECT_TRUE(m_yield.empty());
    }
}
