// Items that could go round for ever, through the sequencer against the
// simulated Mestor on a pseudo-terminal: a DUT that never reports its power
// limit (within the port's time-out, or within the 100 readings of the
// output power item's walk), an inquiry answered "ERR" at every query, an
// echo test whose sub mode never comes, a call that is never released.
// With "Jump To Wrapup" each run ends by itself with the DUT failed: a
// failed count for the item, the report saved under the failed prefix and
// put in the history, the yield counted as failed, and the item's section
// ends with a failed line that says why (what the item waited for and what
// the tester last answered), in the report file and its text export. A walk
// that ran out, or an item that could not test, goes on at Test End, past
// the item between them; an item that failed by its own verdict goes on
// with it. The run's clock moves while the items wait.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "items/br/LevelStepping/LevelSteppingBlocks.h"
#include "items/br/OutputLevel/OutputLevelBlocks.h"
#include "items/link/LinkEstablish/LinkEstablishBlocks.h"
#include "items/edr/HighrateLevelRatio/HighrateLevelRatioBlocks.h"
#include "items/utility/Wrapup/WrapupBlocks.h"
#include "tests/run/DelayClock.h"
#include "tests/run/FileOutput.h"
#include "tests/run/PluginStation.h"
#include "tests/run/ShownResults.h"

using namespace runtest;

namespace {

constexpr char kInitialising[] = "Basic Initializing";
constexpr char kCallSetupItem[] = "Bluetooth Call Setup";
constexpr char kCallReleaseItem[] = "Bluetooth Call Release";
constexpr char kRemarkItem[] = "Remark";
constexpr char kEndItem[] = "Test End";
// The remark's question to the operator (its dialog template).
constexpr UINT kRemarkDialog = 9201;
// The call release's detach, as the tester receives it.
constexpr char kDetach[] = "1;PROC:SIGN:ACT DET";

class WalksRun : public PluginStation {
protected:
    WalksRun() : m_output(app) {
        AppSettings& s = *app.m_pSettings;
        app.LoadSettings();   // the defaults: autosave folder and prefixes
        s.m_bDemo = 0;
        s.m_bIeee488Active = 0;
        s.m_bJumpToWrapup = 1;
        s.m_dwReportSetting = REPORT_AUTOSAVE | REPORT_SAVE_AS_TEXT | REPORT_ALSO_SAVE_REPORT;
        host.onSend = [this](UINT msg, WPARAM wParam, LPARAM) -> LRESULT {
            if (msg == WM_TV_AUTO_SAVE_REPORT) RunEndOfRunOutput(app, m_output);
            if (msg == WM_TV_COUNT_YIELD) m_yield.push_back(static_cast<int>(wParam));
            return 0;
        };
    }

    // A fresh station for the next case: the plug-ins scanned again, no
    // sequence, nothing shown, saved or counted, the tester answering as
    // the rules and values say.
    void Afresh(const std::string& rules, const std::string& values) {
        ClosePlugins();
        app.FreeSequence();
        host.Clear();
        m_yield.clear();
        m_output.saved.clear();
        std::filesystem::remove_all(m_folder / "AUTOSAVE");
        app.ScanTestItems();
        UseTester(rules, values);
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    FileOutput m_output;
    std::vector<int> m_yield;
    DelayClock m_clock{app};
};

// The tester's answers to a query, in turn, the last one for ever: rules to
// go ahead of the Mestor's own, and the values after them.
struct Answers {
    std::string rules, values;
};
Answers AnswersInTurn(const std::string& name, const std::string& query, const std::vector<std::string>& answers) {
    Answers a;
    a.rules = "when " + query + "\n  reply ${" + name + "1}\n";
    for (size_t i = 1; i < answers.size(); ++i)
        a.rules += "  set " + name + std::to_string(i) + " ${" + name + std::to_string(i + 1) + "}\n";
    for (size_t i = 0; i < answers.size(); ++i)
        a.values += "value " + name + std::to_string(i + 1) + " " + answers[i] + "\n";
    return a;
}

// The power-control walk of the output power item against a DUT whose power
// goes by 4 dB a step (within the step limits) while the tester answers the
// state query with the states given.
Answers PowerControlWalk(double first, double step, const std::vector<std::string>& states) {
    std::vector<std::string> readings;
    for (int i = 0; i < 100; ++i) {
        char reading[96];
        const double p = first + step * i;
        std::snprintf(reading, sizeof reading, "0,%.1f,%.1f,%.1f,0.00,0.00,0.00,0.00,0.00,4.80,4.75,4.85", p, p, p);
        readings.push_back(reading);
    }
    const Answers read = AnswersInTurn("RD", "(?:\\d+;)?READ:POW:TIME\\?", readings);
    const Answers state = AnswersInTurn("PS", "(?:\\d+;)?PCON:STAT\\?", states);
    return {read.rules + state.rules, read.values + state.values};
}

void PowerControl(char& b) { reinterpret_cast<OutputLevelParam&>(b).nMeasurement = MEASURE_POWER_CONTROL; }

}  // namespace

TEST_F(WalksRun, AWalkThatNeverEndsEndsTheRunWithTheDutFailed) {
    struct Case {
        const char* name;
        std::string rules, values;   // the tester's, ahead of and after the Mestor's own
        const char* item;            // null: the call setup is the item
        std::function<void(char&)> edit;
        std::string note;            // the item's failed line's reason
        int mostStateQueries = 0;    // the release's state queries, paced (0: not counted)
        bool nextItem = false;       // the run goes on with the next item, not at Test End
        // The note says why the item's own line reads Failed: it stands
        // beside that line without a verdict of its own.
        bool besideFailedRow = false;
    };
    const Answers neverAtMinimum = PowerControlWalk(3.0, -4.0, {"NONE"});
    const Answers neverAtMaximum = PowerControlWalk(-390.0, 4.0, {"RMIN", "NONE"});
    // Channel 1 up in 98 steps, channel 2 at both ends at once (at -4 dBm,
    // a minimum within its limit): no room is left for channel 3's
    // reference reading, and nothing is asked.
    std::vector<std::string> channelOneUp{"RMIN"};
    channelOneUp.insert(channelOneUp.end(), 98, "NONE");
    channelOneUp.insert(channelOneUp.end(), {"RMAX", "RMIN", "RMAX"});
    const Answers noRoomLeft = PowerControlWalk(-400.0, 4.0, channelOneUp);
    const std::vector<Case> cases = {
        {"power step, never at the maximum", "", "value UP3 NNM\n", "Bluetooth Power Step",
         [](char& b) { reinterpret_cast<LevelSteppingParam&>(b).nEpcMode = EPC_OFF; },
         "waited 1 s for the DUT at its highest power (RMAX); the Mestor last answered \"NNM\" to \"1;PCON:STAT?\""},
        // A reply short of its three parts is no refusal: the walk asks again.
        {"power step, enhanced, a short reply for ever", "",
         "value EPC1 RMAX,RMAX\nvalue EPC2 RMAX,RMAX\nvalue EPC3 RMAX,RMAX\n", "Bluetooth Power Step", nullptr,
         "waited 1 s for the DUT at its highest power in every modulation (RMAX or NSUP); the Mestor last answered "
         "\"RMAX,RMAX\" to \"1;ENH:PCON:STAT?\""},
        // Bounded by its 100 readings, not by time: every step within its
        // limits, the end never reported.
        {"power control, never at the minimum", neverAtMinimum.rules, neverAtMinimum.values, "Bluetooth Power",
         PowerControl,
         "took 100 readings waiting for the DUT at its lowest power (RMIN) on channel 0; the Mestor last answered "
         "\"NONE\" to \"1;PCON:STAT?\""},
        {"power control, never at the maximum", neverAtMaximum.rules, neverAtMaximum.values, "Bluetooth Power",
         PowerControl,
         "took 100 readings waiting for the DUT at its highest power (RMAX) on channel 0; the Mestor last answered "
         "\"NONE\" to \"1;PCON:STAT?\""},
        {"power control, no room for the last channel", noRoomLeft.rules, noRoomLeft.values, "Bluetooth Power",
         PowerControl, "took 100 readings waiting for the DUT at its lowest power (RMIN) on channel 78"},
        {"relative power, never at the minimum", "", "value DOWN3 NNM\n", "Bluetooth EDR Relative Transmit Power",
         [](char& b) { reinterpret_cast<HighrateLevelRatioParam&>(b).bMinimumPower = 1; },
         "waited 1 s for the DUT at its lowest power (RMIN); the Mestor last answered \"NNM\" to \"1;PCON:STAT?\""},
        // A whole "ERR" has no count of devices found: a reply the item
        // cannot use. "ERR" as the state beside a count is a state other
        // than the end of the inquiry: the walk goes on to its bound.
        {"call setup, every inquiry query answered ERR",
         "when (?:\\d+;)?SIGN:XST\\?;:FETC:SIGN:PTAR\\?\n  reply ERR\n", "", nullptr, nullptr,
         "The number of return values was unexpected low !"},
        {"call setup, the inquiry state ERR beside its count",
         "when (?:\\d+;)?SIGN:XST\\?;:FETC:SIGN:PTAR\\?\n  reply ERR,1\n", "", nullptr, nullptr,
         "waited 1 s for the end of the inquiry (SBY); the Mestor last answered \"ERR,1\" to "
         "\"1;SIGN:XST?;:FETC:SIGN:PTAR?\""},
        {"call setup, the inquiry never over", "when (?:\\d+;)?SIGN:XST\\?;:FETC:SIGN:PTAR\\?\n  reply INQ,1\n", "",
         nullptr, nullptr,
         "waited 1 s for the end of the inquiry (SBY); the Mestor last answered \"INQ,1\" to "
         "\"1;SIGN:XST?;:FETC:SIGN:PTAR?\""},
        {"call setup, the page never answered", "when (?:\\d+;)?SIGN:XST\\?\n  reply PAGE\n", "", nullptr,
         [](char& b) { reinterpret_cast<LinkEstablishParam&>(b).nAddressSource = ADDRESS_FIXED; },
         "not connected within 5120 ms of paging (the page time-out); the Mestor last reported \"PAGE\"", 0, true,
         true},
        {"echo test, the sub mode never entered", "when (?:\\d+;)?PROC:SIGN:ACT AUD;\\*OPC\\?\n  reply 1\n", "",
         "Bluetooth Echo Test", nullptr, "The choosen submode could not be entered!"},
        // Released at once or asked every 100 ms: at 0 to 1000 ms of the
        // run's clock within the Maximum Time of 1 s, once after it, and
        // Test End asks the state once more.
        {"call release, the call kept", "when (?:\\d+;)?PROC:SIGN:ACT DET\n  set SIGN_STATE CONN\n", "",
         "Bluetooth Call Release", nullptr,
         "not released within 1.0 s; the Mestor last reported \"CONN\" (released: \"SBY\")", 13, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Afresh(c.rules, c.values);
        app.m_pSettings->m_Remote.m_nTimeout = 1;
        Add(kInitialising);
        Add<char>(kCallSetupItem, c.item ? nullptr : c.edit);
        if (c.item) Add<char>(c.item, c.edit);
        Add(kRemarkItem);
        Add(kEndItem);
        const int item = app.m_SequenceNames.GetSize() - 3;
        RunToEnd();
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
        const int end = app.m_Document.ItemNames().GetSize() - 1;
        EXPECT_EQ(static_cast<WrapupMeas*>(app.m_Document.m_ItemMeasData[end])->nFailed, 1);
        EXPECT_TRUE(DutFailed(app));
        const std::vector<platform::RecordingRunHost::DialogShown> dialogs = host.Dialogs();
        EXPECT_EQ(std::count_if(dialogs.begin(), dialogs.end(),
                                [](const auto& d) { return d.templateId == kRemarkDialog; }),
                  c.nextItem ? 1 : 0);
        EXPECT_EQ(m_yield, std::vector<int>{0});
        ASSERT_EQ(m_output.saved.size(), 1u);
        EXPECT_EQ(std::filesystem::path(m_output.saved[0]).filename().string().substr(0, 2), "F_");
        EXPECT_TRUE(std::filesystem::exists(m_output.saved[0]));
        EXPECT_EQ(std::string(app.m_pSettings->m_ReportHistory[0].m_szReportPath), m_output.saved[0]);
        EXPECT_EQ(app.m_pSettings->m_ReportHistory[0].m_bPassed, 0);
        // The item's failed line says why, in the report file and its export.
        const std::string note = app.m_Document.FailureNote(item).str();
        EXPECT_EQ(note, c.note);
        // The readings taken before it stand in the report as counted.
        ExpectEveryCountedResultShown(app);
        std::filesystem::path text = m_output.saved[0];
        text.replace_extension(".TXT");
        std::istringstream lines(ReadFile(text));
        // The note's line reads Failed, or, beside the item's own failed
        // line, holds no verdict; one line of the item reads Failed.
        int noteLines = 0;
        int failedLines = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.find(note) != std::string::npos)
                noteLines += line.ends_with(c.besideFailedRow ? "\t" : "\tFailed") ? 1 : 100;
            if (line.ends_with("\tFailed")) ++failedLines;
        }
        EXPECT_EQ(noteLines, 1) << note;
        EXPECT_EQ(failedLines, 1) << note;
        // The report file read again shows the same.
        ASSERT_TRUE(app.m_Document.OnOpenDocument(m_output.saved[0].c_str()));
        EXPECT_EQ(app.m_Document.FailureNote(item).str(), note);
        ExpectEveryCountedResultShown(app);
        if (c.mostStateQueries > 0) {
            // The state asked from the detach on until the release was given up.
            const std::vector<std::string> received = m_tester->Received();
            auto at = std::find_if(received.begin(), received.end(),
                                   [](const std::string& r) { return r.ends_with("PROC:SIGN:ACT DET"); });
            ASSERT_NE(at, received.end());
            int asked = 0;
            for (++at; at != received.end() && at->ends_with("SIGN:STAT?"); ++at) ++asked;
            EXPECT_GE(asked, 2);
            EXPECT_LE(asked, c.mostStateQueries);
        }
    }
}

// The power-control walk that runs out of its 100 readings fails the item,
// and the item's closing step still puts the tester back: the measurement
// aborted, the maximum input level restored and the enhanced power control,
// on at the start, switched on again, before Test End's first command. With
// "Jump To Wrapup" the run then goes on at Test End, passing by the call
// release between them; without it the run pauses before the closing step
// with one box that says so, and Pause (or Step) goes on with the closing
// step instead of meeting the bound again, and then with the call release.
TEST_F(WalksRun, AWalkThatRunsOutPutsTheTesterBack) {
    struct Case {
        const char* name;
        bool jumpToWrapup;
        int resume;   // the run command given at the pause
    };
    const Case cases[] = {
        {"Jump To Wrapup", true, 0},
        {"paused, Pause", false, RUN_RUNNING},
        {"paused, Step", false, RUN_SINGLE_STEP},
    };
    const Answers neverAtMinimum = PowerControlWalk(3.0, -4.0, {"NONE"});
    const std::string why =
        "took 100 readings waiting for the DUT at its lowest power (RMIN) on channel 0; the Mestor last answered "
        "\"NONE\" to \"1;PCON:STAT?\"";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Afresh(neverAtMinimum.rules, neverAtMinimum.values);
        app.m_pSettings->m_bJumpToWrapup = c.jumpToWrapup ? 1 : 0;
        Add(kInitialising);
        Add(kCallSetupItem);
        Add<char>("Bluetooth Power", PowerControl);
        Add(kCallReleaseItem);
        Add(kEndItem);
        constexpr int kPower = 2;
        if (c.jumpToWrapup) {
            RunToEnd();
        } else {
            app.m_nRunStatus = RUN_RUNNING;
            app.StartRun();
            // The walk's 300 steps go over a real line, at the machine's
            // pace: the wait ends only when the run stands still.
            ASSERT_TRUE(WatchRun(
                [this] { return app.m_nRunStatus == RUN_PAUSED || app.m_nRunStatus == RUN_IDLE; },
                "the pause before the closing step"));
            ASSERT_EQ(app.m_nRunStatus, RUN_PAUSED);
            const std::string box = std::string("T") + why.substr(1) +
                                    "\n\nThe run is paused at item 3 of 5 (\"Bluetooth Power\"), which has failed, "
                                    "before its closing step 35, which puts the tester back. Pause goes on with the "
                                    "closing step, Step runs it and pauses after it, Stop ends the run without "
                                    "recording the DUT.";
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{box});
            EXPECT_EQ(app.m_pLink->m_nItem, kPower);
            EXPECT_EQ(app.m_pLink->m_nStep, 35);
            app.m_nRunStatus = c.resume;
            if (c.resume == RUN_SINGLE_STEP) {
                ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
                // The closing step ran, and the run waits at the call release.
                EXPECT_EQ(app.m_pLink->m_nItem, kPower + 1);
                EXPECT_EQ(app.m_pLink->m_nStep, 0);
                app.m_nRunStatus = RUN_RUNNING;
            }
            ASSERT_TRUE(WatchRun([this] { return app.m_nRunStatus == RUN_IDLE; }, "its end after the closing step"));
            app.WaitForRunEnd();
            EXPECT_EQ(BoxTexts().size(), 1u);
        }
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
        EXPECT_TRUE(DutFailed(app));
        EXPECT_EQ(m_yield, std::vector<int>{0});
        EXPECT_EQ(app.m_Document.FailureNote(kPower).str(), why);
        ExpectEveryCountedResultShown(app);
        // After the walk's last state query: the closing step, then Test End.
        const std::vector<std::string> received = m_tester->Received();
        const auto lastState = std::find(received.rbegin(), received.rend(), "1;PCON:STAT?");
        ASSERT_NE(lastState, received.rend());
        const std::vector<std::string> after(lastState.base(), received.end());
        // The maximum input level read at the start (the item sets it
        // itself unless the tester's level mode is automatic).
        std::vector<std::string> closing{"1;ABOR:POW:TIME"};
        if (std::count(received.begin(), received.end(), "1;LEV:MAX?") > 0) closing.push_back("1;LEV:MAX 5.0");
        closing.push_back("1;PROC:SSIG:PCTR:ENH AUT");
        ASSERT_GT(after.size(), closing.size());
        EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + static_cast<long>(closing.size())), closing);
        EXPECT_EQ(std::count(after.begin(), after.end(), "1;READ:POW:TIME?"), 0);
        // Test End goes on at once after a walk that ran out; a run that
        // paused goes on with the item after it.
        EXPECT_EQ(std::count(after.begin(), after.end(), kDetach), c.jumpToWrapup ? 0 : 1);
        EXPECT_EQ(std::count(received.begin(), received.end(), "1;PROC:SSIG:PCTR:ENH OFF"), 1);
    }
}
