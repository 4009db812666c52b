// The export dispatch: the exact calls an exporter gets for a report, their
// line indexes, the flags, the target file, and the paths that export
// nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/engine/output/ExportDispatch.h"
#include "kitbase/SubModuleLink.h"
#include "tests/report/recording_exporter.h"

namespace {

using Calls = std::vector<std::string>;

// Writes down the dispatcher's own calls too; hands its log over when the
// dispatch deletes it.
class DispatchExporter : public RecordingExporter {
public:
    DispatchExporter(int headerResult, Calls* log) : m_header(headerResult), m_log(log) {}
    // The tests read the log after ExportReport has returned, when the exporter no longer exists,
    // so its calls are copied out here. The copy replaces what the log held: when one test exports
    // several times, log.front() is the ExportStart of the latest run.
    ~DispatchExporter() override {
        *m_log = calls;
        // Added after the copy, so it stands last and shows that the exporter lived until after
        // ExportEnd().
        m_log->push_back("deleted");
    }
    int ShowReportHeader(const char* picture) override {
        calls.push_back(std::string("ShowReportHeader(") + picture + ")");
        return m_header;
    }
    void ShowRowHeader(uint32_t line) override { calls.push_back("ShowRowHeader(" + std::to_string(line) + ")"); }
    // Notes the file name as it stands at this call, so a name set only afterwards would be
    // missing from the log.
    void ExportStart(uint32_t flags) override {
        calls.push_back("ExportStart(" + std::to_string(flags) + ") file=" + std::string(m_strFileName));
    }

private:
    int m_header;
    // Points to the fixture's log, which must outlive the exporter.
    Calls* m_log;
};

// Stands in for both sides of the dispatch: Replay plays the report's steps and writes through the
// link, and the factory in Export supplies the exporter whose calls end up in log.
class ExportDispatchTest : public ::testing::Test {
protected:
    ExportDispatchTest() {
        std::snprintf(link.m_szHeaderBitmap, sizeof link.m_szHeaderBitmap, "%s", "logo.png");
    }

    // Three steps: the first with two sections, the second with three, the
    // third with one; the items write through the link's report routines.
    bool Replay(int step, int section) {
        // Noted for each request, so a section that writes nothing, such as 1.2, can still be
        // checked.
        replayed.push_back(std::to_string(step) + "." + std::to_string(section));
        if (step == 0 && section == 0) link.ShowHeaderEntry("Operator", "Anna");
        // Section 0 of this step returns false, so a dispatch that went on asking would get here
        // and the entry would show in the log.
        if (step == 0 && section == 1) link.ShowHeaderEntry("never", "exported");
        if (step == 1 && section == 0) link.ShowTestSetHeader("Output Power", false);
        if (step == 1 && section == 1) {
            link.ShowTestName("Average", nullptr, nullptr);
            link.ShowResult(-10.0, 10.0, -3.5, "dBm", BYTE{1}, BYTE{1});
        }
        if (step == 2) link.ShowInvalid();
        // Index of the last section of each step; true ends the step. Step 1 gives false for
        // sections 0 and 1 and true for 2. The step must stay within 0 to 2.
        const int last[] = {1, 2, 0};
        return section >= last[step];
    }

    bool Export(ExportTarget target, int headerResult = 5) {
        SetExportTarget(link, target);
        return ExportReport(
            link, exportFile, drawn, steps, [this](int s, int k) { return Replay(s, k); },
            [&](ExportTarget t) -> std::unique_ptr<ExportData> {
                // Noted before the null return, so madeFor tells whether an exporter was asked
                // for, even when none came back.
                madeFor.push_back(t);
                if (t == ExportTarget::Word) return nullptr;  // no exporter for it
                return std::make_unique<DispatchExporter>(headerResult, &log);
            });
    }

    SubModuleLink link;
    bool drawn = true;
    CString exportFile;
    int steps = 3;
    Calls replayed;
    // Filled by the exporter's destructor, so it stays empty as long as no exporter was made.
    Calls log;
    std::vector<ExportTarget> madeFor;
};

}  // namespace

TEST_F(ExportDispatchTest, CallOrderAndLineIndexes) {
    exportFile = "/reports/P_00000001.TXT";
    ASSERT_TRUE(Export(ExportTarget::Text, 5));
    // First line after the header = 5 + 1; the column header one further,
    // then two lines on; the first step gives its first section only.
    EXPECT_EQ(log, (Calls{
                       "ExportStart(0) file=/reports/P_00000001.TXT",
                       "ShowReportHeader(logo.png)",
                       "ShowHeaderEntry(6,Operator,Anna)",
                       "ShowRowHeader(8)",
                       "ShowTestSetHeader(10,Output Power)",
                       "ShowTestName(12,Average,(null),(null))",
                       "ShowResult(12,-10d,10d,-3.5d,dBm,1,1)",
                       "ShowInvalid(13)",
                       "ExportEnd()",
                       "deleted",
                   }));
    EXPECT_EQ(replayed, (Calls{"0.0", "1.0", "1.1", "1.2", "2.0"}));
    EXPECT_EQ(madeFor, std::vector<ExportTarget>{ExportTarget::Text});
    // The exporter is deleted by now, so a pointer left in the link would dangle.
    EXPECT_EQ(link.m_pExporter, nullptr);
    EXPECT_EQ(ChosenExportTarget(link), ExportTarget::None);
    EXPECT_TRUE(exportFile.IsEmpty());
    EXPECT_EQ(link.m_Draw.m_bExportPass, 1);
}

TEST_F(ExportDispatchTest, SummaryOnlyHasNoColumnHeader) {
    link.m_dwReportOptions = RPT_ONLY_SUMMARY;
    ASSERT_TRUE(Export(ExportTarget::Xml, 0));
    EXPECT_EQ(log, (Calls{"ExportStart(0) file=", "ShowReportHeader(logo.png)", "ShowHeaderEntry(1,Operator,Anna)",
                          "ExportEnd()", "deleted"}));
}

TEST_F(ExportDispatchTest, OnlyFileExportersGetTheFileName) {
    const struct {
        ExportTarget target;
        const char* file;
    } cases[] = {
        {ExportTarget::Text, "a.TXT"}, {ExportTarget::Html, "a.HTML"}, {ExportTarget::Xml, "a.XML"},
        {ExportTarget::Excel, ""},
    };
    for (const auto& c : cases) {
        exportFile = "a.out";
        // A case without a file keeps a.out, so the check shows a name held back, not one that was
        // never set.
        if (*c.file) exportFile = c.file;
        ASSERT_TRUE(Export(c.target));
        EXPECT_EQ(log.front(), std::string("ExportStart(0) file=") + c.file);
        EXPECT_TRUE(exportFile.IsEmpty());
    }
}

TEST_F(ExportDispatchTest, FlagsTestTheReportOptionBits) {
    const struct {
        DWORD options;
        uint32_t flags;
    } cases[] = {
        {0, 0},
        {RPT_ONLY_PF, 1},
        {RPT_NO_LIMITS, 2},
        {RPT_ONLY_PF | RPT_REDUCED_SPACING, 1},
        {RPT_ONLY_PF | RPT_SHOW_TEST_END, 1},
        {RPT_NO_LIMITS | RPT_HEADER_FIRST_PAGE | RPT_SHOW_BASIC_INIT, 2},
        {RPT_ONLY_FAILED | RPT_COMPRESSED, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExportFlags(c.options), c.flags) << c.options;
        // The link lives through the whole loop, so the options are overwritten each round.
        link.m_dwReportOptions = c.options;
        ASSERT_TRUE(Export(ExportTarget::Text));
        EXPECT_EQ(log.front(), "ExportStart(" + std::to_string(c.flags) + ") file=");
    }
}

TEST_F(ExportDispatchTest, NothingIsExportedBeforeTheFirstPaintOrWithoutSteps) {
    const auto nothingLeft = [&] {
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(replayed.empty());
        EXPECT_EQ(ChosenExportTarget(link), ExportTarget::None);
        EXPECT_EQ(link.m_pExporter, nullptr);
        EXPECT_TRUE(exportFile.IsEmpty());
        // Holds because no export has succeeded on this link; a successful one leaves the flag at
        // 1.
        EXPECT_EQ(link.m_Draw.m_bExportPass, 0);
    };
    drawn = false;
    // Set again before each refused export, because the refusal itself must clear it.
    exportFile = "/reports/stale.HTML";
    EXPECT_FALSE(Export(ExportTarget::Html));
    nothingLeft();

    drawn = true;
    steps = 0;
    exportFile = "/reports/stale.HTML";
    EXPECT_FALSE(Export(ExportTarget::Html));
    nothingLeft();
    // Checked before the Word case, which does reach the factory.
    EXPECT_TRUE(madeFor.empty());

    // A target without an exporter: nothing either, and the name is gone.
    steps = 3;
    exportFile = "/reports/stale.HTML";
    EXPECT_FALSE(Export(ExportTarget::Word));
    nothingLeft();

    // No target at all.
    EXPECT_FALSE(Export(ExportTarget::None));
    nothingLeft();
}

TEST_F(ExportDispatchTest, TheTargetCommandsSetExactlyOneFlag) {
    for (ExportTarget t : {ExportTarget::Excel, ExportTarget::Word, ExportTarget::Text, ExportTarget::Html,
                           ExportTarget::Xml}) {
        // The link is not reset between rounds, so a flag left over from the previous target would
        // raise the sum to 2.
        SetExportTarget(link, t);
        EXPECT_EQ(link.m_bExportExcel + link.m_bExportWord + link.m_bExportText + link.m_bExportHtml +
                      link.m_bExportXml,
                  1);
        EXPECT_EQ(ChosenExportTarget(link), t);
    }
}
