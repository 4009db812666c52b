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

struct HighrateTest : ::testing::Test {
    itemharness::Harness harness;
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("Highrate");

    itemharness::Block Defaults() const { return item.Defaults(); }
    static HighrateParams& P(itemharness::Block& b) { return *reinterpret_cast<HighrateParams*>(b.data()); }
    HighrateParams& Param(int entry) { return harness.ParamAs<HighrateParams>(entry); }
    itemharness::Block& Meas(int entry) { return harness.Meas(entry); }

    // An entry with this parameter block and a zeroed measurement block of
    // the size the item asks for.
    int AddSized(itemharness::Block param);
    ExportedSection Section(int entry, int section) { return itemharness::ExportSection(harness, item, entry, section); }
};

// A value of a measurement block at a byte offset.
template <class T>
T At(const itemharness::Block& b, size_t offset) {
    T value;
    std::memcpy(&value, b.data() + offset, sizeof value);
    return value;
}
template <class T>
void PutAt(itemharness::Block& b, size_t offset, T value) {
    std::memcpy(b.data() + offset, &value, sizeof value);
}

// Result group g (in block order), channel c, statistic s.
constexpr size_t kGroupOffsets[9] = {0, 2376, 4752, 7128, 9504, 11880, 14256, 16632, 19984};
inline size_t ValueAt(int g, int c, int s) { return kGroupOffsets[g] + 24 * c + 8 * s; }
inline size_t PassedAt(int g, int c, int s) { return kGroupOffsets[g] + 1896 + 3 * c + s; }
inline size_t ExecutedAt(int g, int c, int s) { return kGroupOffsets[g] + 2133 + 3 * c + s; }

// The item's operations called one by one, on its own blocks, for the
// evaluation of single replies.
struct DirectItem : itemharness::DirectItem {
    using itemharness::DirectItem::DirectItem;
    HighrateParams& P() { return *reinterpret_cast<HighrateParams*>(param.data()); }
};

}  // namespace highratetest
