// The HTML exporter: a report fed through the exporter interface as an
// export pass feeds it, written as one page (byte for byte), its cells under
// the export flags, report texts kept from becoming markup, the file the
// operator chooses, a write that fails; and the frame-set pages.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <string>

#include "exporters/webport/ExportHTML.h"
#include "platform/filedialog.h"
#include "platform/messages.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/exports/CommandOutput.h"
#include "tests/exports/WriteErrorsTold.h"
#include "tests/settings/ChildStatus.h"
#include "tests/settings/TempDir.h"
#include "tests/exports/ExpectedPages.h"

namespace {

const char kHead[] =
    "<!DOCTYPE HTML PUBLIC>\n"
    "<html>\n"
    "<head>\n"
    "  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n"
    "  <meta name=\"Messbericht\" content=\"pondrano\">\n"
    "  <meta name=\"Author\" content=\"pondrano\">\n"
    "  <title>\n"
    "    pondrano Messbericht\n"
    "  </title>\n"
    "  <style type=\"text/css\">\n"
    "  h1 {font:40px Arial,sans-serif; margin:20}\n"
    "    @page :header\n"
    "      { content: first(title) \": \" first(chapter),,decimal(pageno) \" / \" decimal(pages); }\n"
    "    @page :footer\n"
    "      { content: url,,date; }\n"
    "  </style>\n"
    "  <script language=\"JavaScript\">\n"
    "  function graphikEinAus(imgFile, winId){\n"
    "    window.open(imgFile, winId, 'resizable=yes,width=600,height=400');\n"
    "  }\n"
    "  </script>\n"
    "</head>\n";

const char kTableOpening[] =
    "\n<br>\n<table border=\"1\">\n"
    "  <colgroup>\n"
    "   <col align=\"left\" width=\"400\">\n"
    "   <col align=\"center\" width=\"90\">\n"
    "   <col align=\"center\" width=\"90\">\n"
    "   <col align=\"center\" width=\"90\">\n"
    "   <col align=\"center\" width=\"90\">\n"
    "   <col align=\"center\" width=\"190\">\n"
    "  </colgroup>\n";

std::string Row(const std::string& first, const std::string& lower, const std::string& upper,
                const std::string& value, const std::string& unit, const std::string& status) {
    return "\n<tr>\n  <td>" + first + "</td>\n  <td>" + lower + "</td>\n  <td>" + upper + "</td>\n  <td>" + value +
           "</td>\n  <td>" + unit + "</td>\n  <td>" + status + "</td>\n</tr>\n";
}

// The calls of an export pass over a short report, with the line indexes the
// link object gives them: the title, two header entries, the column titles,
// a test-set heading, result rows of several kinds, a header entry between
// two rows, and a result and an invalid marker on lines without a name.
void FeedReport(ExportData& e, uint32_t flags) {
    e.ExportStart(flags);
    uint32_t line = static_cast<uint32_t>(e.ShowReportHeader("logo.bmp")) + 1;
    e.ShowHeaderEntry(line++, "Operator", "Anna");
    e.ShowHeaderEntry(line++, "DUT", "Headset 7");
    e.ShowRowHeader(++line);
    line += 2;
    e.ShowTestSetHeader(line, "Output Power");
    line += 2;
    e.ShowTestName(line, "Average Power", "Channel 0", "ignored");
    e.ShowResult(line++, -10.0, 10.0, -3.5, "dBm", BYTE{1}, BYTE{1});
    e.ShowTestName(line, "Peak Power", nullptr, nullptr);
    e.ShowResult(line++, false, 20.0, 25.25, "dBm", BYTE{0}, BYTE{1});
    e.ShowTestName(line, "Link", nullptr, nullptr);
    e.ShowResult(line++, "connected", BYTE{1}, BYTE{1});
    e.ShowTestName(line, "Drift", nullptr, nullptr);
    e.ShowInvalid(line++);
    e.ShowTestName(line, "Packets", nullptr, nullptr);
    e.ShowResult(line++, 1, 5, 7, "", BYTE{0}, BYTE{0});
    e.ShowHeaderEntry(line++, "Remark", "checked");
    e.ShowTestName(line, "Retry", nullptr, nullptr);
    e.ShowResult(line++, false, false, false, "", BYTE{1}, BYTE{1});
    e.ShowResult(line++, "orphan", BYTE{1}, BYTE{1});
    e.ShowInvalid(line++);
}

class WebportTest : public ::testing::Test {
protected:
    WebportTest() {
        platform::SetAppInstance(TV_THIS_MODULE());
        platform::SetUiLanguage(platform::Language::English);
    }

    // The page written for the report under the flags.
    std::string Export(uint32_t flags, const std::string& name = "r.htm") {
        ExportHTML e;
        e.m_strFileName = dir.File(name).c_str();
        FeedReport(e, flags);
        e.ExportEnd();
        EXPECT_TRUE(e.m_strFileName.IsEmpty());
        return dir.Read(name);
    }

    TempDir dir;
    platform::RecordingRunHost host;
    platform::ScopedRunHost scopedHost{&host};
    platform::RecordingFileDialogHost dialogs;
    platform::ScopedFileDialogHost scopedDialogs{&dialogs};
};

}  // namespace

TEST_F(WebportTest, ThePageOfAReplayedReport) {
    const std::string expected =
            std::string(kHead) +
            "<body>\n\n<h2>\nMeasurement Report</h2>\n<hr size=\"4\">\n<br>\n"
            "<br>\n"
            "Operator\tAnna<br>\n"
            "DUT\tHeadset 7<br>\n" +
            kTableOpening +
            Row("Test Name and Condition", "Lower Limit", "Upper Limit", "Measured Value", "Unit", "P/F") +
            "\n</TABLE>\n<br>\n"
            "<I>Output Power</I><br>\n" +
            kTableOpening + Row("Average Power <i>Channel 0</i>", "-10.00", "10.00", "-3.50", "dBm", "Passed") +
            Row("Peak Power", "---", "20.00", "25.25", "dBm", "Failed") +
            Row("Link", "---", "---", "connected", "---", "Passed") +
            Row("Drift", "---", "---", "---", "---", "Invalid") +
            Row("Packets", "1", "5", "---", "---", "Not Executed") +
            "\n</TABLE>\n<br>\n"
            "Remark\tchecked<br>\n" +
            kTableOpening + Row("Retry", "---", "---", "---", "---", "Passed") +
            // The orphan result's line writes nothing; the empty line after
            // an empty line is a line break.
            "<br>\n"
            "\n</table>\n<br>\n"
            "\n</body>\n</html>\n";
    EXPECT_EQ(Export(0), CrLf(expected));
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(dir.Listing(), "r.htm;");
}

// The title and the column titles come from the program's texts in the
// operator's language.
TEST_F(WebportTest, TitleAndColumnTitlesInGerman) {
    platform::SetUiLanguage(platform::Language::German);
    const std::string page = Export(0);
    platform::SetUiLanguage(platform::Language::English);
    EXPECT_NE(page.find("<h2>\r\nMessbericht</h2>"), std::string::npos);
    EXPECT_NE(page.find(CrLf(Row("Testnamen und Bedingungen", "Untergrenze", "Obergrenze", "Gemessen", "Einheit", "P/F"))),
              std::string::npos);
}

TEST_F(WebportTest, ExportFlagsLeaveOutLimitsValuesAndUnits) {
    struct Case {
        uint32_t flags;
        std::string titles;
        std::string average;
        std::string packets;
    };
    const Case cases[] = {
        {0, Row("Test Name and Condition", "Lower Limit", "Upper Limit", "Measured Value", "Unit", "P/F"),
         Row("Average Power <i>Channel 0</i>", "-10.00", "10.00", "-3.50", "dBm", "Passed"),
         Row("Packets", "1", "5", "---", "---", "Not Executed")},
        {EXPORT_NO_LIMITS, Row("Test Name and Condition", "---", "---", "Measured Value", "Unit", "P/F"),
         Row("Average Power <i>Channel 0</i>", "---", "---", "-3.50", "---", "Passed"),
         Row("Packets", "---", "---", "---", "---", "Not Executed")},
        {EXPORT_ONLY_PF, Row("Test Name and Condition", "---", "---", "---", "---", "P/F"),
         Row("Average Power <i>Channel 0</i>", "---", "---", "---", "---", "Passed"),
         Row("Packets", "---", "---", "---", "---", "Not Executed")},
        {EXPORT_ONLY_PF | EXPORT_NO_LIMITS, Row("Test Name and Condition", "---", "---", "---", "---", "P/F"),
         Row("Average Power <i>Channel 0</i>", "---", "---", "---", "---", "Passed"),
         Row("Packets", "---", "---", "---", "---", "Not Executed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        const std::string page = Export(c.flags);
        EXPECT_NE(page.find(CrLf(c.titles)), std::string::npos) << page;
        EXPECT_NE(page.find(CrLf(c.average)), std::string::npos) << page;
        EXPECT_NE(page.find(CrLf(c.packets)), std::string::npos) << page;
        // Header entries keep their text whatever the flags.
        EXPECT_NE(page.find("Operator\tAnna<br>\r\n"), std::string::npos);
    }
}

// One result behind a test name: the row's cells from the value types, the
// verdict and the execution state.
TEST_F(WebportTest, ResultCells) {
    struct Case {
        const char* what;
        void (*feed)(ExportData&);
        const char* cells;   // lower, upper, value, unit, status
    };
    const Case cases[] = {
        {"doubles", [](ExportData& e) { e.ShowResult(3, 1.5, 4.0, 2.25, "V", BYTE{1}, BYTE{1}); },
         "1.50|4.00|2.25|V|Passed"},
        {"ints", [](ExportData& e) { e.ShowResult(3, -3, 12, 1234, "Hz", BYTE{0}, BYTE{1}); },
         "-3|12|1234|Hz|Failed"},
        {"texts as limits", [](ExportData& e) { e.ShowResult(3, "low", "high", 0.004, "s", BYTE{1}, BYTE{1}); },
         "low|high|0.00|s|Passed"},
        {"null texts", [](ExportData& e) { e.ShowResult(3, nullptr, nullptr, 1.0, nullptr, BYTE{1}, BYTE{1}); },
         "---|---|1.00|---|Passed"},
        {"bool lower", [](ExportData& e) { e.ShowResult(3, true, 7, 3, "dB", BYTE{1}, BYTE{1}); },
         "---|7|3|dB|Passed"},
        {"bool value", [](ExportData& e) { e.ShowResult(3, true, true, true, "x", BYTE{0}, BYTE{1}); },
         "---|---|---|x|Failed"},
        {"no verdict", [](ExportData& e) { e.ShowResult(3, 1.0, 2.0, 1.5, "V", BYTE{2}, BYTE{1}); },
         "1.00|2.00|1.50|V|---"},
        {"not performed", [](ExportData& e) { e.ShowResult(3, 1.0, 2.0, 1.5, "V", BYTE{1}, BYTE{0}); },
         "1.00|2.00|---|V|Not Executed"},
        {"other state", [](ExportData& e) { e.ShowResult(3, 1.0, 2.0, 1.5, "V", BYTE{1}, BYTE{7}); },
         "1.00|2.00|---|V|Not Executed"},
        {"invalid state", [](ExportData& e) { e.ShowResult(3, 1.0, 2.0, 1.5, "V", BYTE{1}, BYTE{0xFF}); },
         "1.00|2.00|---|V|NAN"},
        {"bool verdict true", [](ExportData& e) { e.ShowResult(3, 1.0, 2.0, 1.5, "V", true, BYTE{1}); },
         "1.00|2.00|1.50|V|Passed"},
        {"bool verdict false", [](ExportData& e) { e.ShowResult(3, 1, false, 5, "V", false, BYTE{1}); },
         "1|---|5|V|Failed"},
        {"text result", [](ExportData& e) { e.ShowResult(3, "done", BYTE{1}, BYTE{1}); }, "---|---|done|---|Passed"},
        {"invalid marker", [](ExportData& e) { e.ShowInvalid(3); }, "---|---|---|---|Invalid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExportHTML e;
        e.ExportStart(0);
        e.ShowTestName(3, "Name", nullptr, nullptr);
        c.feed(e);
        std::string cells[5];
        std::istringstream split(c.cells);
        for (std::string& cell : cells) std::getline(split, cell, '|');
        const std::string page = e.PageText();
        EXPECT_NE(page.find(Row("Name", cells[0], cells[1], cells[2], cells[3], cells[4])), std::string::npos)
                << page;
    }
}

// Texts from devices, items and operators never become markup; characters
// beyond ASCII become character references, so the page shows them right
// under the character set it declares.
TEST_F(WebportTest, ReportTextsAreEscaped) {
    ExportHTML e;
    e.ExportStart(0);
    e.ShowReportHeader("");
    e.ShowHeaderEntry(3, "Remark <b>", "<script>alert('x')</script>");
    e.ShowTestSetHeader(4, "A & B");
    e.ShowTestName(5, "Name \"<img src=x onerror=alert(1)>\"", "M\xC3\xBCller", nullptr);
    e.ShowResult(5, "<i>", "\xFC", 1.0, "\xE2\x82\xAC", BYTE{1}, BYTE{1});
    e.m_strFileName = dir.File("e.htm").c_str();
    e.ExportEnd();
    const std::string page = dir.Read("e.htm");
    EXPECT_NE(page.find("Remark &lt;b&gt;\t&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;<br>\r\n"),
              std::string::npos)
            << page;
    EXPECT_NE(page.find("<I>A &amp; B</I><br>\r\n"), std::string::npos) << page;
    EXPECT_NE(page.find(CrLf(Row("Name &quot;&lt;img src=x onerror=alert(1)&gt;&quot; <i>M&#252;ller</i>",
                                 "&lt;i&gt;", "&#252;", "1.00", "&#8364;", "Passed"))),
              std::string::npos)
            << page;
    EXPECT_EQ(page.find("<script>alert"), std::string::npos);
    EXPECT_EQ(page.find("<img"), std::string::npos);
    for (const char c : page) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

// Control bytes of a remark become blanks, as in the XML and office
// exports: an HTML5 parser reads the page without an error about them.
TEST_F(WebportTest, ControlBytesBecomeBlanks) {
    ExportHTML e;
    e.ExportStart(0);
    e.ShowReportHeader("");
    e.ShowHeaderEntry(3, "Remark", "a\x01" "b\x07" "c");
    e.ShowTestName(5, "Drift\x1B", nullptr, nullptr);
    e.ShowResult(5, -1.0, 1.0, -0.5, "kHz\x7F", BYTE{1}, BYTE{1});
    e.m_strFileName = dir.File("c.htm").c_str();
    e.ExportEnd();
    const std::string page = dir.Read("c.htm");
    EXPECT_NE(page.find("Remark\ta b c<br>\r\n"), std::string::npos) << page;
    for (const char c : page) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte >= 0x20 || c == '\t' || c == '\r' || c == '\n') << static_cast<int>(byte);
    }
    // The parser's own errors, less those about the fixed document type line.
    const std::string command =
        "/usr/bin/python3 -c \"import sys, html5lib; p = html5lib.HTMLParser(); "
        "p.parse(open(sys.argv[1], 'rb').read()); "
        "print([e[1] for e in p.errors if 'doctype' not in e[1]])\" '" +
        dir.File("c.htm") + "' 2>&1";
    const auto [status, read] = CommandOutput(command);
    EXPECT_EQ(status, 0) << read;
    EXPECT_EQ(read, "[]\n");
}

TEST_F(WebportTest, WithoutAFileNameTheOperatorChooses) {
    dialogs.QueueAnswer(dir.File("chosen.HTM"));
    ExportHTML chosen;
    FeedReport(chosen, 0);
    chosen.ExportEnd();
    EXPECT_TRUE(chosen.m_strFileName.IsEmpty());
    EXPECT_EQ(dir.Read("chosen.HTM").rfind(CrLf(kHead), 0), 0u);

    // Cancelled: nothing is written and nothing reported.
    ExportHTML cancelled;
    FeedReport(cancelled, 0);
    cancelled.ExportEnd();

    const auto requests = dialogs.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(requests[0].defaultExtension, "HTM");
    EXPECT_EQ(requests[0].fileName, "*.HTM");
    EXPECT_EQ(requests[0].filter, "Export HTML Files (*.htm)||");
    EXPECT_EQ(requests[0].title, "Export HTML File");
    EXPECT_EQ(requests[0].flags, 0x180Eu);
    EXPECT_EQ(dir.Listing(), "chosen.HTM;");
    EXPECT_TRUE(host.Messages().empty());
}

// A page that cannot be written is reported to the main window, and a page
// written before stays whole: into a missing folder, and with the disk
// refusing the write halfway (a file-size limit, in a child process).
TEST_F(WebportTest, AFailedWriteIsReportedAndTheOldPageKept) {
    WriteErrorsTold errors(host);
    ExportHTML e;
    e.m_strFileName = dir.File("missing/r.htm").c_str();
    FeedReport(e, 0);
    e.ExportEnd();
    auto messages = host.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].msg, WM_TV_EXPORT_WRITE_ERROR);
    // The window is told which file and why.
    ASSERT_EQ(errors.told.size(), 1u);
    EXPECT_EQ(errors.told[0].file, dir.File("missing/r.htm"));
    EXPECT_EQ(errors.told[0].reason, "No such file or directory");
    EXPECT_EQ(dir.Listing(), "");

    dir.Write("r.htm", "the page of the last run");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        platform::RecordingRunHost childHost;
        platform::ScopedRunHost scoped(&childHost);
        ExportHTML big;
        big.m_strFileName = dir.File("r.htm").c_str();
        FeedReport(big, 0);
        big.ShowTestName(40, std::string(10000, 'x').c_str(), nullptr, nullptr);
        big.ExportEnd();
        const auto sent = childHost.Messages();
        _exit(sent.size() == 1 && sent[0].msg == WM_TV_EXPORT_WRITE_ERROR ? 0 : 1);
    }
    const std::optional<int> ended = ChildStatus(child);
    ASSERT_TRUE(ended) << "the exporting child did not end";
    const int status = *ended;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(dir.Read("r.htm"), "the page of the last run");
    EXPECT_EQ(dir.Listing(), "r.htm;");
}
