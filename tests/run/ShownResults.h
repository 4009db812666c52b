// What a run's report shows, against what the run counted: every result the
// items counted as passed, failed or invalid must stand in the report as a
// row of that kind, and no row may stand for a result that was not counted,
// or the operator sees a verdict whose reasons are not there. The report is
// replayed as an export replays it, every step and every section with
// nothing filtered out (as a text export, which holds every row), and each
// result row is taken by its verdict and execution state as the view draws
// it: not performed, NAN (invalid), passed, failed, or a value without a
// verdict. A step's failure note shown as a failed line is a failed row like
// any other; one shown as the reason of the item's own failed row has no
// verdict and is no row: that row holds the failure. The rows an item shows
// without a count of their own are those of its entries in UncountedRows.h;
// every other row is one counted result. A row that reads Failed without a
// count of its own stands only beside the counted row that holds its
// failure, or within an allowance the item counts once: any other fails the
// check.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "app/engine/app/TelvanoApp.h"
#include "kitbase/SubModuleLink.h"
#include "tests/report/recording_exporter.h"
#include "tests/run/UncountedRows.h"

namespace runtest {

struct ResultCounts {
    int passed = 0;
    int failed = 0;
    int invalid = 0;
    int notes = 0;   // of the failed rows, the steps' failure notes shown as failed lines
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

// How a step's failure note is shown: not at all, as a failed line of its
// own, or as the reason of a row the item shows failed (no verdict).
enum class NoteShown { None, FailedLine, Reason };

// The result rows of each step, without the failure note, and how the note
// was shown (it is the step's last line).
struct StepRows {
    std::string item;
    std::vector<ShownRow> rows;
    NoteShown note = NoteShown::None;
};

inline std::vector<StepRows> ReportRows(CTelvanoApp& app) {
    SubModuleLink& link = *app.m_pLink;
    ReportDrawContext& d = link.m_Draw;
    const DWORD options = link.m_dwReportOptions;
    char filter[sizeof link.m_szReportFilter];
    std::memcpy(filter, link.m_szReportFilter, sizeof filter);
    link.m_dwReportOptions = 0;
    link.m_szReportFilter[0] = '\0';
    const BYTE text = link.m_bExportText;
    link.m_bExportText = 1;

    std::vector<StepRows> steps;
    for (int step = 0; step < app.m_Document.GetStepCount(); ++step) {
        StepRows shown{app.m_Document.ItemNames()[step].str(), {}, NoteShown::None};
        // The note's line: the item's name and the note as its caption.
        const CString& note = app.m_Document.FailureNote(step);
        const std::string noteCaption = shown.item + ": " + note.str();
        RowExporter exporter;
        link.m_pExporter = &exporter;
        d.m_bExportPass = 1;
        d.m_pDC = nullptr;
        d.m_nLine = 0;
        int lines = 0;
        bool last = false;
        for (int section = 0; section < 1000 && !last; ++section) {
            const size_t first = exporter.calls.size();
            last = app.DisplayItemResult(step, section, lines);
            for (size_t i = first; i < exporter.calls.size(); ++i) {
                const std::string& call = exporter.calls[i];
                if (call.rfind("ShowResult(", 0) != 0) continue;
                const uint32_t line = static_cast<uint32_t>(std::stoul(call.substr(std::strlen("ShowResult("))));
                // The verdict and the execution state close every result call.
                const size_t comma = call.rfind(',');
                const size_t before = call.rfind(',', comma - 1);
                const int state = std::stoi(call.substr(comma + 1));
                const int verdict = std::stoi(call.substr(before + 1, comma - before - 1));
                const bool noteLine = !note.IsEmpty() && exporter.captions[line] == noteCaption;
                RowKind kind;
                if (state == 0) continue;
                if (state == 0xFF) kind = kInvalidRow;
                else if (verdict == 1) kind = kPassedRow;
                else if (verdict == 0) kind = kFailedRow;
                else {
                    if (noteLine) shown.note = NoteShown::Reason;
                    continue;
                }
                if (noteLine && kind == kFailedRow) {
                    shown.note = NoteShown::FailedLine;
                    continue;
                }
                shown.rows.push_back({section, exporter.captions[line], kind, call});
            }
        }
        steps.push_back(std::move(shown));
    }
    link.m_pExporter = nullptr;
    d.m_bExportPass = 0;
    link.m_bExportText = text;
    link.m_dwReportOptions = options;
    std::memcpy(link.m_szReportFilter, filter, sizeof filter);
    return steps;
}

// The table's entry for a row of the step, or null. An entry that says a
// row always counts nothing never takes a failed row; one that repeats a
// row takes it only beside that row, of its kind; one of an allowance only
// where the allowance takes it.
inline const UncountedRow* UncountedEntry(const std::vector<UncountedRow>& table, const StepRows& step,
                                          const ShownRow& row) {
    for (const UncountedRow& entry : table) {
        if (step.item != entry.item || !(entry.kinds & row.kind) || row.section < entry.firstSection ||
            row.section > entry.lastSection)
            continue;
        if (!std::regex_match(row.caption, std::regex(entry.caption))) continue;
        if (entry.how == Uncounted::Always && row.kind == kFailedRow) continue;
        if (entry.how == Uncounted::Repeats &&
            std::none_of(step.rows.begin(), step.rows.end(), [&](const ShownRow& other) {
                return other.section == row.section && other.kind == row.kind && entry.repeats &&
                       std::regex_match(other.caption, std::regex(entry.repeats));
            }))
            continue;
        if (entry.how == Uncounted::InAllowance && entry.allowed && !entry.allowed(step.rows, row)) continue;
        return &entry;
    }
    return nullptr;
}

// The results the report's rows stand for, by the table of uncounted rows;
// rows lists every result row as "<step> <item>, section <n>, <caption>:
// <call>", marked where it counts nothing, and the notes, for a message.
inline ResultCounts ShownResults(CTelvanoApp& app, std::string* rows = nullptr,
                                 const std::vector<UncountedRow>& table = UncountedRows()) {
    ResultCounts shown;
    auto add = [&shown](RowKind kind, int n) {
        if (kind == kPassedRow) shown.passed += n;
        if (kind == kFailedRow) shown.failed += n;
        if (kind == kInvalidRow) shown.invalid += n;
    };
    const std::vector<StepRows> steps = ReportRows(app);
    for (size_t index = 0; index < steps.size(); ++index) {
        const StepRows& step = steps[index];
        // The groups of the step, by entry and section: whether every row
        // of the group passed.
        std::map<std::pair<const UncountedRow*, int>, bool> groups;
        for (const ShownRow& row : step.rows) {
            const UncountedRow* entry = UncountedEntry(table, step, row);
            const char* mark = "";
            if (entry && entry->how == Uncounted::Always) {
                mark = "  (not counted)";
            } else if (entry && entry->how == Uncounted::Repeats) {
                mark = "  (repeats the counted row beside it)";
            } else if (entry && entry->how == Uncounted::InAllowance) {
                mark = "  (within the allowance its verdict row counts)";
            } else if (entry && entry->how == Uncounted::OnceWhenAllPassed) {
                groups.emplace(std::make_pair(entry, row.section), true);
                mark = "  (one for the group)";
            } else {
                // A row of another kind in a group's caption ends the group's
                // passed count.
                for (const UncountedRow& group : table)
                    if (group.how == Uncounted::OnceWhenAllPassed && step.item == group.item &&
                        row.section >= group.firstSection && row.section <= group.lastSection &&
                        std::regex_match(row.caption, std::regex(group.caption)))
                        groups[std::make_pair(&group, row.section)] = false;
                add(row.kind, 1);
            }
            if (rows)
                *rows += std::to_string(index) + " " + step.item + ", section " + std::to_string(row.section) + ", " +
                         row.caption + ": " + row.call + mark + "\n";
        }
        for (const auto& [group, allPassed] : groups)
            if (allPassed) add(kPassedRow, 1);
        if (step.note == NoteShown::FailedLine) {
            ++shown.failed;
            ++shown.notes;
        }
        if (rows && step.note != NoteShown::None)
            *rows += std::to_string(index) + " " + step.item +
                     (step.note == NoteShown::FailedLine ? ", failure note: " : ", reason of a failed row: ") +
                     app.m_Document.FailureNote(static_cast<int>(index)).str() + "\n";
    }
    return shown;
}

// Every counted result has its row of its kind in the report, and every
// row that stands for a result was counted: the counts and the rows agree
// exactly.
inline void ExpectEveryCountedResultShown(CTelvanoApp& app,
                                          const std::vector<UncountedRow>& table = UncountedRows()) {
    std::string rows;
    const ResultCounts shown = ShownResults(app, &rows, table);
    const ResultCounts counted = CountedResults(app);
    EXPECT_TRUE(shown.passed == counted.passed && shown.failed == counted.failed && shown.invalid == counted.invalid)
        << "counted " << counted << ", shown " << shown << "; the report's rows:\n"
        << rows;
}

}  // namespace runtest
