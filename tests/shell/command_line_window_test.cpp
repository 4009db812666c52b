// The command line as the program takes it at its start, under a real
// display (Xvfb in CI) in a copy of the sample start-up folder: a word that
// begins with "/" is a switch only where the switch's name follows at once
// (any other is the path of a report), a word it does not take is named,
// and a path longer than the settings keep is refused whole, never cut: no
// run starts with another sequence, and no report goes to another folder.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "app/engine/run/RunStatus.h"
#include "app/engine/app/TelvanoApp.h"
#include "tests/casenames/CaseName.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

class CommandLineWindowTest : public windowtest::ProgramWindowTest {
protected:
    CommandLineWindowTest() : ProgramWindowTest("telvano-cmdline") {}

    // A folder made beside the start-up folder whose path has exactly
    // length characters, in two steps (no name of a step is longer than a
    // file system takes).
    fs::path LongFolder(size_t length, char letter) {
        const std::string base = OtherFolder().string();
        EXPECT_LT(base.size() + 110, length) << "the temporary folder's path is too long for this test";
        const std::string folder =
            base + "/" + std::string(100, letter) + "/" + std::string(length - base.size() - 102, letter);
        fs::create_directories(folder);
        EXPECT_EQ(folder.size(), length);
        return folder;
    }

    // The Auto Save Path of the settings file.
    static std::string AutoSavePathIn(const std::string& ini) {
        const std::string key = "\nAuto Save Path=";
        const size_t at = ini.find(key);
        return at == std::string::npos ? "(none)" : ini.substr(at + key.size(), ini.find('\n', at + 1) - at - key.size());
    }

    static bool HasReport(const fs::path& folder) {
        if (!fs::exists(folder)) return false;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".MRP") return true;
        return false;
    }
};

// ---- a word that begins with "/" ----

struct ReportPathCase {
    const char* name;
    std::string report;                 // below the start-up folder, not there
    std::vector<std::string> others;    // the arguments after it
};

class AbsoluteReportPathTest : public CommandLineWindowTest, public ::testing::WithParamInterface<ReportPathCase> {};

// An absolute path that is not there is named as a relative one is, and
// the program does not start: nothing in the path ("autostart", "p=") is
// taken for a switch, no run records a DUT, and the settings are as they
// were.
TEST_P(AbsoluteReportPathTest, IsAReportToOpenAndOneThatIsNotThereIsNamed) {
    ASSERT_TRUE(CopySampleFolder());
    const std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
    const std::string report = (m_folder / GetParam().report).string();
    std::vector<std::string> args{report};
    args.insert(args.end(), GetParam().others.begin(), GetParam().others.end());
    // The box is shown while the window's timer ticks: more ticks go by
    // behind it than the start waits before it loads the last sequence or
    // begins an autostart run, and neither may begin behind a box after
    // which the program ends.
    m_whileBoxShown = [this] {
        for (int tick = 0; tick < 20; ++tick) m_app->m_pMainFrame->OnTimerTick(0);
        EXPECT_EQ(App().m_nRunStatus, RUN_IDLE);
        EXPECT_EQ(App().m_bStartupPending, 1);
    };
    EXPECT_FALSE(TryStart(args));
    EXPECT_EQ(m_boxes, std::vector<std::string>{"Cannot open the report file " + report + ": it is not there."});
    EXPECT_EQ(App().m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(App().m_pSettings->m_szAutoSavePath, AutoSavePathIn(ini));
    EXPECT_FALSE(fs::exists(m_folder / "TestHistory.ini"));
    EXPECT_EQ(windowtest::ReadFile(m_folder / "Telvano.ini"), ini);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AbsoluteReportPathTest,
    ::testing::Values(ReportPathCase{"FolderNamedAutostart", "reports/autostart-lot7/P_00000009.MRP", {}},
                      ReportPathCase{"FolderNamedLikeAnAutosaveSwitch", "q/p=x/r.MRP", {"-o=Demo.SEQ", "-autostart"}}),
    casenames::ByName());

// ---- words the program does not take ----

struct NotTakenCase {
    const char* name;
    std::vector<std::string> args;  // "%R" stands for a report that opens
    std::vector<std::string> said;  // the same
};

class NotTakenTest : public CommandLineWindowTest, public ::testing::WithParamInterface<NotTakenCase> {};

// A "-" word that is none of the program's switches (a typing slip for
// "-o=") and a report after the first are named, each in a message; the
// rest of the command line is taken, but an unattended start runs nothing:
// the start script is not what its writer meant, and neither the last
// session's sequence nor any other tests a DUT for it.
TEST_P(NotTakenTest, IsNamedAndNoRunStarts) {
    ASSERT_TRUE(CopySampleFolder());
    const std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
    const std::string report = (m_folder / "good.MRP").string();
    fs::copy_file(fs::path(EXPORTS_REPORTS_DIR) / "demo.MRP", report);
    const auto withReport = [&](std::vector<std::string> texts) {
        for (std::string& text : texts)
            if (const size_t at = text.find("%R"); at != std::string::npos) text.replace(at, 2, report);
        return texts;
    };
    Start(withReport(GetParam().args));
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    Pump(500);
    EXPECT_EQ(m_boxes, withReport(GetParam().said));
    EXPECT_EQ(App().m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(App().m_pSequencerThread, nullptr) << "a run started";
    EXPECT_EQ(App().m_pSettings->m_nAutostartState, 0);
    EXPECT_GT(App().m_SequenceNames.GetSize(), 2);  // the sequence is there for the operator
    EXPECT_FALSE(HasReport(m_folder / "AUTOSAVE"));
    EXPECT_EQ(AutoSavePathIn(CloseAndReadSettings()), AutoSavePathIn(ini));
}

const std::string kLeftOut = " is not a switch of Telvano: -o=, -p=, -autostart.\nIt is left out; no run is started.";

INSTANTIATE_TEST_SUITE_P(
    Words, NotTakenTest,
    ::testing::Values(
        NotTakenCase{"DigitForTheSequenceSwitch", {"-0=Audio.SEQ", "-autostart"}, {"-0=Audio.SEQ" + kLeftOut}},
        NotTakenCase{"WordForTheSequenceSwitch", {"-seq=Audio.SEQ", "-autostart"}, {"-seq=Audio.SEQ" + kLeftOut}},
        NotTakenCase{"SwitchNameInsideAWord", {"-o=Demo.SEQ", "-xautostart"}, {"-xautostart" + kLeftOut}},
        NotTakenCase{"SecondReport",
                     {"%R", "/srv/none.MRP", "-o=Demo.SEQ", "-autostart"},
                     {"Telvano opens one report at its start, %R; /srv/none.MRP is not opened.\nNo run is started."}}),
    casenames::ByName());

// ---- paths longer than the settings keep ----

struct LongPathCase {
    const char* name;
    char switchName;  // 'o' the sequence's folder, 'p' the autosave folder
    size_t length;    // of the folder
};

class LongPathTest : public CommandLineWindowTest, public ::testing::WithParamInterface<LongPathCase> {};

// A folder the settings cannot keep whole is refused at an unattended start:
// the switch is named, the run is not started, neither the sequence from
// the folder that the first 259 characters name nor the demo sequence
// runs, no report is saved anywhere, and the settings keep what they held.
TEST_P(LongPathTest, IsRefusedAndNoRunStarts) {
    ASSERT_TRUE(CopySampleFolder());
    const std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
    const fs::path folder = LongFolder(GetParam().length, 'l');
    // The folder a cut path would name, with a sequence of its own.
    const fs::path cut = folder.string().substr(0, 259);
    std::string arg;
    if (GetParam().switchName == 'o') {
        fs::create_directories(cut);
        fs::copy_file(m_folder / "Demo.SEQ", folder / "x.SEQ");
        fs::copy_file(m_folder / "Demo.SEQ", cut / "x.SEQ");
        arg = "o=" + (folder / "x.SEQ").string();
        Start({"-" + arg, "-autostart"});
    } else {
        arg = "p=" + folder.string();
        Start({"-o=Demo.SEQ", "-" + arg, "-autostart"});
    }
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    Pump(500);
    const std::string refusal =
        GetParam().switchName == 'o'
            ? "names a sequence file whose path is longer than Telvano can keep (259 characters for its folder and "
              "for its name).\nThe sequence loaded before is kept; no run is started."
            : "names a folder whose path is longer than Telvano can keep (259 characters).\nThe Auto Save Path set "
              "before is kept; no run is started.";
    EXPECT_EQ(m_boxes, std::vector<std::string>{"The switch -" + arg + " " + refusal});
    const AppSettings& s = *App().m_pSettings;
    EXPECT_EQ(App().m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(s.m_nAutostartState, 0);
    EXPECT_EQ(s.m_szAutoSavePath, AutoSavePathIn(ini));
    if (GetParam().switchName == 'o') {
        // The last session's sequence, from the start-up folder.
        EXPECT_STREQ(s.m_szLastSequenceDirectory, "");
        EXPECT_STREQ(s.m_szLastSequenceLoaded, "Demo");
    }
    const std::string settings = CloseAndReadSettings();
    EXPECT_EQ(AutoSavePathIn(settings), AutoSavePathIn(ini));
    EXPECT_NE(settings.find("Last Sequence Loaded=Demo\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Last Sequence Directory=\n"), std::string::npos) << settings;
    EXPECT_FALSE(HasReport(OtherFolder()));
    EXPECT_FALSE(HasReport(m_folder / "AUTOSAVE"));
}

INSTANTIATE_TEST_SUITE_P(Folders, LongPathTest,
                         ::testing::Values(LongPathCase{"Sequence260", 'o', 260}, LongPathCase{"Sequence261", 'o', 261},
                                           LongPathCase{"Sequence280", 'o', 280}, LongPathCase{"Autosave260", 'p', 260},
                                           LongPathCase{"Autosave261", 'p', 261}, LongPathCase{"Autosave280", 'p', 280}),
                         casenames::ByName());

// An Auto Save Path of the settings file longer than the settings keep
// holds an unattended start: after the box of the reading the operator reads
// that no run starts, no report goes to AUTOSAVE (a folder nobody named for
// it), and the file keeps the path as it was written.
TEST_F(CommandLineWindowTest, AnAutoSavePathOfTheSettingsFileTooLongStartsNoRunAndStaysInTheFile) {
    ASSERT_TRUE(CopySampleFolder());
    const std::string folder = LongFolder(280, 'a').string();
    std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
    const std::string sample = AutoSavePathIn(ini);
    ini.replace(ini.find("\nAuto Save Path=" + sample + "\n"), sample.size() + 17, "\nAuto Save Path=" + folder + "\n");
    WriteFile("Telvano.ini", ini);
    Start({"-o=Demo.SEQ", "-autostart"});
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    const std::string file = (m_folder / "Telvano.ini").string();
    ASSERT_EQ(m_boxes.size(), 2u) << ::testing::PrintToString(m_boxes);
    EXPECT_NE(m_boxes[0].find("[Measurement Report] Auto Save Path: " + folder), std::string::npos) << m_boxes[0];
    EXPECT_EQ(m_boxes[1], "The Auto Save Path of the settings file " + file +
                              " is longer than Telvano can keep (259 characters):\n" + folder +
                              "\nThe reports would go to a folder nobody named; no run is started.");
    EXPECT_EQ(App().m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(App().m_pSettings->m_nAutostartState, 0);
    EXPECT_EQ(AutoSavePathIn(CloseAndReadSettings()), folder);
    EXPECT_FALSE(HasReport(m_folder / "AUTOSAVE"));
    EXPECT_FALSE(HasReport(OtherFolder()));
}

// A sequence folder of 259 characters is kept whole, and so is an autosave
// folder of the most characters that leave room for its reports' names
// ("/P_00000001-999.MRP") in the report history: the program runs the
// sequence of that folder, saves its report in the other, names the report
// whole in the history and the recent files, keeps both folders for the
// next start and ends.
TEST_F(CommandLineWindowTest, FoldersOfTheLengthTheSettingsKeepAreTakenWhole) {
    ASSERT_TRUE(CopySampleFolder());
    const fs::path sequences = LongFolder(259, 's');
    const fs::path reports = LongFolder(259 - std::string("/P_00000001-999.MRP").size(), 'r');
    fs::copy_file(m_folder / "Demo.SEQ", sequences / "x.SEQ");
    ASSERT_TRUE(RunProgram("'-o=" + (sequences / "x.SEQ").string() + "' '-p=" + reports.string() + "/' -autostart"));
    const std::string report = (reports / "P_00000001.MRP").string();
    EXPECT_TRUE(fs::exists(report));
    const std::string settings = windowtest::ReadFile(m_folder / "Telvano.ini");
    EXPECT_EQ(AutoSavePathIn(settings), reports.string());
    EXPECT_NE(settings.find("Last Sequence Directory=" + sequences.string() + "\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Last Sequence Loaded=x\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("\nFile1=" + report + "\n"), std::string::npos) << settings;
    const std::string history = windowtest::ReadFile(m_folder / "TestHistory.ini");
    EXPECT_NE(history.find("Entry No.0 Filename=" + report + "\n"), std::string::npos) << history;
    EXPECT_NE(history.find("No.0 File Not Found=0\n"), std::string::npos) << history;
}

// ---- switches refused, with and without -autostart ----

struct RefusedCase {
    const char* name;
    // "{O}" stands for the folder beside the start-up folder, "{L<n>}" for a
    // folder there whose path has n characters.
    std::vector<std::string> args;
    std::string said;
};

class RefusedSwitchTest : public CommandLineWindowTest,
                          public ::testing::WithParamInterface<std::tuple<RefusedCase, bool>> {
protected:
    std::string Expand(std::string text) {
        for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at)) {
            const size_t end = text.find('}', at);
            const std::string mark = text.substr(at + 1, end - at - 1);
            const std::string folder =
                mark == "O" ? OtherFolder().string() : LongFolder(std::stoul(mark.substr(1)), 'r').string();
            text.replace(at, end + 1 - at, folder);
            at += folder.size();
        }
        return text;
    }

    // The value of a key of the settings file.
    static std::string ValueIn(const std::string& ini, const std::string& key) {
        const size_t at = ini.find("\n" + key + "=");
        if (at == std::string::npos) return "(none)";
        const size_t from = at + key.size() + 2;
        return ini.substr(from, ini.find('\n', from) - from);
    }
};

// A switch refused, or one that takes a value given twice, is named whether
// or not -autostart follows it, and keeps nothing: no run starts, neither
// the sequence nor the Auto Save Path set before changes, now or for a later
// start, and no report is saved anywhere. A folder the settings keep (241 to
// 259 characters) but whose reports the report history could not name whole
// is refused so too: kept, it would refuse every run of every later start.
TEST_P(RefusedSwitchTest, IsNamedWithOrWithoutAutostartAndKeepsNothing) {
    const auto& [refused, autostart] = GetParam();
    ASSERT_TRUE(CopySampleFolder());
    const std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
    std::vector<std::string> args;
    for (const std::string& arg : refused.args) args.push_back(Expand(arg));
    if (autostart) args.push_back("-autostart");
    Start(args);
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    EXPECT_EQ(m_boxes, std::vector<std::string>{Expand(refused.said)});
    EXPECT_EQ(App().m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(App().m_pSequencerThread, nullptr) << "a run started";
    EXPECT_EQ(App().m_pSettings->m_nAutostartState, 0);
    EXPECT_GT(App().m_SequenceNames.GetSize(), 2);  // the last session's sequence, for the operator
    EXPECT_EQ(App().m_pSettings->m_nYieldPassed + App().m_pSettings->m_nYieldFailed, 0) << "a DUT was recorded";
    const std::string settings = CloseAndReadSettings();
    for (const char* key : {"Auto Save Path", "Last Sequence Directory", "Last Sequence Loaded"})
        EXPECT_EQ(ValueIn(settings, key), ValueIn(ini, key)) << key;
    EXPECT_FALSE(HasReport(OtherFolder()));
    EXPECT_FALSE(HasReport(m_folder / "AUTOSAVE"));
}

const std::string kAutosaveKept = "\nThe Auto Save Path set before is kept; no run is started.";
const std::string kNoRoom =
    " names a folder whose reports could have paths longer than Telvano can keep (259 characters), and the report "
    "history could not name them. Choose a folder with a shorter path.";

const RefusedCase kRefused[] = {
    // The last session's sequence is Demo.
    {"SequenceSwitchTwice",
     {"-o=Audio.SEQ", "-o=DemoLE.SEQ"},
     "The switches -o=Audio.SEQ, -o=DemoLE.SEQ each name a sequence; Telvano loads one at its start.\nNone of them "
     "is taken: the sequence loaded before is kept; no run is started."},
    {"FolderSwitchEmpty", {"-p="}, "The switch -p= names no folder: no folder follows it." + kAutosaveKept},
    {"FolderSwitchTwice",
     {"-p={O}/a", "-p={O}/b"},
     "The switches -p={O}/a, -p={O}/b each name the folder for automatic report saves; Telvano takes one.\nNone of "
     "them is taken: the Auto Save Path set before is kept; no run is started."},
    {"FolderWithoutRoom241", {"-p={L241}"}, "The switch -p={L241}" + kNoRoom + kAutosaveKept},
    {"FolderWithoutRoom259", {"-p={L259}"}, "The switch -p={L259}" + kNoRoom + kAutosaveKept},
    {"FolderTooLong260",
     {"-p={L260}"},
     "The switch -p={L260} names a folder whose path is longer than Telvano can keep (259 characters)." +
         kAutosaveKept},
};

INSTANTIATE_TEST_SUITE_P(Switches, RefusedSwitchTest,
                         ::testing::Combine(::testing::ValuesIn(kRefused), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<RefusedCase, bool>>& info) {
                             return casenames::FromLabel(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "WithAutostart" : "Alone");
                         });

// ---- a session closed before its start-up load ----

class ClosedAtOnceTest : public CommandLineWindowTest,
                         public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

// In a folder whose last session ran Demo (changed there or not), the
// window closed at once after -o=Audio.SEQ, with or without -autostart,
// before the start-up load: the settings still name Demo with its changed
// flag, and Telvano.cfg still holds what it held, so that a later start
// runs nothing under a name that is not its sequence's.
TEST_P(ClosedAtOnceTest, LeavesTheLastSequenceAndTelvanoCfgAsFound) {
    const auto& [autostart, changed] = GetParam();
    ASSERT_TRUE(CopySampleFolder());
    fs::copy_file(m_folder / (changed ? "Audio.SEQ" : "Demo.SEQ"), m_folder / "Telvano.cfg");
    std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
    const std::string section = "[Application Settings]\n";
    if (changed) ini.insert(ini.find(section) + section.size(), "Last Sequence Dirty Flag=1\n");
    WriteFile("Telvano.ini", ini);
    const std::string config = windowtest::ReadFile(m_folder / "Telvano.cfg");
    std::vector<std::string> args{"-o=Audio.SEQ"};
    if (autostart) args.push_back("-autostart");
    Start(args);
    ASSERT_EQ(App().m_bStartupPending, 1);
    const std::string settings = CloseAndReadSettings();
    EXPECT_NE(settings.find("Last Sequence Loaded=Demo\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Last Sequence Directory=\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find(std::string("Last Sequence Dirty Flag=") + (changed ? "1" : "0") + "\n"),
              std::string::npos)
        << settings;
    EXPECT_TRUE(windowtest::ReadFile(m_folder / "Telvano.cfg") == config) << "Telvano.cfg changed";
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

INSTANTIATE_TEST_SUITE_P(Sessions, ClosedAtOnceTest, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& info) {
                             return std::string(std::get<0>(info.param) ? "WithAutostart" : "Alone") +
                                    (std::get<1>(info.param) ? "AfterAChange" : "");
                         });

// A program a test runs as a process that stays open behind a box waits for
// an operator no test has: the test ends it as soon as the box is up and
// fails with the box's words, not at the bound of a hang.
TEST_F(CommandLineWindowTest, AProgramRunThatStaysOpenBehindABoxIsEndedAndTheBoxNamed) {
    ASSERT_TRUE(CopySampleFolder());
    const ::testing::AssertionResult run = RunProgram("-p= -autostart");
    EXPECT_FALSE(run);
    EXPECT_EQ(std::string(run.message()),
              "the program stayed open behind the box it showed:\n  box \"Telvano: The switch -p= names no folder: no "
              "folder follows it.\\nThe Auto Save Path set before is kept; no run is started.\"");
}

}  // namespace
