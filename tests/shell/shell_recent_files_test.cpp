// The recent-file list of the File menu under a real display (Xvfb in CI),
// with real report files and Telvano.ini in a temporary start-up folder:
// what goes into the list and in which order, its menu entries, choosing an
// entry, and the list kept across a start of the program.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/engine/document/TelvanoDoc.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/run/RecentFileList.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/frame/Telvano.h"
#include "platform/module.h"
#include "platform/profile.h"
#include "platform/strtable.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

using Paths = std::vector<std::string>;

class RecentFilesTest : public windowtest::ProgramWindowTest {
protected:
    RecentFilesTest() : ProgramWindowTest("telvano-recent") {}

    std::string P(const std::string& name) const { return (m_folder / name).string(); }

    // A report file without steps, as the program writes one.
    void WriteReport(const std::string& name) {
        WriteFile(name, std::string(1, static_cast<char>(std::strlen(kReportFileHeader))) + kReportFileHeader);
    }

    // Starts the program in the folder; what start-up had to say is not the
    // subject here.
    void Start(std::vector<std::string> args = {}) {
        ProgramWindowTest::Start(std::move(args));
        m_boxes.clear();
    }

    wxMenu& FileMenu() { return *m_frame->GetMenuBar()->GetMenu(0); }

    // The operator chooses entry index (0: the first) in the File menu.
    void Choose(int index) {
        wxCommandEvent command(wxEVT_MENU, MenuId(ID_FILE_MRU_FILE1 + index));
        m_frame->GetEventHandler()->ProcessEvent(command);
    }

    Paths Listed() const {
        Paths paths;
        for (int i = 0; i < m_frame->m_pRecentFiles->Count(); ++i) paths.push_back(m_frame->m_pRecentFiles->Path(i));
        return paths;
    }

    // The section's entries as Telvano.ini holds them now.
    Paths Stored() const {
        platform::ProfileFile ini((m_folder / "Telvano.ini").string());
        EXPECT_TRUE(ini.Load());
        Paths paths;
        for (const std::string& entry : ini.SectionEntries("Recent File List")) paths.push_back(entry);
        return paths;
    }

    // Bytes of no file's form, the same in every run.
    static std::string RandomBytes() {
        std::mt19937 random(42);
        std::string bytes(3000, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        return bytes;
    }

    // What the operator reads of a file whose first record cannot be read.
    static std::string NotLoadedText(const std::string& path) {
        return "Impossible to load the measurement report " + path +
               ": it is no report file, or it is damaged from its first record on.\nNothing was loaded from it.";
    }

    static Paths AsEntries(const Paths& paths) {
        Paths entries;
        for (size_t i = 0; i < paths.size(); ++i) entries.push_back("File" + std::to_string(i + 1) + "=" + paths[i]);
        return entries;
    }
};

TEST_F(RecentFilesTest, TenNewestFirstWithARepeatMovedToTheTop) {
    WriteReport("cmd.MRP");
    WriteFile("Telvano.ini", "[Application Settings]\nLanguage=1\n\n[Recent File List]\nFile1=" + P("old.MRP") +
                                 "\nFile2=\nFile3=" + P("older.MRP") + "\n");
    // A report named on the command line opens and goes first, by its full path.
    Start({"cmd.MRP"});
    EXPECT_EQ(Listed(), (Paths{P("cmd.MRP"), P("old.MRP"), P("older.MRP")}));

    for (int n = 1; n <= 12; ++n) {
        const std::string number = std::to_string(n);
        ASSERT_TRUE(m_frame->SaveReport(P("r" + number + ".MRP").c_str()));
    }
    ASSERT_TRUE(m_frame->OpenReport(P("r5.MRP").c_str()));
    const Paths expected = {P("r5.MRP"), P("r12.MRP"), P("r11.MRP"), P("r10.MRP"), P("r9.MRP"),
                            P("r8.MRP"), P("r7.MRP"),  P("r6.MRP"),  P("r4.MRP"),  P("r3.MRP")};
    EXPECT_EQ(Listed(), expected);
    EXPECT_EQ(Stored(), AsEntries(expected));
    platform::ProfileFile ini(P("Telvano.ini"));
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.GetString("Application Settings", "Language", ""), "1");

    // The File menu shows the ten with the recent-file commands.
    for (int i = 0; i < 10; ++i) {
        const wxMenuItem* item = FileMenu().FindItem(MenuId(ID_FILE_MRU_FILE1 + i));
        ASSERT_NE(item, nullptr) << i;
        EXPECT_TRUE(item->GetItemLabelText().EndsWith(fs::path(expected[i]).filename().string())) << i;
    }
    EXPECT_EQ(FileMenu().FindItem(MenuId(ID_FILE_MRU_FILE1 + 10)), nullptr);
    EXPECT_EQ(m_boxes, Paths{});
}

TEST_F(RecentFilesTest, AnEntryOpensItsReportAndAMissingOneLeavesTheList) {
    WriteReport("a/one.MRP");
    WriteReport("b/two.MRP");
    WriteFile("Telvano.ini", "[Recent File List]\nFile1=" + P("a/one.MRP") + "\nFile2=" + P("gone.MRP") +
                                 "\nFile3=" + P("b/two.MRP") + "\n");
    Start();
    // Something in the document that the report replaces.
    App().m_Document.AddStep("Alpha", std::calloc(1, 4), 4, std::calloc(1, 4), 4);

    Choose(2);
    EXPECT_EQ(App().m_Document.GetStepCount(), 0);
    EXPECT_STREQ(App().m_pSettings->m_szLastReportDirectory, P("b").c_str());
    EXPECT_EQ(Listed(), (Paths{P("b/two.MRP"), P("a/one.MRP"), P("gone.MRP")}));
    EXPECT_EQ(m_boxes, Paths{});

    Choose(2);
    EXPECT_EQ(m_boxes, Paths{"Cannot open the report file " + P("gone.MRP") + ": it is not there."});
    EXPECT_EQ(Listed(), (Paths{P("b/two.MRP"), P("a/one.MRP")}));
    EXPECT_EQ(Stored(), AsEntries(Listed()));
    EXPECT_EQ(FileMenu().FindItem(MenuId(ID_FILE_MRU_FILE1 + 2)), nullptr);

    // While a run fills the document the entries are off, as File Open is.
    wxMenuItem* first = FileMenu().FindItem(MenuId(ID_FILE_MRU_FILE1));
    ASSERT_NE(first, nullptr);
    App().m_nRunStatus = RUN_RUNNING;
    FileMenu().UpdateUI(m_frame);
    EXPECT_FALSE(first->IsEnabled());
    Choose(1);
    EXPECT_STREQ(App().m_pSettings->m_szLastReportDirectory, P("b").c_str());
    App().m_nRunStatus = RUN_IDLE;
    FileMenu().UpdateUI(m_frame);
    EXPECT_TRUE(first->IsEnabled());
}

// A report of a long path is listed shortened in its middle, its file's
// name whole, so that the File menu stays inside the screen: measured in the
// menu's font it takes less than half the screen's width. Chosen, it opens
// the report at the whole path.
TEST_F(RecentFilesTest, ALongPathIsShortenedInTheMenuAndOpensWhole) {
    const std::string name = std::string(120, 'd') + "/" + std::string(120, 'e') + "/P_00000001.MRP";
    WriteReport(name);
    WriteFile("Telvano.ini", "[Recent File List]\nFile1=" + P(name) + "\n");
    Start();
    const wxMenuItem* item = FileMenu().FindItem(MenuId(ID_FILE_MRU_FILE1));
    ASSERT_NE(item, nullptr);
    const wxString label = item->GetItemLabelText();
    EXPECT_TRUE(label.StartsWith("1 " + m_folder.string().substr(0, 16))) << label;
    EXPECT_TRUE(label.EndsWith(wxString::FromUTF8("\xE2\x80\xA6/P_00000001.MRP"))) << label;
    wxClientDC dc(m_frame);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    EXPECT_LT(dc.GetTextExtent(label).x, wxGetDisplaySize().x / 2) << label;

    App().m_Document.AddStep("Alpha", std::calloc(1, 4), 4, std::calloc(1, 4), 4);
    Choose(0);
    EXPECT_EQ(m_boxes, Paths{});
    EXPECT_EQ(App().m_Document.GetStepCount(), 0);
    EXPECT_EQ(Listed(), Paths{P(name)});
}

// Save Report As names a report typed without its ending with ".MRP", as
// every report the program saves is named; one typed with the ending in
// another case keeps the name as typed. Both are listed as saved.
TEST_F(RecentFilesTest, SaveReportAsNamesTheReportWithTheProgramsEnding) {
    Start();
    ASSERT_TRUE(ChooseFileWith(ID_FILE_SAVE_AS, P("typed")));
    ASSERT_TRUE(ChooseFileWith(ID_FILE_SAVE_AS, P("lower.mrp")));
    EXPECT_TRUE(fs::is_regular_file(P("typed.MRP")));
    EXPECT_TRUE(fs::is_regular_file(P("lower.mrp")));
    EXPECT_EQ(Listed(), (Paths{P("lower.mrp"), P("typed.MRP")}));
    EXPECT_EQ(m_boxes, Paths{});
}

// A file that is no report opens nothing: the operator reads which file it
// was, the report shown stays, and the file is not listed; nor is a report
// cut inside its first record, which gives nothing either.
TEST_F(RecentFilesTest, AFileThatIsNoReportStaysOutOfTheList) {
    WriteReport("good.MRP");
    WriteFile("garbage.MRP", "no report at all\n");
    const std::string header = std::string(1, static_cast<char>(std::strlen(kReportFileHeader))) + kReportFileHeader;
    WriteFile("cut.MRP", header + std::string("\x05\x00\x00", 3));
    Start();
    ASSERT_TRUE(m_frame->OpenReport(P("good.MRP").c_str()));
    // Something in the report shown that the garbage must not replace.
    App().m_Document.AddStep("Alpha", std::calloc(1, 4), 4, std::calloc(1, 4), 4);
    EXPECT_FALSE(m_frame->OpenReport(P("garbage.MRP").c_str()));
    EXPECT_EQ(App().m_Document.GetStepCount(), 1);
    EXPECT_EQ(m_boxes, Paths{NotLoadedText(P("garbage.MRP"))});
    EXPECT_EQ(Listed(), Paths{P("good.MRP")});

    m_boxes.clear();
    EXPECT_FALSE(m_frame->OpenReport(P("cut.MRP").c_str()));
    EXPECT_EQ(App().m_Document.GetStepCount(), 1);
    EXPECT_EQ(m_boxes, Paths{NotLoadedText(P("cut.MRP"))});
    EXPECT_EQ(Listed(), Paths{P("good.MRP")});
    EXPECT_EQ(Stored(), AsEntries(Listed()));
}

// A file of random bytes chosen in the list, or with File > Open Report,
// opens nothing: the operator reads which file it was, the report shown
// stays, and the file is not listed (its entry leaves the list either way).
TEST_F(RecentFilesTest, AFileOfRandomBytesChosenToOpenSaysSoAndIsNotListed) {
    WriteReport("good.MRP");
    WriteFile("junk.MRP", RandomBytes());
    WriteFile("Telvano.ini", "[Recent File List]\nFile1=" + P("junk.MRP") + "\nFile2=" + P("good.MRP") + "\n");
    Start();
    App().m_Document.AddStep("Alpha", std::calloc(1, 4), 4, std::calloc(1, 4), 4);

    Choose(0);
    EXPECT_EQ(m_boxes, Paths{NotLoadedText(P("junk.MRP"))});
    EXPECT_EQ(App().m_Document.GetStepCount(), 1);
    EXPECT_EQ(Listed(), Paths{P("good.MRP")});
    EXPECT_EQ(Stored(), AsEntries(Listed()));

    // Listed again (a report saved there before it was spoilt).
    m_frame->AddToRecentFiles(P("junk.MRP").c_str());
    ASSERT_EQ(Listed(), (Paths{P("junk.MRP"), P("good.MRP")}));
    m_boxes.clear();

    // The operator chooses the file in the file chooser and takes it.
    ASSERT_TRUE(ChooseFileWith(ID_FILE_OPEN, P("junk.MRP"))) << "the file chooser never took the name";
    EXPECT_EQ(m_boxes, Paths{NotLoadedText(P("junk.MRP"))});
    EXPECT_EQ(App().m_Document.GetStepCount(), 1);
    EXPECT_EQ(Listed(), Paths{P("good.MRP")});
    EXPECT_EQ(Stored(), AsEntries(Listed()));
}

// A file of random bytes named on the command line is handled as a file
// that cannot be opened: the operator reads which file it was, and the
// program does not start; the file is not listed.
TEST_F(RecentFilesTest, AFileOfRandomBytesNamedAtTheStartSaysSoAndIsNotListed) {
    ASSERT_TRUE(CopySampleFolder());
    WriteFile("junk.MRP", RandomBytes());
    EXPECT_FALSE(TryStart({"junk.MRP"}));
    EXPECT_EQ(m_boxes, Paths{NotLoadedText("junk.MRP")});
    platform::ProfileFile ini(P("Telvano.ini"));
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.SectionEntries("Recent File List"), Paths{});
}

// The program itself runs the demo sequence in a copy of the sample start-up
// folder; its automatic report save lists the report, the list outlasts the
// program, and the next start opens the report from it.
TEST_F(RecentFilesTest, TheDemoRunsSavedReportIsListedAtTheNextStartAndOpens) {
    ASSERT_TRUE(RunDemoProgram());
    const std::string report = P("AUTOSAVE/P_00000001.MRP");
    ASSERT_TRUE(fs::exists(report));
    EXPECT_EQ(Stored(), AsEntries({report}));

    Start();
    EXPECT_EQ(Listed(), Paths{report});
    ASSERT_EQ(App().m_Document.GetStepCount(), 0);
    Choose(0);
    const int steps = App().m_Document.GetStepCount();
    EXPECT_GT(steps, 0);
    EXPECT_EQ(App().m_Document.ItemNames()[0], "Basic Initializing");

    // The report history names the same file the program's way: opened from
    // there it is the one entry still.
    App().m_Document.OnNewDocument();
    m_frame->OnReportHistory(0);
    EXPECT_EQ(App().m_Document.GetStepCount(), steps);
    EXPECT_EQ(Listed(), Paths{report});
    EXPECT_EQ(m_boxes, Paths{});
}

}  // namespace
