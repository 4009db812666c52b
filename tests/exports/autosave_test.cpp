// The end-of-run output: printing by the report setting, the generated
// names and where they go, the exports, the report file and the history.
#include "tests/exports/OutputFixture.h"

#include "app/engine/output/ReportHistory.h"

using Calls = std::vector<std::string>;

TEST_F(OutputTest, TheNamingExampleWithDailyFolderAndRepeats) {
    S().m_dwReportSetting = REPORT_AUTOSAVE;
    S().m_dwOptions = OPT_DAILY_AUTOSAVE_FOLDER;
    S().m_nCurrentAutoSaveFile = 12344;
    L().m_nPassedCount = 3;
    Run();
    const std::string first = DailyFolder() + "P_00012345.MRP";
    EXPECT_EQ(output.calls, (Calls{"save " + first, "recent " + first, "history"}));
    EXPECT_EQ(S().m_nCurrentAutoSaveFile, 12345);
    EXPECT_TRUE(Exists(first));
    EXPECT_STREQ(S().m_ReportHistory[0].m_szReportPath, first.c_str());
    EXPECT_EQ(S().m_ReportHistory[0].m_bPassed, 1);
    EXPECT_EQ(S().m_ReportHistory[0].m_bExecuted, 1);
    EXPECT_EQ(S().m_ReportHistory[0].m_bFileNotFound, 0);

    // The same name again: -001, then -002.
    for (const char* suffix : {"-001", "-002"}) {
        S().m_nCurrentAutoSaveFile = 12344;
        output.calls.clear();
        Run();
        EXPECT_EQ(output.calls.front(), "save " + DailyFolder() + "P_00012345" + suffix + ".MRP");
    }
    // Overwrite mode takes the name as it is.
    S().m_nAutosaveSuffixType = 1;
    S().m_nCurrentAutoSaveFile = 12344;
    output.calls.clear();
    Run();
    EXPECT_EQ(output.calls.front(), "save " + first);
}

TEST_F(OutputTest, ExportTypesAndTheReportFileBesideThem) {
    const std::string stem = dir.Path() + "/AUTOSAVE/P_00000001";
    struct Case {
        DWORD setting;
        Calls calls;
        const char* history;   // path of the new history entry, or none
        BYTE missing;
    };
    const Case cases[] = {
        {REPORT_SAVE_AS_XML, {"export xml " + stem + ".XML"}, nullptr, 0},
        {REPORT_SAVE_AS_XML | REPORT_HISTORY_WITHOUT_FILE, {"export xml " + stem + ".XML", "history"}, ".MRP", 1},
        {REPORT_SAVE_AS_XML | REPORT_ALSO_SAVE_REPORT,
         {"export xml " + stem + ".XML", "save " + stem + ".MRP", "recent " + stem + ".MRP", "history"}, ".MRP", 0},
        {REPORT_SAVE_AS_TEXT | REPORT_SAVE_AS_HTML, {"export text " + stem + ".TXT"}, nullptr, 0},
        {REPORT_SAVE_AS_HTML, {"export html " + stem + ".HTML"}, nullptr, 0},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir.File("AUTOSAVE"));
        S() = AppSettings{};
        std::strcpy(S().m_szAppDirectory, dir.Path().c_str());
        std::strcpy(S().m_szAutoSavePath, "AUTOSAVE");
        std::strcpy(S().m_szAutosavePassedPrefix, "P_");
        std::strcpy(S().m_szExportFileExtension, "TXT");
        S().m_dwReportSetting = REPORT_AUTOSAVE | c.setting;
        output.calls.clear();
        Run();
        EXPECT_EQ(output.calls, c.calls) << c.setting;
        EXPECT_TRUE(app.m_strExportFile.IsEmpty());
        const ReportHistoryEntry& newest = S().m_ReportHistory[0];
        if (!c.history) {
            EXPECT_EQ(newest.m_bExecuted, 0) << c.setting;
            continue;
        }
        EXPECT_EQ(std::string(newest.m_szReportPath), stem + c.history);
        EXPECT_EQ(newest.m_bFileNotFound, c.missing);
        int images[kReportHistorySize];
        CheckReportHistoryFiles(S(), images);
        EXPECT_EQ(images[0], c.missing ? HISTORY_PASSED_MISSING : HISTORY_PASSED);
    }
}

TEST_F(OutputTest, ANumberedNameIsTakenWhenOnlyTheReportFileExists) {
    S().m_dwReportSetting = REPORT_AUTOSAVE | REPORT_SAVE_AS_XML;
    std::filesystem::create_directories(dir.File("AUTOSAVE"));
    dir.Write("AUTOSAVE/P_00000001.MRP", "older report");
    Run();
    EXPECT_EQ(output.calls, Calls{"export xml " + dir.Path() + "/AUTOSAVE/P_00000001-001.XML"});
}

TEST_F(OutputTest, AutosaveFolders) {
    const struct {
        const char* setting;
        std::string folder;
    } cases[] = {
        {"AUTOSAVE", dir.Path() + "/AUTOSAVE/"},
        {"Reports\\Line1", dir.Path() + "/Reports/Line1/"},
        // Absolute: used as it stands, with "/" for every separator.
        {"", ""},
    };
    const std::string absolute = dir.Path() + "/elsewhere";
    for (auto c : cases) {
        if (!*c.setting) {
            c.setting = absolute.c_str();
            c.folder = absolute + "/";
        }
        std::strcpy(S().m_szAutoSavePath, c.setting);
        S().m_dwReportSetting = REPORT_AUTOSAVE;
        S().m_nCurrentAutoSaveFile = 6;
        output.calls.clear();
        Run();
        ASSERT_FALSE(output.calls.empty());
        EXPECT_EQ(output.calls.front(), "save " + c.folder + "P_00000007.MRP");
        // Created with its parents, also on a run that was not autostarted.
        EXPECT_TRUE(Exists(c.folder + "P_00000007.MRP")) << c.folder;
    }
}

TEST_F(OutputTest, BaseNamesFromTheDevice) {
    const struct {
        DWORD setting;
        const char* name;
        const char* address;
        int format;
        const char* base;
    } cases[] = {
        {REPORT_USE_DUT_NAME, "12345678-123456-1", "", 1, "123456781234561"},
        {REPORT_USE_DUT_NAME, "12345678-123456-1", "", 0, "12345678-123456-1"},
        {REPORT_USE_DUT_ADDRESS, "Headset", "00-1B-DC-0F-4A-2E", 1, "001BDC0F4A2E"},
        {REPORT_USE_DUT_NAME | REPORT_USE_DUT_ADDRESS, "Headset 7", "00-1B", 0, "Headset 7"},
        // What the device says never leaves the folder.
        {REPORT_USE_DUT_NAME, "../../etc/x", "", 0, "___.._etc_x"},
        {REPORT_USE_DUT_NAME, "..", "", 0, "__"},
        {REPORT_USE_DUT_ADDRESS, "", "a\\b:c*?\"<>|\n", 0, "a_b_c_______"},
    };
    for (const auto& c : cases) {
        S().m_dwReportSetting = REPORT_AUTOSAVE | c.setting;
        S().m_nSerialNoFormat = c.format;
        L().m_strDutName = c.name;
        L().m_strDutSerial = c.address;
        output.calls.clear();
        Run();
        const std::string expected = dir.Path() + "/AUTOSAVE/P_" + c.base + ".MRP";
        EXPECT_EQ(output.calls.front(), "save " + expected) << c.name;
        EXPECT_TRUE(Exists(expected)) << expected;
    }
    EXPECT_EQ(S().m_nCurrentAutoSaveFile, 0);
    EXPECT_FALSE(Exists(dir.Path() + "/etc/x.MRP"));
}

// Nothing saved: the box says why and how to keep the report, which stays
// open.
TEST_F(OutputTest, APrefixThatLeavesTheFolderSavesNothing) {
    std::strcpy(S().m_szAutosavePassedPrefix, "..\\P_");
    S().m_dwReportSetting = REPORT_AUTOSAVE;
    S().m_nAutostartState = 1;
    Run();
    EXPECT_TRUE(output.calls.empty());
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_NE(host.Boxes()[0].text.find("outside the autosave folder"), std::string::npos);
    EXPECT_NE(host.Boxes()[0].text.find("File > Save Report As"), std::string::npos) << host.Boxes()[0].text;
    EXPECT_EQ(S().m_nAutostartState, 0);
    // Nothing was written: the report is marked so, under the name it was to have.
    EXPECT_TRUE(app.m_Document.IsUnwritten());
    EXPECT_EQ(std::string(app.m_Document.UnwrittenFile()), dir.Path() + "/AUTOSAVE/..\\P_00000001.MRP");
}

TEST_F(OutputTest, WithoutANameTheOperatorChooses) {
    S().m_dwReportSetting = REPORT_AUTOSAVE | REPORT_USE_DUT_NAME | REPORT_SAVE_AS_TEXT | REPORT_ALSO_SAVE_REPORT;
    dialogs.QueueAnswer(dir.File("mine.txt"));
    Run();
    EXPECT_EQ(output.calls, (Calls{"export text " + dir.File("mine.txt"), "save " + dir.File("mine.MRP"),
                                   "recent " + dir.File("mine.MRP"), "history"}));
    const auto requests = dialogs.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].defaultExtension, "TXT");
    EXPECT_EQ(requests[0].fileName, "*.TXT");
    EXPECT_EQ(requests[0].filter, "Export Text Files (*.TXT)||");

    // Cancelled: nothing at all.
    output.calls.clear();
    dialogs.QueueAnswer(std::nullopt);
    Run();
    EXPECT_TRUE(output.calls.empty());
    EXPECT_EQ(S().m_nCurrentAutoSaveFile, 0);
}

// The dialog for a run without a name says what it saves.
TEST_F(OutputTest, TheChooserOfARunWithoutANameIsTitledByWhatItSaves) {
    struct Case {
        DWORD setting;
        const char* title;
    };
    const Case cases[] = {
        {REPORT_SAVE_AS_TEXT, "Export Text File"},
        {REPORT_SAVE_AS_XML, "Export XML File"},
        {REPORT_SAVE_AS_HTML, "Export HTML File"},
        {0, "Save Report"},
    };
    for (const Case& c : cases) {
        S().m_dwReportSetting = REPORT_AUTOSAVE | REPORT_USE_DUT_NAME | c.setting;
        dialogs.QueueAnswer(std::nullopt);
        Run();
        ASSERT_FALSE(dialogs.Requests().empty());
        EXPECT_EQ(dialogs.Requests().back().title, c.title);
    }
}

TEST_F(OutputTest, InvalidOnlyResultsWithAndWithoutNanAsFailed) {
    L().m_nInvalidCount = 2;
    S().m_dwReportSetting = REPORT_AUTOSAVE | REPORT_AUTOPRINT | REPORT_PRINT_IF_PASSED;
    Run();
    // Passed for the name, but no passed result to print for.
    EXPECT_EQ(output.calls.front(), "save " + dir.Path() + "/AUTOSAVE/P_00000001.MRP");

    L().m_bNanCountsAsFailed = 1;
    S().m_dwReportSetting = REPORT_AUTOSAVE | REPORT_AUTOPRINT | REPORT_PRINT_IF_FAILED;
    output.calls.clear();
    Run();
    EXPECT_EQ(output.calls.at(0), "print");
    EXPECT_EQ(output.calls.at(1), "save " + dir.Path() + "/AUTOSAVE/F_00000002.MRP");
    EXPECT_EQ(S().m_ReportHistory[0].m_bPassed, 0);
}

TEST_F(OutputTest, PrintConditionsAndViews) {
    struct Case {
        DWORD setting;
        int passed, failed, invalid;
        bool printed;
        DWORD optionsInPrint;
    };
    const DWORD before = RPT_ONLY_FAILED | RPT_COMPRESSED | RPT_REDUCED_SPACING;
    const Case cases[] = {
        {0, 1, 0, 0, true, RPT_COMPRESSED | RPT_REDUCED_SPACING},
        {REPORT_PRINT_SUMMARY | REPORT_PRINT_FAILED_TESTS, 1, 0, 0, false, 0},
        {REPORT_PRINT_SUMMARY, 1, 1, 0, true, RPT_ONLY_SUMMARY | RPT_COMPRESSED | RPT_REDUCED_SPACING},
        {REPORT_PRINT_FAILED_TESTS, 1, 2, 0, true, RPT_ONLY_FAILED | RPT_COMPRESSED | RPT_REDUCED_SPACING},
        {REPORT_PRINT_NO_ANNEX, 1, 0, 0, true, RPT_NO_ANNEX | RPT_COMPRESSED | RPT_REDUCED_SPACING},
        // Only failed tests with none failed: nothing, whatever else is set.
        {REPORT_PRINT_FAILED_TESTS | REPORT_PRINT_IF_FAILED, 0, 0, 3, false, 0},
        {REPORT_PRINT_IF_FAILED, 5, 0, 0, false, 0},
        {REPORT_PRINT_IF_FAILED | REPORT_PRINT_IF_PASSED, 5, 1, 0, true, RPT_COMPRESSED | RPT_REDUCED_SPACING},
        {REPORT_PRINT_IF_PASSED, 5, 0, 0, true, RPT_COMPRESSED | RPT_REDUCED_SPACING},
        {REPORT_PRINT_IF_PASSED, 0, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        S().m_dwReportSetting = REPORT_AUTOPRINT | c.setting;
        S().m_nAutostartState = 1;
        L().m_nPassedCount = c.passed;
        L().m_nFailedCount = c.failed;
        L().m_nInvalidCount = c.invalid;
        L().m_bNanCountsAsFailed = 1;
        L().m_dwReportOptions = before;
        output.calls.clear();
        Run();
        EXPECT_EQ(output.calls, c.printed ? Calls{"print"} : Calls{}) << c.setting;
        if (c.printed) {
            EXPECT_EQ(output.optionsWhenPrinted, c.optionsInPrint) << c.setting;
        }
        // Restored, printed or not; the autostarted run's output is done.
        EXPECT_EQ(L().m_dwReportOptions, before);
        EXPECT_EQ(S().m_nAutostartState, 2);
    }
    // Neither printing nor saving: the autostarted program stays open.
    S().m_dwReportSetting = 0;
    S().m_nAutostartState = 1;
    Run();
    EXPECT_EQ(S().m_nAutostartState, 1);
}

TEST_F(OutputTest, TwentyOneOutputsDropTheOldestHistoryEntry) {
    S().m_dwReportSetting = REPORT_AUTOSAVE;
    for (int i = 1; i <= 21; ++i) {
        L().m_nFailedCount = i % 2;
        Run();
    }
    const std::string folder = dir.Path() + "/AUTOSAVE/";
    EXPECT_EQ(std::string(S().m_ReportHistory[0].m_szReportPath), folder + "F_00000021.MRP");
    EXPECT_EQ(std::string(S().m_ReportHistory[19].m_szReportPath), folder + "P_00000002.MRP");
    for (const ReportHistoryEntry& e : S().m_ReportHistory)
        EXPECT_NE(std::string(e.m_szReportPath), folder + "F_00000001.MRP");
    int images[kReportHistorySize];
    CheckReportHistoryFiles(S(), images);
    EXPECT_EQ(images[0], HISTORY_FAILED);
    EXPECT_EQ(images[1], HISTORY_PASSED);
}

// A file of the output that is not written: one box names each such file
// and its reason (an autostarted program is not closed). When nothing that
// keeps the report was written, the box tells how to keep it, the report
// stays open marked unwritten under the report file's name, and the history
// gets the run's verdict but names no file; when the report file was
// written beside an export that was not, the box names that file and asks
// for no save. A report with no document to save is no failure.
TEST_F(OutputTest, AFileNotWrittenKeepsTheReportOpenAndIsNamedWithItsReason) {
    using Export = EndOfRunOutput::ExportResult;
    using Save = EndOfRunOutput::SaveResult;
    const std::string stem = dir.Path() + "/AUTOSAVE/P_00000001";
    const std::string reason = "No space left on device";
    struct Case {
        const char* name;
        DWORD setting;
        Export exported;
        Save saved;
        std::vector<std::string> told;   // what the one box says; empty: no box
        const char* history;             // the new entry's path; null: no entry
        BYTE missing;
        bool unwritten;                  // nothing kept the report
    };
    const std::string kept =
        "The report stays open in Telvano. Save it with File > Save Report As... before you start the next run or "
        "close Telvano.";
    const Case cases[] = {
        {"report not saved", 0, Export::Exported, Save::Failed,
         {"The report file " + stem + ".MRP could not be saved: " + reason, kept}, "", 1, true},
        {"text export not written, report saved", REPORT_SAVE_AS_TEXT | REPORT_ALSO_SAVE_REPORT, Export::Failed,
         Save::Saved,
         {"The export file " + stem + ".TXT could not be written: " + reason,
          "The report itself was saved as " + stem + ".MRP."},
         ".MRP", 0, false},
        {"neither written", REPORT_SAVE_AS_TEXT | REPORT_ALSO_SAVE_REPORT, Export::Failed, Save::Failed,
         {"The export file " + stem + ".TXT could not be written: " + reason,
          "The report file " + stem + ".MRP could not be saved: " + reason, kept},
         "", 1, true},
        {"HTML export skipped", REPORT_SAVE_AS_HTML, Export::Skipped, Save::Saved,
         {"The report was not exported to\n" + stem + ".HTML\nbecause it has not been shown yet.", kept}, nullptr, 0,
         true},
        {"XML export not written, history without file", REPORT_SAVE_AS_XML | REPORT_HISTORY_WITHOUT_FILE,
         Export::Failed, Save::Saved, {"The export file " + stem + ".XML could not be written: " + reason, kept},
         ".MRP", 1, true},
        {"XML export written, the report file not asked for", REPORT_SAVE_AS_XML, Export::Exported, Save::Failed, {},
         nullptr, 0, false},
        {"no document", 0, Export::Exported, Save::NoDocument, {}, nullptr, 0, false},
        {"everything written", REPORT_SAVE_AS_TEXT | REPORT_ALSO_SAVE_REPORT, Export::Exported, Save::Saved, {},
         ".MRP", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.File("AUTOSAVE"));
        S().m_nCurrentAutoSaveFile = 0;
        S().m_ReportHistory[0] = ReportHistoryEntry{};
        S().m_dwReportSetting = REPORT_AUTOSAVE | c.setting;
        S().m_nAutostartState = 1;
        L().m_nPassedCount = 3;
        output.exportResult = c.exported;
        output.saveResult = c.saved;
        app.m_Document.ClearUnwritten();  // as a run's start leaves it
        host.Clear();
        Run();
        EXPECT_TRUE(app.m_strExportFile.IsEmpty());
        if (c.told.empty()) {
            EXPECT_TRUE(host.Boxes().empty());
            EXPECT_EQ(S().m_nAutostartState, 2);  // the program closes after the run
        } else {
            ASSERT_EQ(host.Boxes().size(), 1u);
            std::string told;
            for (const std::string& line : c.told) told += (told.empty() ? "" : "\n\n") + line;
            EXPECT_EQ(host.Boxes()[0].text, told);
            EXPECT_EQ(S().m_nAutostartState, 0);  // it stays open
        }
        EXPECT_EQ(app.m_Document.IsUnwritten(), c.unwritten);
        EXPECT_EQ(std::string(app.m_Document.UnwrittenFile()), c.unwritten ? stem + ".MRP" : "");
        const ReportHistoryEntry& newest = S().m_ReportHistory[0];
        if (!c.history) {
            EXPECT_EQ(newest.m_bExecuted, 0);
            continue;
        }
        EXPECT_EQ(newest.m_bExecuted, 1);
        EXPECT_EQ(newest.m_bPassed, 1);
        EXPECT_EQ(std::string(newest.m_szReportPath), *c.history ? stem + c.history : "");
        EXPECT_EQ(newest.m_bFileNotFound, c.missing);
    }
}

// The history and the recent files keep a report's path whole, in at most
// 259 characters: a report whose path is longer (a DUT's name longer than
// the run's start could reckon with) is not saved, and the box says so; the
// report stays open to be kept, and no record names a file that is not
// there. One of 259 characters is saved and named whole. An export alone is
// named in no record and goes wherever its path leads.
TEST_F(OutputTest, AReportIsSavedOnlyWhereTheHistoryCanNameIt) {
    const std::string folder = dir.Path() + "/" + std::string(200 - dir.Path().size() - 1, 'r');
    ASSERT_EQ(folder.size(), 200u);
    std::strcpy(S().m_szAutoSavePath, folder.c_str());
    const size_t fits = 259 - folder.size() - std::string("/P_.MRP").size();
    const std::string kept =
        "The report stays open in Telvano. Save it with File > Save Report As... before you start the next run or "
        "close Telvano.";
    struct Case {
        const char* name;
        DWORD setting;
        size_t nameLength;
        bool saved;    // the report file, named in the history and the recent files
        bool exported;
    } cases[] = {
        {"a report of 260 characters", 0, fits + 1, false, false},
        {"the same beside its XML export", REPORT_SAVE_AS_XML | REPORT_ALSO_SAVE_REPORT, fits + 1, false, false},
        {"the history named without a file", REPORT_SAVE_AS_XML | REPORT_HISTORY_WITHOUT_FILE, fits + 1, false,
         false},
        {"a report of 259 characters", 0, fits, true, false},
        {"an export alone", REPORT_SAVE_AS_XML, fits + 20, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.Clear();
        output.calls.clear();
        app.m_Document.ClearUnwritten();
        S().m_ReportHistory[0] = ReportHistoryEntry{};
        S().m_dwReportSetting = REPORT_AUTOSAVE | REPORT_USE_DUT_NAME | c.setting;
        L().m_strDutName = std::string(c.nameLength, 'n').c_str();
        const std::string stem = folder + "/P_" + std::string(c.nameLength, 'n');
        const std::string report = stem + ".MRP";
        Run();
        if (c.saved) {
            ASSERT_EQ(report.size(), 259u);
            EXPECT_EQ(output.calls, (Calls{"save " + report, "recent " + report, "history"}));
            EXPECT_EQ(S().m_ReportHistory[0].m_szReportPath, report);
            EXPECT_EQ(S().m_ReportHistory[0].m_bFileNotFound, 0);
            EXPECT_TRUE(host.Boxes().empty());
        } else if (c.exported) {
            EXPECT_EQ(output.calls, Calls{"export xml " + stem + ".XML"});
            EXPECT_TRUE(host.Boxes().empty());
        } else {
            EXPECT_TRUE(output.calls.empty());
            EXPECT_EQ(S().m_ReportHistory[0].m_bExecuted, 0);
            ASSERT_EQ(host.Boxes().size(), 1u);
            EXPECT_EQ(host.Boxes()[0].text,
                      "The report's path is longer than Telvano can keep (259 characters), so the report history "
                      "could not name it:\n" + report + "\nThe report is not saved.\n\n" + kept);
            EXPECT_TRUE(app.m_Document.IsUnwritten());
            EXPECT_EQ(std::string(app.m_Document.UnwrittenFile()), report);
        }
    }
}

// A run whose reports the history could not name does not start: the box
// names the folder whole (the Auto Save Path below the start-up folder), the
// report shown stays, and an unattended start is over. Without the
// automatic save, or with room for the names, the run goes on to its own
// checks (here: no sequence).
TEST_F(OutputTest, ARunDoesNotStartWhereTheHistoryCouldNotNameItsReport) {
    S().m_bDemo = 1;  // no connections to open
    const std::string station = dir.Path() + "/" + std::string(240 - dir.Path().size() - 1, 's');
    ASSERT_EQ(station.size(), 240u);
    std::strcpy(S().m_szAppDirectory, station.c_str());
    S().m_dwReportSetting = REPORT_AUTOSAVE;
    S().m_nAutostartState = 1;
    app.m_Document.AddStep("Alpha", std::calloc(1, 4), 4, std::calloc(1, 4), 4);
    app.m_nRunStatus = RUN_RUNNING;
    app.StartRun();
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "The reports saved in the folder " + station +
                                        "/AUTOSAVE could have paths longer than Telvano can keep (259 characters), "
                                        "and the report history could not name them. Choose a folder with a "
                                        "shorter path.\nNo run is started.");
    EXPECT_EQ(app.m_Document.GetStepCount(), 1);
    EXPECT_EQ(S().m_nAutostartState, 0);

    const std::string empty = "The selected sequence is empty !";
    for (const bool autosave : {false, true}) {
        SCOPED_TRACE(autosave);
        host.Clear();
        S().m_dwReportSetting = autosave ? DWORD{REPORT_AUTOSAVE} : DWORD{0};
        if (autosave) std::strcpy(S().m_szAppDirectory, station.substr(0, 240 - 9).c_str());
        app.m_nRunStatus = RUN_RUNNING;
        app.StartRun();
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].text, empty);
    }
}
