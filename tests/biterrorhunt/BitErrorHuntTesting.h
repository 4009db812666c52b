// What the BER sensitivity search's tests share: the call the item runs
// in, the simulated Mestor with the answers a test chooses, the item with
// its blocks, and its operations called one by one.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/br/BitErrorHunt/BitErrorHuntBlocks.h"
#include "tests/itemharness/ItemFixture.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"

namespace biterrorhunttest {

// The call is up and the tester has the EDR option.
itemharness::RunOptions InCall();

// The simulated Mestor holding a call; `rules` go before its own, `values`
// after them (the last value wins).
sim::Profile Tester(const std::string& rules = "", const std::string& values = "");

using itemharness::CommandsOf;
using itemharness::ExportedSection;
using itemharness::Steps;
using itemharness::WithoutLine;
using itemharness::WithoutLines;

struct BitErrorHuntTest : itemharness::ItemFixture<BitErrorHuntParam, BitErrorHuntMeas> {
    BitErrorHuntTest() : ItemFixture("BitErrorHunt") {}
    std::string Text(UINT id) const;
};

// A scan of RX channels first..last on a single frequency pair, TX on 40.
itemharness::Block ScanBlock(itemharness::Block param, uint32_t first, uint32_t last);

}  // namespace biterrorhunttest
