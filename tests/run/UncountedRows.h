// The rows an item's report shows beside its counted results without a
// count of their own, as each item's report and evaluation have them: a
// reference reading, a reading shown again as a step's end, a value that
// mirrors the counted one beside it, a verdict that waits for a later run,
// the lines of a sweep whose channel counts one verdict. Every other row
// stands for one counted result of its kind, so that the check of a run's
// report (ShownResults.h) compares the rows with the counts exactly: a row
// missing, or one too many, is a difference however many uncounted rows
// stand beside it.
//
// A row an item shows uncounted that this table does not know makes the
// check fail with the report's rows, never pass: the table grows with it.
#pragma once

#include <climits>
#include <vector>

namespace runtest {

// The kinds of a result row, as the view draws it.
enum RowKind : unsigned { kPassedRow = 1, kFailedRow = 2, kInvalidRow = 4 };
constexpr unsigned kAnyRow = kPassedRow | kFailedRow | kInvalidRow;

enum class Uncounted {
    // Rows of the kinds given count nothing.
    Always,
    // A failed row of a step that has a failure note: the note and the row
    // are one failure, counted once (the item's verdict with a note that
    // says why, or a refusal that marks the item's row failed).
    BesideFailureNote,
    // The passed rows of the caption in one report section count one
    // passed result together when every row of the caption there passed,
    // and none otherwise; rows of the other kinds count one each.
    OnceWhenAllPassed,
};

struct UncountedRow {
    const char* item;      // the item's name
    const char* caption;   // a regular expression the row's whole caption matches
    unsigned kinds;        // the kinds of row it applies to
    Uncounted how = Uncounted::Always;
    int firstSection = 0;  // the report sections it applies to
    int lastSection = INT_MAX;
};

inline const std::vector<UncountedRow>& UncountedRows() {
    static const std::vector<UncountedRow> rows = {
        // The call's line is failed beside the note that says why: the page
        // time-out ran out, or the call refused after it failed. The release
        // likewise, when the DUT is not released in time.
        {"Bluetooth Call Setup", "Connection to Device:", kFailedRow, Uncounted::BesideFailureNote},
        {"Bluetooth Call Release", "Detach device:", kFailedRow, Uncounted::BesideFailureNote},
        // The low-energy connection check failed: its line, and the note with
        // what the tester answered and how long the check waited.
        {"Bluetooth Low Energy Connection Setup", "Connection to LE-Device:.*", kFailedRow,
         Uncounted::BesideFailureNote},
        // The sub mode refuses when it cannot be entered or left, and marks
        // its line failed.
        {"Bluetooth SubMode", "Submode: .*", kFailedRow, Uncounted::BesideFailureNote},

        // Each channel's reference reading and its last one, both at the
        // DUT's maximum, are shown as passed without limits; the power at
        // the minimum is judged against its upper limit, but not counted.
        {"Bluetooth Power", "Power at Maximum", kPassedRow},
        {"Bluetooth Power", "Power at Minimum", kPassedRow | kFailedRow},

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
        // spurious frequencies is a passed verdict line.
        {"Bluetooth EDR CI Performance", "No spurious frequencies detected !", kPassedRow},
        {"Bluetooth EDR CI Performance", "BER : .*", kPassedRow | kInvalidRow, Uncounted::Always, 3, 8},
        {"Bluetooth EDR CI Performance", "BER : .*", kPassedRow, Uncounted::Always, 9, 11},

        // The BER lines of the three runs name the frequencies a run found;
        // each run counts one verdict, on its verdict line.
        {"Bluetooth Blocking Performance (automated)", "BER .*", kAnyRow},

        // The correct packets repeat the PER's verdict and state.
        {"Bluetooth Low Energy Receiver Sensitivity", "Correct Packets", kAnyRow},

        // The search counts one result a channel. A single channel shows it
        // on its PER line, the level and the count beside it repeat its
        // verdict and state; a scan's channel rows ("RX Level @ Ch: ...")
        // count one each.
        {"Bluetooth Low Energy PER Search", "RX Level", kAnyRow},
        {"Bluetooth Low Energy PER Search", "Test Count", kAnyRow},

        // A channel counts one verdict: its interferer lines count nothing
        // but a NAN (the fetch of a reading counts it invalid), and a
        // channel whose spurious frequencies wait for the second shot shows
        // its count line passed until that shot's verdict.
        {"Bluetooth Low Energy C/I Performance", "PER .*", kPassedRow | kFailedRow},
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
