// The window's arithmetic and tables, without a window: the command line,
// version texts, sequence paths, report geometry and zoom, the layout pass,
// printed pages, operator pictures, the restart switch.
#include <gtest/gtest.h>

#include <vector>

#include "app/engine/AppSettings.h"
#include "app/shell/CommandLine.h"
#include "app/shell/FileVersion.h"
#include "app/shell/NonModalMessage.h"
#include "app/shell/ReportLayout.h"
#include "app/shell/ResourceIds.h"
#include "app/shell/Restart.h"
#include "app/shell/SequencePaths.h"
#include "kitbase/SubModuleLink.h"

namespace {

struct CommandLineCase {
    std::vector<std::string> args;
    const char* sequence;
    const char* autosave;
    int autostart;
    const char* file;
};

TEST(CommandLine, SwitchTable) {
    const CommandLineCase cases[] = {
        {{"/o=C:\\Seq\\Board.SEQ"}, "C:\\Seq\\Board", "", 0, ""},
        {{"-o=board.seq"}, "board", "", 0, ""},
        {{"-O=Line1.Seq"}, "Line1", "", 0, ""},
        // Not a sequence: goes on to the other tests, then to the standard handling.
        {{"/o=C:\\x.txt"}, "", "", 0, ""},
        {{"/p=D:\\Reports\\"}, "", "D:\\Reports\\", 0, ""},
        {{"/AUTOSTART"}, "", "", 1, ""},
        {{"-AutoStart", "-o=/data/Seq/Demo.SEQ"}, "/data/Seq/Demo", "", 1, ""},
        {{"report.mrp"}, "", "", 0, "report.mrp"},
        {{"--TelvanoRestart"}, "", "", 0, ""},
    };
    for (const CommandLineCase& c : cases) {
        CTelvanoCommandLineInfo info;
        info.ParseCommandLine(c.args);
        EXPECT_EQ(info.m_strSequenceFile.str(), c.sequence) << c.args[0];
        EXPECT_EQ(info.m_strAutoSavePath.str(), c.autosave) << c.args[0];
        EXPECT_EQ(info.m_bAutostart, c.autostart) << c.args[0];
        EXPECT_EQ(info.m_strFileName.str(), c.file) << c.args[0];
    }
}

TEST(CommandLine, RegistrationSwitchesAreRecognised) {
    for (const char* arg : {"/RegServer", "-unregserver"}) {
        CTelvanoCommandLineInfo info;
        info.ParseCommandLine({arg});
        EXPECT_EQ(info.m_bRegistrationSwitch, 1) << arg;
    }
}

TEST(CommandLine, AppliedToTheSettings) {
    struct Case {
        std::vector<std::string> args;
        const char* directory;
        const char* name;
        const char* autosave;
    };
    const Case cases[] = {
        {{"/o=C:\\Seq\\Board.SEQ"}, "C:\\Seq", "Board", "AUTOSAVE"},
        {{"-o=board.seq"}, "", "board", "AUTOSAVE"},
        {{"/p=D:\\Reports\\"}, "old", "last", "D:\\Reports"},
        {{"/p=D:\\Reports\\\\"}, "old", "last", "D:\\Reports\\"},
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
        EXPECT_STREQ(s.m_szLastSequenceDirectory, c.directory) << c.args[0];
        EXPECT_STREQ(s.m_szLastSequenceLoaded, c.name) << c.args[0];
        EXPECT_STREQ(s.m_szAutoSavePath, c.autosave) << c.args[0];
        EXPECT_EQ(s.m_nAutostartState, 0);
    }
    AppSettings s{};
    CTelvanoCommandLineInfo info;
    info.ParseCommandLine({"/autostart"});
    info.Apply(s);
    EXPECT_EQ(s.m_nAutostartState, 1);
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

TEST(SequencePaths, StartupSequence) {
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
        EXPECT_EQ(seqpaths::StartupSequencePath(s).str(), c.path) << c.directory;
    }
}

// Every start-up loads the last sequence by its composed path and stores
// the name it finds in that path: the name must come back unchanged, also
// from the names that earlier starts left with separators in front.
TEST(SequencePaths, TheLastSequenceKeepsItsNameStartAfterStart) {
    AppSettings s{};
    std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "/tmp/station");
    for (const char* stored : {"Demo", "\\DEMO", "\\\\\\DEMO", "/DEMO"}) {
        SCOPED_TRACE(stored);
        std::snprintf(s.m_szLastSequenceLoaded, sizeof s.m_szLastSequenceLoaded, "%s", stored);
        EXPECT_EQ(seqpaths::StartupSequencePath(s).str(), "/tmp/station/" + std::string(stored).substr(
                      std::string(stored).find_first_not_of("\\/")) + ".SEQ");
        for (int start = 0; start < 3; ++start) {
            const CString name = seqpaths::SequenceNameFromPath(s, seqpaths::StartupSequencePath(s));
            std::snprintf(s.m_szLastSequenceLoaded, sizeof s.m_szLastSequenceLoaded, "%s", name.c_str());
            EXPECT_STREQ(s.m_szLastSequenceLoaded, "DEMO");
        }
    }
    // A folder stored with "\" by an earlier version, absolute or not.
    for (const char* directory : {"C:\\Lines\\Seq", "Lines\\Seq"}) {
        SCOPED_TRACE(directory);
        std::snprintf(s.m_szLastSequenceDirectory, sizeof s.m_szLastSequenceDirectory, "%s", directory);
        std::snprintf(s.m_szLastSequenceLoaded, sizeof s.m_szLastSequenceLoaded, "Line1");
        for (int start = 0; start < 3; ++start) {
            const CString name = seqpaths::SequenceNameFromPath(s, seqpaths::StartupSequencePath(s));
            std::snprintf(s.m_szLastSequenceLoaded, sizeof s.m_szLastSequenceLoaded, "%s", name.c_str());
            EXPECT_STREQ(s.m_szLastSequenceLoaded, "LINE1");
        }
    }
}

TEST(SequencePaths, NameOfAChangedFile) {
    AppSettings s{};
    std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "C:\\App");
    std::snprintf(s.m_szSequenceDirectory, sizeof s.m_szSequenceDirectory, "C:\\App\\SEQ");
    EXPECT_EQ(seqpaths::SequenceNameFromPath(s, "C:\\App\\SEQ\\Line1.seq").str(), "SEQ/LINE1");
    std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "/tmp/station");
    s.m_szSequenceDirectory[0] = '\0';
    EXPECT_EQ(seqpaths::SequenceNameFromPath(s, "/tmp/station/Demo.SEQ").str(), "DEMO");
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
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
