// A file that opens nothing as a report, by every way of opening one: named
// on the command line, chosen with File > Open Report, in the recent files
// or in the report history. A folder named like a report, a report cut
// inside its first record, a file gone since it was listed, and one this
// user may not read: the message names the file and why (in the program's
// language), nothing leaves the program,
// the report shown before stays, and the file is not in the recent files
// afterwards, whether it was listed before or not. Under a real display
// (Xvfb in CI), in a copy of the sample start-up folder.
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/engine/app/TelvanoApp.h"
#include "app/engine/document/TelvanoDoc.h"
#include "app/shell/run/RecentFileList.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "platform/profile.h"
#include "tests/casenames/CaseName.h"
#include "tests/document/ReadDenied.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

enum class Way { CommandLine, OpenReport, RecentFile, History };
enum class Bad { Folder, CutInFirstRecord, Gone, NoAccess };

struct Case {
    const char* name;
    Way way;
    Bad bad;
    bool listed;   // the file is in the recent files at the start
    bool german;
};

// Each way with a file listed and one not (the recent files list only a
// listed one), so that a way that adds the file fails, and one that keeps
// it; a file gone where the way reaches it by a list; German for each way.
const Case kCases[] = {
    {"CommandLineFolder", Way::CommandLine, Bad::Folder, false, false},
    {"CommandLineFolderListed", Way::CommandLine, Bad::Folder, true, false},
    {"CommandLineCut", Way::CommandLine, Bad::CutInFirstRecord, false, false},
    {"CommandLineCutListedGerman", Way::CommandLine, Bad::CutInFirstRecord, true, true},
    {"OpenReportFolder", Way::OpenReport, Bad::Folder, false, false},
    {"OpenReportCut", Way::OpenReport, Bad::CutInFirstRecord, false, false},
    {"OpenReportCutListed", Way::OpenReport, Bad::CutInFirstRecord, true, false},
    {"OpenReportFolderListedGerman", Way::OpenReport, Bad::Folder, true, true},
    {"RecentFileFolder", Way::RecentFile, Bad::Folder, true, false},
    {"RecentFileCut", Way::RecentFile, Bad::CutInFirstRecord, true, false},
    {"RecentFileGone", Way::RecentFile, Bad::Gone, true, false},
    {"RecentFileFolderGerman", Way::RecentFile, Bad::Folder, true, true},
    {"HistoryFolder", Way::History, Bad::Folder, false, false},
    {"HistoryCut", Way::History, Bad::CutInFirstRecord, false, false},
    {"HistoryCutListed", Way::History, Bad::CutInFirstRecord, true, false},
    {"HistoryGone", Way::History, Bad::Gone, false, false},
    {"HistoryGoneListedGerman", Way::History, Bad::Gone, true, true},
    {"CommandLineNoAccessListed", Way::CommandLine, Bad::NoAccess, true, false},
    {"OpenReportNoAccess", Way::OpenReport, Bad::NoAccess, false, false},
    {"RecentFileNoAccessGerman", Way::RecentFile, Bad::NoAccess, true, true},
    {"HistoryNoAccessListed", Way::History, Bad::NoAccess, true, false},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ReportOpen : public windowtest::ProgramWindowTest {
protected:
    ReportOpen() : ProgramWindowTest("telvano-report-open") {}

    std::string P(const std::string& name) const { return (m_folder / name).string(); }

    // What the operator reads of the file at path.
    static std::string Told(const Case& c, const std::string& path) {
        switch (c.bad) {
            case Bad::Folder:
                return path + (c.german ? " ist ein Ordner, keine Berichtsdatei." : " is a folder, not a report file.");
            case Bad::CutInFirstRecord:
                return c.german ? "Der Messbericht " + path +
                                      " konnte nicht geladen werden: er ist keine Berichtsdatei, oder er ist ab "
                                      "seinem ersten Datensatz beschädigt.\nAus ihm wurde nichts geladen."
                                : "Impossible to load the measurement report " + path +
                                      ": it is no report file, or it is damaged from its first record on.\nNothing "
                                      "was loaded from it.";
            case Bad::Gone:
                if (c.way == Way::History)
                    return c.german ? "Die Berichtsdatei " + path +
                                          " ist nicht vorhanden: sie wurde verschoben oder gelöscht, oder nie "
                                          "geschrieben.\nDer angezeigte Bericht bleibt."
                                    : "The report file " + path +
                                          " is not there: it was moved or deleted, or never written.\nThe report "
                                          "shown stays.";
                return c.german
                           ? "Die Berichtsdatei " + path + " kann nicht geöffnet werden: sie ist nicht vorhanden."
                           : "Cannot open the report file " + path + ": it is not there.";
            case Bad::NoAccess:
                return c.german ? "Die Berichtsdatei " + path +
                                      " kann nicht geöffnet werden: der Zugriff auf sie wird verweigert."
                                : "Cannot open the report file " + path + ": access to it is denied.";
        }
        return {};
    }

    // The recent files as Telvano.ini holds them now.
    std::vector<std::string> Stored() const {
        platform::ProfileFile ini(P("Telvano.ini"));
        EXPECT_TRUE(ini.Load());
        return ini.SectionEntries("Recent File List");
    }
};

class ReportThatOpensNothing : public ReportOpen, public ::testing::WithParamInterface<Case> {};

TEST_P(ReportThatOpensNothing, NamesTheFileKeepsTheReportShownAndLeavesTheRecentFiles) {
    const Case& c = GetParam();
    ASSERT_TRUE(CopySampleFolder());
    const fs::path reports(EXPORTS_REPORTS_DIR);
    fs::copy_file(reports / "demo.MRP", m_folder / "shown.MRP");
    const std::string bad = P(c.bad == Bad::Folder     ? "dir.MRP"
                              : c.bad == Bad::Gone     ? "gone.MRP"
                              : c.bad == Bad::NoAccess ? "denied.MRP"
                                                       : "cut.MRP");
    if (c.bad == Bad::Folder) fs::create_directory(bad);
    std::unique_ptr<ReadDenied> denied;
    if (c.bad == Bad::NoAccess) {
        // A whole report, which it would open but for its permissions.
        denied = std::make_unique<ReadDenied>(bad, windowtest::ReadFile(reports / "demo.MRP"));
        ASSERT_EQ(denied->Error(), "");
    }
    if (c.bad == Bad::CutInFirstRecord) {
        // The header whole, the first record ("Basic Initializing") cut in its block.
        const std::string demo = windowtest::ReadFile(reports / "demo.MRP");
        std::ofstream(bad, std::ios::binary) << demo.substr(0, 29 + 4 + 1 + 18 + 4 + 6);
    }
    std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
    if (c.german) ini.replace(ini.find("Language=1"), 10, "Language=2");
    ini += "\n[Recent File List]\n";
    if (c.listed) ini += "File1=" + bad + "\nFile2=" + P("shown.MRP") + "\n";
    else ini += "File1=" + P("shown.MRP") + "\n";
    WriteFile("Telvano.ini", ini);
    if (c.way == Way::History)
        WriteFile("TestHistory.ini", "[Test Report History]\nEntry No.0 Filename=" + bad +
                                         "\nNo.0 Passed=1\nNo.0 Executed=1\nNo.0 File Not Found=0\n");

    // Whatever a reader throws must not leave the program: it would fail
    // the test here, by name.
    auto act = [&](const std::function<void()>& how) {
        try {
            how();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the program was left by: " << error.what();
        } catch (...) {
            ADD_FAILURE() << "the program was left by an exception";
        }
    };

    if (c.way == Way::CommandLine) {
        bool started = true;
        act([&] { started = TryStart({bad}); });
        EXPECT_FALSE(started);
        EXPECT_EQ(m_boxes, std::vector<std::string>{Told(c, bad)});
        EXPECT_EQ(Stored(), std::vector<std::string>{"File1=" + P("shown.MRP")});
        return;
    }

    Start();
    ASSERT_TRUE(m_frame->OpenReport(P("shown.MRP").c_str()));
    CTelvanoDoc& doc = App().m_Document;
    const int steps = doc.GetStepCount();
    ASSERT_GT(steps, 0);
    const std::string firstItem = doc.ItemNames()[0].str();
    const std::string folder = App().m_pSettings->m_szLastReportDirectory;
    m_boxes.clear();
    App().m_pSettings->m_bViewResetPending = 0;

    switch (c.way) {
        case Way::OpenReport:
            act([&] { EXPECT_TRUE(ChooseFileWith(ID_FILE_OPEN, bad)) << "the file chooser never took the name"; });
            break;
        case Way::RecentFile:
            ASSERT_EQ(m_frame->m_pRecentFiles->Path(1), bad);
            act([&] { ChooseCommand(ID_FILE_MRU_FILE1 + 1); });
            break;
        case Way::History: act([&] { ChooseCommand(ID_REPORT_HISTORY1); }); break;
        case Way::CommandLine: break;
    }
    EXPECT_EQ(m_boxes, std::vector<std::string>{Told(c, bad)});
    EXPECT_EQ(doc.GetStepCount(), steps);
    EXPECT_EQ(doc.ItemNames()[0], firstItem.c_str());
    EXPECT_EQ(App().m_pSettings->m_szLastReportDirectory, folder);
    EXPECT_EQ(App().m_pSettings->m_bViewResetPending, 0);
    EXPECT_EQ(m_frame->m_pRecentFiles->Count(), 1);
    EXPECT_EQ(m_frame->m_pRecentFiles->Path(0), P("shown.MRP"));
    EXPECT_EQ(Stored(), std::vector<std::string>{"File1=" + P("shown.MRP")});
}

// A report cut inside a later record opens as far as it reads, says that it
// could not be loaded completely, and is listed first.
TEST_F(ReportOpen, AReportCutAfterItsFirstRecordOpensAsFarAsItReadsAndIsListed) {
    ASSERT_TRUE(CopySampleFolder());
    const std::string demo = windowtest::ReadFile(fs::path(EXPORTS_REPORTS_DIR) / "demo.MRP");
    const size_t second = demo.find("Bluetooth", 29);
    ASSERT_NE(second, std::string::npos);
    WriteFile("cut.MRP", demo.substr(0, second + 4));
    Start();
    m_boxes.clear();
    ASSERT_TRUE(m_frame->OpenReport(P("cut.MRP").c_str()));
    EXPECT_EQ(m_boxes, std::vector<std::string>{"Impossible to load the measurement report completly !\nReading the "
                                                "report file " + P("cut.MRP") + " stopped at record 2: the file is "
                                                "damaged or cut there.\nThe records before it were loaded."});
    EXPECT_EQ(App().m_Document.GetStepCount(), 1);
    EXPECT_EQ(App().m_Document.LastLoadOutcome(), CTelvanoDoc::LoadOutcome::Incomplete);
    ASSERT_GE(m_frame->m_pRecentFiles->Count(), 1);
    EXPECT_EQ(m_frame->m_pRecentFiles->Path(0), P("cut.MRP"));
}

INSTANTIATE_TEST_SUITE_P(Ways, ReportThatOpensNothing, ::testing::ValuesIn(kCases), casenames::ByName());

}  // namespace
