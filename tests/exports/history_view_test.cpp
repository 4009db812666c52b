// The report history commands and the view options of the report view.
#include "tests/exports/OutputFixture.h"

#include "app/engine/output/ChartHit.h"
#include "app/engine/output/ReportHistory.h"
#include "app/engine/run/RunStatus.h"
#include "app/engine/output/ViewFilterDialog.h"
#include "app/engine/output/ViewOptions.h"
#include "platform/dialog.h"
#include "platform/messages.h"

namespace {

size_t CheckMessages(const platform::RecordingRunHost& host) {
    size_t n = 0;
    for (const auto& m : host.Messages()) n += m.msg == WM_TV_CHECK_REPORT_HISTORY;
    return n;
}

}  // namespace

// An entry whose file went away opens nothing, and the operator reads
// which file is not there; a folder in its place is named as one, and an
// entry of a run whose report was not saved says that it has no file.
TEST_F(OutputTest, AHistoryEntryWhoseFileWentAwayOpensNothingAndSaysSo) {
    const std::string path = dir.File("P_1.MRP");
    dir.Write("P_1.MRP", "report");
    AddReportHistoryEntry(S(), path.c_str(), 1, 0);
    EXPECT_TRUE(PrepareReportHistoryOpen(S(), 0));
    EXPECT_EQ(CheckMessages(host), 0u);
    EXPECT_TRUE(host.Boxes().empty());

    std::filesystem::rename(path, path + ".away");
    EXPECT_FALSE(PrepareReportHistoryOpen(S(), 0));
    EXPECT_EQ(S().m_ReportHistory[0].m_bFileNotFound, 1);
    EXPECT_EQ(CheckMessages(host), 1u);
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "The report file " + path +
                                         " is not there: it was moved or deleted, or never written.\nThe report "
                                         "shown stays.");

    host.Clear();
    std::filesystem::rename(path + ".away", path);
    EXPECT_TRUE(PrepareReportHistoryOpen(S(), 0));
    EXPECT_EQ(S().m_ReportHistory[0].m_bFileNotFound, 0);
    EXPECT_EQ(CheckMessages(host), 1u);
    EXPECT_TRUE(host.Boxes().empty());

    host.Clear();
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_FALSE(PrepareReportHistoryOpen(S(), 0));
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, path + " is a folder, not a report file.");

    host.Clear();
    AddReportHistoryEntry(S(), "", 0, 1);
    EXPECT_FALSE(PrepareReportHistoryOpen(S(), 0));
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "This report of the history has no file: it was not saved.\nThe report shown "
                                    "stays.");

    // An empty slot has no file, and cannot be chosen: nothing to say.
    host.Clear();
    EXPECT_FALSE(PrepareReportHistoryOpen(S(), 7));
    EXPECT_EQ(S().m_ReportHistory[7].m_bFileNotFound, 1);
    EXPECT_TRUE(host.Boxes().empty());
}

// A report path is kept whole: one longer than an entry keeps gives the
// run's verdict without a file, never the path of another report.
TEST_F(OutputTest, AReportPathLongerThanAHistoryEntryKeepsGivesTheVerdictWithoutAFile) {
    const std::string fits = "/r/" + std::string(250, 'k') + "/P.MRP";
    const std::string longer = "/r/" + std::string(251, 'k') + "/P.MRP";
    ASSERT_EQ(fits.size(), 259u);
    AddReportHistoryEntry(S(), fits.c_str(), 1, 0);
    EXPECT_EQ(S().m_ReportHistory[0].m_szReportPath, fits);
    EXPECT_EQ(S().m_ReportHistory[0].m_bFileNotFound, 0);
    AddReportHistoryEntry(S(), longer.c_str(), 0, 0);
    EXPECT_STREQ(S().m_ReportHistory[0].m_szReportPath, "");
    EXPECT_EQ(S().m_ReportHistory[0].m_bExecuted, 1);
    EXPECT_EQ(S().m_ReportHistory[0].m_bPassed, 0);
    EXPECT_EQ(S().m_ReportHistory[0].m_bFileNotFound, 1);
    EXPECT_EQ(S().m_ReportHistory[1].m_szReportPath, fits);
}

TEST_F(OutputTest, HistoryMenuTextsAndRules) {
    AddReportHistoryEntry(S(), "/r/F.MRP", 0, 0);
    AddReportHistoryEntry(S(), "/r/P.MRP", 1, 0);
    EXPECT_EQ(std::string(ReportHistoryMenuText(S(), 0)), "Report No.1 Tests passed");
    EXPECT_EQ(std::string(ReportHistoryMenuText(S(), 1)), "Report No.2 Tests failed");
    EXPECT_EQ(std::string(ReportHistoryMenuText(S(), 6)), "Report No.7");
    EXPECT_TRUE(ReportHistoryEnabled(S(), 0, RUN_IDLE));
    EXPECT_FALSE(ReportHistoryEnabled(S(), 6, RUN_IDLE));
    EXPECT_FALSE(ReportHistoryEnabled(S(), 0, RUN_RUNNING));
    EXPECT_FALSE(ReportHistoryEnabled(S(), 0, RUN_PAUSED));

    // Images follow the files: none of the two exists.
    int images[kReportHistorySize];
    CheckReportHistoryFiles(S(), images);
    EXPECT_EQ(images[0], HISTORY_PASSED_MISSING);
    EXPECT_EQ(images[1], HISTORY_FAILED_MISSING);
    EXPECT_EQ(images[2], HISTORY_FAILED);
    EXPECT_EQ(S().m_ReportHistory[2].m_bFileNotFound, 1);
}

TEST_F(OutputTest, PresentationModesHoldAtMostOneBit) {
    DWORD o = RPT_REDUCED_SPACING | RPT_SHOW_TEST_END;
    o = ToggleViewOption(o, RPT_ONLY_FAILED);
    EXPECT_EQ(o, RPT_ONLY_FAILED | RPT_REDUCED_SPACING | RPT_SHOW_TEST_END);
    o = ToggleViewOption(o, RPT_ONLY_SUMMARY);
    EXPECT_EQ(o, RPT_ONLY_SUMMARY | RPT_REDUCED_SPACING | RPT_SHOW_TEST_END);
    o = ToggleViewOption(o, RPT_ONLY_SUMMARY);
    EXPECT_EQ(o, RPT_REDUCED_SPACING | RPT_SHOW_TEST_END);
    o = ToggleViewOption(o | RPT_NO_LIMITS, RPT_REDUCED_SPACING);
    EXPECT_EQ(o, RPT_NO_LIMITS | RPT_SHOW_TEST_END);
    o = ToggleViewOption(o, RPT_HEADER_FIRST_PAGE);
    EXPECT_EQ(o, RPT_NO_LIMITS | RPT_SHOW_TEST_END | RPT_HEADER_FIRST_PAGE);

    S().m_bPasswordProtection = 1;
    EXPECT_FALSE(ViewOptionEnabled(RPT_COMPRESSED, S()));
    EXPECT_TRUE(ViewOptionEnabled(RPT_REDUCED_SPACING, S()));
    S().m_bPasswordProtection = 0;
    EXPECT_TRUE(ViewOptionEnabled(RPT_COMPRESSED, S()));
}

TEST_F(OutputTest, TheFilterDialogSetsTextAndBits) {
    EXPECT_EQ(std::string(ViewFilterMenuText(L())), "Filter");
    L().m_dwReportOptions = RPT_SHOW_TEST_END | RPT_ONLY_PF;
    const std::string sixty(60, '7');

    ViewFilterDialog dlg;
    dlg.m_strFilter = "2;7-8";
    dlg.m_bShowTestEnd = 1;
    host.QueueDialog([&](platform::Dialog& d) {
        EXPECT_EQ(std::string(d.Controls().GetText(IDC_FILTER_TEXT)), "2;7-8");
        EXPECT_EQ(d.Controls().GetCheck(IDC_SHOW_TEST_END), 1);
        d.Type(IDC_FILTER_TEXT, sixty.c_str());
        d.Click(IDC_SHOW_BASIC_INIT);
        d.Click(IDC_SHOW_TEST_END);
        d.Click(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ApplyViewFilter(L(), dlg.m_strFilter, dlg.m_bShowBasicInit, dlg.m_bShowTestEnd);
    EXPECT_EQ(std::string(L().m_szReportFilter), sixty.substr(0, 39));
    EXPECT_EQ(L().m_dwReportOptions, RPT_SHOW_BASIC_INIT | RPT_ONLY_PF);
    EXPECT_EQ(std::string(ViewFilterMenuText(L())), "Filter: " + sixty.substr(0, 39));
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].caption, "View Filter");
}

TEST_F(OutputTest, AChartIsFoundWhereItIsPainted) {
    // Four sections: two result sections, then two charts at lines 10 and 25;
    // the paint put 5 lines before them; lines 12 units high.
    ReportDrawContext d;
    d.m_nReportWidth = 600;
    d.m_nLineHeight = 12;
    for (DWORD start : {0u, 4u, 10u, 25u}) d.m_adwSectionStart.Add(start);
    const struct {
        int x, y, section;
    } cases[] = {
        {10, 14 * 12, -1},       // over the second result section
        {10, 15 * 12 + 1, 2},    // just below the first chart's top
        {10, 29 * 12, 2},
        {10, 30 * 12 + 1, 3},    // the last chart has no lower end
        {10, 5000, 3},
        {600, 20 * 12, -1},      // right of the report
    };
    for (const auto& c : cases) EXPECT_EQ(HitGraphicSection(d, c.x, c.y, 5, 2), c.section) << c.y;
}
