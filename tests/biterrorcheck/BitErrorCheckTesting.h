// What the loopback bit error rate item's tests share: the call the item
// runs in, the simulated Mestor with the answers a test chooses, the item
// with its blocks, and its operations called one by one.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/br/BitErrorCheck/BitErrorCheckBlocks.h"
#include "tests/itemharness/ItemFixture.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"

namespace biterrorchecktest {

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

struct BitErrorCheckTest : itemharness::ItemFixture<BitErrorCheckParam, BitErrorCheckMeas> {
    BitErrorCheckTest() : ItemFixture("BitErrorCheck") {}
};

// The item's operations called one by one, on its own blocks.
struct DirectItem : itemharness::DirectItem {
    using itemharness::DirectItem::DirectItem;
    BitErrorCheckParam& P() { return *reinterpret_cast<BitErrorCheckParam*>(param.data()); }
    BitErrorCheckMeas& M() { return *reinterpret_cast<BitErrorCheckMeas*>(meas.data()); }
};

}  // namespace biterrorchecktest
