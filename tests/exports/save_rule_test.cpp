// Every save of the program names its file by one rule: the extension is
// added once, and before a file is replaced that the program finds there
// (its exact name first, else a name differing only in case, as autosave
// writes its names in upper case) the program asks, No for a Return.
#include <fstream>
#include <functional>
#include <iterator>

#include "app/engine/run/TelvanoApp.h"
#include "exporters/flatport/ExportFile.h"
#include "exporters/proseport/ExportWord.h"
#include "exporters/sheetport/ExportExcel.h"
#include "exporters/tagport/ExportXML.h"
#include "exporters/webport/ExportHTML.h"
#include "tests/exports/OutputFixture.h"

namespace {

using SaveRuleTest = OutputTest;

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
        const char* path;
    } cases[] = {
        {"/r/P_00000004", "mrp", "/r/P_00000004.mrp"},
        {"/r/P_00000002.mrp", "mrp", "/r/P_00000002.mrp"},
        {"/r/P_00000002.MRP", "mrp", "/r/P_00000002.MRP"},
        // Typed whole over a selected stem: one of them stays.
        {"/r/Demo2.SEQ.SEQ", "SEQ", "/r/Demo2.SEQ"},
        {"/r/Demo5.SEQ.seq", "SEQ", "/r/Demo5.SEQ"},
        // A dot in a name is no extension of the file's kind.
        {"/r/Unit 1.2", "mrp", "/r/Unit 1.2.mrp"},
        {"/r/chart1.bmp", "BMP", "/r/chart1.bmp"},
        {"/r.SEQ/x", "SEQ", "/r.SEQ/x.SEQ"},
        {"/r/report.txt", "", "/r/report.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::SaveFilePath(c.chosen, c.extension), c.path) << c.chosen;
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
        {"text export", "P_00000005.TXT", "P_00000005.txt", "P_00000005.txt",
         [] {
             ExportFile e{FlatportSettings{}};
             e.ExportStart(0);
             e.ExportEnd();
         }},
        {"XML export", "P_00000006.XML", "p_00000006", "p_00000006.XML", ExportChosen<ExportXML>},
        {"HTML export", "REPORT.HTM", "report.htm", "report.htm", ExportChosen<ExportHTML>},
        {"workbook", "REPORT.XLSX", "Report", "Report.xlsx", ExportChosen<ExportExcel>},
        {"document", "REPORT.DOCX", "report.docx", "report.docx", ExportChosen<ExportWord>},
        {"sequence", "LINE1.SEQ", "Line1", "Line1.SEQ", [this] { app.OnSaveSequence(); }},
        {"report named at the end of a run", "P_00000002.MRP", "p_00000002.mrp", "p_00000002.mrp",
         [this] {
             S().m_dwReportSetting = REPORT_AUTOSAVE | REPORT_USE_DUT_NAME;
             Run();
         }},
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
