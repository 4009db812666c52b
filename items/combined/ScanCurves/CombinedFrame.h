// What the steps of the combined test sets share beyond the item frame:
// the lookup in their command tables, the DUT's test pattern and test
// mode, and the array reply of a trace.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/ItemFrame.h"

namespace combined {

// "Data Pattern Type": the static and the dynamic PRBS, which the
// transmitter test cannot send.
constexpr int32_t kStaticPrbs = 4;
constexpr int32_t kDynamicPrbs = 5;

// The table entry of a setting, or null for an index outside the table
// (such a setting sends no command).
template <size_t N>
const char* Entry(const char* const (&table)[N], int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(N) ? table[index] : nullptr;
}

class CombinedFrame : public kitbase::ItemFrameBase {
protected:
    // The pattern of the DUT's test packets, then its test mode, awaiting
    // completion. Any "Test Mode Type" but loopback (0) is the transmitter
    // test, which cannot send the dynamic PRBS; a pattern outside the list
    // sends no pattern command.
    void QueueTestPattern(int32_t testModeType, int32_t dataPatternType);
    // Splits the step's reply into parts. False, after a refusal with the
    // message, when it holds fewer than `points` parts; false without a
    // refusal when the settings give no point count (0).
    bool TraceReply(CStringArray& parts, int points, UINT tooFewMessageId);
};

}  // namespace combined
