// The lines of the sequence combo box and the softkey's functions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/engine/files/SequenceFiles.h"
#include "app/engine/settings/AppSettings.h"
#include "app/shell/run/SequenceList.h"
#include "app/shell/run/SequenceNames.h"
#include "app/shell/config/Softkey.h"
#include "platform/paths.h"
#include "tests/stringlist/StringList.h"

namespace {

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CStringArray Array(std::initializer_list<const char*> texts) {
    CStringArray a;
    for (const char* t : texts) a.Add(t);
    return a;
}

class SequenceFolder : public ::testing::Test {
protected:
    SequenceFolder() {
        char pattern[] = "/tmp/seqlist-XXXXXX";
        folder = ::mkdtemp(pattern);
        std::snprintf(settings.m_szAppDirectory, sizeof settings.m_szAppDirectory, "%s", folder.c_str());
        settings.m_nActiveIniSection = 1;
    }
    ~SequenceFolder() override { std::filesystem::remove_all(folder); }
    void Write(const std::string& name, const std::string& content = "") {
        std::ofstream(folder + "/" + name, std::ios::binary) << content;
    }
    std::vector<std::string> Fill() {
        CStringArray entries, companions;
        seqlist::ReadEntries(settings, entries, companions);
        seqlist::SortEntries(entries, companions);
        EXPECT_EQ(companions.GetSize(), entries.GetSize());
        return stringlist::Texts(entries);
    }

    std::string folder;
    AppSettings settings;
};

}  // namespace

// Every line opens its file again: the name is the file's without its last
// ".SEQ" (a second one stays), upper-cased where that name opens the file;
// of files whose names differ in case only and none spelled upper-case,
// each is offered by its own name, as the file of exactly a name is the one
// that name opens. Two files that differ only in the case of their endings
// have one name: the one that name opens is offered.
TEST_F(SequenceFolder, FileNameModeListsTheSequenceFilesByTheNamesThatOpenThem) {
    Write("line2.seq");
    Write("Line1.SEQ");
    Write("a.seq.SEQ");
    Write("Demo2.SEQ.SEQ");
    Write("board.seq", "lower");
    Write("Board.SEQ", "mixed");
    Write("x.seq", "lower ending");
    Write("x.SEQ", "upper ending");
    Write("notes.txt");
    Write("Shortcut.ini", "[PHONELIST1]\nX=Y\n");
    std::filesystem::create_directory(folder + "/dir.seq");
    // What the toolbar loads for each line is the file it stands for, a
    // file of its own for each line.
    auto opened = [&](const std::string& line) {
        const platform::NamedFile file = seqfiles::FindSequenceFile(seqnames::SequencePath(settings, line.c_str()).str());
        EXPECT_TRUE(file.found && std::filesystem::is_regular_file(file.path)) << line << " opens " << file.path;
        return ReadWhole(file.path);
    };
    const std::vector<std::string> lines = Fill();
    EXPECT_EQ(lines, (std::vector<std::string>{"A.SEQ", "Board", "board", "DEMO2.SEQ", "LINE1", "LINE2", "x"}));
    EXPECT_EQ(opened("Board"), "mixed");
    EXPECT_EQ(opened("board"), "lower");
    EXPECT_EQ(opened("x"), "upper ending");
    // A file spelled as its name is upper-cased is the one that name opens.
    Write("BOARD.SEQ", "upper");
    EXPECT_EQ(Fill(), (std::vector<std::string>{"A.SEQ", "Board", "BOARD", "board", "DEMO2.SEQ", "LINE1", "LINE2", "x"}));
    EXPECT_EQ(opened("BOARD"), "upper");
    EXPECT_EQ(opened("Board"), "mixed");
    EXPECT_EQ(opened("board"), "lower");
    for (const std::string& line : Fill()) opened(line);

    // The sequence folder setting wins over the start-up folder.
    std::filesystem::create_directory(folder + "/SEQ");
    Write("SEQ/Other.seq");
    std::snprintf(settings.m_szSequenceDirectory, sizeof settings.m_szSequenceDirectory, "%s\\seq", folder.c_str());
    EXPECT_EQ(Fill(), std::vector<std::string>{"OTHER"});
}

// The toolbar marks the line of the file loaded: a line of that name or
// another case of it that opens the same file, never a line of a file of
// the same name in another folder.
TEST_F(SequenceFolder, TheLoadedSequencesLineIsTheLineThatOpensItsFile) {
    Write("Demo.SEQ");
    Write("demo.seq");
    Write("Other.SEQ");
    std::filesystem::create_directory(folder + "/sub");
    Write("sub/Other.SEQ");
    CStringArray entries, companions;
    seqlist::ReadEntries(settings, entries, companions);
    seqlist::SortEntries(entries, companions);
    ASSERT_EQ(stringlist::Texts(entries), (std::vector<std::string>{"Demo", "demo", "OTHER"}));
    struct Case {
        const char* directory;
        const char* name;
        const char* line;  // empty: none
    } cases[] = {
        {"", "Demo", "Demo"}, {"", "demo", "demo"},   {"", "OTHER", "OTHER"}, {"", "other", "OTHER"},
        {"", "DEMO", ""},     {"sub", "Other", ""},   {"", "Missing", ""},    {"", "", ""},
    };
    for (const Case& c : cases) {
        std::snprintf(settings.m_szLastSequenceDirectory, sizeof settings.m_szLastSequenceDirectory, "%s", c.directory);
        std::snprintf(settings.m_szLastSequenceLoaded, sizeof settings.m_szLastSequenceLoaded, "%s", c.name);
        const int line = seqlist::LoadedSequenceLine(settings, entries, companions);
        EXPECT_EQ(line < 0 ? std::string() : entries[line].str(), c.line) << c.directory << "/" << c.name;
    }
    // A short list's lines are no files.
    settings.m_nSequenceListMode = 1;
    std::snprintf(settings.m_szLastSequenceLoaded, sizeof settings.m_szLastSequenceLoaded, "Demo");
    EXPECT_EQ(seqlist::LoadedSequenceLine(settings, entries, companions), -1);
}

TEST_F(SequenceFolder, ShortListModeListsTheKeysOfTheActiveSection) {
    Write("line1.seq");
    Write("Shortcut.ini", "[PHONELIST1]\nOne=SEQ_1\n[PHONELIST2]\nHeadset A=SEQ_HS_A\n=orphan\nnokey\nHeadset B =x\n");
    settings.m_nSequenceListMode = 1;
    settings.m_nActiveIniSection = 2;
    EXPECT_EQ(Fill(), (std::vector<std::string>{"Headset A", "Headset B"}));
    settings.m_nActiveIniSection = 1;
    EXPECT_EQ(Fill(), std::vector<std::string>{"One"});
    settings.m_nActiveIniSection = 3;
    EXPECT_TRUE(Fill().empty());
    settings.m_nSequenceListMode = 2;
    EXPECT_TRUE(Fill().empty());
    std::filesystem::remove(folder + "/Shortcut.ini");
    settings.m_nSequenceListMode = 1;
    EXPECT_TRUE(Fill().empty());
}

TEST_F(SequenceFolder, AnEmptyFolderGivesNoLines) { EXPECT_TRUE(Fill().empty()); }

TEST(SequenceList, SortsWithoutRegardToCaseAndMovesTheCompanionsAlong) {
    CStringArray entries = Array({"beta", "Alpha", "alpha", "Beta", "_x"});
    CStringArray companions = Array({"", "2", "", "b", ""});
    seqlist::SortEntries(entries, companions);
    EXPECT_EQ(stringlist::Texts(entries), (std::vector<std::string>{"_x", "alpha", "Alpha", "beta", "Beta"}));
    EXPECT_EQ(stringlist::Texts(companions), (std::vector<std::string>{"", "", "2", "", "b"}));

    CStringArray shortEntries = Array({"x"});
    CStringArray longCompanions = Array({"1", "2"});
    seqlist::PadLists(shortEntries, longCompanions);
    EXPECT_EQ(stringlist::Texts(shortEntries), (std::vector<std::string>{"x", ""}));
}

// Lines that compare equal without regard to case end up where the
// combo box has always put them (the order of its pairwise exchanges, not
// the order they came in), whatever way the sort gets there.
TEST(SequenceList, LinesEqualWithoutRegardToCaseKeepTheirFormerPlaces) {
    struct Case {
        std::vector<const char*> entries, companions, sortedEntries, sortedCompanions;
    };
    const Case cases[] = {
        {{"b", "A", "a", "B", "a", "c", "C"}, {"", "", "", "", "", "", ""},
         {"A", "a", "a", "B", "b", "c", "C"}, {"", "", "", "", "", "", ""}},
        {{"k", "K", "j", "k", "J", "K"}, {"", "", "", "1", "", ""},
         {"j", "J", "k", "K", "K", "k"}, {"", "", "", "", "", "1"}},
        {{"Z", "z", "y", "Y", "x", "X", "Z"}, {"2", "2", "", "", "1", "1", ""},
         {"x", "X", "y", "Y", "Z", "z", "Z"}, {"1", "1", "", "", "", "2", "2"}},
    };
    for (const Case& c : cases) {
        CStringArray entries, companions;
        for (const char* t : c.entries) entries.Add(t);
        for (const char* t : c.companions) companions.Add(t);
        seqlist::SortEntries(entries, companions);
        EXPECT_EQ(stringlist::Texts(entries), std::vector<std::string>(c.sortedEntries.begin(), c.sortedEntries.end()));
        EXPECT_EQ(stringlist::Texts(companions), std::vector<std::string>(c.sortedCompanions.begin(), c.sortedCompanions.end()));
    }
}

TEST(SequenceList, LineTextPlacesTheCompanionAtTheRightEdge) {
    // Client width 100, widest companion 20, blank 4, entry with its blank 24:
    // (100 - 20 - 24) / 4 = 14 blanks, of which 12 are used.
    EXPECT_EQ(seqlist::LineText("Headset", "A1", 100, 20, 4, 24), CString("Headset") + CString(std::string(12, ' ')) + "A1");
    EXPECT_EQ(seqlist::LineText("Headset", "", 100, 20, 4, 24), "Headset");
    EXPECT_EQ(seqlist::LineText("Headset", "A1", 50, 20, 4, 24), "HeadsetA1");

    // Client width, widest companion, blank, entry: blanks used, two fewer than fit.
    struct Row {
        int client, widest, blank, entry;
        int blanks;
    } rows[] = {
        {36, 20, 4, 8, 0},       // two fit: none used
        {40, 20, 4, 8, 1},       // three fit
        {43, 20, 4, 8, 1},       // the rest of a blank is not one
        {1000, 0, 1, 0, 998},    // a wide box
        {100, 20, 0, 24, 0},     // no width of a blank known
        {10, 20, 4, 24, 0},      // no room at all
        {100, 20, -4, 24, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.client);
        EXPECT_EQ(seqlist::LineText("E", "C", r.client, r.widest, r.blank, r.entry),
                  CString("E") + CString(std::string(static_cast<size_t>(r.blanks), ' ')) + "C");
    }
}

TEST(SequenceList, FindsEntriesAndKeepsTheSelectionOnlyWhereItWas) {
    const CStringArray entries = Array({"LINE1", "LINE2", "LINE2"});
    const CStringArray companions = Array({"", "", "b"});
    EXPECT_EQ(seqlist::FindEntry(entries, companions, "LINE2", "b"), 2);
    EXPECT_EQ(seqlist::FindEntry(entries, companions, "line2", ""), -1);
    EXPECT_EQ(seqlist::FindEntry(entries, companions, "LINE2", ""), 1);
    // Only lines both lists have are searched.
    struct Row {
        std::initializer_list<const char*> entries, companions;
        int found;
    } rows[] = {
        {{"A", "B", "C"}, {"", "x"}, 1},
        {{"A", "B"}, {"", "y", "x"}, -1},
        {{"A", "B", "B"}, {"", "x", "x"}, 1},
        {{}, {"x"}, -1},
        {{"B"}, {}, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.found);
        EXPECT_EQ(seqlist::FindEntry(Array(r.entries), Array(r.companions), "B", "x"), r.found);
    }

    EXPECT_EQ(seqlist::KeptSelection(1, "LINE2", entries), 1);
    // A file added in front moved the line: the selection is lost.
    EXPECT_EQ(seqlist::KeptSelection(1, "LINE2", Array({"A", "LINE1", "LINE2"})), -1);
    EXPECT_EQ(seqlist::KeptSelection(-1, "", entries), -1);
    EXPECT_EQ(seqlist::KeptSelection(5, "LINE2", entries), -1);
}

TEST(SequenceNames, PlainNamesAndKeys) {
    struct Row {
        const char* name;
        bool file, key;
    } rows[] = {
        {"LINE1", true, true},   {"Headset A", true, true}, {"x=y", true, false},   {"[x]", true, false},
        {"a;b", true, false},    {"../x", false, false},    {"a\\b", false, false}, {"a/b", false, false},
        {"..", false, false},    {"a\tb", false, false},    {"", false, false},     {"a\x7f", false, false},
        {"v1.2", true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(seqnames::IsPlainFileName(r.name), r.file);
        EXPECT_EQ(seqnames::IsPlainIniKey(r.name), r.key);
    }
    EXPECT_EQ(seqnames::CodePart("ABC123XYZ", 3, 3), "123");
    EXPECT_EQ(seqnames::CodePart("ABC123XYZ", 7, 10), "YZ");
    EXPECT_EQ(seqnames::CodePart("ABC", 5, 3), "");
}

// The sequence's name a file name gives: its one ".SEQ" ending cut off, in
// any case; a name without it, or with nothing before it, is no sequence
// file's. And back: the name followed by the ending as the program spells it.
TEST(SequenceNames, TheNameOfASequenceFileIsItsNameWithoutItsOneEnding) {
    struct Row {
        const char* file;
        bool sequenceFile;
        const char* name;
    } rows[] = {
        {"Demo.SEQ", true, "Demo"},          {"demo.seq", true, "demo"},   {"DEMO2.SEQ.SEQ", true, "DEMO2.SEQ"},
        {"Board.Seq", true, "Board"},        {"BoardX", false, "BoardX"},  {"Board.SEQX", false, "Board.SEQX"},
        {".SEQ", false, ""},                 {"a.SEQ", true, "a"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        EXPECT_EQ(seqfiles::IsSequenceFileName(r.file), r.sequenceFile);
        EXPECT_EQ(seqfiles::SequenceNameOfFile(r.file), r.name);
    }
    EXPECT_EQ(seqfiles::SequenceFileName("DEMO2.SEQ"), "DEMO2.SEQ.SEQ");
}

TEST(Softkey, EachFunctionTogglesItsSettingAndShowsItsState) {
    AppSettings s;
    s.m_nActiveIniSection = 2;
    struct Row {
        int option;
        bool refill;
    } rows[] = {{1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {6, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.option);
        s.m_nSoftkeyOption = r.option;
        const bool before = softkey::IsPressed(s);
        EXPECT_EQ(softkey::Press(s), r.refill);
        EXPECT_NE(softkey::IsPressed(s), before);
        softkey::Press(s);
        EXPECT_EQ(softkey::IsPressed(s), before);
    }
    EXPECT_EQ(s.m_dwReportSetting, 0u);

    // The list section: 2 becomes 1 (released), any other value 1 becomes 2.
    s.m_nSoftkeyOption = softkey::SOFTKEY_LIST_SECTION;
    s.m_nActiveIniSection = 2;
    softkey::Press(s);
    EXPECT_EQ(s.m_nActiveIniSection, 1);
    EXPECT_FALSE(softkey::IsPressed(s));
    s.m_nActiveIniSection = 5;
    EXPECT_TRUE(softkey::IsPressed(s));
    softkey::Press(s);
    EXPECT_EQ(s.m_nActiveIniSection, 1);

    s.m_nSoftkeyOption = 0;
    EXPECT_FALSE(softkey::Press(s));
    EXPECT_FALSE(softkey::IsPressed(s));
    s.m_nSoftkeyOption = 7;
    EXPECT_TRUE(softkey::IsPressed(s));

    EXPECT_TRUE(softkey::CaptionFits("Analyze"));
    EXPECT_TRUE(softkey::CaptionFits("12345678901"));
    EXPECT_FALSE(softkey::CaptionFits("123456789012"));
}

// While a run goes the list switch waits for its end (the lists name the
// sequence running); every other function stays at hand.
TEST(Softkey, OnlyTheListSwitchWaitsForTheRunsEnd) {
    AppSettings s;
    for (int option = softkey::SOFTKEY_NONE; option <= softkey::SOFTKEY_LIST_SECTION; ++option) {
        SCOPED_TRACE(option);
        s.m_nSoftkeyOption = option;
        EXPECT_EQ(softkey::MayPress(s, false), option != softkey::SOFTKEY_NONE);
        EXPECT_EQ(softkey::MayPress(s, true),
                  option != softkey::SOFTKEY_NONE && option != softkey::SOFTKEY_LIST_SECTION);
    }
}
