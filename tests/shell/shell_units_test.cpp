// The window's arithmetic and tables, without a window: the command line,
// version texts, sequence paths, report geometry and zoom, the layout pass
// and its memo of section lines, printed pages, operator pictures, the
// restart switch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/engine/files/LastSequence.h"
#include "app/engine/files/SequenceFileText.h"
#include "app/engine/settings/AppSettings.h"
#include "app/shell/frame/CommandLine.h"
#include "app/shell/frame/FileVersion.h"
#include "app/shell/toolkit/NonModalMessage.h"
#include "app/shell/report/ReportLayout.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/frame/Restart.h"
#include "app/shell/run/RecentFileList.h"
#include "app/shell/report/SectionMemo.h"
#include "kitbase/SubModuleLink.h"
#include "platform/paths.h"

namespace {

struct CommandLineCase {
    std::vector<std::string> args;
    const char* sequence;
    const char* autosave;
    int autostart;
    const char* file;
    const char* noSequence = "";  // an "o=" switch that names no sequence file
    // and why it names none
    CTelvanoCommandLineInfo::NoSequenceName why = CTelvanoCommandLineInfo::NoSequenceName::NoEnding;
    // The words not taken, to be named: "-" words that are no switch, and
    // reports after the first.
    std::vector<std::string> unknown = {};
    std::vector<std::string> others = {};
    // A "p=" switch refused on its own, as given without its "-" or "/".
    const char* refusedAutosave = "";
    // The words of an "o=" or a "p=" switch given more than once.
    std::vector<std::string> twiceSequence = {};
    std::vector<std::string> twiceAutosave = {};
};
constexpr auto kNothingBefore = CTelvanoCommandLineInfo::NoSequenceName::NothingBeforeEnding;
constexpr auto kNothingAfter = CTelvanoCommandLineInfo::NoSequenceName::NothingAfterSwitch;

TEST(CommandLine, SwitchTable) {
    const CommandLineCase cases[] = {
        {{"/o=C:\\Seq\\Board.SEQ"}, "C:\\Seq\\Board", "", 0, ""},
        {{"-o=board.seq"}, "board", "", 0, ""},
        {{"-O=Line1.Seq"}, "Line1", "", 0, ""},
        // The path up to the ".seq" that ends it.
        {{"-o=Demo2.SEQ.SEQ"}, "Demo2.SEQ", "", 0, ""},
        // An "o=" that names no sequence file is kept to be named to the
        // operator; no other sequence stands in for it.
        {{"/o=C:\\x.txt"}, "", "", 0, "", "o=C:\\x.txt"},
        {{"-o=BoardX", "-autostart"}, "", "", 1, "", "o=BoardX"},
        {{"-o=Trunc.SEQ.bak"}, "", "", 0, "", "o=Trunc.SEQ.bak"},
        // A start script's empty name: only the ending, which names no file.
        {{"-o=.SEQ", "-autostart"}, "", "", 1, "", "o=.SEQ", kNothingBefore},
        {{"-o=/data/Seq/.seq"}, "", "", 0, "", "o=/data/Seq/.seq", kNothingBefore},
        // One whose name came out empty altogether, or that names a folder.
        {{"-o=", "-autostart"}, "", "", 1, "", "o=", kNothingAfter},
        {{"-o=/data/Seq/"}, "", "", 0, "", "o=/data/Seq/"},
        {{"-o=Seq/demo.seq"}, "Seq/demo", "", 0, ""},
        {{"/p=D:\\Reports\\"}, "", "D:\\Reports\\", 0, ""},
        {{"/AUTOSTART"}, "", "", 1, ""},
        {{"-AutoStart", "-o=/data/Seq/Demo.SEQ"}, "/data/Seq/Demo", "", 1, ""},
        {{"report.mrp"}, "", "", 0, "report.mrp"},
        {{"--TelvanoRestart"}, "", "", 0, ""},
        // A word that begins with "/" is a switch only from its first
        // character; any other is a path, a report to open, whatever it holds.
        {{"/srv/reports/autostart-lot7/P_00000009.MRP"}, "", "", 0, "/srv/reports/autostart-lot7/P_00000009.MRP"},
        {{"/srv/q/p=x/r.MRP", "-o=Demo.SEQ", "-autostart"}, "Demo", "", 1, "/srv/q/p=x/r.MRP"},
        {{"/srv/o=x/Board.SEQ"}, "", "", 0, "/srv/o=x/Board.SEQ"},
        {{"/autostart.MRP"}, "", "", 0, "/autostart.MRP"},
        {{"/autostarter", "/AutoStart"}, "", "", 1, "/autostarter"},
        {{"/RegServer/P_1.MRP"}, "", "", 0, "/RegServer/P_1.MRP"},
        {{"/TelvanoRestart"}, "", "", 0, ""},
        {{"/TelvanoRestart.MRP"}, "", "", 0, "/TelvanoRestart.MRP"},
        {{"/O=/srv/Line.SEQ"}, "/srv/Line", "", 0, ""},
        {{"/P=/srv/reports"}, "", "/srv/reports", 0, ""},
        // One report opens at the start; another is kept to be named.
        {.args = {"/srv/a.MRP", "/srv/b.MRP"}, .sequence = "", .autosave = "", .autostart = 0, .file = "/srv/a.MRP",
         .others = {"/srv/b.MRP"}},
        {.args = {"good.MRP", "/srv/none.MRP", "-o=Demo.SEQ", "-autostart"}, .sequence = "Demo", .autosave = "",
         .autostart = 1, .file = "good.MRP", .others = {"/srv/none.MRP"}},
        {{"//srv/a.MRP"}, "", "", 0, "//srv/a.MRP"},
        // A switch is known by the name it begins with: a folder after "p="
        // that holds "o=" or "autostart" is still the folder.
        {{"-p=/srv/q/o=x/r.SEQ"}, "", "/srv/q/o=x/r.SEQ", 0, ""},
        {{"/p=/srv/autostart-lot7"}, "", "/srv/autostart-lot7", 0, ""},
        {{"-o=/srv/p=x/Demo.SEQ"}, "/srv/p=x/Demo", "", 0, ""},
        // A "-" word is a switch by the name it begins with, or is whole,
        // and by nothing it holds elsewhere: any other is kept to be named,
        // and read as nothing.
        {.args = {"-xautostartx"}, .sequence = "", .autosave = "", .autostart = 0, .file = "", .unknown = {"-xautostartx"}},
        {.args = {"-xo=Line.SEQ"}, .sequence = "", .autosave = "", .autostart = 0, .file = "", .unknown = {"-xo=Line.SEQ"}},
        {.args = {"-xp=/srv/r"}, .sequence = "", .autosave = "", .autostart = 0, .file = "", .unknown = {"-xp=/srv/r"}},
        {.args = {"-0=Audio.SEQ", "-autostart"}, .sequence = "", .autosave = "", .autostart = 1, .file = "",
         .unknown = {"-0=Audio.SEQ"}},
        {.args = {"-seq=Audio.SEQ", "-autostart"}, .sequence = "", .autosave = "", .autostart = 1, .file = "",
         .unknown = {"-seq=Audio.SEQ"}},
        {.args = {"-autostarter", "-o", "-p", "-", "--", "-RegServer.MRP"}, .sequence = "", .autosave = "",
         .autostart = 0, .file = "", .unknown = {"-autostarter", "-o", "-p", "-", "--", "-RegServer.MRP"}},
        {{"--autostart"}, "", "", 1, ""},
        {{"-TelvanoRestart", "--telvanorestart"}, "", "", 0, ""},
        // "p=" with nothing after it names no folder: refused, not read as
        // the folder set before.
        {.args = {"-p=", "-autostart"}, .sequence = "", .autosave = "", .autostart = 1, .file = "",
         .refusedAutosave = "p="},
        {.args = {"/P="}, .sequence = "", .autosave = "", .autostart = 0, .file = "", .refusedAutosave = "P="},
        // A switch that takes a value given again: the start line does not
        // say which it means, so none is taken, each is named as given, and
        // one that is wrong on its own is named only among them.
        {.args = {"-o=Audio.SEQ", "-o=Demo.SEQ", "-autostart"}, .sequence = "", .autosave = "", .autostart = 1,
         .file = "", .twiceSequence = {"-o=Audio.SEQ", "-o=Demo.SEQ"}},
        {.args = {"/o=Demo.SEQ", "-O=Demo.SEQ"}, .sequence = "", .autosave = "", .autostart = 0, .file = "",
         .twiceSequence = {"/o=Demo.SEQ", "-O=Demo.SEQ"}},
        {.args = {"-o=Audio.SEQ", "-o=", "-o=BoardX"}, .sequence = "", .autosave = "", .autostart = 0, .file = "",
         .twiceSequence = {"-o=Audio.SEQ", "-o=", "-o=BoardX"}},
        {.args = {"-p=/srv/a", "-o=Demo.SEQ", "-p=/srv/b"}, .sequence = "Demo", .autosave = "", .autostart = 0,
         .file = "", .twiceAutosave = {"-p=/srv/a", "-p=/srv/b"}},
        {.args = {"-p=/srv/a", "-p="}, .sequence = "", .autosave = "", .autostart = 0, .file = "",
         .twiceAutosave = {"-p=/srv/a", "-p="}},
        {.args = {"-p=/" + std::string(300, 'l'), "-p=/srv/b"}, .sequence = "", .autosave = "", .autostart = 0,
         .file = "", .twiceAutosave = {"-p=/" + std::string(300, 'l'), "-p=/srv/b"}},
    };
    for (const CommandLineCase& c : cases) {
        CTelvanoCommandLineInfo info;
        info.ParseCommandLine(c.args);
        EXPECT_EQ(info.m_strSequenceFile.str(), c.sequence) << c.args[0];
        EXPECT_EQ(info.m_strAutoSavePath.str(), c.autosave) << c.args[0];
        EXPECT_EQ(info.m_bAutostart, c.autostart) << c.args[0];
        EXPECT_EQ(info.m_strFileName.str(), c.file) << c.args[0];
        EXPECT_EQ(info.m_strNoSequenceSwitch.str(), c.noSequence) << c.args[0];
        EXPECT_EQ(info.m_noSequenceName, c.why) << c.args[0];
        EXPECT_EQ(info.m_unknownSwitches, c.unknown) << c.args[0];
        EXPECT_EQ(info.m_otherReports, c.others) << c.args[0];
        EXPECT_EQ(info.m_strRefusedAutoSaveSwitch.str(), c.refusedAutosave) << c.args[0];
        if (*c.refusedAutosave) {
            EXPECT_EQ(info.m_noAutoSaveFolder, CTelvanoCommandLineInfo::NoAutoSaveFolder::NothingAfterSwitch);
        }
        EXPECT_EQ(info.Repeated(cmdline::Switch::Sequence), c.twiceSequence) << c.args[0];
        EXPECT_EQ(info.Repeated(cmdline::Switch::AutoSavePath), c.twiceAutosave) << c.args[0];
    }
    // The switches a word that is none is told of.
    EXPECT_EQ(cmdline::OperatorSwitches(), "-o=, -p=, -autostart");
}

TEST(CommandLine, RegistrationSwitchesAreRecognised) {
    for (const char* arg : {"/RegServer", "-unregserver", "/UNREGSERVER"}) {
        CTelvanoCommandLineInfo info;
        info.ParseCommandLine({arg});
        EXPECT_EQ(info.m_bRegistrationSwitch, 1) << arg;
    }
    // Paths that hold the names are reports, and end nothing.
    for (const char* arg : {"/srv/RegServer", "/regserver.MRP", "/srv/unregserver/P_1.MRP"}) {
        CTelvanoCommandLineInfo info;
        info.ParseCommandLine({arg});
        EXPECT_EQ(info.m_bRegistrationSwitch, 0) << arg;
        EXPECT_EQ(info.m_strFileName.str(), arg);
    }
}

// The settings keep a folder, and a sequence's name, in at most 259
// characters: a longer one after "o=" or "p=" is refused whole, never cut,
// and the settings keep what they held. (A sequence taken is the start-up
// load's; the settings name it only once loaded.)
TEST(CommandLine, APathLongerThanTheSettingsKeepIsRefused) {
    const auto folderOf = [](size_t length) {
        std::string folder(length, 'f');
        folder[0] = '/';
        return folder;
    };
    struct Case {
        std::string arg;
        bool taken;
    };
    const Case cases[] = {
        {"-o=" + folderOf(259) + "/x.SEQ", true},
        {"-o=" + folderOf(260) + "/x.SEQ", false},
        {"-o=" + folderOf(261) + "/x.SEQ", false},
        {"/o=" + folderOf(280) + "/x.SEQ", false},
        {"-o=" + std::string(259, 'n') + ".SEQ", true},
        {"-o=" + std::string(260, 'n') + ".SEQ", false},
        {"-p=" + folderOf(259), true},
        {"-p=" + folderOf(259) + "/", true},  // one separator at the end goes
        {"-p=" + folderOf(260), false},
        {"-p=" + folderOf(261), false},
        {"/p=" + folderOf(280), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg.substr(0, 3) + " " + std::to_string(c.arg.size() - 3));
        const bool sequence = c.arg[1] == 'o';
        CTelvanoCommandLineInfo info;
        info.ParseCommandLine({c.arg, "-autostart"});
        AppSettings s{};
        std::snprintf(s.m_szLastSequenceDirectory, sizeof s.m_szLastSequenceDirectory, "old");
        std::snprintf(s.m_szLastSequenceLoaded, sizeof s.m_szLastSequenceLoaded, "last");
        std::snprintf(s.m_szAutoSavePath, sizeof s.m_szAutoSavePath, "AUTOSAVE");
        info.Apply(s);
        const std::string given = c.arg.substr(3);
        if (sequence) {
            EXPECT_EQ(info.m_strSequenceFile.str(), c.taken ? given.substr(0, given.size() - 4) : "");
            EXPECT_STREQ(s.m_szLastSequenceDirectory, "old");
            EXPECT_STREQ(s.m_szLastSequenceLoaded, "last");
            EXPECT_EQ(info.m_strNoSequenceSwitch.str(), c.taken ? "" : c.arg.substr(1));
            if (!c.taken) {
                EXPECT_EQ(info.m_noSequenceName, CTelvanoCommandLineInfo::NoSequenceName::PathTooLong);
            }
        } else {
            EXPECT_EQ(s.m_szAutoSavePath, c.taken ? folderOf(259) : "AUTOSAVE");
            EXPECT_EQ(info.m_strRefusedAutoSaveSwitch.str(), c.taken ? "" : c.arg.substr(1));
        }
    }
}

// The autosave folder and the autostart are the settings' at once; a
// sequence named is not (the start-up load records it once it gave steps):
// the last sequence they name stays, changed flag and all.
TEST(CommandLine, AppliedToTheSettings) {
    struct Case {
        std::vector<std::string> args;
        const char* autosave;
    };
    const Case cases[] = {
        {{"/o=C:\\Seq\\Board.SEQ"}, "AUTOSAVE"},
        {{"-o=board.seq"}, "AUTOSAVE"},
        {{"/p=D:\\Reports\\"}, "D:\\Reports"},
        {{"/p=D:\\Reports\\\\"}, "D:\\Reports\\"},
    };
    for (const Case& c : cases) {
        AppSettings s{};
        std::snprintf(s.m_szLastSequenceDirectory, sizeof s.m_szLastSequenceDirectory, "old");
        std::snprintf(s.m_szLastSequenceLoaded, sizeof s.m_szLastSequenceLoaded, "last");
        std::snprintf(s.m_szAutoSavePath, sizeof s.m_szAutoSavePath, "AUTOSAVE");
        s.m_bLastSequenceDirty = 1;
        CTelvanoCommandLineInfo info;
        info.ParseCommandLine(c.args);
        info.Apply(s);
        EXPECT_STREQ(s.m_szLastSequenceDirectory, "old") << c.args[0];
        EXPECT_STREQ(s.m_szLastSequenceLoaded, "last") << c.args[0];
        EXPECT_EQ(s.m_bLastSequenceDirty, 1) << c.args[0];
        EXPECT_STREQ(s.m_szAutoSavePath, c.autosave) << c.args[0];
        EXPECT_EQ(s.m_nAutostartState, 0);
    }
    AppSettings s{};
    CTelvanoCommandLineInfo info;
    info.ParseCommandLine({"/autostart"});
    info.Apply(s);
    EXPECT_EQ(s.m_nAutostartState, 1);
}

// A folder after "p=" that the settings keep, but whose reports the runs
// would be refused for (the report history could not name every path), is
// refused when the command line is applied: kept, it would refuse every run
// of every later start. The folder set before stays. With the automatic save
// off no run is refused for it, and the folder is taken.
TEST(CommandLine, AnAutosaveFolderWhoseRunsWouldBeRefusedIsNotKept) {
    const auto folderOf = [](size_t length) { return "/" + std::string(length - 1, 'r'); };
    struct Case {
        const char* what;
        std::string folder;  // after "-p="
        bool autosave;       // "Autosave File"
        bool daily;          // a sub-folder of the day
        bool taken;
    };
    // "/P_00000001-999.MRP" after the folder: 19 characters.
    const Case cases[] = {
        {"absolute 240", folderOf(240), true, false, true},
        {"absolute 240 with its separator", folderOf(240) + "/", true, false, true},
        {"absolute 241", folderOf(241), true, false, false},
        {"absolute 259", folderOf(259), true, false, false},
        {"absolute 259, automatic save off", folderOf(259), false, false, true},
        {"absolute 231, daily folders", folderOf(231), true, true, true},
        {"absolute 232, daily folders", folderOf(232), true, true, false},
        // Below the start-up folder "/app": "/app/" before it.
        {"relative 235", std::string(235, 'r'), true, false, true},
        {"relative 236", std::string(236, 'r'), true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppSettings s{};
        std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "/app");
        std::snprintf(s.m_szAutoSavePath, sizeof s.m_szAutoSavePath, "AUTOSAVE");
        std::snprintf(s.m_szAutosavePassedPrefix, sizeof s.m_szAutosavePassedPrefix, "P_");
        std::snprintf(s.m_szAutosaveFailedPrefix, sizeof s.m_szAutosaveFailedPrefix, "F_");
        s.m_dwReportSetting = c.autosave ? static_cast<DWORD>(REPORT_AUTOSAVE) : DWORD{0};
        s.m_dwOptions = c.daily ? static_cast<DWORD>(OPT_DAILY_AUTOSAVE_FOLDER) : DWORD{0};
        CTelvanoCommandLineInfo info;
        info.ParseCommandLine({"-p=" + c.folder, "-autostart"});
        info.Apply(s);
        std::string kept = c.folder;
        if (kept.back() == '/') kept.pop_back();
        EXPECT_EQ(s.m_szAutoSavePath, c.taken ? kept : "AUTOSAVE");
        EXPECT_EQ(info.m_strRefusedAutoSaveSwitch.str(), c.taken ? "" : "p=" + c.folder);
        if (!c.taken) {
            EXPECT_EQ(info.m_noAutoSaveFolder, CTelvanoCommandLineInfo::NoAutoSaveFolder::NoRoomForReports);
            EXPECT_TRUE(info.m_strAutoSavePath.IsEmpty());
        }
    }
}

// One rule cuts a sequence's path into folder and name, for the command
// line and for the last-sequence record: a file in the root folder is not
// taken for one of the start-up folder, where a file of the same name may
// lie. Each path names the same file after -o= and after it was recorded.
TEST(CommandLine, ASequencePathNamesItsFileFromAnyFolder) {
    struct Case {
        const char* given;       // after "-o="
        const char* folder;      // as the rule cuts it
        const char* file;        // the file the start then loads
    } cases[] = {
        {"/X.SEQ", "/", "/X.SEQ"},
        {"X.SEQ", "", "/app/X.SEQ"},
        {"./X.SEQ", ".", "/app/./X.SEQ"},
        {"d/X.SEQ", "d", "/app/d/X.SEQ"},
        {"../d/X.SEQ", "../d", "/app/../d/X.SEQ"},
        {"/a/b/X.SEQ", "/a/b", "/a/b/X.SEQ"},
        {"C:\\X.SEQ", "C:\\", "/X.SEQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        const platform::FolderAndName cut = platform::SplitPath(c.given);
        EXPECT_EQ(cut.folder, c.folder);
        EXPECT_EQ(cut.name, "X.SEQ");

        AppSettings s{};
        std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "/app");
        std::snprintf(s.m_szLastSequenceDirectory, sizeof s.m_szLastSequenceDirectory, "old");
        std::snprintf(s.m_szLastSequenceLoaded, sizeof s.m_szLastSequenceLoaded, "BOARD");
        CTelvanoCommandLineInfo info;
        info.ParseCommandLine({std::string("-o=") + c.given});
        EXPECT_EQ(platform::NativePath(lastseq::PathNamed(s, info.m_strSequenceFile.str()).str()), c.file);

        // Recorded once loaded, the next start names the same file.
        lastseq::Record(s, c.file);
        EXPECT_EQ(platform::NativePath(lastseq::Path(s).str()), c.file);
        EXPECT_STREQ(s.m_szLastSequenceLoaded, "X");
    }
}

// The File menu shows a recent file's path whole while it is short, else
// its start and its end with "…" between them, the file's name whole
// where the end holds it, in at most 60 characters (never bytes: a
// character is never cut); the number is the entry's mnemonic, and an "&"
// of the path is shown as one.
TEST(RecentFileList, TheMenuShortensALongPathInItsMiddle) {
    const std::string dots = "\xE2\x80\xA6";  // "…"
    const std::string longFolder = "/tmp/" + std::string(80, 'x');
    const std::string longName = "/r/" + std::string(100, 'n') + ".MRP";
    const std::string umlauts = "/Pr\xC3\xBC" "fst\xC3\xA4nde/" + std::string(60, 'u') + "/\xC3\x9C" "ber.MRP";
    const struct {
        int index;
        std::string path;
        std::string label;
    } cases[] = {
        {0, "/tmp/a/P_00000001.MRP", "&1 /tmp/a/P_00000001.MRP"},
        {1, "/" + std::string(59, 's'), "&2 /" + std::string(59, 's')},
        {9, longFolder + "/P_00000001.MRP", "&10 /tmp/" + std::string(39, 'x') + dots + "/P_00000001.MRP"},
        {0, longName, "&1 /r/" + std::string(26, 'n') + dots + std::string(26, 'n') + ".MRP"},
        {0, umlauts, "&1 /Pr\xC3\xBC" "fst\xC3\xA4nde/" + std::string(38, 'u') + dots + "/\xC3\x9C" "ber.MRP"},
        {2, "/a&b/x.MRP", "&3 /a&&b/x.MRP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(RecentFileList::MenuLabel(c.index, c.path), c.label);
    }
}

TEST(FileVersion, Texts) {
    EXPECT_EQ(fileversion::FormatNumbers({2, 1, 3, 45}).str(), "2.1.3 Build 045");
    EXPECT_EQ(fileversion::FormatNumbers({2, 1, 3, 1200}).str(), "2.1.3");
    EXPECT_EQ(fileversion::FormatNumbers({3, 0, 0, 999}).str(), "3.0.0 Build 999");
    CString text;
    fileversion::FormatFileVersion(text, "/nonexistent/Sheetport.so");
    EXPECT_EQ(text.str(), "-.-.-.-");
    // A library that states no version of its own.
    fileversion::FormatFileVersion(text, "/etc/hostname");
    EXPECT_EQ(text.str(), "-.-.-.-");
}

TEST(LastSequence, PathOfTheStoredName) {
    AppSettings s{};
    std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "/app");
    std::snprintf(s.m_szLastSequenceLoaded, sizeof s.m_szLastSequenceLoaded, "LINE1");
    struct Case {
        const char* directory;
        const char* path;
    };
    // Composed with "/"; an empty directory adds no separator of its own.
    for (const Case& c : {Case{"C:\\Seq", "C:/Seq/LINE1.SEQ"}, Case{"/seq", "/seq/LINE1.SEQ"},
                          Case{"/seq/", "/seq/LINE1.SEQ"}, Case{"Seq", "/app/Seq/LINE1.SEQ"},
                          Case{"Seq\\Line", "/app/Seq/Line/LINE1.SEQ"}, Case{"", "/app/LINE1.SEQ"}}) {
        std::snprintf(s.m_szLastSequenceDirectory, sizeof s.m_szLastSequenceDirectory, "%s", c.directory);
        EXPECT_EQ(lastseq::Path(s).str(), c.path) << c.directory;
    }
}

// A sequence file loaded or saved anywhere is stored by its folder and its
// name as the file spells it, so the next start loads that file: the
// start-up folder as no folder, the sequence folder as the settings spell
// it, a folder below the start-up folder relative to it, any other whole.
TEST(LastSequence, TheStoredNameAndFolderNameTheFileRecorded) {
    struct Case {
        const char* sequenceFolder;
        const char* lastFolder;  // before the file was recorded
        const char* file;
        const char* directory;
        const char* name;
    } cases[] = {
        {"", "", "/tmp/station/Demo.SEQ", "", "Demo"},
        {"", "", "/tmp/station/demo.seq", "", "demo"},
        {"", "", "/tmp/station/Demo2.SEQ.SEQ", "", "Demo2.SEQ"},
        {"", "", "/tmp/other/deep/Board4.seq", "/tmp/other/deep", "Board4"},
        // Loaded from the list after a file of another folder.
        {"", "/tmp/other", "/tmp/station/DEMO2.SEQ", "", "DEMO2"},
        {"", "", "/tmp/station/sub/Demo2.SEQ", "sub", "Demo2"},
        {"", "sub", "/tmp/station/sub/sub/Line.SEQ", "sub/sub", "Line"},
        {"SEQ", "", "/tmp/station/SEQ/Line1.seq", "SEQ", "Line1"},
        {"/tmp/station/SEQ", "", "/tmp/station/SEQ/Line1.seq", "/tmp/station/SEQ", "Line1"},
        {"/srv/lines", "/tmp/other", "/srv/lines/L3.SEQ", "/srv/lines", "L3"},
        {"C:\\Lines", "", "/Lines/L3.SEQ", "C:\\Lines", "L3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        AppSettings s{};
        std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "/tmp/station");
        std::snprintf(s.m_szSequenceDirectory, sizeof s.m_szSequenceDirectory, "%s", c.sequenceFolder);
        std::snprintf(s.m_szLastSequenceDirectory, sizeof s.m_szLastSequenceDirectory, "%s", c.lastFolder);
        s.m_bLastSequenceDirty = 1;
        lastseq::Record(s, c.file);
        EXPECT_STREQ(s.m_szLastSequenceDirectory, c.directory);
        EXPECT_STREQ(s.m_szLastSequenceLoaded, c.name);
        EXPECT_EQ(s.m_bLastSequenceDirty, 0);
        // Start after start, the same file.
        const std::string file = platform::WithSlashes(c.file);
        for (int start = 0; start < 3; ++start) {
            EXPECT_EQ(platform::NativePath(lastseq::Path(s).str()),
                      file.substr(0, file.rfind('/')) + "/" + s.m_szLastSequenceLoaded + ".SEQ");
            lastseq::Record(s, platform::NativePath(lastseq::Path(s).str()));
            EXPECT_STREQ(s.m_szLastSequenceLoaded, c.name);
        }
    }

    // A folder the settings cannot hold names no file: no name is kept,
    // rather than one of another folder. The file is still the loaded
    // sequence's while the program runs: named by its name, and whole where
    // a save of the sequence is offered.
    AppSettings s{};
    std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "/tmp/station");
    std::snprintf(s.m_szLastSequenceLoaded, sizeof s.m_szLastSequenceLoaded, "Demo");
    const std::string beyond = "/" + std::string(300, 'f') + "/Board.SEQ";
    EXPECT_FALSE(lastseq::Record(s, beyond));
    EXPECT_STREQ(s.m_szLastSequenceLoaded, "");
    EXPECT_FALSE(lastseq::StartupLoadsFile(s));
    EXPECT_TRUE(lastseq::Named(s));
    EXPECT_EQ(lastseq::ShownName(s), "Board");
    EXPECT_EQ(SequenceFileText(s).str(), beyond);
    // A file the settings name takes its place; a sequence cleared in the
    // editor comes from no file.
    EXPECT_TRUE(lastseq::Record(s, "/tmp/station/Demo.SEQ"));
    EXPECT_EQ(lastseq::ShownName(s), "Demo");
    EXPECT_EQ(SequenceFileText(s).str(), "Demo.SEQ");
    EXPECT_FALSE(lastseq::Record(s, beyond));
    lastseq::Forget(s);
    EXPECT_FALSE(lastseq::Named(s));
    EXPECT_EQ(lastseq::ShownName(s), "");
    EXPECT_EQ(SequenceFileText(s).str(), "");
}

TEST(ReportGeometry, ScreenAt96DpiAndZoom100) {
    ReportDrawContext d;
    reportlayout::ComputeGeometry(d, {96, 96, 800, 600, false}, 100, 0);
    EXPECT_EQ(d.m_nPageWidth, 720);
    EXPECT_EQ(d.m_nPageHeight, 1056);
    EXPECT_EQ(d.m_nFontHeight, -11);
    EXPECT_EQ(d.m_nLineHeight, 21);
    EXPECT_EQ(d.m_nRuleOffset, 5);
    EXPECT_DOUBLE_EQ(d.m_dPictureScale, 5.0);
    EXPECT_EQ(static_cast<int>(900 / d.m_dPictureScale), 180);
    EXPECT_EQ(static_cast<int>(220 / d.m_dPictureScale), 44);
    EXPECT_EQ(d.m_nLinesPerPage, -6);
    const int expected[7] = {50, 144, 396, 468, 540, 648, 684};
    const int actual[7] = {d.m_nCaptionX, d.m_nTextX, d.m_anColumnX[0], d.m_anColumnX[1],
                           d.m_anColumnX[2], d.m_anColumnX[3], d.m_anColumnX[4]};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(actual[i], expected[i]) << i;

    reportlayout::ComputeGeometry(d, {96, 96, 800, 600, false}, 100, RPT_REDUCED_SPACING);
    EXPECT_EQ(d.m_nLineHeight, 17);
    // Printing is always at 100 %, with the page's lines less six.
    reportlayout::ComputeGeometry(d, {300, 300, 2400, 3300, true}, 150, 0);
    EXPECT_EQ(d.m_nLineHeight, 66);
    EXPECT_EQ(d.m_nLinesPerPage, 3300 / 66 - 6);
}

TEST(ReportGeometry, ZoomTable) {
    struct Case {
        int command;
        int from;
        int to;
    };
    const Case cases[] = {
        {ID_ZOOM_200, 100, 200}, {ID_ZOOM_150, 100, 150}, {ID_ZOOM_133, 100, 133}, {ID_ZOOM_NORMAL, 50, 100},
        {ID_ZOOM_75, 100, 75},   {ID_ZOOM_66, 100, 66},   {ID_ZOOM_50, 100, 50},   {ID_ZOOM_IN, 100, 110},
        {ID_ZOOM_IN, 110, 121},  {ID_ZOOM_IN, 190, 200},  {ID_ZOOM_OUT, 55, 50},   {ID_ZOOM_OUT, 100, 90},
        {ID_REPORT_REFRESH, 75, 75},
    };
    for (const Case& c : cases) EXPECT_EQ(reportlayout::ZoomAfterCommand(c.command, c.from), c.to) << c.command;
    EXPECT_FALSE(reportlayout::ZoomCommandEnabled(ID_ZOOM_OUT, 50));
    EXPECT_FALSE(reportlayout::ZoomCommandEnabled(ID_ZOOM_IN, 200));
    EXPECT_TRUE(reportlayout::ZoomCommandEnabled(ID_ZOOM_IN, 199));
    EXPECT_TRUE(reportlayout::ZoomCommandChecked(ID_ZOOM_75, 75));
    EXPECT_FALSE(reportlayout::ZoomCommandEnabled(ID_ZOOM_75, 75));
    EXPECT_TRUE(reportlayout::ZoomCommandEnabled(ID_ZOOM_75, 76));
    EXPECT_FALSE(reportlayout::ZoomCommandChecked(ID_ZOOM_IN, 110));
}

// A report of fixed section lengths: each step's list of result sections.
class FixedReport : public reportlayout::ReplaySource {
public:
    FixedReport(ReportDrawContext& d, std::vector<std::vector<int>> steps) : m_d(d), m_steps(std::move(steps)) {}
    int StepCount() override { return static_cast<int>(m_steps.size()); }
    bool Result(int step, int section) override {
        m_d.m_nLine += m_steps[step][section];
        return section + 1 == static_cast<int>(m_steps[step].size());
    }
    bool Graphic(int, int) override { return true; }

private:
    ReportDrawContext& m_d;
    std::vector<std::vector<int>> m_steps;
};

ReportDrawContext PrinterPage(int linesPerPage) {
    ReportDrawContext d;
    d.m_nLineHeight = 10;
    d.m_nLinesPerPage = linesPerPage;
    return d;
}

TEST(ReportLayout, ASectionCrossingAPageEndStartsTheNextPage) {
    ReportDrawContext d = PrinterPage(50);
    // Sections of 45 and 10 lines: the second starts 5 lines before the end.
    FixedReport report(d, {{45, 10}});
    reportlayout::LayoutPass(d, report);
    ASSERT_EQ(d.m_awSectionPad.GetSize(), 3);  // two result sections, one graphic section
    EXPECT_EQ(d.m_awSectionPad[1], 5);
    EXPECT_EQ(d.m_adwSectionStart[1], 50u);
    EXPECT_EQ(d.m_nPageCount, 2);
}

TEST(ReportLayout, NoSectionIsEverSplitAcrossPages) {
    ReportDrawContext d = PrinterPage(40);
    std::vector<std::vector<int>> steps;
    for (int s = 0; s < 12; ++s) steps.push_back({3 + s % 5, 7 + (s * 3) % 11, 1, 12 - s % 4});
    FixedReport report(d, steps);
    reportlayout::LayoutPass(d, report);
    const int count = d.m_awSectionLines.GetSize();
    for (int i = 0; i < count; ++i) {
        const int start = static_cast<int>(d.m_adwSectionStart[i]);
        const int lines = d.m_awSectionLines[i];
        if (lines == 0) continue;
        EXPECT_EQ(start / 40, (start + lines - 1) / 40) << "section " << i;
    }
    // Every section is printed on exactly one page.
    std::vector<int> printed(count, 0);
    for (int page = 1; page <= d.m_nPageCount; ++page) {
        const reportlayout::PageRange r = reportlayout::PageSections(d, page);
        for (int i = r.first; i <= r.last && i < count; ++i) ++printed[i];
    }
    for (int i = 0; i < count; ++i)
        if (d.m_awSectionLines[i] > 0) {
            EXPECT_EQ(printed[i], 1) << "section " << i;
        }
}

TEST(ReportLayout, ASectionLongerThanAPageGoesOnOverTheNextPages) {
    ReportDrawContext d = PrinterPage(20);
    FixedReport report(d, {{5, 45, 5}});
    reportlayout::LayoutPass(d, report);
    EXPECT_EQ(d.m_adwSectionStart[1], 20u);
    EXPECT_EQ(d.m_adwSectionStart[2], 65u);
    // Pages 2 to 4 hold the long section; the next section starts page 4
    // below it, never on top of it.
    EXPECT_EQ(d.m_nPageCount, 4);
    const reportlayout::PageRange p2 = reportlayout::PageSections(d, 2);
    EXPECT_EQ(p2.first, 1);
    EXPECT_EQ(p2.last, 1);
    EXPECT_EQ(p2.lineShift, 0);
    const reportlayout::PageRange p3 = reportlayout::PageSections(d, 3);
    EXPECT_EQ(p3.first, 1);
    EXPECT_EQ(p3.lineShift, 20);
}

TEST(ReportLayout, ScreenHasNoPageBreaks) {
    ReportDrawContext d = PrinterPage(-6);
    FixedReport report(d, {{45, 10, 300}});
    reportlayout::LayoutPass(d, report);
    for (int i = 0; i < d.m_awSectionPad.GetSize(); ++i) EXPECT_EQ(d.m_awSectionPad[i], 0);
    EXPECT_EQ(d.m_nPageCount, 1);
}

TEST(ReportLayout, AutoScrollShowsTheStepBeforeTheRunningOne) {
    ReportDrawContext d = PrinterPage(-6);
    d.m_nViewHeight = 100;
    FixedReport report(d, {{10}, {10}, {10}, {10}});
    const std::vector<int> starts = reportlayout::LayoutPass(d, report);
    // (40 + 6) * 10 - 100 = 360; step 2's first line 20 → 200 * 100 / 360 = 56, less one.
    EXPECT_EQ(reportlayout::AutoScrollPosition(d, starts, 3), 55);
    EXPECT_EQ(reportlayout::AutoScrollPosition(d, starts, 0), 0);
}

// A report whose blocks are its section lengths: the measurement block of
// a step holds the lines of its result sections, the parameter block those
// of its graphic sections. Counts the replay calls.
class BlockReport : public reportlayout::ReplaySource, public reportlayout::SectionMemo::Inputs {
public:
    BlockReport(ReportDrawContext& d, std::vector<std::vector<int>> results, std::vector<std::vector<int>> graphics)
        : m_d(d), results(std::move(results)), graphics(std::move(graphics)) {}
    int StepCount() override { return static_cast<int>(results.size()); }
    bool Result(int step, int section) override { return Replay(results[step], section); }
    bool Graphic(int step, int section) override { return Replay(graphics[step], section); }
    reportlayout::StepInputs Step(int step) override {
        return {names.empty() ? "Item" : names[step], graphics[step].data(), graphics[step].size() * sizeof(int),
                results[step].data(), results[step].size() * sizeof(int), {}};
    }

    ReportDrawContext& m_d;
    std::vector<std::vector<int>> results;
    std::vector<std::vector<int>> graphics;
    std::vector<std::string> names;
    int calls = 0;

private:
    bool Replay(const std::vector<int>& lines, int section) {
        ++calls;
        m_d.m_nLine += lines[section];
        return section + 1 == static_cast<int>(lines.size());
    }
};

struct Layout {
    std::vector<int> stepStarts, lines, pads, starts, entries;
    int totalLines, pages;
    bool operator==(const Layout&) const = default;
};

Layout Taken(const ReportDrawContext& d, std::vector<int> stepStarts) {
    Layout l{std::move(stepStarts), {}, {}, {}, {}, d.m_nLine, d.m_nPageCount};
    for (int i = 0; i < d.m_awSectionLines.GetSize(); ++i) l.lines.push_back(d.m_awSectionLines[i]);
    for (int i = 0; i < d.m_awSectionPad.GetSize(); ++i) l.pads.push_back(d.m_awSectionPad[i]);
    for (int i = 0; i < d.m_adwSectionStart.GetSize(); ++i) l.starts.push_back(static_cast<int>(d.m_adwSectionStart[i]));
    for (int i = 0; i < d.m_awEntrySections.GetSize(); ++i) l.entries.push_back(d.m_awEntrySections[i]);
    return l;
}

// The layout through the memo, and how many steps it replayed.
Layout MemoLayout(reportlayout::SectionMemo& memo, BlockReport& report, const std::string& key, int* replayed) {
    reportlayout::SectionMemo::Pass pass(memo, report, report, report.m_d, key);
    std::vector<int> stepStarts = reportlayout::LayoutPass(report.m_d, pass);
    *replayed = pass.Replayed();
    return Taken(report.m_d, std::move(stepStarts));
}

Layout PlainLayout(BlockReport& report) {
    std::vector<int> stepStarts = reportlayout::LayoutPass(report.m_d, report);
    return Taken(report.m_d, std::move(stepStarts));
}

// Every change of the report, one after the other: the memo's layout is
// always the one a full replay gives, and only the steps that changed (or
// all, when the key changed) are replayed.
TEST(SectionMemo, ReplaysOnlyWhatChangedAndLaysOutAsAFullReplay) {
    for (int linesPerPage : {-6, 40}) {
        ReportDrawContext d = PrinterPage(linesPerPage);
        BlockReport report(d, {{4, 10}, {12, 3, 7}, {5}, {20, 1}}, {{0}, {15}, {0}, {25, 25}});
        reportlayout::SectionMemo memo;
        struct Change {
            const char* what;
            std::function<void()> apply;
            std::string key;
            int replayed;
        };
        const std::vector<Change> changes = {
            {"first pass", [] {}, "k", 4},
            {"nothing changed", [] {}, "k", 0},
            {"a section of the running step grew", [&] { report.results[2] = {5, 9}; }, "k", 1},
            {"a chart appeared", [&] { report.graphics[1] = {15, 30}; }, "k", 1},
            {"same lines, other item", [&] { report.names = {"Item", "Item", "Other", "Item"}; }, "k", 1},
            {"a step was added", [&] {
                 report.results.push_back({3, 3});
                 report.graphics.push_back({0});
                 report.names.push_back("Item");
             }, "k", 1},
            {"the report settings changed", [] {}, "k2", 5},
            {"steps were removed", [&] {
                 report.results.resize(2);
                 report.graphics.resize(2);
                 report.names.resize(2);
             }, "k2", 0},
        };
        for (const Change& change : changes) {
            change.apply();
            int replayed = -1;
            const Layout memoLayout = MemoLayout(memo, report, change.key, &replayed);
            EXPECT_EQ(replayed, change.replayed) << change.what << ", lines per page " << linesPerPage;
            EXPECT_TRUE(memoLayout == PlainLayout(report)) << change.what << ", lines per page " << linesPerPage;
        }
    }
}

// A step counted from memory is not replayed at all.
TEST(SectionMemo, UnchangedStepsCostNoReplayCalls) {
    ReportDrawContext d = PrinterPage(-6);
    std::vector<std::vector<int>> results(200, {3, 4, 5});
    std::vector<std::vector<int>> graphics(200, {20});
    BlockReport report(d, results, graphics);
    reportlayout::SectionMemo memo;
    int replayed = 0;
    MemoLayout(memo, report, "k", &replayed);
    EXPECT_EQ(report.calls, 200 * 4);
    report.calls = 0;
    report.results[150] = {3, 4, 6};
    MemoLayout(memo, report, "k", &replayed);
    EXPECT_EQ(report.calls, 4);
    memo.Forget();
    report.calls = 0;
    MemoLayout(memo, report, "k", &replayed);
    EXPECT_EQ(report.calls, 200 * 4);
}

TEST(OperatorPictures, KindsAndFallBack) {
    const std::pair<int, const char*> table[] = {{1, "\\mobile_power.bmp"}, {2, "\\mobile_mtc.bmp"},
                                                 {3, "\\mobile_ring.bmp"},  {4, "\\mobile_mir.bmp"},
                                                 {5, "\\mobile_sms.bmp"},   {6, "\\mobile.bmp"},
                                                 {9, "\\mobile.bmp"},       {0, "\\mobile.bmp"}};
    for (const auto& [kind, file] : table) EXPECT_STREQ(OperatorPictureFile(kind), file) << kind;
}

TEST(Restart, SwitchIsFoundCaseSensitively) {
    EXPECT_TRUE(restart::IsRestartInstance({"--TelvanoRestart"}));
    EXPECT_TRUE(restart::IsRestartInstance({"x", "-o=a.seq--TelvanoRestart"}));
    EXPECT_FALSE(restart::IsRestartInstance({"--telvanorestart"}));
    EXPECT_FALSE(restart::IsRestartInstance({}));
}

TEST(Restart, WaitingWithoutAnOldInstanceGoesOnAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    restart::WaitForPreviousInstance();
    // A look at the lock, not the wait for an instance to end, on a machine
    // of any pace.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
