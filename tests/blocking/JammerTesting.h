// What the blocking test item's tests share: the call the item runs in, the
// simulated Mestor and generator, a DUT whose bit error rate follows the
// generator's frequency and level, and the item with its blocks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/br/JammerResilience/JammerResilienceBlocks.h"
#include "tests/itemharness/GeneratorDut.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"

namespace jammertest {

// The call is up: the signalling state is the instrument state (1).
itemharness::RunOptions InCall();

using Dut = itemharness::GeneratorDut;
using itemharness::GeneratorDbm;
using itemharness::GeneratorMhz;

// A DUT that fails (0.5 %) at the listed frequencies and passes (0.01 %)
// elsewhere, at any level.
Dut FailingAt(std::vector<int> frequencies);

struct JammerTest : ::testing::Test {
    itemharness::Harness harness;
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("JammerResilience");

    itemharness::Block Defaults() const { return item.Defaults(); }
    static JammerResilienceParam& P(itemharness::Block& b) { return *reinterpret_cast<JammerResilienceParam*>(b.data()); }
    static JammerResilienceMeas& M(itemharness::Block& b) { return *reinterpret_cast<JammerResilienceMeas*>(b.data()); }
    JammerResilienceParam& Param(int entry) { return harness.ParamAs<JammerResilienceParam>(entry); }
    JammerResilienceMeas& Meas(int entry) { return harness.MeasAs<JammerResilienceMeas>(entry); }

    // The defaults with only range `range` (1 to 4) enabled, from start to stop MHz.
    itemharness::Block OnlyRange(int range, uint32_t start, uint32_t stop) const;

    // The Mestor in a call and the generator on auxiliary channel 1; each
    // start of a BER measurement takes the DUT's rate at the generator's
    // frequency and level. `onCommand` sees every tester command after that.
    void UseInstruments(Dut dut, std::function<void(const std::string&)> onCommand = nullptr);
    sim::Instrument& Tester() { return *harness.Tester(); }
    sim::Instrument& Generator() { return *harness.AuxInstrument(itemharness::Channel::Aux1); }
};

// The commands of a run's steps in order, with the channel: "T 1;SIGN:STAT?"
// for the tester, "G FREQ 30 MHZ" for the generator.
inline std::vector<std::string> Traffic(const itemharness::RunResult& run) { return itemharness::ChannelTraffic(run); }

}  // namespace jammertest
