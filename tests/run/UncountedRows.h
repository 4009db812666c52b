// The rows an item's report shows beside its counted results without a
// count of their own, as each item's report and evaluation have them: a
// reference reading, a reading shown again as a step's end, a value that
// mirrors the counted one beside it, a verdict that waits for a later run,
// the lines of a sweep whose channel counts one verdict. Every other row
// stands for one counted result of its kind, so that the check of a run's
// report (ShownResults.h) compares the rows with the counts exactly: a row
// missing, or one too many, is a difference however many uncounted rows
// stand beside them.
//
// A row that reads Failed fails the DUT: it counts, or it is the failure a
// count stands for elsewhere in the same step. So only two kinds of
// uncounted row may read Failed: a row that repeats the verdict of a counted
// row beside it, and a row of an allowance the item judges as a whole and
// counts once on its verdict row (a spurious response of a blocking run, an
// exception of a C/I sweep). An entry of the other kinds never takes a
// failed row. (The item's own failed row whose reason the step's failure
// note gives counts: the note beside it is no row.)
//
// A row an item shows uncounted that this table does not know makes the
// check fail with the report's rows, never pass: the table grows with it.
#pragma once

#include <climits>
#include <regex>
#include <string>
#include <vector>

namespace runtest {

// The kinds of a result row, as the view draws it.
enum RowKind : unsigned { kPassedRow = 1, kFailedRow = 2, kInvalidRow = 4 };
constexpr unsigned kAnyRow = kPassedRow | kFailedRow | kInvalidRow;

enum class Uncounted {
    // Rows of the kinds given count nothing; never a failed row.
    Always,
    // The passed rows of the caption in one report section count one
    // passed result together when every row of the caption there passed,
    // and none otherwise; rows of the other kinds count one each.
    OnceWhenAllPassed,
    // The row repeats the verdict and state of the counted row of the same
    // report section whose caption `repeats` matches: it stands only beside
    // such a row of its own kind.
    Repeats,
    // A row of an allowance the item judges as a whole: its verdict row
    // counts, the rows of what it allows do not, and may read Failed while
    // the allowance holds. `allowed`, where given, says which rows the
    // allowance takes.
    InAllowance,
};

// A result row of a step: its report section, caption and kind, and the
// exporter's call for a message.
struct ShownRow {
    int section;
    std::string caption;
    RowKind kind;
    std::string call;
};

struct UncountedRow {
    const char* item;      // the item's name
    const char* caption;   // a regular expression the row's whole caption matches
    unsigned kinds;        // the kinds of row it applies to
    Uncounted how = Uncounted::Always;
    int firstSection = 0;  // the report sections it applies to
    int lastSection = INT_MAX;
    const char* repeats = nullptr;   // Repeats: the caption of the row it repeats
    // InAllowance: whether the row is one the allowance takes, by the step's rows.
    bool (*allowed)(const std::vector<ShownRow>& step, const ShownRow& row) = nullptr;
};

// The interferer channel a C/I line names ("... Interferer Channel:  12, ..."); -1 for none.
inline int InterfererChannelOf(const std::string& caption) {
    std::smatch m;
    static const std::regex kChannel("Interferer Channel: +(\\d+),");
    return std::regex_search(caption, m, kChannel) ? std::stoi(m[1]) : -1;
}

// An EDR C/I sweep line that failed is an exception of the sweep when the
// second shot of its channel measures its interferer again: the shot's line
// then judges it (a shot line that fails counts). A failed sweep line the
// shot does not measure again counts itself.
inline bool MeasuredAgainBySecondShot(const std::vector<ShownRow>& step, const ShownRow& row) {
    constexpr int kFirstChannelSection = 3;
    constexpr int kFirstShotSection = 9;
    const int shotSection = kFirstShotSection + (row.section - kFirstChannelSection) / 2;
    const int channel = InterfererChannelOf(row.caption);
    for (const ShownRow& shot : step)
        if (shot.section == shotSection && channel >= 0 && InterfererChannelOf(shot.caption) == channel) return true;
    return false;
}

inline const std::vector<UncountedRow>& UncountedRows() {
    static const std::vector<UncountedRow> rows = {
        // Each channel's reference reading and its last one, both at the
        // DUT's maximum, are shown as passed without limits (the power at
        // the minimum is judged and counted as a step is).
        {"Bluetooth Power", "Power at Maximum", kPassedRow},

        // The transmit channel's own power is shown as passed, or NAN,
        // without a count: it is the carrier the neighbours are measured
        // against.
        {"Bluetooth Spectrum ACP", "ACPower: Center", kPassedRow | kInvalidRow},
        // The reference power Ptxref, shown as passed; a NAN reference counts
        // as the invalid verdict of the two neighbours that rest on it.
        {"Bluetooth EDR Gated ACP", "ACPower: Center, Ptxref", kPassedRow},

        // The share of packets without errors alone is judged; the BER
        // beside it, when shown, is never judged and carries its state.
        {"Bluetooth EDR Phase Encoding", "BER .*", kPassedRow | kInvalidRow},

        // The item counts the failed lines of its report only. The sweep's
        // lines (sections 3 to 8) are shown passed, or NAN while their
        // channel waits for its second shot; a second shot's line counts
        // when it fails or is NAN (sections 9 to 11); a channel without
        // spurious frequencies is a passed verdict line. A sweep line that
        // failed is an exception of the sweep when the second shot measures
        // its interferer again, and the shot's line judges it; otherwise it
        // counts.
        {"Bluetooth EDR CI Performance", "No spurious frequencies detected !", kPassedRow},
        {"Bluetooth EDR CI Performance", "BER : .*", kPassedRow | kInvalidRow, Uncounted::Always, 3, 8},
        {"Bluetooth EDR CI Performance", "BER : .*", kFailedRow, Uncounted::InAllowance, 3, 8, nullptr,
         MeasuredAgainBySecondShot},
        {"Bluetooth EDR CI Performance", "BER : .*", kPassedRow, Uncounted::Always, 9, 11},

        // The BER lines of the three runs name the frequencies a run found,
        // the spurious responses the run allows up to its limit; each run
        // counts one verdict, on its verdict line.
        {"Bluetooth Blocking Performance (automated)", "BER .*", kPassedRow | kInvalidRow},
        {"Bluetooth Blocking Performance (automated)", "BER .*", kFailedRow, Uncounted::InAllowance},

        // The correct packets repeat the PER's verdict and state.
        {"Bluetooth Low Energy Receiver Sensitivity", "Correct Packets", kAnyRow, Uncounted::Repeats, 0, INT_MAX,
         "PER"},

        // The search counts one result a channel. A single channel shows it
        // on its PER line, the level beside it repeats its verdict and
        // state, and the count its state; a scan's channel rows ("RX Level @
        // Ch: ...") count one each.
        {"Bluetooth Low Energy PER Search", "RX Level", kAnyRow, Uncounted::Repeats, 0, INT_MAX, "PER"},
        {"Bluetooth Low Energy PER Search", "Test Count", kPassedRow | kInvalidRow},

        // A channel counts one verdict: its interferer lines, the exceptions
        // its sweep allows and their second shot, count nothing but a NAN
        // (the fetch of a reading counts it invalid), and a channel whose
        // spurious frequencies wait for the second shot shows its count line
        // passed until that shot's verdict.
        {"Bluetooth Low Energy C/I Performance", "PER .*", kPassedRow},
        {"Bluetooth Low Energy C/I Performance", "PER .*", kFailedRow, Uncounted::InAllowance},
        {"Bluetooth Low Energy C/I Performance", ".*spurious frequenc(y|ies) detected! \\(refer to 2nd run\\)",
         kPassedRow},

        // The neighbours at -1 and +1 MHz and the channel's own power have
        // no limit: one passed result for the three when all three were
        // measured; a NAN among them counts as invalid.
        {"Bluetooth Low Energy In-Band Emissions", "In-Band Em\\.: ([-+]1 MHz|[0-9]+ MHz \\(Center Freq\\..*)",
         kPassedRow, Uncounted::OnceWhenAllPassed},
    };
    return rows;
}

}  // namespace runtest
