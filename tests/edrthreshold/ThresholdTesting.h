// What the EDR receiver sensitivity item's tests share: the call the item
// runs in, the simulated Mestor with a BER of the test's choosing for every
// pass, and the item with its blocks.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/edr/HighrateThreshold/HighrateThresholdBlocks.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"

namespace thresholdtest {

// The call is up and the tester has the EDR option.
itemharness::RunOptions InCall();

// The simulated Mestor holding a call; `rules` go before its own.
sim::Profile Tester(const std::string& rules = "");

// The fetch of each pass answers the next BER (in %) of the list, the last
// one for every pass after it; the PER part reads `per`.
void ScriptBer(itemharness::Harness& harness, std::vector<std::string> bers, const std::string& per = "0");

using itemharness::CommandsOf;
using itemharness::Steps;
using itemharness::WithoutLines;

struct ThresholdTest : ::testing::Test {
    itemharness::Harness harness;
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("HighrateThreshold");

    itemharness::Block Defaults() const { return item.Defaults(); }
    static HighrateThresholdParam& P(itemharness::Block& b) {
        return *reinterpret_cast<HighrateThresholdParam*>(b.data());
    }
    HighrateThresholdParam& Param(int entry) { return harness.ParamAs<HighrateThresholdParam>(entry); }
    HighrateThresholdMeas& Meas(int entry) { return harness.MeasAs<HighrateThresholdMeas>(entry); }
    std::string Text(UINT id) const;
    int Add(itemharness::Block param) { return harness.Add(item, std::move(param)); }
};

// Defaults as the dialog leaves them for a packet type and mode: the
// packet and bit counts from the mode's bit targets.
itemharness::Block Configured(itemharness::Block param, int32_t packet, int32_t mode);

}  // namespace thresholdtest
