// The word-processor exporter: a replayed report read back from the
// document by an independent reader (paragraphs, runs, fonts, tab stops),
// the line store with its kinds, the export flags and the result forms.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "exporters/proseport/ExportWord.h"
#include "platform/filedialog.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/exports/OfficeFeed.h"
#include "tests/exports/OfficeReader.h"
#include "tests/settings/TempDir.h"

namespace {

// The store's row of a line as the document writes it.
std::string Row(const ExportWord& e, int n) {
    // The condition in m_saSpecifier is left out, so a row reads "Average Power" here where the
    // document's paragraph reads "Average Power at 0 dBm". The line n must already be in the
    // store.
    return e.m_saDescription[n].str() + "\t" + e.m_saLowLimit[n].str() + "\t" + e.m_saHighLimit[n].str() + "\t" +
           e.m_saValue[n].str() + "\t" + e.m_saUnit[n].str() + "\t" + e.m_saStatus[n].str();
}

// Gives each test an empty folder and recording hosts for the run and the file dialog. Each host
// is declared before the scoped object that points to it, so it is built first and destroyed last;
// keep that order. The language is set to English because the expected texts are English.
class ProseportTest : public ::testing::Test {
protected:
    ProseportTest() {
        platform::SetAppInstance(TV_THIS_MODULE());
        platform::SetUiLanguage(platform::Language::English);
    }

    TempDir dir;
    platform::RecordingRunHost host;
    platform::ScopedRunHost scopedHost{&host};
    platform::RecordingFileDialogHost dialogs;
    platform::ScopedFileDialogHost scopedDialogs{&dialogs};
};

}  // namespace

TEST_F(ProseportTest, AReplayedReportReadsBackParagraphByParagraph) {
    ExportWord e;
    e.m_strFileName = dir.File("r.docx").c_str();
    // The feed returns the line index of each entry by name, so the checks need no fixed line
    // numbers. Looking up a name that is not in the map adds it with index 0, and the check would
    // then read the title line.
    std::map<std::string, uint32_t> at = officefeed::FeedReport(e, 0);
    e.ExportEnd();
    const officereader::Reading r = officereader::Read("docx", dir.File("r.docx"));
    ASSERT_TRUE(r.ok) << r.output;

    // One paragraph per line index, every one with the five tab stops.
    ASSERT_EQ(r.paragraphs.size(), at["note"] + 1u) << r.output;
    // Five stops, 56.6 apart after the first, place the five columns that follow the description.
    for (const auto& p : r.paragraphs) EXPECT_EQ(p.tabStops, "141.5,198.1,254.7,311.3,367.9") << p.text;

    const auto text = [&](const char* name) { return r.paragraphs.at(at[name]).text; };
    EXPECT_EQ(r.paragraphs[0].text, "Measurement Report");
    // The export goes on at line 2: lines 1 and 2 are untouched rows.
    EXPECT_EQ(at["operator"], 3u);
    // An untouched line still gets its five tabs, the separators of six empty columns.
    EXPECT_EQ(r.paragraphs[1].text, "\t\t\t\t\t");
    EXPECT_EQ(r.paragraphs[2].text, "\t\t\t\t\t");
    EXPECT_EQ(text("operator"), "Operator Name:\tAnna & Ben");
    EXPECT_EQ(text("dut"), "DUT\tHeadset <7>");
    EXPECT_EQ(text("titles"), "Test Name and Condition\tLower Limit\tUpper Limit\tMeasured Value\tUnit\tP/F");
    // A result given as text has no limits, so two columns stay empty before "connected" and the
    // unit column stays empty after it.
    EXPECT_EQ(text("link"), "Link Setup\t\t\tconnected\t\tPassed");
    EXPECT_EQ(text("power"), "Output Power");
    // The line after a test-set header is skipped by the feed and comes out as an empty row, while
    // the header itself is written without tabs.
    EXPECT_EQ(r.paragraphs.at(at["power"] + 1).text, "\t\t\t\t\t");
    EXPECT_EQ(text("average"), "Average Power at 0 dBm\t1.50\t4.00\t2.25\tdBm\tPassed");
    EXPECT_EQ(text("peak"), "Peak Power\t\t20.00\t25.25\tdBm\tFailed");
    EXPECT_EQ(text("drift"), "Drift\t-1.00\t1.00\t-0.50\tkHz\tPassed");
    EXPECT_EQ(text("invalid"), "Frequency Drift\t\t\t\t\tInvalid");
    EXPECT_EQ(text("packets"), "Packets\t1\t5\t\t\tNot Executed");
    // Without a usable number the value column is empty, but the limits and the unit remain.
    EXPECT_EQ(text("offset"), "Offset\t-2.00\t2.00\t\tHz\tNAN");
    EXPECT_EQ(text("special"), std::string(officefeed::kSpecialName) + " " + officefeed::kSpecialConditionRead +
                                   "\t0\t9\t3\t" + officefeed::kLoneMicroUnitRead + "\tPassed");
    EXPECT_EQ(text("note"), "Note \xC2\xB5\ta   b \"q\" & 'r' <t>");

    // Fonts: the title bold at 20 pt, everything else 8 pt; a test-set
    // header and a condition in italics.
    for (size_t n = 0; n < r.paragraphs.size(); ++n)
        for (const auto& run : r.paragraphs[n].runs) {
            SCOPED_TRACE(run.text);
            EXPECT_EQ(run.size, n == 0 ? 20 : 8);
            EXPECT_EQ(run.bold, n == 0);
            // Headers are recognised by their line, since the whole paragraph is italic.
            // Conditions are recognised by the text of their run, since they share a paragraph
            // with upright text.
            const bool italic = n == at["power"] || n == at["modulation"] ||
                                run.text == "at 0 dBm" || run.text == officefeed::kSpecialConditionRead;
            EXPECT_EQ(run.italic, italic);
        }
    const auto& average = r.paragraphs.at(at["average"]).runs;
    // The italic condition splits the row into three runs. The blank before it belongs to the
    // upright name, and all columns after it share the last run.
    ASSERT_EQ(average.size(), 3u);
    EXPECT_EQ(average[0].text, "Average Power ");
    EXPECT_EQ(average[1].text, "at 0 dBm");
    EXPECT_TRUE(average[1].italic);
    EXPECT_EQ(average[2].text, "\t1.50\t4.00\t2.25\tdBm\tPassed");
    // The converted text is checked only when the reader delivers one, so an empty one does not
    // fail the test.
    if (!r.converted.empty()) {
        EXPECT_NE(r.converted.find("Average Power"), std::string::npos);
    }
}

TEST_F(ProseportTest, TheLineStoreKeepsKindsAndTexts) {
    ExportWord e;
    e.ExportStart(0);
    // Lines in any order: growing the store leaves the lines below alone.
    e.ShowTestName(7, "Average Power", "at 0 dBm", "never kept");
    e.ShowHeaderEntry(3, "DUT", "Headset");
    EXPECT_EQ(e.ShowReportHeader("logo.bmp"), 2);
    e.ShowTestSetHeader(5, "Output Power");
    e.ShowResult(7, 1.5, 4.0, 2.25, "dBm", BYTE{1}, BYTE{1});
    e.ShowTestName(8, "Peak", nullptr, nullptr);
    e.ShowResult(9, "alone", BYTE{1}, BYTE{1});
    // A test name without condition keeps the kind of its line.
    e.ShowTestSetHeader(10, "Set");
    e.ShowTestName(10, "Plain", nullptr, nullptr);

    // All columns grow together: the highest line used is 10, so each array has 11 entries, gaps
    // included.
    for (const CStringArray* texts : {&e.m_saDescription, &e.m_saSpecifier, &e.m_saLowLimit, &e.m_saHighLimit,
                                      &e.m_saValue, &e.m_saUnit, &e.m_saStatus})
        EXPECT_EQ(texts->GetSize(), 11);
    ASSERT_EQ(e.m_waLineKind.GetSize(), 11);
    const WORD kinds[] = {ExportWord::DOC_LINE_TITLE,           ExportWord::DOC_LINE_ROW,
                          ExportWord::DOC_LINE_ROW,             ExportWord::DOC_LINE_HEADER_ENTRY,
                          ExportWord::DOC_LINE_ROW,             ExportWord::DOC_LINE_TEST_SET_HEADER,
                          ExportWord::DOC_LINE_ROW,             ExportWord::DOC_LINE_CONDITION_ROW,
                          ExportWord::DOC_LINE_ROW,             ExportWord::DOC_LINE_ROW,
                          ExportWord::DOC_LINE_TEST_SET_HEADER};
    for (int n = 0; n < 11; ++n) EXPECT_EQ(e.m_waLineKind[n], kinds[n]) << n;
    EXPECT_EQ(e.m_saDescription[0], "Measurement Report");
    EXPECT_EQ(e.m_saSpecifier[7], "at 0 dBm");
    EXPECT_EQ(Row(e, 7), "Average Power\t1.50\t4.00\t2.25\tdBm\tPassed");
    EXPECT_EQ(Row(e, 9), "\t\t\talone\t\tPassed");
    EXPECT_EQ(e.m_saDescription[10], "Plain");
    // The last argument of ShowTestName must not reach the document, so the whole XML is searched
    // for it.
    EXPECT_EQ(e.DocumentXml().find("never kept"), std::string::npos);
}

TEST_F(ProseportTest, FlagsLeaveOutLimitsValuesAndUnits) {
    // EXPORT_ONLY_PF already empties the limits, value and unit, so adding EXPORT_NO_LIMITS
    // changes nothing. The column titles lose the same columns as the rows, and the emptied
    // columns keep their tabs so that P/F stays in place.
    const struct {
        uint32_t flags;
        const char* average;
        const char* link;
        const char* titles;
    } cases[] = {
        {0, "Average Power\t1.50\t4.00\t2.25\tdBm\tPassed", "Link Setup\t\t\tconnected\t\tPassed",
         "Test Name and Condition\tLower Limit\tUpper Limit\tMeasured Value\tUnit\tP/F"},
        // The unit stays without limits.
        {EXPORT_NO_LIMITS, "Average Power\t\t\t2.25\tdBm\tPassed", "Link Setup\t\t\tconnected\t\tPassed",
         "Test Name and Condition\t\t\tMeasured Value\tUnit\tP/F"},
        {EXPORT_ONLY_PF, "Average Power\t\t\t\t\tPassed", "Link Setup\t\t\t\t\tPassed",
         "Test Name and Condition\t\t\t\t\tP/F"},
        {EXPORT_ONLY_PF | EXPORT_NO_LIMITS, "Average Power\t\t\t\t\tPassed", "Link Setup\t\t\t\t\tPassed",
         "Test Name and Condition\t\t\t\t\tP/F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        ExportWord e;
        std::map<std::string, uint32_t> at = officefeed::FeedReport(e, c.flags);
        EXPECT_EQ(e.m_dwFlags, c.flags);
        // The flags take effect while the lines are stored: the rows are already reduced here,
        // before any ExportEnd.
        EXPECT_EQ(Row(e, static_cast<int>(at["average"])), c.average);
        EXPECT_EQ(Row(e, static_cast<int>(at["link"])), c.link);
        EXPECT_EQ(Row(e, static_cast<int>(at["titles"])), c.titles);
    }
}

// Every value triple with a byte and a bool verdict, and the outcomes of
// the execution state and the verdict.
TEST_F(ProseportTest, EveryResultFormAndOutcomeIsStored) {
    using Result = std::function<void(ExportWord&, int, bool useBool)>;
    // The type of the verdict argument selects the overload, so each form is called once with true
    // and once with BYTE{1}. A limit passed as false means that there is none and leaves its
    // column empty. Each row starts with a tab because no test name was stored.
    const struct {
        const char* form;
        Result call;
        const char* row;
    } forms[] = {
        {"text limits",
         [](ExportWord& e, int l, bool b) {
             // Limits given as text are kept as they are, "1.5" and not "1.50", while a double
             // value gets two decimals.
             b ? e.ShowResult(l, "1.5", "<4", 2.25, "dB", true, BYTE{1})
               : e.ShowResult(l, "1.5", "<4", 2.25, "dB", BYTE{1}, BYTE{1});
         },
         "\t1.5\t<4\t2.25\tdB\tPassed"},
        {"bool bool bool",
         [](ExportWord& e, int l, bool b) {
             // A bool value is not printed; only the status column tells the outcome.
             b ? e.ShowResult(l, false, false, true, "dB", true, BYTE{1})
               : e.ShowResult(l, false, false, true, "dB", BYTE{1}, BYTE{1});
         },
         "\t\t\t\tdB\tPassed"},
        {"bool bool int",
         [](ExportWord& e, int l, bool b) {
             // An int is written without decimals, so 7 stays "7", where the double 2.5 in the
             // next form becomes "2.50".
             b ? e.ShowResult(l, false, false, 7, "dB", true, BYTE{1})
               : e.ShowResult(l, false, false, 7, "dB", BYTE{1}, BYTE{1});
         },
         "\t\t\t7\tdB\tPassed"},
        {"bool bool double",
         [](ExportWord& e, int l, bool b) {
             b ? e.ShowResult(l, false, false, 2.5, "dB", true, BYTE{1})
               : e.ShowResult(l, false, false, 2.5, "dB", BYTE{1}, BYTE{1});
         },
         "\t\t\t2.50\tdB\tPassed"},
        {"int bool int",
         [](ExportWord& e, int l, bool b) {
             // Only the upper limit is missing here, so its column is empty between -1 and 7.
             b ? e.ShowResult(l, -1, false, 7, "dB", true, BYTE{1})
               : e.ShowResult(l, -1, false, 7, "dB", BYTE{1}, BYTE{1});
         },
         "\t-1\t\t7\tdB\tPassed"},
        {"double bool double",
         [](ExportWord& e, int l, bool b) {
             b ? e.ShowResult(l, 1.5, false, 2.0, "dB", true, BYTE{1})
               : e.ShowResult(l, 1.5, false, 2.0, "dB", BYTE{1}, BYTE{1});
         },
         "\t1.50\t\t2.00\tdB\tPassed"},
        {"bool int int",
         [](ExportWord& e, int l, bool b) {
             b ? e.ShowResult(l, false, 9, 7, "dB", true, BYTE{1})
               : e.ShowResult(l, false, 9, 7, "dB", BYTE{1}, BYTE{1});
         },
         "\t\t9\t7\tdB\tPassed"},
        {"bool double double",
         [](ExportWord& e, int l, bool b) {
             b ? e.ShowResult(l, false, 9.5, -0.25, "dB", true, BYTE{1})
               : e.ShowResult(l, false, 9.5, -0.25, "dB", BYTE{1}, BYTE{1});
         },
         "\t\t9.50\t-0.25\tdB\tPassed"},
        {"int int int",
         [](ExportWord& e, int l, bool b) {
             b ? e.ShowResult(l, 1, 9, 7, "dB", true, BYTE{1}) : e.ShowResult(l, 1, 9, 7, "dB", BYTE{1}, BYTE{1});
         },
         "\t1\t9\t7\tdB\tPassed"},
        {"double double double",
         [](ExportWord& e, int l, bool b) {
             // Doubles are rounded to two decimals without a thousands separator: 1234.5678
             // becomes "1234.57".
             b ? e.ShowResult(l, 0.5, 1234.5678, 1000.0, "dB", true, BYTE{1})
               : e.ShowResult(l, 0.5, 1234.5678, 1000.0, "dB", BYTE{1}, BYTE{1});
         },
         "\t0.50\t1234.57\t1000.00\tdB\tPassed"},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        ExportWord e;
        // Both overloads write to one exporter on separate lines and must give the same row.
        // ExportStart is not called, so this also relies on a new exporter leaving out no column.
        f.call(e, 3, false);
        f.call(e, 4, true);
        EXPECT_EQ(Row(e, 3), f.row);
        EXPECT_EQ(Row(e, 4), f.row);
    }

    // The execution state is weighed before the verdict. Only with state 1 do the value and the
    // verdict count; 0xFF gives "NAN", and 0 or 7 gives "Not Executed" even when the verdict is 1.
    // In those cases the value is dropped, while limits and unit stay.
    const struct {
        BYTE verdict;
        BYTE state;
        const char* row;
    } outcomes[] = {
        {1, 1, "\t1.50\t4.00\t2.25\tdBm\tPassed"},    {0, 1, "\t1.50\t4.00\t2.25\tdBm\tFailed"},
        {2, 1, "\t1.50\t4.00\t2.25\tdBm\tInvalid"},   // no verdict: an earlier status stays
        {1, 0, "\t1.50\t4.00\t\tdBm\tNot Executed"},  {0, 0xFF, "\t1.50\t4.00\t\tdBm\tNAN"},
        {1, 7, "\t1.50\t4.00\t\tdBm\tNot Executed"},
    };
    for (const auto& o : outcomes) {
        SCOPED_TRACE(std::to_string(o.verdict) + "/" + std::to_string(o.state));
        ExportWord e;
        // Puts "Invalid" in the status first. Verdict 2 must leave it there, and the other
        // outcomes must replace it.
        e.ShowInvalid(2);
        e.ShowResult(2, 1.5, 4.0, 2.25, "dBm", o.verdict, o.state);
        EXPECT_EQ(Row(e, 2), o.row);
    }
}
