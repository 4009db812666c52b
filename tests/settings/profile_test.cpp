#include "platform/profile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>

#include "platform/paths.h"
#include "tests/settings/TempDir.h"

using namespace platform;

namespace {

std::string Read(const char* section, const char* key, const char* def, DWORD size, const std::string& file,
                 DWORD* count = nullptr) {
    std::string buffer(size + 4, '#');
    DWORD n = GetPrivateProfileString(section, key, def, buffer.data(), size, file.c_str());
    if (count) *count = n;
    return std::string(buffer.c_str());
}

// Zero-separated lists shown with "|" between the entries.
std::string List(const char* buffer, DWORD n) {
    std::string s(buffer, n);
    for (char& c : s)
        if (c == '\0') c = '|';
    return s;
}

}  // namespace

TEST(Profile, ReadsAsTheProgramExpects) {
    TempDir dir;
    dir.Write("Telvano.ini",
              "; hand-written\r\n"
              "[Remote]\r\n"
              "Baudrate=9600\r\n"
              "  Serial Port  =  3  \r\n"
              "Empty=\r\n"
              "Quoted=\"  with blanks  \"\r\n"
              "Half=\"open\r\n"
              "Long=abcdefghij\r\n"
              "Baudrate=1200\r\n"
              ";Commented=1\r\n"
              "[ Measurement Report ]\r\n"
              "Operator=Ann=Lee\r\n"
              "[REMOTE]\r\n"
              "Databits=7\r\n");
    const std::string file = dir.File("Telvano.ini");
    struct Case {
        const char* section;
        const char* key;
        const char* def;
        DWORD size;
        const char* value;
        DWORD count;
    } cases[] = {
        {"Remote", "Baudrate", "x", 255, "9600", 4},           // first of two lines wins
        {"remote", "BAUDRATE", "x", 255, "9600", 4},           // case of section and key ignored
        {"Remote", "Serial Port", "x", 255, "3", 1},           // blanks around key and value
        {"Remote", "Empty", "x", 255, "", 0},                  // present but empty: not the default
        {"Remote", "Quoted", "x", 255, "  with blanks  ", 15}, // matching quotes dropped
        {"Remote", "Half", "x", 255, "\"open", 5},
        {"Remote", "Long", "x", 5, "abcd", 4},                 // cut to the buffer
        {"Remote", "Long", "x", 1, "", 0},
        {"Remote", "Commented", "dflt", 255, "dflt", 4},       // comment lines hold no keys
        {"Remote", "Databits", "8", 255, "8", 1},              // a second section of the same name is not read
        {"Measurement Report", "Operator", "", 255, "Ann=Lee", 7},
        {"Remote", "Missing", "dflt  ", 255, "dflt", 4},       // the default loses its trailing blanks
        {"Remote", "Missing", nullptr, 255, "", 0},
        {"Nowhere", "Baudrate", "19200", 255, "19200", 5},
    };
    for (const Case& c : cases) {
        DWORD n = 0;
        EXPECT_EQ(Read(c.section, c.key, c.def, c.size, file, &n), c.value) << c.section << "/" << c.key;
        EXPECT_EQ(n, c.count) << c.section << "/" << c.key;
    }
    EXPECT_EQ(Read("Remote", "Baudrate", "19200", 255, dir.File("Missing.ini")), "19200");
}

TEST(Profile, NumbersAreReadAsText) {
    TempDir dir;
    dir.Write("a.ini", "[S]\nn=12abc\nt=abc\nneg=-5\nbig=4294967295\n");
    const std::string file = dir.File("a.ini");
    EXPECT_EQ(GetPrivateProfileInt("S", "n", 7, file.c_str()), 12u);
    EXPECT_EQ(GetPrivateProfileInt("S", "t", 7, file.c_str()), 0u);
    EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("S", "neg", 7, file.c_str())), -5);
    EXPECT_EQ(GetPrivateProfileInt("S", "big", 7, file.c_str()), 4294967295u);
    EXPECT_EQ(GetPrivateProfileInt("S", "none", 7, file.c_str()), 7u);
}

TEST(Profile, WritesChangeOneLineAndKeepTheRest) {
    TempDir dir;
    dir.Write("Telvano.ini",
              "; Station 4, do not touch the tester address\r\n"
              "[Remote]\r\n"
              "Baudrate = 9600\r\n"
              "Custom Key=kept\r\n"
              "\r\n"
              "; report settings follow\r\n"
              "[Measurement Report]\r\n"
              "Operator=Ann\r\n");
    const std::string file = dir.File("Telvano.ini");
    EXPECT_TRUE(WritePrivateProfileString("REMOTE", "baudrate", "19200", file.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Remote", "Databits", "8", file.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Barcode Reader", "Options", "1", file.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Measurement Report", "Comment", "two\nlines", file.c_str()));
    EXPECT_EQ(dir.Read("Telvano.ini"),
              "; Station 4, do not touch the tester address\r\n"
              "[Remote]\r\n"
              "Baudrate=19200\r\n"
              "Custom Key=kept\r\n"
              "Databits=8\r\n"
              "\r\n"
              "; report settings follow\r\n"
              "[Measurement Report]\r\n"
              "Operator=Ann\r\n"
              "Comment=two lines\r\n"
              "[Barcode Reader]\r\n"
              "Options=1\r\n");

    EXPECT_TRUE(WritePrivateProfileString("Remote", "Custom Key", nullptr, file.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Measurement Report", nullptr, nullptr, file.c_str()));
    EXPECT_EQ(dir.Read("Telvano.ini"),
              "; Station 4, do not touch the tester address\r\n"
              "[Remote]\r\n"
              "Baudrate=19200\r\n"
              "Databits=8\r\n"
              "\r\n"
              "; report settings follow\r\n"
              "[Barcode Reader]\r\n"
              "Options=1\r\n");
}

TEST(Profile, WriteCreatesTheFileWithLfLines) {
    TempDir dir;
    const std::string file = dir.File("TestHistory.ini");
    EXPECT_TRUE(WritePrivateProfileString("Test Report History", "No.0 Passed", "1", file.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("Test Report History", "No.0 Executed", "1", file.c_str()));
    EXPECT_EQ(dir.Read("TestHistory.ini"), "[Test Report History]\nNo.0 Passed=1\nNo.0 Executed=1\n");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", dir.File("no/such/folder.ini").c_str()));
}

// A value that a read would change (blanks at its ends, matching quotes
// around it) is written in quotes and reads back as it was written.
TEST(Profile, EveryWrittenValueReadsBackAsWritten) {
    TempDir dir;
    const std::string file = dir.File("TestHistory.ini");
    struct Case {
        const char* value;
        const char* line;
    };
    const Case cases[] = {
        {"plain value", "k=plain value"},
        {"  C:\\Reports\\a.mrp ", "k=\"  C:\\Reports\\a.mrp \""},
        {"\"quoted\"", "k=\"\"quoted\"\""},
        {"'single'", "k=\"'single'\""},
        {"\"open", "k=\"open"},
        {"tab\t", "k=\"tab\t\""},
        {" ", "k=\" \""},
        {"", "k="},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WritePrivateProfileString("S", "k", c.value, file.c_str()));
        EXPECT_EQ(dir.Read("TestHistory.ini"), std::string("[S]\n") + c.line + "\n") << c.value;
        EXPECT_EQ(Read("S", "k", "", 64, file), c.value);
    }
}

// A write of the value a key's line already holds keeps the line byte for
// byte; a line spelled otherwise (blanks, a value that needs quotes, a line
// break in the value) is written anew, as every other write is.
TEST(Profile, AValueWrittenAgainKeepsItsLineOnlyWhenItIsSpelledAsWritten) {
    TempDir dir;
    const std::string file = dir.File("Telvano.ini");
    struct Case {
        const char* line;  // as the file holds it, without its line end
        const char* value;
        const char* written;
    };
    const Case cases[] = {
        {"k=19200", "19200", "k=19200"},
        {"K=19200", "19200", "K=19200"},
        {"k=19200", "1920", "k=1920"},
        {"k=1920", "19200", "k=19200"},
        {"k = 19200", "19200", "k=19200"},
        {" k=19200", "19200", "k=19200"},
        {"k=19200 ", "19200", "k=19200"},
        {"k=\"  a \"", "  a ", "k=\"  a \""},
        {"k=  a ", "  a ", "k=\"  a \""},
        {"k=a b", "a\nb", "k=a b"},
        {"k=a\rb", "a\rb", "k=a b"},
        {"k=", "", "k="},
    };
    for (const char* end : {"\n", "\r\n"}) {
        for (const Case& c : cases) {
            dir.Write("Telvano.ini", std::string("[S]") + end + c.line + end + "[T]" + end + "x=1" + end);
            ASSERT_TRUE(WritePrivateProfileString("S", "k", c.value, file.c_str()));
            EXPECT_EQ(dir.Read("Telvano.ini"), std::string("[S]") + end + c.written + end + "[T]" + end + "x=1" + end)
                << c.line << " <- " << c.value;
        }
    }
}

TEST(Profile, AFileThatCannotBeReadIsNotWrittenOver) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    TempDir dir;
    dir.Write("Telvano.ini", "[Remote]\nBaudrate=9600\n");
    const std::string file = dir.File("Telvano.ini");
    chmod(file.c_str(), 0200);
    EXPECT_FALSE(WritePrivateProfileString("Remote", "Databits", "8", file.c_str()));
    chmod(file.c_str(), 0600);
    EXPECT_EQ(dir.Read("Telvano.ini"), "[Remote]\nBaudrate=9600\n");
}

TEST(Profile, ListsOfSectionsKeysAndEntries) {
    TempDir dir;
    dir.Write("Shortcut.ini",
              "[PHONELIST1]\nPhone A = SEQA\n; note\nno equals sign\n\n[PHONELIST2]\nB=SEQB\n");
    const std::string file = dir.File("Shortcut.ini");
    char buffer[64];
    DWORD n = GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, file.c_str());
    EXPECT_EQ(List(buffer, n + 1), "PHONELIST1|PHONELIST2||");
    n = GetPrivateProfileString("phonelist1", nullptr, "", buffer, sizeof buffer, file.c_str());
    EXPECT_EQ(List(buffer, n + 1), "Phone A||");
    n = GetPrivateProfileSection("PHONELIST1", buffer, sizeof buffer, file.c_str());
    EXPECT_EQ(List(buffer, n + 1), "Phone A = SEQA|no equals sign||");
    // A list cut by the buffer ends in two zero bytes.
    n = GetPrivateProfileSection("PHONELIST1", buffer, 8, file.c_str());
    EXPECT_EQ(n, 6u);
    EXPECT_EQ(List(buffer, 8), "Phone ||");
}

// Every list through a buffer of every size up to past its whole length:
// the buffer is filled up to the size asked for and never past it, a cut
// list ends in two zero bytes and gives size - 2, a list that fits gives
// its length without the last zero byte.
TEST(Profile, ListsCutByEveryBufferSize) {
    TempDir dir;
    dir.Write("Lists.ini", "[A]\nk=1\n; note\n  Key 2 = x \nplain line\n[Bc]\n[Empty]\n");
    const std::string file = dir.File("Lists.ini");
    enum class Kind { Sections, Keys, Entries };
    struct Case {
        Kind kind;
        const char* section;
        DWORD size;
        DWORD count;
        std::string bytes;  // the buffer as far as size, "#" where untouched
    } cases[] = {
        {Kind::Sections, nullptr, 0, 0, ""},
        {Kind::Sections, nullptr, 1, 0, std::string(1, '\0')},
        {Kind::Sections, nullptr, 2, 0, std::string(2, '\0')},
        {Kind::Sections, nullptr, 3, 1, std::string("A\0\0", 3)},
        {Kind::Sections, nullptr, 4, 2, std::string("A\0\0\0", 4)},
        {Kind::Sections, nullptr, 5, 3, std::string("A\0B\0\0", 5)},
        {Kind::Sections, nullptr, 6, 4, std::string("A\0Bc\0\0", 6)},
        {Kind::Sections, nullptr, 11, 9, std::string("A\0Bc\0Empt\0\0", 11)},
        {Kind::Sections, nullptr, 12, 11, std::string("A\0Bc\0Empty\0\0", 12)},
        {Kind::Sections, nullptr, 13, 11, std::string("A\0Bc\0Empty\0\0#", 13)},
        {Kind::Keys, "a", 0, 0, ""},
        {Kind::Keys, "a", 1, 0, std::string(1, '\0')},
        {Kind::Keys, "a", 2, 0, std::string(2, '\0')},
        {Kind::Keys, "a", 3, 1, std::string("k\0\0", 3)},
        {Kind::Keys, "a", 5, 3, std::string("k\0K\0\0", 5)},
        {Kind::Keys, "a", 8, 6, std::string("k\0Key \0\0", 8)},
        {Kind::Keys, "a", 9, 8, std::string("k\0Key 2\0\0", 9)},
        {Kind::Keys, "a", 10, 8, std::string("k\0Key 2\0\0#", 10)},
        {Kind::Keys, "Empty", 0, 0, ""},
        {Kind::Keys, "Empty", 1, 0, std::string(1, '\0')},
        {Kind::Keys, "Empty", 2, 0, std::string("\0#", 2)},
        {Kind::Keys, "Missing", 3, 0, std::string("\0##", 3)},
        {Kind::Entries, "A", 0, 0, ""},
        {Kind::Entries, "A", 1, 0, std::string(1, '\0')},
        {Kind::Entries, "A", 4, 2, std::string("k=\0\0", 4)},
        {Kind::Entries, "A", 5, 3, std::string("k=1\0\0", 5)},
        {Kind::Entries, "A", 6, 4, std::string("k=1\0\0\0", 6)},
        {Kind::Entries, "A", 16, 14, std::string("k=1\0Key 2 = x\0\0\0", 16)},
        {Kind::Entries, "A", 25, 23, std::string("k=1\0Key 2 = x\0plain lin\0\0", 25)},
        {Kind::Entries, "A", 26, 25, std::string("k=1\0Key 2 = x\0plain line\0\0", 26)},
        {Kind::Entries, "A", 27, 25, std::string("k=1\0Key 2 = x\0plain line\0\0#", 27)},
        {Kind::Entries, "Empty", 2, 0, std::string("\0#", 2)},
        {Kind::Entries, nullptr, 2, 0, std::string("\0#", 2)},
        {Kind::Entries, "Missing", 1, 0, std::string(1, '\0')},
    };
    for (const Case& c : cases) {
        std::string buffer(c.size + 4, '#');
        DWORD n = 0;
        if (c.kind == Kind::Entries) n = GetPrivateProfileSection(c.section, buffer.data(), c.size, file.c_str());
        else n = GetPrivateProfileString(c.kind == Kind::Sections ? nullptr : c.section, nullptr, "def",
                                         buffer.data(), c.size, file.c_str());
        const std::string where = std::string(c.section ? c.section : "(none)") + " size " + std::to_string(c.size);
        EXPECT_EQ(n, c.count) << where;
        EXPECT_EQ(buffer.substr(0, c.size), c.bytes) << where;
        EXPECT_EQ(buffer.substr(c.size), "####") << where << ": written past the buffer";
    }
    // No buffer at all: nothing is copied.
    EXPECT_EQ(GetPrivateProfileString(nullptr, nullptr, "", nullptr, 64, file.c_str()), 0u);
    EXPECT_EQ(GetPrivateProfileString("A", nullptr, "", nullptr, 64, file.c_str()), 0u);
    EXPECT_EQ(GetPrivateProfileSection("A", nullptr, 64, file.c_str()), 0u);
}

// Look-ups go through an index of sections and keys that every change
// keeps up to date: after lines are added above them, removed or spelled
// like sections, every key is still found where a reader of the text would
// find it (the first section and the first key of a name, without regard to
// case; names with a zero byte compared up to it and by their length).
TEST(Profile, LookUpsFollowEveryChangeOfTheFile) {
    TempDir dir;
    const std::string file = dir.File("Telvano.ini");
    dir.Write("Telvano.ini", std::string("top=0\n[A]\nk=1\n; note\n\n[b]\nK=2\nk=3\n[B]\nk=4\nx=5\n[C]\nz") +
                                 std::string("\0", 1) + "1=6\nz" + std::string("\0", 1) + "2=7\n");
    ProfileFile ini(file);
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.Get("top", "top"), std::nullopt);
    EXPECT_EQ(ini.Get("a", "K"), "1");
    EXPECT_EQ(ini.Get("B", "k"), "2");           // first section of the name, first key
    EXPECT_EQ(ini.Get("b", "x"), std::nullopt);  // only in the second [B]
    EXPECT_EQ(ini.Get(" C ", std::string("Z\0" "9", 3)), "6");
    EXPECT_EQ(ini.Get("C", std::string("z\0", 2)), std::nullopt);

    ini.Set("A", "new", "8");         // a line added above the other sections
    ini.Set("a", "K", "9");           // a line changed in place
    ini.Set("C", "y", "12");
    EXPECT_EQ(ini.Get("A", "new"), "8");
    EXPECT_EQ(ini.Get("A", "k"), "9");
    EXPECT_EQ(ini.Get("B", "k"), "2");
    EXPECT_EQ(ini.Get("C", "y"), "12");
    EXPECT_EQ(ini.Get("C", std::string("z\0" "2", 3)), "6");
    ini.Set("Fresh", "f", "10");      // a section added at the end
    ini.Set("fresh", "[G]", "11");    // a key that reads as a section of its own
    ini.RemoveKey("b", "K");          // the next key of the name comes forward
    EXPECT_EQ(ini.Get("B", "k"), "3");
    EXPECT_EQ(ini.Get("C", std::string("z\0" "2", 3)), "6");
    EXPECT_EQ(ini.Get("fresh", "F"), "10");
    EXPECT_EQ(ini.Get("G", "f"), std::nullopt);
    EXPECT_EQ(ini.KeyNames("G"), std::vector<std::string>{});
    EXPECT_EQ(ini.Get("fresh", "[G]"), std::nullopt);

    // What was saved reads back the same way.
    ASSERT_TRUE(ini.Save());
    ProfileFile again(file);
    ASSERT_TRUE(again.Load());
    for (const std::string& section : ini.SectionNames())
        for (const std::string& key : ini.KeyNames(section)) EXPECT_EQ(again.Get(section, key), ini.Get(section, key));
    EXPECT_EQ(again.SectionNames(), (std::vector<std::string>{"A", "b", "B", "C", "Fresh", "G"}));
    ini.RemoveSection("b");
    EXPECT_EQ(ini.Get("B", "k"), "4");
    EXPECT_EQ(ini.Get("B", "x"), "5");
    EXPECT_EQ(ini.Get("fresh", "f"), "10");
}

// One section asked for again and again, as the settings read key after
// key, while sections are added, removed and read anew in between.
TEST(Profile, ASectionAskedForAgainIsFoundAfterEveryChange) {
    TempDir dir;
    const std::string file = dir.File("Telvano.ini");
    dir.Write("Telvano.ini", "[A]\nk=1\n[B]\nk=2\n");
    ProfileFile ini(file);
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.Get("New", "k"), std::nullopt);  // asked for before it is there
    ini.Set("New", "k", "3");
    EXPECT_EQ(ini.Get("New", "k"), "3");
    EXPECT_EQ(ini.Get("B", "k"), "2");
    ini.RemoveSection("A");  // the sections behind it move up
    EXPECT_EQ(ini.Get("B", "k"), "2");
    EXPECT_EQ(ini.Get("New", "k"), "3");
    ini.Set("B", "[A]", "4");  // a key that reads as a section of its own
    EXPECT_EQ(ini.Get("A", "k"), std::nullopt);
    EXPECT_EQ(ini.Get("New", "k"), "3");
    dir.Write("Telvano.ini", "[New]\nk=5\n");
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.Get("New", "k"), "5");
    EXPECT_EQ(ini.Get("B", "k"), std::nullopt);
}

// A profile held in memory through many writes (a station that keeps its
// settings open) holds only what its lines say: values written over and
// over, keys added to a section above others and removed again, a value
// spelled as it stands, and what is saved is the file a reader expects.
TEST(Profile, ManyWritesToOneProfileSaveTheLastOfEach) {
    TempDir dir;
    const std::string file = dir.File("Telvano.ini");
    dir.Write("Telvano.ini", "[A]\r\nkeep = as it is \r\nk=0\r\n; note\r\n[B]\r\nx=1\r\n");
    ProfileFile ini(file);
    ASSERT_TRUE(ini.Load());
    const std::string filler(300, 'v');
    for (int i = 0; i < 500; ++i) {
        const std::string number = std::to_string(i), third = std::to_string(i % 3);
        ini.Set("a", "K", filler + number);
        ini.Set("A", "n" + third, number);
        ini.Set("B", "x", number);
        ini.Set("A", "keep", "as it is");  // the same value again leaves the line as it is
        if (i % 7 == 0) ini.RemoveKey("A", "n1");
        EXPECT_EQ(ini.Get("B", "x"), std::to_string(i));
    }
    EXPECT_EQ(ini.Get("A", "k"), filler + "499");
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(dir.Read("Telvano.ini"), "[A]\r\nkeep=as it is\r\nk=" + filler +
                                           "499\r\nn0=498\r\nn2=497\r\nn1=499\r\n; note\r\n[B]\r\nx=499\r\n");
}

TEST(Paths, ProgramSpellingsBecomeNativePaths) {
    struct Case {
        const char* in;
        const char* native;
        bool absolute;
    } cases[] = {
        {"/opt/telvano\\Telvano.ini", "/opt/telvano/Telvano.ini", true},
        {"KnownTAC\\DEFAULT.TXT", "KnownTAC/DEFAULT.TXT", false},
        {"\\KnownTAC", "/KnownTAC", true},
        {"D:\\Reports\\a.mrp", "/Reports/a.mrp", true},
        {"c:Reports", "/Reports", true},
        {"", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NativePath(c.in), c.native) << c.in;
        EXPECT_EQ(IsAbsolutePath(c.in), c.absolute) << c.in;
    }
}

TEST(Paths, ChosenFoldersBelowTheBaseAreKeptRelative) {
    struct Case {
        const char* base;
        const char* chosen;
        const char* stored;
    } cases[] = {
        {"/opt/telvano", "/opt/telvano/SEQ", "SEQ"},
        {"/opt/telvano/", "/opt/telvano/AUTOSAVE/daily", "AUTOSAVE/daily"},
        {"\\opt\\telvano", "/opt/telvano/AUTOSAVE\\daily", "AUTOSAVE/daily"},
        {"/opt/telvano", "/opt/telvano", "/opt/telvano"},        // the base itself
        {"/opt/telvano", "/opt/telvano2/SEQ", "/opt/telvano2/SEQ"},  // a sibling that shares the letters
        {"/opt/telvano", "/srv/reports", "/srv/reports"},
        {"", "/srv/reports", "/srv/reports"},
    };
    for (const Case& c : cases) EXPECT_EQ(PathRelativeTo(c.base, c.chosen), c.stored) << c.base << " " << c.chosen;
}

TEST(Paths, FileNamesAreFoundWithoutRegardToCase) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("knowntac"));
    dir.Write("knowntac/default.txt", "x");
    dir.Write("telvano.INI", "[Remote]\nBaudrate=9600\n");
    EXPECT_EQ(ResolvePath(dir.Path() + "\\KnownTAC\\DEFAULT.TXT"), dir.File("knowntac/default.txt"));
    EXPECT_EQ(ResolvePath(dir.Path() + "\\KnownTAC\\New.txt"), dir.File("knowntac/New.txt"));
    EXPECT_EQ(ResolvePath(dir.Path() + "\\Other\\New.txt"), dir.File("Other/New.txt"));

    // Reading and writing go to the file that is there, not to a second one.
    const std::string asSpelled = dir.Path() + "\\Telvano.ini";
    EXPECT_EQ(Read("Remote", "Baudrate", "", 255, asSpelled), "9600");
    EXPECT_TRUE(WritePrivateProfileString("Remote", "Databits", "8", asSpelled.c_str()));
    EXPECT_EQ(dir.Read("telvano.INI"), "[Remote]\nBaudrate=9600\nDatabits=8\n");
    EXPECT_FALSE(dir.Exists("Telvano.ini"));
}

// A file named is the file of exactly that name; a name in another case
// takes a file only when exactly one fits, and a name whose ending the
// program spelled (".SEQ") first takes the file whose name before the
// ending is the one given. Several that fit at the same step take none.
TEST(Paths, ANamedFileIsFoundByItsExactNameFirst) {
    const std::vector<std::string> folder = {"Demo.SEQ", "demo.seq", "Line.seq", "LINE.Seq", "Solo.seq"};
    struct Case {
        const char* name;
        int taken;
        std::vector<int> several;
    } cases[] = {
        {"Demo.SEQ", 0, {}},         // exact, though another differs in case only
        {"demo.seq", 1, {}},
        {"demo.SEQ", 1, {}},         // the name before the program's ending
        {"Demo.seq", 0, {}},
        {"DEMO.SEQ", -1, {0, 1}},    // two fit, none exact
        {"dEmO.sEq", -1, {0, 1}},
        {"Line.SEQ", 2, {}},
        {"LINE.SEQ", 3, {}},
        {"line.SEQ", -1, {2, 3}},
        {"SOLO.SEQ", 4, {}},         // the only one of that name
        {"solo", -1, {}},            // no file of the name
        {"Missing.SEQ", -1, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> several;
        EXPECT_EQ(PickNamed(folder, c.name, ".SEQ", &several), c.taken) << c.name;
        EXPECT_EQ(several, c.several) << c.name;
    }
    // Without an ending of the program's, only the exact name or the one
    // name in another case is taken.
    std::vector<int> several;
    EXPECT_EQ(PickNamed(folder, "demo.SEQ", {}, &several), -1);
    EXPECT_EQ(several, (std::vector<int>{0, 1}));

    // On the disk, through folders found without regard to case.
    TempDir dir;
    std::filesystem::create_directory(dir.File("Lines"));
    dir.Write("Lines/Demo.SEQ", "7");
    dir.Write("Lines/demo.seq", "4");
    const NamedFile exact = FindNamedFile(dir.Path() + "\\lines\\demo.seq", ".SEQ");
    EXPECT_TRUE(exact.found);
    EXPECT_EQ(exact.path, dir.File("Lines/demo.seq"));
    EXPECT_EQ(FindNamedFile(dir.Path() + "/lines/demo.SEQ", ".SEQ").path, dir.File("Lines/demo.seq"));
    const NamedFile two = FindNamedFile(dir.Path() + "/Lines/DEMO.SEQ", ".SEQ");
    EXPECT_FALSE(two.found);
    EXPECT_EQ(two.path, dir.File("Lines/DEMO.SEQ"));
    EXPECT_EQ(two.several, (std::vector<std::string>{dir.File("Lines/Demo.SEQ"), dir.File("Lines/demo.seq")}));
    const NamedFile none = FindNamedFile(dir.Path() + "/Lines/New.SEQ", ".SEQ");
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.path, dir.File("Lines/New.SEQ"));
    EXPECT_TRUE(none.several.empty());
    // In the root folder, however the path spells it.
    for (const char* root : {"/tmp", "\\tmp", "/TMP", "C:\\tmp"}) {
        const NamedFile top = FindNamedFile(root);
        EXPECT_TRUE(top.found) << root;
        EXPECT_EQ(top.path, "/tmp") << root;
    }
}

// A profile that grows far beyond the file it was read from (hundreds of
// keys and sections added one by one) still finds the first line of a name
// that stands twice, tells one key name in several sections apart, and
// reads back from its saved file as it was.
TEST(Profile, AProfileGrownByManyWritesFindsEveryKeyAsBefore) {
    TempDir dir;
    const std::string file = dir.File("Telvano.ini");
    dir.Write("Telvano.ini", "[S]\nd=first\nD=second\n[T]\nd=t\n");
    ProfileFile ini(file);
    ASSERT_TRUE(ini.Load());
    for (int i = 0; i < 300; ++i) {
        const std::string number = std::to_string(i);
        ini.Set("S", "key " + number, number);
        if (i % 6 == 0) ini.Set("N" + number, "d", "n" + number);
    }
    ini.Set("s", "D", "changed");  // the first "d" of [S] takes the write
    const auto check = [](const ProfileFile& profile) {
        EXPECT_EQ(profile.Get("S", "d"), "changed");
        EXPECT_EQ(profile.Get("T", "D"), "t");
        for (int i = 0; i < 300; ++i) {
            const std::string number = std::to_string(i);
            EXPECT_EQ(profile.Get("s", "KEY " + number), number);
            EXPECT_EQ(profile.Get("T", "key " + number), std::nullopt);
            if (i % 6 == 0) {
                EXPECT_EQ(profile.Get("n" + number, "D"), "n" + number);
            }
        }
    };
    check(ini);
    ASSERT_TRUE(ini.Save());
    ProfileFile again(file);
    ASSERT_TRUE(again.Load());
    check(again);
    ini.RemoveKey("S", "d");  // the second "d" of [S] comes forward
    EXPECT_EQ(ini.Get("S", "d"), "second");
}

// Room made ahead for a writer (more or fewer lines than the file has, or
// none) changes nothing it writes: the same text saved and every key found
// as in a profile that grew line by line.
TEST(Profile, RoomMadeAheadChangesNothingAWriterDoes) {
    TempDir dir;
    const std::string file = dir.File("Telvano.ini");
    const char* contents[] = {"", "[S]\r\nk=1\r\nk=2\r\n; c\r\n[T]\r\nx=3\r\n", "\xEF\xBB\xBF[T]\nx=1\n[S]\n"};
    struct Room {
        size_t lines;
        size_t bytes;
    } rooms[] = {{0, 0}, {1, 1}, {4, 16}, {300, 24 * 300}, {5000, 1}};
    auto writeAll = [](ProfileFile& ini) {
        for (int i = 0; i < 200; ++i) {
            const std::string number = std::to_string(i);
            ini.Set(i % 3 ? "S" : "T", "key " + number, std::string(static_cast<size_t>(i % 40), 'v'));
            if (i % 50 == 0) ini.Set("N" + number, "k", " n ");
        }
        ini.Set("s", "K", "changed");
    };
    for (const char* content : contents) {
        dir.Write("Telvano.ini", content);
        ProfileFile grown(file);
        ASSERT_TRUE(grown.Load());
        writeAll(grown);
        std::string expected;
        ASSERT_TRUE(grown.Save(expected));
        for (const Room& room : rooms) {
            SCOPED_TRACE(testing::Message() << content << " room " << room.lines << "/" << room.bytes);
            dir.Write("Telvano.ini", content);
            ProfileFile ini(file);
            ASSERT_TRUE(ini.Load());
            ini.Reserve(room.lines, room.bytes);
            writeAll(ini);
            std::string text;
            ASSERT_TRUE(ini.Save(text));
            EXPECT_EQ(text, expected);
            EXPECT_EQ(ini.Get("S", "k"), "changed");
            EXPECT_EQ(ini.Get("T", "x"), grown.Get("T", "x"));
            for (int i = 0; i < 200; ++i) {
                const std::string key = "KEY " + std::to_string(i);
                EXPECT_EQ(ini.Get(i % 3 ? "s" : "t", key), std::string(static_cast<size_t>(i % 40), 'v'));
                EXPECT_EQ(ini.Get(i % 3 ? "t" : "s", key), std::nullopt);
            }
        }
    }
}

// Names made once (the settings' table) read and write as their text does:
// the same file after the same writes, the same values found, whatever the
// names hold (blanks around them, another case, "=", a leading "[" or ";",
// nothing at all, a zero byte, a line break), and a section asked for by
// name and by text in turn is found after every change.
TEST(Profile, NamesMadeOnceReadAndWriteAsTheirText) {
    TempDir dir;
    const std::string file = dir.File("Telvano.ini");
    const std::string zero("k\0z", 3);
    const char* contents[] = {"",
                              "[S]\r\nk=1\r\nk=2\r\n; c\r\n[T]\r\nx=3\r\n[s]\r\nk=4\r\n",
                              "\xEF\xBB\xBF[T]\nx=1\n junk \n[S]\n a = b \n;k=5\n",
                              "[S]\nk=\"q\"\n[ T ]\nK=6\n[S]\nn=7\n"};
    struct Write {
        std::string section;
        std::string key;
        std::string value;
    };
    const std::vector<Write> writes = {
        {"S", "k", "10"},      {"s", "K", "11"},   {" T ", " x ", " 12 "}, {"S", "a", "13"},
        {"S", "new", "14"},    {"T", "a=b", "15"}, {"S", "[U", "16"},      {"U", "u", "17"},
        {"S", ";c", "18"},     {"S", "  ", "19"},  {"V", "v", "20"},       {"S", zero, "21"},
        {"S", "line\nbreak", "22"}, {"", "e", "23"}, {"T", "x", "24\r\n"},  {"S", "new", "25"},
    };
    std::vector<ProfileName> sections, keys;
    for (const Write& w : writes) {
        sections.emplace_back(w.section);
        keys.emplace_back(w.key);
    }
    const std::vector<std::string> looked = {"S", "s", "T", " T ", "U", "V", "", "W"};
    const std::vector<std::string> lookedKeys = {"k", "K", "x", "a", "a=b", "a", "new", "[U", ";c", "u",
                                                 "v", zero, "e", "n", "line\nbreak", "missing"};
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        dir.Write("Telvano.ini", content);
        ProfileFile byText(file);
        ProfileFile byName(file);
        ASSERT_TRUE(byText.Load());
        ASSERT_TRUE(byName.Load());
        for (size_t i = 0; i < writes.size(); ++i) {
            byText.Set(writes[i].section, writes[i].key, writes[i].value);
            byName.Set(sections[i], keys[i], writes[i].value);
            // Asked for by text in between: the section remembered by name
            // must not stand for the one asked for by text, nor the other way.
            EXPECT_EQ(byName.Get(looked[i % looked.size()], "k"), byText.Get(looked[i % looked.size()], "k"));
            for (size_t j = 0; j < looked.size(); ++j)
                for (const std::string& key : lookedKeys) {
                    const std::string& section = looked[j];
                    const std::string& other = looked[(j + 3) % looked.size()];
                    const ProfileName s(section), k(key);
                    SCOPED_TRACE("[" + section + "] " + key + " after write " + std::to_string(i));
                    char fromText[8] = "#######", fromName[8] = "#######";
                    // (The text form ends a name at a zero byte.)
                    EXPECT_EQ(byName.GetString(ProfileName(section.c_str()), ProfileName(key.c_str()), " def  ",
                                               fromName, sizeof fromName),
                              byText.GetString(section.c_str(), key.c_str(), " def  ", fromText, sizeof fromText));
                    EXPECT_EQ(std::string(fromName), std::string(fromText));
                    EXPECT_EQ(byName.GetString(s, k, "d"), byText.GetString(section, key, "d"));
                    EXPECT_EQ(byName.Has(s, k), byText.Has(section, key));
                    EXPECT_EQ(byName.Has(other, key), byText.Has(other, key));
                }
        }
        std::string textWritten, nameWritten;
        ASSERT_TRUE(byText.Save(textWritten));
        ASSERT_TRUE(byName.Save(nameWritten));
        EXPECT_EQ(nameWritten, textWritten);
        // And what was written reads back the same through either.
        ProfileFile reread(file);
        ASSERT_TRUE(reread.Load());
        for (const std::string& section : looked)
            for (const std::string& key : lookedKeys)
                EXPECT_EQ(reread.GetString(ProfileName(section), ProfileName(key), "d"),
                          reread.GetString(section, key, "d"))
                    << "[" << section << "] " << key;
    }
}

// Names are compared as strncasecmp compares them: up to the first zero
// byte, without regard to case. Two names of one length that agree up to a
// zero byte, wherever it stands, are one key; names that differ before it
// are two.
TEST(Profile, NamesThatAgreeUpToAZeroByteAreOneName) {
    TempDir dir;
    const std::string file = dir.File("Telvano.ini");
    for (size_t length : {1u, 7u, 8u, 9u, 17u})
        for (size_t zero = 0; zero < length; ++zero) {
            SCOPED_TRACE(testing::Message() << "length " << length << ", zero at " << zero);
            std::string written(length, 'k'), asked(length, 'K'), other(length, 'k');
            for (size_t i = 0; i < length; ++i) {
                written[i] = static_cast<char>('a' + i % 26);
                asked[i] = static_cast<char>(i > zero ? 'x' : 'A' + i % 26);
                other[i] = written[i];
            }
            written[zero] = asked[zero] = other[zero] = '\0';
            if (zero > 0) other[zero - 1] = '#';
            dir.Write("Telvano.ini", "");
            ProfileFile ini(file);
            ASSERT_TRUE(ini.Load());
            ini.Set("S", written, "1");
            EXPECT_EQ(ini.Get("s", asked), "1");
            EXPECT_EQ(ini.GetString(ProfileName("S"), ProfileName(asked), "d"), "1");
            EXPECT_EQ(ini.Get("S", other), zero > 0 ? std::nullopt : std::optional<std::string>("1"));
            ini.Set("S", asked, "2");  // the same key's line
            EXPECT_EQ(ini.KeyNames("S").size(), 1u);
            EXPECT_EQ(ini.Get("S", written), "2");
        }
}
