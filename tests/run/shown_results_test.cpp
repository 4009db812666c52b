// The check that a run's report shows every counted result, on reports of
// scripted items whose rows and counts the test sets: it holds where the
// rows and the counts agree, by the items' table of uncounted rows, and
// fails where a counted row is missing, a row stands for no count, or a
// failed row has no note beside it, however many uncounted rows stand
// beside them.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/run/RunFixture.h"
#include "tests/run/ShownResults.h"

using namespace runtest;

namespace {

struct Row {
    const char* caption;
    RowKind kind;
};

struct Case {
    const char* name;
    const char* item;
    std::vector<Row> rows;
    ResultCounts counted;
    const char* note = "";   // the step's failure note
    bool agree = true;       // the check holds
};

constexpr RowKind P = kPassedRow;
constexpr RowKind F = kFailedRow;
constexpr RowKind N = kInvalidRow;

// The output power walk of one channel: its reference at the maximum, the
// steps down, the minimum, the steps up, the maximum again. The readings
// at the maximum and the minimum are shown without a count.
std::vector<Row> PowerWalk(int down, int up, RowKind min = P) {
    std::vector<Row> rows{{"Power at Maximum", P}};
    for (int i = 0; i < down; ++i) rows.push_back({"Power Step Down", P});
    rows.push_back({"Power at Minimum", min});
    for (int i = 0; i < up; ++i) rows.push_back({"Power Step Up", P});
    rows.push_back({"Power at Maximum", P});
    return rows;
}

const std::vector<Row> kInBand = {{"In-Band Em.: -2 MHz", P},
                                  {"In-Band Em.: -1 MHz", P},
                                  {"In-Band Em.: 2406 MHz (Center Freq. @ Ch.: 02)", P},
                                  {"In-Band Em.: +1 MHz", P},
                                  {"In-Band Em.: +2 MHz", P}};

const Case kCases[] = {
    {"a walk shown whole", "Bluetooth Power", PowerWalk(4, 4), {8, 0, 0}},
    // The rows of steps lost from the report, hidden behind the uncounted
    // maximum and minimum rows.
    {"a walk with steps counted but not shown", "Bluetooth Power", PowerWalk(3, 3), {8, 0, 0}, "", false},
    {"a walk with rows shown but not counted", "Bluetooth Power", PowerWalk(4, 4), {6, 0, 0}, "", false},
    {"a minimum judged but not counted", "Bluetooth Power", PowerWalk(2, 2, F), {4, 0, 0}},
    // Only the item's rows the table names count nothing: the same rows of
    // another item count one each.
    {"another item's rows of the same caption", "Bluetooth Power Step", PowerWalk(2, 2), {4, 0, 0}, "", false},
    {"a NAN counted without its row", "Bluetooth Power", PowerWalk(2, 2), {4, 0, 1}, "", false},
    {"a NAN row without its count", "Bluetooth Power", {{"Power Step Down", N}}, {0, 0, 0}, "", false},
    {"a failed row without its count", "Bluetooth Power", {{"Power Step Down", F}}, {0, 0, 0}, "", false},
    {"a failed count without its row", "Bluetooth Power", {{"Power Step Down", P}}, {1, 1, 0}, "", false},
    // A failure note is a failed row; the item's own failed row beside it
    // is the same failure, where the table says so.
    {"a note for its failure", "Bluetooth Power", {{"Power Step Down", P}}, {1, 1, 0}, "the line was closed"},
    {"a failed row beside its note", "Bluetooth Call Setup", {{"Connection to Device:", F}}, {0, 1, 0},
     "not connected within 5120 ms"},
    {"a failed row beside its note counted twice", "Bluetooth Call Setup", {{"Connection to Device:", F}}, {0, 2, 0},
     "not connected within 5120 ms", false},
    {"a failed row without a note", "Bluetooth Call Setup", {{"Connection to Device:", F}}, {0, 1, 0}},
    {"a failed row of another caption beside the note", "Bluetooth Call Setup", {{"Connection to Device", F}},
     {0, 1, 0}, "not connected within 5120 ms", false},
    // Three rows without a limit count one passed result together.
    {"three rows counted as one", "Bluetooth Low Energy In-Band Emissions", kInBand, {3, 0, 0}},
    {"three rows counted as three", "Bluetooth Low Energy In-Band Emissions", kInBand, {5, 0, 0}, "", false},
    {"a NAN among the three", "Bluetooth Low Energy In-Band Emissions",
     {{"In-Band Em.: -1 MHz", P}, {"In-Band Em.: 2406 MHz (Center Freq. @ Ch.: 02)", N}, {"In-Band Em.: +1 MHz", P}},
     {0, 0, 1}},
    {"a NAN among the three, the others counted", "Bluetooth Low Energy In-Band Emissions",
     {{"In-Band Em.: -1 MHz", P}, {"In-Band Em.: 2406 MHz (Center Freq. @ Ch.: 02)", N}, {"In-Band Em.: +1 MHz", P}},
     {1, 0, 1}, "", false},
};

class ShownResultsTest : public RunTest {};

TEST_F(ShownResultsTest, TheRowsAndTheCountsMustAgreeExactly) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ScriptedItem& item = Item(c.item);
        item.display = [&c](SubModuleLink& link, int) {
            for (const Row& row : c.rows) {
                link.ShowTestName(row.caption, nullptr, nullptr);
                link.ShowResult(false, false, 1.0, "dB", static_cast<BYTE>(row.kind == P ? 1 : 0),
                                static_cast<BYTE>(row.kind == N ? 0xFF : 1));
            }
            return true;
        };
        app.FreeSequence();
        Sequence({c.item});
        LoadDocument();
        app.m_Document.SetFailureNote(0, c.note);
        SubModuleLink& link = *app.m_pLink;
        link.m_nPassedCount = c.counted.passed;
        link.m_nFailedCount = c.counted.failed;
        link.m_nInvalidCount = c.counted.invalid;
        if (c.agree)
            ExpectEveryCountedResultShown(app);
        else
            EXPECT_NONFATAL_FAILURE(ExpectEveryCountedResultShown(app), "the report's rows");
        ClosePlugins();
    }
}

}  // namespace
