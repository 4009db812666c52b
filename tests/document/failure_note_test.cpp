// The failure note of a step: the program's own failed line after the
// item's lines, kept in both forms of the report file, while a report
// without one stays as it was stored before.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/engine/run/TelvanoDoc.h"
#include "tests/document/ReportFixture.h"
#include "tests/report/recording_exporter.h"

namespace {

class FailureNote : public ::testing::Test, public ReportFixture {
protected:
    CTelvanoDoc& Doc() { return app.m_Document; }

    void AddThreeSteps() {
        AddStep(basicInit, 1, 0.5);
        AddStep(alpha, 5, -2.25);
        AddStep(beta, 3, 100.125);
    }
    void UseXml(bool xml) {
        if (xml)
            app.m_pSettings->m_dwOptions |= OPT_XML_FILES;
        else
            app.m_pSettings->m_dwOptions &= ~OPT_XML_FILES;
    }
    std::string Saved(const char* name) {
        const std::string path = Path(name);
        EXPECT_TRUE(Doc().OnSaveDocument(path.c_str()));
        return ReadWholeFile(path);
    }
    void Open(const std::string& content) {
        const std::string path = Path("input.mrp");
        WriteWholeFile(path, content);
        ASSERT_TRUE(Doc().OnOpenDocument(path.c_str()));
    }

    // The calls an export pass of every step's sections hands the exporter.
    std::vector<std::string> Exported() {
        RecordingExporter exporter;
        SubModuleLink& link = *app.m_pLink;
        link.m_pExporter = &exporter;
        link.m_bExportText = 1;
        link.m_Draw.m_bExportPass = 1;
        link.m_Draw.m_nLine = 0;
        for (int step = 0; step < Doc().GetStepCount(); ++step) {
            int lines = 0;
            for (int section = 0; section < 10 && !app.DisplayItemResult(step, section, lines); ++section) {
            }
        }
        link.m_pExporter = nullptr;
        link.m_bExportText = 0;
        return exporter.calls;
    }
};

// A note with what could end an XML element or a line reads back as it was
// given, one line; in both forms, and recognised whatever the options say.
TEST_F(FailureNote, NotesRoundTripInBothForms) {
    for (const bool xml : {false, true}) {
        SCOPED_TRACE(xml ? "XML" : "binary");
        Doc().DeleteContents();
        AddThreeSteps();
        Doc().SetFailureNote(1, "Power <5 & </x> lost\nat \"0;POW?\"");
        Doc().SetFailureNote(1, "a second note is not the cause");
        Doc().SetFailureNote(2, "the serial line was closed");
        UseXml(xml);
        const std::string content = Saved("notes.mrp");
        UseXml(!xml);
        Open(content);
        ASSERT_EQ(Doc().GetStepCount(), 3);
        EXPECT_TRUE(Doc().FailureNote(0).IsEmpty());
        EXPECT_EQ(Doc().FailureNote(1).str(), "Power <5 & </x> lost at \"0;POW?\"");
        EXPECT_EQ(Doc().FailureNote(2).str(), "the serial line was closed");
        EXPECT_TRUE(host.Boxes().empty());
        // Stored again, the same file.
        UseXml(xml);
        EXPECT_EQ(Saved("again.mrp"), content);
    }
}

// A report without notes is stored byte for byte as before; one with notes
// has the same steps first, then the record of the notes, so whatever reads
// steps reads every one of them.
TEST_F(FailureNote, NotesFollowTheUnchangedSteps) {
    AddThreeSteps();
    const std::string binary = Saved("plain.mrp");
    UseXml(true);
    const std::string xml = Saved("plain.xml.mrp");
    EXPECT_EQ(xml.find("failure_note"), std::string::npos);

    Doc().SetFailureNote(2, "no reply");
    UseXml(false);
    const std::string noted = Saved("noted.mrp");
    ASSERT_GT(noted.size(), binary.size());
    EXPECT_EQ(noted.substr(0, binary.size()), binary);
    EXPECT_NE(noted.find(kFailureNotesRecord, binary.size()), std::string::npos);
    UseXml(true);
    const std::string notedXml = Saved("noted.xml.mrp");
    const std::string element = "</measvalues>\n<failure_note>no reply</failure_note>\n</test_item>\n</data>";
    EXPECT_NE(notedXml.find(element), std::string::npos) << notedXml;
}

// A step the loading leaves out (its stored block is longer than its item's)
// takes its note with it; the notes of the others stay with their steps.
TEST_F(FailureNote, NotesStayWithTheirStepsWhenAStepIsLeftOut) {
    AddThreeSteps();
    Doc().SetFailureNote(1, "alpha's");
    Doc().SetFailureNote(2, "beta's");
    const std::string content = Saved("notes.mrp");
    alpha.m_extraParamBytes = -4;
    Open(content);
    alpha.m_extraParamBytes = 0;
    ASSERT_EQ(Doc().GetStepCount(), 2);
    EXPECT_EQ(Doc().ItemNames()[1], "Beta");
    EXPECT_EQ(Doc().FailureNote(1).str(), "beta's");
    EXPECT_TRUE(Doc().FailureNote(0).IsEmpty());
}

// The note is a failed line after the item's last section, with the item's
// name; a step whose own lines are not shown (Test End without its option)
// still shows its note.
TEST_F(FailureNote, TheNoteIsAFailedLineAfterTheItemsLines) {
    AddStep(basicInit);
    AddStep(alpha);
    AddStep(testEnd);
    Doc().SetFailureNote(1, "the reason");
    Doc().SetFailureNote(2, "why the end failed");
    std::strcpy(app.m_pLink->m_szReportFilter, "1-2");
    // Alpha's two sections take 1 and 2 lines (1 to 3), then its note.
    EXPECT_EQ(Exported(), (std::vector<std::string>{
                              "ShowTestName(4,Alpha:,the reason,(null))",
                              "ShowResult(4,false,false,false,,0,1)",
                              "ShowTestName(5,Test End:,why the end failed,(null))",
                              "ShowResult(5,false,false,false,,0,1)",
                          }));
    int lines = 0;
    app.m_pLink->m_Draw.m_nLine = 0;
    EXPECT_FALSE(app.DisplayItemResult(1, 0, lines));
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(app.DisplayItemResult(1, 1, lines));
    EXPECT_EQ(lines, 3);
}

}  // namespace
