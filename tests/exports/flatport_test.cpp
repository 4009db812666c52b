// The text exporter: a small report fed through the exporter interface as an
// export pass feeds it, written delimited and monospaced, replacing or
// appending, to a given file or one the operator chooses; its settings from
// Flatport.INI of the start-up folder.
#include <gtest/gtest.h>

#include <string>

#include "exporters/flatport/ExportFile.h"
#include "platform/filedialog.h"
#include "platform/messages.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/exports/WriteErrorsTold.h"
#include "tests/settings/TempDir.h"

namespace {

// The calls of an export pass over a short report: title, two header
// entries, the column header, a heading and five result lines of different
// kinds, with the line indexes the link object gives them.
void FeedReport(ExportData& e, uint32_t flags) {
    e.ExportStart(flags);
    uint32_t line = static_cast<uint32_t>(e.ShowReportHeader("")) + 1;
    e.ShowHeaderEntry(line++, "Operator", "Anna");
    e.ShowHeaderEntry(line++, "DUT", "Headset, 7");
    e.ShowRowHeader(++line);
    line += 2;
    e.ShowTestSetHeader(line, "Output Power");
    line += 2;
    e.ShowTestName(line, "Average Power", "Channel 0", nullptr);
    e.ShowResult(line++, -10.0, 10.0, -3.5, "dBm", BYTE{1}, BYTE{1});
    e.ShowTestName(line, "Peak Power", nullptr, nullptr);
    e.ShowResult(line++, false, 20.0, 25.25, "dBm", BYTE{0}, BYTE{1});
    e.ShowTestName(line, "Link", nullptr, nullptr);
    e.ShowResult(line++, "connected", BYTE{1}, BYTE{1});
    e.ShowTestName(line, "Drift", nullptr, nullptr);
    e.ShowInvalid(line++);
    e.ShowTestName(line, "Packets", nullptr, nullptr);
    e.ShowResult(line++, 1, 5, 7, "", BYTE{0}, BYTE{0});
}

FlatportSettings Settings(char delimiter, bool monospaced = false, int chars = 92, bool append = false) {
    FlatportSettings s;
    s.delimiter = delimiter;
    s.monospaced = monospaced;
    s.charsPerLine = chars;
    s.append = append;
    return s;
}

std::string Export(const FlatportSettings& s, uint32_t flags, const std::string& file) {
    ExportFile e(s);
    e.m_strFileName = file.c_str();
    FeedReport(e, flags);
    e.ExportEnd();
    return e.Text();
}

class FlatportTest : public ::testing::Test {
protected:
    FlatportTest() { platform::SetUiLanguage(platform::Language::English); }
    TempDir dir;
    platform::RecordingRunHost host;
    platform::ScopedRunHost scopedHost{&host};
    platform::RecordingFileDialogHost dialogs;
    platform::ScopedFileDialogHost scopedDialogs{&dialogs};
};

const char kTabReport[] =
    "Measurement Report\n"
    "\n"
    "Operator\tAnna\n"
    "DUT\tHeadset, 7\n"
    "\n"
    "Test Name and Condition\tLower Limit\tUpper Limit\tMeasured Value\tUnit\tP/F\n"
    "\n"
    "Output Power\n"
    "\n"
    "Average Power Channel 0\t-10.00\t10.00\t-3.50\tdBm\tPassed\n"
    "Peak Power\t\t20.00\t25.25\tdBm\tFailed\n"
    "Link\t\t\tconnected\t\tPassed\n"
    "Drift\t\t\tInvalid\t\t\n"
    "Packets\t1\t5\tNot Executed\t\t\n";

}  // namespace

TEST_F(FlatportTest, DelimitedByTabOrComma) {
    EXPECT_EQ(Export(Settings('\t'), 0, dir.File("r.TXT")), kTabReport);
    EXPECT_EQ(dir.Read("r.TXT"), kTabReport);

    // A delimiter inside a text would split its cell: it becomes a blank.
    const std::string comma = Export(Settings(','), 0, dir.File("r.CSV"));
    EXPECT_EQ(dir.Read("r.CSV"), comma);
    EXPECT_NE(comma.find("DUT,Headset  7\n"), std::string::npos) << comma;
    EXPECT_NE(comma.find("Average Power Channel 0,-10.00,10.00,-3.50,dBm,Passed\n"), std::string::npos) << comma;
    EXPECT_NE(comma.find("Peak Power,,20.00,25.25,dBm,Failed\n"), std::string::npos) << comma;
}

// The tester's invalid answer is marked as such and never judged, whatever
// verdict byte the result still carries.
TEST_F(FlatportTest, AnInvalidAnswerIsMarkedNotJudged) {
    ExportFile e(Settings('\t'));
    e.ExportStart(0);
    e.ShowTestName(0, "Power Step Down", "2", nullptr);
    e.ShowResult(0, 8.0, false, 3.0, "dB", BYTE{0}, BYTE{0xFF});
    e.ShowTestName(1, "Power Step Up", nullptr, nullptr);
    e.ShowResult(1, 8.0, 1.0, 3.0, "dB", BYTE{1}, BYTE{0xFF});
    const std::string text = e.Text();
    EXPECT_NE(text.find("Power Step Down 2\t8.00\t\tNAN\tdB\t\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Power Step Up\t8.00\t1.00\tNAN\tdB\t\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Failed"), std::string::npos) << text;
    EXPECT_EQ(text.find("Passed"), std::string::npos) << text;
}

TEST_F(FlatportTest, ExportFlagsDropColumns) {
    const std::string pf = Export(Settings('\t'), EXPORT_ONLY_PF, dir.File("pf.TXT"));
    EXPECT_NE(pf.find("Test Name and Condition\tP/F\n"), std::string::npos) << pf;
    EXPECT_NE(pf.find("Average Power Channel 0\tPassed\n"), std::string::npos) << pf;
    EXPECT_NE(pf.find("Operator\tAnna\n"), std::string::npos) << pf;

    const std::string noLimits = Export(Settings('\t'), EXPORT_NO_LIMITS, dir.File("nl.TXT"));
    EXPECT_NE(noLimits.find("Test Name and Condition\tMeasured Value\tUnit\tP/F\n"), std::string::npos);
    EXPECT_NE(noLimits.find("Peak Power\t25.25\tdBm\tFailed\n"), std::string::npos) << noLimits;
}

TEST_F(FlatportTest, MonospacedFillsColumnsAndCutsLines) {
    // 70 characters: the name column keeps 16 (70 less the 54 of the others).
    const std::string text = Export(Settings('\t', true, 70), 0, dir.File("m.TXT"));
    const std::string expected =
        "Measurement Report\n"
        "\n"
        "Operator        Anna\n"
        "DUT             Headset, 7\n"
        "\n"
        "Test Name and C Lower Limit Upper Limit Measured Valu Unit    P/F\n"
        "\n"
        "Output Power\n"
        "\n"
        "Average Power C -10.00      10.00       -3.50         dBm     Passed\n"
        "Peak Power                  20.00       25.25         dBm     Failed\n"
        "Link                                    connected             Passed\n"
        "Drift                                   Invalid\n"
        "Packets         1           5           Not Executed\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(dir.Read("m.TXT"), expected);
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 70u);

    // Too short a line for the columns: the name keeps 12 characters and
    // every line is cut to the length.
    const std::string narrow = Export(Settings('\t', true, 30), 0, dir.File("n.TXT"));
    EXPECT_EQ(narrow.find("Measurement Report\n"), 0u) << narrow;
    EXPECT_NE(narrow.find("\nAverage Pow -10.00      10.00\n"), std::string::npos) << narrow;
}

TEST_F(FlatportTest, AppendKeepsTheOldContentReplaceDropsIt) {
    dir.Write("stat.TXT", "earlier export");
    Export(Settings('\t', false, 92, true), 0, dir.File("stat.TXT"));
    EXPECT_EQ(dir.Read("stat.TXT"), std::string("earlier export\n") + kTabReport);
    Export(Settings('\t', false, 92, true), 0, dir.File("stat.TXT"));
    EXPECT_EQ(dir.Read("stat.TXT"), std::string("earlier export\n") + kTabReport + kTabReport);

    Export(Settings('\t', false, 92, false), 0, dir.File("stat.TXT"));
    EXPECT_EQ(dir.Read("stat.TXT"), kTabReport);

    // Appending to a file that is not there yet creates it.
    Export(Settings('\t', false, 92, true), 0, dir.File("new.TXT"));
    EXPECT_EQ(dir.Read("new.TXT"), kTabReport);
    EXPECT_EQ(dir.Listing(), "new.TXT;stat.TXT;");
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(FlatportTest, WithoutAFileNameTheOperatorChooses) {
    dialogs.QueueAnswer(dir.File("chosen.TXT"));
    Export(Settings('\t'), 0, "");
    EXPECT_EQ(dir.Read("chosen.TXT"), kTabReport);

    // Cancelled: nothing is written and nothing reported.
    dialogs.QueueAnswer(std::nullopt);
    Export(Settings('\t'), 0, "");
    Export(Settings('\t', false, 92, true), 0, "");  // no host answer left: cancelled too

    const auto requests = dialogs.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(requests[0].defaultExtension, "TXT");
    EXPECT_EQ(requests[0].fileName, "*.TXT");
    EXPECT_EQ(requests[0].filter, "Export Text Files (*.TXT)|*.TXT||");
    EXPECT_EQ(requests[0].title, "Export Text File");
    EXPECT_EQ(requests[0].flags, platform::OFN_HIDEREADONLY | platform::OFN_PATHMUSTEXIST |
                                     platform::OFN_OVERWRITEPROMPT);
    // Appending to the chosen file overwrites nothing, so it is not asked about.
    EXPECT_EQ(requests[2].flags & platform::OFN_OVERWRITEPROMPT, 0u);
    EXPECT_EQ(dir.Listing(), "chosen.TXT;");
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(FlatportTest, AFailedWriteIsReportedToTheMainWindow) {
    WriteErrorsTold errors(host);
    Export(Settings('\t'), 0, dir.File("missing/r.TXT"));
    const auto messages = host.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].msg, WM_TV_EXPORT_WRITE_ERROR);
    // The window is told which file and why.
    ASSERT_EQ(errors.told.size(), 1u);
    EXPECT_EQ(errors.told[0].file, dir.File("missing/r.TXT"));
    EXPECT_EQ(errors.told[0].reason, "No such file or directory");
    EXPECT_EQ(dir.Listing(), "");
}

TEST_F(FlatportTest, SettingsComeFromFlatportIniOfTheStartUpFolder) {
    host.onSend = [&](UINT msg, WPARAM, LPARAM) -> LRESULT {
        return msg == WM_TV_GET_APP_DIRECTORY ? reinterpret_cast<LRESULT>(dir.Path().c_str()) : 0;
    };
    struct Case {
        const char* ini;
        char delimiter;
        bool monospaced;
        int chars;
        const char* extension;
        bool append;
    };
    const Case cases[] = {
        {"", '\t', false, 92, "TXT", false},
        {"Delimiter Character Hex=2C\nMonospaced Printout Active=1\nMonospaced Printout Chars Per Line=120\n"
         "Export File Extension=CSVX\nAppend Mode=1\n",
         ',', true, 120, "CSV", true},
        {"Delimiter Character Hex=3b\nMonospaced Printout Active=7\nAppend Mode=0\n", ';', true, 92, "TXT", false},
        // Unusable values keep the defaults.
        {"Delimiter Character Hex=00\nMonospaced Printout Chars Per Line=-5\nExport File Extension=\n", '\t', false,
         92, "TXT", false},
        {"Delimiter Character Hex=1FF\nMonospaced Printout Chars Per Line=abc\n", '\t', false, 92, "TXT", false},
    };
    for (const Case& c : cases) {
        dir.Write("Flatport.INI", std::string("[User specific export format]\n") + c.ini);
        const FlatportSettings s = ReadFlatportSettings(FlatportIniPath());
        EXPECT_EQ(s.delimiter, c.delimiter) << c.ini;
        EXPECT_EQ(s.monospaced, c.monospaced) << c.ini;
        EXPECT_EQ(s.charsPerLine, c.chars) << c.ini;
        EXPECT_EQ(s.extension, c.extension) << c.ini;
        EXPECT_EQ(s.append, c.append) << c.ini;
    }

    // The exporter the program creates reads them itself.
    dir.Write("Flatport.INI", "[User specific export format]\nDelimiter Character Hex=2C\n");
    ExportFile e;
    e.m_strFileName = dir.File("out.TXT").c_str();
    FeedReport(e, 0);
    e.ExportEnd();
    EXPECT_NE(dir.Read("out.TXT").find("Peak Power,,20.00,25.25,dBm,Failed\n"), std::string::npos);
}

namespace {

// True when every byte of the text belongs to a well-formed UTF-8 sequence.
bool IsUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace

// Values in the report's forms: two decimals for a measured number, an
// integer as it is.
TEST_F(FlatportTest, ValuesTakeTheReportsForms) {
    ExportFile e(Settings('\t'));
    e.ExportStart(0);
    e.ShowTestName(0, "Power", nullptr, nullptr);
    e.ShowResult(0, -1.0, 5.0, 3.900814844, "dBm", BYTE{1}, BYTE{1});
    e.ShowTestName(1, "Packets", nullptr, nullptr);
    e.ShowResult(1, 1, 500, 317, "", BYTE{1}, BYTE{1});
    e.ShowTestName(2, "Drift", nullptr, nullptr);
    e.ShowResult(2, false, 25.0, -0.125001, "kHz", BYTE{1}, BYTE{1});
    EXPECT_EQ(e.Text(),
              "Power\t-1.00\t5.00\t3.90\tdBm\tPassed\n"
              "Packets\t1\t500\t317\t\tPassed\n"
              "Drift\t\t25.00\t-0.13\tkHz\tPassed\n");
}

// A result given with a bool verdict is written as with the byte: true
// passed, false failed (such results were once left out of the file).
TEST_F(FlatportTest, ABoolVerdictIsWrittenLikeTheByte) {
    ExportFile e(Settings('\t'));
    e.ExportStart(0);
    e.ShowTestName(0, "Power", nullptr, nullptr);
    e.ShowResult(0, -1.0, 5.0, 3.900814844, "dBm", true, BYTE{1});
    e.ShowTestName(1, "Packets", nullptr, nullptr);
    e.ShowResult(1, 1, false, 317, "", false, BYTE{1});
    e.ShowTestName(2, "Link", nullptr, nullptr);
    e.ShowResult(2, false, false, true, "", true, BYTE{0xFF});
    EXPECT_EQ(e.Text(),
              "Power\t-1.00\t5.00\t3.90\tdBm\tPassed\n"
              "Packets\t1\t\t317\t\tFailed\n"
              "Link\t\t\tNAN\t\t\n");
}

// Texts of older reports or devices may hold Windows-1252 bytes; a cut in
// the monospaced view may fall inside a character. The file stays UTF-8 and
// columns count characters.
TEST_F(FlatportTest, TheTextIsUtf8AndColumnsCountCharacters) {
    ExportFile e(Settings('\t', true, 48));
    e.ExportStart(0);
    e.ShowTestSetHeader(0, "Gr\xC3\xB6\xC3\x9F" "e der Leistungsmessung \xB5W in allen Kan\xC3\xA4len ohne Grenze");
    e.ShowTestName(1, "Messwert f\xC3\xBCr \xB5", nullptr, nullptr);
    e.ShowResult(1, -1.0, 5.0, 3.900814844, "\xB5W", BYTE{1}, BYTE{1});
    e.ShowTestName(2, "Z\xE4hler", nullptr, nullptr);
    e.ShowResult(2, "\xFC" "berschritten", BYTE{0}, BYTE{1});
    e.m_strFileName = dir.File("u.TXT").c_str();
    e.ExportEnd();
    const std::string text = dir.Read("u.TXT");
    EXPECT_TRUE(IsUtf8(text)) << text;
    EXPECT_EQ(text,
              "Gr\xC3\xB6\xC3\x9F" "e der Leistungsmessung \xC2\xB5W in allen Kan\xC3\xA4len o\n"
              "Messwert f\xC3\xBC -1.00       5.00        3.90\n"
              "Z\xC3\xA4hler                              \xC3\xBC" "berschritte\n");
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(CharacterCount(text.substr(start, end - start)), 48u);
}
