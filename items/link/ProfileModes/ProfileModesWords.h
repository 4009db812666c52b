// The words of the sub mode item: per sub mode the command that enters it,
// the state the tester then reports and its name in the report; per page
// setting the tester's word and the report text of each index. A lookup
// outside a table gives null, so an index from a damaged block never reads
// past one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace profilemodes {

struct SubModeWords {
    const char* command;      // null: nothing to enter (exit previous submode)
    const char* state;
    const char* reportName;
};
// Null outside 0 to 10.
const SubModeWords* SubModeWordsOf(int32_t subMode);

// The state word the tester reports in the A2DP sink, which differs from
// its command word.
constexpr char kA2dpState[] = "A2DP";

// Tester words and report texts by index.
extern const char* const kConnectorWords[6];
extern const char* const kConnectorTexts[6];
extern const char* const kBitStreamWords[5];
extern const char* const kBitStreamTexts[5];
extern const char* const kPacketWords[3];
extern const char* const kChannelModeWords[4];
extern const char* const kChannelModeTexts[4];
extern const char* const kBlockLengthWords[4];
extern const char* const kSubBandWords[2];
extern const char* const kAllocationWords[2];
extern const char* const kAirCodingWords[3];
extern const char* const kAirCodingTexts[3];

// The entry at index, or null outside the table.
inline const char* WordAt(std::span<const char* const> table, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)] : nullptr;
}

}  // namespace profilemodes
