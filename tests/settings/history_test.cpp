/*
 * Tests the report history on its way between the settings object and TestHistory.ini. A load
 * replaces whatever the 20 entries held, turning flags into 0 or 1 and dropping paths that are too
 * long; a save writes every entry, empty ones too. The last case reads a saved file back through a
 * second application object.
 */
#include <sstream>

#include "tests/settings/SettingsFixture.h"

TEST_F(SettingsTest, NoHistoryFileGivesEmptyEntries) {
    // Old values are planted first, so the test shows that a load clears an entry, not merely that
    // a new one is empty.
    std::strcpy(S().m_ReportHistory[3].m_szReportPath, "left over");
    S().m_ReportHistory[3].m_bExecuted = 1;
    app.LoadSettings();
    for (const ReportHistoryEntry& e : S().m_ReportHistory) {
        EXPECT_STREQ(e.m_szReportPath, "");
        EXPECT_EQ(e.m_bPassed + e.m_bExecuted + e.m_bFileNotFound, 0);
    }
}

TEST_F(SettingsTest, HistoryFlagsAreZeroOrOne) {
    // 7 and -1 both come out as 1, and abc as 0. The two long paths sit on either side of the
    // limit: a slash and 258 characters make 259, which is kept, while a slash and 259 make 260,
    // which is dropped.
    dir.Write("TestHistory.ini",
              "[Test Report History]\r\n"
              "Entry No.0 Filename=D:\\Reports\\P_0001.mrp\r\n"
              "No.0 Passed=7\r\n"
              "No.0 Executed=1\r\n"
              "No.0 File Not Found=abc\r\n"
              "Entry No.18 Filename=/" + std::string(258, 'k') + "\r\n"
              "Entry No.19 Filename=/" + std::string(259, 'r') + "\r\n"
              "No.19 Passed=-1\r\n");
    app.LoadSettings();
    const ReportHistoryEntry& newest = S().m_ReportHistory[0];
    EXPECT_STREQ(newest.m_szReportPath, "D:\\Reports\\P_0001.mrp");
    EXPECT_EQ(newest.m_bPassed, 1);
    EXPECT_EQ(newest.m_bExecuted, 1);
    EXPECT_EQ(newest.m_bFileNotFound, 0);
    // A path is kept whole: one longer than the entry keeps names no file
    // (cut, it would name another report) and keeps the entry's verdict.
    EXPECT_EQ(std::string(S().m_ReportHistory[18].m_szReportPath), "/" + std::string(258, 'k'));
    EXPECT_STREQ(S().m_ReportHistory[19].m_szReportPath, "");
    EXPECT_EQ(S().m_ReportHistory[19].m_bPassed, 1);
}

TEST_F(SettingsTest, AHistorySaveWritesExactlyEightyKeys) {
    app.LoadSettings();
    std::strcpy(S().m_ReportHistory[0].m_szReportPath, "/data/reports/P_0002.mrp");
    S().m_ReportHistory[0].m_bExecuted = 1;
    S().m_ReportHistory[0].m_bPassed = 1;
    app.SaveSettings();

    // getline removes only the line feed, so the exact comparisons below would also catch a
    // carriage return in the saved file.
    std::istringstream lines(dir.Read("TestHistory.ini"));
    std::vector<std::string> all;
    for (std::string l; std::getline(lines, l);) all.push_back(l);
    ASSERT_EQ(all.size(), 81u);
    EXPECT_EQ(all[0], "[Test Report History]");
    EXPECT_EQ(all[1], "Entry No.0 Filename=/data/reports/P_0002.mrp");
    EXPECT_EQ(all[2], "No.0 Passed=1");
    EXPECT_EQ(all[3], "No.0 Executed=1");
    EXPECT_EQ(all[4], "No.0 File Not Found=0");
    EXPECT_EQ(all[77], "Entry No.19 Filename=");
    EXPECT_EQ(all[80], "No.19 File Not Found=0");

    CTelvanoApp again;
    UseFolder(again, dir);
    again.LoadSettings();
    EXPECT_STREQ(again.m_pSettings->m_ReportHistory[0].m_szReportPath, "/data/reports/P_0002.mrp");
    EXPECT_EQ(again.m_pSettings->m_ReportHistory[0].m_bPassed, 1);
}
