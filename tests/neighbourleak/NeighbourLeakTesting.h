// What the adjacent channel power tests share: the call the item runs in,
// a tester whose answers come from a script, and the item with its blocks.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/br/NeighbourLeak/NeighbourLeakBlocks.h"
#include "tests/itemharness/ItemHarness.h"

namespace neighbourleaktest {

// The call is up: the signalling state is the instrument state.
itemharness::RunOptions InCall();

// The simulated Mestor holding a call, with extra rules before its own.
// Answer i to "FETC:SPEC:ACP?" is the reply of the i-th entry of
// `measurements` (the last one repeats), each the seven powers at the
// configured offsets and the centre channel, after the twelve figures the
// item does not use.
sim::Profile ScriptedTester(const std::vector<std::string>& measurements, const std::string& rules = "");

// The profile of the folder's Mestor holding a call.
std::string InCallProfile();

struct NeighbourLeakTest : ::testing::Test {
    itemharness::Harness harness;
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("NeighbourLeak");

    itemharness::Block Defaults() const { return item.Defaults(); }
    static NeighbourLeakParam& P(itemharness::Block& b) { return *reinterpret_cast<NeighbourLeakParam*>(b.data()); }
    NeighbourLeakParam& Param(int entry) { return harness.ParamAs<NeighbourLeakParam>(entry); }
    NeighbourLeakMeas& Meas(int entry) { return harness.MeasAs<NeighbourLeakMeas>(entry); }
    itemharness::Block WithSettings(bool allChannels, bool graphics) const {
        itemharness::Block b = Defaults();
        P(b).bAllChannels = allChannels ? 1 : 0;
        P(b).bGraphicsSelected = graphics ? 1 : 0;
        return b;
    }
};

}  // namespace neighbourleaktest
