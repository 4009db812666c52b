// A report that the end of its run could not write goes only when the
// operator gives it up: a new run, a new or another report and the
// program's end each ask first, say how to keep it, and take a Return for
// No. A report that was written, or saved since, goes without a question.
#include "tests/exports/OutputFixture.h"

#include "app/engine/output/UnsavedReport.h"

namespace {

const char kHowToKeep[] =
    "The report of the last run has not been saved.\nTo keep it, answer No and save it with File > Save Report "
    "As...\n\n";

}  // namespace

TEST_F(OutputTest, AReportNeverWrittenGoesOnlyWhenTheOperatorGivesItUp) {
    const struct {
        ReportGoesFor why;
        const char* question;
    } cases[] = {
        {ReportGoesFor::NextRun, "Start the next run without saving it?"},
        {ReportGoesFor::NewReport, "Begin a new report without saving it?"},
        {ReportGoesFor::OtherReport, "Open another report without saving it?"},
        {ReportGoesFor::ProgramEnd, "Close Telvano without saving it?"},
    };
    CTelvanoDoc& doc = app.m_Document;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        doc.MarkUnwritten((dir.Path() + "/AUTOSAVE/P_00000001.MRP").c_str());
        host.Clear();
        host.QueueAnswer(IDNO);
        EXPECT_FALSE(MayDropShownReport(doc, c.why));
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].text, std::string(kHowToKeep) + c.question);
        EXPECT_EQ(host.Boxes()[0].style & platform::MB_TYPEMASK, platform::MB_YESNO);
        EXPECT_EQ(host.Boxes()[0].style & platform::MB_DEFMASK, platform::MB_DEFBUTTON2);
        EXPECT_TRUE(doc.IsUnwritten());

        host.QueueAnswer(IDYES);
        EXPECT_TRUE(MayDropShownReport(doc, c.why));
        EXPECT_EQ(host.Boxes().size(), 2u);

        // Saved, it goes without a word.
        std::string reason;
        ASSERT_TRUE(doc.SaveDocument(dir.File("kept.mrp").c_str(), reason)) << reason;
        EXPECT_FALSE(doc.IsUnwritten());
        EXPECT_TRUE(MayDropShownReport(doc, c.why));
        EXPECT_EQ(host.Boxes().size(), 2u);
    }
    // Replaced by another report (a run's new one, one opened), it is no
    // longer the one to keep.
    doc.MarkUnwritten("P_00000002.MRP");
    doc.OnNewDocument();
    EXPECT_FALSE(doc.IsUnwritten());
    host.Clear();
    EXPECT_TRUE(MayDropShownReport(doc, ReportGoesFor::NextRun));
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(OutputTest, TheQuestionBeforeAnUnwrittenReportGoesSpeaksGerman) {
    struct German {
        German() { platform::SetUiLanguage(platform::Language::German); }
        ~German() { platform::SetUiLanguage(platform::Language::English); }
    } german;
    app.m_Document.MarkUnwritten("P_00000001.MRP");
    host.QueueAnswer(IDNO);
    EXPECT_FALSE(MayDropShownReport(app.m_Document, ReportGoesFor::ProgramEnd));
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text,
              "Der Bericht des letzten Laufs wurde nicht gespeichert.\nUm ihn zu behalten, antworten Sie mit Nein und "
              "speichern Sie ihn mit Datei > Bericht speichern unter...\n\nTelvano schließen, ohne ihn zu speichern?");
}
