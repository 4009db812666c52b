// What the EDR test set's tests share: the call the item runs in, the
// simulated Mestor with the answers a test chooses, and the item with its
// blocks.
#pragma once

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/combined/Highrate/HighrateBlocks.h"
#include "tests/combinedsuites/SuiteTesting.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"

namespace highratetest {

// The call is up and the tester has the EDR option.
itemharness::RunOptions InCall();

// The simulated Mestor holding a call; `rules` go before its own, `values`
// after them (the last value wins).
sim::Profile Tester(const std::string& rules = "", const std::string& values = "");

// The measurement reply of the simulated Mestor with some parts replaced.
std::string MpeReply(const std::map<int, std::string>& parts = {});
using itemharness::Parts;   // a reply of n comma-separated parts, each `part`

using itemharness::ExportedSection;

struct HighrateTest : suitetesting::SuiteFixture<HighrateParams, HighrateResults> {
    HighrateTest() : SuiteFixture("Highrate") {}
    // One entry with this block, run in a call on a harness of its own.
    itemharness::RunResult RunAlone(const itemharness::Block& param) const {
        return suitetesting::RunAlone(item, param, Tester(), InCall());
    }
};

using suitetesting::At;
using suitetesting::PutAt;

// Result group g (in block order), channel c, statistic s.
constexpr size_t kGroupOffsets[9] = {0, 2376, 4752, 7128, 9504, 11880, 14256, 16632, 19984};
inline size_t ValueAt(int g, int c, int s) { return kGroupOffsets[g] + 24 * c + 8 * s; }
inline size_t PassedAt(int g, int c, int s) { return kGroupOffsets[g] + 1896 + 3 * c + s; }
inline size_t ExecutedAt(int g, int c, int s) { return kGroupOffsets[g] + 2133 + 3 * c + s; }

using DirectItem = suitetesting::SuiteDirectItem<HighrateParams>;

}  // namespace highratetest
