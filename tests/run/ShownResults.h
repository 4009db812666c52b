// What a run's report shows, against what the run counted: every result the
// items counted as passed, failed or invalid must stand in the report as a
// row of that kind, or the operator sees a verdict whose reasons are not
// there. The report is replayed as an export replays it, every step and
// every section with nothing filtered out (as a text export, which holds
// every row), and each result row is taken by
// its verdict and execution state as the view draws it: not performed, NAN
// (invalid), passed, failed, or a value without a verdict. A step's failure
// note is a failed row like any other.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <ostream>
#include <string>

#include "app/engine/run/TelvanoApp.h"
#include "kitbase/SubModuleLink.h"
#include "tests/report/recording_exporter.h"

namespace runtest {

struct ResultCounts {
    int passed = 0;
    int failed = 0;
    int invalid = 0;
    int notes = 0;   // of the failed rows, the steps' failure notes
};

inline std::ostream& operator<<(std::ostream& out, const ResultCounts& c) {
    return out << c.passed << " passed / " << c.failed << " failed (" << c.notes << " notes) / " << c.invalid
               << " invalid";
}

// The run's own counts, as the end item takes them.
inline ResultCounts CountedResults(const CTelvanoApp& app) {
    const SubModuleLink& link = *app.m_pLink;
    return {link.m_nPassedCount, link.m_nFailedCount, link.m_nInvalidCount};
}

// The exporter of the count: each call as the recording exporter writes it
// down, and the caption of each report line ("<first> <second>").
class RowExporter : public RecordingExporter {
public:
    void ShowTestName(uint32_t line, const char* first, const char* second, const char* third) override {
        RecordingExporter::ShowTestName(line, first, second, third);
        captions[line] = std::string(first ? first : "") + (second && *second ? std::string(" ") + second : "");
    }
    std::map<uint32_t, std::string> captions;
};

// The rows of the report by kind; rows lists every result row as
// "<step> <caption>: <call>" for a message.
inline ResultCounts ShownResults(CTelvanoApp& app, std::string* rows = nullptr) {
    SubModuleLink& link = *app.m_pLink;
    ReportDrawContext& d = link.m_Draw;
    const DWORD options = link.m_dwReportOptions;
    char filter[sizeof link.m_szReportFilter];
    std::memcpy(filter, link.m_szReportFilter, sizeof filter);
    link.m_dwReportOptions = 0;
    link.m_szReportFilter[0] = '\0';
    const BYTE text = link.m_bExportText;
    link.m_bExportText = 1;

    ResultCounts shown;
    for (int step = 0; step < app.m_Document.GetStepCount(); ++step) {
        RowExporter exporter;
        link.m_pExporter = &exporter;
        d.m_bExportPass = 1;
        d.m_pDC = nullptr;
        d.m_nLine = 0;
        int lines = 0;
        for (int section = 0; section < 1000 && !app.DisplayItemResult(step, section, lines); ++section) {
        }
        for (const std::string& call : exporter.calls) {
            if (call.rfind("ShowResult(", 0) != 0) continue;
            const uint32_t line = static_cast<uint32_t>(std::stoul(call.substr(std::strlen("ShowResult("))));
            const std::string& caption = exporter.captions[line];
            if (rows) *rows += std::to_string(step) + " " + caption + ": " + call + "\n";
            // The verdict and the execution state close every result call.
            const size_t comma = call.rfind(',');
            const size_t before = call.rfind(',', comma - 1);
            const int state = std::stoi(call.substr(comma + 1));
            const int verdict = std::stoi(call.substr(before + 1, comma - before - 1));
            if (state == 0) continue;
            if (state == 0xFF) ++shown.invalid;
            else if (verdict == 1) ++shown.passed;
            else if (verdict == 0) ++shown.failed;
        }
        if (!app.m_Document.FailureNote(step).IsEmpty()) ++shown.notes;
    }
    link.m_pExporter = nullptr;
    d.m_bExportPass = 0;
    link.m_bExportText = text;
    link.m_dwReportOptions = options;
    std::memcpy(link.m_szReportFilter, filter, sizeof filter);
    return shown;
}

// Every counted result has its row of its kind in the report, and no row
// of an item says failed without its count. A failure note stands for the
// refusal or the lost reply that was counted; beside it the item may show
// its own failed row for the same failure. Beside the counted rows may stand
// readings an item shows as passed or NAN without counting them, as its
// report has them (a carrier, a reference reading).
inline void ExpectEveryCountedResultShown(CTelvanoApp& app) {
    std::string rows;
    const ResultCounts shown = ShownResults(app, &rows);
    const ResultCounts counted = CountedResults(app);
    const int itemFailed = shown.failed - shown.notes;
    EXPECT_TRUE(shown.passed >= counted.passed && itemFailed <= counted.failed && counted.failed <= shown.failed &&
                shown.invalid >= counted.invalid)
        << "counted " << counted << ", shown " << shown << "; the report's rows:\n"
        << rows;
}

}  // namespace runtest
