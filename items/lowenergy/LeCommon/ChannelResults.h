// One result of the three channels as the low-energy items with several
// results per channel keep it in their measurement blocks: 32 bytes, the
// values in channel order, then the verdicts and the execution states.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kitbase/BlockLayout.h"

namespace lowenergy {

constexpr int kChannels = 3;

struct ChannelResults {
    double adValue[kChannels];
    uint8_t abPassed[kChannels];
    uint8_t abExecuted[kChannels];   // 0 not measured, 1 measured, 0xFF "NAN"
    uint8_t reserved[2];
};
static_assert(sizeof(ChannelResults) == 32);
static_assert(offsetof(ChannelResults, abPassed) == 24);
static_assert(offsetof(ChannelResults, abExecuted) == 27);

}  // namespace lowenergy

// The three keys of a ChannelResults member: the values under the key, the
// verdicts under key " Passed", the execution states under key " Executed".
#define TV_CHANNEL_RESULTS_FIELDS(Block, member, key)                                                   \
    ::kitbase::MakeField<double[::lowenergy::kChannels]>(key, offsetof(Block, member.adValue)),         \
        ::kitbase::MakeBoolField<uint8_t[::lowenergy::kChannels]>(key " Passed",                        \
                                                                   offsetof(Block, member.abPassed)),   \
        ::kitbase::MakeField<uint8_t[::lowenergy::kChannels]>(key " Executed", offsetof(Block, member.abExecuted))
