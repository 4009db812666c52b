// What the basic-rate test set's tests share: the call the item runs in,
// the simulated Mestor with the answers a test chooses, and the item with
// its blocks.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/combined/Basicsuite/BasicsuiteBlocks.h"
#include "tests/combinedsuites/SuiteTesting.h"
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

struct BasicsuiteTest : suitetesting::SuiteFixture<BasicsuiteParams, BasicsuiteResults> {
    BasicsuiteTest() : SuiteFixture("Basicsuite") {}
    // One entry with this block, run in a call on a harness of its own.
    itemharness::RunResult RunAlone(const itemharness::Block& param) const {
        return suitetesting::RunAlone(item, param, Tester(), InCall());
    }
};

using suitetesting::At;
using suitetesting::PutAt;

// Result group g (in block order), channel c, statistic s.
inline size_t ValueAt(int g, int c, int s) { return 2376 * g + 24 * c + 8 * s; }
inline size_t PassedAt(int g, int c, int s) { return 2376 * g + 1896 + 3 * c + s; }
inline size_t ExecutedAt(int g, int c, int s) { return 2376 * g + 2133 + 3 * c + s; }
constexpr size_t kBursts = 23760;
constexpr size_t kPowerTrace = 24760;
constexpr size_t kModulationTrace = 44760;

using DirectItem = suitetesting::SuiteDirectItem<BasicsuiteParams>;

}  // namespace basicsuitetest
