// Every save of the program names its file by one rule: the extension is
// added once, and before a file is replaced that the program finds there
// (its exact name first, else a name differing only in case, as autosave
// writes its names in upper case) the program asks, No for a Return.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/dialogs/sequence/SequenceFileCommands.h"
#include "app/engine/app/TelvanoApp.h"
#include "exporters/flatport/ExportFile.h"
#include "exporters/proseport/ExportWord.h"
#include "exporters/sheetport/ExportExcel.h"
#include "exporters/tagport/ExportXML.h"
#include "exporters/webport/ExportHTML.h"
#include "tests/exports/OutputFixture.h"

namespace {

class SaveRuleTest : public OutputTest {
protected:
    // The text export of the report, to the file the operator chooses.
    static void ExportText() {
        ExportFile e{FlatportSettings{}};
        e.ExportStart(0);
        e.ExportEnd();
    }
    // The end of a run whose DUT gave no name: the operator names the report.
    void SaveReportAtRunEnd() {
        S().m_dwReportSetting = REPORT_AUTOSAVE | REPORT_USE_DUT_NAME;
        Run();
    }
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Question(const std::string& file) {
    return "The file " + file + " already exists.\nDo you want to replace it?";
}

// An exporter's export without a file name: the operator chooses one.
template <typename Exporter>
void ExportChosen() {
    Exporter e;
    e.ExportStart(0);
    e.ExportEnd();
}

}  // namespace

TEST(SaveFilePath, TheExtensionIsAddedOnce) {
    const struct {
        const char* chosen;
        const char* extension;
        std::vector<std::string> others;  // the other endings the kind takes
        const char* path;
    } cases[] = {
        {"/r/P_00000004", "mrp", {}, "/r/P_00000004.mrp"},
        {"/r/P_00000002.mrp", "mrp", {}, "/r/P_00000002.mrp"},
        {"/r/P_00000002.MRP", "mrp", {}, "/r/P_00000002.MRP"},
        // Typed whole over a selected stem: one of them stays.
        {"/r/Demo2.SEQ.SEQ", "SEQ", {}, "/r/Demo2.SEQ"},
        {"/r/Demo5.SEQ.seq", "SEQ", {}, "/r/Demo5.SEQ"},
        // A dot in a name is no extension of the file's kind.
        {"/r/Unit 1.2", "mrp", {}, "/r/Unit 1.2.mrp"},
        // A name typed with its dot gets the ending after it, no dot more.
        {"/r/n4.", "MRP", {}, "/r/n4.MRP"},
        {"/r/n4..", "MRP", {}, "/r/n4..MRP"},
        {"/r/page2.", "HTM", {"HTML"}, "/r/page2.HTM"},
        {"/r/chart1.bmp", "BMP", {}, "/r/chart1.bmp"},
        {"/r.SEQ/x", "SEQ", {}, "/r.SEQ/x.SEQ"},
        {"/r/report.txt", "", {}, "/r/report.txt"},
        // Each kind's ending, typed in any case, is kept as typed.
        {"/r/report.Txt", "TXT", {}, "/r/report.Txt"},
        {"/r/report.xml", "XML", {}, "/r/report.xml"},
        {"/r/report.XLSX", "xlsx", {}, "/r/report.XLSX"},
        {"/r/report.Docx", "docx", {}, "/r/report.Docx"},
        // A page is ".htm" or ".html": either is the kind's.
        {"/r/page2.html", "HTM", {"HTML"}, "/r/page2.html"},
        {"/r/page2.HTML", "HTM", {"HTML"}, "/r/page2.HTML"},
        {"/r/page2.htm", "HTM", {"HTML"}, "/r/page2.htm"},
        {"/r/page2.Htm", "HTML", {"HTM"}, "/r/page2.Htm"},
        {"/r/page2", "HTM", {"HTML"}, "/r/page2.HTM"},
        {"/r/page2.html.html", "HTM", {"HTML"}, "/r/page2.html"},
        {"/r/page2.txt", "HTM", {"HTML"}, "/r/page2.txt.HTM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::SaveFilePath(c.chosen, c.extension, c.others), c.path) << c.chosen;
}

// A page typed with either ending of its kind is written under the name
// typed, by the exporter's dialog and by the end of a run's; one typed
// without an ending gets the ending of its save: ".HTM" from the exporter,
// ".HTML" at the end of a run.
TEST_F(SaveRuleTest, APageKeepsTheEndingTyped) {
    const auto atRunEnd = [this] {
        S().m_dwReportSetting = REPORT_AUTOSAVE | REPORT_USE_DUT_NAME | REPORT_SAVE_AS_HTML;
        Run();
    };
    const struct {
        const char* name;
        const char* typed;
        std::function<void()> save;
    } cases[] = {
        {"HTML export", "page2.html", ExportChosen<ExportHTML>},
        {"HTML export", "page3.HTM", ExportChosen<ExportHTML>},
        {"HTML page named at the end of a run", "page4.htm", atRunEnd},
        {"HTML export", "page5", ExportChosen<ExportHTML>},
        {"HTML page named at the end of a run", "page6", atRunEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.QueueAnswer(dir.File(c.typed));
        c.save();
    }
    EXPECT_TRUE(host.Boxes().empty());
    // (The autosave folder is made by the run.)
    EXPECT_EQ(dir.Listing(), "AUTOSAVE;page2.html;page3.HTM;page4.htm;page5.HTM;page6.HTML;");
}

// The saves of the engine and the exporters, each over the file of its kind
// that an autosave or the operator left in upper case, the name typed in
// lower case or without its extension: the question names the file found,
// No (a Return) keeps it and offers the dialog again at the name typed,
// and Yes replaces that file, making no second one beside it.
TEST_F(SaveRuleTest, EverySaveAsksBeforeItReplacesAFileOfAnyCase) {
    struct Case {
        const char* name;
        const char* existing;
        const char* typed;
        const char* offered;   // the name the dialog offers again after No
        std::function<void()> save;
    };
    const Case cases[] = {
        {"text export", "P_00000005.TXT", "P_00000005.txt", "P_00000005.txt", ExportText},
        {"XML export", "P_00000006.XML", "p_00000006", "p_00000006.XML", ExportChosen<ExportXML>},
        {"HTML export", "REPORT.HTM", "report.htm", "report.htm", ExportChosen<ExportHTML>},
        {"workbook", "REPORT.XLSX", "Report", "Report.xlsx", ExportChosen<ExportExcel>},
        {"document", "REPORT.DOCX", "report.docx", "report.docx", ExportChosen<ExportWord>},
        {"sequence", "LINE1.SEQ", "Line1", "Line1.SEQ", [this] { seqfiles::SaveSequenceCommand(app); }},
        {"report named at the end of a run", "P_00000002.MRP", "p_00000002.mrp", "p_00000002.mrp",
         [this] { SaveReportAtRunEnd(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = dir.File(c.name);
        std::filesystem::create_directories(folder);
        const std::string existing = folder + "/" + c.existing;
        platform::WriteFileAtomic(existing, "kept");

        // No: the file stays, the dialog comes again, and is cancelled.
        host.Clear();
        const size_t asked = dialogs.Requests().size();
        dialogs.QueueAnswer(folder + "/" + c.typed);
        host.QueueAnswer(IDNO);
        c.save();
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].text, Question(existing));
        EXPECT_EQ(host.Boxes()[0].style & platform::MB_TYPEMASK, platform::MB_YESNO);
        EXPECT_EQ(host.Boxes()[0].style & platform::MB_DEFMASK, platform::MB_DEFBUTTON2);
        const auto requests = dialogs.Requests();
        ASSERT_EQ(requests.size(), asked + 2);
        EXPECT_TRUE(requests.back().save);
        EXPECT_EQ(requests.back().fileName, c.offered);
        EXPECT_EQ(requests.back().initialFolder, folder);
        EXPECT_EQ(TempDir::ListingOf(folder), std::string(c.existing) + ";");
        EXPECT_EQ(ReadFile(existing), "kept");

        // Yes: that file is replaced, and no other made.
        host.Clear();
        dialogs.QueueAnswer(folder + "/" + c.typed);
        host.QueueAnswer(IDYES);
        c.save();
        EXPECT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(TempDir::ListingOf(folder), std::string(c.existing) + ";");
        EXPECT_NE(ReadFile(existing), "kept");
    }
}

// Two files whose names differ in case only, a name typed in a third case:
// the question names the file the write would replace (the one a write to
// the name opens), No keeps both, and Yes replaces that one, leaving the
// other as it was and making no third file.
TEST_F(SaveRuleTest, BesideCaseVariantsTheQuestionNamesTheFileReplaced) {
    struct Case {
        const char* name;
        const char* variants[2];
        const char* typed;
        const char* replaced;  // of the two
        std::function<void()> save;
    };
    const Case cases[] = {
        {"text export", {"REPORT.TXT", "Report.TXT"}, "report.txt", "REPORT.TXT", ExportText},
        {"text export typed without its extension", {"Report.TXT", "report.TXT"}, "REPORT", "Report.TXT",
         ExportText},
        {"XML export", {"REPORT.XML", "Report.xml"}, "report.Xml", "REPORT.XML", ExportChosen<ExportXML>},
        {"HTML export", {"PAGE.HTM", "page.htm"}, "Page.htm", "PAGE.HTM", ExportChosen<ExportHTML>},
        {"workbook", {"REPORT.XLSX", "report.xlsx"}, "Report.xlsx", "REPORT.XLSX", ExportChosen<ExportExcel>},
        {"document", {"REPORT.DOCX", "Report.docx"}, "report.docx", "REPORT.DOCX", ExportChosen<ExportWord>},
        {"sequence", {"LINE1.SEQ", "Line1.seq"}, "line1.seq", "LINE1.SEQ", [this] { seqfiles::SaveSequenceCommand(app); }},
        // The ending is the program's own spelling: the one file whose name
        // before it is as typed is the one found.
        {"report named at the end of a run", {"P_00000003.MRP", "p_00000003.MRP"}, "p_00000003.mrp",
         "p_00000003.MRP", [this] { SaveReportAtRunEnd(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = dir.File(c.name);
        std::filesystem::create_directories(folder);
        // (Made as they are named: the program's own writes would find the first for the second.)
        for (const char* variant : c.variants) std::ofstream(folder + "/" + variant, std::ios::binary) << variant;
        const std::string listing = TempDir::ListingOf(folder);
        const std::string replaced = folder + "/" + c.replaced;

        host.Clear();
        dialogs.QueueAnswer(folder + "/" + c.typed);
        host.QueueAnswer(IDNO);
        c.save();
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].text, Question(replaced));
        EXPECT_EQ(host.Boxes()[0].style & platform::MB_DEFMASK, platform::MB_DEFBUTTON2);
        EXPECT_EQ(TempDir::ListingOf(folder), listing);
        for (const char* variant : c.variants) EXPECT_EQ(ReadFile(folder + "/" + variant), variant);

        host.Clear();
        dialogs.QueueAnswer(folder + "/" + c.typed);
        host.QueueAnswer(IDYES);
        c.save();
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].text, Question(replaced));
        EXPECT_EQ(TempDir::ListingOf(folder), listing);
        for (const char* variant : c.variants) {
            if (variant == std::string(c.replaced)) {
                EXPECT_NE(ReadFile(folder + "/" + variant), variant);
            } else {
                EXPECT_EQ(ReadFile(folder + "/" + variant), variant);
            }
        }
    }
}

// A save to a new name asks nothing; one that adds to its file (the text
// export's append mode) asks nothing either, as nothing is replaced.
TEST_F(SaveRuleTest, OnlyAReplacementIsAskedAbout) {
    dir.Write("OLD.TXT", "old lines\n");
    FlatportSettings append;
    append.append = true;
    for (const char* typed : {"new", "old.txt"}) {
        SCOPED_TRACE(typed);
        dialogs.QueueAnswer(dir.File(typed));
        ExportFile e{append};
        e.ExportStart(0);
        e.ExportEnd();
    }
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_EQ(dir.Listing(), "OLD.TXT;new.TXT;");
    EXPECT_EQ(dir.Read("OLD.TXT").rfind("old lines\n", 0), 0u);
}

// After No the dialog comes again in the folder of the name given, cut by
// the one rule of a path's folder: a name of the root folder opens it in
// "/", never in the folder the request named.
TEST_F(SaveRuleTest, AfterNoTheDialogComesAgainInTheFolderOfTheNameGiven) {
    dir.Write("kept.txt", "kept");
    const struct {
        std::string given;
        std::string folder;  // where the dialog comes again
        const char* name;
    } cases[] = {
        {"/tmp", "/", "tmp"},  // the folder /tmp, taken for the file named
        {dir.File("kept.txt"), dir.Path(), "kept.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        host.Clear();
        platform::FileDialogRequest request;
        request.save = true;
        request.initialFolder = dir.File("elsewhere");
        request.flags = platform::OFN_OVERWRITEPROMPT;
        const size_t asked = dialogs.Requests().size();
        dialogs.QueueAnswer(c.given);
        host.QueueAnswer(IDNO);
        std::string path;
        EXPECT_FALSE(platform::AskFileName(request, path));
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].text, Question(c.given));
        const auto requests = dialogs.Requests();
        ASSERT_EQ(requests.size(), asked + 2);
        EXPECT_EQ(requests.back().initialFolder, c.folder);
        EXPECT_EQ(requests.back().fileName, c.name);
    }
}
