// Reports of the previous release and the same runs now, through the
// sequencer against the simulated Mestor on a pseudo-terminal: a call that
// never connected (the page never answered) and a call the tester did not
// release. Each failed once, and the item's own row (the connection line,
// the detach line) reads Failed on its verdict alone, with the reason the
// run noted under it.
//
// The reports of the previous release (tests/exports/reports/previous-
// release-*.MRP, binary and XML) were written by that release's program
// itself, built as it shipped, with demo mode off and its tester the
// simulated Mestor of sim/ (serialsim on the Mestor's profile behind the
// one rule of the run below, on COM3), "Jump To Wrapup" on and the reports
// saved automatically: each run's sequence below, written to a file, run
// with -o=<file> -autostart, once with reports in the binary form and once
// in XML ("Options" 32).
//
// Read now, they show one failed row for each failure they count; a report
// written now of the same run keeps its notes as that release wrote them,
// byte for byte, so that it reads there as it did.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/engine/document/TelvanoDoc.h"
#include "items/utility/Wrapup/WrapupBlocks.h"
#include "tests/run/DelayClock.h"
#include "tests/run/PluginStation.h"
#include "tests/run/ShownResults.h"

using namespace runtest;

namespace {

// A sequence file of these steps in its XML form: each an item's name and
// the lines of the parameters given (any other takes the default the item
// reads it with).
std::string SequenceFile(const std::vector<std::pair<const char*, const char*>>& steps) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"
                       "<header>Halvertusk Telvano Configuration XML File</header>\n<data>\n";
    int number = 0;
    for (const auto& [item, parameters] : steps)
        text += "<test_item>\n<number>" + std::to_string(number++) + "</number>\n<ident>" + item +
                "</ident>\n<parameter>\n" + parameters + "</parameter>\n</test_item>\n";
    return text + "</data>\n</root>\n";
}

struct StoredRun {
    const char* report;     // previous-release-<report>.MRP, and .xml.MRP
    const char* rules;      // the tester's, ahead of the Mestor's own
    std::string sequence;   // the file run
    int noted;              // the step with the failure note
    int steps;
};

const StoredRun kRuns[] = {
    {"failed-call", "when (?:\\d+;)?SIGN:XST\\?\n  reply PAGE\n",
     SequenceFile({{"Basic Initializing", ""},
                   {"Bluetooth Call Setup", "<BtAddrSource>1</BtAddrSource>\n"},
                   {"Test End", ""}}),
     1, 3},
    {"call-release", "when (?:\\d+;)?PROC:SIGN:ACT DET\n  set SIGN_STATE CONN\n",
     SequenceFile({{"Basic Initializing", ""},
                   {"Bluetooth Call Setup", ""},
                   {"Bluetooth Call Release", ""},
                   {"Test End", ""}}),
     2, 4},
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Fixture(const StoredRun& run, bool xml) {
    return std::string(STORED_REPORTS) + "/previous-release-" + run.report + (xml ? ".xml.MRP" : ".MRP");
}

// The binary report's record of the notes, the last of the file: from the
// length of its name (four bytes, then the name's own length byte) to the
// end.
std::string NotesRecord(const std::string& report) {
    const size_t name = report.find(kFailureNotesRecord);
    if (name == std::string::npos || name < 5) return "";
    return report.substr(name - 5);
}

// The XML report's lines of its notes.
std::vector<std::string> NoteLines(const std::string& report) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);)
        if (line.find("failure_") != std::string::npos) lines.push_back(line);
    return lines;
}

class PreviousReleaseReports : public PluginStation {
protected:
    PreviousReleaseReports() { app.m_pSettings->m_bJumpToWrapup = 1; }

    // The run as the previous release ran it.
    void RunAsThen(const StoredRun& run) {
        ClosePlugins();
        app.FreeSequence();
        host.Clear();
        app.ScanTestItems();
        UseTester(run.rules);
        std::istringstream sequence(run.sequence);
        ASSERT_TRUE(app.LoadSequenceXml(sequence, 0));
        ASSERT_EQ(app.m_SequenceNames.GetSize(), run.steps);
        RunToEnd();
    }

    // The report saved in the form asked for.
    std::string Saved(bool xml) {
        AppSettings& s = *app.m_pSettings;
        s.m_dwOptions = xml ? s.m_dwOptions | OPT_XML_FILES : s.m_dwOptions & ~OPT_XML_FILES;
        const std::filesystem::path path = m_folder / (xml ? "now.xml.MRP" : "now.MRP");
        std::string reason;
        EXPECT_TRUE(app.m_Document.SaveDocument(path.c_str(), reason)) << reason;
        return ReadFile(path);
    }

    DelayClock m_clock{app};
};

// The previous release's own reports: the item's row reads Failed, the
// note stands under it as its reason, and the report shows as many failed
// (and passed) rows as its end item counted.
TEST_F(PreviousReleaseReports, ReadWithOneFailedRowForEachFailure) {
    for (const StoredRun& run : kRuns)
        for (const bool xml : {false, true}) {
            SCOPED_TRACE(Fixture(run, xml));
            ASSERT_TRUE(app.m_Document.OnOpenDocument(Fixture(run, xml).c_str()));
            const int steps = app.m_Document.GetStepCount();
            ASSERT_EQ(steps, run.steps);
            EXPECT_FALSE(app.m_Document.FailureNote(run.noted).IsEmpty());
            const auto& end = *static_cast<const WrapupMeas*>(app.m_Document.m_ItemMeasData[steps - 1]);
            ASSERT_EQ(end.nFailed, 1);
            SubModuleLink& link = *app.m_pLink;
            link.m_nPassedCount = end.nPassed;
            link.m_nFailedCount = end.nFailed;
            link.m_nInvalidCount = end.nNanTests;
            ExpectEveryCountedResultShown(app);
            EXPECT_EQ(ReportRows(app)[static_cast<size_t>(run.noted)].note, NoteShown::Reason);
            EXPECT_TRUE(host.Boxes().empty());
        }
}

// The same run now: its report keeps the notes as the previous release
// wrote them, the binary record byte for byte (no mark on the step's
// number, which that release would not find) and the XML element that
// release reads; and it reads now as the previous release's does.
TEST_F(PreviousReleaseReports, AReportOfTheSameRunNowKeepsTheirNotes) {
    for (const StoredRun& run : kRuns) {
        SCOPED_TRACE(run.report);
        RunAsThen(run);
        ASSERT_EQ(app.m_nRunStatus, RUN_IDLE);
        EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
        ExpectEveryCountedResultShown(app);
        EXPECT_EQ(ReportRows(app)[static_cast<size_t>(run.noted)].note, NoteShown::Reason);

        const std::string then = NotesRecord(ReadFile(Fixture(run, false)));
        ASSERT_FALSE(then.empty());
        EXPECT_EQ(NotesRecord(Saved(false)), then);
        const std::vector<std::string> thenXml = NoteLines(ReadFile(Fixture(run, true)));
        ASSERT_EQ(thenXml.size(), 1u);
        EXPECT_EQ(NoteLines(Saved(true)), thenXml);
    }
}

}  // namespace
