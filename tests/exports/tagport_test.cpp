// The XML exporter: the line store an export pass fills, the file written
// for a replayed report, the export flags, the result forms, the texts made
// safe for XML, the file chosen by name or by the operator, and a failed
// write.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

#include "exporters/tagport/ExportXML.h"
#include "exporters/tagport/XmlText.h"
#include "platform/filedialog.h"
#include "platform/messages.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/exports/CommandOutput.h"
#include "tests/exports/WriteErrorsTold.h"
#include "tests/settings/TempDir.h"

namespace {

// The file is written with CR LF line ends; the expected texts here are
// written with "\n".
std::string Crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

const char kEmptyDocument[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<root>\n"
    "<header>\n"
    "</header>\n"
    "<Test_Results>\n"
    "</Test_Results>\n"
    "</root>\n";

// The calls of an export pass over a short report, with the line indexes
// the dispatch and the link object give them: header entries (one of them
// late in the report), a step before the first test-set header, two
// headers in a row, results of several forms, an invalid mark after a test
// name and one on a line of its own.
void FeedReport(ExportData& e, uint32_t flags) {
    e.ExportStart(flags);
    uint32_t line = static_cast<uint32_t>(e.ShowReportHeader("logo.bmp")) + 1;
    e.ShowHeaderEntry(line++, "Operator Name:", "Anna & Ben");
    e.ShowHeaderEntry(line++, "DUT", "Headset <7>");
    e.ShowRowHeader(++line);
    line += 2;
    e.ShowTestName(line, "Link Setup", nullptr, nullptr);
    e.ShowResult(line++, "connected", BYTE{1}, BYTE{1});
    e.ShowTestSetHeader(line, "Output Power");
    line += 2;
    e.ShowTestSetHeader(line, "Channel 0");
    line += 2;
    e.ShowTestName(line, "Average Power", "at 0 dBm", "not written");
    e.ShowResult(line++, -10.0, 10.0, -3.5, "dBm", BYTE{1}, BYTE{1});
    e.ShowTestName(line, "Peak Power", nullptr, nullptr);
    e.ShowResult(line++, false, 20.0, 25.25, "dBm", BYTE{0}, BYTE{1});
    e.ShowTestSetHeader(line, "Modulation");
    line += 2;
    e.ShowTestName(line, "Frequency Drift", nullptr, nullptr);
    e.ShowInvalid(line++);
    e.ShowTestName(line, "Packets", nullptr, nullptr);
    e.ShowResult(line++, 1, 5, 7, "", BYTE{0}, BYTE{0});
    e.ShowInvalid(line++);
    e.ShowResult(line++, "alone", BYTE{1}, BYTE{1});
    e.ShowHeaderEntry(line++, "Date", "2026-12-13");
}

const char kReport[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<root>\n"
    "<header>\n"
    "<Operator_Name>Anna &amp; Ben</Operator_Name>\n"
    "<DUT>Headset &lt;7&gt;</DUT>\n"
    "<Date>2026-12-13</Date>\n"
    "</header>\n"
    "<Test_Results>\n"
    "<test_step>\n"
    "<description>Link Setup</description>\n"
    "<Low_Limit></Low_Limit>\n"
    "<High_Limit></High_Limit>\n"
    "<Measurement_Value>connected</Measurement_Value>\n"
    "<Unit></Unit>\n"
    "<Status>Passed</Status>\n"
    "</test_step>\n"
    "<Block>\n"
    "<block_no>1</block_no>\n"
    "<line>\n"
    "<no>1</no>\n"
    "<description>Output Power</description>\n"
    "</line>\n"
    "<line>\n"
    "<no>2</no>\n"
    "<description>Channel 0</description>\n"
    "</line>\n"
    "<test_step>\n"
    "<description>Average_Power</description>\n"
    "<Additional_Specifier>at 0 dBm</Additional_Specifier>\n"
    "<Low_Limit>-10.00</Low_Limit>\n"
    "<High_Limit>10.00</High_Limit>\n"
    "<Measurement_Value>-3.50</Measurement_Value>\n"
    "<Unit>dBm</Unit>\n"
    "<Status>Passed</Status>\n"
    "</test_step>\n"
    "<test_step>\n"
    "<description>Peak_Power</description>\n"
    "<Low_Limit></Low_Limit>\n"
    "<High_Limit>20.00</High_Limit>\n"
    "<Measurement_Value>25.25</Measurement_Value>\n"
    "<Unit>dBm</Unit>\n"
    "<Status>Failed</Status>\n"
    "</test_step>\n"
    "</Block>\n"
    "<Block>\n"
    "<block_no>2</block_no>\n"
    "<line>\n"
    "<no>1</no>\n"
    "<description>Modulation</description>\n"
    "</line>\n"
    "<test_step>\n"
    "<description>Frequency Drift</description>\n"
    "<Low_Limit></Low_Limit>\n"
    "<High_Limit></High_Limit>\n"
    "<Measurement_Value></Measurement_Value>\n"
    "<Unit></Unit>\n"
    "<Status>Invalid</Status>\n"
    "</test_step>\n"
    "<test_step>\n"
    "<description>Packets</description>\n"
    "<Low_Limit>1</Low_Limit>\n"
    "<High_Limit>5</High_Limit>\n"
    "<Measurement_Value></Measurement_Value>\n"
    "<Unit></Unit>\n"
    "<Status>Not Executed</Status>\n"
    "</test_step>\n"
    "</Block>\n"
    "</Test_Results>\n"
    "</root>\n";

// The test_step element of one result line behind a test name.
std::string Step(const std::string& name, const std::string& low, const std::string& high, const std::string& value,
                 const std::string& unit, const std::string& status) {
    return Crlf("<test_step>\n<description>" + name + "</description>\n<Low_Limit>" + low + "</Low_Limit>\n" +
                "<High_Limit>" + high + "</High_Limit>\n<Measurement_Value>" + value + "</Measurement_Value>\n" +
                "<Unit>" + unit + "</Unit>\n<Status>" + status + "</Status>\n</test_step>\n");
}

class TagportTest : public ::testing::Test {
protected:
    TagportTest() {
        platform::SetAppInstance(TV_THIS_MODULE());
        platform::SetUiLanguage(platform::Language::English);
    }

    // One result line behind the test name "Power", alone in a report.
    std::string OneResult(uint32_t flags, const std::function<void(ExportXML&)>& result) {
        ExportXML e;
        e.ExportStart(flags);
        e.ShowTestName(3, "Power", nullptr, nullptr);
        result(e);
        return e.Document();
    }

    TempDir dir;
    platform::RecordingRunHost host;
    platform::ScopedRunHost scopedHost{&host};
    platform::RecordingFileDialogHost dialogs;
    platform::ScopedFileDialogHost scopedDialogs{&dialogs};
};

}  // namespace

TEST_F(TagportTest, AnExportWithoutLinesIsTheBareDocument) {
    ExportXML e;
    e.m_strFileName = dir.File("empty.XML").c_str();
    e.ExportStart(0);
    e.ExportEnd();
    EXPECT_EQ(dir.Read("empty.XML"), Crlf(kEmptyDocument));

    // The report title alone is no line of the file either.
    ExportXML titled;
    titled.m_strFileName = dir.File("titled.XML").c_str();
    EXPECT_EQ(titled.ShowReportHeader("logo.bmp"), 2);
    titled.ExportEnd();
    EXPECT_EQ(dir.Read("titled.XML"), Crlf(kEmptyDocument));
}

TEST_F(TagportTest, AReplayedReportIsWrittenToTheNamedFile) {
    ExportXML e;
    e.m_strFileName = dir.File("report.XML").c_str();
    FeedReport(e, 0);
    e.ExportEnd();
    EXPECT_EQ(dir.Read("report.XML"), Crlf(kReport));
    // The name serves one export; nobody was asked and nothing reported.
    EXPECT_TRUE(e.m_strFileName.IsEmpty());
    EXPECT_TRUE(dialogs.Requests().empty());
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(dir.Listing(), "report.XML;");

    // An existing file is replaced without a question.
    ExportXML again;
    again.m_strFileName = dir.File("report.XML").c_str();
    again.ExportEnd();
    EXPECT_EQ(dir.Read("report.XML"), Crlf(kEmptyDocument));
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(TagportTest, TheLineStoreHoldsEveryLineByItsIndex) {
    ExportXML e;
    e.ExportStart(0);
    // Lines in any order: growing the store leaves the lines below alone.
    e.ShowTestName(6, "Average Power", "at 0 dBm", "extra text");
    e.ShowHeaderEntry(2, "DUT", "Headset");
    EXPECT_EQ(e.ShowReportHeader("logo.bmp"), 2);
    e.ShowTestSetHeader(4, "Output Power");
    e.ShowResult(6, 1.5, 4.0, 2.25, "dBm", BYTE{1}, BYTE{1});
    e.ShowResult(9, "alone", BYTE{1}, BYTE{1});

    for (const CStringArray* texts : {&e.m_saExtra, &e.m_saDescription, &e.m_saSpecifier, &e.m_saLowLimit,
                                      &e.m_saHighLimit, &e.m_saValue, &e.m_saUnit, &e.m_saStatus})
        EXPECT_EQ(texts->GetSize(), 10);
    ASSERT_EQ(e.m_waLineKind.GetSize(), 10);

    const WORD kinds[] = {ExportXML::LINE_NONE,   ExportXML::LINE_NONE,          ExportXML::LINE_HEADER_ENTRY,
                          ExportXML::LINE_NONE,   ExportXML::LINE_TEST_SET_HEADER, ExportXML::LINE_NONE,
                          ExportXML::LINE_RESULT, ExportXML::LINE_NONE,          ExportXML::LINE_NONE,
                          ExportXML::LINE_NONE};
    for (int n = 0; n < 10; ++n) EXPECT_EQ(e.m_waLineKind[n], kinds[n]) << n;

    EXPECT_EQ(e.m_saDescription[0], "Measurement Report");
    EXPECT_EQ(e.m_saDescription[2], "DUT");
    EXPECT_EQ(e.m_saLowLimit[2], "Headset");
    EXPECT_EQ(e.m_saDescription[4], "Output Power");
    EXPECT_EQ(e.m_saDescription[6], "Average Power");
    EXPECT_EQ(e.m_saSpecifier[6], "at 0 dBm");
    EXPECT_EQ(e.m_saExtra[6], "extra text");
    EXPECT_EQ(e.m_saLowLimit[6], "1.50");
    EXPECT_EQ(e.m_saHighLimit[6], "4.00");
    EXPECT_EQ(e.m_saValue[6], "2.25");
    EXPECT_EQ(e.m_saUnit[6], "dBm");
    EXPECT_EQ(e.m_saStatus[6], "Passed");
    EXPECT_EQ(e.m_saValue[9], "alone");
    // The third text of a test name and the title are never written.
    const std::string document = e.Document();
    EXPECT_EQ(document.find("extra text"), std::string::npos);
    EXPECT_EQ(document.find("Measurement Report"), std::string::npos);
    EXPECT_EQ(document.find("alone"), std::string::npos);

    // A header line after a test name on the same line replaces its extra text.
    e.ShowHeaderEntry(6, "Operator", "Anna");
    EXPECT_TRUE(e.m_saExtra[6].IsEmpty());
    EXPECT_EQ(e.m_waLineKind[6], ExportXML::LINE_HEADER_ENTRY);
}

TEST_F(TagportTest, FlagsLeaveOutValuesLimitsAndUnits) {
    const struct {
        uint32_t flags;
        const char* low;
        const char* high;
        const char* value;
        const char* unit;
    } cases[] = {
        {0, "1.50", "4.00", "2.25", "dBm"},
        {ExportXML::EXPORT_ONLY_PF, "", "", "", ""},
        {ExportXML::EXPORT_NO_LIMITS, "", "", "2.25", ""},
        {ExportXML::EXPORT_ONLY_PF | ExportXML::EXPORT_NO_LIMITS, "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        ExportXML e;
        e.ExportStart(c.flags);
        EXPECT_EQ(e.m_dwFlags, c.flags);
        e.ShowTestName(3, "Output Power", "Channel 0", nullptr);
        e.ShowResult(3, 1.5, 4.0, 2.25, "dBm", BYTE{1}, BYTE{1});
        e.ShowTestName(4, "Link", nullptr, nullptr);
        e.ShowResult(4, "connected", BYTE{0}, BYTE{1});
        const std::string document = e.Document();
        EXPECT_NE(document.find(Crlf("<description>Output_Power</description>\n"
                                     "<Additional_Specifier>Channel 0</Additional_Specifier>\n"
                                     "<Low_Limit>") +
                                c.low + Crlf("</Low_Limit>\n<High_Limit>") + c.high +
                                Crlf("</High_Limit>\n<Measurement_Value>") + c.value +
                                Crlf("</Measurement_Value>\n<Unit>") + c.unit +
                                Crlf("</Unit>\n<Status>Passed</Status>\n")),
                  std::string::npos)
            << document;
        // A text-only result keeps its text unless only pass/fail is shown.
        const std::string linkValue = (c.flags & ExportXML::EXPORT_ONLY_PF) ? "" : "connected";
        EXPECT_NE(document.find(Step("Link", "", "", linkValue, "", "Failed")), std::string::npos) << document;
    }
}

TEST_F(TagportTest, StatusFollowsTheExecutionStateAndTheVerdict) {
    const struct {
        BYTE verdict;
        BYTE state;
        const char* value;
        const char* status;
    } cases[] = {
        {1, 1, "2.25", "Passed"},         {0, 1, "2.25", "Failed"}, {2, 1, "2.25", ""},
        {1, 0, "", "Not Executed"},       {1, 0xFF, "", "NAN"},     {0, 0xFF, "", "NAN"},
        {1, 7, "", "Not Executed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.verdict) + "/" + std::to_string(c.state));
        const std::string document =
            OneResult(0, [&](ExportXML& e) { e.ShowResult(3, 1.5, 4.0, 2.25, "dBm", c.verdict, c.state); });
        EXPECT_NE(document.find(Step("Power", "1.50", "4.00", c.value, "dBm", c.status)), std::string::npos)
            << document;
    }

    // A result that has no verdict leaves an earlier status of its line.
    const std::string kept = OneResult(0, [](ExportXML& e) {
        e.ShowInvalid(3);
        e.ShowResult(3, 1.5, 4.0, 2.25, "dBm", BYTE{2}, BYTE{1});
    });
    EXPECT_NE(kept.find(Step("Power", "1.50", "4.00", "2.25", "dBm", "Invalid")), std::string::npos) << kept;
}

// Every value triple, once with a byte verdict (failed) and once with a
// bool verdict (passed): a bool limit is no limit, a bool value no number.
TEST_F(TagportTest, EveryResultFormStoresItsValues) {
    using Result = std::function<void(ExportXML&, BYTE, bool, bool)>;
    const struct {
        const char* form;
        Result call;
        const char* low;
        const char* high;
        const char* value;
    } cases[] = {
        {"text limits",
         [](ExportXML& e, BYTE v, bool useBool, bool b) {
             useBool ? e.ShowResult(3, "1.5", "4", 2.25, "dB", b, BYTE{1})
                     : e.ShowResult(3, "1.5", "4", 2.25, "dB", v, BYTE{1});
         },
         "1.5", "4", "2.25"},
        {"bool bool bool",
         [](ExportXML& e, BYTE v, bool useBool, bool b) {
             useBool ? e.ShowResult(3, false, false, true, "dB", b, BYTE{1})
                     : e.ShowResult(3, false, false, true, "dB", v, BYTE{1});
         },
         "", "", ""},
        {"bool bool int",
         [](ExportXML& e, BYTE v, bool useBool, bool b) {
             useBool ? e.ShowResult(3, false, false, 7, "dB", b, BYTE{1})
                     : e.ShowResult(3, false, false, 7, "dB", v, BYTE{1});
         },
         "", "", "7"},
        {"bool bool double",
         [](ExportXML& e, BYTE v, bool useBool, bool b) {
             useBool ? e.ShowResult(3, false, false, 2.5, "dB", b, BYTE{1})
                     : e.ShowResult(3, false, false, 2.5, "dB", v, BYTE{1});
         },
         "", "", "2.50"},
        {"int bool int",
         [](ExportXML& e, BYTE v, bool useBool, bool b) {
             useBool ? e.ShowResult(3, -1, false, 7, "dB", b, BYTE{1})
                     : e.ShowResult(3, -1, false, 7, "dB", v, BYTE{1});
         },
         "-1", "", "7"},
        {"double bool double",
         [](ExportXML& e, BYTE v, bool useBool, bool b) {
             useBool ? e.ShowResult(3, 1.5, false, 2.0, "dB", b, BYTE{1})
                     : e.ShowResult(3, 1.5, false, 2.0, "dB", v, BYTE{1});
         },
         "1.50", "", "2.00"},
        {"bool int int",
         [](ExportXML& e, BYTE v, bool useBool, bool b) {
             useBool ? e.ShowResult(3, false, 9, 7, "dB", b, BYTE{1})
                     : e.ShowResult(3, false, 9, 7, "dB", v, BYTE{1});
         },
         "", "9", "7"},
        {"bool double double",
         [](ExportXML& e, BYTE v, bool useBool, bool b) {
             useBool ? e.ShowResult(3, false, 9.5, -0.25, "dB", b, BYTE{1})
                     : e.ShowResult(3, false, 9.5, -0.25, "dB", v, BYTE{1});
         },
         "", "9.50", "-0.25"},
        {"int int int",
         [](ExportXML& e, BYTE v, bool useBool, bool b) {
             useBool ? e.ShowResult(3, 1, 9, 7, "dB", b, BYTE{1}) : e.ShowResult(3, 1, 9, 7, "dB", v, BYTE{1});
         },
         "1", "9", "7"},
        {"double double double",
         [](ExportXML& e, BYTE v, bool useBool, bool b) {
             useBool ? e.ShowResult(3, 0.5, 1234.5678, 1000.0, "dB", b, BYTE{1})
                     : e.ShowResult(3, 0.5, 1234.5678, 1000.0, "dB", v, BYTE{1});
         },
         "0.50", "1234.57", "1000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const std::string failed = OneResult(0, [&](ExportXML& e) { c.call(e, BYTE{0}, false, false); });
        EXPECT_NE(failed.find(Step("Power", c.low, c.high, c.value, "dB", "Failed")), std::string::npos) << failed;
        const std::string passed = OneResult(0, [&](ExportXML& e) { c.call(e, BYTE{0}, true, true); });
        EXPECT_NE(passed.find(Step("Power", c.low, c.high, c.value, "dB", "Passed")), std::string::npos) << passed;
        const std::string boolFailed = OneResult(0, [&](ExportXML& e) { c.call(e, BYTE{1}, true, false); });
        EXPECT_NE(boolFailed.find(Step("Power", c.low, c.high, c.value, "dB", "Failed")), std::string::npos)
            << boolFailed;
    }
}

TEST_F(TagportTest, TextsAreWrittenAsXmlInUtf8) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a<b>c & \"d\" 'e'", "a&lt;b&gt;c &amp; &quot;d&quot; &apos;e&apos;"},
        {"5 \xB5s", "5 \xC2\xB5s"},                       // a Windows-1252 byte
        {"\x80", "\xE2\x82\xAC"},                         // the euro sign
        {"\x9F\xE4\xFF", "\xC5\xB8\xC3\xA4\xC3\xBF"},
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // undefined in Windows-1252
        {"Pr\xC3\xBC" "fung \xE2\x82\xAC \xF0\x9F\x93\xA1", "Pr\xC3\xBC" "fung \xE2\x82\xAC \xF0\x9F\x93\xA1"},
        {"\xC3\xBC\xFC", "\xC3\xBC\xC3\xBC"},             // UTF-8 beside a stray byte
        {"\xC3", "\xC3\x83"},                             // a sequence cut short
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                 // an overlong form
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}, // a surrogate
        {"tab\there\x01", "tab\there "},                // controls XML forbids become blanks
        {"a\x01" "b\x1B" "c", "a b c"},
        {"line\r\nnext", "line\r\nnext"},
        {"\xEF\xBF\xBE\xEF\xBF\xBF", "  "},            // U+FFFE and U+FFFF
        {"", ""},
    };
    for (const auto& c : cases) {
        CString out = "old";
        tagport::ConvertISOStrings(out, c.in);
        EXPECT_EQ(out.str(), c.out) << c.in;
    }
}

TEST_F(TagportTest, ElementNamesFromTexts) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Average Power", "Average_Power"},
        {"Time:", "Time"},
        {"Power (max)", "Power__max_"},
        {"a+b-c@d", "a_plus_b_minus_c_at_d"},
        {"R&amp;D &lt;x&gt; &apos;q&quot;", "RD_x_q"},
        {"R&am:p;D", "RD"},
        {"1st/2nd.x", "_1st_slash_2nd.x"},
        {"Gain/Loss %", "Gain_slash_Loss__percent_"},
        {"\xC2\xB5s", "\xC2\xB5s"},
    };
    for (const auto& c : cases) {
        CString out;
        tagport::ConvertToTag(out, c.in);
        EXPECT_EQ(out.str(), c.out) << c.in;
    }

    // Through the file: a header caption with a blank, a colon and an
    // ampersand in its text, a description with a Windows-1252 byte, and
    // markup in every kind of line. A result's description is content in
    // word form: what only a name cannot hold stays as it is.
    ExportXML e;
    e.ShowHeaderEntry(3, "Test Date:", "13 & 14 Dec");
    e.ShowHeaderEntry(4, "<b>Station</b>", "\"A\"");
    e.ShowTestSetHeader(5, "Set <1> & \xB5");
    e.ShowTestName(6, "Delay \xB5s", "<cond>", nullptr);
    e.ShowResult(6, "<1", ">2", 1.0, "\xB5s", BYTE{1}, BYTE{1});
    e.ShowTestName(7, "I & Q", nullptr, nullptr);
    e.ShowTestName(8, "DEVM 99% 1st/2nd!", nullptr, nullptr);
    e.ShowResult(8, "", "", 0.0, "", BYTE{1}, BYTE{1});
    const std::string document = e.Document();
    for (const char* part : {"<Test_Date>13 &amp; 14 Dec</Test_Date>\r\n",
                             "<bStation_slash_b>&quot;A&quot;</bStation_slash_b>\r\n",
                             "<description>Set &lt;1&gt; &amp; \xC2\xB5</description>\r\n",
                             "<description>Delay_\xC2\xB5s</description>\r\n"
                             "<Additional_Specifier>&lt;cond&gt;</Additional_Specifier>\r\n"
                             "<Low_Limit>&lt;1</Low_Limit>\r\n<High_Limit>&gt;2</High_Limit>\r\n",
                             "<Unit>\xC2\xB5s</Unit>\r\n", "<description>I &amp; Q</description>\r\n",
                             "<description>DEVM_99%_1st/2nd!</description>\r\n"})
        EXPECT_NE(document.find(part), std::string::npos) << part << "\n" << document;

    // Captions that make no XML name as they stand ("/", a leading digit)
    // still leave a file an independent reader opens.
    ExportXML named;
    named.m_strFileName = dir.File("named.XML").c_str();
    named.ExportStart(0);
    named.ShowHeaderEntry(3, "<b>Station</b>", "A");
    named.ShowHeaderEntry(4, "1st/2nd Gain %", "B");
    named.ExportEnd();
    const auto [status, read] = CommandOutput(
        "/usr/bin/python3 -c \"import sys, xml.etree.ElementTree as T; "
        "print('|'.join(e.tag for e in T.parse(sys.argv[1]).find('header')))\" '" +
        dir.File("named.XML") + "' 2>&1");
    EXPECT_EQ(status, 0) << read;
    EXPECT_NE(read.find("bStation_slash_b|_1st_slash_2nd_Gain__percent_"), std::string::npos) << read;
}

// A remark or a device's text with control bytes: the file still opens in
// an independent XML reader, the bytes read as blanks.
TEST_F(TagportTest, ControlBytesInATextLeaveAFileEveryReaderOpens) {
    ExportXML e;
    e.m_strFileName = dir.File("remark.XML").c_str();
    e.ExportStart(0);
    e.ShowTestSetHeader(3, "a\x01" "b\x1B" "c");
    e.ExportEnd();
    const std::string command =
        "/usr/bin/python3 -c \"import sys, xml.etree.ElementTree as T; "
        "print('|'.join(d.text or '' for d in T.parse(sys.argv[1]).iter('description')))\" '" +
        dir.File("remark.XML") + "' 2>&1";
    const auto [status, read] = CommandOutput(command);
    EXPECT_EQ(status, 0) << read;
    EXPECT_NE(read.find("a b c"), std::string::npos) << read;
}

TEST_F(TagportTest, WithoutAFileNameTheOperatorChooses) {
    dialogs.QueueAnswer(dir.File("chosen.XML"));
    ExportXML chosen;
    FeedReport(chosen, 0);
    chosen.ExportEnd();
    EXPECT_EQ(dir.Read("chosen.XML"), Crlf(kReport));

    // Cancelled: no file and no message.
    dialogs.QueueAnswer(std::nullopt);
    ExportXML cancelled;
    FeedReport(cancelled, 0);
    cancelled.ExportEnd();

    const auto requests = dialogs.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(requests[0].defaultExtension, "XML");
    EXPECT_EQ(requests[0].fileName, "*.XML");
    EXPECT_EQ(requests[0].filter, "Export XML Files (*.xml)||");
    EXPECT_EQ(requests[0].title, "Export XML File");
    EXPECT_EQ(requests[0].flags, DWORD{0x180E});
    EXPECT_EQ(dir.Listing(), "chosen.XML;");
    EXPECT_TRUE(host.Messages().empty());
}

// A write that fails is reported to the main window once; a file of the
// name keeps its old content and nothing else is left behind.
TEST_F(TagportTest, AFailedWriteIsReportedAndTheOldFileKept) {
    dir.Write("old.XML", "earlier export");
    const struct {
        const char* name;
        const char* file;
        bool sizeLimit;
        const char* reason;
    } cases[] = {
        {"missing folder", "missing/r.XML", false, "No such file or directory"},
        {"disk full", "old.XML", true, "File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.Clear();
        WriteErrorsTold errors(host);
        ExportXML e;
        e.m_strFileName = dir.File(c.file).c_str();
        FeedReport(e, 0);
        // A long test name, so the file outgrows the size limit.
        e.ShowTestName(40, std::string(20000, 'x').c_str(), nullptr, nullptr);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (c.sizeLimit) {
            rlimit limit = previous;
            limit.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        e.ExportEnd();
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);

        const auto messages = host.Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].msg, WM_TV_EXPORT_WRITE_ERROR);
        EXPECT_FALSE(messages[0].posted);
        // The window is told which file and why.
        ASSERT_EQ(errors.told.size(), 1u);
        EXPECT_EQ(errors.told[0].file, dir.File(c.file));
        EXPECT_EQ(errors.told[0].reason, c.reason);
        EXPECT_TRUE(e.m_strFileName.IsEmpty());
        EXPECT_EQ(dir.Read("old.XML"), "earlier export");
        EXPECT_EQ(dir.Listing(), "old.XML;");
    }
}
