// The check that a run's report shows every counted result, on reports of
// scripted items whose rows and counts the test sets: it holds where the
// rows and the counts agree, by the items' table of uncounted rows, and
// fails where a counted row is missing, a row stands for no count, or one
// failure reads Failed twice (the item's row and a failed line beside it),
// however many uncounted rows stand beside them.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/run/RunFixture.h"
#include "tests/run/ShownResults.h"

using namespace runtest;

namespace {

struct Row {
    const char* caption;
    RowKind kind;
    int section = 0;
    bool bare = false;   // drawn as a verdict alone, without a value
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
// at the maximum are shown without a count; the minimum is judged and
// counted as a step is.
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

// An EDR C/I sweep line of interferer channel n (section 3, the first
// measured channel's) and its second shot's (section 9).
constexpr const char* kSweep12 = "BER : Interferer Channel:  12, C/I: -13 dB, Mestor Level: -60.0";
constexpr const char* kSweep20 = "BER : Interferer Channel:  20, C/I: -13 dB, Mestor Level: -60.0";
constexpr const char* kShot12 = "BER : Interferer Channel:  12, C/I: -30 dB, Mestor Level: -60.0";

const Case kCases[] = {
    {"a walk shown whole", "Bluetooth Power", PowerWalk(4, 4), {9, 0, 0}},
    // The rows of steps lost from the report, hidden behind the uncounted
    // maximum rows.
    {"a walk with steps counted but not shown", "Bluetooth Power", PowerWalk(3, 3), {9, 0, 0}, "", false},
    {"a walk with rows shown but not counted", "Bluetooth Power", PowerWalk(4, 4), {7, 0, 0}, "", false},
    // A minimum above its limit reads Failed: it fails the DUT, counted.
    {"a minimum judged and counted", "Bluetooth Power", PowerWalk(2, 2, F), {4, 1, 0}},
    {"a minimum judged but not counted", "Bluetooth Power", PowerWalk(2, 2, F), {4, 0, 0}, "", false},
    // Only the item's rows the table names count nothing: the same rows of
    // another item count one each.
    {"another item's rows of the same caption", "Bluetooth Power Step", PowerWalk(2, 2), {5, 0, 0}, "", false},
    {"a NAN counted without its row", "Bluetooth Power", PowerWalk(2, 2), {5, 0, 1}, "", false},
    {"a NAN row without its count", "Bluetooth Power", {{"Power Step Down", N}}, {0, 0, 0}, "", false},
    {"a failed row without its count", "Bluetooth Power", {{"Power Step Down", F}}, {0, 0, 0}, "", false},
    {"a failed count without its row", "Bluetooth Power", {{"Power Step Down", P}}, {1, 1, 0}, "", false},
    // A row the table shows uncounted when it passes counts when it fails.
    {"a failed row of a caption that counts nothing when passed", "Bluetooth Power", {{"Power at Maximum", F}},
     {0, 0, 0}, "", false},
    {"the same failed row counted", "Bluetooth Power", {{"Power at Maximum", F}}, {0, 1, 0}},
    // A failure note shown as a failed line is a failed row; one right
    // under the item's row that reads Failed on its verdict alone is that
    // row's reason and none: the row holds the failure, and reads Failed
    // once.
    {"a note for its failure", "Bluetooth Power", {{"Power Step Down", P}}, {1, 1, 0}, "the line was closed"},
    {"a failed row with its reason", "Bluetooth Call Release", {{"Detach device:", F, 0, true}}, {0, 1, 0},
     "not released within 5.0 s"},
    {"a failed row with its reason counted twice", "Bluetooth Call Release", {{"Detach device:", F, 0, true}},
     {0, 2, 0}, "not released within 5.0 s", false},
    {"a failed row without a note", "Bluetooth Call Release", {{"Detach device:", F, 0, true}}, {0, 1, 0}},
    {"a failed row with a value beside a failed line for the one failure", "Bluetooth Power",
     {{"Power Step Down", F}}, {0, 1, 0}, "the line was closed", false},
    {"a note under a passed row, a failure of its own", "Bluetooth Call Release", {{"Detach device:", P, 0, true}},
     {1, 1, 0}, "the line was closed"},
    {"a failed call's line with its reason", "Bluetooth Call Setup", {{"Connection to Device:", F, 0, true}},
     {0, 1, 0}, "not connected within 5120 ms"},
    // Three rows without a limit count one passed result together.
    {"three rows counted as one", "Bluetooth Low Energy In-Band Emissions", kInBand, {3, 0, 0}},
    {"three rows counted as three", "Bluetooth Low Energy In-Band Emissions", kInBand, {5, 0, 0}, "", false},
    {"a NAN among the three", "Bluetooth Low Energy In-Band Emissions",
     {{"In-Band Em.: -1 MHz", P}, {"In-Band Em.: 2406 MHz (Center Freq. @ Ch.: 02)", N}, {"In-Band Em.: +1 MHz", P}},
     {0, 0, 1}},
    {"a NAN among the three, the others counted", "Bluetooth Low Energy In-Band Emissions",
     {{"In-Band Em.: -1 MHz", P}, {"In-Band Em.: 2406 MHz (Center Freq. @ Ch.: 02)", N}, {"In-Band Em.: +1 MHz", P}},
     {1, 0, 1}, "", false},
    // A row that repeats a counted verdict stands beside it, of its kind.
    {"correct packets failed beside the failed PER", "Bluetooth Low Energy Receiver Sensitivity",
     {{"Correct Packets", F}, {"PER", F}}, {0, 1, 0}},
    {"correct packets failed beside a passed PER", "Bluetooth Low Energy Receiver Sensitivity",
     {{"Correct Packets", F}, {"PER", P}}, {1, 0, 0}, "", false},
    {"correct packets failed without a PER", "Bluetooth Low Energy Receiver Sensitivity", {{"Correct Packets", F}},
     {0, 0, 0}, "", false},
    // The spurious responses a blocking run allows read Failed; the run's
    // verdict row counts once.
    {"spurious responses within the allowance", "Bluetooth Blocking Performance (automated)",
     {{"BER 2405 MHz", F}, {"BER 2410 MHz", F}, {"02 spurious frequencies detected!", P}}, {1, 0, 0}},
    // An EDR C/I sweep line that failed is an exception when the second
    // shot measures its interferer again; otherwise it counts.
    {"a sweep exception measured again", "Bluetooth EDR CI Performance", {{kSweep12, F, 3}, {kShot12, P, 9}},
     {0, 0, 0}},
    {"a failed sweep line not measured again, counted", "Bluetooth EDR CI Performance",
     {{kSweep12, F, 3}, {kSweep20, F, 3}, {kShot12, P, 9}}, {0, 1, 0}},
    {"a failed sweep line not measured again, not counted", "Bluetooth EDR CI Performance",
     {{kSweep20, F, 3}, {kShot12, P, 9}}, {0, 0, 0}, "", false},
};

class ShownResultsTest : public RunTest {};

TEST_F(ShownResultsTest, TheRowsAndTheCountsMustAgreeExactly) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ScriptedItem& item = Item(c.item);
        int last = 0;
        for (const Row& row : c.rows) last = std::max(last, row.section);
        item.display = [&c, last](SubModuleLink& link, int section) {
            for (const Row& row : c.rows) {
                if (row.section != section) continue;
                link.ShowTestName(row.caption, nullptr, nullptr);
                const BYTE verdict = row.kind == P ? 1 : 0;
                const BYTE state = row.kind == N ? 0xFF : 1;
                if (row.bare)
                    link.ShowResult(false, false, false, "", verdict, state);
                else
                    link.ShowResult(false, false, 1.0, "dB", verdict, state);
            }
            return section >= last;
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

// A row that reads Failed fails the DUT: the table lets one stand without a
// count of its own only beside the counted row that holds its failure, or
// within an allowance the item counts once. An entry that says
// a row counts nothing takes no failed row, whatever kinds it names.
TEST_F(ShownResultsTest, NoFailedRowStandsUncountedButWhereItsFailureIsCounted) {
    for (const UncountedRow& entry : UncountedRows()) {
        SCOPED_TRACE(std::string(entry.item) + ": " + entry.caption);
        if (entry.kinds & kFailedRow) {
            EXPECT_TRUE(entry.how == Uncounted::Repeats || entry.how == Uncounted::InAllowance);
        }
        if (entry.how == Uncounted::Repeats) {
            EXPECT_NE(entry.repeats, nullptr);
        }
    }
    const std::vector<UncountedRow> table = {{"Bluetooth Power", "Power at Minimum", kAnyRow}};
    ScriptedItem& item = Item("Bluetooth Power");
    item.display = [](SubModuleLink& link, int) {
        link.ShowTestName("Power at Minimum", nullptr, nullptr);
        link.ShowResult(false, false, 6.0, "dBm", BYTE{0}, BYTE{1});
        return true;
    };
    Sequence({"Bluetooth Power"});
    LoadDocument();
    EXPECT_NONFATAL_FAILURE(ExpectEveryCountedResultShown(app, table), "the report's rows");
    app.m_pLink->m_nFailedCount = 1;
    ExpectEveryCountedResultShown(app, table);
    ClosePlugins();
}
