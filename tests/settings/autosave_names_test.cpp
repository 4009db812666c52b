// How long the path of an automatically saved report can get, and whether a
// folder leaves room for it in the report history's path field. Each case
// spells out the longest report path the output can make there.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/settings/AutoSaveNames.h"
#include "app/engine/settings/PathField.h"
#include "platform/module.h"
#include "platform/strtable.h"

namespace {

struct Case {
    const char* label;
    std::string folder;   // Auto Save Path as kept
    DWORD setting;        // report setting bits besides REPORT_AUTOSAVE
    bool daily;
    int suffixType;
    int32_t lastNumber;
    std::string longest;  // the longest report path there, spelled out
};

const std::string kStation = "/srv/station";

TEST(AutoSaveNames, TheLongestReportPathIsTheOneTheOutputCanMake) {
    const std::string deviceName(39, 'D');
    const Case cases[] = {
        {"running number", "AUTOSAVE", 0, false, 0, 6, kStation + "/AUTOSAVE/PASSED_LONG00000007-999.MRP"},
        {"daily folder", "AUTOSAVE", 0, true, 0, 6, kStation + "/AUTOSAVE/20261212/PASSED_LONG00000007-999.MRP"},
        {"no repeats", "/data/r", 0, false, 1, 6, "/data/r/PASSED_LONG00000007.MRP"},
        {"a number beyond eight digits", "/data/r", 0, false, 0, 123456789, "/data/r/PASSED_LONG123456790-999.MRP"},
        {"the DUT's name", "/data/r", REPORT_USE_DUT_NAME, false, 0, 6, "/data/r/PASSED_LONG" + deviceName + "-999.MRP"},
        {"the DUT's address", "C:\\Reports", REPORT_USE_DUT_ADDRESS, false, 0, 6,
         "C:/Reports/PASSED_LONG" + deviceName + "-999.MRP"},
        {"the start-up folder", "", REPORT_SAVE_AS_XML | REPORT_ALSO_SAVE_REPORT, false, 0, 6,
         kStation + "/PASSED_LONG00000007-999.MRP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AppSettings s{};
        std::strcpy(s.m_szAppDirectory, kStation.c_str());
        std::strcpy(s.m_szAutoSavePath, c.folder.c_str());
        std::strcpy(s.m_szAutosavePassedPrefix, "PASSED_LONG");
        std::strcpy(s.m_szAutosaveFailedPrefix, "F_");
        s.m_dwReportSetting = REPORT_AUTOSAVE | c.setting;
        s.m_dwOptions = c.daily ? OPT_DAILY_AUTOSAVE_FOLDER : 0;
        s.m_nAutosaveSuffixType = c.suffixType;
        s.m_nCurrentAutoSaveFile = c.lastNumber;
        const autosave::Naming naming = autosave::NamingOf(s);
        EXPECT_EQ(autosave::LongestReportPath(naming), c.longest.size());
        EXPECT_TRUE(autosave::ReportPathsFit(naming));
    }
}

// A folder fits while its longest report path does: one character more
// and it is refused, with a message that names the folder whole. An export
// alone is named in no record, whatever its folder.
TEST(AutoSaveNames, AFolderFitsWhileItsLongestReportPathDoes) {
    autosave::Naming naming;
    naming.startupFolder = kStation;
    naming.passedPrefix = "P_";
    naming.failedPrefix = "F_";
    naming.numberedRepeats = true;
    naming.reportPathKept = true;
    const size_t room = std::string("/P_00000001-999.MRP").size();
    const std::string fits = "/" + std::string(pathfield::kMaxChars - room - 1, 'f');
    naming.folder = fits;
    EXPECT_EQ(autosave::LongestReportPath(naming), pathfield::kMaxChars);
    EXPECT_TRUE(autosave::ReportPathsFit(naming));
    naming.folder = fits + "g";
    EXPECT_FALSE(autosave::ReportPathsFit(naming));
    naming.reportPathKept = false;
    EXPECT_TRUE(autosave::ReportPathsFit(naming));

    // Below the start-up folder: the folder as the output uses it.
    naming.reportPathKept = true;
    naming.folder = "AUTOSAVE";
    naming.startupFolder = "/" + std::string(pathfield::kMaxChars - room - 10, 's');
    EXPECT_TRUE(autosave::ReportPathsFit(naming));
    naming.startupFolder += "t";
    EXPECT_FALSE(autosave::ReportPathsFit(naming));
    platform::SetAppInstance(TV_THIS_MODULE());
    EXPECT_EQ(autosave::NoRoomText(naming),
              "The reports saved in the folder " + naming.startupFolder +
                  "/AUTOSAVE could have paths longer than Telvano can keep (259 characters), and the report history "
                  "could not name them. Choose a folder with a shorter path.");
}

}  // namespace
