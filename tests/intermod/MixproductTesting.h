// What the intermodulation test item's tests share: the call the item runs
// in, the simulated Mestor and one or two generators, a DUT whose bit error
// rate follows generator 1, and the item with its blocks.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/br/MixproductResilience/MixproductResilienceBlocks.h"
#include "tests/itemharness/GeneratorDut.h"
#include "tests/itemharness/ItemHarness.h"

namespace intermodtest {

// The call is up: the signalling state is the instrument state (1).
itemharness::RunOptions InCall();

// A DUT that passes (0.01 %) at every interferer frequency.
std::string Passing(int mhz, double dbm);

// The Mestor in a call, generator 1 on auxiliary channel 1 and a second
// generator on channel 2; each BER measurement takes the DUT's rate at
// generator 1's frequency and level.
void UseInstruments(itemharness::Harness& harness, itemharness::GeneratorDut dut = Passing);

struct MixproductTest : ::testing::Test {
    itemharness::Harness harness;
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("MixproductResilience");

    itemharness::Block Defaults() const { return item.Defaults(); }
    static MixproductResilienceParam& P(itemharness::Block& b) {
        return *reinterpret_cast<MixproductResilienceParam*>(b.data());
    }
    MixproductResilienceParam& Param(int entry) { return harness.ParamAs<MixproductResilienceParam>(entry); }
    MixproductResilienceMeas& Meas(int entry) { return harness.MeasAs<MixproductResilienceMeas>(entry); }

    void UseInstruments(itemharness::GeneratorDut dut = Passing) { intermodtest::UseInstruments(harness, dut); }
    sim::Instrument& Tester() { return *harness.Tester(); }
    sim::Instrument& Generator1() { return *harness.AuxInstrument(itemharness::Channel::Aux1); }
    sim::Instrument& Generator2() { return *harness.AuxInstrument(itemharness::Channel::Aux2); }
};

// The commands of a run's steps in order, with the channel: "T 1;SIGN:STAT?"
// for the tester, "G1 FREQ 2392 MHZ" and "G2 …" for the generators.
std::vector<std::string> Traffic(const itemharness::RunResult& run);

}  // namespace intermodtest
