// What the low-energy C/I performance item's tests share: the simulated
// Mestor in the LE state, the simulated generator on auxiliary channel 1, a
// DUT whose packet error rate follows the generator's frequency and level,
// and the item with its blocks.
#pragma once

#include <string>
#include <vector>

#include "items/lowenergy/LowInterferer/LowInterfererBlocks.h"
#include "tests/itemharness/GeneratorDut.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/lowenergy/LowEnergyTesting.h"

namespace lowinterferertest {

using itemharness::Block;
using itemharness::GeneratorDut;
using itemharness::RunResult;
using Texts = std::vector<std::string>;

// A DUT that loses `per` % of the packets while the interferer is at one
// of the listed frequencies (MHz) above `fromDbm`, and none otherwise.
GeneratorDut FailingAt(std::vector<int> mhz, double fromDbm = -200.0, const char* per = "50.0");

// The interferer frequencies (MHz) and levels (dBm) of a run's PER
// measurements, in order, as the DUT saw them.
struct Interferer {
    int mhz;
    double dbm;
    bool operator==(const Interferer&) const = default;
};

struct LowInterfererTest : lowenergytest::LowEnergyTest {
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("LowInterferer");
    const itemharness::LoadedItem& end = itemharness::LoadedItem::Get("Wrapup");
    std::vector<Interferer> seen;

    static LowInterfererParam& P(Block& b) { return *reinterpret_cast<LowInterfererParam*>(b.data()); }
    static LowInterfererMeas& M(Block& b) { return *reinterpret_cast<LowInterfererMeas*>(b.data()); }
    LowInterfererParam& Param(int entry) { return harness.ParamAs<LowInterfererParam>(entry); }
    LowInterfererMeas& Meas(int entry) { return harness.MeasAs<LowInterfererMeas>(entry); }

    // The Mestor and the generator; every PER measurement takes the DUT's
    // rate at the generator's state, noted in `seen`.
    void UseInstruments(GeneratorDut dut);
    sim::Instrument& Generator() { return *harness.AuxInstrument(itemharness::Channel::Aux1); }
    // The defaults with Early Exit as given.
    Block Defaults(bool earlyExit = true) const;
};

}  // namespace lowinterferertest
