// What the basic-rate test set's tests share: the call the item runs in,
// the simulated Mestor with the answers a test chooses, and the item with
// its blocks.
#pragma once

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/combined/Basicsuite/BasicsuiteBlocks.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"

namespace basicsuitetest {

// The call is up.
itemharness::RunOptions InCall();

// The simulated Mestor holding a call; `rules` go before its own, `values`
// after them (the last value wins).
sim::Profile Tester(const std::string& rules = "", const std::string& values = "");

// The measurement reply of the simulated Mestor with some parts replaced.
std::string MprReply(const std::map<int, std::string>& parts = {});
using itemharness::Parts;   // a reply of n comma-separated parts, each `part`

const char* const kStateRefused = "This testitem does not support the current instrument state !";
const char* const kConnectionLost = "Bluetooth connection lost!";
const char* const kTooFew = "The number of return values was unexpected low !";
const char* const kChannelsRefused =
    "The channels of this testitem must lie between 0 and 78, and the Stop Channel must not lie below the Start "
    "Channel !";

struct BasicsuiteTest : ::testing::Test {
    itemharness::Harness harness;
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("Basicsuite");

    itemharness::Block Defaults() const { return item.Defaults(); }
    static BasicsuiteParams& P(itemharness::Block& b) { return *reinterpret_cast<BasicsuiteParams*>(b.data()); }
    BasicsuiteParams& Param(int entry) { return harness.ParamAs<BasicsuiteParams>(entry); }
    itemharness::Block& Meas(int entry) { return harness.Meas(entry); }

    // An entry with this parameter block and a zeroed measurement block of
    // the size the item asks for.
    int AddSized(itemharness::Block param);
    itemharness::ExportedSection Section(int entry, int section) {
        return itemharness::ExportSection(harness, item, entry, section);
    }
};

// A value of a block at a byte offset.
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
inline size_t ValueAt(int g, int c, int s) { return 2376 * g + 24 * c + 8 * s; }
inline size_t PassedAt(int g, int c, int s) { return 2376 * g + 1896 + 3 * c + s; }
inline size_t ExecutedAt(int g, int c, int s) { return 2376 * g + 2133 + 3 * c + s; }
constexpr size_t kBursts = 23760;
constexpr size_t kPowerTrace = 24760;
constexpr size_t kModulationTrace = 44760;

// The item's operations called one by one, on its own blocks, for the
// evaluation of single replies.
struct DirectItem : itemharness::DirectItem {
    using itemharness::DirectItem::DirectItem;
    BasicsuiteParams& P() { return *reinterpret_cast<BasicsuiteParams*>(param.data()); }
};

}  // namespace basicsuitetest
