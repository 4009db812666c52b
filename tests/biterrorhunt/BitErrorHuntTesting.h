// What the BER sensitivity search's tests share: the call the item runs
// in, the simulated Mestor with the answers a test chooses, the item with
// its blocks, and its operations called one by one.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/br/BitErrorHunt/BitErrorHuntBlocks.h"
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

struct BitErrorHuntTest : ::testing::Test {
    itemharness::Harness harness;
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("BitErrorHunt");

    itemharness::Block Defaults() const { return item.Defaults(); }
    static BitErrorHuntParam& P(itemharness::Block& b) { return *reinterpret_cast<BitErrorHuntParam*>(b.data()); }
    static BitErrorHuntMeas& M(itemharness::Block& b) { return *reinterpret_cast<BitErrorHuntMeas*>(b.data()); }
    BitErrorHuntParam& Param(int entry) { return harness.ParamAs<BitErrorHuntParam>(entry); }
    BitErrorHuntMeas& Meas(int entry) { return harness.MeasAs<BitErrorHuntMeas>(entry); }
    std::string Text(UINT id) const;

    // An entry with this parameter block and a zeroed measurement block of
    // the size the item asks for.
    int AddSized(itemharness::Block param);
    ExportedSection Section(int entry, int section) { return itemharness::ExportSection(harness, item, entry, section); }
};

// A scan of RX channels first..last on a single frequency pair, TX on 40.
itemharness::Block ScanBlock(itemharness::Block param, uint32_t first, uint32_t last);

}  // namespace biterrorhunttest
